#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class BackInfoModelData;
class DeviceModelData;
class NetPortHotBackupStatus;
class QFrame;
class QLabel;
class QToolButton;
class SignalSourceModelData;
class SignalSourceTypeConfig;
class StatusModelController;

namespace monitorhub {

class SourceTypeDisplay;
class connectNetPortPublic;
class netportitems;

// One sending device drawn as a card for the topology scene: its input
// sources, its net ports, its port backup pairs, one member of a master and
// backup pair, or its hot-backup role. Display only. Everything it keeps
// beyond a fill call is its own copy: a notification frees the model's
// records at any time.
class DeviceWidget : public QWidget
{
    Q_OBJECT
public:
    DeviceWidget(StatusModelController* controller, int displayType, QWidget* parent = nullptr);
    ~DeviceWidget() override;

    void showInputSources(DeviceModelData* device);
    void showNetPorts(DeviceModelData* device);
    void showPairDevice(DeviceModelData* device, DeviceModelData* partner, bool isMaster);
    void showHotBackupDevice(DeviceModelData* device);
    void setBackupLinks(QList<BackInfoModelData*> links);
    void showPortPairs(DeviceModelData* device);
    void updateLanguage();

    void setDeviceName(QString name);
    QString deviceName() const;

    int displayType() const { return m_displayType; }
    QString titleText() const;
    QFrame* titleFrame() const { return m_titleFrame; }
    QFrame* bodyFrame() const { return m_bodyFrame; }
    QToolButton* roleButton() const { return m_roleBtn; }
    QList<connectNetPortPublic*> portWidgets() const { return m_ports; }
    QList<netportitems*> pairWidgets() const { return m_pairs; }
    QMap<int, SourceTypeDisplay*> sourceDisplays() const { return m_sources; }
    int netportCount() const { return m_netportCount; }
    int sourceCount() const { return m_sourceCount; }

    // The six port pictures of the model: online, normal, enabled backup,
    // normal backup, offline, backup success; and the look of a port whose
    // result is none of the known ones.
    static QStringList portImagesFor(int modelId);
    static QString unknownPortImageFor(int modelId);

private:
    enum PortImage { Online, Normal, BackupEnabled, BackupNormal, Offline, BackupSuccess };

    void initWidget();
    void initTitleFrame();
    void initBodyFrame();
    void initUI();
    void clearContent();
    void updatePortImages(int modelId);
    QList<SignalSourceTypeConfig*> filterSourceConfigs(QList<SignalSourceTypeConfig*> configs, DeviceModelData* device);
    void updateDualDviSources(SignalSourceModelData* signal);
    void showHotBackupRole(const QList<NetPortHotBackupStatus*>& states, bool isMaster);
    void updateDeviceBackupStatus(const QList<NetPortHotBackupStatus*>& masterStates,
                                  const QList<NetPortHotBackupStatus*>& backupStates);
    void updatePortBackupStatus(const QList<NetPortHotBackupStatus*>& states);
    void setTitle(DeviceModelData* device);
    void setPortLook(connectNetPortPublic* port, int number, const QColor& colour, const QString& image);
    void setUnknownLook(connectNetPortPublic* port, int number);
    static int dualDviCount(int modelId);

    StatusModelController* m_controller = nullptr;
    int m_displayType = 0;
    QFrame* m_titleFrame = nullptr;
    QFrame* m_bodyFrame = nullptr;
    QFrame* m_contentFrame = nullptr;
    QLabel* m_dotLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_emptyLabel = nullptr;
    QToolButton* m_roleBtn = nullptr;
    QString m_masterStyle;
    QString m_backupStyle;
    QString m_normalStyle;
    QStringList m_portImages;
    QString m_unknownPortImage;
    QColor m_grey;
    QColor m_green;
    QColor m_red;
    QColor m_amber;
    int m_netportCount = 16;
    int m_sourceCount = 6;
    QMap<int, QStringList> m_sourceImages;
    QList<connectNetPortPublic*> m_ports;
    QList<netportitems*> m_pairs;
    QMap<int, SourceTypeDisplay*> m_sources;
    std::unique_ptr<DeviceModelData> m_partner;
    bool m_isMaster = false;
    std::vector<std::unique_ptr<BackInfoModelData>> m_backupLinks;
    std::vector<std::unique_ptr<BackInfoModelData>> m_redundancyLinks;
    // The kept configurations and the dual-link sub-inputs made from them;
    // the sub-inputs belong to the widget and go with the next fill.
    QList<SignalSourceTypeConfig*> m_sourceConfigs;
    std::vector<std::unique_ptr<SignalSourceTypeConfig>> m_ownSourceConfigs;
    // DualDVIInput Number of the model's capability, read per fill: the
    // capability loader may replace its records.
    int m_dualDviNumber = 0;
    QString m_deviceName;
};

} // namespace monitorhub
