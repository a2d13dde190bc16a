#pragma once

#include "BackInfo.h"
#include "enumDevMStypeReult.h"

#include <QGraphicsScene>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSet>

class DeviceBaseInfo;
class HotBackupDeviceWidget;
class HotBackupDeviceitem;
class HotBackupGroupItem;
class HotBackupLineItem;

// The 10000 x 10000 edit area of the graphical hot-backup editor: a card
// per sending device, device pairs made by dragging a card onto another or
// by a card's right arrow and a click on the other, their swap and
// dissolving, port-link deletion and card removal, all kept in step with
// the link store. The scene owns its items; the devices are the window's.
class HotBackupScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit HotBackupScene(QObject* parent = nullptr);
    ~HotBackupScene() override;

    void addDeviceItem(HotBackupDeviceWidget* card, bool follow);
    void cancelPendingItem();
    QList<HotBackupDeviceitem*> getDeviceItems() const { return deviceItems; }
    QList<HotBackupGroupItem*> getGroupItems() const { return groupItems; }
    HotBackupDeviceitem* pending() const { return pendingItem; }
    HotBackupLineItem* getLinkLine() const { return linkLine; }
    HotBackupDeviceitem* itemOf(const DeviceBaseInfo* device) const;

    void setDeviceGroups(const QMap<DeviceBaseInfo*, DeviceBaseInfo*>& groups) { deviceGroups = groups; }
    QMap<DeviceBaseInfo*, DeviceBaseInfo*> getDeviceGroups() const { return deviceGroups; }
    void setDeviceRoles(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles) { deviceRoles = roles; }
    void setLinkedDevices(const QSet<DeviceBaseInfo*>& devices) { linkedDevices = devices; }
    void setPortBackupInfo(const QMap<QString, QList<BackInfo*>*>& info) { portBackupInfo = info; }
    void setDevicePortLinks(const QMap<DeviceBaseInfo*, QList<BackInfo>>& links) { devicePortLinks = links; }
    QMap<DeviceBaseInfo*, QList<BackInfo>> collectDevicePortLinks();
    void rebuildItems();
    void clearGroups();
    void clearItems(bool keepData);

    // Makes a pair of the two candidates (master above, slave below).
    void createDeviceGroup(bool restoring);
    void setCandidates(HotBackupDeviceitem* master, HotBackupDeviceitem* slave);
    void destroyGroup(HotBackupGroupItem* group);
    // A device whose pair was dissolved here and not made again: the role
    // its card was read to hold came with that pair.
    bool wasDissolved(const DeviceBaseInfo* device) const { return dissolvedDevices.contains(device); }
    void resetLinkEnd(const BackInfo& link, const QString& commPort, int device, int port);
    bool devicesHavePortLinks(const DeviceBaseInfo* a, const DeviceBaseInfo* b) const;
    // Whether the slave's card may be paired under the master's.
    bool pairAllowed(HotBackupDeviceitem* master, HotBackupDeviceitem* slave) const;

signals:
    void signal_itemAdded(DeviceBaseInfo* device);
    void signal_itemAddCanceled(DeviceBaseInfo* device);

public slots:
    void slot_groupDestroy(HotBackupGroupItem* group);
    void slot_exchangePressed(HotBackupGroupItem* group);
    void slot_deviceWidgetClosed(DeviceBaseInfo* device);
    void slot_rightArrowClicked(HotBackupDeviceitem* item);
    void slot_deleteline(HotBackupDeviceitem* item, QString text, int port);
    void slot_backInfoChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    static HotBackupDeviceWidget* cardOf(const HotBackupDeviceitem* item);
    static DeviceBaseInfo* deviceOf(const HotBackupDeviceitem* item);
    HotBackupDeviceitem* deviceItemUnder(QGraphicsItem* item) const;

    void placeOnGrid(HotBackupDeviceitem* item);
    HotBackupDeviceitem* addCard(DeviceBaseInfo* device);

    int arrowAnchorX = 498;
    int arrowAnchorY = 71;
    int gridMargin = 20;
    QList<HotBackupDeviceitem*> deviceItems;
    QList<HotBackupDeviceitem*> closedItems;
    QList<HotBackupGroupItem*> groupItems;
    HotBackupDeviceitem* masterCandidate = nullptr;
    HotBackupDeviceitem* slaveCandidate = nullptr;
    HotBackupDeviceitem* pendingItem = nullptr;
    HotBackupLineItem* linkLine = nullptr;
    QPointF linkLineStart;
    bool clearing = false;
    bool groupJustMade = false;
    QMap<DeviceBaseInfo*, QList<BackInfo>> devicePortLinks;
    QMap<DeviceBaseInfo*, DeviceBaseInfo*> deviceGroups;
    QMap<DeviceBaseInfo*, enumDevMStypeReult> deviceRoles;
    QSet<DeviceBaseInfo*> linkedDevices;
    QSet<const DeviceBaseInfo*> dissolvedDevices;
    QMap<QString, QList<BackInfo*>*> portBackupInfo;
};
