/*
 * Drives a real MainWindow through building a whole project, then turns the window's state into
 * lines of text, so that a test can compare it before a save and after a load. buildProject does
 * the building; the order of its steps matters, because cabinets go to whichever scene is current
 * and the colour settings find their screens by names given earlier. snapshot only reads, and goes
 * through the window's own accessors. The small helpers either make input, handing heap objects to
 * a caller who must free them, or look into an archive without a window.
 */
#pragma once

// A project of three screens (one of them large), four devices, backup
// pairs, colour settings and two cabinet types whose files share a name,
// built through the window's own new-design road; and the few readers the
// archive tests share.

#include "RibbonTestSupport.h"

#include "BackInfo.h"
#include "BackupRecords.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "ColorParamConfig.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "MainWindow.h"
#include "ProjectArchive.h"
#include "ProjectConfig.h"
#include "ProjectSession.h"
#include "SceneInfo.h"
#include "SceneView.h"
#include "ScreenColorParamConfig.h"
#include "ScreenCreateParam.h"
#include "ScreenScene.h"
#include "TableWidgetEx.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

namespace projecttest {

// Serves both the design's own devices and, written as decimal text, the two offline rows, so the
// devices buildProject asks for share one model.
constexpr int OfflineModel = 257;

// The collection is one per process: if a test has already created it, that one stays in use and
// the fixture folder is not read.
inline void loadFixtureCapabilities()
{
    if (!DeviceCapabilityCollection::getInstance())
        DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices"));
}

// Makes missing parent folders and replaces an existing file. True means that the file opened and
// write() took every byte; cabinetTypes does not look at the result.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An empty result can mean that the archive did not open, that it has no such entry, that the
// entry could not be read, or that the entry is really empty.
inline QByteArray readEntry(const QString& archive, const QString& name)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
        return QByteArray();
    // Reads whichever entry is current in zip, so setCurrentFile has to succeed first; declared
    // after zip, it is also destroyed before it.
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Takes the names verify() collects and ignores its verdict. Sorting makes lists from two archives
// comparable whatever order their entries were written in.
inline QStringList entryNames(const QString& archive)
{
    QStringList names;
    ProjectArchive::verify(archive, &names);
    names.sort();
    return names;
}

// Cabinet type files under `folder`: two types whose files are both called
// "panel.rcfgx" but differ.
inline QList<CabinetData*> cabinetTypes(const QString& folder, int width, int height)
{
    // The list and its records belong to the caller; buildProject frees them once the window has
    // used them.
    QList<CabinetData*> types;
    for (const QString& maker : {QStringLiteral("MakerA"), QStringLiteral("MakerB")}) {
        const QString file = folder + QLatin1Char('/') + maker + QStringLiteral("/panel.rcfgx");
        // The maker's name in the content is what makes the two files differ: "type file of
        // MakerA" against "type file of MakerB".
        writeFile(file, "type file of " + maker.toUtf8());
        auto* type = new CabinetData;
        type->setFactory(maker);
        // The last letter of the maker tells the cabinets apart: "PA" and "PB".
        type->setCabinet(QStringLiteral("P") + maker.right(1));
        type->setWidth(width);
        type->setheight(height);
        // New on every call, so it cannot be compared with a fixed expected value.
        type->setUUID(QUuid::createUuid().toString());
        type->setFilePath(file);
        types << type;
    }
    return types;
}

// Square cabinets edge to edge, owned by the caller: a count of 3 and a size of 64 give x = 0, 64
// and 128, all at the same y.
inline QList<CabinetInfo*> cabinetRow(int count, int size, int y)
{
    QList<CabinetInfo*> cabinets;
    for (int i = 0; i < count; ++i) {
        auto* cabinet = new CabinetInfo(unsigned(size), unsigned(size));
        cabinet->setPositionX(i * size);
        cabinet->setPositionY(y);
        cabinets << cabinet;
    }
    return cabinets;
}

// The project: screen 1 with columns x rows cabinets on the offline design's
// devices (two for 50 x 50), a named screen (which was number 2) and screen
// 3, both small; two offline devices added on "A5" and "A6"; two backup pairs (one with
// device index 200); colour settings for two screens.
inline bool buildProject(MainWindow* w, const QString& folder, const QString& name, int columns, int rows,
                         QString* why, int minDevices = 4)
{
    loadFixtureCapabilities();
    ScreenCreateParam param;
    param.projectFile = folder + QLatin1Char('/') + name + QStringLiteral(".srcx");
    param.isOnline = false;
    param.deviceModelId = OfflineModel;
    param.cabinetList = cabinetTypes(folder + QStringLiteral("/types"), 32, 32);
    param.columnCount = quint16(columns);
    param.rowCount = quint16(rows);
    // These limits decide how many devices the design gets: 50 x 50 cabinets of 32 x 32 make 1600
    // x 1600, which is two loads of 800 side by side and one load of 1600 in height, hence two
    // devices.
    param.maxLoadWidth = 800;
    param.maxLoadHeight = 1600;
    param.hasLineDirection = true;
    param.lineDirection = 0;
    const bool created = w->createNewProject(param, false, false);
    // Freed before the result is looked at, so a refused design does not leak the types either.
    qDeleteAll(param.cabinetList);
    if (!created) {
        *why = QStringLiteral("the new design was refused");
        return false;
    }
    // Two offline devices of their own ports, as the offline-device dialog
    // hands them to the window.
    const QString model = QString::number(OfflineModel);
    w->addOfflineDevicesFromRows({{QStringLiteral("A5"), QString(), model, QStringLiteral("1")},
                                  {QStringLiteral("A6"), QString(), model, QStringLiteral("1")}});
    const QList<DeviceBaseInfo*> devices = w->deviceList();
    // The default of 4 is the two devices of a 50 x 50 design plus A5 and A6; a test with a
    // smaller design has to pass a lower minDevices.
    if (devices.size() < minDevices) {
        *why = QStringLiteral("the project has %1 devices").arg(devices.size());
        return false;
    }

    // Screen 2 gets a name of its own, screen 3 keeps its default name.
    if (!w->addDefaultScreen())
        return false;
    // The scene takes copies.
    const QList<CabinetInfo*> hall = cabinetRow(5, 64, 0);
    w->currentScene()->addCabinetInfos(hall);
    qDeleteAll(hall);
    if (!w->addDefaultScreen())
        return false;
    const QList<CabinetInfo*> third = cabinetRow(3, 64, 100);
    w->currentScene()->addCabinetInfos(third);
    qDeleteAll(third);
    // The rename below takes only a name and no screen, so the second tab (index 1) is brought to
    // the front first.
    w->widgets().screenTabWidget()->setCurrentIndex(1);
    w->on_currentTableChanged(1);
    // The slash cannot stand in a single file name and the letters are not Latin, so saving this
    // screen also tests how its name becomes a file name.
    w->slot_changeScreenName(QStringLiteral("大厅/东"));

    // A reference to the window's own records: the insert below changes the window directly, and
    // the list and its pairs stay with those records and are not freed here.
    auto& backups = w->backup()->records();
    auto* pairs = new QList<BackInfo*>;
    auto* first = new BackInfo;
    first->GUID = QStringLiteral("g1");
    first->MSTComName = QStringLiteral("A1");
    // The field is a signed byte, so index 200 is stored as -56, which has the same bits; snapshot
    // casts to quint8 to print 200 again.
    first->MSTDevice = qint8(200 - 256);
    first->MSTPort = 0;
    first->SLVComName = QStringLiteral("A1");
    first->SLVDevice = 1;
    first->SLVPort = 3;
    // Copied from the first pair, so only the identifier, the master device and the slave port
    // differ; both pairs sit in one list under "A1".
    auto* second = new BackInfo(*first);
    second->GUID = QStringLiteral("g2");
    second->MSTDevice = 0;
    second->SLVPort = 1;
    pairs->append(first);
    pairs->append(second);
    backups.insert(QStringLiteral("A1"), pairs);

    // Has to come before addColorParam, since the window may have no colour configuration until
    // then; snapshot checks for null for the same reason.
    w->initScreenColorParamConfig();
    // Counts on through both screens, 10 to 14 for the first and 15 to 19 for the second, so that
    // swapped fields or swapped screens show up in a comparison.
    int value = 10;
    for (const QString& screen : {QStringLiteral("屏幕 1"), QStringLiteral("大厅/东")}) {
        auto* colour = new ColorParamConfig;
        colour->setScreenName(screen);
        colour->setGlobalBrightness(value++);
        colour->setGamma(value++);
        colour->setRBrightness(value++);
        colour->setGBrightness(value++);
        colour->setBBrightness(value++);
        // Looks the screen up by its current name, which is why the rename comes earlier. Without
        // a match the identity stays unset and snapshot prints "keyed 0".
        for (SceneView* view : w->sceneViews()) {
            if (view->getScreenScene()->getScreenName() == screen)
                colour->setScreenUuid(view->getScreenScene()->getUuid().toString());
        }
        w->screenColorParamConfig()->addColorParam(colour);
    }
    return true;
}

// What a round trip must keep, as text, so that a failed comparison shows it.
inline QStringList snapshot(MainWindow* w)
{
    QStringList lines;
    lines << QStringLiteral("project %1 in %2 online %3")
                 .arg(w->getProjectName(), w->getProjectPath())
                 .arg(w->widgets().projectConfig()->getisOnline());
    // Tab i and view i are taken as the same screen, so tabs and views that got out of step show
    // as a tab text beside the wrong scene name.
    for (int i = 0; i < w->screenCount(); ++i) {
        ScreenScene* scene = w->sceneViews().at(i)->getScreenScene();
        lines << QStringLiteral("screen %1 '%2' number %3 cabinets %4")
                     .arg(w->widgets().screenTabWidget()->tabText(i), scene->getScreenName())
                     .arg(scene->getSceneInfo()->getScnenIndex())
                     .arg(scene->cabinetsInScene().size());
        // The identity the screen is sent to the hardware with.
        lines << QStringLiteral("screen %1 identity %2").arg(i + 1).arg(scene->getUuid().toString());
    }
    for (const DeviceBaseInfo* device : w->deviceList())
        lines << QStringLiteral("device %1-%2 model %3 ports %4")
                     .arg(device->getCommPortName())
                     .arg(int(device->getDeviceID()))
                     .arg(device->getDevModelID())
                     .arg(int(device->getPortCount()));
    // Direct children only, so an item nested deeper in the drawer adds no line.
    const QList<DrawerItem*> items = w->widgets().deviceDrawer()->findChildren<DrawerItem*>(QString(), Qt::FindDirectChildrenOnly);
    for (const DrawerItem* item : items)
        lines << QStringLiteral("drawer %1 %2").arg(item->getDeviceName(), item->getDevicePortName());
    const auto& backups = w->backup()->records();
    for (auto it = backups.constBegin(); it != backups.constEnd(); ++it) {
        for (const BackInfo* pair : qAsConst(*it.value()))
            lines << QStringLiteral("backup %1: %2 %3/%4/%5 -> %6/%7/%8")
                         .arg(it.key(), pair->GUID, pair->MSTComName)
                         .arg(int(quint8(pair->MSTDevice)))
                         .arg(int(pair->MSTPort))
                         .arg(pair->SLVComName)
                         .arg(int(pair->SLVDevice))
                         .arg(int(pair->SLVPort));
    }
    if (const ScreenColorParamConfig* colours = w->screenColorParamConfig()) {
        // "keyed" tells only whether a screen identity is set, not which one, so a wrong identity
        // does not show here.
        for (const ColorParamConfig* c : colours->getColorParams())
            lines << QStringLiteral("colour %1: %2 %3 %4 %5 %6 keyed %7")
                         .arg(c->getScreenName())
                         .arg(c->getGlobalBrightness())
                         .arg(c->getGamma())
                         .arg(c->getRBrightness())
                         .arg(c->getGBrightness())
                         .arg(c->getBBrightness())
                         .arg(!c->screenUuid().isEmpty());
    }
    // The UUID and the file path of a type are left out, so a change in those does not show in a
    // comparison.
    for (const CabinetData* type : w->widgets().projectConfig()->cabinetEntries())
        lines << QStringLiteral("type %1/%2 %3x%4").arg(type->getFactory(), type->getCabinet()).arg(type->getWidth()).arg(type->getheight());
    return lines;
}

} // namespace projecttest
