/*
 * Visits the cabinets of the model one by one and fills their receiving-card and monitor-card
 * readings. Each cabinet gets a probe, then a status read, then a supply read, and replied()
 * decides after each answer what comes next. m_walk holds the position, m_route the link in use
 * and m_step whether the backup link has been tried. A cabinet ends in cabinetDone(), which goes
 * to the next one, or in cutChain(), which gives up the rest of its group; both lead back to
 * readNextCabinet(), where the pass normally ends.
 */
#include "ScannerAndMonitorCardDataCOntroller.h"

#include "CabinetInScreenModelData.h"
#include "FansModelData.h"
#include "GateModelData.h"
#include "HumidityModelData.h"
#include "MonitorDataModel.h"
#include "PackageRequestReadData.h"
#include "PollControlLog.h"
#include "SmokeModelData.h"
#include "StatusModelController.h"
#include "StatusModelDataSet.h"
#include "TGProtocolParser.h"
#include "TemperatureModelData.h"
#include "VoltageExpModelData.h"
#include "VoltageModelData.h"

namespace {

const QString ProbeTag = QStringLiteral("ReadOnePackageSBParameters");
const QString StatusTag = QStringLiteral("ReadAllStatus");
const QString SupplyTag = QStringLiteral("ReadDoubleVoltageStatus");
// The low seven bits carry the reading; the top bit is masked out of it.
constexpr unsigned ValueMask = 127;
constexpr unsigned SmokeMask = 1;
// The card reports tenths; the factor is the single-precision 0.1 the
// readers of these values have always been given.
const double Tenth = double(0.1f);

unsigned byteAt(const QByteArray& data, int offset)
{
    // QByteArray holds plain char, which can be signed. Without the cast 0xFF could become -1 and
    // comparisons and masks on the wider type would go wrong.
    return static_cast<unsigned char>(data.at(offset));
}

bool valid(unsigned byte)
{
    return ScannerAndMonitorCardDataCOntroller::InfoIsValid(byte) == 1;
}

// The first byte holds validity and sign, the second the size in steps of 0.5. Size 51 gives 25.5,
// or -25.5 when bit 0 of the first byte is set.
void setTemperature(TemperatureModelData* t, unsigned flags, unsigned magnitude)
{
    if (!t)
        return;
    t->setIsValid(valid(flags));
    t->setDTempearature(magnitude * 0.5);
    if (flags & 1)
        t->setDTempearature(-t->getDTempearature());
}

void setHumidity(HumidityModelData* h, unsigned byte)
{
    if (!h)
        return;
    h->setIsValid(valid(byte));
    h->setHumidity(byte & ValueMask);
}

// Validity and value share one byte. A value part of 50 gives about 5.0.
void setVoltage(VoltageModelData* v, unsigned byte)
{
    if (!v)
        return;
    v->setIsValid(valid(byte));
    v->setDVoltage((byte & ValueMask) * Tenth);
}

} // namespace

ScannerAndMonitorCardDataCOntroller::ScannerAndMonitorCardDataCOntroller(en_dev_Factory_Type kind)
    : HWDataControllerBase(kind)
{
}

ScannerAndMonitorCardDataCOntroller::ScannerAndMonitorCardDataCOntroller(IPaxServerBaseProxy* proxy,
                                                                         en_dev_Factory_Type kind)
    : HWDataControllerBase(proxy, kind)
{
}

ScannerAndMonitorCardDataCOntroller::ScannerAndMonitorCardDataCOntroller(
    const ScannerAndMonitorCardDataCOntroller& other)
    : HWDataControllerBase(other)
{
}

void ScannerAndMonitorCardDataCOntroller::readDeviceInfo(en_dev_Factory_Type kind)
{
    // A call for another kind must not disturb a pass in progress, so it returns before the walk
    // is reset.
    if (kind != this->kind())
        return;
    m_walk.restart();
    m_step = 0;
    readNextCabinet();
}

CabinetInScreenModelData* ScannerAndMonitorCardDataCOntroller::getCabinet() const
{
    return m_walk.current(modelController);
}

// Splits one status package into the readings of both cards. Everything is checked before the
// first write, so a false result leaves the data set unchanged. The highest offset read is 65,
// which the package size has to cover.
bool ScannerAndMonitorCardDataCOntroller::applyStatusPackage(const QByteArray& data, StatusModelDataSet* values)
{
    if (data.size() != StatusPackageSize || !values)
        return false;
    MonitorDataModel* r = values->scannerMonitorData();
    MonitorDataModel* m = values->monitorCardMonitorData();
    if (!r || !m)
        return false;
    setTemperature(r->getTemperatureModelData(), byteAt(data, 0), byteAt(data, 1));
    setHumidity(r->getHumidityModelData(), byteAt(data, 2));
    setVoltage(r->getVoltageModelData(), byteAt(data, 3));

    // Only the exact value 0xFF counts as a monitor card being present. The result also decides
    // the validity of the card's items further down.
    const bool present = byteAt(data, 32) == 0xFF;
    m->setIsOnline(present);
    setTemperature(m->getTemperatureModelData(), byteAt(data, 39), byteAt(data, 40));
    setHumidity(m->getHumidityModelData(), byteAt(data, 41));
    if (SmokeModelData* smoke = m->getSmokeModelData()) {
        // One byte serves twice: the whole byte for validity, bit 0 for the smoke state.
        smoke->setIsValid(valid(byteAt(data, 42)));
        smoke->setStausSmoke((byteAt(data, 42) & SmokeMask) == 1);
    }
    QList<FansModelData*> fans;
    for (int i = 0; i < 4; ++i) {
        auto* fan = new FansModelData;
        // Fans 0 to 3 take bytes 43 to 46. The value counts in steps of 50, so 20 gives a speed of
        // 1000.
        const unsigned b = byteAt(data, 43 + i);
        fan->setIsValid(valid(b));
        fan->setFanIndex(i);
        fan->setFanVeloty(int((b & ValueMask) * 50));
        fans.append(fan);
    }
    m->setListFanInfo(fans);
    setVoltage(m->getVoltageModelData(), byteAt(data, 47));
    QList<VoltageExpModelData*> supplies;
    for (int i = 0; i < 8; ++i) {
        auto* supply = new VoltageExpModelData;
        // Supplies 0 to 7 take bytes 48 to 55, directly after the card's own voltage in byte 47.
        const unsigned b = byteAt(data, 48 + i);
        supply->setIsValid(valid(b));
        supply->setVoltageExtValue((b & ValueMask) * Tenth);
        supply->setVoltageExtIndex(i);
        supplies.append(supply);
    }
    m->setListVoltageExp(supplies);
    if (GateModelData* door = m->getGateModelData()) {
        door->setStatusGate((byteAt(data, 65) & 1) != 0);
        // The door has no validity of its own in the package; it is valid when the card is
        // present.
        door->setIsValid(present);
    }
    // Has to come after the setters above, because they derive validity from the raw bytes and
    // would overwrite it.
    if (!present) {
        // Bytes of an absent card carry nothing: no item of it may count.
        for (auto* item : {static_cast<QObject*>(m->getTemperatureModelData()),
                           static_cast<QObject*>(m->getHumidityModelData()),
                           static_cast<QObject*>(m->getSmokeModelData()),
                           static_cast<QObject*>(m->getVoltageModelData())}) {
            // Set by property name so that items of different types can share one loop. The name
            // must match a declared property: for an unknown name Qt only attaches a dynamic
            // property, and the item would stay valid.
            if (item)
                item->setProperty("IsValid", false);
        }
        for (FansModelData* fan : m->getListFanInfo())
            fan->setIsValid(false);
        for (VoltageExpModelData* supply : m->getListVoltageExp())
            supply->setIsValid(false);
    }
    return true;
}

bool ScannerAndMonitorCardDataCOntroller::applySupplyStates(const QByteArray& data, StatusModelDataSet* values)
{
    if (data.size() != SupplyStateSize || !values || !values->scannerMonitorData())
        return false;
    QList<VoltageExpModelData*> channels;
    for (int i = 0; i < SupplyStateSize; ++i) {
        auto* channel = new VoltageExpModelData;
        const unsigned b = byteAt(data, i);
        channel->setVoltageExtIndex(i);
        // Only 0 and 1 are real states. Any other byte, such as 7, is stored as normal but
        // invalid, so a reader has to check validity before the state.
        channel->setIsValid(b == 0 || b == 1);
        channel->setScannerCardVoltExtState(b == 0 ? voltExtFault : voltExtNormal);
        channels.append(channel);
    }
    values->scannerMonitorData()->setListVoltageExp(channels);
    return true;
}

void ScannerAndMonitorCardDataCOntroller::ParseScanBdPackData(const QByteArray& data)
{
    // Applies the package to the cabinet the walk stands on, and does nothing when there is none.
    if (CabinetInScreenModelData* cabinet = getCabinet())
        applyStatusPackage(data, cabinet->getMonitorDataModel());
}

void ScannerAndMonitorCardDataCOntroller::readNextCabinet()
{
    // Any stop other than a cabinet ends the pass, and the kind of stop decides whether it counts
    // as a success.
    const CabinetWalk::Stop stop = m_walk.seek(modelController);
    if (stop != CabinetWalk::Stop::Cabinet) {
        finishPass(CabinetWalk::passSucceeded(stop, false));
        return;
    }
    m_step = 0;
    // Each cabinet starts on its own link, even if the previous one was reached over a backup.
    m_route = CabinetWalk::linkOf(getCabinet());
    sendRequest(Request::Probe);
    sendProcessResult();
}

void ScannerAndMonitorCardDataCOntroller::sendRequest(Request request)
{
    const CabinetInScreenModelData* cabinet = getCabinet();
    // The cabinet may have gone from the model since the last step; the walk then continues with
    // the next one.
    if (!cabinet) {
        cabinetDone();
        return;
    }
    const unsigned short card = cabinet->getConnnectID();
    PackageRequestReadData* package = nullptr;
    switch (request) {
    // The address comes from m_route, not from the cabinet, because a retry may go over the backup
    // link. The card number stays the same on both.
    case Request::Probe:
        package = TGProtocolParser::ReadOnePackageSBParameters(m_route.port, m_route.device, Timeout, m_route.output,
                                                               card, ProbeTag, ParameterReadLength);
        break;
    case Request::Status:
        package = TGProtocolParser::ReadAllStatus(m_route.port, m_route.device, Timeout, m_route.output, card, StatusTag);
        break;
    case Request::Supplies:
        package = TGProtocolParser::ReadDoubleVoltageStatus(m_route.port, m_route.device, Timeout, m_route.output, card,
                                                            SupplyTag);
        break;
    }
    send(package, [this, request](const RequestReply& reply) { replied(request, reply); });
}

void ScannerAndMonitorCardDataCOntroller::replied(Request request, const RequestReply& reply)
{
    // Fetched again for each reply instead of being kept from the request, as the model can change
    // in between.
    CabinetInScreenModelData* cabinet = getCabinet();
    qCDebug(lcPollControl).noquote() << "card status reply" << reply.tag << m_route.port << m_route.device
                                     << m_route.output << (cabinet ? cabinet->getConnnectID() : -1) << reply.succeeded();
    if (!cabinet) {
        // The model's screens changed during the pass.
        if (!CabinetWalk::hasScreens(modelController)) {
            qCWarning(lcPollControl) << "slot_completedReadScannerBoard:: read error";
            finishPass(false);
            return;
        }
        cabinetDone();
        return;
    }
    PackageRequestReadData* read = readReply(reply);
    const bool ok = read && reply.succeeded();
    switch (request) {
    case Request::Probe:
        if (ok) {
            // Status and supplies follow over the route on which the probe succeeded.
            sendRequest(Request::Status);
        } else if (m_step == 0) {
            // Marks the one retry as used, so a second failed probe takes the last branch instead
            // of looking for a backup again.
            m_step = 1;
            CabinetWalk::Backup backup;
            // Without a backup link the cabinets behind this one are given up too, and no further
            // requests are spent on them.
            if (!CabinetWalk::findBackup(modelController, cabinet, &backup)) {
                cutChain(cabinet);
                return;
            }
            m_route = backup;
            sendRequest(Request::Probe);
        } else {
            // Both links failed for this cabinet. Only this one goes offline, and the next cabinet
            // is probed on its own.
            cabinet->setIsOnline(false);
            cabinetDone();
        }
        return;
    case Request::Status:
        // A status read that fails after a good probe cuts the chain at once, without trying a
        // backup.
        if (!ok) {
            cutChain(cabinet);
            return;
        }
        // An answer of the wrong size, or one without a data set to fill, puts only this cabinet
        // offline. The supplies are still requested afterwards.
        if (read->data().size() == StatusPackageSize && applyStatusPackage(read->data(), cabinet->getMonitorDataModel())) {
            cabinet->setIsOnline(true);
            qCDebug(lcPollControl) << "Scannse::::setIsOnline: true " << cabinet->getConnnectID();
        } else {
            cabinet->setIsOnline(false);
            qCDebug(lcPollControl) << "Scannse::::setIsOnline: false " << cabinet->getConnnectID();
        }
        sendRequest(Request::Supplies);
        return;
    case Request::Supplies:
        // A failed supply read keeps the earlier channel states and does not change whether the
        // cabinet is online.
        if (ok)
            applySupplyStates(read->data(), cabinet->getMonitorDataModel());
        cabinetDone();
        return;
    }
}

void ScannerAndMonitorCardDataCOntroller::cabinetDone()
{
    m_walk.nextCabinet();
    m_step = 0;
    readNextCabinet();
}

void ScannerAndMonitorCardDataCOntroller::cutChain(CabinetInScreenModelData* cabinet)
{
    // The cabinet is marked here and the rest of its group by the walk, before nextGroup() moves
    // the position on.
    cabinet->setIsOnline(false);
    m_walk.markRestOffline(modelController);
    m_walk.nextGroup();
    m_step = 0;
    readNextCabinet();
}

void ScannerAndMonitorCardDataCOntroller::sendProcessResult()
{
    // The last argument keeps the output and card numbers in the report, since this step concerns
    // a single cabinet.
    if (const CabinetInScreenModelData* cabinet = getCabinet())
        publishProgress(Cmd_ScreenData, deviceTypeScanner, cabinet->getStrComName(), cabinet->getDeviceID(),
                        cabinet->getNetPortID(), cabinet->getConnnectID(), true);
}
