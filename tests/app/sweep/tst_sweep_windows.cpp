// Every window and dialog a user opens from the start window and the ribbon,
// in each of the six languages, looked at the way a user sees it: no text
// cut, none elided where its size is no part of the look and no cut text on
// two controls (the cuts not mended yet are listed in known-cuts.txt), no
// Chinese outside Chinese, no placeholder, no controls over each other,
// every dialog on top of its owner and every message box centred on it, and
// its close roads (the ✕, Esc, Cancel) ending it through its own close. One picture per window and
// language goes into the gallery. The program runs over the real server with
// the build's default rig; the main window is the rig's new online design.

#include "fixtures/AdapterTestSupport.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/SweepChecks.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "BalanceAdjustDialog.h"
#include "BatchItemWidget.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "ButtonGroupEx.h"
#include "CabinetBaseItem.h"
#include "CabinetButton.h"
#include "CabinetControl.h"
#include "CabinetInScreenModelData.h"
#include "CabinetInfo.h"
#include "CabinetMonitorWidget.h"
#include "CheckBoxEx.h"
#include "ColourGamutDialog.h"
#include "ColourGamutWidget.h"
#include "ColourPage.h"
#include "ComboBoxEx.h"
#include "CreateProjectForm.h"
#include "DeviceBaseInfo.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "DeviceToolWidget.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "EditToolWidget.h"
#include "EquipListWidget.h"
#include "GunMeasurementPrecision.h"
#include "HelpToolWidget.h"
#include "HotBackUpGuiderWidget.h"
#include "KRelaySharedFiles.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "LanguageSelectedDialog.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ModalSeam.h"
#include "MonitorConfigWidget.h"
#include "MonitorHub.h"
#include "MonitorServiceController.h"
#include "MonitorWidget.h"
#include "MultiBatchAdjustDialog.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchCoefficientAdjustWidget.h"
#include "MultiBatchInfoListWidget.h"
#include "MultiBatchJob.h"
#include "MultiBatchPushButton.h"
#include "ProcessControl.h"
#include "ProcessingWidget.h"
#include "ProgramFolder.h"
#include "ProjectToolWidget.h"
#include "PushButtonEx.h"
#include "SafeFile.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SceneView.h"
#include "ScreenCanvasView.h"
#include "ScreenDataInEditZone.h"
#include "ScreenInfPublisher.h"
#include "ScreenMonitorWidget.h"
#include "ScreenScene.h"
#include "SeamAdjustMainWidget.h"
#include "SingleBatchData.h"
#include "StyleHelper.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "TabBarRd.h"
#include "ToolButtonCombine.h"
#include "TreeViewEx.h"
#include "WidgetControllBoard.h"
#include "cabinetlibrary/CabinetManageFrame.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTreeWidget>
#include <kvwidgets/TitleBar.h>

#include <algorithm>
#include <functional>

using monitorhub::MonitorConfigWidget;
using monitorhub::MonitorHub;
using monitorhub::ScreenMonitorWidget;

namespace {

const QString Area = QStringLiteral("sweep");

// Long enough for work on the rig on a machine ten times slower than ours.
constexpr int WorkBoundMs = 60000;

// A wait dialog of work that runs, shown (under the given window, or any).
bool waitShown(const QWidget* owner = nullptr)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || !top->inherits("Dialog_Processing"))
            continue;
        if (!owner)
            return true;
        for (const QWidget* up = top->parentWidget(); up; up = up->parentWidget()) {
            if (up == owner)
                return true;
        }
    }
    return false;
}

// A wait dialog is no window of its own to close: it ends with its work.
bool workEnded(const QWidget* owner = nullptr)
{
    return QTest::qWaitFor([owner] { return !waitShown(owner); }, WorkBoundMs);
}

struct Language
{
    const char* suffix;
    QString name;
};

const QList<Language>& languages()
{
    static const QList<Language> all{{"zh", AppConstants::LangZhCN}, {"en", AppConstants::LangEn},
                                     {"fr", AppConstants::LangFr},   {"de", AppConstants::LangDe},
                                     {"es", AppConstants::LangEs},   {"ru", AppConstants::LangRu}};
    return all;
}

// Where the user is: the start window, the main window on the rig's online
// design, or on a new offline design (the last rows: leaving the online
// design is one road the table takes once).
enum class Stage { Start, Main, Offline };

struct Context
{
    AppGuider* guider = nullptr;
    MainWindow* window = nullptr;
};

// A window of the table: where the user is, and what the user does to open it.
struct Row
{
    const char* name;
    Stage stage;
    std::function<void(Context&)> open;
    // The class of a window the click opens once the rig has answered.
    const char* later = nullptr;
    // A window the design keeps open on Esc (its corrections are not saved).
    bool keepsOnEsc = false;
    // A page of the main window itself (the monitoring pages), looked at in it.
    bool inMainWindow = false;
    // What the user does in the modal dialog the click opened (to open the
    // dialog over it).
    std::function<void(QDialog*)> inside = nullptr;
    // The answer the user gives a modal dialog the click opened, in place of
    // closing it (-1: closed by its roads as any other).
    std::function<int(QDialog*)> reply = nullptr;
    // What the user does in the window the click opened, before leaving it.
    std::function<void(Context&, QWidget*)> within = nullptr;
    // Where the user is before the click, kept for the row's next language
    // (the correction window of a started run, in place of the main window).
    std::function<void(Context&)> prepare = nullptr;
    // What the user does in the dialog `inside` opened (looked at again
    // after it), and the file the user picks in a chooser it opens.
    std::function<void(QDialog*)> deeper = nullptr;
    QString pickedFile = QString();
};

void clickFunction(Context& c, int index)
{
    c.guider->functionButtons().at(index)->click();
}

// The ribbon page the user picks by its tab.
void showPage(Context& c, QWidget* page)
{
    KvTabWidget* tabs = c.window->widgets().toolTabWidget();
    QTabBar* bar = tabs->getTabBar()->getTabBar();
    const int index = tabs->indexOf(page);
    if (tabs->currentIndex() != index)
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCoreApplication::processEvents();
    QVERIFY(tabs->currentIndex() == index);
}

MonitorWidget* monitorTab(Context& c)
{
    return c.window->widgets().monitorWidget();
}

// The monitoring page with the rig's data: the first time, the user clicks
// the page's hint, which starts the monitor service.
void showMonitoring(Context& c)
{
    showPage(c, monitorTab(c));
    MonitorHub* hub = c.window->widgets().monitorHub();
    QVERIFY(hub);
    if (!c.window->monitorService()->isStarted()) {
        QSignalSpy started(c.window, &MainWindow::signal_monitorServiceStarted);
        for (LabelEx* label : hub->realTimePage()->findChildren<LabelEx*>()) {
            if (label->isVisible() && label->text().contains(QLatin1String("href")))
                QTest::mouseClick(label, Qt::LeftButton);
        }
        QVERIFY(started.wait(MonitorServiceController::ServerStartBoundMs + 5000));
    }
    // The configuration is offered once the rig's screens came.
    QVERIFY(QTest::qWaitFor([&] { return monitorTab(c)->getMonitorConfigureBtn()->isEnabled(); }, 30000));
    // The refresh's wait dialog ends with the data.
    QVERIFY(workEnded());
}

// The configuration page's button of an item, its check box ticked first.
void clickMonitorItem(QAbstractButton* check, QAbstractButton* button)
{
    if (!check->isChecked())
        check->click();
    QVERIFY(button->isEnabled());
    button->click();
}

MonitorConfigWidget* monitorConfiguration(Context& c)
{
    showMonitoring(c);
    monitorTab(c)->getMonitorConfigureBtn()->click();
    // The library's hidden class is read through its inline accessors.
    QWidget* page = c.window->widgets().monitorHub()->configurationPage();
    if (!page || !page->inherits("monitorhub::MonitorConfigWidget"))
        return nullptr;
    auto* config = static_cast<MonitorConfigWidget*>(page);
    (void)QTest::qWaitFor([&] { return !config->isUpdating(); }, 10000);
    return config;
}

void clickMonitorRow(Context& c, int row)
{
    if (MonitorConfigWidget* page = monitorConfiguration(c))
        clickMonitorItem(page->rowCheckBox(row), page->rowButton(row));
}

// The seam window as the device page's button opens it, once its opening
// has read back the cards' values (its value box is given back then).
QWidget* openSeamWindow(Context& c)
{
    showPage(c, c.window->widgets().deviceToolWidget());
    c.window->widgets().deviceToolWidget()->getApertureBtn()->click();
    QWidget* seams = nullptr;
    const bool opened = QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->inherits("SeamAdjustMainWidget"))
                    seams = top;
            }
            const auto* box = seams ? seams->findChild<QAbstractSpinBox*>() : nullptr;
            return box && box->isEnabled();
        },
        20000);
    // The test output on the LED screen's place of the desktop comes with it.
    (void)QTest::qWaitFor(
        [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->inherits("SeamDataWidget"))
                    return true;
            }
            return false;
        },
        10000);
    return opened ? seams : nullptr;
}

// One of the seam window's buttons by name.
void clickSeamButton(Context& c, const char* name)
{
    QWidget* seams = openSeamWindow(c);
    QVERIFY(seams);
    auto* button = seams->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button && button->isEnabled(), name);
    button->click();
}

// A page of the right-hand panes (property, colour), picked by its tab.
void showPane(Context& c, int index)
{
    QTabBar* bar = c.window->widgets().rightTabWidget()->getTabBar()->getTabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCoreApplication::processEvents();
}

// The edit page's cabinet board: the strip's add buttons.
ButtonGroupEx* cabinetStrip(Context& c)
{
    showPage(c, c.window->widgets().editToolWidget());
    return c.window->widgets().editToolWidget()->getCabinetBoard()->strip();
}

// The colour pane's button that opens the colour-gamut dialog.
void openColourGamut(Context& c)
{
    showPane(c, 1);
    auto* gamut = c.window->findChild<ColourGamutWidget*>();
    QVERIFY(gamut && gamut->customButton()->isVisible() && gamut->customButton()->isEnabled());
    gamut->customButton()->click();
}

// The first cabinet of the screen wired to the rig, clicked in the canvas as
// the user picks it.
QGraphicsView* selectFirstCabinet(Context& c)
{
    showPage(c, c.window->widgets().projectToolWidget());
    auto* graphics = c.window->currentView()->findChild<QGraphicsView*>();
    if (!graphics)
        return nullptr;
    // A cabinet wired to a card of the rig.
    QList<CabinetControl*> cabinets = c.window->currentScene()->cabinetsInScene();
    cabinets.erase(
        std::remove_if(cabinets.begin(), cabinets.end(), [](CabinetControl* cabinet) { return !cabinet->isOnline(); }),
        cabinets.end());
    if (cabinets.isEmpty())
        return nullptr;
    const QRectF area = cabinets.first()->sceneBoundingRect();
    graphics->centerOn(area.center());
    // Beside the centre handle, which takes a click of its own.
    const QPoint at = graphics->mapFromScene(area.center() + QPointF(area.width() / 4, area.height() / 4));
    // A click on empty canvas first ends the selection left before.
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    if (!QTest::qWaitFor([&] { return c.window->currentScene()->selectedItems().isEmpty(); }, 5000))
        return nullptr;
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (!QTest::qWaitFor([&] { return cabinets.first()->isSelected(); }, 5000)
        || c.window->currentScene()->selectedItems().size() != 1)
        return nullptr;
    return graphics;
}

// The property pane's button by name, with the first cabinet picked.
void clickCabinetButton(Context& c, const char* button)
{
    QVERIFY(selectFirstCabinet(c));
    showPane(c, 0);
    auto* target = c.window->widgets().rightTabWidget()->findChild<QAbstractButton*>(QLatin1String(button));
    QVERIFY2(target && target->isEnabled(), button);
    target->click();
}

// A button of the drawer's first device, by the picture that names it.
QAbstractButton* drawerButton(Context& c, const char* picture)
{
    Drawer* drawer = c.window->widgets().deviceDrawer();
    if (!drawer || drawer->drawerItemList().isEmpty())
        return nullptr;
    for (QToolButton* button : drawer->drawerItemList().first()->findChildren<QToolButton*>()) {
        if (button->isVisible() && button->styleSheet().contains(QLatin1String(picture)))
            return button;
    }
    return nullptr;
}

void clickDrawerButton(QAbstractButton* button)
{
    QVERIFY(button && button->isVisible() && button->isEnabled());
    button->click();
}

MultiBatchAdjustMainWidget* correctionWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && qobject_cast<MultiBatchAdjustMainWidget*>(top))
            return static_cast<MultiBatchAdjustMainWidget*>(top);
    }
    return nullptr;
}

// The start dialog's manual start, picked and confirmed as the user does;
// the correction window opens once the cards are set neutral.
int startCorrection(QDialog* dialog)
{
    auto* start = qobject_cast<MultiBatchAdjustDialog*>(dialog);
    auto* manual = start ? start->findChild<QRadioButton*>(QStringLiteral("ManualAdjustRadioButton")) : nullptr;
    if (!manual)
        return -1;
    manual->click();
    start->okButton()->click();
    return QTest::qWaitFor([] { return correctionWindow() != nullptr; }, 60000) ? int(QDialog::Accepted)
                                                                                : int(QDialog::Rejected);
}

ScanBoardSelectedAreaInfo* sampleArea(const CabinetInfo* cabinet)
{
    auto* area = new ScanBoardSelectedAreaInfo;
    ScanBoardRegionInfo* region = area->getScanBoardInfo();
    region->setPortName(cabinet->getDeviceInfo() ? cabinet->getDeviceInfo()->getCommPortName() : QString());
    region->setSenderIndex(0);
    region->setPortIndex(cabinet->getUnPortID());
    region->setConnectIndex(cabinet->getUnConnectID());
    region->setWidth(int(cabinet->getWidth()));
    region->setHeight(int(cabinet->getHeight()));
    region->setScreenName(cabinet->getScreenName());
    area->SelectedRectInSB = {QRect(0, 0, 32, 32)};
    area->SelectedSbPosInScreen = QPoint(cabinet->getPositionX(), cabinet->getPositionY());
    return area;
}

// What the colorimeter and the areas the user draws give the run: two
// batches, each measured on a sample area of a cabinet of its own.
void measureTwoBatches(Context& c, MultiBatchAdjustMainWidget* correction)
{
    const QList<ScreenDataInEditZone*>& screens = c.window->widgets().multiBatchJob()->runScreens();
    QVERIFY(!screens.isEmpty() && screens.first()->cabinets.size() >= 2);
    BatchModelManager* model = BatchModelManager::getInstance();
    model->clearBatches();
    QUuid first;
    for (int k = 0; k < 2; ++k) {
        const QUuid uuid = QUuid::createUuid();
        first = k == 0 ? uuid : first;
        model->addBatch(uuid);
        SingleBatchData* batch = model->getBatchData(uuid);
        batch->setBatchName(QStringLiteral("B%1").arg(k + 1));
        batch->setIsDisplayScreen(true);
        batch->setListAreaInfo({sampleArea(screens.first()->cabinets.at(k))});
        auto* state = new BatchStateData;
        GunMeasurementPrecision* red = GunMeasurementPrecision::createDefaultGunMeasurement(0);
        red->Lum = 880.0f + 50.0f * float(k);
        state->setGunMPrecision({red});
        batch->setBatchSData({state});
    }
    model->setSelectedBatchUuid(first);
    correction->batchList()->reloadBatchItems();
    model->setSelectedBatchUuid(first);
}

// In the correction window: the batch list's add button and a batch's
// Rename (its context menu).
void insideCorrection(Context&, QWidget* window)
{
    auto* correction = qobject_cast<MultiBatchAdjustMainWidget*>(window);
    if (!correction)
        return;
    MultiBatchInfoListWidget* list = correction->batchList();
    QVERIFY(list->addButton()->isVisible() && list->addButton()->isEnabled());
    list->addButton()->click();
    QVERIFY(!list->rows().isEmpty());
    // The menu's second entry, Rename, as the user picks it.
    const BatchItemWidget::MenuRunner before
        = BatchItemWidget::setMenuRunner([](QMenu* menu, const QPoint&) { return menu->actions().value(1); });
    QTest::mouseClick(list->rows().first()->lineEdit(), Qt::RightButton);
    BatchItemWidget::setMenuRunner(before);
}

MultiBatchCoefficientAdjustWidget* runningPanel()
{
    MultiBatchAdjustMainWidget* correction = correctionWindow();
    return correction && correction->parameterPanel()->startCheckBox()->isChecked() ? correction->parameterPanel()
                                                                                    : nullptr;
}

bool panelIdle(MultiBatchCoefficientAdjustWidget* panel)
{
    return QTest::qWaitFor([panel] { return !panel->isUploading() && !panel->processingWidget()->isVisible(); }, 30000);
}

// A started run in the correction window, kept from language to language
// (the start reads every card's coefficients, which takes its time).
void startedRun(Context& c)
{
    if (runningPanel())
        return;
    showPage(c, c.window->widgets().deviceToolWidget());
    c.window->widgets().deviceToolWidget()->getMultiBatchBtn()->click();
    MultiBatchAdjustMainWidget* correction = correctionWindow();
    QVERIFY(correction);
    measureTwoBatches(c, correction);
    if (QTest::currentTestFailed())
        return;
    MultiBatchCoefficientAdjustWidget* panel = correction->parameterPanel();
    QVERIFY(panel->startCheckBox()->isEnabled());
    panel->startCheckBox()->click();
    QVERIFY(panelIdle(panel));
    QVERIFY(runningPanel());
}

// Whatever the dialog, the first question's first answer ("是"): the send of
// the offline design goes on to the device matching.
int matchDevices(QDialog* dialog)
{
    return dialog->inherits("CustomMessageBox") ? 2 : -1;
}

// An edit the design keeps: the picked cabinet one step to the right by
// the arrow key.
void nudgeCabinet(Context& c)
{
    QGraphicsView* graphics = selectFirstCabinet(c);
    QVERIFY(graphics);
    QTest::keyClick(graphics, Qt::Key_Right);
}

// ---- Further windows a user reaches: the right panel's pages, the Monitor
// tab's cabinet page and the cabinet library's error box ----

// The Monitor tab's live page with its first screen's cabinet page, opened
// by a double-click on a cabinet online as the user opens it.
void openMonitorCabinet(Context& c)
{
    showMonitoring(c);
    monitorTab(c)->getRealTimeMonitorBtn()->click();
    ScreenMonitorWidget* screen = c.window->widgets().monitorHub()->screenPage();
    QVERIFY(screen);
    // Back to the screen first where the language before left the cabinet.
    if (screen->detailWidget() && screen->detailWidget()->isVisible())
        screen->detailWidget()->returnButton()->click();
    QCoreApplication::processEvents();
    QGraphicsView* canvas = screen->canvas() ? screen->canvas()->findChild<QGraphicsView*>() : nullptr;
    QVERIFY(canvas && canvas->scene());
    CabinetBaseItem* online = nullptr;
    for (QGraphicsItem* item : canvas->scene()->items()) {
        auto* cabinet = dynamic_cast<CabinetBaseItem*>(item);
        if (cabinet && cabinet->getCabinetInfo() && cabinet->getCabinetInfo()->getIsOnline())
            online = cabinet;
    }
    QVERIFY(online);
    canvas->centerOn(online);
    QTest::mouseDClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                       canvas->mapFromScene(online->sceneBoundingRect().center()));
    QVERIFY(QTest::qWaitFor([screen] { return screen->detailWidget() && screen->detailWidget()->isVisible(); }, 10000));
}

// The library's edit button with no type ticked: its error box, over the library.
void editNoCabinet(QDialog* dialog)
{
    auto* library = qobject_cast<CabinetManageFrame*>(dialog);
    QVERIFY(library);
    QTreeWidget* tree = library->tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
            tree->topLevelItem(i)->child(j)->setCheckState(0, Qt::Unchecked);
    }
    for (QToolButton* button : library->findChildren<QToolButton*>()) {
        if (sweep::shown(button) && button->styleSheet().contains(QLatin1String("btn_Edit_"))) {
            button->click();
            return;
        }
    }
    QFAIL("no edit button in the library");
}

// A button of the cabinet library by the picture that names it.
QToolButton* libraryButton(QDialog* library, const char* picture)
{
    for (QToolButton* button : library->findChildren<QToolButton*>()) {
        if (sweep::shown(button) && button->styleSheet().contains(QLatin1String(picture)))
            return button;
    }
    return nullptr;
}

// The library with its first type ticked alone.
void tickFirstType(CabinetManageFrame* library)
{
    QTreeWidget* tree = library->tree();
    bool first = true;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
            tree->topLevelItem(i)->child(j)->setCheckState(0, first ? Qt::Checked : Qt::Unchecked);
            first = false;
        }
    }
}

// The library's add button (its picture names it).
void addInLibrary(QDialog* library)
{
    QToolButton* add = libraryButton(library, "btn_Add_");
    QVERIFY(add);
    add->click();
}

// The library's edit or delete button with its first type ticked.
void onFirstType(QDialog* dialog, const char* picture)
{
    auto* library = qobject_cast<CabinetManageFrame*>(dialog);
    QVERIFY(library);
    tickFirstType(library);
    QToolButton* button = libraryButton(library, picture);
    QVERIFY(button);
    button->click();
}

// The type editor's "More", which unfolds its further values.
void unfoldEditor(QDialog* editor)
{
    auto* more = editor->findChild<QAbstractButton*>(QStringLiteral("MoreToolBtnInDialog"));
    QVERIFY(more && sweep::shown(more));
    more->click();
    QCoreApplication::processEvents();
}

// The type editor's browse button beside its file box.
void browseInEditor(QDialog* editor)
{
    auto* browse = editor->findChild<QAbstractButton*>(QStringLiteral("ViewPushBtnInDialog"));
    QVERIFY(browse && sweep::shown(browse) && browse->isEnabled());
    browse->click();
}

// The new design's OK with no cabinet type ticked and a name typed: the
// dialog says why and stays, the name as typed.
void createWithoutCabinet(QDialog* dialog)
{
    auto* form = qobject_cast<CreateProjectForm*>(dialog);
    QVERIFY(form);
    for (TreeViewEx* tree : form->findChildren<TreeViewEx*>()) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                tree->topLevelItem(i)->child(j)->setCheckState(0, Qt::Unchecked);
        }
    }
    QLineEdit* name = nullptr;
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        if (!name && sweep::shown(edit) && edit->isEnabled() && !edit->isReadOnly()
            && !edit->text().contains(QLatin1Char('/')))
            name = edit;
    }
    QVERIFY(name);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Lobby2"));
    auto* ok = form->findChild<QAbstractButton*>(QStringLiteral("ActivedPushButton"));
    QVERIFY(ok && sweep::shown(ok));
    ok->click();
    QCoreApplication::processEvents();
    QVERIFY2(form->isVisible(), "the new design's dialog closed without a cabinet type");
    QCOMPARE(name->text(), QStringLiteral("Lobby2"));
}

// The edit page's Send on the online design: its wait dialog comes and goes,
// and its one result message is looked at as it comes.
void clickCardJob(Context& c, QAbstractButton* button)
{
    showPage(c, c.window->widgets().editToolWidget());
    QVERIFY(button->isVisible() && button->isEnabled());
    button->click();
    (void)QTest::qWaitFor([] { return waitShown(); }, 3000);
    QVERIFY(
        QTest::qWaitFor([] { return !waitShown() && !DeviceDataAdapter::getInstance()->isUpdating(); }, WorkBoundMs));
}

// The list of a box of the window, opened as the user clicks the box.
void openList(ComboBoxEx* combo)
{
    QVERIFY(combo && combo->isVisible() && combo->isEnabled());
    // The page laid out and its window active first: a box that moves, or
    // a window that becomes active late, closes the list.
    for (int level = 0; level < 16; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    combo->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(combo->window()));
    QCoreApplication::processEvents();
    QTest::mouseClick(combo, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([combo] { return combo->view()->window()->isVisible(); }, 5000));
}

// The name a model has in the delivered program folder's description.
QString deliveredName(const QString& file)
{
    QFile description(QStringLiteral(TESSMATE_APP_SOURCE_DIR "/shell/programfolder/Devices/") + file);
    if (!description.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(description.readAll());
    const int start = text.indexOf(QLatin1String("<Name>"));
    const int end = text.indexOf(QLatin1String("</Name>"), start);
    return start < 0 || end < 0 ? QString() : text.mid(start + 6, end - start - 6).trimmed();
}

// ---- end of the further windows' helpers ----

const QList<Row>& windows()
{
    static const QList<Row> rows{
        {"start_window", Stage::Start, nullptr},
        {"language", Stage::Start, [](Context& c) { clickFunction(c, 3); }},
        {"language_list", Stage::Start, [](Context& c) { clickFunction(c, 3); }, nullptr, false, false,
         [](QDialog* dialog) {
             if (auto* choice = qobject_cast<LanguageSelectedDialog*>(dialog))
                 openList(choice->comboBox());
         }},
        {"new_offline", Stage::Start, [](Context& c) { clickFunction(c, 0); }},
        {"new_online", Stage::Start, [](Context& c) { clickFunction(c, 1); }},
        {"open_file", Stage::Start, [](Context& c) { clickFunction(c, 2); }},
        {"new_online_no_cabinet", Stage::Start, [](Context& c) { clickFunction(c, 1); }, nullptr, false, false,
         createWithoutCabinet},
        {"main_window", Stage::Main, nullptr},
        {"save_as", Stage::Main, [](Context& c) { c.window->widgets().projectToolWidget()->getSaveasBtn()->click(); }},
        {"export", Stage::Main, [](Context& c) { c.window->widgets().projectToolWidget()->getExportBtn()->click(); }},
        {"seams", Stage::Main, [](Context& c) { QVERIFY(openSeamWindow(c)); }, "SeamAdjustMainWidget", true},
        {"hot_backup", Stage::Main,
         [](Context& c) { c.window->widgets().deviceToolWidget()->getHotBackBtn()->click(); }},
        {"user_guide", Stage::Main,
         [](Context& c) { c.window->widgets().helpToolWidget()->getUserGuideBtn()->click(); }},
        {"seam_restore", Stage::Main,
         [](Context& c) { c.window->widgets().deviceToolWidget()->getApertureRecoverBtn()->click(); }},
        {"multi_batch", Stage::Main,
         [](Context& c) { c.window->widgets().deviceToolWidget()->getMultiBatchBtn()->click(); }},
        {"defaults", Stage::Main,
         [](Context& c) { c.window->widgets().deviceToolWidget()->getToolFactoryBtn()->click(); }},
        {"advanced", Stage::Main, [](Context& c) { c.window->widgets().editToolWidget()->getAdvancedBtn()->click(); }},
        {"about", Stage::Main, [](Context& c) { c.window->widgets().helpToolWidget()->getAboutBtn()->click(); }},
        {"monitor_realtime", Stage::Main,
         [](Context& c) {
             showMonitoring(c);
             monitorTab(c)->getRealTimeMonitorBtn()->click();
         },
         nullptr, false, true},
        {"monitor_error_rate", Stage::Main,
         [](Context& c) {
             showMonitoring(c);
             monitorTab(c)->getErrorRateTestBtn()->click();
         },
         nullptr, false, true},
        {"monitor_versions", Stage::Main,
         [](Context& c) {
             showMonitoring(c);
             monitorTab(c)->getVersionInfoBtn()->click();
         },
         nullptr, false, true},
        {"monitor_configuration", Stage::Main, [](Context& c) { (void)monitorConfiguration(c); }, nullptr, false, true},
        {"monitor_temperature", Stage::Main,
         [](Context& c) { clickMonitorRow(c, MonitorConfigWidget::RowTemperature); }},
        {"monitor_humidity", Stage::Main, [](Context& c) { clickMonitorRow(c, MonitorConfigWidget::RowHumidity); }},
        {"monitor_voltage", Stage::Main, [](Context& c) { clickMonitorRow(c, MonitorConfigWidget::RowVoltage); }},
        {"monitor_card", Stage::Main,
         [](Context& c) {
             if (MonitorConfigWidget* page = monitorConfiguration(c))
                 clickMonitorItem(page->monitorCardBox(), page->monitorCardButton());
         }},
        {"monitor_fan", Stage::Main, [](Context& c) { clickMonitorRow(c, MonitorConfigWidget::RowFan); }},
        {"monitor_power", Stage::Main, [](Context& c) { clickMonitorRow(c, MonitorConfigWidget::RowPower); }},
        {"monitor_signal_source", Stage::Main,
         [](Context& c) {
             if (MonitorConfigWidget* page = monitorConfiguration(c))
                 clickMonitorItem(page->signalSourceBox(), page->signalConfigButton());
         }},
        {"brightness", Stage::Main,
         [](Context& c) {
             showPage(c, c.window->widgets().deviceToolWidget());
             QVERIFY(c.window->widgets().deviceToolWidget()->getBrightnessAdjustBtn()->isEnabled());
             QVERIFY(c.window->widgets().deviceToolWidget()->getBrightnessAdjustBtn()->isVisible());
             c.window->widgets().deviceToolWidget()->getBrightnessAdjustBtn()->click();
         }},
        {"hot_backup_editor", Stage::Main,
         [](Context& c) {
             showPage(c, c.window->widgets().deviceToolWidget());
             c.window->widgets().deviceToolWidget()->getHotBackBtn()->click();
             // The guide's last page and its button that starts the editor.
             HotBackUpGuiderWidget* guide = nullptr;
             for (QWidget* top : QApplication::topLevelWidgets()) {
                 if (top->isVisible() && qobject_cast<HotBackUpGuiderWidget*>(top))
                     guide = static_cast<HotBackUpGuiderWidget*>(top);
             }
             QVERIFY(guide);
             guide->pageButtons().last()->click();
             guide->closeButton()->click();
         },
         "GraphicalHotBackup", true},
        {"ribbon_new", Stage::Main,
         [](Context& c) {
             showPage(c, c.window->widgets().projectToolWidget());
             c.window->widgets().projectToolWidget()->getNewBtn()->click();
         }},
        {"ribbon_open", Stage::Main,
         [](Context& c) {
             showPage(c, c.window->widgets().projectToolWidget());
             c.window->widgets().projectToolWidget()->getOpenBtn()->click();
         }},
        {"ribbon_test_tool", Stage::Main,
         [](Context& c) {
             showPage(c, c.window->widgets().helpToolWidget());
             c.window->widgets().helpToolWidget()->getTestToolBtn()->click();
         }},
        {"seam_shortcut_keys", Stage::Main, [](Context& c) { clickSeamButton(c, "shortCutKeyButton"); },
         "SeamAdjustMainWidget", true},
        {"seam_test_screen", Stage::Main, [](Context& c) { clickSeamButton(c, "testScreenButton"); },
         "SeamAdjustMainWidget", true},
        {"cabinet_library", Stage::Main, [](Context& c) { cabinetStrip(c)->addCabinetButton()->click(); }},
        {"cabinet_editor", Stage::Main, [](Context& c) { cabinetStrip(c)->addCabinetButton()->click(); }, nullptr,
         false, false, addInLibrary},
        // The library's type editor unfolded, its file chooser and its
        // answer to a file that is no type, the edit of a type and the
        // delete question: each over the window it was opened from.
        {"cabinet_editor_more", Stage::Main, [](Context& c) { cabinetStrip(c)->addCabinetButton()->click(); }, nullptr,
         false, false, addInLibrary, nullptr, nullptr, nullptr, unfoldEditor},
        {"cabinet_editor_file", Stage::Main, [](Context& c) { cabinetStrip(c)->addCabinetButton()->click(); }, nullptr,
         false, false, addInLibrary, nullptr, nullptr, nullptr, browseInEditor, QStringLiteral("not-a-type.rcfgx")},
        {"cabinet_library_edit", Stage::Main, [](Context& c) { cabinetStrip(c)->addCabinetButton()->click(); }, nullptr,
         false, false, [](QDialog* library) { onFirstType(library, "btn_Edit_"); }},
        {"cabinet_library_delete", Stage::Main, [](Context& c) { cabinetStrip(c)->addCabinetButton()->click(); },
         nullptr, false, false, [](QDialog* library) { onFirstType(library, "btn_Delete_"); }},
        {"add_cabinet_rows", Stage::Main, [](Context& c) { cabinetStrip(c)->addRowButton()->click(); }},
        {"alignment", Stage::Main,
         [](Context& c) {
             auto* button = c.window->currentView()->findChild<QToolButton*>(QStringLiteral("AlignmentToolButton"));
             QVERIFY(button && button->isEnabled());
             button->click();
         }},
        {"colour_gamut", Stage::Main, [](Context& c) { openColourGamut(c); }},
        {"correction_type_list", Stage::Main,
         [](Context& c) {
             showPane(c, 1);
             openList(c.window->widgets().colourPage()->correctionTypeCombo());
         }},
        {"seam_correction_type_list", Stage::Main,
         [](Context& c) {
             QWidget* seams = openSeamWindow(c);
             QVERIFY(seams);
             openList(static_cast<SeamAdjustMainWidget*>(seams)->correctionCombo());
         },
         "SeamAdjustMainWidget", true},
        {"colour_gamut_custom", Stage::Main, [](Context& c) { openColourGamut(c); }, nullptr, false, false,
         [](QDialog* dialog) {
             if (auto* gamut = qobject_cast<ColourGamutDialog*>(dialog))
                 gamut->addButton()->click();
         }},
        {"firmware_read", Stage::Main, [](Context& c) { clickCabinetButton(c, "rightTabDownloadBtn"); }},
        {"firmware_upgrade", Stage::Main, [](Context& c) { clickCabinetButton(c, "rightTabUploadBtn"); }},
        // The rig's sending card is a model the plug-in does not set up: its
        // settings button warns.
        {"drawer_settings", Stage::Main, [](Context& c) { clickDrawerButton(drawerButton(c, "btn_settings_")); }},
        {"seam_split_cabinet", Stage::Main, [](Context& c) { clickSeamButton(c, "panelModeButton"); },
         "SeamAdjustMainWidget", true},
        {"multi_batch_correction", Stage::Main,
         [](Context& c) {
             showPage(c, c.window->widgets().deviceToolWidget());
             c.window->widgets().deviceToolWidget()->getMultiBatchBtn()->click();
         },
         "MultiBatchAdjustMainWidget", false, false, nullptr, startCorrection, insideCorrection},
        {"multi_batch_balance", Stage::Main,
         [](Context&) {
             MultiBatchCoefficientAdjustWidget* panel = runningPanel();
             QVERIFY(panel && panel->balanceButton()->isVisible() && panel->balanceButton()->isEnabled());
             panel->balanceButton()->click();
             QVERIFY(panelIdle(panel));
             QVERIFY(QTest::qWaitFor(
                 [panel] {
                     return !panel->balanceDialog()->isUploading()
                            && !panel->balanceDialog()->processingWidget()->isVisible();
                 },
                 30000));
         },
         "BalanceAdjustDialog", false, false, nullptr, startCorrection, nullptr, startedRun},
        // The right-hand panel's pages as the user shows them, looked at in
        // the main window: the cabinet's properties with a cabinet picked,
        // the Colour page, and the Advanced page's pre-stored picture.
        {"pane_cabinet", Stage::Main,
         [](Context& c) {
             QVERIFY(selectFirstCabinet(c));
             showPane(c, 0);
         },
         nullptr, false, true},
        {"pane_colour", Stage::Main,
         [](Context& c) {
             showPane(c, 1);
             // Scrolled down to the colour gamut section at the page's end.
             auto* gamut = c.window->findChild<ColourGamutWidget*>();
             QVERIFY(gamut);
             for (QWidget* up = gamut->parentWidget(); up; up = up->parentWidget()) {
                 if (auto* area = qobject_cast<QScrollArea*>(up)) {
                     area->ensureWidgetVisible(gamut->customButton());
                     break;
                 }
             }
             QCoreApplication::processEvents();
         },
         nullptr, false, true},
        {"pane_advanced", Stage::Main,
         [](Context& c) {
             KvTabWidget* tabs = c.window->widgets().rightTabWidget();
             const int index
                 = tabs->indexOf(c.window->findChild<QWidget*>(QStringLiteral("AdvanceTabWidgetScrollArea")));
             QVERIFY(index >= 0);
             showPane(c, index);
             QVERIFY(tabs->currentIndex() == index);
         },
         nullptr, false, true},
        // The Monitor tab's cabinet page, the cabinet library's error box and
        // the online send's answer.
        {"monitor_cabinet", Stage::Main, [](Context& c) { openMonitorCabinet(c); }, nullptr, false, true},
        {"cabinet_library_error", Stage::Main, [](Context& c) { cabinetStrip(c)->addCabinetButton()->click(); },
         nullptr, false, false, editNoCabinet},
        {"send_online", Stage::Main,
         [](Context& c) { clickCardJob(c, c.window->widgets().editToolWidget()->getSendBtn()); }},
        // The title bar's restore: the window at its normal size, which
        // must lie whole on a small screen as well.
        {"main_window_restored", Stage::Main,
         [](Context& c) {
             QAbstractButton* restore = c.window->getTitleBar()->titleButton(TessmateSpace::TitleBar::RestoreButton);
             QVERIFY(restore);
             restore->click();
             QVERIFY(QTest::qWaitFor([&] { return !c.window->isMaximized(); }, 5000));
         },
         nullptr, false, true},
        // The title bar's ✕ of the main window (the monitoring pages are
        // pages of it): its question, whose close roads keep the design.
        {"main_window_close", Stage::Main,
         [](Context& c) {
             if (!c.window->isProjectModified())
                 nudgeCabinet(c);
             QVERIFY(c.window->isProjectModified());
             c.window->getTitleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->click();
             QVERIFY(c.window->isVisible());
         }},
        {"main_window_offline", Stage::Offline, nullptr},
        {"offline_add_devices", Stage::Offline,
         [](Context& c) { clickDrawerButton(c.window->widgets().addOfflineDevicesButton()); }},
        {"offline_clear_devices", Stage::Offline,
         [](Context& c) { clickDrawerButton(c.window->widgets().clearOfflineDevicesButton()); }},
        {"device_matching", Stage::Offline,
         [](Context& c) {
             showPage(c, c.window->widgets().editToolWidget());
             c.window->widgets().editToolWidget()->getSendBtn()->click();
         },
         nullptr, false, false, nullptr, matchDevices},
    };
    return rows;
}

} // namespace

class TestSweepWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windows_data();
    void windows();
    void selectedTextContrast_data();
    void selectedTextContrast();

private:
    // Inspects, pictures and closes by each road a dialog the user met.
    int answer(QDialog* dialog);
    QString answerFile(const ModalSeam::FileQuestion& question);
    void look(QWidget* window, bool modal);
    void roads(QWidget* window);
    void switchLanguage(const QString& name);
    bool openMainWindow();
    bool openOfflineDesign();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_files;
    DeviceSupportConfig m_support;
    Context m_context;
    QString m_language;
    QString m_suffix;
    QString m_row;
    int m_shots = 0;
    int m_depth = 0;
    // The new online design accepted (the road into the main window).
    bool m_acceptDesign = false;
    // The online design left for a new offline one, its save question
    // answered "不保存".
    bool m_leaveDesign = false;
    bool m_offline = false;
    bool m_preparing = false;
    bool m_mainFailed = false;
    QString m_pickLanguage;
    QStringList m_keepsOnEsc;
    std::function<void(QDialog*)> m_inside;
    std::function<void(QDialog*)> m_deeper;
    QString m_pickedFile;
    std::function<int(QDialog*)> m_reply;
    sweep::Inspector* m_inspector = nullptr;
    sweep::Tally m_tally;
    QStringList m_toolTipped;
};

void TestSweepWindows::initTestCase()
{
    QVERIFY(m_env.setUp());
    QVERIFY(m_files.isValid());
    QVERIFY(m_folder.create());
    ::ProgramFolder::setPath(m_folder.path());
    {
        // The rig's models; the sending card, as the program folder describes
        // its model, is not one the plug-in sets up.
        AdapterTest::CapabilityModel card;
        card.krelay = false;
        card.offlineKrelay = false;
        // Named as delivered: the windows show the models' real names.
        card.name = deliveredName(QStringLiteral("SendCard_0101.xml"));
        AdapterTest::CapabilityModel processor;
        processor.modelId = 0x1103;
        processor.deviceType = 1;
        processor.name = deliveredName(QStringLiteral("VideoProcessor_1103.xml"));
        QVERIFY(!card.name.isEmpty() && !processor.name.isEmpty());
        AdapterTest::loadCapabilities(m_folder.path() + AppConstants::DevicesFolder, {card, processor});
    }
    // The translations, pictures and cabinet types as the build lays them out.
    const QList<QPair<QString, QString>> trees{
        {QStringLiteral(TESSMATE_BIN_DIR "/Lang"), QStringLiteral("/Lang")},
        {QStringLiteral(TESSMATE_APP_SOURCE_DIR "/shell/programfolder/Resource"), QStringLiteral("/Resource")},
        {QStringLiteral(TESSMATE_BIN_DIR "/rcfgxFile"), QStringLiteral("/rcfgxFile")},
        // The monitor server the monitoring window starts.
        {QStringLiteral(TESSMATE_BIN_DIR "/zizezizAderod"), QStringLiteral("/zizezizAderod")}};
    for (const auto& tree : trees) {
        QDirIterator files(tree.first, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target
                = m_folder.path() + tree.second + QLatin1Char('/') + QDir(tree.first).relativeFilePath(file);
            QDir().mkpath(QFileInfo(target).path());
            QVERIFY(QFile::copy(file, target));
            QFile::setPermissions(target, QFile::permissions(file));
        }
    }
    {
        SystemConfigManager* manager = SystemConfigManager::getInstance();
        const QString folder
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder;
        QVERIFY(manager->loadSystemConfig(AppConstants::ConfigFile, folder));
        SystemConfig* config = manager->getSystemConfig();
        config->setLangType(AppConstants::LangZhCN);
        config->addRecentProject(m_files.filePath(QStringLiteral("Lobby wall.srcx")), QDateTime::currentDateTime());
        QVERIFY(manager->writeSystemConfig(AppConstants::ConfigFile, folder));
        SystemConfigManager::deleteInstance();
    }
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    qApp->setQuitOnLastWindowClosed(false);
    // The seam window's key dialog takes Esc as a key to bind, by design.
    m_keepsOnEsc << QStringLiteral("SeamShortCutKeyDialog") << QStringLiteral("GraphicalHotBackup");
    ModalSeam::setDialogAnswerer([this](QDialog* dialog) { return answer(dialog); });
    ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion& question) { return answerFile(question); });
    DeviceDataAdapter::getInstance()->setLinkWaits(AdapterTest::shortWaits());
    // The models the program folder names for firmware read-back.
    m_support.loadDeviceSupportFile(QStringLiteral(TESSMATE_BIN_DIR "/deciveSupport/deviceSupport.xml"));
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(&m_support);
    m_context.guider = new AppGuider;
    m_context.guider->setProjectFolder(m_files.path());
    m_context.guider->initialize();
    m_context.window = new MainWindow(m_context.guider->publisher());
    m_context.window->attachStartWindow(m_context.guider);
    m_context.guider->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_context.guider));
    QTRY_VERIFY_WITH_TIMEOUT(!m_context.guider->deviceListWidget()->getDeviceItemList().isEmpty(), 30000);
}

void TestSweepWindows::cleanupTestCase()
{
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    qInfo("findings per language and kind: %s", qPrintable(m_tally.summary()));
    qInfo("cuts met that tests/fixtures/known-cuts.txt lists: %d", int(sweep::knownCutsMet().size()));
    for (const QString& key : sweep::unlistedCutsMet())
        qInfo("cut not listed: %s", qPrintable(key));
    // The unreadable texts still to mend (SweepChecks.h's pending list).
    for (const QString& line : m_tally.pending())
        qInfo("pending: %s", qPrintable(line));
    for (const QString& line : m_toolTipped)
        qInfo("whole in its tool tip: %s", qPrintable(line));
    delete m_context.window;
    delete m_context.guider;
    for (const ProcessEntry& entry :
         ProcessControl::findByNameUnder(ProcessControl::executableName(QStringLiteral("statushost")), m_folder.path()))
        ProcessControl::terminate(entry.pid, 3000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(nullptr);
    AdapterTest::stopAdapter(m_folder);
    DeviceCapabilityCollection::deleteInstance();
}

void TestSweepWindows::windows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("language");
    // Window by window, each in the six languages: the start window's rows
    // come before the main window is opened on the rig.
    // The desktop variants' few: the windows whose face, size or place the
    // variant tries, in one language.
    static const QHash<QString, sweep::Subset> subsets{
        {QStringLiteral("seriffonts"), {{"start_window", "main_window_close"}, {"en"}}},
        {QStringLiteral("scale150"), {{"multi_batch_correction", "cabinet_editor_more"}, {"en"}}},
        {QStringLiteral("1366x768"),
         {{"seams", "multi_batch_correction", "new_online_no_cabinet", "main_window_restored"}, {"en"}}},
    };
    for (int r = 0; r < ::windows().size(); ++r) {
        for (int l = 0; l < languages().size(); ++l)
            if (sweep::takes(subsets, QLatin1String(::windows().at(r).name), QLatin1String(languages().at(l).suffix)))
                QTest::addRow("%s %s", ::windows().at(r).name, languages().at(l).suffix) << r << l;
    }
}

void TestSweepWindows::windows()
{
    QFETCH(int, row);
    QFETCH(int, language);
    const Row& what = ::windows().at(row);
    m_row = QLatin1String(what.name);
    m_suffix = QLatin1String(languages().at(language).suffix);
    m_shots = 0;
    if (!what.prepare && correctionWindow()) {
        // The run the rows before kept open ends by the window's ✕.
        QAbstractButton* close = sweep::closeButton(correctionWindow());
        QVERIFY(close);
        close->click();
        QVERIFY(QTest::qWaitFor(
            [&] {
                return m_context.window->isVisible()
                       && !m_context.window->widgets().multiBatchJob()->dialog()->holdsCapture();
            },
            60000));
    }
    if (what.stage == Stage::Main && !m_context.window->isVisible() && !correctionWindow()) {
        QVERIFY2(!m_mainFailed, "the main window did not open");
        m_mainFailed = true;
        // The design's screen is named in the language it was made in.
        switchLanguage(AppConstants::LangEn);
        QVERIFY(openMainWindow());
        m_mainFailed = false;
    }
    if (what.stage == Stage::Offline && !m_offline) {
        QVERIFY2(!m_mainFailed, "the offline design did not open");
        m_mainFailed = true;
        // From the language file's Russian straight to the ribbon's English.
        switchLanguage(AppConstants::LangEn);
        QVERIFY(openOfflineDesign());
        m_mainFailed = false;
    }
    switchLanguage(languages().at(language).name);
    if (QTest::currentTestFailed())
        return;

    sweep::Inspector inspector(language == 0);
    m_inspector = &inspector;
    // The windows shown before the click (a dialog made once and shown by
    // each click is new each time it is shown).
    QSet<QWidget*> before;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            before << top;
    }
    if (what.keepsOnEsc)
        m_keepsOnEsc << QLatin1String(what.later);
    m_inside = what.inside;
    m_deeper = what.deeper;
    m_pickedFile = what.pickedFile;
    m_reply = what.reply;
    if (what.prepare) {
        m_preparing = true;
        what.prepare(m_context);
        m_preparing = false;
        if (QTest::currentTestFailed()) {
            m_inspector = nullptr;
            return;
        }
        before.clear();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                before << top;
        }
    }
    if (what.stage != Stage::Start && !what.inMainWindow && what.open
        && m_context.window->widgets().toolTabWidget()->currentWidget() == m_context.window->widgets().monitorWidget())
        showPage(m_context, m_context.window->widgets().projectToolWidget());
    if (what.open)
        what.open(m_context);
    if (QTest::currentTestFailed())
        return;
    QCoreApplication::processEvents();
    if (what.later) {
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->isVisible() && top->inherits(what.later))
                        return true;
                }
                return false;
            },
            20000));
    }
    // The work the click started ends before its windows are looked at (on a
    // slow machine its wait dialog is still up).
    if (!workEnded())
        m_inspector->findings << sweep::Finding{QStringLiteral("wait"), QStringLiteral("the row's work"),
                                                QStringLiteral("its wait dialog does not end")};
    // The windows the click opened without a modal loop (the modal ones
    // were looked at and closed by the answerer), or the stage's own window.
    QList<QPointer<QWidget>> opened;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !before.contains(top))
            opened << top;
    }
    if (!what.open) {
        QWidget* stage = what.stage == Stage::Start ? static_cast<QWidget*>(m_context.guider) : m_context.window;
        if (what.stage != Stage::Start) {
            // Every page of the ribbon.
            KvTabWidget* tabs = m_context.window->widgets().toolTabWidget();
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->widget(i))
                    continue;
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                look(stage, false);
            }
            tabs->setCurrentIndex(current);
        } else {
            look(stage, false);
        }
    } else if (what.inMainWindow) {
        look(m_context.window, false);
    }
    // Looks at and ends each window shown now that is not in `known`.
    const auto endTheNew = [this](const QSet<QWidget*>& known) {
        QList<QPointer<QWidget>> fresh;
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other->isVisible() && !known.contains(other))
                fresh << other;
        }
        for (const QPointer<QWidget>& other : fresh) {
            if (other && other->isVisible())
                look(other, false);
            if (other && other->isVisible())
                roads(other);
        }
    };
    QSet<QWidget*> shown = before;
    for (const QPointer<QWidget>& other : opened)
        shown << other.data();
    // One window's close may take others with it.
    for (const QPointer<QWidget>& top : opened) {
        if (!top || !top->isVisible())
            continue;
        look(top, false);
        if (top && what.within) {
            // The windows the user opens in it without a modal loop.
            what.within(m_context, top);
            if (QTest::currentTestFailed())
                return;
            endTheNew(shown);
        }
        if (top)
            roads(top);
    }
    // A window's end may open the next one (the hot-backup guide's opens the editor).
    endTheNew(shown);
    if (what.stage != Stage::Start && !what.prepare) {
        // A window that stands in for the main window gives it back when it
        // ends (the correction window once the cards have their settings).
        QVERIFY(QTest::qWaitFor(
            [&] {
                return m_context.window->isVisible()
                       && !m_context.window->widgets().multiBatchJob()->dialog()->holdsCapture();
            },
            60000));
    }
    m_inspector = nullptr;
    m_inside = nullptr;
    m_deeper = nullptr;
    m_pickedFile.clear();
    m_reply = nullptr;
    const QStringList lines = m_tally.add(m_suffix, inspector.findings);
    m_toolTipped << inspector.toolTipped;
    QVERIFY2(m_shots > 0,
             qPrintable(QStringLiteral("the row opened no window (status: %1)")
                            .arg(m_context.window->isVisible() ? m_context.window->statusText() : QString())));
    // One line: a run's log summary keeps only the first line of a failure.
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QStringLiteral(" | "))));
}

// Selected text is read in the selection colours of the desktop (the
// application's palette), which the program leaves to it; selection colours a
// style sheet of the program sets are its own, and checked. Focus, and with it
// the active selection colours, may come before or after the look: the same
// findings either way.
void TestSweepWindows::selectedTextContrast_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<QString>("ground");
    QTest::addColumn<bool>("found");
    QTest::addRow("the desktop's, pale") << true << QStringLiteral("#b0b0b0") << false;
    QTest::addRow("the program's own, pale") << false << QStringLiteral("#b0b0b0") << true;
    QTest::addRow("the program's own, dark enough") << false << QStringLiteral("#202060") << false;
}

void TestSweepWindows::selectedTextContrast()
{
    QFETCH(bool, desktop);
    QFETCH(QString, ground);
    QFETCH(bool, found);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    QDialog dialog;
    if (desktop) {
        QPalette look = before;
        look.setColor(QPalette::Highlight, QColor(ground));
        look.setColor(QPalette::HighlightedText, Qt::white);
        QApplication::setPalette(look);
    } else {
        dialog.setStyleSheet(
            QStringLiteral("QSpinBox{selection-background-color:%1;selection-color:#ffffff;}").arg(ground));
    }
    // A spin box, whose box the application's style sheet leaves in the
    // palette's selection colours, as the brightness dialog's.
    auto* spin = new QSpinBox(&dialog);
    spin->setRange(0, 255);
    spin->setValue(100);
    spin->setGeometry(20, 20, 120, 28);
    dialog.resize(200, 80);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const bool focused : {false, true}) {
        if (focused) {
            dialog.activateWindow();
            spin->setFocus();
            QVERIFY(QTest::qWaitFor([&] { return spin->hasFocus(); }));
        }
        spin->selectAll();
        sweep::Inspector inspector(false);
        inspector.inspect(&dialog);
        QStringList contrasts;
        for (const sweep::Finding& f : inspector.findings) {
            if (f.kind == QLatin1String("contrast"))
                contrasts << f.where + QLatin1Char(' ') + f.text;
        }
        QVERIFY2(contrasts.isEmpty() == !found, qPrintable(contrasts.join(QLatin1Char('\n'))));
    }
}

void TestSweepWindows::switchLanguage(const QString& name)
{
    if (m_context.guider->currentLanguage() == name)
        return;
    if (correctionWindow()) {
        // While the correction window stands in for the main window, the
        // language comes through the file the plug-in writes.
        QString why;
        QVERIFY2(
            SafeFile::write(KRelaySharedFiles::languageIniPath(), "[General]\nLanguage=" + name.toUtf8() + "\n", &why),
            qPrintable(why));
    } else if (m_context.window->isVisible()) {
        // The ribbon's language combo, as the user picks an entry.
        ComboBoxEx* combo = m_context.window->widgets().languageCombo();
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->getItemText(i) == name)
                combo->setCurrentIndex(i);
        }
    } else {
        // The start window's language button and its dialog.
        m_pickLanguage = name;
        m_context.guider->functionButtons().at(3)->click();
        m_pickLanguage.clear();
    }
    QTRY_COMPARE(m_context.guider->currentLanguage(), name);
}

bool TestSweepWindows::openMainWindow()
{
    // The start window has read the screens the rig holds, which the online
    // design starts from (a user waits for its list as well).
    if (!QTest::qWaitFor([&] { return !m_context.guider->publisher()->getScreenDataList()->isEmpty(); }, 30000))
        return false;
    m_acceptDesign = true;
    m_context.guider->functionButtons().at(1)->click();
    m_acceptDesign = false;
    // Open once its cabinets are shown online: the refresh that marks them
    // may not have begun when the window first shows, on a busy machine.
    return QTest::qWaitFor(
        [&] {
            if (!m_context.window->isVisible() || DeviceDataAdapter::getInstance()->isUpdating()
                || !m_context.window->currentScene())
                return false;
            const QList<CabinetControl*> cabinets = m_context.window->currentScene()->cabinetsInScene();
            return std::any_of(cabinets.begin(), cabinets.end(),
                               [](const CabinetControl* cabinet) { return cabinet->isOnline(); });
        },
        30000);
}

// The user leaves the online design by the main window's ✕ ("不保存") and
// makes a new offline one from the start window.
bool TestSweepWindows::openOfflineDesign()
{
    m_leaveDesign = true;
    m_context.window->getTitleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->click();
    m_leaveDesign = false;
    if (!QTest::qWaitFor([&] { return m_context.guider->isVisible() && !m_context.window->isVisible(); }, 30000))
        return false;
    m_offline = true;
    m_acceptDesign = true;
    m_context.guider->functionButtons().at(0)->click();
    m_acceptDesign = false;
    if (!QTest::qWaitFor([&] { return m_context.window->isVisible(); }, 30000) || !m_context.window->currentScene())
        return false;
    const QList<DrawerItem*> items = m_context.window->widgets().deviceDrawer()->drawerItemList();
    return !items.isEmpty() && !items.first()->getBOnline();
}

void TestSweepWindows::look(QWidget* window, bool modal)
{
    if (modal)
        m_inspector->onTop(static_cast<QDialog*>(window));
    m_inspector->inspect(window);
    sweep::checkRoom(window, &m_inspector->findings);
    if (modal) {
        sweep::checkCentred(static_cast<QDialog*>(window), &m_inspector->findings);
        sweep::checkOverOwner(static_cast<QDialog*>(window), &m_inspector->findings);
    }
    const QString file = QStringLiteral("%1_%2_%3.png").arg(m_row).arg(++m_shots).arg(m_suffix);
    const QPixmap shot = window->grab();
    QVERIFY2(gallery::save(shot, Area, file), qPrintable(file));
    // A desktop variant pictures the whole screen too: where the window lies
    // and what lies over it.
    if (!qEnvironmentVariableIsEmpty("TESSMATE_SWEEP_VARIANT") && window->screen()) {
        const QString whole = QStringLiteral("%1_%2_%3_screen.png").arg(m_row).arg(m_shots).arg(m_suffix);
        QVERIFY2(gallery::save(window->screen()->grabWindow(0), Area, whole), qPrintable(whole));
    }
}

// Each road a user has out of a window; each must end it through its own
// close (a dialog's finished signal, a window's close event).
void TestSweepWindows::roads(QWidget* window)
{
    QPointer<QWidget> guard(window);
    auto* dialog = qobject_cast<QDialog*>(window);
    const bool deleteOnClose = window->testAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    struct Road
    {
        QString name;
        std::function<bool()> take; // false: the window has no such road
    };
    const QList<Road> roads{
        {QStringLiteral("Esc"),
         [&] {
             if (!dialog || m_keepsOnEsc.contains(QLatin1String(window->metaObject()->className())))
                 return false;
             QTest::keyClick(window, Qt::Key_Escape);
             return true;
         }},
        {QStringLiteral("title bar close"),
         [&] {
             if (QAbstractButton* close = sweep::closeButton(window))
                 close->click();
             else if (window->windowFlags() & Qt::FramelessWindowHint)
                 return false;
             else
                 window->close();
             return true;
         }},
        {QStringLiteral("Cancel"),
         [&] {
             for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                 if (sweep::shown(button) && sweep::isCancel(button)) {
                     button->click();
                     return true;
                 }
             }
             return false;
         }},
    };
    class CloseSeen : public QObject
    {
    public:
        int closes = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            closes += event->type() == QEvent::Close ? 1 : 0;
            return false;
        }
    } seen;
    for (const Road& road : roads) {
        if (!guard)
            break;
        window->show();
        window->raise();
        window->activateWindow();
        QCoreApplication::processEvents();
        window->installEventFilter(&seen);
        seen.closes = 0;
        int finished = 0;
        const QMetaObject::Connection counting
            = dialog ? connect(dialog, &QDialog::finished, this, [&] { ++finished; }) : QMetaObject::Connection();
        const bool taken = road.take();
        QCoreApplication::processEvents();
        if (guard) {
            disconnect(counting);
            window->removeEventFilter(&seen);
        }
        if (!taken) {
            // Shown for a road it does not have: left as it was found.
            if (guard && window->isVisible())
                window->hide();
            continue;
        }
        const bool ended = guard && !window->isVisible() && (dialog ? finished > 0 : seen.closes > 0);
        if (!ended)
            m_inspector->findings << sweep::Finding{QStringLiteral("close"),
                                                    sweep::nameOf(guard ? window : m_context.guider),
                                                    road.name + QStringLiteral(" does not end it")};
        if (guard && window->isVisible())
            window->hide();
    }
    if (guard)
        window->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
}

int TestSweepWindows::answer(QDialog* dialog)
{
    if (auto* form = qobject_cast<CreateProjectForm*>(dialog); form && m_acceptDesign) {
        // The first cabinet type of the library, wired by the first pattern.
        for (TreeViewEx* tree : form->findChildren<TreeViewEx*>()) {
            if (tree->topLevelItemCount() > 0 && tree->topLevelItem(0)->childCount() > 0)
                tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
        }
        form->setAutoLineChecked(true);
        form->accept();
        return form->result();
    }
    if (auto* choice = qobject_cast<LanguageSelectedDialog*>(dialog); choice && !m_pickLanguage.isEmpty()) {
        choice->selectLanguage(m_pickLanguage);
        return QDialog::Accepted;
    }
    if (m_leaveDesign && dialog->inherits("CustomMessageBox"))
        return 1;
    if (m_preparing) {
        // On the way to the row's window: answered, not looked at.
        const int given = m_reply ? m_reply(dialog) : -1;
        return given >= 0 ? given : int(QDialog::Rejected);
    }
    // A row that works in the dialog over the dialog looks at the boxes that one opens too.
    const int deepest = m_deeper || !m_pickedFile.isEmpty() ? 2 : 1;
    if (!m_inspector || m_depth > deepest) {
        // A question met outside a row (or a box over a box's box): no.
        return QDialog::Rejected;
    }
    ++m_depth;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    (void)QTest::qWaitForWindowExposed(dialog);
    // The work the dialog starts as it opens (the colour gamut's read of the
    // cards) ends before the user can reach the dialog under its wait.
    if (!workEnded(dialog))
        m_inspector->findings << sweep::Finding{QStringLiteral("wait"), sweep::nameOf(dialog),
                                                QStringLiteral("its wait dialog does not end")};
    // The window system takes the raise in its own time (a box an answer
    // of the rig brings up while its owner is being raised).
    (void)QTest::qWaitFor(
        [dialog] {
            return QApplication::topLevelAt(dialog->mapToGlobal(dialog->rect().center())) == dialog
                   || QApplication::activeWindow() == dialog;
        },
        1000);
    look(dialog, true);
    if (m_depth == 1 && m_inside) {
        // Only the dialog over it is this row's: the one below was looked at
        // in its own row.
        const auto inside = std::move(m_inside);
        m_inside = nullptr;
        inside(dialog);
        // A list the user opened in it, looked at and closed as the user
        // does, by Esc.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->inherits("QComboBoxPrivateContainer")) {
                look(top, false);
                QTest::keyClick(top, Qt::Key_Escape);
                if (!QTest::qWaitFor([top] { return !top->isVisible(); }, 5000))
                    m_inspector->findings << sweep::Finding{QStringLiteral("close"), sweep::nameOf(top),
                                                            QStringLiteral("Esc does not end the list")};
            }
        }
    } else if (m_depth == 2 && m_deeper) {
        const auto deeper = std::move(m_deeper);
        m_deeper = nullptr;
        deeper(dialog);
        if (dialog->isVisible())
            look(dialog, true);
    }
    if (m_depth == 1 && m_reply) {
        const int given = m_reply(dialog);
        if (given >= 0) {
            --m_depth;
            return given;
        }
    }
    roads(dialog);
    --m_depth;
    return QDialog::Rejected;
}

// The toolkit's own file dialog, as the question asks it, looked at and
// cancelled.
QString TestSweepWindows::answerFile(const ModalSeam::FileQuestion& question)
{
    if (!m_inspector)
        return QString();
    // A chooser starts in the user's documents or home, here the test's own
    // home deep in the build folder: its path would be cut in the look-in
    // box where a user's is short. The dialog is looked at from /tmp.
    ModalSeam::FileQuestion shown = question;
    if (shown.dir.startsWith(QDir::homePath()))
        shown.dir = QFileInfo(shown.dir).isDir() ? QDir::tempPath()
                                                 : QDir(QDir::tempPath()).filePath(QFileInfo(shown.dir).fileName());
    const std::unique_ptr<QFileDialog> made = ModalSeam::fileDialog(shown);
    QFileDialog& dialog = *made;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    (void)QTest::qWaitForWindowExposed(&dialog);
    look(&dialog, true);
    roads(&dialog);
    if (m_pickedFile.isEmpty())
        return QString();
    // A file of the row's name that holds no type: the caller's answer to it.
    const QString picked = m_files.filePath(m_pickedFile);
    QFile broken(picked);
    if (!broken.open(QIODevice::WriteOnly) || broken.write("not a cabinet type\n") < 0)
        return QString();
    return picked;
}

QTEST_MAIN(TestSweepWindows)
#include "tst_sweep_windows.moc"
