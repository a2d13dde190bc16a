// Screenshots of the multi-batch windows for eyes, with the Chinese source
// texts and in English, saved as PNG files into the gallery folder of the
// build tree: the start dialog and its wait window, the batch name dialogs,
// the batch list's row states, a screen page with all seven area states and
// a detail view, the measured values and the full-screen previewer.
#include "fixtures/GallerySupport.h"

#include "AddBatchItemDialog.h"
#include "BatchItemWidget.h"
#include "BatchModelManager.h"
#include "MultiBatchAdjustDialog.h"
#include "MultiBatchGraphicsItem.h"
#include "MultiBatchGraphicsScene.h"
#include "MultiBatchInfoListWidget.h"
#include "MultiBatchOriginalValueWidget.h"
#include "MultiBatchPreviewSettings.h"
#include "MultiBatchScreenPreviewerWidget.h"
#include "MultiBatchScreenStore.h"
#include "MultiBatchViewContentWidget.h"
#include "ProcessingWidget.h"
#include "RenameBatchItemDialog.h"
#include "StyleHelper.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMovie>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Builds one cabinet at (x, y) with no parent, so the returned unique_ptr is its sole owner. Every
// cabinet gets the same sending card and output 0; card is the connect number and the only part of
// the wiring that differs, so two cabinets need two different values.
std::unique_ptr<CabinetInfo> cabinet(int x, int y, int w, int h, int card)
{
    auto c = std::make_unique<CabinetInfo>(nullptr);
    DeviceBaseInfo device(0x0101, QStringLiteral("net/10.0.0.5,2"), 0, true, 4);
    c->setDeviceinfo(&device);
    c->setUnPortID(0);
    c->setUnConnectID(static_cast<unsigned short>(card));
    c->setPositionX(double(x));
    c->setPositionY(double(y));
    c->setWidth(w);
    c->setHeight(h);
    c->setScreenName(QStringLiteral("S"));
    return c;
}

} // namespace

// QtTest calls shots() once for each language row of shots_data() and cleanup() after each row,
// also when a check ended the row early. By then the windows, locals of shots(), are gone, so the
// shared instances are released with none of them left. m_suffix has to be set before the first
// save(), which builds the file name from it.
class TestMultiBatchWindowsGallery : public QObject
{
    Q_OBJECT

private slots:
    // Set on the application before any window exists, so every picture is styled alike.
    void initTestCase() { qApp->setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css")); }
    void shots_data() { gallery::addLanguageRows(); }
    void shots();
    void cleanup()
    {
        // The manager and the two stores outlive a row; without this the next language would start
        // with the batch that shots() added and selected.
        BatchModelManager::getInstance()->clearBatches();
        BatchModelManager::getInstance()->setOpreType(0);
        MultiBatchScreenStore::releaseInstance();
        MultiBatchPreviewSettings::releaseInstance();
    }

private:
    // The layouts and repaints a change posted, done before a picture.
    static void settle()
    {
        // Delivers what is already queued, such as layout requests; processEvents() then handles
        // what the window system and those handlers added.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // A failed check in here leaves only this method: the row is marked as failed, yet shots()
    // goes on and still takes the later pictures.
    void save(QWidget* widget, const QString& name)
    {
        const QPixmap shot = widget->grab();
        // With the suffix "zh", "start_dialog" becomes start_dialog_zh.png, so the languages don't
        // overwrite each other.
        const QString file = gallery::path(QStringLiteral("multibatch"), name + QLatin1Char('_') + m_suffix + ".png");
        QVERIFY2(shot.save(file), qPrintable(file));
        // Two colours or fewer mean that hardly more than a background was painted.
        QVERIFY2(gallery::distinctColours(shot) > 2, qPrintable(file + ": flat picture"));
    }
    gallery::Language m_language;
    QString m_suffix;
};

// Parents are declared before their children here (window before start and list, list before its
// dialogs). Locals are destroyed in reverse order, so a child leaves its parent before the parent
// could delete it.
void TestMultiBatchWindowsGallery::shots()
{
    QFETCH(QString, language);
    // Comes before the first window, because tr() picks the text at the moment it is called.
    QVERIFY2(m_language.install(language), qPrintable(language));
    m_suffix = gallery::suffixOf(language);

    QWidget window;
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    MultiBatchAdjustDialog start(&window);
    QList<ScreenDataInEditZone*> none;
    start.setScreenCabinets(&none);
    // click() sends the button's signals as a user's click does; the file button is expected to be
    // enabled afterwards, which is checked below.
    start.findChild<QRadioButton*>(QStringLiteral("ApplyFileAdjustRadioButton"))->click();
    start.findChild<QLineEdit*>(QStringLiteral("FilePathLineEdit"))->setText(QStringLiteral("/data/adjust.lxy"));
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    save(&start, QStringLiteral("start_dialog"));
    // The file button shows what it does, not an empty square.
    auto* fileButton = start.findChild<QToolButton*>(QStringLiteral("FileSelectToolButton"));
    QVERIFY(fileButton);
    QVERIFY(fileButton->isEnabled());
    QVERIFY(!fileButton->text().isEmpty() || !fileButton->icon().isNull());
    // Looked up in the dialog's own translation context; the source text is Chinese, so a row
    // without a translation shows it as it stands.
    start.processingWidget()->setProcessingText(MultiBatchAdjustDialog::tr("正在初始化..."));
    start.processingWidget()->show();
    QVERIFY(QTest::qWaitForWindowExposed(start.processingWidget()));
    // Its animation running, held at its first frame for the picture.
    auto* movie = start.processingWidget()->findChild<QMovie*>();
    QVERIFY(movie);
    // The wait comes first because setPaused() does nothing to a movie that is not running yet.
    // Frame 0 then makes the picture independent of how long the wait took.
    QTRY_VERIFY_WITH_TIMEOUT(start.processingWidget()->isAnimating(), 30000);
    movie->setPaused(true);
    QVERIFY(movie->jumpToFrame(0));
    settle();
    save(start.processingWidget(), QStringLiteral("wait_window"));
    start.processingWidget()->hide();
    start.hide();

    MultiBatchInfoListWidget list(&window);
    list.setFixedSize(243, 360);
    AddBatchItemDialog add(&list);
    add.setBatchName(QStringLiteral("Sample Batches3"));
    add.show();
    QVERIFY(QTest::qWaitForWindowExposed(&add));
    save(&add, QStringLiteral("add_dialog"));
    add.hide();
    RenameBatchItemDialog rename(&list);
    rename.setBatchName(QStringLiteral("Sample Batches2"));
    rename.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rename));
    save(&rename, QStringLiteral("rename_dialog"));
    rename.hide();
    // Index 1 relies on the list having at least two rows of its own; nothing is added to it here.
    list.rows()[1]->setFixed(true);
    list.rows()[1]->setFixBtnVisible(true);
    list.show();
    settle();
    save(&list, QStringLiteral("batch_list"));

    // Declared before the page and the previewer, which work on the raw pointers, and so destroyed
    // after both. When the vector grows it moves the unique_ptrs, not the cabinets, and the
    // pointers stay valid.
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    QList<CabinetInfo*> pointers;
    for (int i = 0; i < 8; ++i) {
        // Four columns and two rows at a step of 140, which leaves 12 between cabinets of 128. For
        // i = 6 the position is (280, 140); the whole grid spans 548 x 268.
        cabinets.push_back(cabinet((i % 4) * 140, (i / 4) * 140, 128, 128, i));
        pointers << cabinets.back().get();
    }
    MultiBatchViewContentWidget page;
    page.resize(800, 500);
    page.setScreenName(QStringLiteral("S"));
    page.setCabinets(pointers);
    const QList<MultiBatchGraphicsItem*> items = page.screenScene()->batchItems();
    // Items 1 to 6 each show the state of their own number over the full cabinet; item 0 keeps the
    // state it was made with.
    for (int state = 1; state < 7; ++state)
        items[state]->setStateRects(state, {QRect(0, 0, 128, 128)});
    // Two states on one item: state 1 in the top left quarter, state 4 in the bottom right one.
    items[7]->setStateRects(1, {QRect(0, 0, 64, 64)});
    items[7]->setStateRects(4, {QRect(64, 64, 64, 64)});
    items[0]->setSelected(false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Fitting depends on the size of the view, so it waits until the page is on screen.
    page.slot_zoomToFitToolButtonClicked();
    settle();
    save(&page, QStringLiteral("page_states"));
    // Item and cabinet are paired by index, so both have to be number 0.
    page.slot_itemDoubleClick(items[0], pointers[0]);
    settle();
    save(&page, QStringLiteral("page_detail"));

    const QUuid uuid = QUuid::createUuid();
    // The batch is added and selected before the widget is built, so that it finds a current
    // batch.
    BatchModelManager::getInstance()->addBatch(uuid);
    BatchModelManager::getInstance()->setSelectedBatchUuid(uuid);
    MultiBatchOriginalValueWidget values(
        nullptr, QStringLiteral(TESSMATE_FIXTURES
                                "/../../app/multibatch/programfolder/colorimeterConfig/ColorimeterConfig.xml"));
    values.resize(900, 260);
    values.show();
    QVERIFY(QTest::qWaitForWindowExposed(&values));
    save(&values, QStringLiteral("measured_values"));
    values.colorimeterChoice()->setCurrentIndex(1);
    settle();
    save(&values, QStringLiteral("measured_values_colorimeter"));

    // The same values as the device in cabinet(). The previewer is handed its address, so it is
    // declared first and outlives it.
    DeviceBaseInfo key(0x0101, QStringLiteral("net/10.0.0.5,2"), 0, true, 4);
    Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget previewer(pointers, {{&key, QPoint(0, 0)}}, false);
    previewer.setHintVisible(true);
    // These areas cover cabinets 0 and 6 of the grid exactly; the selection below covers cabinet
    // 1.
    previewer.showColorAreas({QRect(0, 0, 128, 128), QRect(280, 140, 128, 128)});
    previewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&previewer));
    save(&previewer, QStringLiteral("previewer_colour"));
    previewer.showSelectAreas({QRect(140, 0, 128, 128)});
    settle();
    save(&previewer, QStringLiteral("previewer_selection"));
    m_language.install(QString());
}

// Supplies main() with a QApplication, which widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMultiBatchWindowsGallery)
#include "tst_multibatch_windows_gallery.moc"
