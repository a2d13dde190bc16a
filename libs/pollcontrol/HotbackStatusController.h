#pragma once

#include "pollcontrol_export.h"

#include "HWDataControllerBase.h"
#include "SenderPortStateAccessor.h"
#include "SingleSenderRedunantAccessor.h"

// Hot-backup state of every sending device: its backup role (phase 1), then
// the redundancy state of its net ports (phase 2). A device that does not
// answer keeps what it had; the pass fails when no device answered at all.
class POLLCONTROL_EXPORT HotbackStatusController : public HWDataControllerBase
{
    Q_OBJECT

public:
    explicit HotbackStatusController(en_dev_Factory_Type kind);
    HotbackStatusController(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind);
    HotbackStatusController(const HotbackStatusController& other);

    void readDeviceInfo(en_dev_Factory_Type kind) override;
    void readSenderRedunant();
    void slot_getDevMStypeMap(SingleSenderRedunantAccessor::RoleMap& roles);
    void readPortRedunant();
    void slot_getPortLinkStateMap(SenderPortStateAccessor::PortMap& ports);

private:
    bool m_anyAnswered = false;
};
