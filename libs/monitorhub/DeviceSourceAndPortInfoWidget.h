#pragma once

#include <QFrame>
#include <QList>

#include <memory>

class BackInfoModelData;
class DeviceModelData;
class QGraphicsView;
class StatusModelController;

namespace monitorhub {

class DeviceScene;

// The input-source and backup pages of one sending device. It keeps its own
// copy of the device; the links it hands on are read afresh for each
// drawing, so nothing of the model is held across a notification.
class DeviceSourceAndPortInfoWidget : public QFrame
{
    Q_OBJECT
public:
    DeviceSourceAndPortInfoWidget(StatusModelController* controller, QWidget* parent = nullptr);
    ~DeviceSourceAndPortInfoWidget() override;

    void setDeviceModelData(DeviceModelData* device);
    void setInputSourcePage(bool inputSourcePage);
    void updateDeviceInfo();
    void updateLanguage();

    int displayType() const { return m_displayType; }
    bool isInputSourcePage() const { return m_inputSourcePage; }
    DeviceModelData* currentDevice() const { return m_device.get(); }
    DeviceScene* scene() const { return m_scene; }
    QGraphicsView* view() const { return m_view; }

public slots:
    void slot_inputSourceBtnClicked();
    void slot_backUpBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUI();
    int checkBackupType();
    void showBackupPage();
    void setViewRect();

    StatusModelController* m_controller = nullptr;
    QGraphicsView* m_view = nullptr;
    DeviceScene* m_scene = nullptr;
    int m_displayType = 0;
    std::unique_ptr<DeviceModelData> m_device;
    // Valid only within one drawing: records of the model.
    QList<BackInfoModelData*> m_deviceLinks;
    bool m_inputSourcePage = true;
    int m_pairHeight = 300;
    int m_widthReserve = 30;
};

} // namespace monitorhub
