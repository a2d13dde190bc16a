#pragma once

// The parameter update as a user starts it: cabinets wired to an output the
// drawer shows, a selection, the cabinet menu's "更新参数" chosen with Return
// over a selected cabinet; and what the rig is meant to hold afterwards.
//
//   updatetest::wireTo(window, device, 1);            // every cabinet, the first pattern button
//   updatetest::pressDrawerPortOf(window, cabinets.first());
//   updatetest::select(window, cabinets);
//   QString why;
//   QVERIFY2(updatetest::chooseFromCabinetMenu(window, cabinets.first(), "更新参数", &why), qPrintable(why));
//   RigStateDiff::Expect expect = updatetest::cardsTakeBlocks({"COM5|0|1|0"}, blocks);

#include "../../fixtures/RigStateDiff.h"
#include "SendTestSupport.h"

#include "CabinetButton.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetLibraryManager.h"
#include "DeviceBaseInfo.h"
#include "GraphicsView.h"
#include "HWBinDataBlockInfo.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ScannerCardFileManager.h"
#include "SceneView.h"
#include "ScreenScene.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace updatetest {

// Runs the event loop until `done` holds or `boundMs` passed; unlike
// QTest::qWaitFor it never sleeps between events, so a chain of hundreds of
// requests over the in-process rig is not paced by the waiting.
inline bool waitFor(const std::function<bool()>& done, int boundMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start();
    bound.start(boundMs);
    loop.exec();
    return done();
}

// The receiving-card blocks of a cabinet type file (".rcfgx").
inline QList<HWBinDataBlockInfo*> blocksOfFile(const QString& rcfgx)
{
    QList<HWBinDataBlockInfo*> blocks;
    const QStringList files = CabinetLibraryManager::getInstance()->extractToTempFolder(rcfgx);
    const QString binary = CabinetLibraryManager::findFileBySuffix(files, QStringLiteral(".bin"));
    if (!binary.isEmpty())
        ScannerCardFileManager::loadScannerCardFile(binary, blocks);
    if (!files.isEmpty())
        QDir(QFileInfo(files.first()).absolutePath()).removeRecursively();
    return blocks;
}

// The type file a cabinet of the library's types names.
inline QString typeFileOf(const CabinetInfo* cabinet)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + cabinet->getCabinetConfigPath();
}

// Each card of `cards` takes every block into RAM and may keep it in flash
// (the save that follows); nothing else of the rig changes.
inline RigStateDiff::Expect cardsTakeBlocks(const QStringList& cards, const QList<HWBinDataBlockInfo*>& blocks)
{
    RigStateDiff::Expect expect;
    for (const QString& card : cards) {
        for (const HWBinDataBlockInfo* block : blocks) {
            const quint32 length = quint32(qMax(block->Data.size(), block->RealDataLength));
            if (length == 0)
                continue;
            expect.may(card, quint32(block->Register), length, RigStateDiff::Both);
        }
        // Somewhere in its blocks every chosen card holds what it did not hold before.
        for (const HWBinDataBlockInfo* block : blocks) {
            const quint32 length = quint32(qMax(block->Data.size(), block->RealDataLength));
            if (length > 0) {
                expect.must(card, quint32(block->Register), length, RigStateDiff::RamOnly);
                break;
            }
        }
    }
    return expect;
}

inline int drawerIndexOf(MainWindow* window, const DeviceBaseInfo* device)
{
    const QList<DeviceBaseInfo*> devices = window->deviceList();
    for (int i = 0; i < devices.size(); ++i) {
        if (devices.at(i)->getCommPortName() == device->getCommPortName()
            && devices.at(i)->getDeviceID() == device->getDeviceID())
            return i;
    }
    return -1;
}

// The drawer's output of the cabinet pressed, as a user picks the device
// whose cabinets the menu's parameter entries are for.
inline bool pressDrawerPortOf(MainWindow* window, const CabinetControl* cabinet)
{
    const CabinetInfo* info = cabinet->getCabinetInfo();
    const int item = info->getDeviceInfo() ? drawerIndexOf(window, info->getDeviceInfo()) : -1;
    if (item < 0)
        return false;
    window->pressPortItem(item, int(info->getUnPortID()));
    return true;
}

// The cabinets selected as a user's clicks leave them; the rest not.
inline void select(MainWindow* window, const QList<CabinetControl*>& chosen)
{
    ScreenScene* scene = window->currentScene();
    scene->clearSelection();
    for (CabinetControl* item : chosen)
        item->setSelected(true);
}

// The drawer's output pressed, the cabinets selected and wired with the
// first pattern button: they take the places 0, 1, ... of that output.
inline bool wireTo(MainWindow* window, const QList<CabinetControl*>& cabinets, const DeviceBaseInfo* device, int port)
{
    const int item = drawerIndexOf(window, device);
    if (item < 0 || window->widgets().lineButtons().isEmpty())
        return false;
    window->pressPortItem(item, port);
    select(window, cabinets);
    window->widgets().lineButtons().first()->click();
    for (CabinetControl* cabinet : cabinets) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        if (!info->getDeviceInfo() || info->getDeviceInfo()->getCommPortName() != device->getCommPortName()
            || info->getDeviceInfo()->getDeviceID() != device->getDeviceID() || int(info->getUnPortID()) != port)
            return false;
    }
    return true;
}

// A right click over the cabinet in the current view; in the cabinet menu
// the entry of `text` is made current and Return pressed, as a user does.
inline bool chooseFromCabinetMenu(MainWindow* window, CabinetControl* over, const QString& text, QString* why)
{
    QGraphicsView* view = window->currentView() ? window->currentView()->getGraphicsView() : nullptr;
    if (!view || !over) {
        *why = QStringLiteral("no view or no cabinet");
        return false;
    }
    QString seen;
    bool chosen = false;
    QTimer picker;
    picker.setInterval(0);
    QObject::connect(&picker, &QTimer::timeout, [&]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        picker.stop();
        seen = menu->objectName();
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                entry = action;
        }
        if (!entry || !entry->isEnabled() || seen != QLatin1String("CabinetMenu")) {
            menu->close();
            return;
        }
        menu->setActiveAction(entry);
        chosen = true;
        QTest::keyClick(menu, Qt::Key_Return);
    });
    picker.start();
    // Off the centre, where the wiring line and the centre mark lie.
    const QRectF rect = over->sceneBoundingRect();
    const QPoint at = view->mapFromScene(rect.topLeft() + QPointF(rect.width() / 4, rect.height() / 4));
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    picker.stop();
    if (!chosen)
        *why = QStringLiteral("\"%1\" was not there to choose (menu \"%2\")").arg(text, seen);
    return chosen;
}

} // namespace updatetest
