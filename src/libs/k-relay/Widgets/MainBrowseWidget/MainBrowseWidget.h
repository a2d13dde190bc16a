#pragma once

#include "k-relay_export.h"

#include "BrowseViewWidget.h"
#include "DeviceBaseInfo.h"
#include "BrowseInfoWidget.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>

class QHBoxLayout;
class QLabel;
class QMouseEvent;
class QToolButton;
class QVBoxLayout;

namespace krelay {

class BrowseDeviceWidget;
class BrowsePropertyWidget;
class DeviceSendCardAssociateBase;
class DeviceSendCardParas;

using KRelayDeviceMap = QMap<QString, QMap<int, DeviceSendCardParas*>>;

// The working area under the tool bar: device list, centre view above the
// information panel, property tabs, and the version tip that replaces the
// last three when the device's program version does not fit.
class KRELAY_EXPORT MainBrowseWidget : public QFrame
{
    Q_OBJECT
    // The device the panes show, as "<model>-<number>,<port>" (empty for none).
    Q_PROPERTY(QString currentDevice READ currentDeviceText)

public:
    MainBrowseWidget(int width, int height, QWidget* parent = nullptr);
    ~MainBrowseWidget() override;

    void setShrinkState(int pane, bool shrink);
    // The map stays the caller's: the records created for it are the
    // caller's to free (see takeRecords).
    void updateDeviceMap(KRelayDeviceMap& map, bool standalone);
    void updateDeviceList(QList<DeviceBaseInfo> devices);
    void resetDeviceList(QList<DeviceBaseInfo> devices);
    void addDevice(QStringList devices);
    void refreshCurrentDevice(DeviceSendCardAssociateBase* handle);
    void updateWidgetUI();
    void updateLanguage(QString language);

    // Every device record still alive that entered the device list, each
    // once: the owner frees them after the adapter has gone.
    QList<DeviceSendCardParas*> takeRecords();

    BrowseDeviceWidget* deviceWidget() const { return m_pDeviceWidget; }
    BrowsePropertyWidget* propertyWidget() const { return m_pPropertyWidget; }
    BrowseViewWidget* viewWidget() const { return m_pViewWidget; }
    BrowseInfoWidget* infoWidget() const { return m_pInfoWidget; }
    QFrame* tipFrame() const { return m_pTipFrame; }
    QFrame* deviceFrame() const { return m_pDeviceFrame; }
    QFrame* infoFrame() const { return m_pInfoFrame; }
    QFrame* propertyFrame() const { return m_pPropertyFrame; }
    QToolButton* leftButton() const { return m_pLeftButton; }
    QToolButton* downButton() const { return m_pDownButton; }
    QToolButton* rightButton() const { return m_pRightButton; }
    QString versionText() const;
    QString currentDeviceText() const;
    // The height the device list is built for when the caller leaves it open.
    static int deviceListHeight(int height);

signals:
    void sigUpdateDeviceChange(krelay::KRelayDeviceMap map);
    void sigKeyPress(int key);
    void sigKeyRelease(int key);
    void signal_addDeviceMainForm();
    void sigCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void sigCurrentDeviceChangeFailed(krelay::DeviceSendCardAssociateBase* handle);
    void signal_leftShrink();
    void signal_downShrink();
    void signal_rightShrink();
    void signal_mousePressEvent(QMouseEvent* event);
    void signal_mouseReleaseEvent(QMouseEvent* event);
    void signal_mouseMoveEvent(QMouseEvent* event);
    void signal_firmWareUpdate();
    void signals_testScreen();
    void signal_syncMainForm();

public slots:
    void slot_updateVerSion(QString link);
    void slot_versionError(QList<qreal> versions, bool ok);
    void slot_rightShrinkBtnShow();

private:
    void initLayout();
    void initDeviceFrame();
    void initPropertyFrame();
    void initViewWidget();
    void initInfoFrame();
    void retranslateTip();
    void connectAllEnded();
    void logDeviceList();
    void keep(const KRelayDeviceMap& map);
    // Drops the caller's entries of records that left the list (freed by
    // the tree or given back): the map never holds a record no longer alive.
    void forget(const QList<DeviceSendCardParas*>& records);
    void forgetGone();

    int m_iWidth;
    int m_iHeight;
    KRelayDeviceMap* m_pDeviceMap = nullptr;
    BrowseDeviceWidget* m_pDeviceWidget = nullptr;
    BrowseViewWidget* m_pViewWidget = nullptr;
    BrowseInfoWidget* m_pInfoWidget = nullptr;
    BrowsePropertyWidget* m_pPropertyWidget = nullptr;
    QFrame* m_pDeviceFrame = nullptr;
    QFrame* m_pInfoFrame = nullptr;
    QFrame* m_pPropertyFrame = nullptr;
    QFrame* m_pTipFrame = nullptr;
    QToolButton* m_pLeftButton = nullptr;
    QToolButton* m_pDownButton = nullptr;
    QToolButton* m_pRightButton = nullptr;
    QLabel* m_pTipLabel = nullptr;
    QLabel* m_pVersionLabel = nullptr;
    QLabel* m_pLinkLabel = nullptr;
    QList<qreal> m_listVersion;
    bool m_bVersionOk = true;
    bool m_bStandalone = false;
    // The devices the main program named: selected once the server lists them.
    QList<DeviceBaseInfo> m_listNamed;
    KRelayDeviceMap m_emptyMap;
    // Records of the list, watched: the tree frees those that leave it.
    QList<QPointer<DeviceSendCardParas>> m_records;
};

} // namespace krelay
