/*
 * Keeps the address and scope of a refresh request in plain fields and publishes them as Qt
 * properties, so the record can be read and written by name through the meta-object system. The
 * device, net port and connect fields are narrower than their int properties. The scope is one int
 * seen two ways, as a number for the property and as an enumeration for callers.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>
#include <QString>

// A request to refresh one chosen part of the installation (scope 0: one
// screen by its key name).
class STATUSMODEL_EXPORT AppointRefreshModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString StrComName READ strComName WRITE setStrComName)
    Q_PROPERTY(int DeviceId READ deviceId WRITE setDeviceId)
    Q_PROPERTY(int NetIndex READ netIndex WRITE setNetIndex)
    Q_PROPERTY(int ConnectIndex READ connectIndex WRITE setConnectIndex)
    Q_PROPERTY(int SelectIndex READ selectIndex WRITE setSelectIndex)
    Q_PROPERTY(QString ScreenName READ screenName WRITE setScreenName)
    Q_PROPERTY(int setSelectTypes READ getSelectTypes WRITE setSelectTypes)
    Q_PROPERTY(int checkErrorRateNum READ getCheckErrorRateNum WRITE setCheckErrorRateNum)

public:
    AppointRefreshModel();
    AppointRefreshModel(const AppointRefreshModel& other);
    ~AppointRefreshModel() override;
    AppointRefreshModel& operator=(const AppointRefreshModel& other);

    QString strComName() const { return m_strComName; }
    void setStrComName(const QString& value) { m_strComName = value; }
    unsigned char deviceId() const { return m_deviceId; }
    // A property write arrives as int and narrows to one byte: 300 would be stored as 44, so
    // values must be 0 to 255.
    void setDeviceId(const uchar& value) { m_deviceId = value; }
    unsigned char netIndex() const { return m_netIndex; }
    void setNetIndex(const uchar& value) { m_netIndex = value; }
    unsigned short connectIndex() const { return m_connectIndex; }
    void setConnectIndex(const ushort& value) { m_connectIndex = value; }
    int selectIndex() const { return m_selectIndex; }
    void setSelectIndex(int value) { m_selectIndex = value; }
    QString screenName() const { return m_screenName; }
    void setScreenName(const QString& value) { m_screenName = value; }
    int getSelectTypes() const { return m_selectType; }
    void setSelectTypes(int value) { m_selectType = value; }
    int getCheckErrorRateNum() const { return m_checkErrorRateNum; }
    void setCheckErrorRateNum(int value) { m_checkErrorRateNum = value; }
    // Casts the stored int, so the caller gets whatever number was last set, even one without an
    // enumerator.
    enum_appointrefresh_type selectType() const { return enum_appointrefresh_type(m_selectType); }
    void setSelectType(const enum_appointrefresh_type& value) { setSelectTypes(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    // Empty, as the record holds plain values and has no child records to set up.
    void prepareForDeserializeData() {}

private:
    QString m_strComName = QString();
    // A new record starts at the highest value of each unsigned type: 255 for one byte, 65535 for
    // two.
    unsigned char m_deviceId = 255;
    unsigned char m_netIndex = 255;
    unsigned short m_connectIndex = 65535;
    int m_selectIndex = 0;
    QString m_screenName = QString();
    int m_selectType = appointRefreshScreen;
    int m_checkErrorRateNum = 0;
};
