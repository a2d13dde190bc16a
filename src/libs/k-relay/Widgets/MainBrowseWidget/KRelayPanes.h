#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"

#include <QFrame>
#include <QList>
#include <QMap>

class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class QLabel;
class QListWidget;

using KRelayDeviceMap = QMap<QString, QMap<int, DeviceSendCardParas*>>;

// A plain device list until the device tree takes its place: one line per video processor
// the server reports (offline: per device the main program named). After a
// connect all it selects the device the main program named (else the first)
// and announces it once its parameters are read.
class KRELAY_EXPORT KRelayDeviceListPane : public QFrame
{
    Q_OBJECT

public:
    KRelayDeviceListPane(KRelayDeviceMap* map, int width, int height, QWidget* parent = nullptr);
    ~KRelayDeviceListPane() override;

    void setStandalone(bool standalone) { m_bStandalone = standalone; }
    // The map of the main widget, which owns the aggregates.
    void setDeviceMap(KRelayDeviceMap* map) { m_pMap = map; }
    void updateDeviceList(QList<DeviceBaseInfo> devices);
    void resetDeviceList(QList<DeviceBaseInfo> devices);
    void addDevice(QStringList devices);
    void refreshCurrentDevice(DeviceSendCardAssociateBase* handle);
    void updateWidgetUI();
    void updateLanguage(const QString& language);

    QListWidget* list() const { return m_pList; }
    DeviceSendCardParas* selectedParas() const { return m_pSelected; }
    QList<DeviceBaseInfo> namedDevices() const { return m_listNamed; }
    // Selects the row (a click does the same).
    void selectRow(int row);

signals:
    void sigCurrentDeviceChange(DeviceSendCardAssociateBase* handle);
    void sigCurrentDeviceChangeFailed(DeviceSendCardAssociateBase* handle);
    void signal_addDeviceMainForm();
    void signal_leftShrink();
    void sigKeyPress(int key);
    void sigKeyRelease(int key);

public slots:
    void slotUpdateDeviceChange(KRelayDeviceMap map);
    void slot_completeConnectAll();
    void slot_parasRead(DeviceSendCardParas* paras);
    void slot_parasReadFailed(DeviceSendCardParas* paras);

private:
    void rebuildList();
    void announce(DeviceSendCardParas* paras, bool failed);
    QString rowText(const DeviceSendCardParas* paras) const;

    KRelayDeviceMap* m_pMap;
    QListWidget* m_pList = nullptr;
    QLabel* m_pTitle = nullptr;
    QList<DeviceBaseInfo> m_listNamed;
    QList<DeviceSendCardParas*> m_rows;
    DeviceSendCardParas* m_pSelected = nullptr;
    DeviceSendCardParas* m_pPending = nullptr;
    bool m_bStandalone = false;
};

// The panes of later versions: empty, with their signals.
class KRELAY_EXPORT BrowseViewWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseViewWidget(QWidget* parent = nullptr);
signals:
    void signal_syncMainForm();
    void sigShowPutOutProperty(QString tab);
    void sigCurrentDeviceChange(DeviceSendCardAssociateBase* handle);
public slots:
    void slot_SetShowPipTab(QString tab);
};

class KRELAY_EXPORT KRelayPropertyPane : public QFrame
{
    Q_OBJECT
public:
    explicit KRelayPropertyPane(QWidget* parent = nullptr);
    void updateWidgetUI() {}
signals:
    void signal_rightShrink();
    void signal_firmWareUpdate();
    void sig_SetShowPipViewTab(QString tab);
    void sigCurrentDeviceChange(DeviceSendCardAssociateBase* handle);
public slots:
    void slot_SetShowPutOutPropertyTab(QString tab);
};
