#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QByteArray>
#include <QObject>

class FirmwareVersionInfo;
class StatusModelController;

// Turns the record groups of a model controller into the JSON payloads of
// the monitor connection, one per command, and reads received payloads
// back into the controller. Every call works on temporaries of its own.
// Empty or unreadable payloads leave the controller's records as they were.
class STATUSMODEL_EXPORT SerializeController : public QObject
{
    Q_OBJECT

public:
    SerializeController();

    // Set by the owner before any other call; not owned.
    StatusModelController* modelController = nullptr;

    QByteArray serializeConfigData();
    QByteArray serializeScreenData();
    QByteArray serializeSendCardData();
    QByteArray serializeMonitorData();
    QByteArray serializeErrorRateData();
    QByteArray serializeHotBackupData();
    QByteArray serializeRefreshResultMode();
    QByteArray serializeAppointRefreshModel();
    QByteArray serializeDeviceInfo();
    QByteArray serializeUserConfigureInfo();

    void deserializeConfigData(const QByteArray& payload);
    void deserializeScreenData(const QByteArray& payload, bool withErrorRate);
    void deserializeSendCardData(const QByteArray& payload);
    void deserializeMonitorData(const QByteArray& payload) {}
    void deserializeDeviceInfo(const QByteArray& payload);
    void deserializeErrorRateData(const QByteArray& payload);
    void deserializeHotBackupData(const QByteArray& payload);
    void deserializeRefreshResultMode(const QByteArray& payload);
    void deserializeAppointRefreshModel(const QByteArray& payload);

    // "/config/userConfigure.xml" below the program's folder.
    void deserializeUserConfigureInfo();
    // A file that is missing, too large or not exactly a list of switches
    // gives an empty configuration (every feature off) and a warning.
    void deserializeUserConfigureInfo(const QString& path);
    // "/receivingCard" below the program's folder.
    void deserializeDeviceScanCard();

    // Merges one entry into the controller's firmware list.
    void getInfoVaild(FirmwareVersionInfo* info);

    QByteArray serializeServerMonitorData(enum_socket_cmd_Type type);
    QByteArray monitorClientPackSendRequest(enum_socket_cmd_Type type);
    void deserializeServerMonitorData(enum_socket_cmd_Type type, const QByteArray& payload);
    void monitorClientDeserializeJsonData(enum_socket_cmd_Type type, const QByteArray& payload);
};
