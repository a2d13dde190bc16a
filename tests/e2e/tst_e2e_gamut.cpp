// The colour gamut panel and dialog end to end against the communication
// server the device data adapter starts: the main window online on a
// screen of three cabinets on two output ports. A choice on the panel puts
// the colour restore record and the matrix-and-enable record on every
// target card and no other; "不启用" changes only the enable byte; the
// dialog opens on what the card holds, a custom gamut is added, edited,
// sent and solidified (the cards keep it over a power cycle), stored under
// the screen's name and shown by a reopened panel. Then the faults of the
// read-back, the send and the solidify: one message each, nothing sent
// after a failed read, the monitoring pause lifted, no run left open.

#include "fixtures/ColourBoxes.h"
#include "fixtures/ColourCardSupport.h"
#include "fixtures/InstantWaits.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "AddColorRestoreInfo.h"
#include "AddColourGamutCustomDialog.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "CIEValue.h"
#include "ColorRestoreInfo.h"
#include "ColorRestoreInfoList.h"
#include "ColourGamutAccessor.h"
#include "ColourGamutDialog.h"
#include "ColourGamutSerializeController.h"
#include "ColourGamutSupport.h"
#include "ColourGamutWidget.h"
#include "ColourPage.h"
#include "ConfigFile.h"
#include "Dialog_Processing.h"
#include "KvTableWidget.h"
#include "MainWindowWidgets.h"
#include "MonitorConfig.h"
#include "MultiFunctionButton.h"
#include "ProgramFolder.h"
#include "RGBCIE.h"
#include "RigTarget.h"
#include "ScreenDataInEditZone.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using sendtest::Bound;

namespace {

// openScreen() gives the test screen this fixed id, so it is the same in each window the tests
// build.
const QUuid ScreenId = QUuid(QStringLiteral("{c0102001-0000-4000-8000-0000000000e3}"));
const QString Com3 = QStringLiteral("COM3");
// The two records of a gamut: 256 bytes of colour information here, and 10 bytes at MatrixAddress,
// an enable byte followed by nine coefficients. They are checked apart because switching the gamut
// off touches only the second.
constexpr quint32 InfoAddress = 0x12009000;
constexpr quint32 MatrixAddress = 0x02000130;

void check(const char* what)
{
    qInfo("check: %s", what);
}

// A card by output and by its position on that output's chain, both counted from 0. A fault text
// names the same card at its end: {1, 0} is COM3|0|1|0.
struct Place
{
    int out;
    int card;
};
const Place OnScreen[] = {{0, 0}, {0, 1}, {1, 0}};
// The remaining cards on the same two chains. A record sent to a whole output instead of single
// cabinets would show up here.
const Place OffScreen[] = {{0, 2}, {0, 3}, {1, 1}};

// The words of a conversion computed here, apart from the program's
// calculator: M = transpose(T . O^-1), each 256 M[r][c] cut toward zero.
QList<quint16> independentWords(const double o[4][3], const double t[4][3])
{
    // Turns x, y and luminance into X, Y, Z with Y equal to the luminance. Red {0.675, 0.33, 900}
    // gives X = 900 * 0.675 / 0.33 = 1840.9 and Z = 900 * -0.005 / 0.33 = -13.6. y must not be 0.
    // Only the first three rows are read, so white plays no part.
    const auto rows = [](const double g[4][3], double m[3][3]) {
        for (int i = 0; i < 3; ++i) {
            const double x = g[i][0], y = g[i][1], l = g[i][2];
            m[i][0] = l * x / y;
            m[i][1] = l;
            m[i][2] = l * (1 - x - y) / y;
        }
    };
    double om[3][3], tm[3][3], inv[3][3];
    rows(o, om);
    rows(t, tm);
    // Expansion along the first row. It is the divisor below, so the three primaries must be
    // linearly independent, which real red, green and blue are.
    const double det = om[0][0] * (om[1][1] * om[2][2] - om[1][2] * om[2][1])
                       - om[0][1] * (om[1][0] * om[2][2] - om[1][2] * om[2][0])
                       + om[0][2] * (om[1][0] * om[2][1] - om[1][1] * om[2][0]);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Taking the indices in a circle builds the sign of each cofactor in, and using j for
            // rows and i for columns transposes it. For i = 0, j = 1 this gives om[2][1] *
            // om[0][2] - om[2][2] * om[0][1], the negative minor that the inverse needs.
            const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
            inv[i][j] = (om[a][c] * om[b][d] - om[a][d] * om[b][c]) / det;
        }
    }
    QList<quint16> words;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // M[r][c] = (T . O^-1)[c][r]
            double v = 0;
            for (int k = 0; k < 3; ++k)
                v += tm[c][k] * inv[k][r];
            // Cut to a whole number first, then through qint16, so that a negative coefficient
            // keeps its two's complement: -15.7 becomes -15, stored as FFF1. Converting a negative
            // double straight to an unsigned type is undefined.
            words << quint16(qint16(std::trunc(v * 256)));
        }
        // Each row is padded to four words. With the four zeros added at the end that makes 3 * 4
        // + 4 = 16 words.
        words << 0;
    }
    return words + QList<quint16>{0, 0, 0, 0};
}

// Rows are red, green, blue and white, each as x, y and luminance. White's luminance is the sum of
// the others: 900 + 1800 + 300 = 3000 here, and 778.03 + 1626.76 + 281.22 = 2686.01 for the target
// below.
const double BuiltInOriginal[4][3] = {{0.675, 0.33, 900}, {0.19, 0.78, 1800}, {0.13, 0.04, 300}, {0.2596, 0.2393, 3000}};
const double NtscTarget[4][3] = {{0.67, 0.33, 778.03}, {0.21, 0.71, 1626.76}, {0.14, 0.08, 281.22}, {0.3127, 0.329, 2686.01}};

} // namespace

// One adapter and one set of cards serve all tests, while the window is rebuilt by onlineWindow().
// What one test leaves on the cards is still there for the next, so each test sets or reads its
// own starting state.
class TestEndToEndGamut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void panelChoicesOnTheCards();
    void customGamutThroughTheDialog();
    void faults_data();
    void faults();

private:
    // The cards' flash write after a solidify is not sat out.
    InstantWaits m_instantWaits;
    MainWindow* onlineWindow();
    // Looks into the rig's card memory directly and not through the program's read path, so a
    // fault in reading back can't hide a fault in sending.
    QByteArray held(const Place& place, quint32 address, int length)
    {
        return AdapterTest::peek(m_folder, RigTarget::cardSpace(Com3, 0, place.out, place.card), address, length);
    }
    bool onTargetsOnly(quint32 address, const QByteArray& bytes);
    // The monitor server's command file, as the server reads it.
    bool monitorPaused() const
    {
        return ConfigFile::readText(MonitorConfig::getMonitorConfigFilePath()) == QLatin1String("StopMonitorDataSend");
    }
    // Fetched anew at each call, because a pointer to the panel dies with its window in the next
    // onlineWindow().
    ColourGamutWidget* panel() const { return m_window->widgets().colourPage()->colourGamutWidget(); }
    // The panel's choice buttons that show the pressed face.
    QStringList marked() const
    {
        // Goes by the property that the inner button carries for its pressed face, not by a
        // checked state. A button without the property counts as not marked. The cast relies on
        // the group holding only MultiFunctionButton objects.
        QStringList names;
        for (QAbstractButton* b : panel()->gamutButtonGroup()->buttons()) {
            auto* choice = static_cast<MultiFunctionButton*>(b);
            if (choice->contentButton()->property("pressedContentBtn").toBool())
                names << choice->text();
        }
        return names;
    }
    // Runs body while the dialog is open, then closes it.
    void withDialog(const std::function<void(ColourGamutDialog*)>& body);

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    // Replaced when a row has killed the server, so it must not be copied and kept over a restart.
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<DeviceBaseInfo> m_device;
    // Collects the warnings that the program would show. The tests read the list both to see that
    // nothing was reported and to count what was.
    std::unique_ptr<ColourBoxes> m_boxes;
};

void TestEndToEndGamut::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    // Custom gamuts stored by an earlier run would come back as extra buttons, and
    // panelChoicesOnTheCards expects exactly three.
    QFile::remove(ColourGamutSerializeController::colourGamutPath());
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(m_folder.create(AdapterTest::defaultRigText()));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    m_device = std::make_unique<DeviceBaseInfo>(0x0101, Com3, 0, true, 4);
    m_device->setDevOnlineState(1);
    m_boxes = std::make_unique<ColourBoxes>();
    check("the adapter started HalvServerProvider from the program folder and registered");
}

void TestEndToEndGamut::cleanupTestCase()
{
    // The window and its pending deletions go before the adapter they use. The warning collector
    // is released last, so it is still in place while the others shut down.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    SystemConfigManager::deleteInstance();
    m_boxes.reset();
}

void TestEndToEndGamut::init()
{
    // faults() compares the whole list with a single message, so a warning left from an earlier
    // row would fail the next one.
    m_boxes->clear();
}

MainWindow* TestEndToEndGamut::onlineWindow()
{
    // Removes the old window, including its deleteLater() objects, before a new one is built on
    // the same adapter.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    if (!ColourCards::openScreen(m_window.get(), m_adapter, *m_device, ScreenId, Bound))
        return nullptr;
    // The cabinets count as online once the read-back has matched them.
    ScreenScene* scene = m_window->currentScene();
    // Without this wait a click on the panel could find no online cabinet to work on. The pointer
    // returned serves as the condition: null means not yet.
    if (!QTest::qWaitFor([scene] { return ColourGamutDialog::firstOnlineCabinet(scene->getAllCabinetInfos()); }, Bound))
        return nullptr;
    // Opening a screen can leave cabinets selected. Clearing that and handing the page the scene
    // makes the whole screen the target.
    scene->clearSelection();
    m_window->widgets().colourPage()->sceneHaveChanged(scene);
    return m_window.get();
}

bool TestEndToEndGamut::onTargetsOnly(quint32 address, const QByteArray& bytes)
{
    // Reads all three targets afresh on each try and passes only when they match in the same pass,
    // since the cards are written one after another.
    const bool reached = QTest::qWaitFor(
        [&] {
            for (const Place& p : OnScreen) {
                if (held(p, address, bytes.size()) != bytes)
                    return false;
            }
            return true;
        },
        Bound);
    if (!reached) {
        qWarning() << "not on the targets:" << bytes.toHex() << "have" << held(OnScreen[0], address, bytes.size()).toHex();
        return false;
    }
    // Looked at once, after the targets have the bytes. The test is for equality, so the bytes
    // searched for must differ from what the off-screen cards hold anyway.
    for (const Place& p : OffScreen) {
        if (held(p, address, bytes.size()) == bytes) {
            qWarning() << "also on card" << p.out << p.card;
            return false;
        }
    }
    return true;
}

// An assertion that fails inside body leaves only body, not this function or the calling test. The
// dialog is still closed afterwards, so the click returns and the run does not hang.
void TestEndToEndGamut::withDialog(const std::function<void(ColourGamutDialog*)>& body)
{
    ColourGamutDialog* dialog = panel()->dialog();
    bool ran = false;
    // Queued before the click because the click does not return while the dialog is open: the
    // timer fires in the dialog's own event loop. For the same reason the lambda may capture
    // locals by reference.
    QTimer::singleShot(0, dialog, [&] {
        body(dialog);
        ran = true;
        dialog->reject();
    });
    panel()->customButton()->click();
    // Catches the case that the dialog never opened, in which none of the checks in body would
    // have run.
    QVERIFY(ran);
}

void TestEndToEndGamut::panelChoicesOnTheCards()
{
    QVERIFY(onlineWindow());
    ColourGamutWidget* gamut = panel();
    // Holds only while no custom gamut is stored, so this test has to run before the one that adds
    // "Mine".
    QCOMPARE(gamut->gamutButtonGroup()->buttons().size(), 3);
    QCOMPARE(gamut->panelHeight(), 133);
    QSignalSpy status(gamut, &ColourGamutWidget::signal_notifyToStatusBar);
    QSignalSpy switched(gamut, &ColourGamutWidget::signal_sendColorSwitch);

    gamut->gamutButton(QStringLiteral("NTSC"))->click();
    QVERIFY2(m_boxes->warnings.isEmpty(), qPrintable(m_boxes->warnings.join(';')));
    // Checked before waiting, so the pause must have been written during the click itself.
    QVERIFY(monitorPaused());
    QVERIFY(status.wait(Bound));
    QCOMPARE(status.first().at(0).toString(), QStringLiteral("色域调节设置成功！"));
    QCOMPARE(switched.first().at(0).toBool(), true);
    QVERIFY(m_boxes->warnings.isEmpty());
    const QList<quint16> words = independentWords(BuiltInOriginal, NtscTarget);
    // Fixed numbers hold the computation above in place. Without them an error in
    // independentWords() would look like an error in the program. The first word, 219, stands for
    // 219 / 256 = 0.855.
    QCOMPARE(words.mid(0, 12), (QList<quint16>{219, 10, 4, 0, 0, 225, 19, 0, 0, 5, 112, 0}));
    QByteArray matrix(1, char(0x02));
    // Skips words 3, 7 and 11, the zeros that pad the rows, and keeps the low byte of the others.
    // With the words above the record reads 02 DB 0A 04 00 E1 13 00 05 70.
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10})
        matrix.append(char(words.at(i) & 0xFF));
    QVERIFY(onTargetsOnly(MatrixAddress, matrix));
    // The content of this record is not computed here. One target's copy is taken, must not be
    // blank, and must then be the same on the other targets and absent from the other cards.
    const QByteArray record = held(OnScreen[0], InfoAddress, 256);
    QVERIFY(record != QByteArray(256, '\0'));
    QVERIFY(onTargetsOnly(InfoAddress, record));
    // Polled, because the pause may be lifted a little after the success message.
    QVERIFY(QTest::qWaitFor([this] { return !monitorPaused(); }, Bound));
    check("\"NTSC\": every target card holds the 256-byte record and 02 with the low bytes of the NTSC words "
          "(checked by an independent computation), no other card; status \"色域调节设置成功！\"");
    // The page shows what the cards now hold: the choice sent, also after a
    // refresh; a restart reads the switch back but not which gamut it was.
    m_window->widgets().colourPage()->sceneHaveChanged(m_window->currentScene());
    QCOMPARE(marked().join(QLatin1Char(',')), QStringLiteral("NTSC"));
    // The new window has a new panel, so gamut is fetched again in the next line. Using the old
    // pointer would touch a destroyed object.
    QVERIFY(onlineWindow());
    gamut = panel();
    QCOMPARE(marked().join(QLatin1Char(',')), QString());
    check("after \"NTSC\" the page marks \"NTSC\"; after a restart no choice (the cards' conversion is on)");

    QSignalSpy offStatus(gamut, &ColourGamutWidget::signal_notifyToStatusBar);
    QSignalSpy offSwitched(gamut, &ColourGamutWidget::signal_sendColorSwitch);
    gamut->gamutButton(QStringLiteral("不启用"))->click();
    QVERIFY(offStatus.wait(Bound));
    QCOMPARE(offSwitched.first().at(0).toBool(), false);
    QByteArray off = matrix;
    // Only the first byte is changed in the expected record. The nine coefficients behind it must
    // still be those of NTSC, so the matrix is switched off but not wiped.
    off[0] = char(0xFF);
    QVERIFY(onTargetsOnly(MatrixAddress, off));
    for (const Place& p : OnScreen)
        QCOMPARE(held(p, InfoAddress, 256), record);
    check("\"不启用\": the cards keep their 256 bytes, the enable byte is FF");
    m_window->widgets().colourPage()->sceneHaveChanged(m_window->currentScene());
    QCOMPARE(marked().join(QLatin1Char(',')), QStringLiteral("不启用"));
    QVERIFY(onlineWindow());
    // Unlike the name of a gamut, the off state can be read from the cards' enable byte, so it is
    // marked even in a fresh window.
    QCOMPARE(marked().join(QLatin1Char(',')), QStringLiteral("不启用"));
    check("after \"不启用\" and after a restart the page marks \"不启用\"");
}

void TestEndToEndGamut::customGamutThroughTheDialog()
{
    QVERIFY(onlineWindow());
    const QString screenName = panel()->screenName();
    QVERIFY(!screenName.isEmpty());
    // The cards hold NTSC with the correction off.
    for (const char* choice : {"NTSC", "不启用"}) {
        // A fresh spy for each choice, so the second wait can't be satisfied by the message of the
        // first. The order matters: NTSC writes the record, then "不启用" turns it off.
        QSignalSpy status(panel(), &ColourGamutWidget::signal_notifyToStatusBar);
        panel()->gamutButton(QString::fromUtf8(choice))->click();
        QVERIFY(status.wait(Bound));
    }
    const QByteArray before = held(OnScreen[0], InfoAddress, 256);
    const QByteArray matrixBefore = held(OnScreen[0], MatrixAddress, 10);
    // Filled inside the dialog and checked after it has closed. If an assertion ends the body
    // early, solidified stays empty and the comparison below fails too.
    QList<quint16> sentWords;
    QString solidified;
    withDialog([&](ColourGamutDialog* dialog) {
        // Opening the dialog starts a read-back. The tables are valid only when it has finished.
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->isBusy(); }, Bound));
        QVERIFY2(m_boxes->warnings.isEmpty(), qPrintable(m_boxes->warnings.join(';')));
        // What the panel sent before: the NTSC pair, the correction off.
        QCOMPARE(dialog->originalTable()->item(0, 0)->text(), QStringLiteral("900.00"));
        // The table's columns are not in the order of the arrays above: luminance is column 0 and
        // x is column 1, so this cell is green's x, 0.21.
        QCOMPARE(dialog->targetTable()->item(1, 1)->text(), QStringLiteral("0.2100"));
        // The card keeps luminances in its own units.
        QVERIFY(std::fabs(dialog->targetTable()->item(3, 0)->text().toDouble() - 2686.01) < 0.5);
        QVERIFY(!dialog->isColorAdjustOpen());
        QCOMPARE(held(OnScreen[0], InfoAddress, 256), before);
        QCOMPARE(held(OnScreen[0], MatrixAddress, 10), matrixBefore);
        check("opening the dialog reads the card back: the tables show its record, its switch (off) is kept, "
              "nothing is sent");

        // The name dialog opens from within addButton()'s click, so its answer has to be queued
        // first, as in withDialog().
        QTimer::singleShot(0, dialog->addCustomDialog(), [dialog] {
            dialog->addCustomDialog()->nameEdit()->setText(QStringLiteral("Mine"));
            dialog->addCustomDialog()->okButton()->click();
        });
        dialog->addButton()->click();
        QVERIFY(dialog->containsGamutName(QStringLiteral("Mine")));
        // The button's id in the group is 2, but its index among the custom gamuts, checked below,
        // is 0. The two numberings must not be mixed up.
        QAbstractButton* mine = dialog->gamutButtonGroup()->button(2);
        QVERIFY(mine);
        mine->click();
        QCOMPARE(dialog->currentGamutIndex(), 0);
        // One edit after a double-click: a lower red.
        QTableWidgetItem* red = dialog->targetTable()->item(0, 0);
        dialog->slot_targetTableWidgetItemDoubleClicked(red);
        red->setText(QStringLiteral("700"));
        // The edit must have reached the colour values behind the table, since these are what the
        // words are computed from.
        QCOMPARE(dialog->targetCIE()->getRLed()->Lum(), 700.0);
        // The button toggles, so it is clicked only when the correction is off. A click without
        // the question would turn it off if it were on already.
        if (!dialog->isColorAdjustOpen())
            dialog->switchButton()->click();
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->isBusy(); }, Bound));
        QSignalSpy status(dialog, &ColourGamutDialog::signal_notifyToStatusBar);
        dialog->sendButton()->click();
        QVERIFY(status.wait(Bound));
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("色域调节设置成功！"));
        // These words come from the program's own calculation on the edited values. What is tested
        // after the power cycle is that they arrived and stayed, while the calculation itself is
        // checked in panelChoicesOnTheCards.
        sentWords = ColourGamutSupport::gamutWords(dialog->originalCIE(), dialog->targetCIE());
        QVERIFY(!sentWords.isEmpty());
        // Empties the spy, so that last() below can only be the message of the solidify.
        status.clear();
        dialog->saveButton()->click();
        // The progress dialog must be up as soon as the click returns, and down again by the time
        // the result is reported.
        QVERIFY(dialog->processingDialog()->isVisible());
        QVERIFY(status.wait(Bound));
        solidified = status.last().at(0).toString();
        QVERIFY(!dialog->processingDialog()->isVisible());
        QVERIFY2(m_boxes->warnings.isEmpty(), qPrintable(m_boxes->warnings.join(';')));
    });
    QCOMPARE(solidified, QStringLiteral("色域调节固化成功！"));
    check("a custom gamut added (named only after the name was accepted), a cell edited, sent and solidified");

    // Separates what was solidified from what was merely sent: the values checked below have to
    // come back without a further send.
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("powerCycle")}}), 1);
    QByteArray matrix(1, char(0x02));
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10})
        matrix.append(char(sentWords.at(i) & 0xFF));
    QVERIFY(onTargetsOnly(MatrixAddress, matrix));
    // The lowered red changes the record, so bytes equal to the earlier copy would mean that the
    // new gamut was not kept.
    QVERIFY(held(OnScreen[0], InfoAddress, 256) != before);
    check("after a power cycle the cards' flash copy holds the new words");

    ColourGamutSerializeController* files = ColourGamutSerializeController::getInstance();
    // Loaded from the file again and not taken from the dialog, so it shows what was stored. Null
    // means the screen has no entry, and the next line stops the test.
    const ColorRestoreInfoList* list = files->loadColourGamutXml()->findScreen(screenName);
    QVERIFY(list);
    bool found = false;
    for (const AddColorRestoreInfo* entry : list->getAddColorRestoreInfos()) {
        if (entry->getColorRestoreName() == QLatin1String("Mine")) {
            found = true;
            QCOMPARE(entry->getTagetCIE()->getRLed()->Lum(), 700.0);
        }
    }
    QVERIFY(found);
    check("\"colourGamut.xml\" holds the entry, with the edit, under the screen's name");

    QVERIFY(onlineWindow());
    // A new window can know "Mine" only from the stored file. The button lands in row 0, beside
    // the built-in choices.
    QVERIFY(panel()->gamutButton(QStringLiteral("Mine")));
    QCOMPARE(panel()->rowOf(panel()->gamutButton(QStringLiteral("Mine"))), 0);
    check("a reopened panel shows the custom gamut's button");
}

// Each row names the exact warning expected. The fault names are keys into the table in faults(),
// except "killed", which stops the server instead.
void TestEndToEndGamut::faults_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    const QString read = QStringLiteral("获取色彩还原信息失败！");
    QTest::newRow("read-back, switch read silent") << "read" << "switch-silent" << read;
    QTest::newRow("read-back, 2-byte switch reply") << "read" << "switch-short" << read;
    QTest::newRow("read-back, information read failing") << "read" << "info-failure" << read;
    const QString send = QStringLiteral("设置失败！");
    QTest::newRow("send, one target refused") << "send" << "refused" << send;
    QTest::newRow("send, failure code") << "send" << "failure" << send;
    QTest::newRow("send, server killed") << "send" << "killed" << send;
    const QString save = QStringLiteral("固化失败！");
    QTest::newRow("solidify, silent") << "save" << "silent" << save;
    QTest::newRow("solidify, failure code") << "save" << "failure" << save;
}

void TestEndToEndGamut::faults()
{
    QFETCH(QString, run);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    // Opened before a fault is armed. Opening reads the cards as well, and an armed fault would
    // spoil that step and not the one under test.
    QVERIFY(onlineWindow());
    const QString target = QStringLiteral("COM3|0|1|0");
    const QString first = QStringLiteral("COM3|0|0|0");
    // %2 takes the address as a decimal number, since JSON has no hexadecimal: MatrixAddress goes
    // in as 33554736. The read faults select one address on the first card, so the rest of the
    // traffic works normally.
    const QMap<QString, QString> faults{
        {"switch-silent", QStringLiteral(R"({ "select": { "target": "%1", "addr": %2, "op": "read" }, "kind": "silence" })")
                              .arg(first)
                              .arg(MatrixAddress)},
        {"switch-short", QStringLiteral(R"({ "select": { "target": "%1", "addr": %2, "op": "read" }, "kind": "long", "size": 2 })")
                             .arg(first)
                             .arg(MatrixAddress)},
        {"info-failure", QStringLiteral(R"({ "select": { "target": "%1", "addr": %2, "op": "read" }, "reply": { "ack": 2 } })")
                             .arg(first)
                             .arg(InfoAddress)},
        {"refused", QStringLiteral(R"({ "select": { "target": "%1" }, "kind": "refuse" })").arg(target)},
        {"failure", QStringLiteral(R"({ "select": { "target": "%1" }, "reply": { "ack": 2 } })").arg(target)},
        {"silent", QStringLiteral(R"({ "select": { "target": "%1" }, "kind": "silence" })").arg(target)}};
    // Taken from a target card other than the one whose read fails. The read rows compare it again
    // to show that nothing was sent after the failure.
    const QByteArray before = held(OnScreen[2], MatrixAddress, 10);

    ColourGamutWidget* gamut = panel();
    QSignalSpy panelStatus(gamut, &ColourGamutWidget::signal_notifyToStatusBar);
    if (run == QLatin1String("read")) {
        QVERIFY(AdapterTest::armFault(faults.value(fault).toUtf8()) > 0);
        withDialog([&](ColourGamutDialog* dialog) {
            // A failed read must also end the dialog's busy state. If it did not, this wait would
            // run out.
            QVERIFY(QTest::qWaitFor([dialog] { return !dialog->isBusy(); }, Bound));
            QVERIFY(!dialog->processingDialog()->isVisible());
        });
        // A late write or status could only come from a reply still out on the link.
        QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
        QCOMPARE(held(OnScreen[2], MatrixAddress, 10), before);
        QVERIFY(panelStatus.isEmpty());
    } else if (run == QLatin1String("send")) {
        if (fault == QLatin1String("killed"))
            m_folder.killServers();
        else
            QVERIFY(AdapterTest::armFault(faults.value(fault).toUtf8()) > 0);
        // The fault sits on only one of the three targets, and that is enough to make the whole
        // send count as failed.
        gamut->gamutButton(QStringLiteral("PAL"))->click();
        QVERIFY(QTest::qWaitFor([&] { return !m_boxes->warnings.isEmpty(); }, Bound));
        QVERIFY(QTest::qWaitFor([&] { return !gamut->isSending(); }, Bound));
        // A later success could only come from a reply still out on the link.
        QVERIFY(AdapterTest::settleLink(m_adapter, Bound));
        QVERIFY(panelStatus.isEmpty());
    } else {
        // This fault selects output 1, card 0, whereas the faults of the read-back are aimed at
        // output 0, card 0. The dialog can therefore still read its card when it opens, and the
        // fault meets the solidify.
        QVERIFY(AdapterTest::armFault(faults.value(fault).toUtf8()) > 0);
        withDialog([&](ColourGamutDialog* dialog) {
            QVERIFY(QTest::qWaitFor([dialog] { return !dialog->isBusy(); }, Bound));
            // Leaves only the solidify's own warning for the count below.
            m_boxes->warnings.clear();
            QSignalSpy status(dialog, &ColourGamutDialog::signal_notifyToStatusBar);
            dialog->saveButton()->click();
            QVERIFY(QTest::qWaitFor([&] { return !m_boxes->warnings.isEmpty(); }, Bound));
            QVERIFY(!dialog->processingDialog()->isVisible());
            QVERIFY(status.isEmpty());
        });
    }
    // Compares the entire list, so a second message fails the row just like a missing or different
    // one.
    QCOMPARE(m_boxes->warnings, QStringList{message});
    QVERIFY(QTest::qWaitFor([this] { return !monitorPaused(); }, Bound));
    check(qPrintable(QStringLiteral("%1 with %2: \"%3\" once, no later success, nothing left open, the pause lifted")
                         .arg(run, fault, message)));

    if (fault == QLatin1String("killed")) {
        // The same order as in cleanupTestCase: window, pending deletions, adapter. A new adapter
        // is then started for the rows that follow, and the row ends here because no fault was
        // armed that would need clearing.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AdapterTest::stopAdapter(m_folder);
        bool linked = false;
        m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
        QVERIFY(linked);
        return;
    }
    // Faults stay armed on the server beyond the test function, so they are cleared before the
    // next row opens its window.
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}}), 1);
}

QTEST_MAIN(TestEndToEndGamut)
#include "tst_e2e_gamut.moc"
