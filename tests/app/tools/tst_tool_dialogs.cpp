// The parameter update dialog (what it shows, the empty path, staying open
// after its signal) and the device matching dialog (its refusal rules, the
// row back at "未知", parallel results kept from each row's records).

#include "CabinetInfo.h"
#include "fixtures/SweepChecks.h"

#include "ComboBoxEx.h"
#include "DevicesMacthing.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "ParametricUpdate.h"
#include "RadioButtonEx.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>
#include <QtTest>

namespace {

// Answers message boxes with 1 and collects their texts for as long as the object lives. An empty
// list thus proves that no box came up.
struct Boxes
{
    QStringList texts;
    ModalSeam::DialogAnswerer previous;
    Boxes()
    {
        // The lambda points to this object, which is why the destructor puts the previous answerer
        // back.
        previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            QString last;
            // The last label with text is taken as the message, so that labels without text, such
            // as one for an icon, do not count.
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    last = label->text();
            texts << last;
            return 1;
        });
    }
    ~Boxes() { ModalSeam::setDialogAnswerer(previous); }
};

// Fills the four fields the dialog is tested with and leaves the others at their defaults.
PortDeviceInfo port(const QString& name, const QString& model, int modelId, int count)
{
    PortDeviceInfo info;
    info.portName = name;
    info.deviceName = model;
    info.modelId = modelId;
    info.deviceCount = count;
    return info;
}

} // namespace

class TestToolDialogs : public QObject
{
    Q_OBJECT

private slots:
    void updateShowsTheFirstCabinet();
    void updateNeedsAPathAndStaysOpen();
    void updateFollowsTheLanguage();
    void matchingCountsInTheLanguage_data();
    void matchingCountsInTheLanguage();
    void matchingRules_data();
    void matchingRules();
    void matchingResultsStayParallel();
    void namesWithSeparators();
    void withoutOnlineDevices();
    void matchingRowsWholeWithLongNames();
};

void TestToolDialogs::updateShowsTheFirstCabinet()
{
    ParametricUpdate dialog;
    // The labels hold this placeholder until a cabinet is given, and an empty list leaves it in
    // place instead of clearing the text or reading a first element.
    QCOMPARE(dialog.factoryValueLabel()->text(), QStringLiteral("XXX"));
    QCOMPARE(dialog.sizeValueLabel()->text(), QStringLiteral("XXX"));
    dialog.setCabinets({});
    QCOMPARE(dialog.factoryValueLabel()->text(), QStringLiteral("XXX"));
    CabinetInfo a;
    a.setFactory(QStringLiteral("Maker1"));
    a.setWidth(128);
    a.setHeight(256);
    CabinetInfo b;
    b.setFactory(QStringLiteral("Other"));
    b.setWidth(64);
    b.setHeight(64);
    dialog.setCabinets({&a, &b});
    QCOMPARE(dialog.factoryValueLabel()->text(), QStringLiteral("Maker1"));
    // Width comes first, then height. The second cabinet has other values, so taken from the wrong
    // end of the list they would show up as 64x64.
    QCOMPARE(dialog.sizeValueLabel()->text(), QStringLiteral("128x256"));
    QVERIFY(dialog.localRadio()->isChecked());
    QCOMPARE(dialog.size(), QSize(450, 300));
}

void TestToolDialogs::updateNeedsAPathAndStaysOpen()
{
    Boxes boxes;
    // Captured by reference, so each assignment below changes what the next file dialog returns.
    QString answer;
    const ModalSeam::FileAnswerer previous
        = ModalSeam::setFileAnswerer([&answer](const ModalSeam::FileQuestion& q) {
              // The filter is checked inside the answer: a question with another filter gets a
              // non-empty text back, which makes the path checks below fail.
              return q.filter.endsWith(QStringLiteral("(*.rcfgx)")) ? answer : QStringLiteral("wrong filter");
          });
    CabinetInfo a;
    ParametricUpdate dialog;
    dialog.setCabinets({&a});
    QSignalSpy sent(&dialog, &ParametricUpdate::sendUpdateParam);
    // The spy keeps its arguments as QVariants, so a second connection stores the cabinet list
    // with its real type for a direct comparison.
    QList<CabinetInfo*> sentCabinets;
    connect(&dialog, &ParametricUpdate::sendUpdateParam, this,
            [&sentCabinets](QList<CabinetInfo*> cabinets, QString) { sentCabinets = cabinets; });
    dialog.show();
    // Without a path the button brings up the message and returns before the signal.
    dialog.okButton()->click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("文件路径不能为空!")});
    QCOMPARE(sent.size(), 0);
    // Cancelling the chooser with no path leaves it empty.
    dialog.browseButton()->click();
    QVERIFY(dialog.filePath().isEmpty());
    // The test creates no such file: the dialog passes the chosen path on as text.
    answer = QStringLiteral("/tmp/type.rcfgx");
    dialog.browseButton()->click();
    QCOMPARE(dialog.pathEdit()->text(), answer);
    // A cancelled choice after it keeps the path.
    answer.clear();
    dialog.browseButton()->click();
    QCOMPARE(dialog.filePath(), QStringLiteral("/tmp/type.rcfgx"));
    dialog.okButton()->click();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().at(1).toString(), QStringLiteral("/tmp/type.rcfgx"));
    // The cabinets are passed on as the same pointers, not as copies.
    QCOMPARE(sentCabinets, QList<CabinetInfo*>{&a});
    // The owner ends the run; the dialog stays up.
    QVERIFY(dialog.isVisible());
    // accept() would have made this 1. A rejected dialog also has 0, so the check for visibility
    // above is needed as well.
    QCOMPARE(dialog.result(), 0);
    ModalSeam::setFileAnswerer(previous);
}

void TestToolDialogs::updateFollowsTheLanguage()
{
    ParametricUpdate dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("参数更新"));
    QTranslator english;
    // The translation file is loaded from the program's output directory, so it has to be built
    // before this test runs.
    QVERIFY(english.load(QStringLiteral(TESSMATE_BIN_DIR "/Lang/Tessmate_en.qm")));
    QCoreApplication::installTranslator(&english);
    // The texts are fetched in this call. They therefore stay English after the translator is
    // removed, until the second call fetches the source texts again.
    dialog.updateLanguage();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Parameter update"));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("Update"));
    dialog.updateLanguage();
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("更新"));
}

void TestToolDialogs::matchingCountsInTheLanguage_data()
{
    // The dialog's row and its choices, one device and several, as the
    // language counts them.
    QTest::addColumn<QString>("language");
    // The row's own text comes first, then its two choices, in the order in which the test reads
    // them back.
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en") << "en" << QStringList{"COM1 - M1 (1 unit)", "COM3 - M1 (2 units)", "COM4 - M1 (5 units)"};
    QTest::newRow("fr") << "fr"
                        << QStringList{QString::fromUtf8("COM1 - M1 (1 unité)"),
                                       QString::fromUtf8("COM3 - M1 (2 unités)"),
                                       QString::fromUtf8("COM4 - M1 (5 unités)")};
    // The counts 1, 2 and 5 call for three different plural forms in Russian, so a form missing
    // from the translation would show here even though the abbreviation reads the same.
    QTest::newRow("ru") << "ru"
                        << QStringList{QString::fromUtf8("COM1 - M1 (1 шт.)"), QString::fromUtf8("COM3 - M1 (2 шт.)"),
                                       QString::fromUtf8("COM4 - M1 (5 шт.)")};
}

void TestToolDialogs::matchingCountsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(TESSMATE_BIN_DIR "/Lang/Tessmate_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    DevicesMacthing dialog;
    // The texts are composed while the row is added, so the translator has to be installed here
    // and can be removed right after.
    dialog.addPortRow(port("COM1", "M1", 1, 1), {port("COM3", "M1", 1, 2), port("COM4", "M1", 1, 5)});
    QCoreApplication::removeTranslator(&translator);
    // The choices start at index 1, because index 0 is the entry for no match.
    QCOMPARE(
        (QStringList{dialog.rowLabel(0)->text(), dialog.rowChoice(0)->itemText(1), dialog.rowChoice(0)->itemText(2)}),
        texts);
}

void TestToolDialogs::matchingRules_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("online");
    // An empty message marks a match that must be accepted.
    QTest::addColumn<QString>("message");
    // Rows: 0 COM1 M1 x2, 1 COM2 M1 x1, 2 COM5 (no capability, model 7) x1.
    // Online: 0 COM3 M1 x3 (already matched), 1 COM4 M1 x1, 2 COM6 M2 x2,
    //         3 COM7 (no capability, model 9) x1, 4 COM8 M1 x3.
    QTest::newRow("a matched port, also of the same model")
        << 0 << 0 << QStringLiteral("该端口下设备已经被匹配，不能再次匹配！");
    // COM2 with model M1 against COM6 with M2. The counts, 1 and 2, would fit, so the model is
    // what refuses it.
    QTest::newRow("another model") << 1 << 2 << QStringLiteral("不同设备类型不能匹配！");
    // Both ports have an empty model name, and equal empty names must not pass as the same model.
    QTest::newRow("two unknown models are not one") << 2 << 3 << QStringLiteral("不同设备类型不能匹配！");
    // COM8 has the right model and enough devices, 3 for 1, so the refusal comes from row 0 alone,
    // which holds the port already.
    QTest::newRow("the port chosen in another row") << 1 << 4 << QStringLiteral("该设备已经被匹配！");
    // Two devices in the file against one online: every file device needs a counterpart.
    QTest::newRow("more file devices than online ones")
        << 0 << 1 << QStringLiteral("在线端口下的设备少于离线端口下的设备，不能匹配！");
    // Equal counts are not required. Two devices fit a port with three.
    QTest::newRow("two devices to three of the model") << 0 << 4 << QString();
}

void TestToolDialogs::matchingRules()
{
    QFETCH(int, row);
    QFETCH(int, online);
    QFETCH(QString, message);
    const QList<PortDeviceInfo> choices{port("COM3", "M1", 1, 3), port("COM4", "M1", 1, 1), port("COM6", "M2", 2, 2),
                                        port("COM7", QString(), 9, 1), port("COM8", "M1", 1, 3)};
    DevicesMacthing dialog;
    dialog.addPortRow(port("COM1", "M1", 1, 2), choices);
    dialog.addPortRow(port("COM2", "M1", 1, 1), choices);
    dialog.addPortRow(port("COM5", QString(), 7, 1), choices);
    // COM3 shares its model with row 0 and has three devices for two, so its place in this list is
    // what refuses it.
    dialog.setMatchedPortList({QStringLiteral("COM3")});
    QCOMPARE(dialog.rowLabel(0)->text(), QStringLiteral("COM1 - M1 (2 台)"));
    // The five ports and the entry "未知" in front of them, which is why a port's index in the box
    // is its index in the list plus one.
    QCOMPARE(dialog.rowChoice(0)->count(), 6);
    QCOMPARE(dialog.rowChoice(0)->itemText(0), QStringLiteral("未知"));
    Boxes boxes;
    // Row 0 holds COM8 first where the rule of another row's port is asked.
    if (row != 0) {
        // Index 5 is COM8, whose three devices suffice for the two of COM1, so this choice passes
        // without a message.
        dialog.rowChoice(0)->setCurrentIndex(5);
        QVERIFY(boxes.texts.isEmpty());
    }
    dialog.rowChoice(row)->setCurrentIndex(online + 1);
    if (message.isEmpty()) {
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(dialog.rowChoice(row)->currentIndex(), online + 1);
        return;
    }
    // One message, the first failing rule's, and the row back at "未知".
    QCOMPARE(boxes.texts, QStringList{message});
    // Going back to index 0 is a change of the box as well, and it must not raise a second
    // message; the list above holds exactly one.
    QCOMPARE(dialog.rowChoice(row)->currentIndex(), 0);
    QCOMPARE(dialog.rowChoice(row)->currentText(), QStringLiteral("未知"));
    // A refusal touches its own row and leaves the match of row 0 standing.
    if (row != 0)
        QCOMPARE(dialog.rowChoice(0)->currentIndex(), 5);
}

void TestToolDialogs::matchingResultsStayParallel()
{
    const QList<PortDeviceInfo> choices{port("COM3", "M1", 1, 2), port("COM4", "M1", 1, 2)};
    DevicesMacthing dialog;
    QCOMPARE(dialog.size(), QSize(719, 426));
    dialog.addPortRow(port("COM1", "M1", 1, 1), choices);
    dialog.addPortRow(port("COM2", "M1", 1, 2), choices);
    dialog.addPortRow(port("COM9", "M1", 1, 1), choices);
    // Row 0 takes COM4 and row 2 takes COM3, the reverse of the order of the choices, and row 1
    // stays without a match. A result sorted by port or counting the empty row would differ from
    // what is checked.
    dialog.rowChoice(0)->setCurrentIndex(2);
    dialog.rowChoice(2)->setCurrentIndex(1);
    // Two lists that belong together by index: entry i of one is matched with entry i of the
    // other. Rows at "未知" are left out of both, so row 2 is found at index 1.
    const QList<PortDeviceInfo> files = dialog.getFileDevices();
    const QList<PortDeviceInfo> online = dialog.getOnlineDevices();
    QCOMPARE(files.size(), 2);
    QCOMPARE(online.size(), 2);
    QCOMPARE(files.at(0).portName, QStringLiteral("COM1"));
    QCOMPARE(online.at(0).portName, QStringLiteral("COM4"));
    QCOMPARE(files.at(1).portName, QStringLiteral("COM9"));
    QCOMPARE(online.at(1).portName, QStringLiteral("COM3"));
    QCOMPARE(online.at(1).deviceCount, 2);
    // The rows were given model 1, but the returned records hold 0: the model number is not
    // carried into the results.
    for (const PortDeviceInfo& info : files + online)
        QCOMPARE(info.modelId, 0);
    // The confirm button accepts once.
    int accepted = 0;
    // Counted by hand because a button connected twice would still give the same result() but emit
    // the signal two times.
    connect(&dialog, &QDialog::accepted, this, [&accepted] { ++accepted; });
    dialog.okButton()->click();
    QCOMPARE(accepted, 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestToolDialogs::namesWithSeparators()
{
    // Results come from the rows' records: a " - " or " (" in a name can
    // neither misroute nor crash.
    const QList<PortDeviceInfo> choices{port("tcp - 10.0.0.2", "X (pro) - 2", 4, 1)};
    DevicesMacthing dialog;
    // The row text joins port, model and count with " - " and " (", and here the names contain
    // both. Splitting the text again would yield wrong names.
    dialog.addPortRow(port("file - A (", "X (pro) - 2", 4, 1), choices);
    dialog.rowChoice(0)->setCurrentIndex(1);
    // The index would be back at 0 if the match had been refused, so this shows that equal model
    // names with separators in them compare as equal.
    QCOMPARE(dialog.rowChoice(0)->currentIndex(), 1);
    QCOMPARE(dialog.getFileDevices().first().portName, QStringLiteral("file - A ("));
    QCOMPARE(dialog.getOnlineDevices().first().portName, QStringLiteral("tcp - 10.0.0.2"));
    QCOMPARE(dialog.getOnlineDevices().first().deviceName, QStringLiteral("X (pro) - 2"));
}

void TestToolDialogs::withoutOnlineDevices()
{
    DevicesMacthing dialog;
    dialog.addPortRow(port("COM1", "M1", 1, 1), {});
    // Just the entry for no match is left, so the row cannot be matched and both results are
    // empty.
    QCOMPARE(dialog.rowChoice(0)->count(), 1);
    QVERIFY(dialog.getFileDevices().isEmpty());
    QVERIFY(dialog.getOnlineDevices().isEmpty());
}

// Several rows of the delivered models on long network ports: every row
// whole in the dialog without a sideways scroll bar, each text whole, and
// each row's list opening at its own box.
void TestToolDialogs::matchingRowsWholeWithLongNames()
{
    const QString card = QStringLiteral("TS-S4 sending card (rev. B)");
    const QString video = QStringLiteral("TS-V6 video processor");
    // Names of very different lengths, with a short device path among the network ports, so that
    // widths cannot be tuned to one of them.
    const QList<PortDeviceInfo> online{
        port("net/192.168.100.210,5200", card, 0x0101, 4), port("net/192.168.100.211,5200", video, 0x1103, 2),
        port("net/192.168.100.212,5200", card, 0x0101, 8), port("/dev/ttyUSB0", card, 0x0101, 1)};
    DevicesMacthing dialog;
    dialog.addPortRow(port("net/192.168.100.10,5200", card, 0x0101, 4), online);
    dialog.addPortRow(port("net/192.168.100.11,5200", video, 0x1103, 2), online);
    dialog.addPortRow(port("net/192.168.100.12,5200", card, 0x0101, 8), online);
    dialog.addPortRow(port("/dev/ttyUSB1", card, 0x0101, 1), online);
    // Puts a long text into a closed box. Index 3 is the third port, of the same card and with 8
    // devices for 8, so the choice holds.
    dialog.rowChoice(2)->setCurrentIndex(3);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    sweep::Inspector inspector(true);
    inspector.inspect(&dialog);
    // All findings are gathered into one text, so a failure reports every one of them and not just
    // the first.
    QStringList found;
    for (const sweep::Finding& f : qAsConst(inspector.findings))
        found << f.kind + QLatin1Char(' ') + f.where + QLatin1Char(' ') + f.text;
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

    auto* scroll = dialog.findChild<QScrollArea*>();
    QVERIFY(scroll);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    // Mapped to the dialog, like each row's parts below, so that the rectangles can be compared in
    // one coordinate system.
    const QRect viewport(scroll->viewport()->mapTo(&dialog, QPoint()), scroll->viewport()->size());
    for (int row = 0; row < dialog.rowCount(); ++row) {
        for (QWidget* part :
             {static_cast<QWidget*>(dialog.rowLabel(row)), static_cast<QWidget*>(dialog.rowChoice(row))}) {
            const QRect place(part->mapTo(&dialog, QPoint()), part->size());
            // A part passes when it lies fully in the visible region or starts below it, where
            // scrolling down reaches it. One that is cut off at the side or across the lower edge
            // fails.
            QVERIFY2(viewport.contains(place) || place.top() >= viewport.bottom(),
                     qPrintable(QStringLiteral("row %1 at %2,%3 %4x%5 in %6x%7")
                                    .arg(row)
                                    .arg(place.x())
                                    .arg(place.y())
                                    .arg(place.width())
                                    .arg(place.height())
                                    .arg(viewport.width())
                                    .arg(viewport.height())));
        }
        // The whole field, its text within it.
        LineEditEx* label = dialog.rowLabel(row);
        // Asks for 8 pixels beyond the bare width of the text, since the field loses some of its
        // width to its frame and margins.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) + 8 <= label->width(),
                 qPrintable(label->text()));
    }

    ComboBoxEx* choice = dialog.rowChoice(1);
    choice->showPopup();
    // The list view sits inside a popup window of its own; that window has the position on the
    // screen, not the view.
    QWidget* list = choice->view()->window();
    // A popup may take a moment to appear, so the test polls for up to 5 seconds instead of
    // checking once.
    QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }, 5000));
    const QRect box(choice->mapToGlobal(QPoint()), choice->size());
    // Taken while the list is open. It is closed before the check, so that a failure does not
    // leave a popup behind.
    const QRect opened = list->geometry();
    choice->hidePopup();
    // The left edges may differ by 2 pixels. Vertically the list has to touch or overlap the box
    // within the same tolerance, which admits a list opening below, above or over it, but not one
    // at another row.
    QVERIFY2(std::abs(opened.left() - box.left()) <= 2 && opened.top() <= box.bottom() + 2
                 && opened.bottom() >= box.top() - 2,
             qPrintable(QStringLiteral("list at %1,%2 %3x%4, box at %5,%6 %7x%8")
                            .arg(opened.x())
                            .arg(opened.y())
                            .arg(opened.width())
                            .arg(opened.height())
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())));
}

// Creates the QApplication and runs the slots. The moc file below belongs to the Q_OBJECT class
// declared in this source file.
QTEST_MAIN(TestToolDialogs)
#include "tst_tool_dialogs.moc"
