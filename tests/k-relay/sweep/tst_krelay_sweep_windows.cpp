// The plug-in's own window and every dialog of its tool bar, its device list
// and its panes, in each of the six languages, opened on the rig as a user
// opens them: the window as the main program hosts it (through its entry)
// and as a program of its own, a click on a tool button, the device list's
// add button or a pane's button, with the device that offers the button
// chosen in the device tree. Each is
// checked as the main program's windows are (no text cut or elided where the
// window has room, no Chinese outside Chinese, no placeholder, no controls
// over each other, a dialog on top of its owner and a message box centred
// on it, every close road ending it through its own close), with one
// picture per window and language in the gallery. The plug-in window's own
// title bar close is taken too: hosted it hides the window, which the main
// program shows again; stand-alone it ends the program. The window is also
// looked at with each tab of its tab bars picked in turn, for each kind of
// device, every tab showing its whole caption.

#include "fixtures/KRelayRigSupport.h"
#include "fixtures/SweepChecks.h"

#include "fixtures/GallerySupport.h"

#include "BrowseDeviceTreeWidget.h"
#include "BrowseDeviceWidget.h"
#include "BrowseInfoConrtolWidget.h"
#include "BrowseInfoTemplateWidget.h"
#include "BrowseInfoWidget.h"
#include "BrowsePropertyInputWidget.h"
#include "BrowsePropertySystemWidget.h"
#include "BrowsePropertyWidget.h"
#include "BrowseViewPipBtnWidget.h"
#include "BrowseViewPipWidget.h"
#include "BrowseViewWidget.h"
#include "CabinetButton.h"
#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "CustomMessageBox.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "Dialog_Processing.h"
#include "DrawItemContentKrelay.h"
#include "DrawerItem.h"
#include "InitSystemCfgFile.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"
#include "KRelayPanelTables.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "MainBrowseWidget.h"
#include "MainToolBar.h"
#include "MainWindow.h"
#include "ModalSeam.h"
#include "NewTableWidget.h"
#include "PushButtonEx.h"
#include "SourceScene.h"
#include "SourceTypeDisplay.h"
#include "TabBarRd.h"
#include "TableWidgetEx.h"
#include "ToolButtonCombine.h"
#include "addDeviceDialog.h"
#include "krelaydll.h"
#include "kvwidgets/TitleBar.h"
#include "outputParas.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include <functional>
#include <memory>

using namespace KRelayTest;

namespace {

const QString Area = QStringLiteral("sweep");
const char* const Suffixes[] = {"zh", "en", "fr", "de", "es", "ru"};

// The window as the main program opens it, or as the program of its own.
enum class Stage { Hosted, Standalone };

struct Row
{
    const char* name;
    Stage stage;
    // The device the button needs, chosen in the tree first ("" none).
    const char* port;
    // What the user clicks in the window (none: the window itself).
    std::function<void(MainToolBar*, MainBrowseWidget*)> open;
    // A click inside the dialog that asks a further question of its own.
    std::function<void(QDialog*)> inner = nullptr;
    // The first question is answered yes (the dialog lies behind it).
    bool confirm = false;
    // After the look the user closes the plug-in window by its title bar.
    bool cross = false;
    // The window looked at once for every tab of its tab bars, each clicked
    // in turn as the user picks it.
    bool tabs = false;
};

const QString Processor = QStringLiteral("COM7");
const QString Backup = QStringLiteral("net/192.168.0.20,5200");

// The dialog's small picture button beside its path box.
void clickBrowse(QDialog* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (sweep::shown(button) && button->text().isEmpty() && button->size() == QSize(30, 30)) {
            button->click();
            return;
        }
    }
    qWarning("%s: no browse button", dialog->metaObject()->className());
}

// The add-device dialog's OK, with no port chosen or with a port (its row
// clicked first) whose devices the tree lists already.
void addPort(QDialog* dialog, const QString& port)
{
    auto* add = qobject_cast<addDeviceDialog*>(dialog);
    if (!add) {
        qWarning("not the add-device dialog");
        return;
    }
    NewTableWidget* table = add->table();
    for (int row = 0; row < table->rowCount() && !port.isEmpty(); ++row) {
        if (table->item(row, 0) && table->item(row, 0)->text() == port)
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                              table->visualItemRect(table->item(row, 0)).center());
    }
    QTest::mouseClick(add->okButton(), Qt::LeftButton);
}

// The user's click on a tab of a pane's tab bar.
void clickTab(QTabBar* bar, int index)
{
    if (index < 0 || index >= bar->count()) {
        qWarning("no tab %d", index);
        return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// The lower pane's preset page, as the user opens its tab.
BrowseInfoTemplateWidget* openPresets(MainBrowseWidget* browse)
{
    BrowseInfoWidget* info = browse->infoWidget();
    clickTab(info->tabWidget()->tabBar(), info->tabWidget()->indexOf(info->templateArea()));
    return info->templatePage();
}

// The first preset slot the user can click, holding a preset or empty.
void clickSlot(MainBrowseWidget* browse, bool filled)
{
    for (CabinetButton* slot : openPresets(browse)->templateButtons()) {
        if (sweep::shown(slot) && slot->isEnabled() && slot->getIsHasData() == filled) {
            QTest::mouseClick(slot, Qt::LeftButton);
            return;
        }
    }
    qWarning("no %s preset slot", filled ? "filled" : "empty");
}

// A page of the property pane, as the user opens its tab.
template<typename Page>
Page* openPage(MainBrowseWidget* browse, BrowsePropertyWidget::Page page, Page* (BrowsePropertyWidget::*widget)() const)
{
    BrowsePropertyWidget* pane = browse->propertyWidget();
    clickTab(pane->tabWidget()->getTabBar()->getTabBar(), pane->tabWidget()->indexOf(pane->page(page)));
    return (pane->*widget)();
}

// The input page of the property pane and a source chosen in its list by
// the keyboard until the page shows what is wanted (the device switches to
// each source passed on the way).
BrowsePropertyInputWidget* chooseSource(MainBrowseWidget* browse,
                                        const std::function<bool(BrowsePropertyInputWidget*)>& wanted)
{
    BrowsePropertyInputWidget* input
        = openPage(browse, BrowsePropertyWidget::Input, &BrowsePropertyWidget::inputWidget);
    Dialog_Processing* wait = static_cast<KRelayMainWindow*>(browse->window())->centralWindow()->processingDialog();
    for (int i = 0; i <= input->sourceBox()->count() && !wanted(input); ++i) {
        QTest::keyClick(input->sourceBox(), i == 0 ? Qt::Key_Home : Qt::Key_Down);
        (void)QTest::qWaitFor([wait] { return !wait->isVisible(); }, 20000);
    }
    if (!wanted(input))
        qWarning("no such source");
    return input;
}

// A source made of several inputs and the arrangement button it shows.
void openArrangement(MainBrowseWidget* browse)
{
    chooseSource(browse, [](BrowsePropertyInputWidget* input) { return input->configurationButton()->isVisible(); })
        ->configurationButton()
        ->click();
}

// The dual input, whose halves the processor sends independently, then
// the lower pane's control page and its first source button of the main
// picture.
void clickMainSource(MainBrowseWidget* browse)
{
    chooseSource(browse, [](BrowsePropertyInputWidget* input) {
        return input->sourceBox()->currentData().toInt() == KRelayDualDviSource;
    });
    BrowseInfoWidget* info = browse->infoWidget();
    clickTab(info->tabWidget()->tabBar(), info->tabWidget()->indexOf(info->controlArea()));
    const QList<SourceTypeDisplay*> sources = info->controlPage()->shownMainButtons();
    if (sources.isEmpty() || sources.first()->findChildren<QAbstractButton*>().isEmpty()) {
        qWarning("no source button");
        return;
    }
    // The wait dialog of the switch has come and gone: the user's click makes
    // the window the active one again.
    QApplication::setActiveWindow(browse->window());
    sources.first()->findChildren<QAbstractButton*>().first()->click();
}

const QList<Row>& rows()
{
    static const QList<Row> all{
        {"krelay_hosted", Stage::Hosted, "COM7", nullptr, nullptr, false, true},
        // Each device kind's pages: the processor, the one without input
        // source, the one of several inputs, the backup processor.
        {"krelay_tabs_processor", Stage::Hosted, "COM7", nullptr, nullptr, false, false, true},
        {"krelay_tabs_no_source", Stage::Hosted, "COM5", nullptr, nullptr, false, false, true},
        {"krelay_tabs_arrangement", Stage::Hosted, "COM6", nullptr, nullptr, false, false, true},
        {"krelay_tabs_backup", Stage::Hosted, "net/192.168.0.20,5200", nullptr, nullptr, false, false, true},
        {"krelay_language", Stage::Hosted, "",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->languageButton()->click(); }},
        {"krelay_firmware", Stage::Hosted, "COM7",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->firmwareButton()->click(); }, clickBrowse},
        {"krelay_self_test", Stage::Hosted, "COM7",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->selfTestButton()->click(); }},
        {"krelay_threshold", Stage::Hosted, "COM7",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->thresholdButton()->click(); }},
        {"krelay_mirror_flip", Stage::Hosted, "COM7",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->mirrorFlipButton()->click(); }},
        {"krelay_fn_key", Stage::Hosted, "COM7",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->fnKeyButton()->click(); }},
        {"krelay_input_backup", Stage::Hosted, "COM7",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->inputBackupButton()->click(); }},
        {"krelay_factory", Stage::Hosted, "COM7",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->factoryButton()->click(); }},
        {"krelay_preset_save", Stage::Hosted, "COM7",
         [](MainToolBar*, MainBrowseWidget* browse) { openPresets(browse)->saveTarget()->button()->click(); }},
        {"krelay_preset_delete", Stage::Hosted, "COM7",
         [](MainToolBar*, MainBrowseWidget* browse) { openPresets(browse)->deleteTarget()->button()->click(); }},
        {"krelay_preset_load", Stage::Hosted, "COM7",
         [](MainToolBar*, MainBrowseWidget* browse) { clickSlot(browse, true); }},
        {"krelay_preset_empty", Stage::Hosted, "COM7",
         [](MainToolBar*, MainBrowseWidget* browse) { clickSlot(browse, false); }},
        {"krelay_independent_send", Stage::Hosted, "COM7",
         [](MainToolBar*, MainBrowseWidget* browse) { clickMainSource(browse); }},
        {"krelay_arrangement", Stage::Hosted, "COM6",
         [](MainToolBar*, MainBrowseWidget* browse) { openArrangement(browse); }},
        {"krelay_no_source", Stage::Hosted, "COM5",
         [](MainToolBar*, MainBrowseWidget* browse) {
             openPage(browse, BrowsePropertyWidget::Input, &BrowsePropertyWidget::inputWidget)->applyButton()->click();
         }},
        {"krelay_zero_delay", Stage::Hosted, "net/192.168.0.20,5200",
         [](MainToolBar*, MainBrowseWidget* browse) {
             QTest::mouseClick(
                 openPage(browse, BrowsePropertyWidget::System, &BrowsePropertyWidget::systemWidget)->zeroDelayBox(),
                 Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
         }},
        {"krelay_layout_refused", Stage::Hosted, "COM8",
         [](MainToolBar*, MainBrowseWidget* browse) {
             BrowseViewWidget* view = browse->viewWidget();
             clickTab(view->tabWidget()->tabBar(), view->tabWidget()->indexOf(view->pipPage()));
             view->pipPage()->toolBar()->button(BrowseViewPipBtnWidget::HorizontalLay)->click();
         }},
        {"krelay_backup", Stage::Hosted, "net/192.168.0.20,5200",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->backupButton()->click(); }, nullptr, true},
        {"krelay_restore", Stage::Hosted, "net/192.168.0.20,5200",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->restoreButton()->click(); }, clickBrowse},
        {"krelay_add_device", Stage::Hosted, "",
         [](MainToolBar*, MainBrowseWidget* browse) { browse->deviceWidget()->addDeviceButton()->click(); }},
        {"krelay_add_none", Stage::Hosted, "",
         [](MainToolBar*, MainBrowseWidget* browse) { browse->deviceWidget()->addDeviceButton()->click(); },
         [](QDialog* dialog) { addPort(dialog, QString()); }},
        {"krelay_add_listed", Stage::Hosted, "",
         [](MainToolBar*, MainBrowseWidget* browse) { browse->deviceWidget()->addDeviceButton()->click(); },
         [](QDialog* dialog) { addPort(dialog, Processor); }},
        {"krelay_standalone_self_test", Stage::Standalone, "COM7",
         [](MainToolBar* bar, MainBrowseWidget*) { bar->selfTestButton()->click(); }},
        // Last: the stand-alone close quits the application, and no event
        // loop of this process runs after it.
        {"krelay_standalone", Stage::Standalone, "COM7", nullptr, nullptr, false, true},
    };
    return all;
}

QString devicesJson()
{
    QJsonArray devices;
    const QList<QPair<QString, int>> listed{
        {Processor, 0x1103}, {QStringLiteral("COM5"), 0x6105}, {QStringLiteral("COM6"), 0x6116}, {Backup, 0x1107}};
    for (const auto& device : listed)
        devices.append(QJsonObject{{QStringLiteral("PortName"), device.first},
                                   {QStringLiteral("DeviceID"), 0},
                                   {QStringLiteral("DeviceModelID"), device.second}});
    return QString::fromUtf8(QJsonDocument(devices).toJson(QJsonDocument::Compact));
}

} // namespace

class tst_krelay_sweep_windows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windows_data();
    void windows();

private:
    bool open(Stage stage);
    void close();
    bool switchLanguage(int language);
    bool select(const QString& port);
    bool closeByCross();
    int answer(QDialog* dialog);
    QString answerFile(const ModalSeam::FileQuestion& question);
    void look(QWidget* window, bool modal);
    void lookAtTabs();
    void checkTabCaptions();

    Environment m_env;
    ProgramFolder m_folder;
    QWidget m_host;
    Stage m_stage = Stage::Hosted;
    QPointer<KRelayMainWindow> m_window;
    std::unique_ptr<KRelayMainWindow> m_standalone;
    std::unique_ptr<InitSystemCfgFile> m_standaloneFiles;
    const Row* m_row = nullptr;
    QString m_suffix;
    int m_shots = 0;
    int m_depth = 0;
    sweep::Inspector* m_inspector = nullptr;
    sweep::Tally m_tally;
    QStringList m_toolTipped;
    ModalSeam::DialogAnswerer m_previousDialogs;
    ModalSeam::FileAnswerer m_previousFiles;
};

void tst_krelay_sweep_windows::initTestCase()
{
    QVERIFY(m_env.setUp(0.05));
    // The processor holds presets in slots 1 and 3, slot 2 is empty, and
    // sends its dual input's halves independently; another shows no input
    // source; the backup processor mirrors its first output; the one that
    // lays out its pictures shows its second picture on a screen 200 pixels
    // wide.
    QVERIFY(m_folder.create(
        withBlobs(krelayRigText(), {blob(QStringLiteral("COM7|0"), 0x02200000 + 120, QByteArray(1, '\x05')),
                                    blob(QStringLiteral("COM7|0"), 0x020001A4, QByteArray(1, '\xA8')),
                                    blob(QStringLiteral("COM5|0"), 0x02200000 + 0x2D, QByteArray(1, '\xFF')),
                                    blob(Backup + QStringLiteral("|0"), 0x0200003A, QByteArray(1, '\x02')),
                                    blob(QStringLiteral("COM8|0"), 0x0200002C, QByteArray("\xC8\x00", 2)),
                                    blob(QStringLiteral("COM8|0"), 0x02200000 + 0x30, QByteArray(1, '\x01'))})));
    // The descriptions and translations as the build lays them out.
    QVERIFY(QFile::link(descriptionFolder(), m_folder.path() + QStringLiteral("/KRelayRC/Devices")));
    QVERIFY(QFile::link(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang"),
                        m_folder.path() + QStringLiteral("/KRelayRC/Lang")));
    MainWindow::setProgramFolder(m_folder.path());
    QVERIFY(m_folder.startServer());
    qApp->setQuitOnLastWindowClosed(false);
    m_previousDialogs = ModalSeam::setDialogAnswerer([this](QDialog* dialog) { return answer(dialog); });
    m_previousFiles
        = ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion& question) { return answerFile(question); });
    // The main program's window the plug-in's window is given as parent.
    m_host.resize(400, 300);
    m_host.show();
}

void tst_krelay_sweep_windows::cleanupTestCase()
{
    qInfo("findings per language and kind: %s", qPrintable(m_tally.summary()));
    qInfo("cuts met that tests/fixtures/known-cuts.txt lists: %d", int(sweep::knownCutsMet().size()));
    for (const QString& key : sweep::unlistedCutsMet())
        qInfo("cut not listed: %s", qPrintable(key));
    // The unreadable texts still to mend (SweepChecks.h's pending list).
    for (const QString& line : m_tally.pending())
        qInfo("pending: %s", qPrintable(line));
    for (const QString& line : qAsConst(m_toolTipped))
        qInfo("whole in its tool tip: %s", qPrintable(line));
    close();
    ModalSeam::setDialogAnswerer(m_previousDialogs);
    ModalSeam::setFileAnswerer(m_previousFiles);
    MainWindow::setProgramFolder(QString());
    m_folder.killServers();
}

void tst_krelay_sweep_windows::windows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("language");
    // The desktop variant's few: the tabs and the restore dialog, whose
    // style sheets name the Windows fonts, in one language.
    static const QHash<QString, sweep::Subset> subsets{
        {QStringLiteral("seriffonts"), {{"krelay_tabs_processor", "krelay_restore"}, {"en"}}},
    };
    for (int r = 0; r < rows().size(); ++r) {
        for (int l = 0; l < 6; ++l)
            if (sweep::takes(subsets, QLatin1String(rows().at(r).name), QLatin1String(Suffixes[l])))
                QTest::addRow("%s %s", rows().at(r).name, Suffixes[l]) << r << l;
    }
}

void tst_krelay_sweep_windows::windows()
{
    QFETCH(int, row);
    QFETCH(int, language);
    const Row& what = rows().at(row);
    m_row = &what;
    m_suffix = QLatin1String(Suffixes[language]);
    m_shots = 0;
    if (!m_window || m_stage != what.stage)
        QVERIFY2(open(what.stage), "the plug-in's window did not open on the rig");
    QVERIFY(switchLanguage(language));
    if (*what.port)
        QVERIFY2(select(QLatin1String(what.port)), what.port);

    // What the event loop lays out before the user looks.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    sweep::Inspector inspector(language == 0);
    m_inspector = &inspector;
    MainWindow* central = m_window->centralWindow();
    QSet<QWidget*> before;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            before << top;
    }
    if (what.open) {
        // The user's click lands in the window, which a window manager then
        // makes the active one (the offscreen platform leaves a closed
        // dialog's window the focus window).
        QApplication::setActiveWindow(m_window);
        what.open(central->getToolBar(), central->getBrowseWidget());
        QCoreApplication::processEvents();
    } else if (what.tabs) {
        lookAtTabs();
    } else {
        look(m_window, false);
    }
    if (what.cross)
        QVERIFY2(closeByCross(), "the plug-in window did not come back as its program shows it");
    // What the click opened without a modal loop (the language list).
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !before.contains(top) && !qobject_cast<Dialog_Processing*>(top)) {
            look(top, false);
            top->hide();
        }
    }
    m_inspector = nullptr;
    m_row = nullptr;
    // Each language is offered under its own name, Chinese in Chinese.
    const QStringList names = KRelayMainWindow::knownLanguages();
    inspector.findings.erase(std::remove_if(inspector.findings.begin(), inspector.findings.end(),
                                            [&names](const sweep::Finding& f) {
                                                return f.kind == QLatin1String("cjk") && names.contains(f.text);
                                            }),
                             inspector.findings.end());
    const QStringList lines = m_tally.add(m_suffix, inspector.findings);
    m_toolTipped << inspector.toolTipped;
    QVERIFY2(m_shots > 0, "the row opened no window");
    // One line: a run's log summary keeps only the first line of a failure.
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QStringLiteral(" | "))));
}

bool tst_krelay_sweep_windows::open(Stage stage)
{
    close();
    m_stage = stage;
    KRelayGlobals::setOnline(true);
    if (stage == Stage::Hosted) {
        // The main program's call: the devices of its design, online, its
        // window as parent.
        QStringList args{QStringLiteral("Tessmate"), QStringLiteral("-sender"), devicesJson()};
        if (KRelayMainDll(args.size(), &args, true, 1920, 1080, &m_host, false) != 0)
            return false;
        m_window = KRelayEntry::mainWindow();
    } else {
        // As the program's own start does it: the server's devices listed.
        m_standalone = std::make_unique<KRelayMainWindow>(QList<DeviceBaseInfo>{}, true, nullptr);
        m_standalone->updateWidgetUI();
        m_standaloneFiles = std::make_unique<InitSystemCfgFile>();
        connect(m_standaloneFiles.get(), &InitSystemCfgFile::signalNotifyChangeLanguage, m_standalone.get(),
                &KRelayMainWindow::slot_languageChanged);
        connect(m_standalone.get(), &KRelayMainWindow::signal_notifyWriteLanguageIni, m_standaloneFiles.get(),
                &InitSystemCfgFile::slot_WriteCurNewLanguage);
        if (!m_standaloneFiles->LoadIni())
            return false;
        m_standalone->show();
        m_window = m_standalone.get();
    }
    if (!m_window || !QTest::qWaitForWindowExposed(m_window))
        return false;
    // Maximized on a 1920 x 1080 screen (the test's screen is smaller).
    m_window->showNormal();
    m_window->setGeometry(0, 0, 1920, 1040);
    BrowseDeviceTreeWidget* tree = m_window->centralWindow()->getBrowseWidget()->deviceWidget()->deviceTree();
    return QTest::qWaitFor([&] { return tree->shownDevice() != nullptr; }, 30000)
           && QTest::qWaitFor([&] { return !m_window->centralWindow()->processingDialog()->isVisible(); }, 20000);
}

void tst_krelay_sweep_windows::close()
{
    if (m_standalone) {
        m_standaloneFiles.reset();
        m_standalone.reset();
    } else if (m_window) {
        Release();
    }
    m_window = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeviceDataAdapterForKrelay::deleteInstance();
}

// The tool bar's language list, as the user picks an entry.
bool tst_krelay_sweep_windows::switchLanguage(int language)
{
    const QString label = KRelayMainWindow::knownLanguages().at(language);
    ComboBoxEx* combo = m_window->languageComboBox();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->getItemText(i) == label && combo->currentIndex() != i)
            combo->setCurrentIndex(i);
    }
    return QTest::qWaitFor([&] { return m_window->centralWindow()->currentLanguage() == label; }, 5000);
}

// The user's click on the device's box in the tree, until its read is done.
bool tst_krelay_sweep_windows::select(const QString& port)
{
    BrowseDeviceTreeWidget* tree = m_window->centralWindow()->getBrowseWidget()->deviceWidget()->deviceTree();
    if (tree->shownDevice() && tree->shownDevice()->getDeviceBaseInfo().getCommPortName() == port)
        return true;
    for (DrawerItem* entry : tree->entries()) {
        for (DrawItemContentKrelay* content : entry->findChildren<DrawItemContentKrelay*>()) {
            for (CheckBoxEx* box : content->checkBoxes()) {
                DeviceSendCardParas* record = DrawItemContentKrelay::recordOf(box);
                if (!record || record->getDeviceBaseInfo().getCommPortName() != port)
                    continue;
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
                return QTest::qWaitFor(
                    [&] {
                        return tree->shownDevice() && tree->shownDevice()->getDeviceBaseInfo().getCommPortName() == port
                               && !m_window->centralWindow()->processingDialog()->isVisible();
                    },
                    30000);
            }
        }
    }
    return false;
}

void tst_krelay_sweep_windows::look(QWidget* window, bool modal)
{
    if (modal)
        m_inspector->onTop(static_cast<QDialog*>(window));
    m_inspector->inspect(window);
    sweep::checkRoom(window, &m_inspector->findings);
    if (modal)
        sweep::checkCentred(static_cast<QDialog*>(window), &m_inspector->findings);
    const QString file = QStringLiteral("%1_%2_%3.png").arg(QLatin1String(m_row->name)).arg(++m_shots).arg(m_suffix);
    QVERIFY2(gallery::save(window->grab(), Area, file), qPrintable(file));
}

// Every tab of the window's tab bars clicked in turn, the window looked at
// after each: a page may bring tab bars of its own, which are taken too.
// The first tab of each bar is picked again last, as the window opened.
void tst_krelay_sweep_windows::lookAtTabs()
{
    QList<QPair<QTabBar*, int>> seen;
    const auto next = [&]() -> QPair<QTabBar*, int> {
        for (QTabBar* bar : m_window->findChildren<QTabBar*>()) {
            if (!sweep::shown(bar))
                continue;
            for (int i = 0; i < bar->count(); ++i) {
                if (bar->isTabVisible(i) && bar->isTabEnabled(i) && !seen.contains(qMakePair(bar, i)))
                    return {bar, i};
            }
        }
        return {nullptr, -1};
    };
    Dialog_Processing* wait = m_window->centralWindow()->processingDialog();
    QList<QPair<QTabBar*, int>> first;
    for (QPair<QTabBar*, int> tab = next(); tab.first; tab = next()) {
        seen << tab;
        if (tab.first->currentIndex() != tab.second) {
            if (!std::any_of(first.cbegin(), first.cend(),
                             [&](const QPair<QTabBar*, int>& f) { return f.first == tab.first; }))
                first << qMakePair(tab.first, tab.first->currentIndex());
            clickTab(tab.first, tab.second);
            QCoreApplication::processEvents();
            (void)QTest::qWaitFor([wait] { return !wait->isVisible(); }, 20000);
        }
        QCOMPARE(tab.first->currentIndex(), tab.second);
        look(m_window, false);
        checkTabCaptions();
    }
    for (const QPair<QTabBar*, int>& f : first) {
        if (sweep::shown(f.first))
            clickTab(f.first, f.second);
    }
    QCoreApplication::processEvents();
}

// Every tab of the window's bars shows its whole caption: the window has
// room for them, a caption elided to its tool tip is cut all the same.
void tst_krelay_sweep_windows::checkTabCaptions()
{
    for (QTabBar* bar : m_window->findChildren<QTabBar*>()) {
        if (!sweep::shown(bar))
            continue;
        const bool upright = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QString caption = bar->tabToolTip(i).isEmpty() ? bar->tabText(i) : bar->tabToolTip(i);
            const QRect rect = bar->tabRect(i);
            const int room = (upright ? rect.height() : rect.width()) - 4;
            const int need = bar->fontMetrics().horizontalAdvance(caption);
            if (need > room)
                m_inspector->findings << sweep::Finding{
                    QStringLiteral("cut tab"), sweep::nameOf(bar),
                    QStringLiteral("%1 (%2 px in %3)").arg(caption).arg(need).arg(room)};
        }
    }
}

// The plug-in window's title bar close, as the user clicks it: it ends the
// window through its own close, asks nothing that escapes the close roads,
// and hosted keeps the window for the main program, which shows it again;
// stand-alone it ends the program (the next start shows a window again).
bool tst_krelay_sweep_windows::closeByCross()
{
    sweep::CloseCount closes;
    MainWindow* central = m_window->centralWindow();
    m_window->installEventFilter(&closes);
    qApp->setProperty("ExitCmd", QVariant());
    QTest::mouseClick(m_window->getTitleBar()->titleButton(TessmateSpace::TitleBar::CloseButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!m_window)
        return false;
    m_window->removeEventFilter(&closes);
    if (closes.seen == 0 || m_window->isVisible())
        m_inspector->findings << sweep::Finding{QStringLiteral("close"), sweep::nameOf(m_window),
                                                QStringLiteral("title bar close does not end it")};
    const QString exit = qApp->property("ExitCmd").toString();
    qApp->setProperty("ExitCmd", QVariant());
    if (m_stage == Stage::Hosted) {
        // The main program's later open: the same window with its state.
        if (!exit.isEmpty() || !KRelayWindowIsOpen())
            return false;
        SetBaseInfoList(true, 1920, 1080, &m_host);
        SetKRelayWindowActiveShow();
    } else {
        if (exit != QLatin1String("-ExitKRelay"))
            return false;
        m_window->show();
    }
    if (!QTest::qWaitForWindowExposed(m_window) || m_window->centralWindow() != central)
        return false;
    m_window->showNormal();
    m_window->setGeometry(0, 0, 1920, 1040);
    BrowseDeviceTreeWidget* tree = central->getBrowseWidget()->deviceWidget()->deviceTree();
    return tree->shownDevice() && tree->shownDevice()->getDeviceBaseInfo().getCommPortName() == Processor;
}

int tst_krelay_sweep_windows::answer(QDialog* dialog)
{
    if (!m_inspector || m_depth > 1)
        return QDialog::Rejected;
    ++m_depth;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    (void)QTest::qWaitForWindowExposed(dialog);
    look(dialog, true);
    const bool first = m_depth == 1;
    if (m_row->inner && first)
        m_row->inner(dialog);
    sweep::closeRoads(dialog, false, m_inspector);
    --m_depth;
    // Yes to the row's question: the dialog behind it is the row's.
    return first && m_row->confirm && qobject_cast<CustomMessageBox*>(dialog) ? QDialog::Accepted : QDialog::Rejected;
}

// The toolkit's own file dialog, as the question asks it, looked at and
// cancelled.
QString tst_krelay_sweep_windows::answerFile(const ModalSeam::FileQuestion& question)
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
    const std::unique_ptr<QFileDialog> dialog = ModalSeam::fileDialog(shown);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    (void)QTest::qWaitForWindowExposed(dialog.get());
    look(dialog.get(), true);
    sweep::closeRoads(dialog.get(), false, m_inspector);
    return QString();
}

QTEST_MAIN(tst_krelay_sweep_windows)
#include "tst_krelay_sweep_windows.moc"
