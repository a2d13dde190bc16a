/*
 * Appends one bit-error value per visited cabinet to that cabinet's error-rate list, with one
 * request under way at a time. readDeviceInfo restarts the walk and picks up an appointed screen;
 * readNextCabinet then sends a request for the cabinet the walk stops on, and the reply handler
 * stores the result, moves the walk and calls readNextCabinet again until no cabinet is left and
 * the pass is finished. The handler finds its cabinet through the walk's position, so the walk
 * must not move between a request and its reply.
 */
#include "ScannerBoardErrorRate.h"

#include "AppointRefreshModel.h"
#include "CabinetInScreenModelData.h"
#include "ErrorRateModelData.h"
#include "MonitorDataModel.h"
#include "PackageRequestReadData.h"
#include "PollControlLog.h"
#include "ScreenUnitModelData.h"
#include "StatusModelController.h"
#include "StatusModelDataSet.h"
#include "TGProtocolParser.h"
#include "VideoControlDataConversion.h"

namespace {

const QString ErrorRateTag = QStringLiteral("ReadBitErrorRateData");

} // namespace

ScannerBoardErrorRate::ScannerBoardErrorRate(en_dev_Factory_Type kind) : HWDataControllerBase(kind) {}

ScannerBoardErrorRate::ScannerBoardErrorRate(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind)
    : HWDataControllerBase(proxy, kind)
{
}

ScannerBoardErrorRate::ScannerBoardErrorRate(const ScannerBoardErrorRate& other) : HWDataControllerBase(other) {}

void ScannerBoardErrorRate::readDeviceInfo(en_dev_Factory_Type kind)
{
    if (kind != this->kind())
        return;
    m_walk.restart();
    // Cleared on every pass, otherwise an appointment from an earlier pass would still restrict
    // this one. The screen name may stay behind, as it is only consulted while the flag is set.
    m_appointed = false;
    if (modelController) {
        for (const AppointRefreshModel* appoint : modelController->getAppointRefreshList()) {
            if (appoint && appoint->getSelectTypes() == 0) {
                m_appointed = true;
                m_appointedScreen = appoint->screenName();
                // The first appointment with select type 0 wins; later ones are not looked at.
                break;
            }
        }
    }
    readNextCabinet();
}

CabinetInScreenModelData* ScannerBoardErrorRate::getCabinet() const
{
    return m_walk.current(modelController);
}

void ScannerBoardErrorRate::append(CabinetInScreenModelData* cabinet, int value)
{
    MonitorDataModel* values = cabinet->getMonitorDataModel() ? cabinet->getMonitorDataModel()->scannerMonitorData()
                                                              : nullptr;
    // A cabinet without monitor values or an error-rate model is passed over silently, so its list
    // does not grow.
    if (!values || !values->getErrorRateModelData())
        return;
    QList<int> list = values->getErrorRateModelData()->getErrorRateList();
    list.append(value);
    values->getErrorRateModelData()->setErrorRateList(list);
}

void ScannerBoardErrorRate::readNextCabinet()
{
    const auto accept = [this](ScreenUnitModelData* screen) {
        return !m_appointed || screen->getKeyName() == m_appointedScreen;
    };
    const CabinetWalk::Stop stop = m_walk.seek(modelController, accept);
    if (stop != CabinetWalk::Stop::Cabinet) {
        finishPass(CabinetWalk::passSucceeded(stop, true));
        return;
    }
    const CabinetInScreenModelData* cabinet = getCabinet();
    send(TGProtocolParser::ReadBitErrorRateData(cabinet->getStrComName(), cabinet->getDeviceID(), Timeout,
                                                cabinet->getNetPortID(), cabinet->getConnnectID(), ErrorRateTag),
         [this](const RequestReply& reply) { replied(reply); });
    publishProgress(Cmd_ErrorRateData, deviceTypeScanner, cabinet->getStrComName(), cabinet->getDeviceID(),
                    cabinet->getNetPortID(), cabinet->getConnnectID(), true);
}

void ScannerBoardErrorRate::replied(const RequestReply& reply)
{
    CabinetInScreenModelData* cabinet = getCabinet();
    // The cabinet is looked up in the model again instead of being kept from the request. If the
    // walk's position no longer yields one, the reply is dropped and the walk goes on.
    if (!cabinet) {
        m_walk.nextCabinet();
        readNextCabinet();
        return;
    }
    PackageRequestReadData* read = readReply(reply);
    QByteArray bytes;
    // The order matters: the null check comes first because the parser is handed the package, and
    // bytes is used only once parsing has succeeded.
    if (read && reply.succeeded() && reply.tag == ErrorRateTag && TGProtocolParser::ParseBitErrorRateData(read, &bytes)) {
        int next = 0;
        const int value = VideoControlDataConversion::GetVauleFromBytes(bytes, 0, 2, &next);
        qCDebug(lcPollControl).noquote() << "ScannerBoardErrorRate:  " << bytes.toHex(' ') << " " << value;
        append(cabinet, value);
        m_walk.nextCabinet();
        readNextCabinet();
        return;
    }
    // The rest of this net port is not read in this pass: mark each of them.
    for (CabinetWalk rest = m_walk; CabinetInScreenModelData* skipped = rest.current(modelController); rest.nextCabinet())
        append(skipped, NotRead);
    // The loop above moved a copy, so m_walk still stands on the failed cabinet and leaves its
    // group from there. With five cabinets on a port and the third failing, the first two keep the
    // values just read and the third to fifth get -1.
    m_walk.nextGroup();
    readNextCabinet();
}
