#pragma once

#include "k-relay_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QRect>

namespace krelay {

class InputSourceEDIDParam;

// One input the plug-in has seen: its arrangement over several links
// (Splices, 0xA8 = mosaic), its bit-depth code (DataBits: 0x78 12 bits, 0x5A
// 10 bits, anything else 8 bits), the splice block's values and the EDID of
// each channel. Owns its EDID records; always has its lock.
class KRELAY_EXPORT InputSourceParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Splices READ getSplices WRITE setSplices)
    Q_PROPERTY(int DataBits READ getDataBits WRITE setDataBits)
    Q_PROPERTY(int SourceType READ getSourceType WRITE setSourceType)

public:
    static constexpr int Mosaic = 0xA8;

    InputSourceParam();
    ~InputSourceParam() override;
    // Deep: the EDID records are copied into new ones of this record. The
    // splice block's two lists are not copied.
    InputSourceParam& operator=(const InputSourceParam& other);
    // Everything, the splice block's lists too.
    void copyAllFrom(const InputSourceParam& other);
    void setParentAll(QObject* parent);
    // After a parameter-file read: the EDID records read as children join
    // the map under their SourceType (the channel code they were stored under).
    Q_INVOKABLE void setup();

    int getSplices() const;
    void setSplices(int splices);
    int getDataBits() const;
    void setDataBits(int bits);
    int getSourceType() const { return m_iSourceType; }
    void setSourceType(int type) { m_iSourceType = type; }
    // 8, 10 or 12.
    int bitDepth() const;

    int getFirstSpliceValue() const;
    int getSecondSpliceValue() const;
    QList<QRect> getChannelRects() const;
    QList<int> getChannelValues() const;
    void setSpliceBlock(int first, int second, const QList<QRect>& rects, const QList<int>& values);

    // Channel code -> EDID record, owned. The map is changed on the GUI thread only.
    QMap<int, InputSourceEDIDParam*>& edidMap() { return m_mapEDID; }
    const QMap<int, InputSourceEDIDParam*>& edidMap() const { return m_mapEDID; }
    // The record under key, created with its defaults when missing.
    InputSourceEDIDParam* edidRecord(int key);
    void clearEdidMap();

    QReadWriteLock* getLock() const { return m_pLock; }

private:
    int m_iSplices = 0;
    int m_iDataBits = 5;
    int m_iReserved = 0;
    int m_iSourceType = 16;
    int m_iFirstSpliceValue = 0;
    int m_iSecondSpliceValue = 0;
    QList<QRect> m_listChannelRect;
    QList<int> m_listChannelValue;
    QMap<int, InputSourceEDIDParam*> m_mapEDID;
    QReadWriteLock* m_pLock;
};

} // namespace krelay
