// The hand-off of a video-processor device to the plug-in and the labels of
// the source-mapping areas.

#include "MainWindow.h"
#include "MainWindowLog.h"
#include "MainWindowPrivate.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "DeviceDataAdapter.h"
#include "DevicePropertyData.h"
#include "Drawer.h"
#include "EditorCommonFunction.h"
#include "SceneView.h"
#include "ScreenInfoInDevice.h"
#include "ScreenScene.h"
#include "KRelaySharedFiles.h"
#include "StartPlugApp.h"
#include "TableWidgetEx.h"
#include "ModalSeam.h"
#include "ScreenDataInEditZone.h"
#include "SystemConfig.h"
#include "sourcemap/sourceMapDialog.h"

#include "StoredSettings.h"

#include <QScopeGuard>
#include <QSet>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

// A JSON writer, so that a port name with quotes or backslashes stays one
// string; the text is the compact form, with the members in this order.
QString MainWindow::buildKRelayDeviceJson(const DeviceBaseInfo* device, int count)
{
    if (!device)
        return QString();
    // QJsonObject would sort the members; only the port name goes through
    // the writer, the plug-in's order is kept by joining by hand.
    const QString port = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("PortName"), device->getCommPortName()}}).toJson(QJsonDocument::Compact));
    const QString portMember = port.mid(1, port.size() - 2);
    const QString text = QStringLiteral("[{%1,%2,%3,%4}]")
                             .arg(portMember,
                                  QStringLiteral("\"DeviceID\":%1").arg(int(device->getDeviceID())),
                                  QStringLiteral("\"DeviceModelID\":%1").arg(device->getDevModelID()),
                                  QStringLiteral("\"DeviceCount\":%1").arg(count));
    return text;
}

// The folder the plug-in shares with this program (KRelaySharedFiles).
QString MainWindow::deviceUpdateIniPath()
{
    return KRelaySharedFiles::deviceUpdateIniPath();
}

// Video-processor hand-off from a drawer item's settings button.
void MainWindow::on_curDeviceSettings(DrawerItem* item)
{
    const int index = d->m_pDeviceDrawer ? d->m_pDeviceDrawer->getItemIndexByDrawerItem(item) : -1;
    if (index < 0 || index >= d->m_deviceList.size())
        return;
    openKRelayDevice(d->m_deviceList.at(index));
}

// The device travels as an argument; the window's own online mode is not
// the clicked device's state and stays as it is.
void MainWindow::openKRelayDevice(DeviceBaseInfo* device)
{
    if (!device)
        return;
    const bool online = device->getDevOnlineState() != 0;
    if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
        const QMap<int, DeviceCapability*> map = collection->getDeviceCapMap();
        for (const DeviceCapability* capability : map) {
            if (!capability || capability->ModelID != device->getDevModelID())
                continue;
            if (!capability->IsSupportKrelay && online) {
                CustomMegBox::waringMessageBox(this, tr("提示"), tr("K-Relay不支持当前设备的设置!"), tr("确定"));
                return;
            }
            if (!capability->IsSupportOfflineKrelay && !online) {
                CustomMegBox::waringMessageBox(this, tr("提示"), tr("K-Relay不支持当前设备的离线设置!"), tr("确定"));
                return;
            }
            break;
        }
    }
    int count = 0;
    for (const DeviceBaseInfo* other : qAsConst(d->m_deviceList))
        count += (other && other->getCommPortName() == device->getCommPortName()) ? 1 : 0;
    const QString text = buildKRelayDeviceJson(device, qMax(count, 1));

    const QString iniPath = deviceUpdateIniPath();
    if (!iniPath.isEmpty()) {
        QString why;
        if (!StoredSettings::write(StoredSettings::DeviceHandOver, text, &why, iniPath)) {
            // The plug-in still gets the device as its argument; the operator
            // learns that the shared file keeps the device before.
            qCWarning(lcMainWindow).noquote() << "the device hand-over was not written:" << why;
            setStatusBarMsg(tr("设备交接文件保存失败：%1").arg(why), true);
        }
    }
    const QStringList arguments{QStringLiteral("appname"), QStringLiteral("-sender"), text};

    double width = 128.0;
    double height = 128.0;
    for (SceneView* view : qAsConst(d->m_sceneViews)) {
        ScreenScene* scene = view ? view->getScreenScene() : nullptr;
        if (!scene)
            continue;
        QList<CabinetInfo*> cabinets;
        const QList<CabinetControl*> items = scene->cabinetsInScene();
        for (CabinetControl* item : items) {
            CabinetInfo* cabinet = item->getCabinetInfo();
            const DeviceBaseInfo* owner = cabinet ? cabinet->getDeviceInfo() : nullptr;
            if (owner && cabinet->getUnPortID() >= 0 && cabinet->getUnConnectID() != 0xFFFF &&
                owner->getDevModelID() == device->getDevModelID() &&
                owner->getCommPortName() == device->getCommPortName() && owner->getDeviceID() == device->getDeviceID())
                cabinets.append(cabinet);
        }
        if (cabinets.isEmpty())
            continue;
        const QRectF bounds = CommonFunction::getCabinetsRectRegionWithoutRotation(cabinets);
        width = bounds.width();
        height = bounds.height();
        break;
    }
    StartPlugApp::getInstance()->openPlugApp(StartPlugApp::defaultLibraryPath(), arguments, online, width, height,
                                             this, false);
}

// ---- source mapping ----------------------------------------------------------

// The label of a screen's area in the mapping dialog.
static QString sourceMapLabel(const QString& screenName, int width, int height)
{
    return screenName + QStringLiteral("(") + MainWindow::tr("区域:%1x%2").arg(width).arg(height) + QStringLiteral(")");
}

// The name a screen is labelled with: its scene's name, else its tab text.
static QString sourceMapScreenName(const MainWindowPrivate& d, int tabIndex)
{
    if (tabIndex < 0 || tabIndex >= d.m_sceneViews.size())
        return QString();
    ScreenScene* scene = d.m_sceneViews.at(tabIndex)->getScreenScene();
    const QString name = scene ? scene->getScreenName() : QString();
    return name.isEmpty() ? d.m_pScreenTabWidget->tabText(tabIndex) : name;
}

// Screen UUID -> label of the device's area on it, over the screens in
// tab order (a later area of one screen replaces the text).
QMap<QUuid, QString> MainWindow::sourceMapLabels(const QList<ScreenInfoInDevice*>& areas) const
{
    QMap<QUuid, QString> labels;
    for (int tab = 0; tab < d->m_sceneViews.size(); ++tab) {
        ScreenScene* scene = d->m_sceneViews.at(tab)->getScreenScene();
        if (!scene)
            continue;
        for (const ScreenInfoInDevice* area : areas) {
            if (area && area->screenUuid == scene->getUuid())
                labels.insert(area->screenUuid, sourceMapLabel(sourceMapScreenName(*d, tab), area->width, area->height));
        }
    }
    return labels;
}

// The current device's areas placed on its input source in the mapping
// dialog; the answer comes back through on_setSourceMapping.
void MainWindow::on_advanceMapping(int sourceWidth, int sourceHeight)
{
    QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*> zones;
    // The areas are released on every way out.
    const auto release = qScopeGuard([&zones] { EditorCommonFunction::deleteAllScreenRectInfo(zones); });
    const bool mapped = EditorCommonFunction::getScreenZoneInfo(d->m_sceneViews, d->m_deviceList, false, zones);
    QList<ScreenInfoInDevice*>* areas = d->m_pCurrentDevice ? zones.value(d->m_pCurrentDevice, nullptr) : nullptr;
    if (!mapped || zones.isEmpty() || !areas) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("请配置显示屏!"), tr("确定"));
        return;
    }
    bool conflict = false;
    QList<ScreenDataInEditZone*> screens = collectScreenCabinets(d->m_deviceList, conflict);
    QSet<QUuid> collected;
    for (const ScreenDataInEditZone* screen : qAsConst(screens))
        collected.insert(screen->uuid);
    qDeleteAll(screens);
    if (conflict) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("设备同一网口下的接收卡，不能设置在不同的显示屏中!"),
                                            tr("确定"));
        return;
    }
    if (collected.isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("请配置显示屏"), tr("确定"));
        return;
    }
    QMap<QUuid, QString> labels = sourceMapLabels(*areas);
    for (auto it = labels.begin(); it != labels.end();) {
        if (collected.contains(it.key()))
            ++it;
        else
            it = labels.erase(it);
    }

    sourceMapDialog dialog(this, double(sourceWidth), double(sourceHeight));
    dialog.setScreenMap(labels);
    dialog.setScreenInfoList(*areas);
    dialog.setDevice(d->m_pCurrentDevice);
    dialog.setGridColor(d->m_pSystemConfig->getSourceMapBackgroundGridColor());
    dialog.setBackgroundImage(d->m_pSystemConfig->getSourceMapBackgroundImagePath());
    dialog.setBackgroundType(d->m_pSystemConfig->getSourceMapBackgroundType());
    connect(&dialog, &sourceMapDialog::sendData, this, &MainWindow::on_setSourceMapping);
    connect(&dialog, &sourceMapDialog::signals_backgroundParaChanged, this, &MainWindow::slot_backgroundParaChanged);
    ModalSeam::exec(&dialog);
    for (SceneView* view : qAsConst(d->m_sceneViews)) {
        if (ScreenScene* scene = view ? view->getScreenScene() : nullptr)
            scene->update(QRectF());
    }
}

// The dialog's answer: the frames of the current device move to their
// areas, the device's offset becomes the areas' top-left corner.
void MainWindow::on_setSourceMapping(const QList<ScreenInfoInDevice*>& areas, const QPoint& topLeft)
{
    applyMapPositions(d->m_pCurrentDevice, areas);
    if (!d->m_pCurrentDevice)
        return;
    DevicePropertyData* record = nullptr;
    DeviceDataAdapter::getInstance()->getDevicePropertyData(d->m_pCurrentDevice, record);
    if (!record)
        return;
    record->sourceParam().setDviOffsetX(static_cast<qint16>(topLeft.x()));
    record->sourceParam().setDviOffsetY(static_cast<qint16>(topLeft.y()));
}

void MainWindow::applyMapPositions(DeviceBaseInfo* device, const QList<ScreenInfoInDevice*>& areas)
{
    if (areas.isEmpty() || !device || d->m_sceneViews.isEmpty())
        return;
    for (const ScreenInfoInDevice* area : areas) {
        if (!area)
            continue;
        for (SceneView* view : qAsConst(d->m_sceneViews)) {
            ScreenScene* scene = view ? view->getScreenScene() : nullptr;
            if (!scene || scene->getUuid() != area->screenUuid)
                continue;
            if (DeviceControl* frame = view->deviceControl(device)) {
                const QPoint position(area->x, area->y);
                frame->setMapPosition(position);
                // The frame's cabinets carry the position: the next mapping,
                // the project file and the send read it from them.
                for (CabinetInfo* cabinet : frame->getCabinetInfos()) {
                    cabinet->setOffsetX(position.x());
                    cabinet->setOffsetY(position.y());
                }
            }
            break;
        }
    }
}

void MainWindow::applyAllMapPositions(const QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*>& zones)
{
    for (auto it = zones.constBegin(); it != zones.constEnd(); ++it) {
        if (it.value())
            applyMapPositions(it.key(), *it.value());
    }
}

void MainWindow::refreshMapPositions(bool zoneOrigin)
{
    QMap<DeviceBaseInfo*, QList<ScreenInfoInDevice*>*> zones;
    if (EditorCommonFunction::getScreenZoneInfo(d->m_sceneViews, d->m_deviceList, zoneOrigin, zones))
        applyAllMapPositions(zones);
    EditorCommonFunction::deleteAllScreenRectInfo(zones);
}
