/*
 * Keeps the settings of one input and owns one EDID record per channel code. The lock covers the
 * plain values and the splice lists, but neither the map nor the source type. Records are both map
 * values and QObject children of this object: edidRecord() makes them on demand, and setup() files
 * children that are not in the map yet.
 */
#include "InputSourceParam.h"

#include "InputSourceEDIDParam.h"

namespace krelay {

InputSourceParam::InputSourceParam() : m_pLock(new QReadWriteLock)
{
}

InputSourceParam::~InputSourceParam()
{
    // Runs before the QObject base deletes its children; each deleted record leaves the child
    // list, so none is freed twice.
    clearEdidMap();
    delete m_pLock;
}

// Pointers handed out earlier by edidRecord() or edidMap() dangle after this.
void InputSourceParam::clearEdidMap()
{
    qDeleteAll(m_mapEDID);
    m_mapEDID.clear();
}

InputSourceParam& InputSourceParam::operator=(const InputSourceParam& other)
{
    // Without this test, clearEdidMap() would delete the very records about to be copied.
    if (this == &other)
        return *this;
    {
        QReadLocker theirs(other.m_pLock);
        QWriteLocker mine(m_pLock);
        m_iSplices = other.m_iSplices;
        m_iDataBits = other.m_iDataBits;
        m_iReserved = other.m_iReserved;
        m_iFirstSpliceValue = other.m_iFirstSpliceValue;
        m_iSecondSpliceValue = other.m_iSecondSpliceValue;
    }
    clearEdidMap();
    for (auto it = other.m_mapEDID.constBegin(); it != other.m_mapEDID.constEnd(); ++it) {
        if (!it.value())
            continue;
        auto* copy = new InputSourceEDIDParam;
        // Plain assignment would leave the new record's blankings at their default 0.
        copy->copyAllFrom(*it.value());
        copy->setParent(this);
        m_mapEDID.insert(it.key(), copy);
    }
    m_iSourceType = other.m_iSourceType;
    return *this;
}

void InputSourceParam::copyAllFrom(const InputSourceParam& other)
{
    if (this == &other)
        return;
    *this = other;
    // The assignment above has already released both locks; taking them before it would deadlock,
    // as they are not recursive.
    QReadLocker theirs(other.m_pLock);
    QWriteLocker mine(m_pLock);
    m_listChannelRect = other.m_listChannelRect;
    m_listChannelValue = other.m_listChannelValue;
}

// The EDID records stay children of this object, not of the new parent, so setup() still finds
// them and they die with it.
void InputSourceParam::setParentAll(QObject* parent)
{
    setParent(parent);
    for (InputSourceEDIDParam* record : qAsConst(m_mapEDID)) {
        if (record)
            record->setParent(this);
    }
}

int InputSourceParam::getSplices() const
{
    QReadLocker locker(m_pLock);
    return m_iSplices;
}

void InputSourceParam::setSplices(int splices)
{
    QWriteLocker locker(m_pLock);
    m_iSplices = splices;
}

int InputSourceParam::getDataBits() const
{
    QReadLocker locker(m_pLock);
    return m_iDataBits;
}

void InputSourceParam::setDataBits(int bits)
{
    QWriteLocker locker(m_pLock);
    m_iDataBits = bits;
}

int InputSourceParam::bitDepth() const
{
    const int bits = getDataBits();
    // An unknown code counts as 8 bits, as does the initial value 5.
    return bits == 0x78 ? 12 : bits == 0x5A ? 10 : 8;
}

int InputSourceParam::getFirstSpliceValue() const
{
    QReadLocker locker(m_pLock);
    return m_iFirstSpliceValue;
}

int InputSourceParam::getSecondSpliceValue() const
{
    QReadLocker locker(m_pLock);
    return m_iSecondSpliceValue;
}

QList<QRect> InputSourceParam::getChannelRects() const
{
    QReadLocker locker(m_pLock);
    return m_listChannelRect;
}

QList<int> InputSourceParam::getChannelValues() const
{
    QReadLocker locker(m_pLock);
    return m_listChannelValue;
}

void InputSourceParam::setSpliceBlock(int first, int second, const QList<QRect>& rects, const QList<int>& values)
{
    QWriteLocker locker(m_pLock);
    m_iFirstSpliceValue = first;
    m_iSecondSpliceValue = second;
    m_listChannelRect = rects;
    m_listChannelValue = values;
}

void InputSourceParam::setup()
{
    for (InputSourceEDIDParam* record : findChildren<InputSourceEDIDParam*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A record already in the map must be skipped, or the delete below could free the record
        // itself.
        if (m_mapEDID.values().contains(record))
            continue;
        // The map holds one record per type: if two new children both have type 16, the later one
        // stays and the earlier is deleted.
        delete m_mapEDID.value(record->getSourceType(), nullptr);
        m_mapEDID.insert(record->getSourceType(), record);
    }
}

// Never returns null. A new record carries the key as its source type, so setup() would file it
// under the same key.
InputSourceEDIDParam* InputSourceParam::edidRecord(int key)
{
    InputSourceEDIDParam* record = m_mapEDID.value(key, nullptr);
    if (!record) {
        record = new InputSourceEDIDParam;
        record->setSourceType(key);
        record->setParent(this);
        m_mapEDID.insert(key, record);
    }
    return record;
}

} // namespace krelay
