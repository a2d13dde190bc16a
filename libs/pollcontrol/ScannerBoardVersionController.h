#pragma once

#include "pollcontrol_export.h"

#include "CabinetWalk.h"
#include "HWDataControllerBase.h"

#include <memory>

class CabinetInScreenModelData;
class FirmwareVersionInfo;
struct RequestReply;

// Model id and FPGA and MCU program information of every cabinet's
// receiving card; each card that answers all three gets one entry in the
// model's firmware version list. A card that does not answer is retried
// once over the net port's backup link; without one, its chain is left for
// the pass.
class POLLCONTROL_EXPORT ScannerBoardVersionController : public HWDataControllerBase
{
    Q_OBJECT

public:
    static constexpr int Timeout = 5000;

    explicit ScannerBoardVersionController(en_dev_Factory_Type kind);
    ScannerBoardVersionController(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind);
    ScannerBoardVersionController(const ScannerBoardVersionController& other);
    ~ScannerBoardVersionController() override;

    void readDeviceInfo(en_dev_Factory_Type kind) override;
    CabinetInScreenModelData* getCabinet() const;
    // Name and model id of the sending device that drives the card; both
    // unchanged when the model has no such device.
    void getDeviceNameAndModelID(const QString& portName, int device, QString& name, int& modelId) const;

private:
    enum class Request { Model, Fpga, Mcu };

    void readNextCabinet();
    void sendRequest(Request request);
    void replied(Request request, const RequestReply& reply);
    void cabinetDone();
    void sendProcessResult();

    std::unique_ptr<FirmwareVersionInfo> m_pending;
    CabinetWalk m_walk;
    int m_modelId = 0;
    int m_step = 0;
    CabinetWalk::Backup m_route;
};
