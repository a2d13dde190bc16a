#pragma once

#include "pollcontrol_export.h"

#include "HWDataControllerBase.h"

#include <QList>
#include <QMap>
#include <QSet>

class BackInfo;
class DataSendRes;
class DeviceBaseInfo;
class ScreenDataInSoftSpace;
class ScreenUnitModelData;
class SendCardPortModelData;

// Screens (with every cabinet's position) and backup pairs as the sending
// devices keep them in their software space. The devices that answer are
// used even when others do not; the screens of ports that failed stay as
// they were, and the pass fails only when every device failed.
class POLLCONTROL_EXPORT SoftwareSpaceController : public HWDataControllerBase
{
    Q_OBJECT

public:
    explicit SoftwareSpaceController(en_dev_Factory_Type kind);
    SoftwareSpaceController(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind);
    SoftwareSpaceController(const SoftwareSpaceController& other);
    ~SoftwareSpaceController() override;

    void readDeviceInfo(en_dev_Factory_Type kind) override;
    void readSpaceInfo();
    void readBackupInfo();
    static void getOneScreenData(ScreenDataInSoftSpace* screen, ScreenUnitModelData* unit);
    static void getBackupData(const QList<BackInfo*>& pairs, SendCardPortModelData* port);

public slots:
    void slot_notifySendBkResult(QList<DataSendRes*> failures, bool ok);

private:
    void screensRead(const QList<DataSendRes*>& failures, bool ok);
    void backupRead(const QList<DataSendRes*>& failures, bool ok);

    QObject* m_screenAccessor = nullptr;
    QObject* m_backupAccessor = nullptr;
    QMap<DeviceBaseInfo*, QList<ScreenDataInSoftSpace*>*> m_screenMap;
    QMap<QString, DeviceBaseInfo*> m_backupDevices;
    QMap<QString, QList<BackInfo*>*> m_backupMap;
    int m_requested = 0;
    bool m_anyAnswered = false;
};
