// The main window's wiring as a user meets it: the scene menu's "更新参数"
// reaches the parameter update dialog, and every signal that the editor,
// the property panels and the ribbon pages declare has a receiver once the
// window holds a design, but for the few listed that need none.
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/ShellTestSupport.h"

#include "CabinetControl.h"
#include "CabinetData.h"
#include "DeviceCapabilityCollection.h"
#include "EditorState.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "ReadBackCabinetSource.h"
#include "SceneView.h"
#include "ScreenScene.h"

#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int PlainModel = 257; // the fixtures' sending card

// The hardware holds cabinets on every port: the menu's parameter entries are enabled.
class EveryPortReadBack : public ReadBackCabinetSource
{
public:
    bool hasReadBackCabinets(DeviceBaseInfo*, int) const override { return true; }
};

// QObject::isSignalConnected is protected; a pointer to it is not.
struct SignalPeek : QObject
{
    static bool connected(const QObject* object, const QMetaMethod& signal)
    {
        bool (QObject::*peek)(const QMetaMethod&) const = &SignalPeek::isSignalConnected;
        return (object->*peek)(signal);
    }
};

// The classes whose own signals must reach somebody.
const QStringList Watched{
    // the editor
    QStringLiteral("SceneView"), QStringLiteral("ScreenScene"),
    // the ribbon pages
    QStringLiteral("ProjectToolWidget"), QStringLiteral("DeviceToolWidget"), QStringLiteral("EditToolWidget"),
    QStringLiteral("MonitorWidget"), QStringLiteral("HelpToolWidget"), QStringLiteral("ToolMenuWidget"),
    // the property panels
    QStringLiteral("CabinetPropertyFrame"), QStringLiteral("CabinetAdvanceInfoFrame"),
    QStringLiteral("CanvasPropertyFrame"), QStringLiteral("CalcBandFrame"), QStringLiteral("ControllorProtocolFrame"),
    QStringLiteral("EquipmentProperty"), QStringLiteral("InputParamAdjustFrame"), QStringLiteral("PhaseLockedFrame"),
    QStringLiteral("ScreenScaleFrame"), QStringLiteral("SelectSourceFrame"), QStringLiteral("PortLoadContent"),
    QStringLiteral("PortLoadControls")};

// Signals that need no receiver, each with why.
const QStringList NeedNone{
    // Relays of the advance frame's buttons: the window takes the advance
    // frame's own signals.
    QStringLiteral("CabinetPropertyFrame::signal_readFirmWareInfo"),
    QStringLiteral("CabinetPropertyFrame::signal_readFlashInfo"),
    QStringLiteral("CabinetPropertyFrame::signal_readScannerFirmware"),
    QStringLiteral("CabinetPropertyFrame::signal_writeScannerFirmware"),
    // Relay of the scene's signal_enterEditMode, which the window takes itself.
    QStringLiteral("SceneView::signal_deviceEnterEditMode"),
    // Declared, never emitted.
    QStringLiteral("ScreenScene::cutItemsSignal"),
    QStringLiteral("ScreenScene::signal_openCurrPortMapping"),
    QStringLiteral("ScreenScene::signal_showProcessDlgMovingCabinets"),
    // Raised only by slot_readCabinetFirmware and slot_sendCabinetFirmware,
    // which no menu entry reaches: the cabinet pane's buttons are the
    // firmware road.
    QStringLiteral("ScreenScene::signal_readScannerFirmware"),
    QStringLiteral("ScreenScene::signal_sendScannerFirmware"),
};

} // namespace

class TestMainWindowWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void updateParametersFromTheSceneMenu();
    void everyDeclaredSignalHasAReceiver();

private:
    void newDesign();

    QTemporaryDir m_dir;
    QTemporaryDir m_config;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowWiring::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    ProgramFolder::setPath(m_dir.filePath(QStringLiteral("program")));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("program"))));
    DeviceCapabilityCollection::deleteInstance();
    DeviceCapabilityCollection::createInstance(QStringLiteral(TESSMATE_FIXTURES "/Devices"));
    QVERIFY(DeviceCapabilityCollection::getInstance()->getDeviceCapMap().contains(PlainModel));
    shelltest::fillCabinetLibrary({{"Maker A", "P2", 128, 128}});
    QVERIFY(ribbon::freshSystemConfig(m_config));
}

void TestMainWindowWiring::init()
{
    m_window = std::make_unique<MainWindow>(nullptr);
}

void TestMainWindowWiring::cleanup()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMainWindowWiring::cleanupTestCase()
{
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    DeviceCapabilityCollection::deleteInstance();
    SystemConfigManager::deleteInstance();
}

// An offline design of two wired cabinets of one type without a
// configuration file of its own.
void TestMainWindowWiring::newDesign()
{
    auto* type = new CabinetData;
    type->setFactory(QStringLiteral("Maker A"));
    type->setCabinet(QStringLiteral("P2"));
    type->setWidth(128);
    type->setheight(128);
    ScreenCreateParam param;
    param.deviceModelId = PlainModel;
    param.cabinetList = {type};
    param.columnCount = 2;
    param.rowCount = 1;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    QVERIFY(m_window->createNewProject(param, false, false));
    delete type;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindowWiring::updateParametersFromTheSceneMenu()
{
    newDesign();
    ScreenScene* scene = m_window->currentScene();
    QVERIFY(scene);
    const QList<CabinetControl*> cabinets = scene->cabinetsInScene();
    QCOMPARE(cabinets.size(), 2);
    for (CabinetControl* cabinet : cabinets)
        cabinet->setSelected(true);

    EveryPortReadBack readBack;
    ReadBackCabinetSource* previous = EditorState::readBackSource();
    EditorState::setReadBackSource(&readBack);
    QStringList opened;
    ribbon::Answerer answerer([&opened](QDialog* dialog) {
        opened << QString::fromLatin1(dialog->metaObject()->className());
        return 0;
    });
    // The right click on a selected cabinet; the menu's entry is clicked.
    bool chosen = false;
    QStringList shown;
    QTimer picker;
    picker.setInterval(0);
    connect(&picker, &QTimer::timeout, [&chosen, &shown]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            shown << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (action->text() == QStringLiteral("更新参数") && action->isEnabled()) {
                chosen = true;
                // Chosen as a click does it: the menu closes, then the action fires.
                menu->close();
                QTimer::singleShot(0, action, &QAction::trigger);
                return;
            }
        }
        menu->close();
    });
    picker.start();
    // Off the wiring line that runs through the cabinets' centres.
    const QRectF area = cabinets.first()->sceneBoundingRect();
    const QPointF at = area.topLeft() + QPointF(area.width() / 5, area.height() / 5);
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(at);
    event.setScreenPos(at.toPoint());
    event.setReason(QGraphicsSceneContextMenuEvent::Mouse);
    QApplication::sendEvent(scene, &event);
    picker.stop();
    QVERIFY2(chosen, qPrintable(shown.join(QStringLiteral(", "))));
    QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), 2000);
    EditorState::setReadBackSource(previous);
    QCOMPARE(opened, QStringList{QStringLiteral("ParametricUpdate")});
}

void TestMainWindowWiring::everyDeclaredSignalHasAReceiver()
{
    newDesign();
    QList<QObject*> objects{m_window.get()};
    objects += m_window->findChildren<QObject*>();
    for (SceneView* view : m_window->sceneViews()) {
        if (ScreenScene* scene = view->getScreenScene())
            objects << scene;
    }
    QStringList seen;
    QStringList unheard;
    for (const QObject* object : qAsConst(objects)) {
        for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
            const QString name = QString::fromLatin1(meta->className());
            if (!Watched.contains(name))
                continue;
            if (!seen.contains(name))
                seen << name;
            const int own = meta->superClass() ? meta->superClass()->methodCount() : 0;
            for (int i = own; i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() != QMetaMethod::Signal)
                    continue;
                const QString signal = name + QStringLiteral("::") + QString::fromLatin1(method.name());
                if (!SignalPeek::connected(object, method) && !NeedNone.contains(signal) && !unheard.contains(signal))
                    unheard << signal;
            }
        }
    }
    seen.sort();
    qInfo("watched: %s", qPrintable(seen.join(QLatin1Char(' '))));
    QVERIFY2(seen.contains(QStringLiteral("SceneView")) && seen.contains(QStringLiteral("EditToolWidget")),
             qPrintable(seen.join(QLatin1Char(' '))));
    unheard.sort();
    QVERIFY2(unheard.isEmpty(), qPrintable(QStringLiteral("no receiver: ") + unheard.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestMainWindowWiring)
#include "tst_mainwindow_wiring.moc"
