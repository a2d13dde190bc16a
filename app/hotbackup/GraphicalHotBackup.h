#pragma once

#include "EdgelessDialog.h"
#include "HotBackupPortStates.h"
#include "enumDevMStypeReult.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class BackInfo;
class DeviceBaseInfo;
class DeviceCapability;
class DeviceItemWidget;
class Dialog_Processing;
class HotBackupView;
class IPaxServerBaseProxy;
class LabelEx;
class NoteGroupLabel;
class PushButtonEx;
class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;

// The graphical hot-backup editor: the project's sending devices as strips,
// the canvas of device cards, the live port states, and the translation of
// the main window's entries into groups, links and roles and back.
//
// Entries the canvas cannot draw (an end on another communication port, a
// device or an output the project lacks) are kept aside, the operator is
// told, and apply hands them back unchanged.
class GraphicalHotBackup : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit GraphicalHotBackup(QWidget* parent = nullptr);
    ~GraphicalHotBackup() override;

    void setLoadedPortList(const QStringList& keys) { m_loadedPortList = keys; }
    QStringList getLoadedPortList() const { return m_loadedPortList; }
    void setOnline(bool online);
    bool isOnline() const { return m_online; }
    void setBackupInfo(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles, const HotBackupPortStates& portLinkStates);
    void setDevices(QList<DeviceBaseInfo*> devices, QMap<QString, QList<BackInfo*>*> backupInfo,
                    DeviceCapability* capability, bool notGraphical = false);
    // The proxy of the port-state reads; without one no read starts.
    void setServerProxy(IPaxServerBaseProxy* proxy) { m_proxy = proxy; }
    void resetViewScroll();
    void updateLanguage();
    DeviceItemWidget* findDeviceStrip(DeviceBaseInfo* device) const;

    // Reached by tests and the gallery.
    HotBackupView* view() const { return m_view; }
    QList<DeviceItemWidget*> deviceStrips() const { return m_deviceStrips; }
    QFrame* stripFrame() const { return m_stripFrame; }
    QToolButton* zoomInButton() const { return m_zoomInBtn; }
    QToolButton* zoomOutButton() const { return m_zoomOutBtn; }
    QToolButton* onePastOneButton() const { return m_onePastOneBtn; }
    QToolButton* refreshButton() const { return m_refreshBtn; }
    PushButtonEx* applyButton() const { return m_applyBtn; }
    PushButtonEx* confirmButton() const { return m_confirmBtn; }
    PushButtonEx* saveButton() const { return m_saveBtn; }
    PushButtonEx* cancelButtonOfWindow() const { return m_cancelBtn; }
    QLabel* notGraphicalLabel() const { return m_notGraphicalLabel; }
    QList<BackInfo> keptEntries() const { return m_keptEntries; }
    bool isReading() const { return m_reading; }
    HotBackupPortStates portLinkStates() const { return m_portLinkStates; }

    void accept() override;
    void reject() override;

signals:
    void signal_modeSwitchBtnClicked();
    void signal_clearEditAreaWidget();
    void signal_backInfoData(QMap<QString, QList<BackInfo*>*> backupInfo,
                             QMap<DeviceBaseInfo*, enumDevMStypeReult> roles);
    void signal_closeWindows();

public slots:
    void slot_refreshBtnClicked();
    void slot_zoomOutBtnClicked();
    void slot_zoomInBtnClicked();
    void slot_onePastOneBtnClicked();
    void slot_fitInBtnClicked();
    void slot_clearDeviceBtnClicked();
    void slot_clearDataBtnClicked();
    void slot_modeSwitchBtnClicked();
    void slot_addDeviceItem(DeviceBaseInfo* device);
    void slot_deviceItemHasAdded(DeviceBaseInfo* device);
    void slot_deviceItemAddCanceled(DeviceBaseInfo* device);
    void slot_deviceitemClosed(DeviceBaseInfo* device);
    void slot_applyBtnClicked();
    void slot_confirmBtnClicked();
    void slot_saveBtnClicked();
    void slot_scaleChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void initWindow();
    void initLayout();
    QFrame* initToolBar();
    QFrame* initContent();
    QFrame* initBottomBar();
    QToolButton* toolButton(QWidget* parent, const QString& image, const QString& tip, bool enabled);
    void groupDevicesByPort();
    DeviceBaseInfo* findDeviceById(const QList<DeviceBaseInfo*>& devices, int index) const;
    void markUsedDeviceStrips();
    void deriveBackupStructures();
    void applyBackupData();
    void startPortStateRead();
    void wireCard(QWidget* card);
    // The port-state run's result (not a slot: its type stays out of moc).
    void slot_getPortLinkStateMap(const HotBackupPortStates& states);

    bool m_online = true;
    QList<DeviceBaseInfo*> m_devices;
    QMap<QString, QList<BackInfo*>*> m_backupInfoMap;
    // The lists of the reduced map above, owned here.
    std::vector<std::unique_ptr<QList<BackInfo*>>> m_ownedLists;
    QStringList m_portsWithEntries;
    QList<BackInfo> m_keptEntries;
    DeviceCapability* m_deviceCapability = nullptr;
    QList<DeviceItemWidget*> m_deviceStrips;
    QMap<QString, QList<DeviceBaseInfo*>> m_devicesByPort;
    QMap<DeviceBaseInfo*, DeviceBaseInfo*> m_deviceGroups;
    QSet<DeviceBaseInfo*> m_linkedDevices;
    QStringList m_loadedPortList;
    QMap<DeviceBaseInfo*, enumDevMStypeReult> m_deviceRoles;
    // The roles the cards hold, as read or last written: a card drawn with
    // port links shows none, and keeps what it holds on apply.
    QMap<DeviceBaseInfo*, enumDevMStypeReult> m_heldRoles;
    HotBackupPortStates m_portLinkStates;
    bool m_reading = false;
    // Bumped on every read, so that only the newest read's result lands.
    int m_readSerial = 0;
    QPointer<Dialog_Processing> m_progressDialog;
    QString m_styleSheet;
    IPaxServerBaseProxy* m_proxy = nullptr;

    HotBackupView* m_view = nullptr;
    QFrame* m_stripFrame = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QToolButton* m_zoomInBtn = nullptr;
    QToolButton* m_zoomOutBtn = nullptr;
    QToolButton* m_onePastOneBtn = nullptr;
    QToolButton* m_fitBtn = nullptr;
    QToolButton* m_clearDeviceBtn = nullptr;
    QToolButton* m_clearDataBtn = nullptr;
    QToolButton* m_refreshBtn = nullptr;
    QLabel* m_refreshSeparator = nullptr;
    QLabel* m_deviceTitle = nullptr;
    LabelEx* m_noteLabel = nullptr;
    QList<NoteGroupLabel*> m_notes;
    QLabel* m_hintLabel = nullptr;
    QLabel* m_notGraphicalLabel = nullptr;
    PushButtonEx* m_modeSwitchBtn = nullptr;
    PushButtonEx* m_applyBtn = nullptr;
    PushButtonEx* m_confirmBtn = nullptr;
    PushButtonEx* m_cancelBtn = nullptr;
    PushButtonEx* m_saveBtn = nullptr;
};
