#include "CabinetMaintenance.h"

#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "PacedWait.h"
#include "ScannerCardFileAccessor.h"

#include <QString>

namespace {

constexpr int LongSettleModelA = 0x1103;
constexpr int LongSettleModelB = 0x1105;
constexpr int LongSettleMs = 45000;
constexpr int ShortSettleMs = 20000;
constexpr unsigned short UnwiredCard = 0xFFFF;
constexpr int LastSelfTestIndex = 11;
constexpr int LastPatternIndex = 9;
constexpr int FreezeIndex = 10;

} // namespace

CabinetMaintenance::CabinetMaintenance(QObject* parent)
    : QObject(parent)
{
}

CabinetMaintenance::~CabinetMaintenance()
{
    release();
}

void CabinetMaintenance::release()
{
    delete m_pCardAccessor;
    m_pCardAccessor = nullptr;
    qDeleteAll(m_reorientCopies);
    m_reorientCopies.clear();
    m_reorientTargets.clear();
    m_reorientCodes.clear();
}

bool CabinetMaintenance::sameDevice(const DeviceBaseInfo* a, const DeviceBaseInfo* b)
{
    return a && b && a->getDevModelID() == b->getDevModelID() && a->getCommPortName() == b->getCommPortName() &&
           a->getDeviceID() == b->getDeviceID();
}

bool CabinetMaintenance::isWired(const CabinetInfo* cabinet)
{
    return cabinet && cabinet->getUnPortID() >= 0 && cabinet->getUnConnectID() != UnwiredCard;
}

QList<CabinetInfo*> CabinetMaintenance::wiredOnly(const QList<CabinetInfo*>& cabinets)
{
    QList<CabinetInfo*> wired;
    for (CabinetInfo* cabinet : cabinets) {
        if (isWired(cabinet))
            wired.append(cabinet);
    }
    return wired;
}

void CabinetMaintenance::setCardAccessor(ScannerCardFileAccessor* accessor)
{
    if (accessor == m_pCardAccessor)
        return;
    delete m_pCardAccessor;
    m_pCardAccessor = accessor;
}

void CabinetMaintenance::endBeaconWrite()
{
    m_beaconCabinets.clear();
    m_beaconSwitchState = false;
}

bool CabinetMaintenance::selfTestCommand(int index, SelfTestCommand* command)
{
    if (index < 0 || index > LastSelfTestIndex || !command)
        return false;
    SelfTestCommand c;
    if (index <= LastPatternIndex) {
        c.mappingOffFirst = true;
        c.mode = index == 0 ? 0 : index + 1;
    } else if (index == FreezeIndex) {
        c.freeze = 0xFF;
    } else {
        c.blackScreen = 0xFF;
    }
    *command = c;
    return true;
}

double CabinetMaintenance::portCapacity(bool coaxial, bool enabled8BitLoad)
{
    constexpr float EthernetCapacity = 659722.1875f;
    const double full = coaxial ? 2070000.0 : QString::number(double(EthernetCapacity), 'f', 4).toDouble();
    return enabled8BitLoad ? full : full * 0.5;
}

bool CabinetMaintenance::prepareReorient(const QList<CabinetInfo*>& selected)
{
    if (isReorientRunning())
        return false;
    for (CabinetInfo* cabinet : selected) {
        if (!isWired(cabinet) || !CommonFunction::isScannerSurpportRotation(cabinet->getModelId()))
            continue;
        const unsigned char code = cabinet->getScannerAngle();
        const unsigned char next = static_cast<unsigned char>(code >= 3 ? 0 : code + 1);
        auto* copy = new CabinetInfo(*cabinet);
        copy->setScannerAngle(next);
        m_reorientTargets.append(cabinet);
        m_reorientCodes.append(next);
        m_reorientCopies.append(copy);
    }
    return isReorientRunning();
}

void CabinetMaintenance::finishReorient(bool ok)
{
    if (ok) {
        for (int i = 0; i < m_reorientTargets.size(); ++i) {
            if (CabinetInfo* cabinet = m_reorientTargets.at(i))
                cabinet->setScannerAngle(m_reorientCodes.at(i));
        }
    }
    // The accessor is done with the copies once it reported.
    const QList<CabinetInfo*> copies = m_reorientCopies;
    m_reorientCopies.clear();
    m_reorientTargets.clear();
    m_reorientCodes.clear();
    for (CabinetInfo* copy : copies)
        copy->deleteLater();
}

int CabinetMaintenance::resetSettlingMs(int modelId)
{
    return (modelId == LongSettleModelA || modelId == LongSettleModelB) ? LongSettleMs : ShortSettleMs;
}

// On a timer, not in a sleeping loop, so that no other slot re-enters the
// window while the device restarts.
void CabinetMaintenance::waitSettling(QObject* context, int ms, std::function<void()> done)
{
    PacedWait::after(ms, context, std::move(done));
}
