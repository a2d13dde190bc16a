/*
 * Declares the pane that frames the device tree and stands between it and the window: callers use
 * the pane's methods and signals, and the tree stays behind them. Two flags hold its state, one
 * gating incoming device maps and one remembering whether new devices were reported.
 */
#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"

#include <QFrame>
#include <QMap>
#include <QSize>
#include <QString>

class LabelEx;
class QLabel;
class QScrollArea;
class ToolButtonCombine;

namespace krelay {

class BrowseDeviceTreeWidget;
class DeviceSendCardAssociateBase;
class DeviceSendCardParas;

// The plug-in window's left pane: "设备", the device tree in a scroll area,
// "添加设备" and the notice "发现新设备" (online only).
class KRELAY_EXPORT BrowseDeviceWidget : public QFrame
{
    Q_OBJECT

public:
    using DeviceMap = QMap<QString, QMap<int, DeviceSendCardParas*>>;

    BrowseDeviceWidget(DeviceMap devices, int width, int height, QWidget* parent);
    ~BrowseDeviceWidget() override;

    void updateLanguage(QString language);
    void updateWidgetUI();
    void refreshCurrentDevice(DeviceSendCardAssociateBase* handle);
    // Switches the pane's own gate and the tree's flag together; setting it on the tree directly
    // would leave slotUpdateDeviceChange() closed.
    void setUpdateEnabled(bool enabled);
    void addDevices(QStringList portNames);
    void updateDeviceList(QList<DeviceBaseInfo> devices);
    void setOfflineDeviceList(QList<DeviceBaseInfo> devices);

    // The widgets returned here stay owned by the pane's widget tree, so callers must not delete
    // them.
    BrowseDeviceTreeWidget* deviceTree() const { return m_deviceTree; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    ToolButtonCombine* addDeviceButton() const { return m_addDeviceButton; }
    QLabel* newDeviceLabel() const { return m_newDeviceLabel; }
    QLabel* separator() const { return m_separator; }

signals:
    // The namespace is spelled out because moc records the signature as written, and string-based
    // connects compare that text.
    void sigCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void sigCurrentDeviceChangeFailed(krelay::DeviceSendCardAssociateBase* handle);
    void sigKeyPress(int key);
    void sigKeyRelease(int key);
    void signal_addDeviceMainForm();
    void signal_leftShrink();

public slots:
    void slotDeviceHaveAdded(bool added);
    void slotUpdateDeviceChange(QMap<QString, QMap<int, krelay::DeviceSendCardParas*>> devices);

private:
    int m_width;
    int m_height;
    DeviceMap m_devices;
    LabelEx* m_titleLabel = nullptr;
    BrowseDeviceTreeWidget* m_deviceTree = nullptr;
    QLabel* m_separator = nullptr;
    ToolButtonCombine* m_addDeviceButton = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    // Starts off, so device maps are ignored until setUpdateEnabled(true).
    bool m_updateEnabled = false;
    bool m_deviceAdded = false;
    QLabel* m_newDeviceLabel = nullptr;
    QString m_styleSheet;
    // The heights are fixed and enter the scroll area's height; the widths are just minimums.
    QSize m_titleSize{100, 25};
    QSize m_addButtonSize{120, 35};
};

} // namespace krelay
