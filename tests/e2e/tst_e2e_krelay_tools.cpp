// The plug-in's tool dialogs on the user's road (see KRelayToolsRoad.h):
// firmware, self test, limits, mirror, Fn key and input backup landing in the
// rig and read back; backup and restore live in tst_e2e_krelay_backup.

#include "KRelayToolsRoad.h"
#include "fixtures/RigStateDiff.h"

using namespace KRelayTools;

namespace {

// The processor's package with an MCU image beside its FPGA image, the two
// kinds a processor takes, each sent as the sample package sends its FPGA.
FirmwareTest::Package twoImagePackage()
{
    // Starts from the one-file package, so the MCU entry is a copy of the FPGA entry and inherits
    // its whole command list. The copy is a value, and changing it leaves the FPGA entry in
    // p.files as it was.
    FirmwareTest::Package p = FirmwareTest::devicePackage(QStringLiteral("6105"));
    FirmwareTest::File mcu = p.files.first();
    mcu.fileName = QStringLiteral("SenderMCU.dat");
    mcu.label = QStringLiteral("MCU");
    mcu.mcu = true;
    // Only the data command gets another address; the rest of the copied commands stay the same as
    // for the FPGA.
    for (FirmwareTest::Command& command : mcu.commands) {
        if (command.name == QLatin1String("SendFileData"))
            command.address = 0x04000000;
    }
    // The MCU entry goes in front, so the package lists the MCU image first and the FPGA image
    // second.
    p.files.prepend(mcu);
    return p;
}

// Keeps the write requests of a log in log order and turns each into "port|address tag". A log
// holding only reads gives an empty list, which is what the refused firmware rows compare against.
QStringList writesIn(const QVector<RigLogEntry>& log)
{
    QStringList out;
    for (const RigLogEntry& entry : log) {
        if (entry.request.isWrite())
            out << QStringLiteral("%1|%2 %3")
                       .arg(entry.request.portName)
                       .arg(entry.request.desAddr)
                       .arg(entry.request.tag);
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and they all work on the same
// rig, so what one case writes is still there for the next. The values in
// editWinsOverARunningRead_data are chosen with that in mind; moving a case or changing its values
// can break a later one.
class TestEndToEndKRelayTools : public QObject, public KRelayToolsFixture
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they may take the road as
    // set up.
    void initTestCase() { QVERIFY(setUpRoad(true)); }
    void cleanupTestCase() { tearDownRoad(); }
    void fnKeyLandsInItsRegister();
    void firmwareUpdateReachesEveryDeviceOfTheModel();
    void firmwareFaultRows_data();
    void firmwareFaultRows();
    void selfTestFromTheLowerPane();
    void simpleSelfTestReachesEveryCard();
    void thresholdsLandAndReadBack();
    void mirrorLandsAndReadsBack();
    void inputBackupLandsAndReadsBack();
    void editWinsOverARunningRead_data();
    void editWinsOverARunningRead();
    // Last: the server does not come back within the run.
    void firmwareServerKilled();
};

// The pattern used throughout: a Script is built first, with a lambda that works the dialog, then
// the slot that opens the dialog is invoked. When the invoke returns, the lambda has run and what
// it collected can be compared. A QVERIFY or QCOMPARE inside the lambda returns from the lambda
// only, not from the test function.
void TestEndToEndKRelayTools::fnKeyLandsInItsRegister()
{
    QVERIFY(openHosted());
    Script script([](QDialog* dialog) {
        QList<QAbstractButton*> choices;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            // The search also finds the dialog's other buttons, so the choices are picked out by
            // their exact class name.
            if (qstrcmp(b->metaObject()->className(), "RadioButtonEx") == 0)
                choices << b;
        }
        QCOMPARE(choices.size(), 4);
        choices.at(3)->setChecked(true); // dual picture
        QVERIFY(call(dialog, "slot_confirmClicked"));
    });
    QVERIFY(m_road.invoke("slot_fnConfiguration"));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    // The choice at index 3 must arrive as the byte 0x03. The register is polled because the write
    // may land after the slot has returned.
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x02200080, 1), QByteArray(1, '\x03'),
                              sendtest::Bound);
}

void TestEndToEndKRelayTools::firmwareFaultRows_data()
{
    // The kind column drives everything in firmwareFaultRows. The first six kinds have an entry in
    // its refusals map and must be stopped in the dialog; the last four get past the dialog and
    // must end as one failed update. A new kind without an entry in that map is treated as the
    // second sort and gets an intact package.
    QTest::addColumn<QString>("kind");
    QTest::newRow("no package in the folder") << "empty";
    QTest::newRow("another model's package") << "model";
    QTest::newRow("a byte of the FPGA image flipped") << "fpga";
    QTest::newRow("a byte of the MCU image flipped") << "mcu";
    QTest::newRow("a check byte of the FPGA image flipped") << "check";
    QTest::newRow("the MCU image missing") << "missing";
    QTest::newRow("cancel in the processing dialog") << "cancel";
    QTest::newRow("a device silent mid-file") << "silent";
    QTest::newRow("a step refused") << "refused";
    QTest::newRow("a failure code") << "code";
}

// Each row prepares a package folder, a rig fault or a cancel, runs the update dialog once and
// then checks one of two endings: refused with nothing written, or started and logged as a single
// failure. In both endings the start of the device's FPGA area must stay unchanged.
void TestEndToEndKRelayTools::firmwareFaultRows()
{
    QFETCH(QString, kind);
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("package"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray image = FirmwareTest::withCheck(FirmwareTest::programImage(200000, "V3", "fault", 9));
    const RigTarget first = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    // Read before anything is armed or sent. The last comparison of the row uses it, also for the
    // updates that fail after some data commands have gone out.
    const QByteArray kept = AdapterTest::peek(m_road.folder(), first, FirmwareTest::DeviceFpgaArea, 512);
    // Refused in the dialog, with the message that says why (the file at fault).
    const QMap<QString, QString> refusals{
        {QStringLiteral("empty"), QStringLiteral("所选文件夹中没有程序包")},
        {QStringLiteral("model"), QStringLiteral("升级包与设备不匹配")},
        {QStringLiteral("fpga"), QStringLiteral("升级包的程序文件SenderFPGA.dat校验出错")},
        {QStringLiteral("mcu"), QStringLiteral("升级包的程序文件SenderMCU.dat校验出错")},
        {QStringLiteral("check"), QStringLiteral("升级包的程序文件SenderFPGA.dat校验出错")},
        {QStringLiteral("missing"), QStringLiteral("升级包缺少程序文件SenderMCU.dat")}};
    // The image itself is intact here, so the package's model is the only thing that can be
    // refused.
    if (kind == QLatin1String("model")) {
        QVERIFY(FirmwareTest::writePackage(folder, FirmwareTest::devicePackage(QStringLiteral("6116")),
                                           {{QStringLiteral("SenderFPGA.dat"), image}}));
    } else if (kind == QLatin1String("fpga") || kind == QLatin1String("mcu") || kind == QLatin1String("check")
               || kind == QLatin1String("missing")) {
        // Both images start out good and each kind spoils just one thing, so the message can be
        // tied to one file. Writing into fpga detaches it from image, which keeps its bytes.
        QByteArray fpga = image;
        QByteArray mcu = FirmwareTest::withCheck(FirmwareTest::programImage(40000, "V3", "fault MCU", 10));
        // Xor with a nonzero mask changes a byte whatever the generated image holds there;
        // assigning a fixed value might hit the value already present. The offsets 150000 and 1000
        // lie well inside images of 200000 and 40000 bytes.
        if (kind == QLatin1String("fpga"))
            fpga[150000] = char(fpga.at(150000) ^ 0x01); // two bytes flipped
        if (kind == QLatin1String("fpga"))
            fpga[150001] = char(fpga.at(150001) ^ 0x80);
        if (kind == QLatin1String("mcu"))
            mcu[1000] = char(mcu.at(1000) ^ 0x10);
        // The last byte belongs to the check, so the program data stays good and the mismatch
        // comes from the check side alone.
        if (kind == QLatin1String("check"))
            fpga[fpga.size() - 1] = char(fpga.at(fpga.size() - 1) ^ 0x02);
        QMap<QString, QByteArray> files{{QStringLiteral("SenderFPGA.dat"), fpga},
                                        {QStringLiteral("SenderMCU.dat"), mcu}};
        // The package description still names the MCU file; only the file itself is left out of
        // the folder.
        if (kind == QLatin1String("missing"))
            files.remove(QStringLiteral("SenderMCU.dat"));
        QVERIFY(FirmwareTest::writePackage(folder, twoImagePackage(), files));
    } else if (kind != QLatin1String("empty")) {
        // The cancel, silent, refused and code rows need a package the dialog accepts, since their
        // trouble starts after it. For the empty kind nothing is written and the folder exists
        // without content.
        QVERIFY(FirmwareTest::writePackage(folder, FirmwareTest::devicePackage(QStringLiteral("6105")),
                                           {{QStringLiteral("SenderFPGA.dat"), image}}));
    }
    // Each fault picks the data command by its tag and applies to the third match, once, so the
    // transfer is already under way when it strikes. The other kinds leave the pointer null and
    // arm nothing.
    const char* fault = kind == QLatin1String("silent")
                            ? R"({"kind": "silence", "select": {"tag": "SendFileData_Tag"}, "nth": 3, "count": 1})"
                        : kind == QLatin1String("refused")
                            ? R"({"kind": "refuse", "select": {"tag": "SendFileData_Tag"}, "nth": 3, "count": 1})"
                        : kind == QLatin1String("code")
                            ? R"({"kind": "reply", "select": {"tag": "SendFileData_Tag"}, "nth": 3, "count": 1, "ack": 4})"
                            : nullptr;
    if (fault)
        QVERIFY(AdapterTest::armFault(fault) > 0);
    // The answerer stands in for the folder chooser that the dialog's path button brings up. It
    // holds folder by reference, so the previous answerer has to be put back before this function
    // ends.
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&folder](const ModalSeam::FileQuestion&) { return folder; });
    const bool refused = refusals.contains(kind);
    RigStateDiff::Snapshot before;
    // Only the refused rows promise an untouched rig, so only they need the snapshot. The request
    // log is emptied first, so that the writes found later belong to this row.
    if (refused) {
        QVERIFY(AdapterTest::clearRequestLog());
        before = AdapterTest::rigState(m_road.folder());
        QVERIFY2(before.ok, qPrintable(before.why));
    }
    // The shorter text also matches the failure lines. With 2 failures and 1 success logged
    // before, the counts are 2 and 3, and one more failure must make them 3 and 4. A success
    // logged beside the failure would raise the second count to 5.
    const int failedBefore = logCount(QStringLiteral("operation=升级-失败"));
    const int doneBefore = logCount(QStringLiteral("operation=升级-"));
    Script script([](QDialog* dialog) {
        // The path has to be chosen before confirming, because the confirm step judges the package
        // in the chosen folder.
        QVERIFY(call(dialog, "slot_programPathBtnClicked"));
        QVERIFY(call(dialog, "slot_confirmBtnClicked"));
    });
    QVERIFY(m_road.invoke("slot_firmWareUpdate"));
    ModalSeam::setFileAnswerer(previous);
    if (kind == QLatin1String("cancel")) {
        // The dialog pointer may still be null while the update starts, so it is tested on every
        // poll before it is used. The close slot is invoked only once the dialog is really
        // showing.
        QTRY_VERIFY_WITH_TIMEOUT(m_road.waitDialog() && m_road.waitDialog()->isVisible(), sendtest::Bound);
        QVERIFY(m_road.invoke("slotDialogprocessclose"));
    }
    if (refused) {
        // Refused in the dialog: a message, nothing queued, nothing written,
        // the rig's whole state as it was.
        QCOMPARE(script.boxes.size(), 1);
        QVERIFY2(script.boxes.first().contains(refusals.value(kind)), qPrintable(script.boxes.first()));
        // The counts and the request log are read after this wait, so a result or a write that
        // arrives during it is still noticed.
        QVERIFY(m_rest.wait());
        QCOMPARE(logCount(QStringLiteral("operation=升级-")), doneBefore);
        QCOMPARE(writesIn(AdapterTest::requestLog()), QStringList());
        // An empty Expect allows no difference at all between the two snapshots; the returned text
        // is empty when they agree and otherwise says what changed.
        const QString why = RigStateDiff::check(before, AdapterTest::rigState(m_road.folder()), RigStateDiff::Expect());
        QVERIFY2(why.isEmpty(), qPrintable(why));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(logCount(QStringLiteral("operation=升级-失败")) == failedBefore + 1, 30000);
        QVERIFY(m_rest.wait());
        QCOMPARE(logCount(QStringLiteral("operation=升级-")), doneBefore + 1); // one result
        // A failed or cancelled update must leave the monitor with the resume command as well,
        // just as a successful one does.
        QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()),
                 QStringLiteral("ResumeMonitorDataSend"));
    }
    QCOMPARE(AdapterTest::peek(m_road.folder(), first, FirmwareTest::DeviceFpgaArea, 512), kept);
    // Armed faults live in the rig, not in this function, and would otherwise reach into the next
    // row.
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
}

// No device is selected before the update: the package's model decides who receives it. Both
// processors on COM5 must end up with the image, while the one on COM6 must keep its old bytes.
void TestEndToEndKRelayTools::firmwareUpdateReachesEveryDeviceOfTheModel()
{
    QVERIFY(openHosted());
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("package"));
    // Kept without its check here; the check is added once for the file in the package and once
    // more for the bytes expected in the device.
    const QByteArray image = FirmwareTest::programImage(30000, "V4", "tools", 21);
    FirmwareTest::Package package = FirmwareTest::devicePackage(QStringLiteral("6105"));
    // The processors answer nothing while they restart: the handshake waits them out.
    package.end.last().waitTime = 200;
    package.end.last().executeTimes = 20;
    QVERIFY(FirmwareTest::writePackage(folder, package, {{QStringLiteral("SenderFPGA.dat"), FirmwareTest::withCheck(image)}}));
    const RigTarget other = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    const QByteArray untouched = AdapterTest::peek(m_road.folder(), other, FirmwareTest::DeviceFpgaArea, 512);
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&folder](const ModalSeam::FileQuestion&) { return folder; });
    const int done = results(QStringLiteral("升级"));
    const int succeeded = logCount(QStringLiteral("operation=升级-成功"));
    Script script([](QDialog* dialog) {
        QVERIFY(call(dialog, "slot_programPathBtnClicked"));
        QVERIFY(call(dialog, "slot_confirmBtnClicked"));
    });
    // Has to exist before the slot is invoked, so that it sees the progress texts from the
    // beginning. Its texts also serve as the failure message if no result arrives.
    ProgressWatch watch(m_road);
    QVERIFY(m_road.invoke("slot_firmWareUpdate"));
    ModalSeam::setFileAnswerer(previous);
    // Waiting for more than the old count ends at the first result; the exact comparison after the
    // rest then catches a second one.
    QVERIFY2(spinUntil([&] { return results(QStringLiteral("升级")) > done; }, 60000),
             qPrintable(watch.texts.join(QLatin1Char('|'))));
    QVERIFY(m_rest.wait());
    QCOMPARE(results(QStringLiteral("升级")), done + 1);
    QCOMPARE(logCount(QStringLiteral("operation=升级-成功")), succeeded + 1);
    // The processing dialog followed the loader: whole percents of the file and device.
    const QStringList progress = watch.texts.filter(QStringLiteral("当前更新进度"));
    QVERIFY2(!progress.isEmpty(), qPrintable(watch.texts.join(QLatin1Char('|'))));
    QVERIFY2(progress.last().contains(QStringLiteral("100%")), qPrintable(progress.join(QLatin1Char('|'))));
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
    // The devices store the file as it was sent, check bytes included, so the comparison covers
    // the whole file and not only the program data.
    const QByteArray burnt = FirmwareTest::withCheck(image);
    for (int index = 0; index < 2; ++index) {
        const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), index);
        QCOMPARE(AdapterTest::peek(m_road.folder(), device, FirmwareTest::DeviceFpgaArea, burnt.size()), burnt);
    }
    QCOMPARE(AdapterTest::peek(m_road.folder(), other, FirmwareTest::DeviceFpgaArea, 512), untouched);
    // Back after their restart, the processors are listed anew: the operator picks the device again.
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0, true));
}

// Runs the grid test on a processor that has the video block's self test, then returns to the
// normal display within the same dialog. The first byte of the block switches the test: 3 while it
// runs, 0 after the normal display.
void TestEndToEndKRelayTools::selfTestFromTheLowerPane()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    QStringList types;
    QStringList pictures;
    Script script([&](QDialog* dialog) {
        QComboBox* type = nullptr;
        QComboBox* picture = nullptr;
        for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
            // The dialog holds two kinds of combo box, told apart by class name: the ComboBoxEx
            // lists the pictures, the other one the groups.
            if (qstrcmp(box->metaObject()->className(), "ComboBoxEx") == 0)
                picture = box;
            else
                type = box;
        }
        QVERIFY(type && picture);
        for (int i = 0; i < type->count(); ++i)
            types << type->itemText(i);
        type->setCurrentIndex(type->count() - 1); // the grid's group
        QVERIFY(picture->count() > 0);
        // The sliders are taken in the order findChildren returns them. The values 2, 9 and 1 come
        // back from the rig as the bytes 02, 07 and 01.
        const QList<QSlider*> sliders = dialog->findChildren<QSlider*>();
        QCOMPARE(sliders.size(), 3);
        sliders.at(0)->setValue(2);
        sliders.at(1)->setValue(9); // beyond the spacing's 7
        sliders.at(2)->setValue(1);
        QVERIFY(call(dialog, "slot_confirmBtnClicked"));
        QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, Block + 0x50, 1), QByteArray(1, '\x03'),
                                  sendtest::Bound);
        // The wait dialog of the first write must be gone before the normal display is requested.
        // A null pointer counts as gone.
        QVERIFY(
            spinUntil([this] { return !m_road.waitDialog() || !m_road.waitDialog()->isVisible(); }, sendtest::Bound));
        QVERIFY(call(dialog, "slot_normalBtnClicked"));
        QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, Block + 0x50, 1), QByteArray(1, '\0'),
                                  sendtest::Bound);
    });
    // The lower pane's test-screen button opens the dialog.
    QWidget* control = childOfClass(m_road.pluginWindow(), "krelay::BrowseInfoConrtolWidget");
    QVERIFY(control);
    QVERIFY(call(control, "slot_testScreen"));
    QCOMPARE(types.size(), 2); // plain colours and the grid: the groups the description offers
    // The grid (2 × 100 + 4): group, position, brightness, spacing (at most 7), speed; kept by the normal display.
    QCOMPARE(AdapterTest::peek(m_road.folder(), device, Block + 0x51, 5).toHex(), QByteArray("0204020701"));
}

// A model without the video block's self test: the dialog offers the ten
// fixed screens, the chosen one goes to every receiving card behind the
// processor, and the normal display takes it off them again.
void TestEndToEndKRelayTools::simpleSelfTestReachesEveryCard()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM6"), 0));
    // Three cards spread over two values of the third argument, so a write that reaches only one
    // branch or only the first card is noticed.
    const QList<RigTarget> cards{RigTarget::cardSpace(QStringLiteral("COM6"), 0, 0, 0),
                                 RigTarget::cardSpace(QStringLiteral("COM6"), 0, 0, 1),
                                 RigTarget::cardSpace(QStringLiteral("COM6"), 0, 1, 0)};
    const RigTarget processor = RigTarget::deviceSpace(QStringLiteral("COM6"), 0);
    const QByteArray videoBlock = AdapterTest::peek(m_road.folder(), processor, Block + 0x50, 6);
    // Joins one byte from each card in the order of the list, so "0000ff" means that the third
    // card holds ff and the first two hold 00.
    auto modes = [this, &cards](quint32 address) {
        QByteArray all;
        for (const RigTarget& card : cards)
            all += AdapterTest::peek(m_road.folder(), card, address, 1);
        return all.toHex();
    };
    // The third card must start with a nonzero byte here; only then does the later "000000" prove
    // that the normal display cleared this register.
    QCOMPARE(modes(0x02000102), QByteArray("0000ff"));
    auto pictureList = [](QDialog* dialog) {
        ComboBoxEx* list = nullptr;
        for (ComboBoxEx* box : dialog->findChildren<ComboBoxEx*>()) {
            // isVisibleTo asks whether the box would show with the dialog, so hidden boxes are
            // passed over. With no such box the result is null, which the callers check.
            if (box->isVisibleTo(dialog))
                list = box;
        }
        return list;
    };
    // All four counts are taken before the first dialog, so the end of the test can tell that each
    // of the two actions gave one result and that it was a success.
    const int tests = results(QStringLiteral("设置自测试画面"));
    const int displays = results(QStringLiteral("设置显示模式"));
    const int testsDone = logCount(QStringLiteral("operation=设置自测试画面-成功"));
    const int displaysDone = logCount(QStringLiteral("operation=设置显示模式-成功"));
    QStringList names;
    QString first;
    QSize size;
    {
        // The inner block ends this Script before the second one is built for the next dialog.
        Script script([&](QDialog* dialog) {
            size = dialog->size();
            ComboBoxEx* list = pictureList(dialog);
            QVERIFY(list);
            for (int i = 0; i < list->count(); ++i)
                names << list->getItemText(i);
            first = list->getText();
            // The entry sits at index 8 of the list, yet the mode written to the cards is 10
            // (0x0a): the position in the list is not the mode number.
            list->setCurrentIndex(names.indexOf(QStringLiteral("老化")));
            QVERIFY(call(dialog, "slot_confirmBtnClicked"));
            // Waiting for the result inside the dialog is what lets the card registers be compared
            // later without polling.
            QVERIFY(spinUntil([&] { return results(QStringLiteral("设置自测试画面")) > tests; }, sendtest::Bound));
        });
        QWidget* control = childOfClass(m_road.pluginWindow(), "krelay::BrowseInfoConrtolWidget");
        QVERIFY(control);
        QVERIFY(call(control, "slot_testScreen"));
    }
    QCOMPARE(size, QSize(450, 300));
    QCOMPARE(names, (QStringList{QStringLiteral("红色"), QStringLiteral("绿色"), QStringLiteral("蓝色"),
                                 QStringLiteral("白色"), QStringLiteral("横线"), QStringLiteral("竖线"),
                                 QStringLiteral("斜扫"), QStringLiteral("256灰度"), QStringLiteral("老化"),
                                 QStringLiteral("预存画面显示")}));
    QCOMPARE(first, QStringLiteral("红色")); // nothing chosen yet
    // Mode 10 on all three cards; one result; the processor's own test register untouched.
    QCOMPARE(modes(0x02000101), QByteArray("0a0a0a"));
    QVERIFY(m_rest.wait());
    QCOMPARE(results(QStringLiteral("设置自测试画面")), tests + 1);
    QCOMPARE(logCount(QStringLiteral("operation=设置自测试画面-成功")), testsDone + 1);
    QCOMPARE(AdapterTest::peek(m_road.folder(), processor, Block + 0x50, 6), videoBlock);
    // Opened again: the confirmed screen is shown; the normal display clears
    // the screen, the lock and the black screen of every card.
    QString shown;
    {
        Script script([&](QDialog* dialog) {
            ComboBoxEx* list = pictureList(dialog);
            QVERIFY(list);
            shown = list->getText();
            QVERIFY(call(dialog, "slot_normalBtnClicked"));
            QVERIFY(spinUntil([&] { return results(QStringLiteral("设置显示模式")) > displays; }, sendtest::Bound));
        });
        QVERIFY(m_road.invoke("slot_test"));
    }
    QCOMPARE(shown, QStringLiteral("老化"));
    QCOMPARE(modes(0x02000101), QByteArray("000000"));
    QCOMPARE(modes(0x02000102), QByteArray("000000"));
    QCOMPARE(modes(0x02000100), QByteArray("000000"));
    QVERIFY(m_rest.wait());
    QCOMPARE(results(QStringLiteral("设置显示模式")), displays + 1);
    QCOMPARE(logCount(QStringLiteral("operation=设置显示模式-成功")), displaysDone + 1);
    // The normal display has its own kind of result; the self test count must not move a second
    // time.
    QCOMPARE(results(QStringLiteral("设置自测试画面")), tests + 1);
    QCOMPARE(AdapterTest::peek(m_road.folder(), processor, Block + 0x50, 6), videoBlock);
}

// Reads the limits the rig starts with, writes new ones, and then refreshes so that the second
// reading comes from the device.
void TestEndToEndKRelayTools::thresholdsLandAndReadBack()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    QVERIFY(refresh());
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    QList<double> shown;
    // Temperatures are collected first, then voltages. The list is cleared on entry because the
    // same lambda serves both dialogs.
    auto readBoxes = [&](QDialog* dialog) {
        shown.clear();
        for (QSpinBox* box : dialog->findChildren<QSpinBox*>())
            shown << box->value();
        for (QDoubleSpinBox* box : dialog->findChildren<QDoubleSpinBox*>())
            shown << box->value();
    };
    {
        // The rig's limits (70 .. -10 degrees, 5.5 .. 4.5 V) as the refresh read them.
        Script script([&](QDialog* dialog) {
            readBoxes(dialog);
            const QList<QSpinBox*> temps = dialog->findChildren<QSpinBox*>();
            const QList<QDoubleSpinBox*> volts = dialog->findChildren<QDoubleSpinBox*>();
            QCOMPARE(temps.size(), 2);
            QCOMPARE(volts.size(), 2);
            // The value shown decides which limit a box holds, so its position does not matter: 70
            // marks the upper temperature and becomes 85, the other becomes -5. The voltages below
            // are told apart in the same way by 5.5.
            for (QSpinBox* b : temps)
                b->setValue(b->value() == 70 ? 85 : -5);
            for (QDoubleSpinBox* b : volts)
                b->setValue(qFuzzyCompare(b->value(), 5.5) ? 6.5 : 4.0);
            QVERIFY(call(dialog, "slot_confirmBtnClicked"));
        });
        QVERIFY(m_road.invoke("slot_monitorThreshold"));
        // Sorted because the order in which findChildren returns the boxes says nothing about
        // upper and lower.
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, (QList<double>{-10, 4.5, 5.5, 70}));
    }
    // Four 16-bit values, low byte first: 85 is 5500, -5 is fbff, and the voltages are in tenths,
    // so 6.5 V is 65 or 4100 and 4.0 V is 40 or 2800.
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, Block + 0xE4, 8).toHex(),
                              QByteArray("5500fbff41002800"), sendtest::Bound);
    QVERIFY(refresh());
    Script again([&](QDialog* dialog) { readBoxes(dialog); });
    QVERIFY(m_road.invoke("slot_monitorThreshold"));
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, (QList<double>{-5, 4.0, 6.5, 85}));
}

void TestEndToEndKRelayTools::mirrorLandsAndReadsBack()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    // Looks only inside the custom port widget, so other combo boxes of the dialog are left out.
    // Without that widget the list is empty and the size check fails.
    auto rows = [](QDialog* dialog) {
        QList<QComboBox*> combos;
        if (QWidget* custom = childOfClass(dialog, "krelay::MirrorCustomPort"))
            combos = custom->findChildren<QComboBox*>();
        return combos;
    };
    {
        Script script([&](QDialog* dialog) {
            QVERIFY(call(dialog, "slot_customFlipBtn"));
            const QList<QComboBox*> combos = rows(dialog);
            QCOMPARE(combos.size(), 6);
            combos.at(0)->setCurrentIndex(1); // port 1: left-right
            combos.at(4)->setCurrentIndex(2); // port 5: up-down
            QVERIFY(call(dialog, "slot_confirmBtn"));
        });
        QVERIFY(m_road.invoke("slot_mirrorFlip"));
    }
    // The expected values fit two bits per port from the low end, with 3 for left-right, 2 for
    // up-down and the top two bits set. Port 1 left-right gives 11000011, which is c3.
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x0200003A, 1).toHex(), QByteArray("c3"),
                              sendtest::Bound);
    // The second register carries ports 4 to 6 the same way; port 5 is its middle field, so
    // up-down gives 11001000, which is c8.
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x02000087, 1).toHex(), QByteArray("c8"),
                              sendtest::Bound);
    QVERIFY(refresh());
    QList<int> indexes;
    Script again([&](QDialog* dialog) {
        QVERIFY(call(dialog, "slot_customFlipBtn"));
        for (QComboBox* combo : rows(dialog))
            indexes << combo->currentIndex();
    });
    QVERIFY(m_road.invoke("slot_mirrorFlip"));
    QCOMPARE(indexes, (QList<int>{1, 0, 0, 0, 2, 0}));
}

// Compares the dialog with itself across a refresh: the texts chosen before confirming must be
// shown again when it is reopened. The bytes in the rig are only required to change.
void TestEndToEndKRelayTools::inputBackupLandsAndReadsBack()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    QVERIFY(refresh());
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    const QByteArray before = AdapterTest::peek(m_road.folder(), device, 0x13120000, 16);
    QStringList chosen;
    {
        Script script([&](QDialog* dialog) {
            const QList<QComboBox*> combos = dialog->findChildren<QComboBox*>();
            QVERIFY(combos.size() >= 2);
            // The first input (rows and choices in code order) backed up by the second one.
            combos.at(0)->setCurrentIndex(1);
            // Collected after the first row was changed, so the list holds what is about to be
            // confirmed for every row.
            for (QComboBox* combo : combos)
                chosen << combo->currentText();
            for (QAbstractButton* enable : dialog->findChildren<QAbstractButton*>()) {
                if (qstrcmp(enable->metaObject()->className(), "CheckBoxEx") == 0)
                    enable->setChecked(true);
            }
            QVERIFY(call(dialog, "slot_confirmBtnClicked"));
        });
        QVERIFY(m_road.invoke("slot_inputHotBackUp"));
        QVERIFY(script.boxes.isEmpty());
    }
    QTRY_VERIFY_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x13120000, 16) != before, sendtest::Bound);
    QVERIFY(refresh());
    QStringList shown;
    Script again([&](QDialog* dialog) {
        for (QComboBox* combo : dialog->findChildren<QComboBox*>())
            shown << combo->currentText();
    });
    QVERIFY(m_road.invoke("slot_inputHotBackUp"));
    QCOMPARE(shown, chosen);
}

void TestEndToEndKRelayTools::editWinsOverARunningRead_data()
{
    // Address is where the dialog's values land and written is the expected content in hex, two
    // characters per byte.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QByteArray>("written");
    // Values none of the earlier cases left in the rig.
    QTest::newRow("self test") << "test" << quint32(Block + 0x50) << QByteArray("030204010302");
    // 80 is 5000, -8 is f8ff, 6.0 V is 60 or 3c00, and 4.2 V is 42 or 2a00.
    QTest::newRow("thresholds") << "threshold" << quint32(Block + 0xE4) << QByteArray("5000f8ff3c002a00");
    QTest::newRow("mirror, ports 1 to 3") << "mirror" << quint32(0x0200003A) << QByteArray("c8");
}

// A refresh is under way (its replies held in the rig) while the operator
// confirms a dialog: the refresh puts the device's old values into the
// device's records before the dialog's write goes out; the write still
// carries the operator's values.
void TestEndToEndKRelayTools::editWinsOverARunningRead()
{
    QFETCH(QString, dialog);
    QFETCH(quint32, address);
    QFETCH(QByteArray, written);
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    const int length = written.size() / 2;
    // The rig must not hold the expected bytes already, or the final comparison would pass without
    // any write. Twelve hex characters make a length of 6 bytes.
    QVERIFY(AdapterTest::peek(m_road.folder(), device, address, length).toHex() != written);
    const int refreshes = results(QStringLiteral("刷新设备"));
    const int started = logCount(QStringLiteral("operation=正在刷新设备"));
    // The server is held before the refresh is invoked, so no reply can come back before the
    // operator's values are confirmed.
    HeldServer held(m_road.folder());
    QVERIFY(held.held());
    QVERIFY(m_road.invoke("slot_refreshMainForm"));
    bool confirmed = false;
    Script script([&](QDialog* d) {
        if (dialog == QLatin1String("test")) {
            for (QComboBox* box : d->findChildren<QComboBox*>()) {
                if (qstrcmp(box->metaObject()->className(), "ComboBoxEx") != 0)
                    box->setCurrentIndex(box->count() - 1); // the grid's group
            }
            const QList<QSlider*> sliders = d->findChildren<QSlider*>();
            QCOMPARE(sliders.size(), 3);
            sliders.at(0)->setValue(1);
            sliders.at(1)->setValue(3);
            sliders.at(2)->setValue(2);
        } else if (dialog == QLatin1String("threshold")) {
            const QList<QSpinBox*> temps = d->findChildren<QSpinBox*>();
            const QList<QDoubleSpinBox*> volts = d->findChildren<QDoubleSpinBox*>();
            QCOMPARE(temps.size(), 2);
            QCOMPARE(volts.size(), 2);
            // Which box is the upper one is settled before either is changed, because the first
            // setValue could turn the comparison round.
            const bool firstUpper = temps.at(0)->value() > temps.at(1)->value();
            temps.at(firstUpper ? 0 : 1)->setValue(80);
            temps.at(firstUpper ? 1 : 0)->setValue(-8);
            const bool firstVoltUpper = volts.at(0)->value() > volts.at(1)->value();
            volts.at(firstVoltUpper ? 0 : 1)->setValue(6.0);
            volts.at(firstVoltUpper ? 1 : 0)->setValue(4.2);
        } else {
            QVERIFY(call(d, "slot_customFlipBtn"));
            QWidget* custom = childOfClass(d, "krelay::MirrorCustomPort");
            QVERIFY(custom);
            const QList<QComboBox*> combos = custom->findChildren<QComboBox*>();
            QCOMPARE(combos.size(), 6);
            // The earlier mirror case left ports 1 and 5 set, so every port is reset first;
            // otherwise their bits would show up in the expected c8 and f0.
            for (QComboBox* combo : combos)
                combo->setCurrentIndex(0);
            combos.at(1)->setCurrentIndex(2); // port 2: up-down
            combos.at(5)->setCurrentIndex(1); // port 6: left-right
        }
        const char* confirm = dialog == QLatin1String("mirror") ? "slot_confirmBtn" : "slot_confirmBtnClicked";
        QVERIFY(call(d, confirm));
        // Reached only when every check in the lambda has passed. The test function looks at this
        // flag, since a failed check in the lambda does not return from it.
        confirmed = true;
    });
    if (dialog == QLatin1String("test")) {
        QWidget* control = childOfClass(m_road.pluginWindow(), "krelay::BrowseInfoConrtolWidget");
        QVERIFY(control);
        QVERIFY(call(control, "slot_testScreen"));
    } else {
        QVERIFY(m_road.invoke(dialog == QLatin1String("mirror") ? "slot_mirrorFlip" : "slot_monitorThreshold"));
    }
    QVERIFY(confirmed);
    // The refresh under way, nothing of it come back yet.
    QVERIFY(spinUntil([&] { return logCount(QStringLiteral("operation=正在刷新设备")) > started; }, sendtest::Bound));
    // The start of the refresh is logged but its result is not, which proves that the confirmation
    // came while the read was still open. Only then may the server be released.
    QCOMPARE(results(QStringLiteral("刷新设备")), refreshes);
    held.release();
    QVERIFY(spinUntil([&] { return results(QStringLiteral("刷新设备")) > refreshes; }, sendtest::Bound));
    // If the old values read by the refresh had replaced the operator's, the rig would keep its
    // previous bytes and this poll would run out.
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, address, length).toHex(), written,
                              sendtest::Bound);
    // The mirror dialog writes two registers and the table names only the first. Port 6 left-right
    // fills the third field with 3, giving 11110000, which is f0.
    if (dialog == QLatin1String("mirror"))
        QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x02000087, 1).toHex(), QByteArray("f0"),
                                  sendtest::Bound);
}

// Kills the rig's server in the middle of a transfer. The update must still end with exactly one
// result, the monitor must hold the resume command and the wait dialog must go away. A case added
// after this one would find no server.
void TestEndToEndKRelayTools::firmwareServerKilled()
{
    QVERIFY(openHosted());
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("package"));
    const QByteArray image = FirmwareTest::withCheck(FirmwareTest::programImage(400000, "V5", "killed", 5));
    QVERIFY(FirmwareTest::writePackage(folder, FirmwareTest::devicePackage(QStringLiteral("6105")),
                                       {{QStringLiteral("SenderFPGA.dat"), image}}));
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&folder](const ModalSeam::FileQuestion&) { return folder; });
    const int done = results(QStringLiteral("升级"));
    Script script([](QDialog* dialog) {
        QVERIFY(call(dialog, "slot_programPathBtnClicked"));
        QVERIFY(call(dialog, "slot_confirmBtnClicked"));
    });
    ProgressWatch watch(m_road);
    QVERIFY(m_road.invoke("slot_firmWareUpdate"));
    ModalSeam::setFileAnswerer(previous);
    // The first progress text shows that the transfer has begun; killing the server earlier would
    // test a failed start instead.
    QVERIFY(spinUntil([&] { return !watch.texts.filter(QStringLiteral("当前更新进度")).isEmpty(); }, sendtest::Bound));
    m_road.folder().killServers();
    QVERIFY(spinUntil([&] { return results(QStringLiteral("升级")) > done; }, 60000));
    QVERIFY(m_rest.wait());
    QCOMPARE(results(QStringLiteral("升级")), done + 1);
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
}

// The class with Q_OBJECT is declared in this .cpp, so its moc code has to be included here, after
// the class definition.
QTEST_MAIN(TestEndToEndKRelayTools)
#include "tst_e2e_krelay_tools.moc"
