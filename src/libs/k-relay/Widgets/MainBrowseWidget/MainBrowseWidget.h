#pragma once

#include "k-relay_export.h"

#include "BrowseInfoWidget.h"
#include "KRelayPanes.h"

#include <QFrame>
#include <QList>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

// The working area under the tool bar: device list, centre view above the
// information panel, property tabs, and the version tip that replaces the
// last three when the device's program version does not fit.
class KRELAY_EXPORT MainBrowseWidget : public QFrame
{
    Q_OBJECT

public:
    MainBrowseWidget(int width, int height, QWidget* parent = nullptr);
    ~MainBrowseWidget() override;

    void setShrinkState(int pane, bool shrink);
    // The map stays the caller's (the main widget owns the aggregates).
    void updateDeviceMap(KRelayDeviceMap& map, bool standalone);
    void updateDeviceList(QList<DeviceBaseInfo> devices);
    void resetDeviceList(QList<DeviceBaseInfo> devices);
    void addDevice(QStringList devices);
    void refreshCurrentDevice(DeviceSendCardAssociateBase* handle);
    void updateWidgetUI();
    void updateLanguage(QString language);

    KRelayDeviceListPane* deviceWidget() const { return m_pDeviceWidget; }
    QFrame* tipFrame() const { return m_pTipFrame; }
    QString versionText() const;

signals:
    void sigUpdateDeviceChange(KRelayDeviceMap map);
    void sigKeyPress(int key);
    void sigKeyRelease(int key);
    void signal_addDeviceMainForm();
    void sigCurrentDeviceChange(DeviceSendCardAssociateBase* handle);
    void sigCurrentDeviceChangeFailed(DeviceSendCardAssociateBase* handle);
    void signal_leftShrink();
    void signal_downShrink();
    void signal_rightShrink();
    void signal_firmWareUpdate();
    void signals_testScreen();
    void signal_syncMainForm();

public slots:
    void slot_updateVerSion(QString link);
    void slot_versionError(QList<qreal> versions, bool ok);
    void slot_rightShrinkBtnShow();

private:
    void initLayout();
    void retranslateTip();

    int m_iWidth;
    int m_iHeight;
    KRelayDeviceMap* m_pDeviceMap = nullptr;
    KRelayDeviceListPane* m_pDeviceWidget = nullptr;
    BrowseViewWidget* m_pViewWidget = nullptr;
    BrowseInfoWidget* m_pInfoWidget = nullptr;
    KRelayPropertyPane* m_pPropertyWidget = nullptr;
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
    KRelayDeviceMap m_emptyMap;
};
