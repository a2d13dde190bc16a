/*
 * Holds the value side of a sending device's record: copying it into an independent snapshot and
 * condensing the cards read back on each port into counts per cabinet size.
 */
#include "DevicePropertyData.h"

DevicePropertyData::DevicePropertyData()
    : QObject(nullptr)
{
}

// The QObject base cannot be copied, so the copy starts with a new one without parent, and no
// signal connections come along; copyFrom brings the data members only.
DevicePropertyData::DevicePropertyData(const DevicePropertyData& other)
    : QObject(nullptr)
{
    copyFrom(other);
}

DevicePropertyData& DevicePropertyData::operator=(const DevicePropertyData& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

DevicePropertyData::~DevicePropertyData() = default;

void DevicePropertyData::setPortTypeFromByte(quint8 value)
{
    m_portTypeRead = value;
    // A byte of 0xFF leaves 255 in m_portTypeRead but 0 in m_portType; a byte of 3 puts 3 in both.
    m_portType = value == NoPortTypeByte ? 0 : value;
}

bool DevicePropertyData::getPortCabinetModels(QMap<int, QList<CabinetModelCount>>& models)
{
    if (m_portCabinets.isEmpty())
        return false;
    models.clear();
    for (auto it = m_portCabinets.constBegin(); it != m_portCabinets.constEnd(); ++it) {
        QList<CabinetModelCount> counts;
        for (const ReadBackCabinetInfo& info : it.value())
            addCabinetModel(counts, info);
        // A port whose list is empty still gets its entry, with no sizes in it.
        models.insert(it.key(), counts);
    }
    return true;
}

bool DevicePropertyData::addCabinetModel(QList<CabinetModelCount>& models, ReadBackCabinetInfo info)
{
    for (CabinetModelCount& model : models) {
        // Width and height must both match, so 64x128 and 128x64 are two sizes. Cards of 128x128,
        // 64x128 and 128x128 give 128x128 twice and 64x128 once, in the order first seen.
        if (model.getWidth() == info.getWidth() && model.getHeight() == info.getHeight()) {
            model.setCount(model.getCount() + 1);
            return true;
        }
    }
    models.append(CabinetModelCount(info.getWidth(), info.getHeight(), 1));
    return false;
}

void DevicePropertyData::copyFrom(const DevicePropertyData& other)
{
    m_deviceKey = other.m_deviceKey;
    m_portTypeRead = other.m_portTypeRead;
    m_portType = other.m_portType;

    m_scanBoardParams.clear();
    for (auto it = other.m_scanBoardParams.constBegin(); it != other.m_scanBoardParams.constEnd(); ++it)
        m_scanBoardParams.insert(it.key(), it.value());

    m_sourceParam = DeviceSourceParam(other.m_sourceParam);

    m_portCabinets.clear();
    for (auto it = other.m_portCabinets.constBegin(); it != other.m_portCabinets.constEnd(); ++it) {
        QList<ReadBackCabinetInfo> cabinets;
        for (const ReadBackCabinetInfo& info : it.value())
            cabinets.append(info);
        m_portCabinets.insert(it.key(), cabinets);
    }

    m_programVersion = other.m_programVersion;
    m_readOk = other.m_readOk;
    m_readFault = other.m_readFault;
    // A copy is a full snapshot: the coaxial and standard-depth flags go along.
    m_coaxial = other.m_coaxial;
    m_standardDepth = other.m_standardDepth;
}
