#pragma once

#include "HardwareInteractBase.h"

#include <QList>
#include <QString>

class DeviceBaseInfo;
class IPaxServerBaseProxy;
class RequestLane;
struct RequestReply;

// The process-wide sender of the screen montage control: 00 80 00 80 00 at
// sending-card register 0x020000D4 (sync off, both totals 128), 3000 ms.
//
// screenMontageCtrlForAllDevInf hands every device's write to the proxy at
// once and ends with exactly one signal_completedScreenMontageCtrl after the
// last of them has completed (a refused or unanswered write counts as a
// failed one): true when every write succeeded, at once for an empty list.
// A call while one runs is refused with false. The signal is the last thing
// the sender does in its slot.
class HWAccessorSender : public HardwareInteractBase
{
    Q_OBJECT

public:
    static constexpr int RequestTimeout = 3000;
    static constexpr unsigned int MontageTotal = 128;

    // Created over the proxy on the first call; later calls return the same
    // instance whatever they pass.
    static HWAccessorSender* getInstance(IPaxServerBaseProxy* proxy);
    static void deleteInstance();

    void screenMontageCtrlForAllDevInf(QList<DeviceBaseInfo*> devices);
    // One montage control write; false when it was not taken. Its result
    // counts towards a running montage control.
    bool sendScreenMontageCtrl(QString portName, uchar deviceIndex, QString tag);
    bool isBusy() const { return m_pending > 0; }

signals:
    void signal_completedScreenMontageCtrl(bool success);

private:
    explicit HWAccessorSender(IPaxServerBaseProxy* proxy);
    ~HWAccessorSender() override;
    Q_DISABLE_COPY(HWAccessorSender)

    void slot_completedScreenMontageCtrlEvent(const RequestReply& reply);

    const QString m_tag = QStringLiteral("screenMontageCtrl");
    const QString m_completeTag = QStringLiteral("screenMontageCtrlComplete");
    RequestLane* m_lane = nullptr;
    int m_pending = 0;
    bool m_success = true;

    static HWAccessorSender* s_instance;
};
