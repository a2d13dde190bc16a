#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"
#include "KRelayTagApply.h"
#include "NCDefine.h"
#include "ST_OperationRes.h"

#include <QList>
#include <QObject>
#include <QString>

class IPaxServerBaseProxy;
namespace Kv {
namespace Load {
class NLoadprogram;
}
} // namespace Kv

namespace krelay {

// The firmware update of the plug-in's video processors over the firmware
// loader: it hands the loader the devices, starts a package folder, turns
// each progress report into a result record with the user's progress text
// and reports the end of the update once, through signal_CompletedUpdate.
// The accessor owns it and reports the operation's final record itself.
class KRELAY_EXPORT loadProgramAcc : public QObject
{
    Q_OBJECT

public:
    explicit loadProgramAcc(IPaxServerBaseProxy* proxy);
    ~loadProgramAcc() override;

    void setOperationTag(int tag) { m_iTag = tag; }
    int operationTag() const { return m_iTag; }
    void setUpdataDevList(QList<DeviceBaseInfo> devices);
    // The end arrives through signal_CompletedUpdate, also for a start that fails.
    void update(QString folder);
    void stopUpdate();

    bool isLoading() const;
    Kv::Load::NLoadprogram* loader() const { return m_pLoader; }
    QList<Kv::NCDEFINE::load_DeviceBase> devices() const;

public slots:
    void slot_upDatePercent(Kv::NCDEFINE::ST_DATAPROCESS process);

signals:
    void signal_NotifyCompletedApply(krelay::ST_OperationRes result);
    void signal_CompletedUpdate(bool success);

private:
    Kv::Load::NLoadprogram* m_pLoader = nullptr;
    QList<Kv::NCDEFINE::load_DeviceBase> m_listDevices;
    int m_iTag = Tag_FirmwareUpgrade;
    // The last whole percent shown, so that the window redraws once per step.
    int m_iLastShown = -1;
    int m_iLastFile = -1;
    int m_iLastDevice = -1;
};

} // namespace krelay
