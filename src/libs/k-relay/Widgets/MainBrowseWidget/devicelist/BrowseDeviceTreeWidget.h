#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>

class Drawer;
class DrawerItem;
class EventArgs;
class NotifyRegisterErrorEventArgs;
class QVBoxLayout;

namespace krelay {

class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class DrawItemContentKrelay;

// The video processors of the server, one entry per port under the interface
// language. Turns the checked devices into the plug-in's current device: the
// adapter reads it, and the tree announces it once the read succeeded.
class KRELAY_EXPORT BrowseDeviceTreeWidget : public QFrame
{
    Q_OBJECT

public:
    using DeviceMap = QMap<QString, QMap<int, DeviceSendCardParas*>>;

    BrowseDeviceTreeWidget(int width, int height, QWidget* parent);
    ~BrowseDeviceTreeWidget() override;

    void setDeviceMap(DeviceMap map);
    DeviceMap deviceMap() const { return m_deviceMap; }
    void updateLanguage(QString language);
    QString language() const { return m_language; }
    void refreshCurrentDevice(DeviceSendCardAssociateBase* handle);
    void setUpdateEnabled(bool enabled) { m_updateEnabled = enabled; }
    bool updateEnabled() const { return m_updateEnabled; }
    void addDevices(QStringList portNames);
    void updateDeviceList(QList<DeviceBaseInfo> devices);
    void setOfflineDeviceList(QList<DeviceBaseInfo> devices);

    Drawer* drawer() const { return m_drawer; }
    QList<DrawerItem*> entries() const { return m_entries; }
    // The record the panes were last told about (null for none).
    DeviceSendCardParas* shownDevice() const { return m_shown.data(); }

signals:
    void sigCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void sigCurrentDeviceChangeFailed(krelay::DeviceSendCardAssociateBase* handle);
    void sigKeyPress(int key);
    void sigKeyRelease(int key);
    void sigDeviceHaveAdded(bool added);
    // Records that leave the tree's map, before they are freed: every other
    // map of records forgets them now.
    void sigRecordsReleased(QList<krelay::DeviceSendCardParas*> records);

public slots:
    void slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);
    void slot_completeConnectAllController(void* sender, EventArgs* args);
    void slot_autoUpdateController();
    void slot_selectCurrentItem(DrawerItem* entry);
    void slot_checkAllItemContent(DrawerItem* entry, bool checked);
    void slot_drawItemContentStateChandged(DrawerItem* entry, int state);
    void slot_currentCheckBoxCheck(DrawerItem* entry);
    void slot_notifyIsShrink(DrawerItem* entry);
    void slot_CurrentDeviceChange(krelay::DeviceSendCardParas* record);
    void slot_CurrentDeviceChangeFailed(krelay::DeviceSendCardParas* record);
    void slot_checkAllHasClicked(DrawerItem* entry);

private:
    void addEntry(const QString& portName, const QMap<int, DeviceSendCardParas*>& devices);
    void createEntryContent(DrawerItem* entry);
    void updateTreeSize(int index);
    void firstBuild();
    void logEntries() const;
    void rebuildTree(DeviceMap map);
    // The ports a rebuild shows under the current language, in key order.
    QList<QString> admittedPorts() const;
    // Whether the entries are those a rebuild would create now.
    bool entriesMatchMap() const;
    bool keepMatchingEntries();
    void restoreSelection();
    bool isEntrySelectable(int index) const;
    int findSelectableEntry(int preferred) const;
    void expandOnlyEntry(int index);
    void selectEntry(DrawerItem* entry);
    void releaseEntry(DrawerItem* entry);
    void clearSelectedFlags();
    DeviceSendCardParas* representative(const QMap<int, DeviceSendCardParas*>& devices, bool firstBuild) const;
    QList<DeviceBaseInfo> reportedDevices() const;
    void clearEntries();

    bool removeMissingDevices(const QList<DeviceBaseInfo>& devices, QList<DeviceSendCardParas*>* removed);
    bool addNewDevices(const QList<DeviceBaseInfo>& devices);
    void reportNewPorts(const QList<DeviceBaseInfo>& devices);
    void checkDevicesLeft();
    void serverEvent(bool registrationError);
    // Records leaving the map: the panes are told first when they show one,
    // the adapter lets go of it, and it is freed once the event loop is back.
    void releaseRecords(const QList<DeviceSendCardParas*>& records);
    DeviceSendCardParas* newRecord(const DeviceBaseInfo& device);
    void announce(DeviceSendCardParas* record, const QList<signed char>& ids);
    void readShownAgain();
    void showCheckedAgain();

    QSize m_size;
    DeviceMap m_deviceMap;
    QVBoxLayout* m_layout = nullptr;
    Drawer* m_drawer = nullptr;
    DrawItemContentKrelay* m_lastContent = nullptr;
    bool m_updateEnabled = false;
    QList<DrawerItem*> m_entries;
    QString m_language;

    QPointer<DeviceSendCardParas> m_shown;
    DeviceBaseInfo m_shownIdentity;
    QList<signed char> m_shownIds;
    QPointer<DeviceSendCardParas> m_pending;
    QList<signed char> m_pendingIds;
    // Records the tree created: freed by it when they leave the map.
    QSet<DeviceSendCardParas*> m_owned;
};

} // namespace krelay
