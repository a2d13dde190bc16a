// Gallery of the colour gamut dialogs and panel, in Chinese and in English:
// the dialog with PAL locked, with a custom entry and a refused (red) cell,
// in the dragging mode; the name dialog; the panel with one, two and three
// rows of choices.
#include "fixtures/GallerySupport.h"

#include "AddColourGamutCustomDialog.h"
#include "ColourGamutDialog.h"
#include "ColourGamutHardware.h"
#include "ColourGamutSerializeController.h"
#include "ColourGamutSupport.h"
#include "ColourGamutWidget.h"
#include "KvTableWidget.h"
#include "ProgramFolder.h"
#include "fixtures/ColourBoxes.h"

#include <QButtonGroup>
#include <QFile>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Renders the gamut dialog, its name dialog and the gamut panel into image files, with a few
// checks that a picture shows the intended state. Qt Test runs dialog() and panel() once per
// language row, and the row's suffix goes into the file names so that the languages do not
// overwrite each other. dialog() walks one dialog through its states in sequence, so later
// pictures depend on the steps before them. Both tests rely on initTestCase() for the shared
// boxes, the program folder and a start without a stored gamut list.
class TestGamutGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_boxes.reset(); }
    void dialog_data() { gallery::addLanguageRows(); }
    void dialog();
    void panel_data() { gallery::addLanguageRows(); }
    void panel();

private:
    std::unique_ptr<ColourBoxes> m_boxes;
};

void TestGamutGallery::initTestCase()
{
    // Comes before any path is asked for, so that locations taken from QStandardPaths are the test
    // ones and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QFile::remove(ColourGamutSerializeController::colourGamutPath());
    m_boxes = std::make_unique<ColourBoxes>();
}

void TestGamutGallery::dialog()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    const QString suffix = gallery::suffixOf(language);
    ColourGamutDialog dialog(new ColourGamutHardware(nullptr));
    dialog.updateLanguage();
    dialog.setScreenName(QStringLiteral("gallery"));
    dialog.loadGamutList();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.slot_buttonToggled(0);
    gallery::settle();
    const QPixmap locked = dialog.grab();
    // Guards against a blank grab: the picture needs at least nine distinct colours.
    QVERIFY(gallery::distinctColours(locked) > 8);
    QVERIFY(locked.save(gallery::path(QStringLiteral("colour"), QStringLiteral("gamut_dialog_pal_locked_%1.png").arg(suffix))));

    // Armed before the click because the lambda can run only when an event loop turns; a modal
    // name dialog would otherwise hold the click with nothing to answer it.
    QTimer::singleShot(0, dialog.addCustomDialog(), [&dialog] {
        dialog.addCustomDialog()->setName(QStringLiteral("Stage"));
        dialog.addCustomDialog()->accept();
    });
    dialog.addButton()->click();
    dialog.gamutButtonGroup()->button(2)->click();
    // A red luminance far above the screen's own: refused, shown red.
    QTableWidgetItem* red = dialog.targetTable()->item(0, 0);
    dialog.slot_targetTableWidgetItemDoubleClicked(red);
    red->setText(QStringLiteral("5000"));
    QVERIFY(!dialog.isTargetRowValid(0));
    gallery::settle();
    QVERIFY(dialog.grab().save(
        gallery::path(QStringLiteral("colour"), QStringLiteral("gamut_dialog_custom_red_cell_%1.png").arg(suffix))));

    dialog.notEnableButton()->click();
    QCOMPARE(dialog.notEnableButton()->objectName(), QStringLiteral("NotEnableBtnOpen"));
    dialog.slot_zoomInBtnClicked();
    gallery::settle();
    QVERIFY(dialog.grab().save(gallery::path(QStringLiteral("colour"), QStringLiteral("gamut_dialog_dragging_%1.png").arg(suffix))));

    // The dialog that the timer accepted is shown again, now with show(), which returns at once
    // and lets the grab follow.
    AddColourGamutCustomDialog& name = *dialog.addCustomDialog();
    name.setName(QStringLiteral("Custom"));
    name.show();
    QVERIFY(QTest::qWaitForWindowExposed(&name));
    gallery::settle();
    QVERIFY(name.grab().save(gallery::path(QStringLiteral("colour"), QStringLiteral("gamut_name_dialog_%1.png").arg(suffix))));
    name.hide();
    dialog.hide();
    // Clears what this row may have stored, so that the next language row starts from the same
    // list.
    QFile::remove(ColourGamutSerializeController::colourGamutPath());
}

void TestGamutGallery::panel()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    const QString suffix = gallery::suffixOf(language);
    QWidget host;
    host.setStyleSheet(QStringLiteral("background: #2b2d33; color: #e6e6e6;"));
    // Leaves room for the tallest panel, 133 + 46 * 2 = 225 pixels high and 400 wide.
    host.resize(420, 230);
    auto* panel = new ColourGamutWidget(&host);
    panel->updateLanguage();
    panel->setScreenName(QStringLiteral("gallery panel"));
    panel->loadGamutList();
    panel->resize(400, panel->panelHeight());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Totals of entries, not increments: the passes add Gamut1, then Gamut2 to Gamut5, then Gamut6
    // to Gamut9.
    const int rows[3] = {1, 5, 9};
    int added = 0;
    for (int r = 0; r < 3; ++r) {
        while (added < rows[r]) {
            panel->slot_addCustomBtn(QStringLiteral("Gamut%1").arg(added + 1));
            ++added;
        }
        panel->resize(400, panel->panelHeight());
        // One more row of choices adds 46 pixels: 133, 179, then 225.
        QCOMPARE(panel->panelHeight(), 133 + 46 * r);
        gallery::settle();
        QVERIFY(panel->grab().save(
            gallery::path(QStringLiteral("colour"), QStringLiteral("gamut_panel_%1_rows_%2.png").arg(r + 1).arg(suffix))));
    }
}

QTEST_MAIN(TestGamutGallery)
#include "tst_gamut_gallery.moc"
