#pragma once

#include "hwbridge_export.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

class CabinetInDevice;
class OnePortLoadInfo;

// One screen driven by one sending card, as its software space stores it:
// the screen's properties (the JSON keys of the stored form), the load of
// every output port it uses and every cabinet it holds.
//
// Ownership: whoever frees a screen record first deletes the records of its
// two lists (clearChildLists); the destructor frees only the lists. Copies
// are deep: every child record is copied into a new one.
class HWBRIDGE_EXPORT ScreenDataInSoftSpace : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString UUID READ getUUID WRITE setUUID)
    Q_PROPERTY(ScreenType ScrType READ getScrType WRITE setScrType)
    Q_PROPERTY(VirtualMode VirMode READ getVirMode WRITE setVirMode)
    Q_PROPERTY(int ScrX READ getScrX WRITE setScrX)
    Q_PROPERTY(int ScrY READ getScrY WRITE setScrY)
    Q_PROPERTY(uint CabinetCol READ getCabinetCol WRITE setCabinetCol)
    Q_PROPERTY(uint CabinetRow READ getCabinetRow WRITE setCabinetRow)
    Q_PROPERTY(uint PortCols READ getPortCols WRITE setPortCols)
    Q_PROPERTY(uint PortRows READ getPortRows WRITE setPortRows)
    Q_PROPERTY(uint DeviceID READ getDeviceID WRITE setDeviceID)
    Q_PROPERTY(uint CabinetWidth READ getCabinetWidth WRITE setCabinetWidth)
    Q_PROPERTY(uint CabinetHeight READ getCabinetHeight WRITE setCabinetHeight)

public:
    enum ScreenType : int { Simply = 0, Standard = 1, Complex = 2 };
    Q_ENUM(ScreenType)
    enum VirtualMode : int { Disable = 0, Led3 = 129, Led31 = 130, Led4Mode1 = 135, Led4Mode2 = 136, Unknown = 255 };
    Q_ENUM(VirtualMode)

    // A new random identity; every other value 0 (ScrType Complex).
    ScreenDataInSoftSpace();
    ScreenDataInSoftSpace(const ScreenDataInSoftSpace& other);
    // Deletes its own child records first. The identity value is parsed
    // from the other's UUID text (a text that is no UUID gives the null
    // value and is kept as it is).
    ScreenDataInSoftSpace& operator=(const ScreenDataInSoftSpace& other);
    ~ScreenDataInSoftSpace() override;

    // Deletes every record of both lists and empties them.
    void clearChildLists();
    // The identity and the twelve properties (and the check value), not the lists.
    void copyPropertiesFrom(const ScreenDataInSoftSpace& other);

    QString getUUID() const { return m_uuidText; }
    void setUUID(const QString& text);
    ScreenType getScrType() const { return m_scrType; }
    void setScrType(ScreenType type);
    VirtualMode getVirMode() const { return m_virMode; }
    void setVirMode(VirtualMode mode);
    int getScrX() const { return m_scrX; }
    void setScrX(int x);
    int getScrY() const { return m_scrY; }
    void setScrY(int y);
    uint getCabinetCol() const { return m_cabinetCol; }
    void setCabinetCol(uint columns);
    uint getCabinetRow() const { return m_cabinetRow; }
    void setCabinetRow(uint rows);
    uint getPortCols() const { return m_portCols; }
    void setPortCols(uint columns);
    uint getPortRows() const { return m_portRows; }
    void setPortRows(uint rows);
    uint getDeviceID() const { return m_deviceId; }
    void setDeviceID(uint id);
    uint getCabinetWidth() const { return m_cabinetWidth; }
    void setCabinetWidth(uint width);
    uint getCabinetHeight() const { return m_cabinetHeight; }
    void setCabinetHeight(uint height);

    // The identity as a value; the UUID property is its text form.
    QUuid uuid;
    QList<OnePortLoadInfo*> onePortLoadInfoList;
    QList<CabinetInDevice*> cabinetInDeviceList;
    // Never stored on the card: the byte sum of a merged screen's JSON.
    qint32 checkValue = 0;

private:
    void appendCopiesOf(const ScreenDataInSoftSpace& other);

    QString m_uuidText;
    ScreenType m_scrType = Complex;
    VirtualMode m_virMode = Disable;
    qint32 m_scrX = 0;
    qint32 m_scrY = 0;
    quint16 m_cabinetCol = 0;
    quint16 m_cabinetRow = 0;
    quint8 m_portCols = 0;
    quint8 m_portRows = 0;
    quint8 m_deviceId = 0;
    quint16 m_cabinetWidth = 0;
    quint16 m_cabinetHeight = 0;
};
