/*
 * Holds the position, size, connection indexes and names that place one receiving card. Each field
 * is also a Qt property, so code that goes through the meta-object system uses the same accessors
 * as direct callers. Records created with new take their memory from AreaRecordPool, and the check
 * at the end ties the class size to the pool's block.
 */
#pragma once

#include "AreaRecordPool.h"

#include <QObject>
#include <QString>

// The place of one receiving card (its cabinet) in the system. The numbers
// are kept as unsigned 16-bit values: writes keep the low 16 bits.
class ScanBoardRegionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int XInPort READ getXInPort WRITE setXInPort)
    Q_PROPERTY(int YInPort READ getYInPort WRITE setYInPort)
    Q_PROPERTY(int ConnectIndex READ getConnectIndex WRITE setConnectIndex)
    Q_PROPERTY(int Height READ getHeight WRITE setHeight)
    Q_PROPERTY(int Width READ getWidth WRITE setWidth)
    Q_PROPERTY(int X READ getX WRITE setX)
    Q_PROPERTY(int Y READ getY WRITE setY)
    Q_PROPERTY(int PortIndex READ getPortIndex WRITE setPortIndex)
    Q_PROPERTY(int SenderIndex READ getSenderIndex WRITE setSenderIndex)
    Q_PROPERTY(QString PortName READ getPortName WRITE setPortName)
    Q_PROPERTY(QString ScreenName READ getScreenName WRITE setScreenName)

public:
    // From the area record pool: a large page's refresh reads the records
    // in the order they were made.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    ScanBoardRegionInfo() = default;
    // QObject cannot be copied, so assignment is written out; copy construction remains
    // unavailable.
    ScanBoardRegionInfo& operator=(const ScanBoardRegionInfo& other);
    bool operator==(const ScanBoardRegionInfo& other) const;
    bool operator!=(const ScanBoardRegionInfo& other) const { return !(*this == other); }

    int getXInPort() const { return m_xInPort; }
    // The cast wraps modulo 65536 without complaint: 70000 is stored as 4464 and -1 reads back as
    // 65535. The same holds for the other number setters.
    void setXInPort(int v) { m_xInPort = quint16(v); }
    int getYInPort() const { return m_yInPort; }
    void setYInPort(int v) { m_yInPort = quint16(v); }
    int getConnectIndex() const { return m_connectIndex; }
    void setConnectIndex(int v) { m_connectIndex = quint16(v); }
    int getHeight() const { return m_height; }
    void setHeight(int v) { m_height = quint16(v); }
    int getWidth() const { return m_width; }
    void setWidth(int v) { m_width = quint16(v); }
    int getX() const { return m_x; }
    void setX(int v) { m_x = quint16(v); }
    int getY() const { return m_y; }
    void setY(int v) { m_y = quint16(v); }
    int getPortIndex() const { return m_portIndex; }
    void setPortIndex(int v) { m_portIndex = quint16(v); }
    int getSenderIndex() const { return m_senderIndex; }
    void setSenderIndex(int v) { m_senderIndex = quint16(v); }
    // The reference is to the member, so it lasts only as long as the record and changes with the
    // next setPortName.
    const QString& getPortName() const { return m_portName; }
    void setPortName(const QString& v) { m_portName = v; }
    const QString& getScreenName() const { return m_screenName; }
    void setScreenName(const QString& v) { m_screenName = v; }

private:
    quint16 m_xInPort = 0;
    quint16 m_yInPort = 0;
    quint16 m_connectIndex = 0;
    quint16 m_height = 0;
    quint16 m_width = 0;
    quint16 m_x = 0;
    quint16 m_y = 0;
    quint16 m_portIndex = 0;
    quint16 m_senderIndex = 0;
    QString m_portName;
    QString m_screenName;
};

// Adding fields can push the record past a pool block; this stops the build then. A larger
// subclass would inherit operator new and is not covered.
static_assert(sizeof(ScanBoardRegionInfo) <= AreaRecordPool::BlockSize, "one record per pool block");
