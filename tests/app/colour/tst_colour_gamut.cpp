// The colour gamut panel and dialog without the cards: the coefficient
// words, the built-in gamuts, the default data reader, the entry checks,
// the table rules of the dialog (number texts, clamps, the 2 % rule,
// locking, the change guard), the custom entries and their limit, the
// panel's rows and heights, and the stored files.
#include "AddColorRestoreInfo.h"
#include "AddColourGamutCustomDialog.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "CIEValue.h"
#include "CheckBoxEx.h"
#include "ColorRestoreCalcultor.h"
#include "ColorRestoreInfo.h"
#include "ColorRestoreInfoList.h"
#include "ColourGamutAccessor.h"
#include "ColourGamutDefaultData.h"
#include "ColourGamutDialog.h"
#include "ColourGamutHardware.h"
#include "ColourGamutSerializeController.h"
#include "ColourGamutSupport.h"
#include "ColourGamutWidget.h"
#include "FactorySettingValue.h"
#include "KvTableWidget.h"
#include "MultiFunctionButton.h"
#include "ProfessorSettingParameter.h"
#include "ProgramFolder.h"
#include "RGBCIE.h"
#include "calibmath/CalibMatrix.h"
#include "fixtures/ColourBoxes.h"
#include "fixtures/FullDisk.h"
#include "fixtures/StyleChangeCounter.h"

#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <cmath>

using namespace ColourGamutSupport;

// Qt Test runs the private slots as tests, calling init() before each data row; a slot ending in
// _data fills the table that its namesake fetches from. The dialogs get a hardware object with no
// cards behind it, and the boxes they raise land in the shared ColourBoxes. A test calls slots and
// clicks buttons directly, then compares cells, records, signals and stored bytes.
class TestColourGamut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void builtInWords_data();
    void builtInWords();
    void wordsOfCoefficients_data();
    void wordsOfCoefficients();
    void numberTexts_data();
    void numberTexts();
    void targetTableRules();
    void colourTemperatureFlows_data();
    void colourTemperatureFlows();
    void nameDialog_data();
    void nameDialog();
    void customEntriesAndLimit();
    void entryRestyledOnlyOnChange();
    void panelRowsAndHeights();
    void panelDialogOnFirstUse();
    void defaultData_data();
    void defaultData();
    void shippedDefaultData();
    void gamutFileAndExpertFile();
    void savesOnAFullDiskKeepTheirFiles_data();
    void savesOnAFullDiskKeepTheirFiles();
    void readEndingAfterClose_data();
    void readEndingAfterClose();

private:
    // Collects the warnings, notes and questions the program raises and supplies the answer and
    // the file name it would ask a user for, so a test passes through such a box without waiting.
    // It is shared by the whole run, which is why init() empties it.
    std::unique_ptr<ColourBoxes> m_boxes;
};

void TestColourGamut::initTestCase()
{
    // Test mode has to be on before a path is asked for: QStandardPaths gives its test locations
    // only from this call on.
    QStandardPaths::setTestModeEnabled(true);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    m_boxes = std::make_unique<ColourBoxes>();
}

void TestColourGamut::cleanupTestCase()
{
    m_boxes.reset();
}

void TestColourGamut::init()
{
    m_boxes->clear();
    // 1 is the consenting answer: gamutFileAndExpertFile imports with it and imports nothing with
    // 255. A test that changes it relies on this reset for the tests after it.
    m_boxes->answer = 1;
    m_boxes->file.clear();
    // Adding a gamut in the dialog writes this file. Left in place, it would carry entries from
    // one data row to the next: both rows of savesOnAFullDiskKeepTheirFiles use the screen "full"
    // and add A1, which the second time would be a name already taken.
    QFile::remove(ColourGamutSerializeController::colourGamutPath());
}

void TestColourGamut::builtInWords_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<quint16>>("words");
    // Worked by hand from the built-in values (M = transpose(T . O^-1)).
    QTest::newRow("PAL") << int(PalTarget) << QList<quint16>{108, 51, 7, 0, 3, 169, 3, 0, 1, 7, 75, 0, 0, 0, 0, 0};
    // The sixteen words are rows of four, with the fourth column and the fourth row zero. 219, 10,
    // 4, 0 is therefore the first matrix row; in steps of 1/256 its 219 stands for about 0.855.
    QTest::newRow("NTSC") << int(NtscTarget) << QList<quint16>{219, 10, 4, 0, 0, 225, 19, 0, 0, 5, 112, 0, 0, 0, 0, 0};
}

void TestColourGamut::builtInWords()
{
    QFETCH(int, target);
    QFETCH(QList<quint16>, words);
    const auto original = builtInGamut(PalOriginal);
    const auto goal = builtInGamut(BuiltIn(target));
    // Both gamuts must be usable before their words mean anything, since the formula inverts the
    // original's matrix and a degenerate gamut has no inverse.
    QVERIFY(isUsableGamut(original.get()));
    QVERIFY(isUsableGamut(goal.get()));
    QCOMPARE(goal->getRLed()->Lum() > 0, true);
    QCOMPARE(gamutWords(original.get(), goal.get()), words);
}

void TestColourGamut::wordsOfCoefficients_data()
{
    QTest::addColumn<double>("coefficient");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("wireByte");
    // A word is the coefficient times 256, cut towards zero and kept as 16-bit two's complement,
    // and the wire carries its low byte. 1.0 gives 256 = 0x0100 and so the byte 0x00; -0.5 gives
    // -128, which is 65408 = 0xFF80 and the byte 0x80.
    QTest::newRow("1.0") << 1.0 << 256 << 0x00;
    QTest::newRow("-0.5") << -0.5 << 65408 << 0x80;
    // Shows cutting against rounding: -0.05 x 256 is -12.8, which is cut to -12 = 0xFFF4, while
    // rounding would give -13 = 0xFFF3. The next row does the same from above, as 255.744 becomes
    // 255 and not 256.
    QTest::newRow("-0.05") << -0.05 << 0xFFF4 << 0xF4;
    QTest::newRow("0.999") << 0.999 << 255 << 0xFF;
}

void TestColourGamut::wordsOfCoefficients()
{
    QFETCH(double, coefficient);
    QFETCH(int, word);
    QFETCH(int, wireByte);
    CalibMatrix m(3, 3);
    // An identity matrix whose first corner is then replaced puts the tested coefficient alone
    // into word 0, so no other entry can influence the result.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m.at(r, c) = r == c ? 1.0 : 0.0;
    m.at(0, 0) = coefficient;
    const QList<quint16> words = ColorRestoreCalcultor::coefficientWords(m);
    QCOMPARE(int(words.at(0)), word);
    QCOMPARE(words.mid(12), (QList<quint16>{0, 0, 0, 0}));
    ColorRestoreInfo info;
    info.setCoefficientWords(words);
    const QByteArray record = ColourGamutAccessor::buildMatrixAndEnableRecord(&info, false);
    // One byte precedes the coefficients, 0xFF for the false passed here, so the low byte of word
    // 0 is found at index 1.
    QCOMPARE(int(uchar(record.at(0))), 0xFF);
    QCOMPARE(int(uchar(record.at(1))), wireByte);
}

void TestColourGamut::numberTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    // A number here is digits, optionally followed by a point and more digits.
    for (const char* good : {"0.5", "12", "1234.5678"})
        QTest::newRow(good) << QString::fromLatin1(good) << true;
    for (const char* bad : {"-0.5", ".5", "5.", "1e3", "0,5", " 1", ""})
        QTest::newRow(bad[0] ? bad : "empty") << QString::fromLatin1(bad) << false;
}

void TestColourGamut::numberTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(ColourGamutDialog::isNumberText(text), number);
}

namespace {
// One user edit: a double-click arms the change guard, then the text.
void edit(ColourGamutDialog& dialog, int row, int column, const QString& text)
{
    QTableWidgetItem* cell = dialog.targetTable()->item(row, column);
    // setText() emits the table's itemChanged whether a user or code wrote the text. The
    // double-click slot is what makes the dialog take this one change as the user's; without it
    // the edit is ignored, as the end of targetTableRules shows.
    dialog.slot_targetTableWidgetItemDoubleClicked(cell);
    cell->setText(text);
}
} // namespace

void TestColourGamut::targetTableRules()
{
    // The dialog becomes the parent of the hardware object handed to it (readEndingAfterClose
    // finds it among the dialog's children), so the tests do not delete it.
    ColourGamutDialog dialog(new ColourGamutHardware(nullptr));
    QVERIFY(!dialog.isTargetLocked());
    QVERIFY(dialog.targetTable()->item(0, 1)->flags() & Qt::ItemIsEditable);
    // The 2 % rule against an original red of 100.
    dialog.originalCIE()->getRLed()->setLum(100);
    // Rows are red, green, blue and white; columns are luminance, x and y. With 100 in the
    // original, the limit is 100 x 1.02 = 102, and the limit itself still passes.
    edit(dialog, 0, 0, QStringLiteral("102"));
    QVERIFY(dialog.isTargetRowValid(0));
    edit(dialog, 0, 0, QStringLiteral("102.01"));
    QVERIFY(!dialog.isTargetRowValid(0));
    QCOMPARE(dialog.targetTable()->item(0, 0)->foreground().color(), ColourGamutDialog::InvalidColor);
    // A luminance above the limit is marked, not rejected: the cell turns to the invalid colour,
    // yet the target holds the 102.01 that was typed.
    QCOMPARE(dialog.targetCIE()->getRLed()->Lum(), 102.01);
    // Clamps of the target cells.
    edit(dialog, 0, 1, QStringLiteral("0.9"));
    QCOMPARE(dialog.targetTable()->item(0, 1)->text(), QStringLiteral("0.7400"));
    edit(dialog, 1, 2, QStringLiteral("0.2"));
    QCOMPARE(dialog.targetTable()->item(1, 2)->text(), QStringLiteral("0.3300"));
    // Not a number: the shown value comes back.
    const QString before = dialog.targetTable()->item(2, 1)->text();
    edit(dialog, 2, 1, QStringLiteral("-0.5"));
    QCOMPARE(dialog.targetTable()->item(2, 1)->text(), before);
    // The change guard: without a new user action a second change is ignored.
    edit(dialog, 2, 1, QStringLiteral("0.2"));
    // The accepted 0.2 used up the double-click. The setText() that follows comes without a new
    // one and must leave the target's value alone, so that value is noted first.
    const double blue = dialog.targetCIE()->getBLed()->Cx();
    dialog.targetTable()->item(2, 1)->setText(QStringLiteral("0.3"));
    QCOMPARE(dialog.targetCIE()->getBLed()->Cx(), blue);
    // PAL locks every target cell; a custom entry opens them again.
    dialog.setScreenName(QStringLiteral("rules"));
    // Entries are loaded by screen name, so the name has to be set first. init() removed the file,
    // which leaves the built-in entries to choose from.
    dialog.loadGamutList();
    // Button ids count from 0 and the gamut index from 1, so toggling button 0 selects index 1.
    dialog.slot_buttonToggled(0);
    QVERIFY(dialog.isTargetLocked());
    QCOMPARE(dialog.currentGamutIndex(), 1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            QVERIFY(!(dialog.targetTable()->item(r, c)->flags() & Qt::ItemIsEditable));
    QVERIFY(!dialog.enableButton()->isEnabled());
    QCOMPARE(dialog.notEnableButton()->objectName(), QStringLiteral("NotEnableBtnOpen"));
    QVERIFY(m_boxes->warnings.isEmpty());
}

void TestColourGamut::colourTemperatureFlows_data()
{
    QTest::addColumn<bool>("original");
    QTest::addColumn<int>("kelvin");
    // Both branches of the daylight locus and their meeting point.
    for (bool original : {false, true}) {
        // 7000 is the last temperature of the lower polynomial and 7001 the first of the upper
        // one. Both give x of about 0.3054 there, so a wrong branch would hardly show at the
        // border; at 4000 it would, with 0.3864 in place of 0.3823.
        for (int kelvin : {4000, 6500, 7000, 7001, 9300, 10000})
            QTest::addRow("%s %d", original ? "original" : "target", kelvin) << original << kelvin;
    }
}

// A colour temperature chosen for a gamut puts its white on the daylight
// locus and fits the primaries' luminances to it; a target's goes out at
// once, an original's does not.
void TestColourGamut::colourTemperatureFlows()
{
    QFETCH(bool, original);
    QFETCH(int, kelvin);
    ColourGamutDialog dialog(new ColourGamutHardware(nullptr));
    const double t = kelvin;
    // Worked out here apart from the program. For 6500 K the lower branch gives x = 0.31278 and
    // the next formula y = 0.32918, which the gamut should hold as 0.3128 and 0.3292.
    const double x = t <= 7000 ? -4.607e9 / (t * t * t) + 2.9678e6 / (t * t) + 99.11 / t + 0.244063
                               : -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 247.48 / t + 0.23704;
    const double y = -3 * x * x + 2.87 * x - 0.275;
    // A copy, not a pointer: the comparison at the end needs the record as it was before the edit.
    const RGBCIE sentBefore = *dialog.workingRecord()->getTagetCIE();
    RGBCIE* gamut = original ? dialog.originalCIE() : dialog.targetCIE();
    CheckBoxEx* box = original ? dialog.originalColorTempCheckBox() : dialog.targetColorTempCheckBox();
    QSpinBox* spin = original ? dialog.originalColorTempSpinBox() : dialog.targetColorTempSpinBox();
    box->click();
    QVERIFY(spin->isEnabled());
    spin->setValue(kelvin);
    // setValue() does not emit editingFinished, which Qt sends when the user presses Enter or
    // leaves the box, so the test emits it to complete the edit.
    emit spin->editingFinished();
    const CIEValue* white = gamut->getWLed();
    QCOMPARE(white->Cx(), std::round(x * 10000) / 10000);
    QCOMPARE(white->Cy(), std::round(y * 10000) / 10000);
    KvTableWidget* table = original ? dialog.originalTable() : dialog.targetTable();
    QCOMPARE(table->item(3, 1)->text(), QString::number(white->Cx(), 'f', 4));
    // The three primaries at their new luminances mix to that white.
    const CIEValue* leds[3] = {gamut->getRLed(), gamut->getGLed(), gamut->getBLed()};
    double X = 0, Y = 0, Z = 0;
    for (const CIEValue* led : leds) {
        // A primary cannot shine with less than no light, so a negative luminance would mean the
        // fit left the triangle of the primaries. Each xyY colour is then turned into X = x / y *
        // Y and Z = (1 - x - y) / y * Y, because only such sums can be added up.
        QVERIFY(led->Lum() >= 0);
        X += led->Cx() / led->Cy() * led->Lum();
        Y += led->Lum();
        Z += (1 - led->Cx() - led->Cy()) / led->Cy() * led->Lum();
    }
    QVERIFY(Y > 0);
    // The sums are turned back into x and y. The tolerance of 2e-4 is two steps of the four
    // decimals that the white is rounded to; the total luminance only has to come within 5 % of
    // the white's.
    QVERIFY2(std::fabs(X / (X + Y + Z) - white->Cx()) < 2e-4, qPrintable(QString::number(X / (X + Y + Z))));
    QVERIFY2(std::fabs(Y / (X + Y + Z) - white->Cy()) < 2e-4, qPrintable(QString::number(Y / (X + Y + Z))));
    QVERIFY(std::fabs(Y - white->Lum()) < 0.05 * white->Lum());
    if (original) {
        // Nothing goes out for the original gamut.
        QVERIFY(*dialog.workingRecord()->getTagetCIE() == sentBefore);
        QVERIFY(m_boxes->warnings.isEmpty());
        return;
    }
    // The default target stays inside the original: it went out as it stands.
    QVERIFY2(m_boxes->warnings.isEmpty(), qPrintable(m_boxes->warnings.join(QLatin1Char('\n'))));
    QVERIFY(*dialog.workingRecord()->getTagetCIE() == *dialog.targetCIE());
    QCOMPARE(dialog.workingRecord()->getTagetCIE()->getWLed()->Cx(), white->Cx());
    // A temperature beyond the original's reach is refused with the warning.
    dialog.originalCIE()->getRLed()->setCx(0.5);
    dialog.originalCIE()->getRLed()->setCy(0.4);
    // The new temperature always differs from the one already set, so this is a real edit: 7000
    // becomes 7100, while 10000 goes down to 9000.
    spin->setValue(kelvin == 10000 ? 9000 : kelvin + 100);
    emit spin->editingFinished();
    QCOMPARE(m_boxes->warnings.size(), 1);
    QVERIFY(m_boxes->warnings.first().contains(QStringLiteral("目标色域超出原始色域")));
}

void TestColourGamut::nameDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("warning");
    // Names are compared exactly as typed: " PAL" and "pal" both pass beside an existing "PAL".
    // Blanks matter only for the emptiness check, where a name made of nothing else counts as
    // empty.
    QTest::newRow("existing") << "PAL" << false << QStringLiteral("已存在相同的色域名称，请重新定义！");
    QTest::newRow("leading blank") << " PAL" << true << QString();
    QTest::newRow("lower case") << "pal" << true << QString();
    QTest::newRow("blanks only") << "   " << false << QStringLiteral("色域信息名称不能为空！");
}

void TestColourGamut::nameDialog()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, warning);
    AddColourGamutCustomDialog dialog;
    // QLineEdit cuts a longer text at this length, even one set from code, so a name used in these
    // tests has to fit in seven characters to be found again.
    QCOMPARE(dialog.nameEdit()->maxLength(), 7);
    dialog.setExistingNames({QStringLiteral("PAL"), QStringLiteral("NTSC")});
    dialog.setName(name);
    // accept() runs the name checks without an event loop. A refused name leaves result() at its
    // initial 0, which equals QDialog::Rejected.
    dialog.accept();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(m_boxes->warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
}

void TestColourGamut::customEntriesAndLimit()
{
    ColourGamutDialog dialog(new ColourGamutHardware(nullptr));
    dialog.setScreenName(QStringLiteral("limit"));
    dialog.loadGamutList();
    // With nothing stored, a screen starts with two entries, which leaves room for eight of the
    // ten allowed.
    QCOMPARE(dialog.customGamuts().size(), 2);
    QSignalSpy added(&dialog, &ColourGamutDialog::signal_addCustomBtn);
    QSignalSpy deleted(&dialog, &ColourGamutDialog::signal_deleteCustomBtn);
    // A cancelled name sends nothing and adds nothing.
    QTimer::singleShot(0, dialog.addCustomDialog(), &QDialog::reject);
    dialog.addButton()->click();
    QCOMPARE(dialog.customGamuts().size(), 2);
    // Nor does what the cancel left queued.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(m_boxes->warnings.isEmpty());
    for (int i = 0; i < 8; ++i) {
        QTimer::singleShot(0, dialog.addCustomDialog(), [&dialog, i] {
            dialog.addCustomDialog()->setName(QStringLiteral("C%1").arg(i));
            dialog.addCustomDialog()->accept();
        });
        dialog.addButton()->click();
    }
    QCOMPARE(dialog.customGamuts().size(), 10);
    // The spy was connected before the cancelled attempt, so eight signals for eight accepted
    // names also show that the cancel sent none.
    QCOMPARE(added.size(), 8);
    m_boxes->warnings.clear();
    // No timer is armed this time: at ten entries the dialog has to warn before it asks for a
    // name. If it opened the name dialog instead, click() would wait with nobody to close it.
    dialog.addButton()->click();
    QCOMPARE(m_boxes->warnings, QStringList{QStringLiteral("最多允许添加10个色域信息！")});
    QCOMPARE(dialog.customGamuts().size(), 10);
    // Stored under the screen's name.
    const ColorRestoreInfoList* stored
        = ColourGamutSerializeController::getInstance()->loadColourGamutXml()->findScreen(QStringLiteral("limit"));
    QVERIFY(stored);
    QCOMPARE(stored->getAddColorRestoreInfos().size(), 10);
    // Deleting the button with id 4 tells the panel 5; the later ids move up.
    auto* fourth = static_cast<MultiFunctionButton*>(dialog.gamutButtonGroup()->button(4));
    const QString name = fourth->text();
    emit fourth->signal_deleteClicked();
    QCOMPARE(deleted.size(), 1);
    // The panel shows one button more than the dialog, "不启用" ahead of the gamuts, so the dialog's
    // id 4 is the panel's position 5.
    QCOMPARE(deleted.first().at(0).toInt(), 5);
    QVERIFY(!dialog.containsGamutName(name));
    // Nine buttons with 8 as the last id: the ids after the deleted one were closed up. A gap
    // would make a later id point at the wrong entry.
    QCOMPARE(dialog.gamutButtonGroup()->buttons().size(), 9);
    QCOMPARE(dialog.gamutButtonGroup()->id(dialog.gamutButtonGroup()->buttons().last()), 8);
}

// Switching screens selects every entry anew: an entry already in that
// state keeps its face, whose sheet (the whole colour page's) is not parsed
// again; a change still shows.
void TestColourGamut::entryRestyledOnlyOnChange()
{
    MultiFunctionButton entry;
    entry.setText(QStringLiteral("PAL"));
    // Puts the entry into the released state before the reference image is taken. The counter
    // starts only after that first grab, so style work from setting up the face is not counted.
    entry.setSelected(false);
    QPushButton* face = entry.contentButton();
    const QImage released = face->grab().toImage();
    StyleChangeCounter restyled;
    restyled.watch(face);

    // The steps are no change, a change, no change, and a change back. The grabbed image has to
    // follow the state each time, which shows that the face is repainted even though its sheet is
    // left alone.
    for (const bool selected : {false, true, true, false}) {
        entry.setSelected(selected);
        QCOMPARE(face->property("pressedContentBtn").toBool(), selected);
        QCOMPARE(face->property("nomalContentBtn").toBool(), !selected);
        QCOMPARE(face->grab().toImage() == released, !selected);
    }
    // Its sheet was set once, before the counter watched.
    QCOMPARE(restyled.total(), 0);
}

void TestColourGamut::panelRowsAndHeights()
{
    ColourGamutWidget panel;
    QSignalSpy heights(&panel, &ColourGamutWidget::signal_colourGamutWidgetHeightChanged);
    // One row is 133 high and each further row adds 46, giving 179 for two and 225 for three. The
    // panel starts with three buttons, so G0 fills the first row, G1 opens the second and G5, the
    // ninth button, opens the third.
    QCOMPARE(panel.panelHeight(), 133);
    for (int i = 0; i < 6; ++i)
        panel.slot_addCustomBtn(QStringLiteral("G%1").arg(i));
    // Four a row: the fifth button opens the second row, the ninth the third.
    QCOMPARE(panel.rowOf(panel.gamutButton(QStringLiteral("G0"))), 0);
    QCOMPARE(panel.rowOf(panel.gamutButton(QStringLiteral("G1"))), 1);
    QCOMPARE(panel.rowOf(panel.gamutButton(QStringLiteral("G5"))), 2);
    // Six additions send two signals, because the height is announced when a new row opens and not
    // for each button.
    QCOMPARE(heights.size(), 2);
    QCOMPARE(heights.at(0).at(0).toInt(), 179);
    QCOMPARE(heights.at(1).at(0).toInt(), 225);
    // Position 3 is G0, right after the three fixed buttons. Eight buttons remain, which need two
    // rows, and G1 moves up into the first.
    panel.slot_deleteCustomBtn(3);
    QCOMPARE(panel.panelHeight(), 179);
    QCOMPARE(panel.rowOf(panel.gamutButton(QStringLiteral("G1"))), 0);
    panel.setScreenName(QStringLiteral("nothing stored"));
    // Loading a screen that has no entry in the file drops the custom buttons of the screen shown
    // before and keeps the three fixed ones.
    panel.loadGamutList();
    QCOMPARE(panel.gamutButtonGroup()->buttons().size(), 3);
    QCOMPARE(panel.panelHeight(), 133);
    // The card's switch off marks "不启用" only.
    panel.setColorAdjustSwitch(false);
    QCOMPARE(panel.gamutButton(QStringLiteral("不启用"))->contentButton()->property("pressedContentBtn").toBool(),
             true);
    QCOMPARE(panel.gamutButton(QStringLiteral("PAL"))->contentButton()->property("pressedContentBtn").toBool(), false);
}

// The panel builds its dialog at the first "自定义", over the window the
// panel was built in, with the screen handed in before; every later
// opening shows the same dialog again.
void TestColourGamut::panelDialogOnFirstUse()
{
    QWidget window;
    // The window is the panel's parent and deletes it. The dialog is looked for below the window
    // as well, since it is parented there and not to the panel.
    auto* panel = new ColourGamutWidget(&window);
    panel->setScreenName(QStringLiteral("first"));
    panel->setScreenName(QStringLiteral("second"));
    QVERIFY(!window.findChild<ColourGamutDialog*>());
    // A QPointer turns null if its dialog is deleted, so a dialog rebuilt for the second opening
    // could not pass as the first one by reusing its address.
    QList<QPointer<ColourGamutDialog>> opened;
    for (int i = 0; i < 2; ++i) {
        // Capturing locals by reference works because the timer fires while click() is still
        // running the dialog. A missing dialog is recorded as null, which the checks after the
        // loop report.
        QTimer::singleShot(0, &window, [&] {
            ColourGamutDialog* dialog = window.findChild<ColourGamutDialog*>();
            opened << dialog;
            if (dialog)
                dialog->reject();
        });
        panel->customButton()->click();
    }
    QCOMPARE(opened.size(), 2);
    QVERIFY(opened.at(0));
    QCOMPARE(opened.at(1), opened.at(0));
    QCOMPARE(opened.at(0)->parentWidget(), &window);
    QCOMPARE(opened.at(0)->screenName(), QStringLiteral("second"));
    // Once the dialog exists, a new screen name reaches it at once; it does not wait for the next
    // opening.
    panel->setScreenName(QStringLiteral("third"));
    QCOMPARE(opened.at(0)->screenName(), QStringLiteral("third"));
}

namespace {
// Builds a default data file with a red LED and, if wanted, a white one. Green, blue and the
// target gamut are left out, and the reader accepts that. arg() with three texts fills the markers
// in one pass, so a % inside a value is not mistaken for a marker.
QByteArray defaultFile(const QString& type, const QString& words, bool withWhite = true)
{
    QString white = withWhite ? QStringLiteral("<WLed><Cx>0.3127</Cx><Cy>0.329</Cy><Y>600</Y></WLed>") : QString();
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ColorRestoreInfo>"
                          "<OriganalCIE><RLed><Cx>0.675</Cx><Cy>0.33</Cy><Y>900</Y></RLed>%1</OriganalCIE>"
                          "<TagetCIEType>%2</TagetCIEType><Words>%3</Words></ColorRestoreInfo>")
        .arg(white, type, words)
        .toUtf8();
}
} // namespace

void TestColourGamut::defaultData_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<quint16>>("words");
    // Words are gathered across the groups in file order, and a number keeps its low 16 bits:
    // 70000 - 65536 = 4464, and -1 becomes 65535. The text x counts as 0 and still takes its
    // place, so the later words do not shift.
    QTest::newRow("two groups of three, 70000 kept low")
        << defaultFile("PAL", "<A><w>1</w><w>70000</w><w>x</w></A><B><w>4</w><w>5</w><w>-1</w></B>") << true << 1
        << QList<quint16>{1, 4464, 0, 4, 5, 65535};
    // Type names are matched with their case: NTSC is 2 and PAL is 1, but ntsc falls to 0. An
    // unknown type does not make the file fail.
    QTest::newRow("ntsc in lower case") << defaultFile("ntsc", "") << true << 0 << QList<quint16>{};
    QTest::newRow("no white") << defaultFile("NTSC", "", false) << true << 2 << QList<quint16>{};
    QTest::newRow("broken") << QByteArray("<ColorRestoreInfo><OriganalCIE>") << false << 0 << QList<quint16>{};
    QTest::newRow("foreign") << QByteArray("<ArrayOfColorRestoreInfoList/>") << false << 0 << QList<quint16>{};
    // The first 120 bytes end just behind the red LED's closing tag. Good values have been seen by
    // then, and they must still not reach the caller's record.
    QTest::newRow("truncated") << defaultFile("PAL", "").left(120) << false << 0 << QList<quint16>{};
    // One byte above the limit is enough to be refused.
    QTest::newRow("oversized") << QByteArray(ColourGamutDefaultData::MaxFileBytes + 1, ' ') << false << 0
                               << QList<quint16>{};
    // 900 occurs only as the red luminance, so a single value that is not finite refuses a file
    // that is otherwise well formed.
    QTest::newRow("not finite") << defaultFile("PAL", "").replace("900", "nan") << false << 0 << QList<quint16>{};
}

void TestColourGamut::defaultData()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, ok);
    QFETCH(int, type);
    QFETCH(QList<quint16>, words);
    ColorRestoreInfo info;
    // No row expects the type 7, so finding it after a refused read shows that the record was left
    // untouched.
    info.setTagetType(7);
    QString error;
    QCOMPARE(ColourGamutDefaultData::read(xml, &info, &error), ok);
    if (!ok) {
        QVERIFY(!error.isEmpty());
        QCOMPARE(info.getTagetType(), 7);
        return;
    }
    QCOMPARE(info.getTagetType(), type);
    QCOMPARE(info.getCoefficientWords(), words);
    QCOMPARE(info.getOriganalCIE()->getRLed()->Cx(), 0.675);
    // A white missing from the file reads as luminance 0 rather than as an error.
    QCOMPARE(info.getOriganalCIE()->getWLed()->Lum(), QTest::currentDataTag() == QByteArray("no white") ? 0.0 : 600.0);
}

void TestColourGamut::shippedDefaultData()
{
    ColourGamutDialog dialog(new ColourGamutHardware(nullptr));
    const ColorRestoreInfo* info = dialog.defaultColorRestoreInfo();
    QCOMPARE(info->getTagetType(), 1);
    QVERIFY(*info->getOriganalCIE() == *builtInGamut(PalOriginal));
    QVERIFY(*info->getTagetCIE() == *builtInGamut(PalTarget));
    // The stored words have to equal those worked out anew from the stored gamuts. Changing the
    // built-in values or the word calculation without renewing the shipped data therefore fails
    // here.
    QCOMPARE(info->getCoefficientWords(), gamutWords(info->getOriganalCIE(), info->getTagetCIE()));
}

void TestColourGamut::gamutFileAndExpertFile()
{
    QTemporaryDir dir;
    const QString fcg = dir.filePath(QStringLiteral("expert.fcg"));
    ColourGamutDialog dialog(new ColourGamutHardware(nullptr));
    dialog.setScreenName(QStringLiteral("one"));
    dialog.loadGamutList();
    // Each accepted name stores the list of screen "one", so its two starting entries and these
    // two are in the file before the second dialog loads.
    for (const char* name : {"A1", "B2"}) {
        QTimer::singleShot(0, dialog.addCustomDialog(), [&dialog, name] {
            dialog.addCustomDialog()->setName(QString::fromLatin1(name));
            dialog.addCustomDialog()->accept();
        });
        dialog.addButton()->click();
    }
    ColourGamutDialog other(new ColourGamutHardware(nullptr));
    other.setScreenName(QStringLiteral("two"));
    other.loadGamutList();
    // Nothing was added for "two", so this explicit save is what writes its two entries. It must
    // put them beside those of "one" and not in their place.
    QVERIFY(other.saveGamutList());
    // Two screens in one file, each entry in the serializer's sorted order.
    QFile file(ColourGamutSerializeController::colourGamutPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    QCOMPARE(xml.count("<ColorRestoreInfoList>"), 2);
    QVERIFY(xml.indexOf("<ColorRestoreName>") < xml.indexOf("<ColorTempertureValue>"));
    QVERIFY(xml.indexOf("<ColorTempertureValue>") < xml.indexOf("<OriganalCIE>"));
    QVERIFY(xml.indexOf("<OriganalCIE>") < xml.indexOf("<TagetCIE>"));
    const auto parsed = ColourGamutSerializeController::parseColourGamut(xml, nullptr);
    QVERIFY(parsed);
    QCOMPARE(parsed->findScreen(QStringLiteral("one"))->getAddColorRestoreInfos().size(), 4);
    QCOMPARE(parsed->findScreen(QStringLiteral("two"))->getAddColorRestoreInfos().size(), 2);

    // Export, then import into a screen without custom gamuts.
    QStringList& questions = m_boxes->questions;
    m_boxes->file = fcg;
    dialog.exportButton()->click();
    QVERIFY(QFile::exists(fcg));
    QSignalSpy updated(&other, &ColourGamutDialog::signal_updatCustomBtn);
    m_boxes->answer = 255; // the box closed by its title bar
    other.importButton()->click();
    QCOMPARE(other.customGamuts().size(), 2);
    m_boxes->answer = 1;
    other.importButton()->click();
    // Four is the number exported, not 2 + 4: the two entries both screens start with are not
    // doubled.
    QCOMPARE(other.customGamuts().size(), 4);
    QVERIFY(other.containsGamutName(QStringLiteral("B2")));
    // The spy also covered the import answered with 255, so one signal in all means that the
    // declined import sent none.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(m_boxes->notes.last(), QStringLiteral("导入配置文件成功！"));
    // A foreign file and one with a bad value change nothing.
    QFile foreign(fcg);
    // WriteOnly drops the exported content. The same path is reused because m_boxes->file still
    // points the import at it, and closing the file writes the text out before the import reads
    // it.
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write("<ArrayOfColorRestoreInfoList/>");
    foreign.close();
    m_boxes->warnings.clear();
    ColourGamutDialog third(new ColourGamutHardware(nullptr));
    third.setScreenName(QStringLiteral("three"));
    third.loadGamutList();
    // The file is checked before the overwrite question: a refused one asks nothing.
    questions.clear();
    third.importButton()->click();
    QCOMPARE(third.customGamuts().size(), 2);
    QCOMPARE(m_boxes->warnings.size(), 1);
    QCOMPARE(questions, QStringList());
    ProfessorSettingParameter bad;
    auto* entry = new AddColorRestoreInfo;
    entry->setColorRestoreName(QStringLiteral("bad"));
    // A y of 0 makes a colour unusable, since turning xyY into XYZ divides by y.
    entry->getTagetCIE()->getRLed()->storeCy(0);
    bad.getColorRestoreInfoList()->appendAddColorRestoreInfo(entry);
    // The original gamut is a good one, which leaves the entry's y as the value to blame; the
    // warning has to name that entry.
    bad.getFactorySettingValue()->setOriganalRGBCIE(builtInGamut(PalOriginal).get());
    // The writer stores the bad value without complaint, so the refusal that follows comes from
    // the import's own check.
    QVERIFY(ColourGamutSerializeController::getInstance()->saveProfessorSettingXml(bad, fcg));
    m_boxes->warnings.clear();
    third.importButton()->click();
    QCOMPARE(third.customGamuts().size(), 2);
    QCOMPARE(m_boxes->warnings.size(), 1);
    QVERIFY(m_boxes->warnings.first().contains(QStringLiteral("bad")));
    QCOMPARE(questions, QStringList());
}

void TestColourGamut::savesOnAFullDiskKeepTheirFiles_data()
{
    QTest::addColumn<bool>("exported");
    QTest::addColumn<QString>("warning");
    QTest::newRow("export button over an earlier .fcg") << true << "导出配置文件失败！";
    QTest::newRow("custom gamut added") << false << "色域信息保存失败！";
}

// The dialog's two saves on a full disk, each through its button: the
// warning names the file, which is byte for byte what it was.
void TestColourGamut::savesOnAFullDiskKeepTheirFiles()
{
    QFETCH(bool, exported);
    QFETCH(QString, warning);
    FullDisk disk;
    QVERIFY(disk.isValid());
    ColourGamutDialog dialog(new ColourGamutHardware(nullptr));
    dialog.setScreenName(QStringLiteral("full"));
    dialog.loadGamutList();
    const auto add = [&dialog](const QString& name) {
        QTimer::singleShot(0, dialog.addCustomDialog(), [&dialog, name] {
            dialog.addCustomDialog()->setName(name);
            dialog.addCustomDialog()->accept();
        });
        dialog.addButton()->click();
    };
    // A1 goes into the gamut file and, for the export row, from there on into the .fcg. Either
    // path then holds known bytes to compare with after the failed save.
    add(QStringLiteral("A1"));
    m_boxes->file = disk.filePath(QStringLiteral("expert.fcg"));
    const QString path = exported ? m_boxes->file : ColourGamutSerializeController::colourGamutPath();
    if (exported)
        dialog.exportButton()->click();
    const QByteArray before = FullDisk::bytesOf(path);
    QVERIFY(before.contains("A1"));

    m_boxes->warnings.clear();
    if (exported) {
        // B2 is added while there is still room, so the failing export has new content to write.
        // With an unchanged list, a file written over would look the same as one left alone.
        add(QStringLiteral("B2"));
        disk.fill();
        dialog.exportButton()->click();
        disk.release();
    } else {
        // The gamut file lies outside the test's disk.
        QVERIFY(FullDisk::whileWritesFail([&add] { add(QStringLiteral("B2")); }));
    }
    // Without cards the added entry's setting fails too, and says so.
    const QStringList said = m_boxes->warnings.filter(QRegularExpression(QStringLiteral("^(?!设置失败！$)")));
    QVERIFY2(said.size() == 1 && said.first().startsWith(warning),
             qPrintable(m_boxes->warnings.join(QLatin1Char('/'))));
    // Under the file size limit the save fails earlier, in its scratch file.
    if (disk.isTmpfs() && exported)
        QVERIFY2(said.first().contains(QFileInfo(path).fileName()), qPrintable(said.first()));
    QCOMPARE(FullDisk::bytesOf(path), before);
    // A failed save also has to clear away the scratch file it started next to its target.
    QCOMPARE(disk.leftovers(QFileInfo(path).path()), QStringList());
}

// Tests defined below this macro run as well, because Qt Test finds them through the class's
// meta-object and not by their place in the file.
QTEST_MAIN(TestColourGamut)
// The cards' answer to the dialog's read comes when it comes: a failed
// read, or one without usable data, is told in a box while the dialog is
// open, and in none once the user closed it (a box of a window no longer
// there).
void TestColourGamut::readEndingAfterClose_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::addColumn<int>("boxes");
    QTest::newRow("open") << false << 1;
    QTest::newRow("closed by Esc") << true << 0;
}

void TestColourGamut::readEndingAfterClose()
{
    QFETCH(bool, closeFirst);
    QFETCH(int, boxes);
    ColourGamutDialog dialog(new ColourGamutHardware(nullptr));
    dialog.show();
    // The box depends on whether the dialog is open, so the dialog must really be on screen before
    // Escape closes it or the read ends.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (closeFirst) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }
    auto* hardware = dialog.findChild<ColourGamutHardware*>();
    QVERIFY(hardware);
    // Emitted by hand with false, this plays a failed read. No event loop runs before the check,
    // so the warning has to be raised within the emit itself.
    emit hardware->readEnded(false);
    QCOMPARE(m_boxes->warnings.size(), boxes);
}

#include "tst_colour_gamut.moc"
