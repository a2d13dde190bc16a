#pragma once

#include <QGraphicsScene>
#include <QList>

#include <memory>
#include <vector>

class BackInfoModelData;
class DeviceModelData;
class StatusModelController;

namespace monitorhub {

class DeviceWidget;
class GroupItem;
class MonitorDeviceitem;

// The scene behind a sending device's input-source and backup pages: one
// device picture per display type, of which one is shown at a time, and for
// a master and backup pair the frame with its port lines.
class DeviceScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit DeviceScene(StatusModelController* controller);
    ~DeviceScene() override;

    void initItems();
    void showDevice(int displayType, DeviceModelData* device);
    void setSlaveDevice(DeviceModelData* device);
    void setBackupLinks(QList<BackInfoModelData*> links);
    void updateLanguage();

    DeviceWidget* picture(int displayType) const;
    MonitorDeviceitem* item(int displayType) const;
    DeviceWidget* lowerPicture() const { return m_lowerPicture; }
    MonitorDeviceitem* lowerItem() const { return m_lowerItem; }
    GroupItem* groupItem() const { return m_group; }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void hideDeviceItems();
    void updateGroupItem();
    void removeGroup();

    DeviceWidget* m_pictures[5] = {};
    MonitorDeviceitem* m_items[5] = {};
    DeviceWidget* m_lowerPicture = nullptr;
    MonitorDeviceitem* m_lowerItem = nullptr;
    GroupItem* m_group = nullptr;
    std::unique_ptr<DeviceModelData> m_backupDevice;
    // Copies: the model frees its link records with every notification.
    std::vector<std::unique_ptr<BackInfoModelData>> m_backupLinks;
    StatusModelController* m_controller = nullptr;
    int m_pairHeight = 300;
};

} // namespace monitorhub
