// The whole road of a new offline design: the start window's "new offline
// design" and its wizard open the main window with one screen; a block of
// cabinets is added, wired with a pattern button, moved with the keyboard
// and undone through the view's strip and Ctrl+Z; then the window closes
// and frees what it made.

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/ShellTestSupport.h"

#include "AddCabinetsDialog.h"
#include "AppGuider.h"
#include "CabinetButton.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CreateProjectForm.h"
#include "Drawer.h"
#include "GraphicsView.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "TableWidgetEx.h"
#include "Ui_MainWindow.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

QList<QPoint> positions(ScreenScene* scene)
{
    QList<QPoint> points;
    for (CabinetControl* cabinet : scene->cabinetsInScene())
        points << QPoint(cabinet->getCabinetInfo()->getPositionX(), cabinet->getCabinetInfo()->getPositionY());
    std::sort(points.begin(), points.end(),
              [](const QPoint& a, const QPoint& b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    return points;
}

int wiredCount(ScreenScene* scene)
{
    int wired = 0;
    for (CabinetControl* cabinet : scene->cabinetsInScene())
        wired += cabinet->getCabinetInfo()->getUnPortID() >= 0 ? 1 : 0;
    return wired;
}

} // namespace

class TestMainWindowRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newOfflineDesignToAnUndoneScreen();
    void refusedNewDesignLeavesNoHandOverText();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_config;
};

void TestMainWindowRoad::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(m_config.isValid());
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(m_dir.filePath(QStringLiteral("program")));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("program"))));
    // The device models of the test fixtures.
    DeviceCapabilityCollection::deleteInstance();
    DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices"));
    QVERIFY(!DeviceCapabilityCollection::getInstance()->getDeviceCapMap().isEmpty());
    shelltest::fillCabinetLibrary({{"Maker A", "P2", 128, 128}});
    QVERIFY(ribbon::freshSystemConfig(m_config));
}

void TestMainWindowRoad::cleanupTestCase()
{
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

// The editing window is there and refuses the wizard's design (no cabinet
// type to lay out): it says why itself, and the start window does not add
// that there were no editing window.
void TestMainWindowRoad::refusedNewDesignLeavesNoHandOverText()
{
    shelltest::fillCabinetLibrary({});
    auto guider = std::make_unique<AppGuider>();
    guider->setProjectFolder(m_dir.path());
    auto window = std::make_unique<MainWindow>(guider->publisher());
    window->attachStartWindow(guider.get());
    shelltest::ModalRecorder modal(1);
    modal.setHandler([](QDialog* dialog) {
        if (auto* form = qobject_cast<CreateProjectForm*>(dialog)) {
            form->accept();
            return form->result();
        }
        return 1;
    });
    guider->show();
    const QString before = guider->statusText();
    guider->slot_newOffLine();
    shelltest::fillCabinetLibrary({{"Maker A", "P2", 128, 128}});
    QVERIFY2(modal.texts().join(QLatin1Char('|')).contains(QStringLiteral("没有选择箱体，不能创建工程。")),
             qPrintable(modal.texts().join(QLatin1Char('|'))));
    QVERIFY(guider->isVisible());
    QVERIFY(!window->isVisible());
    QCOMPARE(guider->statusText(), before);
}

void TestMainWindowRoad::newOfflineDesignToAnUndoneScreen()
{
    auto guider = std::make_unique<AppGuider>();
    guider->setProjectFolder(m_dir.path());
    auto window = std::make_unique<MainWindow>(guider->publisher());
    window->attachStartWindow(guider.get());
    QPointer<MainWindow> watched(window.get());

    shelltest::ModalRecorder modal(1);
    int wizards = 0;
    int blocks = 0;
    modal.setHandler([&](QDialog* dialog) {
        if (auto* form = qobject_cast<CreateProjectForm*>(dialog)) {
            ++wizards;
            // Auto wiring: the design comes on offline devices of the model.
            form->setAutoLineChecked(true);
            form->accept();
            return form->result();
        }
        if (auto* rows = qobject_cast<AddCabinetsDialog*>(dialog)) {
            ++blocks;
            rows->accept();
            return rows->result();
        }
        return 1;
    });

    // The start window hands the design over; the main window opens on it.
    guider->show();
    guider->slot_newOffLine();
    QCOMPARE(wizards, 1);
    QVERIFY2(window->isVisible(), qPrintable(modal.texts().join(QLatin1Char('|'))));
    QVERIFY(!guider->isVisible());
    QCOMPARE(window->widgets().screenTabWidget()->count(), 1);
    QCOMPARE(window->widgets().screenTabWidget()->tabText(0), QStringLiteral("屏幕 1"));
    ScreenScene* scene = window->currentScene();
    QVERIFY(scene);
    const int designed = scene->cabinetsInScene().size();
    QVERIFY2(designed > 0, qPrintable(window->statusText()));
    QVERIFY(!window->widgets().deviceDrawer()->drawerItemList().isEmpty());
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();

    // A block through the cabinet board: the dialog, then a press on the
    // canvas. Auto wiring off, so that the pattern button wires it.
    window->setAutoLine(false);
    const QList<QPoint> before = positions(scene);
    window->slot_addRowCabinetClicked();
    QCOMPARE(blocks, 1);
    const ScreenCreateParam block = window->widgets().addCabinetsDialog()->getAddParam();
    const int added = qMax(1, int(block.rowCount)) * qMax(1, int(block.columnCount));
    GraphicsView* graphics = window->currentView()->getGraphicsView();
    QRectF used;
    for (CabinetControl* cabinet : scene->cabinetsInScene())
        used |= cabinet->sceneBoundingRect();
    const QPointF free(used.right() + 1000, used.top() + 100);
    graphics->centerOn(free);
    const QPoint press = graphics->mapFromScene(free);
    QVERIFY2(graphics->viewport()->rect().contains(press), qPrintable(QStringLiteral("%1,%2 in %3x%4 win %5x%6 used %7,%8 %9x%10").arg(press.x()).arg(press.y()).arg(graphics->viewport()->width()).arg(graphics->viewport()->height()).arg(window->width()).arg(window->height()).arg(used.x()).arg(used.y()).arg(used.width()).arg(used.height())));
    QSignalSpy placed(scene, &ScreenScene::signal_opControlPosChanged);
    // The outline of the block follows the pointer; the press places it.
    QTest::mouseMove(graphics->viewport(), press);
    QTest::mousePress(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(placed.count(), 1);
    QTest::mouseRelease(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(scene->cabinetsInScene().size(), designed + added);
    QVERIFY(scene->getUndoStack()->canUndo());

    // The block selected alone and wired with the first pattern button.
    scene->clearSelection();
    QList<CabinetControl*> blockItems;
    for (CabinetControl* cabinet : scene->cabinetsInScene()) {
        if (!before.contains(QPoint(cabinet->getCabinetInfo()->getPositionX(), cabinet->getCabinetInfo()->getPositionY())))
            blockItems << cabinet;
    }
    QCOMPARE(blockItems.size(), added);
    for (CabinetControl* cabinet : qAsConst(blockItems))
        cabinet->setSelected(true);
    const int wiredBefore = wiredCount(scene);
    const int stepsBeforeWiring = scene->getUndoStack()->index();
    window->widgets().lineButtons().first()->click();
    QCOMPARE(wiredCount(scene), wiredBefore + added);
    QCOMPARE(scene->getUndoStack()->index(), stepsBeforeWiring + 1);

    // Moved with the arrow key, as one step.
    const QList<QPoint> wiredPositions = positions(scene);
    graphics->setFocus();
    QTest::keyClick(graphics, Qt::Key_Right);
    QCoreApplication::processEvents();
    QVERIFY(positions(scene) != wiredPositions);

    // Undone: the move through the view strip's button, the wiring and the
    // block with Ctrl+Z.
    auto* undoButton = window->currentView()->findChild<QToolButton*>(QStringLiteral("UndoToolButton"));
    QVERIFY(undoButton);
    QVERIFY(undoButton->isEnabled());
    undoButton->click();
    QCOMPARE(positions(scene), wiredPositions);
    QTest::keyClick(graphics, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(wiredCount(scene), wiredBefore);
    QTest::keyClick(graphics, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(scene->cabinetsInScene().size(), designed);
    QCOMPARE(positions(scene), before);

    // A second screen and its removal, then the window goes.
    QVERIFY(window->addDefaultScreen());
    QCOMPARE(window->widgets().screenTabWidget()->count(), 2);
    window->close();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched.isNull());
    guider.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestMainWindowRoad)
#include "tst_mainwindow_road.moc"
