/*
 * Carries the state of one refresh: what is being read, from which device position, and the
 * running and success flags. The values are published as Qt properties. Both types are stored as
 * ints and offered a second time as enums, and both views share one field, so a change through
 * either shows in the other.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>
#include <QString>

// Progress and result of the refresh that the monitor server runs.
class STATUSMODEL_EXPORT MonitorRefreshResultMode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int CurrentType READ getCurrentTypes WRITE setCurrentTypes)
    Q_PROPERTY(int ReadType READ getReadTypes WRITE setReadTypes)
    Q_PROPERTY(QString StrComName READ strComName WRITE setStrComName)
    Q_PROPERTY(int DeviceId READ deviceId WRITE setDeviceId)
    Q_PROPERTY(int NetIndex READ netIndex WRITE setNetIndex)
    Q_PROPERTY(int ConnectIndex READ connectIndex WRITE setConnectIndex)
    Q_PROPERTY(bool RefreshSuccessfull READ refreshSuccessfull WRITE setRefreshSuccessfull)
    Q_PROPERTY(bool Refreshing READ refreshing WRITE setRefreshing)

public:
    // The initial values come from the member initialisers below; a new record reads as neither
    // running nor successful.
    MonitorRefreshResultMode();
    MonitorRefreshResultMode(const MonitorRefreshResultMode& other);
    ~MonitorRefreshResultMode() override;
    MonitorRefreshResultMode& operator=(const MonitorRefreshResultMode& other);

    int getCurrentTypes() const { return m_currentType; }
    void setCurrentTypes(int value) { m_currentType = value; }
    int getReadTypes() const { return m_readType; }
    void setReadTypes(int value) { m_readType = value; }
    QString strComName() const { return m_strComName; }
    void setStrComName(const QString& value) { m_strComName = value; }
    int deviceId() const { return m_deviceId; }
    void setDeviceId(int value) { m_deviceId = value; }
    int netIndex() const { return m_netIndex; }
    void setNetIndex(int value) { m_netIndex = value; }
    int connectIndex() const { return m_connectIndex; }
    void setConnectIndex(int value) { m_connectIndex = value; }
    bool refreshSuccessfull() const { return m_refreshSuccessfull; }
    void setRefreshSuccessfull(bool value) { m_refreshSuccessfull = value; }
    bool refreshing() const { return m_refreshing; }
    void setRefreshing(bool value) { m_refreshing = value; }
    // The stored int is cast without a range check, so a switch over the result needs a default
    // branch.
    enum_device_Type currentType() const { return enum_device_Type(m_currentType); }
    // Goes through the int setter, which keeps a single place where the field is written.
    void setCurrentType(const enum_device_Type& value) { setCurrentTypes(value); }
    enum_socket_cmd_Type readType() const { return enum_socket_cmd_Type(m_readType); }
    void setReadType(const enum_socket_cmd_Type& value) { setReadTypes(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_currentType = deviceTypeSender;
    int m_readType = Cmd_ScreenData;
    QString m_strComName = QString();
    // The position fields do not start at 0, so a reader must not take 0 for "not set".
    int m_deviceId = 255;
    int m_netIndex = 255;
    int m_connectIndex = 65535;
    // Independent of m_refreshing: setting one flag leaves the other alone, so whoever starts a
    // new refresh has to reset an earlier success itself.
    bool m_refreshSuccessfull = false;
    bool m_refreshing = false;
};
