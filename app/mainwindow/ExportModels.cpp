// The project as the picture export, the pre-stored picture panel, the
// source mapping and the screen send see it: per screen its wired cabinets
// and the origins of its device frames, with the rule that all receiving
// cards behind one output port of one sending device lie on one screen.

#include "ExportModels.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "Dialog_Processing.h"
#include "JobHost.h"
#include "ModalSeam.h"
#include "PortInfo.h"
#include "ReadBackCabinetInfo.h"
#include "SceneView.h"
#include "ScreenDataInEditZone.h"
#include "ScreenScene.h"
#include "TableWidgetEx.h"
#include "pictureexport/ExportImage.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QSet>

#include <utility>

namespace {

// Names an output port as port name, device ID and port number, for example "COM3-0-1". The IDs
// are read as signed bytes, so 255 is written as -1. The cabinet must have a device: the pointer
// is used without a check.
QString portKeyOf(const CabinetInfo* cabinet)
{
    const DeviceBaseInfo* device = cabinet->getDeviceInfo();
    return device->getCommPortName() + QLatin1Char('-')
           + QString::number(static_cast<signed char>(device->getDeviceID())) + QLatin1Char('-')
           + QString::number(static_cast<signed char>(cabinet->getUnPortID()));
}

// Compares by value, not by pointer, so a cabinet's device record matches the listed device even
// if they are two objects. Model, port name and device ID must all agree.
bool sameDeviceAddress(const DeviceBaseInfo& a, const DeviceBaseInfo& b)
{
    return a.getDevModelID() == b.getDevModelID() && a.getCommPortName() == b.getCommPortName()
           && a.getDeviceID() == b.getDeviceID();
}

} // namespace

// The two functions are called anew whenever an answer is needed, so pairs and screen name are
// those of that moment and not of construction.
ExportModels::ExportModels(JobHost& host, const QList<DeviceBaseInfo*>& devices,
                           std::function<QMap<QString, QList<BackInfo*>*>()> backupPairs,
                           std::function<std::optional<QString>()> currentScreenName)
    : m_host(host)
    , m_devices(devices)
    , m_backupPairs(std::move(backupPairs))
    , m_currentScreenName(std::move(currentScreenName))
{
}

ExportModels::~ExportModels()
{
    releaseExportModels();
}

// Works on the views the host has now. The conflict flag is set but never cleared here, so it must
// be false before the call.
QList<ScreenDataInEditZone*> ExportModels::collectScreenCabinets(const QList<DeviceBaseInfo*>& devices,
                                                                 bool& conflict) const
{
    return collectScreenCabinets(m_host.sceneViews(), devices, conflict);
}

// Returns one new record for each screen with at least one wired cabinet; the caller frees them
// with releaseScreenRecords. If two screens share an output port, conflict becomes true and the
// list comes back empty, so an empty list alone does not tell "nothing wired" from "not allowed".
QList<ScreenDataInEditZone*> ExportModels::collectScreenCabinets(const QList<SceneView*>& views,
                                                                 const QList<DeviceBaseInfo*>& devices, bool& conflict)
{
    QList<ScreenDataInEditZone*> result;
    // The ports of the screens handled so far. A key found again for a later screen is the
    // conflict.
    QSet<QString> seenKeys;
    for (SceneView* view : views) {
        ScreenScene* scene = view ? view->getScreenScene() : nullptr;
        if (!scene)
            continue;
        auto* record = new ScreenDataInEditZone;
        record->uuid = scene->getUuid();
        // Devices without a frame in this view are left out of devicePoints. A device with a frame
        // is entered even if no cabinet is wired to it. The origin's fractions are cut off, not
        // rounded: 10.9 becomes 10.
        for (DeviceBaseInfo* device : devices) {
            if (DeviceControl* frame = view->deviceControl(device)) {
                const QPointF origin = frame->getOriginPoint();
                record->devicePoints.insert(device, QPoint(static_cast<int>(origin.x()), static_cast<int>(origin.y())));
            }
        }
        // Each port is noted once per screen. Several cabinets on one port of the same screen are
        // normal and must not look like a conflict when the keys are checked against seenKeys.
        QStringList screenKeys;
        // Topmost item first, so the cabinets enter the record in stacking order and not in wiring
        // order.
        const QList<QGraphicsItem*> items = scene->items(Qt::DescendingOrder);
        for (QGraphicsItem* item : items) {
            if (item->type() != CabinetControl::Type)
                continue;
            auto* cabinet = qgraphicsitem_cast<CabinetControl*>(item);
            CabinetInfo* info = cabinet ? cabinet->getCabinetInfo() : nullptr;
            // Cabinets that are merely placed do not count. The test also has to come before
            // portKeyOf, which needs the cabinet's device.
            if (!info || !info->isBelongDevice() || !info->isConnected())
                continue;
            record->cabinets.append(info);
            const QString key = portKeyOf(info);
            if (!screenKeys.contains(key))
                screenKeys.append(key);
        }
        // Records in the result therefore always hold a cabinet, and an unwired screen cannot
        // cause a conflict.
        if (record->cabinets.isEmpty()) {
            delete record;
            continue;
        }
        result.append(record);
        // Suppose the first screen used "COM3-0-1" and "COM3-0-2". A second screen with "COM3-0-2"
        // stops the collection here. Its record is already in the result, so the release covers it
        // together with the earlier ones.
        for (const QString& key : qAsConst(screenKeys)) {
            if (seenKeys.contains(key)) {
                conflict = true;
                releaseScreenRecords(result);
                return result;
            }
            seenKeys.insert(key);
        }
    }
    return result;
}

// The records only: their cabinets are the scenes' own.
void ExportModels::releaseScreenRecords(QList<ScreenDataInEditZone*>& records)
{
    // The cabinet list is emptied before the record goes, so that deleting the record cannot reach
    // the cabinets.
    for (ScreenDataInEditZone* record : qAsConst(records)) {
        record->cabinets.clear();
        delete record;
    }
    records.clear();
}

// Collects the screens, refuses an invalid or empty project with a message, and otherwise runs the
// export dialog on the records, which have to stay alive until it closes.
void ExportModels::slot_fileExportAction()
{
    bool conflict = false;
    QList<ScreenDataInEditZone*> records = collectScreenCabinets(m_devices, conflict);
    // Checked before the empty list, since a conflict empties the list as well; the other way
    // round the user would be told to configure a screen. There is nothing to release on this
    // path.
    if (conflict) {
        CustomMegBox::informationMessageBox(
            m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
            QCoreApplication::translate("MainWindow", "设备同一网口下的接收卡，不能设置在不同的显示屏中!"),
            QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    if (records.isEmpty()) {
        CustomMegBox::informationMessageBox(m_host.dialogParent(), QCoreApplication::translate("MainWindow", "提示"),
                                            QCoreApplication::translate("MainWindow", "请配置显示屏"),
                                            QCoreApplication::translate("MainWindow", "确定"));
        return;
    }
    // The dialog is reused between exports, so cabinets, devices and backup pairs are set afresh
    // each time before it runs.
    ExportImage* dialog = exportImage();
    dialog->setCabinetList(records);
    dialog->setDeviceList(m_devices);
    dialog->setBackupInfoMap(m_backupPairs());
    dialog->initDeviceColorTable();
    ModalSeam::exec(dialog);
    // The records go now: the dialog must not keep them for the next export.
    dialog->setCabinetList({});
    releaseScreenRecords(records);
}

// Created at first use and kept. The factory and the connection are set up only along with a new
// dialog; connecting on every call would repeat the status message.
ExportImage* ExportModels::exportImage()
{
    if (!m_pExportImage) {
        m_pExportImage = new ExportImage(m_host.dialogParent());
        // Lets the dialog obtain a wait window without knowing its class. The window is already
        // visible when it is returned.
        m_pExportImage->setWaitFactory([](QWidget* parent, const QString& text) -> QWidget* {
            auto* wait = new Dialog_Processing(parent);
            wait->setTextLabelValue(text, false);
            wait->show();
            return wait;
        });
        // The dialog's closing message goes to the host's status line, with the flag telling
        // whether the export failed.
        connect(m_pExportImage.data(), &ExportImage::exportImageIsSuccess, this,
                [this](const QString& text, bool failed) { m_host.showStatus(text, failed); });
    }
    return m_pExportImage;
}

// Before the first export there is no dialog to update; one created later takes its texts in the
// language then in force.
void ExportModels::updateLanguage()
{
    if (m_pExportImage)
        m_pExportImage->updateLanguage();
}

// ---- the pre-stored picture panel's models -------------------------------------

const ScreenDataInEditZone* ExportModels::currentScreenRecord(const QList<ScreenDataInEditZone*>& records) const
{
    // Both a missing function and a function without an answer mean that no screen is current, and
    // the result is null.
    const std::optional<QString> current = m_currentScreenName ? m_currentScreenName() : std::nullopt;
    if (!current)
        return nullptr;
    const QString& name = *current;
    // The screen is recognised by the name its first cabinet carries, not by the record's uuid.
    // The pointer returned belongs to the list and is dead once the records are released.
    for (const ScreenDataInEditZone* record : records) {
        if (!record->cabinets.isEmpty() && record->cabinets.first()->getScreenName() == name)
            return record;
    }
    return nullptr;
}

// Lists the output ports that the current screen's cabinets use, each once. The answer stays in
// m_portInfoModel until the next call or releaseExportModels. Without a current screen, or with a
// port conflict anywhere in the project, it is empty.
void ExportModels::slot_getPortInfoModel()
{
    // The entries are this object's own allocations, so the old ones are deleted and not just
    // dropped. Pointers taken from an earlier answer end here.
    qDeleteAll(m_portInfoModel);
    m_portInfoModel.clear();
    bool conflict = false;
    QList<ScreenDataInEditZone*> records = collectScreenCabinets(m_devices, conflict);
    if (const ScreenDataInEditZone* record = currentScreenRecord(records)) {
        for (auto it = record->devicePoints.cbegin(); it != record->devicePoints.cend(); ++it) {
            const DeviceBaseInfo* device = it.key();
            for (const CabinetInfo* cabinet : record->cabinets) {
                // Pairs each device with its own cabinets; a device with a frame but no cabinet on
                // this screen adds no port.
                if (!sameDeviceAddress(*cabinet->getDeviceInfo(), *device))
                    continue;
                PortInfo port(device->getDevModelID(), device->getCommPortName(),
                              static_cast<signed char>(device->getDeviceID()), device->isHasChildPort(),
                              device->getPortCount(), static_cast<unsigned char>(cabinet->getUnPortID()));
                // Many cabinets share a port: twelve of them spread over ports 0 and 1 of one
                // device leave two entries. Equality is PortInfo's own comparison.
                bool known = false;
                for (const PortInfo* existing : qAsConst(m_portInfoModel))
                    known = known || *existing == port;
                if (!known)
                    m_portInfoModel.append(new PortInfo(port));
            }
        }
    }
    releaseScreenRecords(records);
}

// Lists the devices that have a frame on the current screen, wired or not. The pointers are those
// of m_devices, so the list is cleared without deleting anything and survives the release of the
// records.
void ExportModels::slot_getDeviceInfoModel()
{
    m_deviceInfoModel.clear();
    bool conflict = false;
    QList<ScreenDataInEditZone*> records = collectScreenCabinets(m_devices, conflict);
    if (const ScreenDataInEditZone* record = currentScreenRecord(records))
        m_deviceInfoModel = record->devicePoints.keys();
    releaseScreenRecords(records);
}

// Gathers the port names of the devices with a frame on the current screen.
void ExportModels::slot_getCommPortInfoModel()
{
    m_commPortInfoModel.clear();
    bool conflict = false;
    QList<ScreenDataInEditZone*> records = collectScreenCabinets(m_devices, conflict);
    if (const ScreenDataInEditZone* record = currentScreenRecord(records)) {
        for (auto it = record->devicePoints.cbegin(); it != record->devicePoints.cend(); ++it) {
            // Two devices on the same port give one entry, in the place of the first.
            if (!m_commPortInfoModel.contains(it.key()->getCommPortName()))
                m_commPortInfoModel.append(it.key()->getCommPortName());
        }
    }
    releaseScreenRecords(records);
}

// Finds the largest cabinet area on the current screen, as width times height; 0 stands for no
// current screen.
void ExportModels::slot_getMaxScanCardAreaValue()
{
    m_maxScanCardAreaValue = 0;
    bool conflict = false;
    QList<ScreenDataInEditZone*> records = collectScreenCabinets(m_devices, conflict);
    if (const ScreenDataInEditZone* record = currentScreenRecord(records)) {
        for (const CabinetInfo* cabinet : record->cabinets) {
            // The largest product counts, not the largest side: 128 by 256 gives 32768 and beats
            // 64 by 400 with 25600.
            const qint32 area = static_cast<qint32>(cabinet->getWidth() * cabinet->getHeight());
            m_maxScanCardAreaValue = qMax(m_maxScanCardAreaValue, area);
        }
    }
    releaseScreenRecords(records);
}

// Counts the cards that the hardware reported on the current screen's ports but that have no
// cabinet there. It compares the adapter's read-back with the places in the design.
void ExportModels::slot_getOffScreenCardCount()
{
    m_offScreenCardCount = 0;
    bool conflict = false;
    QList<ScreenDataInEditZone*> records = collectScreenCabinets(m_devices, conflict);
    if (const ScreenDataInEditZone* record = currentScreenRecord(records)) {
        DeviceDataAdapter* adapter = DeviceDataAdapter::getInstance();
        for (auto it = record->devicePoints.cbegin(); it != record->devicePoints.cend(); ++it) {
            DeviceBaseInfo* device = it.key();
            // The screen's cards of this device: their places by output port.
            QMap<int, QSet<int>> placed;
            for (const CabinetInfo* cabinet : record->cabinets) {
                if (sameDeviceAddress(*cabinet->getDeviceInfo(), *device))
                    placed[cabinet->getUnPortID()].insert(cabinet->getUnConnectID());
            }
            // Stays null without an adapter or without data for the device. Such a device is
            // skipped and adds nothing to the count.
            DevicePropertyData* property = nullptr;
            if (adapter)
                adapter->getDevicePropertyData(device, property);
            if (!property)
                continue;
            // Only ports with a cabinet on this screen are examined; cards on the device's other
            // ports are not counted. With places 0 and 1 filled on a port and cards 0, 1 and 2
            // read back, card 2 adds one.
            for (auto port = placed.cbegin(); port != placed.cend(); ++port) {
                for (const ReadBackCabinetInfo& card : property->getPortCabinetList(port.key())) {
                    if (!port.value().contains(card.getScannerIndex()))
                        ++m_offScreenCardCount;
                }
            }
        }
    }
    releaseScreenRecords(records);
}

// The panel keeps the record: it holds copies of the cabinets, owned by the
// window until the next answer, so that a screen removed meanwhile leaves
// the panel nothing dangling.
void ExportModels::slot_getScreenDataModel()
{
    // Here the cabinets are copies made for the previous answer, so they are deleted with the
    // record, unlike those in releaseScreenRecords. Setting the pointer to null matters because no
    // new record follows when no screen is current.
    if (m_pScreenDataModel) {
        qDeleteAll(m_pScreenDataModel->cabinets);
        delete m_pScreenDataModel;
        m_pScreenDataModel = nullptr;
    }
    bool conflict = false;
    QList<ScreenDataInEditZone*> records = collectScreenCabinets(m_devices, conflict);
    if (const ScreenDataInEditZone* record = currentScreenRecord(records)) {
        m_pScreenDataModel = new ScreenDataInEditZone;
        // The device keys are still the listed devices themselves; the cabinets alone are
        // duplicated.
        m_pScreenDataModel->uuid = record->uuid;
        m_pScreenDataModel->devicePoints = record->devicePoints;
        for (const CabinetInfo* cabinet : record->cabinets)
            m_pScreenDataModel->cabinets.append(new CabinetInfo(*cabinet));
    }
    releaseScreenRecords(records);
}

// Frees every stored answer and returns the counters to 0. It can be called repeatedly, since
// lists and pointer are reset after deletion. Whoever still holds pointers to the port entries or
// the screen record must let them go first.
void ExportModels::releaseExportModels()
{
    qDeleteAll(m_portInfoModel);
    m_portInfoModel.clear();
    m_deviceInfoModel.clear();
    m_commPortInfoModel.clear();
    m_maxScanCardAreaValue = 0;
    m_offScreenCardCount = 0;
    if (m_pScreenDataModel) {
        qDeleteAll(m_pScreenDataModel->cabinets);
        delete m_pScreenDataModel;
        m_pScreenDataModel = nullptr;
    }
}
