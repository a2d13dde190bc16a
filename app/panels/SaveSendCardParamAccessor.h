#pragma once

#include "DeviceBase.h"
#include "HardwareInteractBase.h"

#include <QList>
#include <QString>

class DeviceBaseInfo;
class IPaxServerBaseProxy;
class PackageBase;
class RequestLane;
struct RequestReply;

// Tells every online sending device, one after the other, to save the
// parameters written to it, and reports one result: true once the last
// device saved (also when there is no device to ask), false at the first
// failure, refusal or silence, after which no further device is asked.
//
// A run is on the stack of setDeviceList()/sendSaveCommands(): they return
// when it has ended, with events processed while they wait and an overall
// time-out, so the result signal comes from within them. The owner deletes
// the accessor later (deleteLater), never in the slot of its result.
class SaveSendCardParamAccessor : public HardwareInteractBase
{
    Q_OBJECT

public:
    static constexpr int SaveTimeoutMs = 3000;
    static constexpr unsigned char AllPorts = 0xFF;
    static constexpr unsigned short AllCards = 0xFFFF;

    explicit SaveSendCardParamAccessor(IPaxServerBaseProxy* proxy);
    ~SaveSendCardParamAccessor() override;

    void setDeviceList(const QList<DeviceBaseInfo*>& devices);
    void sendSaveCommands(const QList<DeviceBase>& targets);

    QString finalTag() const { return m_finalTag; }
    QString intermediateTag() const { return m_intermediateTag; }

signals:
    void signal_allSetMesReturn(bool success);

public slots:
    // The completion of one save request of the run.
    void CompletedParameterInfos(void* token, PackageBase* package);

private:
    void sendNext();
    void stepDone(const RequestReply& reply);
    void finish(bool success);
    int runBoundMs(int count) const;

    const QString m_finalTag = QStringLiteral("writeSaveParameters");
    bool m_done = false;
    bool m_failed = false;
    const QString m_intermediateTag = QStringLiteral("saveCmd");

    RequestLane* m_lane = nullptr;
    QList<DeviceBase> m_targets;
    int m_next = 0;
    bool m_running = false;
    bool m_reported = false;
};
