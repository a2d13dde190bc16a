/*
 * Builds one version entry per sending device by asking for each program unit its model's
 * capability description names. Two nested steps drive it: readNextDev picks a device and prepares
 * m_pending and m_programs, and readNextType sends the request for one unit and returns. Each
 * reply adds its program, advances the unit index and calls readNextType again, which publishes
 * the entry after the last unit and goes back to readNextDev. The two indexes and m_pending carry
 * the state between replies, so a pass must begin through readDeviceInfo.
 */
#include "SenderCardInfoController.h"

#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceModelData.h"
#include "FirmwareVersionInfo.h"
#include "PackageRequestReadData.h"
#include "PollControlLog.h"
#include "ProgramModelData.h"
#include "ProgramProperty.h"
#include "StatusModelController.h"
#include "TGProtocolParser.h"

namespace {

const QString ProgramTag = QStringLiteral("m_ReadSender_McuProgramInfo");

// Pairs that are already split take precedence over the raw text. Otherwise the text is cut at '|'
// and then at '#': "A#10|B|C#20" gives (A, 10) and (C, 20), while B is dropped because it does not
// split into exactly two parts.
QList<SenderCardInfoController::ProgramUnit> unitsOf(const ProgramProperty* property)
{
    if (!property->ContentPairs.isEmpty() || property->Content.isEmpty())
        return property->ContentPairs;
    QList<SenderCardInfoController::ProgramUnit> units;
    for (const QString& unit : property->Content.split(QLatin1Char('|'))) {
        const QStringList parts = unit.split(QLatin1Char('#'));
        if (parts.size() == 2)
            units.append({parts.at(0), parts.at(1)});
    }
    return units;
}

} // namespace

SenderCardInfoController::SenderCardInfoController(en_dev_Factory_Type kind) : HWDataControllerBase(kind) {}

SenderCardInfoController::SenderCardInfoController(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind)
    : HWDataControllerBase(proxy, kind)
{
}

SenderCardInfoController::SenderCardInfoController(const SenderCardInfoController& other) : HWDataControllerBase(other)
{
}

// Defined here because the unique_ptr needs the complete FirmwareVersionInfo, which the header
// only forward-declares.
SenderCardInfoController::~SenderCardInfoController() = default;

// The text is read as hexadecimal after trimming: " 1F " gives 31, while "3" is refused as too
// small and "xyz" as no number. On false, *address is left untouched, so the caller must check the
// result.
bool SenderCardInfoController::programAddress(const QString& text, unsigned int* address)
{
    bool ok = false;
    const unsigned int value = text.trimmed().toUInt(&ok, 16);
    if (!ok || value < 4)
        return false;
    *address = value;
    return true;
}

void SenderCardInfoController::readDeviceInfo(en_dev_Factory_Type kind)
{
    if (kind != this->kind())
        return;
    m_deviceIndex = 0;
    readNextDev();
}

DeviceModelData* SenderCardInfoController::getDevModel() const
{
    const QList<DeviceModelData*> devices = devDataList();
    // The list is fetched anew on each call and may have shrunk since the index was set, hence the
    // range check.
    return m_deviceIndex >= 0 && m_deviceIndex < devices.size() ? devices.at(m_deviceIndex) : nullptr;
}

// Prepares m_pending and m_programs for the device at m_deviceIndex. False means there is nothing
// to ask; m_pending may then be empty or half filled, and the caller discards it.
bool SenderCardInfoController::getProgramTypeList()
{
    m_pending.reset(new FirmwareVersionInfo);
    m_programs.clear();
    const DeviceModelData* device = getDevModel();
    if (!device)
        return false;
    const DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    const DeviceCapability* cap = collection ? collection->getDeviceCapMap().value(device->getModelID()) : nullptr;
    if (!cap)
        return false;
    m_pending->setDeviceName(cap->Name);
    // The card's own identity, also when none of its reads answers.
    m_pending->setDeviceType(deviceTypeSender);
    m_pending->setIDeviceID(static_cast<unsigned char>(device->getDeviceId()));
    m_pending->setStePortName(device->getStrCommPortName());
    m_pending->setModeID(device->getModelID());
    if (!cap->m_programProperty)
        return false;
    m_programs = unitsOf(cap->m_programProperty);
    // A capability file that names no program gives nothing to list.
    return !m_programs.isEmpty();
}

void SenderCardInfoController::readNextDev()
{
    // A loop rather than a recursion, so a long run of devices without a description does not
    // deepen the stack. Such devices get no entry.
    for (;;) {
        if (m_deviceIndex >= devDataList().size()) {
            finishPass(true);
            return;
        }
        if (getProgramTypeList()) {
            // The key is kept instead of the pointer, so each later step looks the device up again
            // and notices when it has gone.
            m_current = keyOf(getDevModel());
            m_programIndex = 0;
            readNextType();
            return;
        }
        m_pending.reset();
        ++m_deviceIndex;
    }
}

void SenderCardInfoController::readNextType()
{
    // Units without a usable address are passed over here. If the device has disappeared, the loop
    // runs through its remaining units without sending anything and the entry is published with
    // what was read so far.
    while (m_programIndex < m_programs.size()) {
        unsigned int address = 0;
        const DeviceModelData* device = findDevice(m_current);
        if (device && programAddress(m_programs.at(m_programIndex).second, &address)) {
            send(TGProtocolParser::ReadSender_ProgramInfo(address, device->getStrCommPortName(),
                                                          static_cast<unsigned char>(device->getDeviceId()), Timeout,
                                                          ProgramTag),
                 [this](const RequestReply& reply) { replied(reply); });
            // The unit index stays where it is while the request is open, because the reply
            // handler uses it to name the program.
            return;
        }
        if (device)
            qCWarning(lcPollControl).noquote() << "program unit" << m_programs.at(m_programIndex).first
                                               << "has no usable address:" << m_programs.at(m_programIndex).second;
        ++m_programIndex;
    }
    // Reached once no unit is left. The entry is listed even when no read succeeded, then with the
    // device's identity and an empty program list.
    if (m_pending && modelController) {
        QList<FirmwareVersionInfo*> list = modelController->getListFirmwareVersionInfo();
        list.append(new FirmwareVersionInfo(*m_pending));
        modelController->setListFirmwareVersionInfo(list, false);
    }
    m_pending.reset();
    ++m_deviceIndex;
    readNextDev();
}

void SenderCardInfoController::replied(const RequestReply& reply)
{
    PackageRequestReadData* read = readReply(reply);
    const DeviceModelData* device = findDevice(m_current);
    QString version;
    QString remark;
    // A failed, foreign or unreadable reply costs only this one program; the remaining units are
    // still requested.
    if (read && reply.succeeded() && reply.tag == ProgramTag && device && m_pending
        && parseProgramBlock(read->data(), &version, &remark)) {
        m_pending->setDeviceType(deviceTypeSender);
        m_pending->setIDeviceID(static_cast<unsigned char>(device->getDeviceId()));
        m_pending->setStePortName(device->getStrCommPortName());
        m_pending->setModeID(device->getModelID());
        QList<ProgramModelData*> programs = m_pending->getListProgramInfo();
        programs.append(new ProgramModelData(m_programs.at(m_programIndex).first, version, remark));
        m_pending->setListProgramInfo(programs);
    }
    // Advances after success and failure alike, and only after the program name above has been
    // taken from the current index.
    ++m_programIndex;
    readNextType();
}
