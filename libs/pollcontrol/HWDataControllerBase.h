#pragma once

#include "pollcontrol_export.h"

#include "PollDeviceKey.h"
#include "RequestLane.h"
#include "StatusModelEnums.h"
#include "en_dev_Factory_Type.h"

#include <QList>
#include <QObject>

class DeviceModelData;
class IPaxServerBaseProxy;
class PackageBase;
class PackageRequestReadData;
class StatusModelController;

// The base of every poller: the model it fills, the proxy it reads through
// and its kind. A pass starts with readDeviceInfo(kind) and ends with exactly
// one signal_completedReadData, also when every request fails, is refused
// or is never answered: requests go through a RequestLane, which answers
// each of them once.
class POLLCONTROL_EXPORT HWDataControllerBase : public QObject
{
    Q_OBJECT

public:
    // Not owned; the owner sets it before the first pass.
    StatusModelController* modelController = nullptr;

    explicit HWDataControllerBase(en_dev_Factory_Type kind);
    HWDataControllerBase(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind);
    // A copy has the proxy and the kind, never the model controller.
    HWDataControllerBase(const HWDataControllerBase& other);
    HWDataControllerBase& operator=(const HWDataControllerBase& other);
    ~HWDataControllerBase() override;

    // The sending devices of every port, ports in name order; the records
    // stay the model's. Empty without a model controller.
    QList<DeviceModelData*> devDataList() const;
    // The device of the model with that key now, or null.
    DeviceModelData* findDevice(const PollDeviceKey& key) const;
    static PollDeviceKey keyOf(const DeviceModelData* device);

    IPaxServerBaseProxy* proxy() const { return m_proxy; }
    en_dev_Factory_Type kind() const { return m_kind; }

    // Version text "V" + the four version bytes (4-7) and the remark (from
    // 8, up to the first zero) of a 256-byte program information block.
    static bool parseProgramBlock(const QByteArray& block, QString* version, QString* remark);

public slots:
    virtual void readDeviceInfo(en_dev_Factory_Type kind) = 0;

signals:
    void signal_completedReadData(bool success, en_dev_Factory_Type kind);
    void signal_resultProcess(enum_socket_cmd_Type command);

protected:
    // One request through the lane; the handler always comes, later.
    void send(PackageBase* package, const RequestLane::Handler& handler);
    // The reply's read package when the proxy completed the request, else
    // null (refused, unbuilt, silent): such a reply is a failure.
    static PackageRequestReadData* readReply(const RequestReply& reply);
    // Fills the refresh-result record and asks the owner to publish it.
    void publishProgress(enum_socket_cmd_Type readType, enum_device_Type currentType, const QString& port,
                         int device, int netIndex, int connectIndex, bool withCabinet);
    void finishPass(bool success);

private:
    IPaxServerBaseProxy* m_proxy = nullptr;
    en_dev_Factory_Type m_kind;
    RequestLane* m_lane = nullptr; // frees itself after the poller
};
