#pragma once

#include "BackInfo.h"
#include "HotBackupDeviceKey.h"
#include "LinkBKinfo.h"
#include "enumDevMStypeReult.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

class CabinetButton;
class HotBackupGround;
class HotBackupImageButton;
class DeviceBaseInfo;
class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;
class netportitems;

// The card of one sending device on the hot-backup edit area: title bar
// (lamp, title, loaded marker, backup button, delete), one port column per
// output port, the role button, and a right arrow that starts a device line.
//
// States: single; role master or slave; one half of a pair; in-device
// backup (the first half of the ports backed up by the second). Roles and
// port states are kept by device value (port name and index), so a refresh
// of the caller's device list leaves no dangling key; the pointer maps are
// turned into those keys when they are handed in. A device whose role could
// not be read (devUnknown) shows single and reports devUnknown from getRole.
class HotBackupDeviceWidget : public QWidget
{
    Q_OBJECT

public:
    using PortStates = QMap<HotBackupDeviceKey, QMap<int, LinkBKinfo>>;

    explicit HotBackupDeviceWidget(DeviceBaseInfo* device, QWidget* parent = nullptr);
    ~HotBackupDeviceWidget() override;

    DeviceBaseInfo* getDeviceBaseInfo() const { return m_pDeviceBaseInfo; }
    HotBackupDeviceKey deviceKey() const { return m_key; }
    QString getTitle() const { return m_title; }
    int getRole() const { return m_role; }
    bool isBound() const { return m_isBound; }
    bool isPairMaster() const { return m_isPairMaster; }
    bool hasLoadedPort() const { return m_hasLoadedPort; }
    bool isSpliceOn() const { return m_spliceOn; }
    bool isArrowOffered() const;
    QList<netportitems*> getPortItems() const { return m_portItems; }
    QList<BackInfo> getPendingBackInfoList() const { return m_pendingBackInfoList; }
    HotBackupImageButton* spliceButton() const { return m_pSpliceButton; }
    HotBackupImageButton* deleteButton() const { return m_pDeleteButton; }
    HotBackupImageButton* stateButton() const { return m_pDeviceStateButton; }
    QString loadedText() const;
    int getOnlineState() const { return m_onlineState; }

    void setArrowAllowed(bool allowed) { m_arrowAllowed = allowed; }
    void setSpliceButtonVisible(bool visible);
    void setSpliceButtonOn(bool on);
    void setStateButtonEnabled(bool enabled);
    void setOnlineState(int state);
    void setLoadedPorts(const QStringList& keys);
    void setDevMSTypeMap(const QMap<DeviceBaseInfo*, enumDevMStypeReult>& roles);
    void setDevMSTypeMap(const QMap<HotBackupDeviceKey, enumDevMStypeReult>& roles);
    void setPortLinkStateMap(const QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>>& states);
    void setPortLinkStateMap(const PortStates& states);
    void setRole(int role);
    void setPairMode(bool isMaster, DeviceBaseInfo* partner);
    void setPendingBackInfoList(const QList<BackInfo>& links);
    void resetToSingle();
    void updateLanguage();
    // Repaint the columns in the pair look, or from the link store.
    void paintPairPorts();
    void paintSplicePorts();

    // The model's capability: its name (empty without a record) and whether
    // it backs up alone (false without a record).
    static QString modelName(int modelId);
    static bool supportsBackupAlone(int modelId);

signals:
    void signal_deleteDevice(DeviceBaseInfo* device);
    void signal_rightArrowClicked();
    void signal_deleteLine(QString text, int index);

public slots:
    void slot_switchSpliceBtnClicked();
    void slot_switchDeviceStateBtnClicked();
    void slot_deleteDeviceBtnClicked();
    void slot_deletLine(QString text, int index);
    void slot_linktLine();
    void slot_rightArrowClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Build { Initial, Single, Splice };

    void buildColumns(Build build);
    void deleteColumns();
    void decorateFromStore(netportitems* column, int i, bool setTypeZero);
    void applyRole(bool master);
    void paintPorts();
    void paintRolePorts(bool master);
    void paintLinkedColumn(netportitems* column, int i, const LinkBKinfo& peer, bool peerKnown, bool splice);
    void spliceCheckV1();
    void spliceCheckV2();
    void resetPortLink(netportitems* column, const QString& text, int index);
    void refreshLoadedMarker();
    LinkBKinfo stateOf(const HotBackupDeviceKey& device, int port) const;
    bool isThisDevice(const QString& com, int device) const;
    bool hasStoredLink(int mainPort, int backupPort) const;
    static QString backupNumber(const QString& text);
    QString image(const char* name) const;

    HotBackupGround* m_pTitleFrame = nullptr;
    HotBackupGround* m_pPortAreaFrame = nullptr;
    HotBackupGround* m_pLampLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    HotBackupImageButton* m_pSpliceButton = nullptr;
    HotBackupImageButton* m_pDeleteButton = nullptr;
    HotBackupGround* m_pPortRowFrame = nullptr;
    QHBoxLayout* m_pPortRowLayout = nullptr;
    HotBackupImageButton* m_pDeviceStateButton = nullptr;
    bool m_isBound = false;
    HotBackupGround* m_pSeparatorLabel = nullptr;
    bool m_isPairMaster = true;
    int m_onlineState = 0;
    QString m_title;
    QList<netportitems*> m_portItems;
    // Columns of an earlier build, reused by the next one: rebuilding a
    // card's row then creates and destroys no widgets.
    QList<netportitems*> m_spareColumns;
    DeviceBaseInfo* m_pDeviceBaseInfo = nullptr;
    HotBackupDeviceKey m_key;
    QString m_deviceName;
    int m_portCount = 0;
    int m_modelId = -1;
    HotBackupDeviceKey m_partner;
    CabinetButton* m_pArrowButton = nullptr;
    QList<BackInfo> m_pendingBackInfoList;
    QString m_masterStyle, m_slaveStyle, m_normalStyle, m_spliceOffStyle, m_spliceOnStyle;
    int m_role = devNone;
    QStringList m_loadedPortList;
    QLabel* m_pLoadedLabel = nullptr;
    bool m_hasLoadedPort = false;
    bool m_showSplice = false;
    QString m_portOnlineImage, m_portNormalImage, m_backPortEnableImage, m_backupNormalImage, m_offlinePortImage,
        m_backupSuccessImage, m_dottedBoxImage;
    QColor m_greyColor{153, 153, 153};
    QColor m_greenColor{47, 195, 123};
    QColor m_redColor{213, 95, 95};
    bool m_arrowAllowed = false;
    QMap<HotBackupDeviceKey, enumDevMStypeReult> m_devMSTypeMap;
    PortStates m_portLinkStateMap;
    bool m_isCoaxial = false;
    bool m_spliceOn = false;
};
