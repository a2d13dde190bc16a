#pragma once

#include "pollcontrol_export.h"

#include "HWDataControllerBase.h"

// The version refresh: hands the work to a sending-card program poller (and,
// on request, a receiving-card version poller) sharing this poller's model,
// and reports their completion as its own. The started pollers are its
// children, freed once they have reported.
class POLLCONTROL_EXPORT RefreshDevVersion : public HWDataControllerBase
{
    Q_OBJECT

public:
    explicit RefreshDevVersion(en_dev_Factory_Type kind);
    RefreshDevVersion(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind);
    RefreshDevVersion(const RefreshDevVersion& other);

    void readDeviceInfo(en_dev_Factory_Type kind) override;
    void readSenderCard();
    void readScannerBoard();
    // Receiver of the started poller's completion.
    void signal_completedReadVersionData(bool success, en_dev_Factory_Type kind);

private:
    void start(HWDataControllerBase* poller);
};
