#pragma once

#include <QFrame>
#include <QString>

class DeviceModelData;
class PushButtonEx;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class StatusModelController;

namespace monitorhub {

class DeviceMonitorInfoWidget;
class DeviceSourceAndPortInfoWidget;
class PaintPushButton;

// The lower pane of the real-time page: the sending devices as rows
// (overview) or one device's input-source and hot-backup pages (detail),
// with the page's refresh button in a column on the right. It collapses to
// a 30-pixel strip.
class DeviceMonitorWidget : public QFrame
{
    Q_OBJECT
public:
    DeviceMonitorWidget(StatusModelController* controller, QWidget* parent = nullptr);
    ~DeviceMonitorWidget() override;

    // The set of sending devices changed.
    void rebuild();
    // Same devices, new statuses.
    void refreshStatus();
    void updateLanguage();

    bool isCollapsed() const { return m_collapsed; }
    bool isDetailShown() const { return m_detailShown; }
    static constexpr int collapsedHeight = 30;
    static constexpr int expandedHeight = 200;
    static constexpr int maximumPaneHeight = 340;
    static constexpr int refreshRightMargin = 20;
    static constexpr int refreshBottomMargin = 20;

    DeviceMonitorInfoWidget* deviceRows() const { return m_deviceRows; }
    DeviceSourceAndPortInfoWidget* detailPages() const { return m_detailPages; }
    QScrollArea* rowsScrollArea() const { return m_rowsScrollArea; }
    QToolButton* returnButton() const { return m_returnButton; }
    QToolButton* shrinkButton() const { return m_shrinkButton; }
    QToolButton* lockButton() const { return m_lockButton; }
    PaintPushButton* inputSourceButton() const { return m_inputSourceButton; }
    PaintPushButton* backUpButton() const { return m_backUpButton; }
    PushButtonEx* refreshButton() const { return m_refreshButton; }

signals:
    void signal_shrinkBtnClicked(bool collapsed);
    void signal_refreshRealTimeData();

public slots:
    void slot_bottomShrinkBtnClicked();
    void slot_returnBtnClicked();
    void slot_inputSourceBtnClicked();
    void slot_backUpBtnClicked();
    // The device of that key as the model holds it when the click arrives;
    // a device the model no longer has opens nothing.
    void slot_buttonWithLineClicked(const QString& commPortName, int deviceId);
    void slot_lockBtnClicked();

private:
    void applyCollapsed(bool collapsed);
    void setDetailVisible(bool visible);
    DeviceModelData* findDevice(const QString& commPortName, int deviceId) const;

    StatusModelController* m_controller = nullptr;
    DeviceMonitorInfoWidget* m_deviceRows = nullptr;
    QScrollArea* m_rowsScrollArea = nullptr;
    DeviceSourceAndPortInfoWidget* m_detailPages = nullptr;
    QToolButton* m_returnButton = nullptr;
    PaintPushButton* m_inputSourceButton = nullptr;
    PaintPushButton* m_backUpButton = nullptr;
    QToolButton* m_shrinkButton = nullptr;
    QToolButton* m_lockButton = nullptr;
    QFrame* m_refreshColumn = nullptr;
    PushButtonEx* m_refreshButton = nullptr;
    QVBoxLayout* m_refreshLayout = nullptr;
    bool m_collapsed = false;
    bool m_detailShown = false;
    QString m_styleText;
};

} // namespace monitorhub
