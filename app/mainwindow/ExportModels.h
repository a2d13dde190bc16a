#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class BackInfo;
class DeviceBaseInfo;
class ExportImage;
class JobHost;
class PortInfo;
class SceneView;
class ScreenDataInEditZone;

// The project as the picture export, the pre-stored picture panel, the
// source mapping and the screen send see it: per screen its wired cabinets
// and the origins of its device frames, with the rule that all receiving
// cards behind one output port of one sending device lie on one screen.
// Keeps the panel's models of the current screen, each valid until the
// next answer of its slot.
class ExportModels : public QObject {
public:
    // Over the host's screens and the window's project devices and backup
    // pairs (both read when asked); the current screen is the one of the
    // tab whose name currentScreenName gives (none without a current tab).
    ExportModels(JobHost& host, const QList<DeviceBaseInfo*>& devices,
                 std::function<QMap<QString, QList<BackInfo*>*>()> backupPairs,
                 std::function<std::optional<QString>()> currentScreenName);
    ~ExportModels() override;

    // The records are the caller's; their cabinets are the scenes' own.
    QList<ScreenDataInEditZone*> collectScreenCabinets(const QList<DeviceBaseInfo*>& devices, bool& conflict) const;
    // The same over the given screens, in their order.
    static QList<ScreenDataInEditZone*> collectScreenCabinets(const QList<SceneView*>& views,
                                                              const QList<DeviceBaseInfo*>& devices, bool& conflict);
    static void releaseScreenRecords(QList<ScreenDataInEditZone*>& records);
    void slot_fileExportAction();
    void slot_getPortInfoModel();
    void slot_getDeviceInfoModel();
    void slot_getScreenDataModel();
    void slot_getCommPortInfoModel();
    void slot_getMaxScanCardAreaValue();
    // The receiving cards that the devices last read back behind the current
    // screen's output ports and that the screen does not hold.
    void slot_getOffScreenCardCount();
    void releaseExportModels();
    // The picture export dialog, the window's child, made at the first use;
    // its outcome goes to the status bar.
    ExportImage* exportImage();
    // Re-translates the dialog when it exists.
    void updateLanguage();

    QList<PortInfo*> portInfoModel() const { return m_portInfoModel; }
    QList<DeviceBaseInfo*> deviceInfoModel() const { return m_deviceInfoModel; }
    ScreenDataInEditZone* screenDataModel() const { return m_pScreenDataModel; }
    QStringList commPortInfoModel() const { return m_commPortInfoModel; }
    int maxScanCardAreaValue() const { return m_maxScanCardAreaValue; }
    int offScreenCardCount() const { return m_offScreenCardCount; }

private:
    const ScreenDataInEditZone* currentScreenRecord(const QList<ScreenDataInEditZone*>& records) const;

    JobHost& m_host;
    const QList<DeviceBaseInfo*>& m_devices;
    const std::function<QMap<QString, QList<BackInfo*>*>()> m_backupPairs;
    const std::function<std::optional<QString>()> m_currentScreenName;
    QList<PortInfo*> m_portInfoModel;
    QList<DeviceBaseInfo*> m_deviceInfoModel;
    ScreenDataInEditZone* m_pScreenDataModel = nullptr;
    QStringList m_commPortInfoModel;
    int m_maxScanCardAreaValue = 0;
    int m_offScreenCardCount = 0;
    QPointer<ExportImage> m_pExportImage;
};
