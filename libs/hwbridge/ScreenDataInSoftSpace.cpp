/*
 * Creates, deep-copies and empties stored screen records. The copy constructor and the assignment
 * share two steps: copyPropertiesFrom takes over the plain values, then appendCopiesOf adds new
 * child records. The second step only appends, so a target that already has children must go
 * through clearChildLists first.
 */
#include "ScreenDataInSoftSpace.h"

#include "CabinetInDevice.h"
#include "OnePortLoadInfo.h"

ScreenDataInSoftSpace::ScreenDataInSoftSpace() : QObject(), uuid(QUuid::createUuid())
{
    m_uuidText = uuid.toString();
}

// A QObject cannot be copied, so the base starts fresh, without the other's parent or connections.
ScreenDataInSoftSpace::ScreenDataInSoftSpace(const ScreenDataInSoftSpace& other) : QObject()
{
    copyPropertiesFrom(other);
    appendCopiesOf(other);
}

ScreenDataInSoftSpace& ScreenDataInSoftSpace::operator=(const ScreenDataInSoftSpace& other)
{
    // Without this check, self-assignment would delete the child records before they could be
    // copied.
    if (this == &other)
        return *this;
    clearChildLists();
    copyPropertiesFrom(other);
    appendCopiesOf(other);
    return *this;
}

ScreenDataInSoftSpace::~ScreenDataInSoftSpace() = default;

void ScreenDataInSoftSpace::clearChildLists()
{
    qDeleteAll(cabinetInDeviceList);
    cabinetInDeviceList.clear();
    qDeleteAll(onePortLoadInfoList);
    onePortLoadInfoList.clear();
}

void ScreenDataInSoftSpace::copyPropertiesFrom(const ScreenDataInSoftSpace& other)
{
    if (this == &other)
        return;
    // Parsed from the text because setUUID changes only the text, so the other's uuid member may
    // be out of date.
    uuid = QUuid(other.m_uuidText);
    m_uuidText = other.m_uuidText;
    m_scrType = other.m_scrType;
    m_virMode = other.m_virMode;
    m_scrX = other.m_scrX;
    m_scrY = other.m_scrY;
    m_cabinetCol = other.m_cabinetCol;
    m_cabinetRow = other.m_cabinetRow;
    m_portCols = other.m_portCols;
    m_portRows = other.m_portRows;
    m_deviceId = other.m_deviceId;
    m_cabinetWidth = other.m_cabinetWidth;
    m_cabinetHeight = other.m_cabinetHeight;
    checkValue = other.checkValue;
}

void ScreenDataInSoftSpace::appendCopiesOf(const ScreenDataInSoftSpace& other)
{
    for (const OnePortLoadInfo* load : other.onePortLoadInfoList) {
        auto* copy = new OnePortLoadInfo;
        copy->copyFrom(*load);
        onePortLoadInfoList.append(copy);
    }
    for (const CabinetInDevice* cabinet : other.cabinetInDeviceList) {
        auto* copy = new CabinetInDevice;
        copy->copyFrom(*cabinet);
        cabinetInDeviceList.append(copy);
    }
}

// Leaves the uuid member as it was; the two forms agree again only in a copy.
void ScreenDataInSoftSpace::setUUID(const QString& text) { m_uuidText = text; }
void ScreenDataInSoftSpace::setScrType(ScreenType type) { m_scrType = type; }
void ScreenDataInSoftSpace::setVirMode(VirtualMode mode) { m_virMode = mode; }
void ScreenDataInSoftSpace::setScrX(int x) { m_scrX = x; }
void ScreenDataInSoftSpace::setScrY(int y) { m_scrY = y; }
// Keeps the low 16 bits: 65537 is stored as 1.
void ScreenDataInSoftSpace::setCabinetCol(uint columns) { m_cabinetCol = quint16(columns); }
void ScreenDataInSoftSpace::setCabinetRow(uint rows) { m_cabinetRow = quint16(rows); }
// Keeps the low 8 bits, as do the port rows and the device ID: 300 is stored as 44.
void ScreenDataInSoftSpace::setPortCols(uint columns) { m_portCols = quint8(columns); }
void ScreenDataInSoftSpace::setPortRows(uint rows) { m_portRows = quint8(rows); }
void ScreenDataInSoftSpace::setDeviceID(uint id) { m_deviceId = quint8(id); }
void ScreenDataInSoftSpace::setCabinetWidth(uint width) { m_cabinetWidth = quint16(width); }
void ScreenDataInSoftSpace::setCabinetHeight(uint height) { m_cabinetHeight = quint16(height); }
