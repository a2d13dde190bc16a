// Screenshots of the shell's dialogs and widgets for eyes, once with the
// Chinese source texts and once in English, saved as PNG files into the
// gallery folder of the build tree.
#include "AddCabinetForm.h"
#include "AddCabinetImportForm.h"
#include "AddOffLineDevicesDialog.h"
#include "BackUpTableRow.h"
#include "ButtonGroupEx.h"
#include "CabinetButton.h"
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "CreateProjectForm.h"
#include "CustomListWidgetItem.h"
#include "EquipListWidget.h"
#include "LanguageSelectedDialog.h"
#include "LineEditEx.h"
#include "ListWidgetEx.h"
#include "LoadingDialog.h"
#include "MutexButtonEx.h"
#include "NewTableWidget.h"
#include "ShortcutKeysQTableWidget.h"
#include "ShortcutKeysTableWidgetDelegate.h"
#include "StatusBarWidget.h"
#include "StyleHelper.h"
#include "TableWidgetCustom.h"
#include "TestScreenDialog.h"
#include "ToolBtnCombinationWidget.h"
#include "TreeViewEx.h"
#include "Ui_CabinetsAlignmentDialog.h"
#include "Ui_DevicesMacthing.h"
#include "WidgetBoard.h"
#include "WidgetContent.h"
#include "WidgetControllBoard.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/ShellTestSupport.h"
#include "helpAbout.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QSpinBox>
#include <QDialog>
#include <QDirIterator>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidgetItem>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QApplication>
#include <QtTest>

#include <tuple>

namespace {

// Fixes the shell subfolder in one place for all shots. Passing "." gives the gallery folder
// itself, which initTestCase uses to create it.
QString galleryPath(const QString& file)
{
    return gallery::path(QStringLiteral("shell"), file);
}

void saveShot(QWidget* widget, const QString& file)
{
    gallery::saveShot(widget, QStringLiteral("shell"), file);
}

// The width and height are the cabinet's own size, not the button's, which is always 40 by 40
// pixels. The button has no parent, so the caller must delete it or hand it to a widget that does.
CabinetButton* cabinetButton(const QString& name, int width, int height)
{
    auto* button = new CabinetButton(nullptr, BtnCabinetType);
    button->setMakerName("Acme");
    button->setCabinetName(name);
    button->setText(name);
    button->setCabinetSize(width, height);
    button->setFixedSize(40, 40);
    return button;
}

} // namespace

// Each shot method builds its widgets afresh, fills them with fixed sample data and saves them
// under a name ending in the language suffix. The methods share the program folder, the cabinet
// library and the installed language, all set up before they run.
class TestShellGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void shots_data();
    void shots();

private:
    void createProject(const QString& suffix, bool online);
    void offlineDevices(const QString& suffix);
    void about(const QString& suffix);
    void language(const QString& suffix);
    void cabinetImport(const QString& suffix);
    void addCabinet(const QString& suffix);
    void testScreen(const QString& suffix);
    void loading(const QString& suffix);
    void cabinetStripAndBoard(const QString& suffix);
    void startLists(const QString& suffix);
    void tablesAndRows(const QString& suffix);
    void forms(const QString& suffix);
    void statusBar(const QString& suffix);

    // Stands in as the program folder for the whole run. It must live as long as the widgets that
    // read pictures from it, and it is removed with the test object.
    QTemporaryDir m_dir;
    gallery::Language m_language;
};

// The order matters: the pictures are copied before ProgramFolder points at them, and the style
// sheet and sample data are in place before the first widget is built.
void TestShellGallery::initTestCase()
{
    // Sends QStandardPaths to test locations, so a run does not touch the user's own settings and
    // data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(galleryPath(".")));
    qInfo("platform %s, gallery in %s", qPrintable(QGuiApplication::platformName()), qPrintable(galleryPath(".")));

    // The pictures of the program folder, as the build lays them out.
    const QString source = QStringLiteral(TESSMATE_APP_SOURCE_DIR "/shell/programfolder");
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Keeps the layout below the source folder: programfolder/a/b.png lands in a/b.png of the
        // temporary folder.
        const QString target = m_dir.filePath(QDir(source).relativeFilePath(file));
        // QFile::copy does not create missing folders, so the target's folder has to exist first.
        // It also refuses to overwrite, which is no hindrance in a fresh temporary folder.
        QDir().mkpath(QFileInfo(target).path());
        QVERIFY(QFile::copy(file, target));
    }
    ProgramFolder::setPath(m_dir.path());
    // The program sets the global style sheet for the whole application.
    qApp->setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css"));
    shelltest::loadCapabilities(m_dir.filePath("Devices"),
                                {{0x1103, "TS-V6", 3840, 1080, 800, 600, 3840, 2160},
                                 {0x1101, "TS-H2", 1920, 1080},
                                 {0x6101, "TS-S4", 2560, 1440},
                                 {0x0101, "TS-C1", 1920, 1200}});

    // Later shots rely on these entries: createProject ticks the first cabinet of the first maker,
    // cabinetImport picks Acme by name, and tablesAndRows groups the cabinets by maker. Two makers
    // with two cabinets each show both levels of the tree.
    shelltest::fillCabinetLibrary({{"Acme", "P3", 192, 192},
                                   {"Acme", "P2.5 Indoor", 256, 128},
                                   {"Bolt", "P4", 128, 128},
                                   {"Bolt", "Outdoor P6", 160, 160}});
}

void TestShellGallery::cleanupTestCase()
{
    m_language.install(QString());
}

void TestShellGallery::init()
{
    // Runs before each row and puts a default-made answerer in place, so one set earlier does not
    // carry over.
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
}


// The helper adds the rows. It has to provide a column named language, which shots fetches.
void TestShellGallery::shots_data()
{
    gallery::addLanguageRows();
}

// Takes all shots for one language. The language is installed before any widget exists, so texts
// read during construction are already in it, and the suffix keeps the two runs from overwriting
// each other's files.
void TestShellGallery::shots()
{
    QFETCH(QString, language);
    // Ends the row if the language cannot be installed, so no pictures are saved under the wrong
    // suffix.
    QVERIFY2(m_language.install(language), qPrintable(language));
    const QString suffix = gallery::suffixOf(language);
    createProject(suffix, false);
    createProject(suffix, true);
    offlineDevices(suffix);
    about(suffix);
    // QFETCH declares a local string called language that hides the method of the same name, so
    // the call needs this->.
    this->language(suffix);
    cabinetImport(suffix);
    addCabinet(suffix);
    testScreen(suffix);
    loading(suffix);
    cabinetStripAndBoard(suffix);
    startLists(suffix);
    tablesAndRows(suffix);
    forms(suffix);
    statusBar(suffix);
}

// Saves one of two states: online with a cabinet ticked in the tree, or offline with a width above
// the limit.
void TestShellGallery::createProject(const QString& suffix, bool online)
{
    CreateProjectForm form;
    form.retranslateUi();
    form.resetProjectName();
    form.setProjectPath(QStringLiteral("/home/operator/Projects"));
    form.setAutoLineChecked(true);
    form.setOnlineMode(online);
    form.updateCabinetSelection();
    if (online) {
        form.updateCabinetTree();
        auto* tree = form.findChild<TreeViewEx*>();
        // Neither step checks for null, so the tree needs at least one maker with one cabinet. The
        // library filled in initTestCase provides them, and updateCabinetTree must run first.
        tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    } else {
        // An over-limit width shows the warning colour.
        for (QSpinBox* box : form.findChildren<QSpinBox*>()) {
            // The object name alone is not relied on: the box must also hold 3840 at this moment.
            // If none matches, the picture is still saved, only without the warning colour.
            if (box->objectName() == "NormalColorSpinBox" && box->value() == 3840) {
                // QSpinBox cuts a value down to its maximum, so the box must allow 4096 for the
                // over-limit state to appear.
                box->setValue(4096);
                break;
            }
        }
    }
    // Both placeholders are filled in one call, which gives names such as
    // createproject_online_zh.png.
    saveShot(&form, QString("createproject_%1_%2.png").arg(online ? "online" : "offline", suffix));
}

void TestShellGallery::offlineDevices(const QString& suffix)
{
    // A static setting, made before the dialog is constructed so that the constructor can already
    // see it.
    AddOffLineDevicesDialog::setDeviceNameIndex(2);
    AddOffLineDevicesDialog dialog;
    NewTableWidget* available = dialog.availableTable();
    available->item(0, 1)->setText("4");
    // Adds two devices the way a user would, by selecting a row and then adding it. The table
    // needs at least three rows.
    for (int row : {0, 2}) {
        // The Select flag adds to what is already selected. Without clearing first, the second
        // pass would have rows 0 and 2 selected together.
        available->clearSelection();
        available->selectionModel()->select(available->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        dialog.on_addDevice();
    }
    available->clearSelection();
    // Row 1, which was not added, is left selected so the picture also shows a highlighted row.
    available->selectRow(1);
    saveShot(&dialog, QString("offlinedevices_%1.png").arg(suffix));
}

void TestShellGallery::about(const QString& suffix)
{
    // A fixed version text keeps the picture the same from one program version to the next.
    helpAbout dialog("V3.1.0", nullptr);
    saveShot(&dialog, QString("about_%1.png").arg(suffix));
}

void TestShellGallery::language(const QString& suffix)
{
    LanguageSelectedDialog dialog;
    dialog.setLanguageList(LanguageSelectedDialog::knownLanguages());
    // The suffix doubles as the language test here and in the shots below: zh takes the Chinese
    // text, anything else the English one.
    dialog.setCurrentLanguage(suffix == "zh" ? QString::fromUtf8("中文(zh-cn)") : QString("English(en)"));
    dialog.retranslateUi();
    saveShot(&dialog, QString("language_%1.png").arg(suffix));
}

void TestShellGallery::cabinetImport(const QString& suffix)
{
    AddCabinetImportForm dialog;
    dialog.setCabinetList(CabinetLibraryManager::getInstance()->getCabinetList());
    // Acme is one of the makers in the sample library, so it can be found among the entries. The
    // cabinet name typed next is not in that library, as for a new import.
    dialog.manufacturerBox()->setCurrentText("Acme");
    dialog.cabinetNameEdit()->setText("P3 Outdoor");
    dialog.fileEdit()->setText("/home/operator/P3_outdoor.rcfg");
    saveShot(&dialog, QString("cabinetimport_%1.png").arg(suffix));
}

void TestShellGallery::addCabinet(const QString& suffix)
{
    AddCabinetForm dialog;
    // The button has no parent, so the scoped pointer deletes it. Being declared after the dialog,
    // it goes first; if the dialog has become its parent, Qt removes it from the children and it
    // is not deleted twice.
    QScopedPointer<CabinetButton> used(cabinetButton("P3", 192, 192));
    dialog.setCabinetButtons({used.data()});
    saveShot(&dialog, QString("addcabinet_%1.png").arg(suffix));
}

void TestShellGallery::testScreen(const QString& suffix)
{
    TestScreenDialog dialog;
    dialog.updateLanguage();
    // A real click sends the same signals as a user's, so whatever the dialog does on a colour
    // change happens before the picture is taken.
    dialog.colourGroup()->button(TestScreenDialog::Green)->click();
    saveShot(&dialog, QString("testscreen_%1.png").arg(suffix));
}

void TestShellGallery::loading(const QString& suffix)
{
    LoadingDialog dialog;
    // Fixed for the same reason as in the about dialog.
    dialog.setVersionText("V3.1.0");
    saveShot(&dialog, QString("loading_%1.png").arg(suffix));
}

// Takes two pictures of one board: the strip inside its panel, then the drop-down part on its own.
// The second depends on the state left by the first, so their order is fixed.
void TestShellGallery::cabinetStripAndBoard(const QString& suffix)
{
    QWidget panel;
    panel.setObjectName("galleryPanel");
    // The selector names the panel, so the grey background applies to it alone and is not
    // inherited by the widgets inside.
    panel.setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css")
                        + "#galleryPanel{background:rgb(56,58,63);}");
    auto* layout = new QVBoxLayout(&panel);
    auto* board = new WidgetControllBoard(&panel);
    board->setCabinetSizeItems(true);
    board->setTitleText(suffix == "zh" ? QString::fromUtf8("箱体管理") : QString("Cabinets"));
    QList<QWidget*> items;
    const QList<QPair<QString, QSize>> types = {{"P3", {192, 192}}, {"P4", {128, 128}}, {"P2.5", {256, 128}},
                                                 {"P6", {160, 160}}, {"P10", {96, 96}}, {"P1.9", {256, 256}}};
    for (const auto& type : types) {
        // The buttons start without a parent and are passed to the board as plain widgets in the
        // order of the list above.
        items << cabinetButton(type.first, type.second.width(), type.second.height());
    }
    board->setCabinetDataList(items);
    layout->addWidget(board);
    // Takes up spare height below the board, so the strip stays at the top of the panel.
    layout->addStretch();
    // Six buttons of 40 pixels already need 240 of the 260 pixels, before any margins or spacing.
    panel.resize(260, 100);
    saveShot(&panel, QString("cabinetstrip_%1.png").arg(suffix));

    // The unfolded drop-down board with its grid of copies.
    QEvent enter(QEvent::Enter);
    // Sent by hand because no mouse is involved, and before the click, as with a real pointer.
    // sendEvent delivers at once and does not take ownership, so an event on the stack is fine.
    QApplication::sendEvent(board, &enter);
    board->board()->getDropDownButton()->click();
    gallery::settle();
    saveShot(board->board(), QString("cabinetboard_%1.png").arg(suffix));
}

void TestShellGallery::startLists(const QString& suffix)
{
    QWidget panel;
    panel.setObjectName("galleryLists");
    panel.setStyleSheet("#galleryLists{background:rgb(245,245,245);}");
    auto* layout = new QVBoxLayout(&panel);
    auto* recent = new EquipListWidget(suffix == "zh" ? QString::fromUtf8("最近打开") : QString("Recent projects"), &panel);
    recent->hideRefreshButton();
    // Only the first project gets the warning, so the picture shows an entry with it beside one
    // without.
    recent->getListWidget()->addProjectItem("Hall_A", "/home/operator/Projects/Hall_A.srcx")->setPathWarning(true);
    recent->getListWidget()->addProjectItem("Stage", "/home/operator/Projects/Stage.srcx");
    auto* devices = new EquipListWidget(suffix == "zh" ? QString::fromUtf8("设备列表") : QString("Devices"), &panel);
    devices->addDeviceItem({"COM3", "TS-V6", "2"}, true);
    devices->addDeviceItem({"COM4", "TS-H2", "1"}, true);
    auto* screens = new EquipListWidget(suffix == "zh" ? QString::fromUtf8("屏幕列表") : QString("Screens"), &panel);
    screens->addDeviceItem({QString::fromUtf8("屏幕1"), "1920x1080"}, false);
    layout->addWidget(recent);
    layout->addWidget(devices);
    layout->addWidget(screens);
    panel.resize(420, 440);
    // The overlay covers the list where it is once laid out.
    panel.show();
    // A failed check returns from this method only: the row is marked as failed, this picture is
    // skipped, and shots goes on with the next method.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Started last, after the window is exposed, so the picture is taken with the overlay on the
    // third list and the other two uncovered.
    screens->slot_ShowRefAnimation();
    saveShot(&panel, QString("startlists_%1.png").arg(suffix));
}

void TestShellGallery::tablesAndRows(const QString& suffix)
{
    QWidget panel;
    panel.setObjectName("galleryTables");
    panel.setStyleSheet("#galleryTables{background:rgb(56,58,63);} QLabel{color:rgb(230,230,230);}");
    auto* layout = new QVBoxLayout(&panel);
    QList<BackUpTableRow> rows;
    for (int i = 0; i < 3; ++i) {
        BackUpTableRow row;
        // Main and backup differ only in the last digit: for i = 2 the row reads COM5-1, port 3,
        // backed up by COM5-2, port 3.
        row.mainSender = QString("COM%1-1").arg(3 + i);
        row.mainPort = QString::number(i + 1);
        row.backupSender = QString("COM%1-2").arg(3 + i);
        row.backupPort = QString::number(i + 1);
        rows << row;
    }
    // The counts 3 and 4 passed at the end have to agree with the three rows built above and the
    // four header texts.
    auto* table = new TableWidgetCustom(rows, suffix == "zh" ? QStringList{QString::fromUtf8("主设备"), QString::fromUtf8("主网口"),
                                                            QString::fromUtf8("备份设备"), QString::fromUtf8("备份网口")}
                                               : QStringList{"Main sender", "Main port", "Backup sender", "Backup port"},
                                        3, 4, &panel);
    table->setFixedSize(440, 170);
    layout->addWidget(table);

    auto* tree = new TreeViewEx(&panel);
    tree->setFixedSize(440, 150);
    const QList<CabinetData*> library = CabinetLibraryManager::getInstance()->getCabinetList();
    QMap<QString, QTreeWidgetItem*> groups;
    for (CabinetData* data : library) {
        // A reference into the map: looking up a new maker inserts a null pointer, and assigning
        // to group below stores the new item in that slot. Each maker thus gets a single top-level
        // item however many cabinets it has.
        QTreeWidgetItem*& group = groups[data->getFactory()];
        if (!group) {
            group = new QTreeWidgetItem(QStringList{data->getFactory()});
            group->setForeground(0, QBrush(QColor(210, 210, 210)));
            tree->addTopLevelItem(group);
        }
        // The child count is read before the call adds anything, so a maker's first cabinet is
        // passed 2 and the later ones 0. For Acme that means 2 for the first of its cabinets and 0
        // for the second.
        tree->addCabinetItem(group, data->getCabinet(), data->getWidth(), data->getheight(), data,
                             group->childCount() == 0 ? 2 : 0);
    }
    tree->expandAll();
    layout->addWidget(tree);

    auto* shortcuts = new ShortcutKeysQTableWidget(&panel);
    shortcuts->setColumnCount(2);
    // Rows and columns must exist before the cells are set, because QTableWidget does not place an
    // item outside its current size.
    shortcuts->setRowCount(3);
    shortcuts->horizontalHeader()->hide();
    shortcuts->verticalHeader()->hide();
    const QStringList actions = suffix == "zh" ? QStringList{QString::fromUtf8("上移"), QString::fromUtf8("下移"),
                                                             QString::fromUtf8("左移")}
                                               : QStringList{"Move up", "Move down", "Move left"};
    for (int row = 0; row < 3; ++row) {
        shortcuts->setItem(row, 0, new QTableWidgetItem(actions.at(row)));
        shortcuts->setItem(row, 1, new QTableWidgetItem("Ctrl+Up"));
    }
    // The states are set directly on the delegate, as there is no mouse to hover. The picture then
    // shows row 0 plain, row 1 hovered and row 2 selected.
    shortcuts->getItemDelegate()->setHoverRow(1);
    shortcuts->getItemDelegate()->setSelectedRow(2, true);
    shortcuts->setFixedSize(440, 96);
    layout->addWidget(shortcuts);

    // Created without a parent; it is adopted when it is added to the panel's layout further down.
    auto* bottom = new QHBoxLayout;
    auto* mutex = new MutexButtonEx(&panel);
    for (const char* text : {"1x", "2x", "4x"}) {
        auto* button = new QToolButton;
        button->setText(text);
        mutex->addButton(button);
    }
    // Ticks one button so the picture shows the checked state. first() needs a group that is not
    // empty, so this comes after the loop.
    mutex->buttonGroup()->buttons().first()->setChecked(true);
    auto* tools = new ToolBtnCombinationWidget(&panel);
    for (const char* text : {"R", "G", "B"}) {
        auto* button = new QToolButton;
        button->setText(text);
        tools->addButton(button);
    }
    bottom->addWidget(mutex);
    bottom->addSpacing(20);
    bottom->addWidget(tools);
    bottom->addStretch();
    layout->addLayout(bottom);
    panel.resize(470, 500);
    saveShot(&panel, QString("tables_%1.png").arg(suffix));
}

void TestShellGallery::forms(const QString& suffix)
{
    QDialog align;
    // The generated form is laid onto a plain dialog, so only the bare design is shown, with no
    // behaviour behind it. The widgets belong to the dialog, and the form object merely points at
    // them.
    Ui_CabinetsAlignmentDialog alignForm;
    alignForm.setupUi(&align);
    align.setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css")
                        + "QPushButton{background:rgb(48,50,56);border:1px solid rgb(91,94,102);}");
    alignForm.lbTitle->setText(suffix == "zh" ? QString::fromUtf8("对齐") : QString("Align"));
    saveShot(&align, QString("form_alignment_%1.png").arg(suffix));

    QWidget matching;
    Ui_DevicesMacthing matchForm;
    matchForm.setupUi(&matching);
    // Has to match the name in the style sheet below, or the background is not applied.
    matching.setObjectName("galleryMatching");
    matching.setStyleSheet("#galleryMatching{background:rgb(56,58,63);}");
    for (int i = 0; i < 2; ++i) {
        auto* row = new QLabel(QString("COM%1  ->  COM%2").arg(3 + i).arg(5 + i));
        row->setStyleSheet("color:rgb(230,230,230);");
        // Inserting at 0 and 1 puts the rows ahead of anything the form already has in this
        // layout. The texts read COM3 to COM5 and COM4 to COM6.
        matchForm.verticalLayout_addContent->insertWidget(i, row);
    }
    saveShot(&matching, QString("form_devicematching_%1.png").arg(suffix));
}

void TestShellGallery::statusBar(const QString& suffix)
{
    StatusBarWidget bar;
    bar.setStyleSheet("#StatusBarWidget{background:rgb(44,46,52);} #widget_left{background:rgb(62,65,72);}"
                      "#widget_right{background:rgb(62,65,72);} QLabel{color:rgb(230,230,230);}");
    // A subclass of QWidget does not paint a style sheet background by itself unless this
    // attribute is set. The two inner widgets get it as well, so their lighter colour shows.
    bar.setAttribute(Qt::WA_StyledBackground);
    bar.getLeftWidget()->setAttribute(Qt::WA_StyledBackground);
    bar.getRightWidget()->setAttribute(Qt::WA_StyledBackground);
    // Passing the widget installs the layout on it. Qt refuses a second layout, so the left and
    // right widgets must not have one yet.
    auto* left = new QHBoxLayout(bar.getLeftWidget());
    left->addWidget(new QLabel(suffix == "zh" ? QString::fromUtf8("就绪") : QString("Ready")));
    auto* right = new QHBoxLayout(bar.getRightWidget());
    right->addWidget(new QLabel("100%"));
    bar.resize(1400, 46);
    saveShot(&bar, QString("statusbar_%1.png").arg(suffix));
}

// QTEST_MAIN creates the application object before the test class runs, which the widgets and the
// qApp style sheet call need.
QTEST_MAIN(TestShellGallery)
#include "tst_shell_gallery.moc"
