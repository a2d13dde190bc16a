// The processor's backup and restore through their dialogs on the user's
// road (see KRelayToolsRoad.h): a backup saved as the device's image, restored
// in each part onto the second device, and the rows where either breaks off.

#include "KRelayToolsRoad.h"

#include <QRegularExpression>

using namespace KRelayTools;

// Drives the backup and restore dialogs against the rig, then judges them by peeking the rig's
// memory, its request log and the user log. Qt Test runs the slots in declaration order, and the
// order matters: backupSavedAsTheDevicesImage writes the .pbk file that every restore slot reads
// and fills m_backedUp, which restoreOntoTheSecondDevice compares with. A restore slot run without
// it fails on the missing file.
class TestEndToEndKRelayBackup : public QObject, public KRelayToolsFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(setUpRoad()); }
    void cleanupTestCase() { tearDownRoad(); }
    void backupSavedAsTheDevicesImage();
    void restoreOntoTheSecondDevice_data();
    void restoreOntoTheSecondDevice();
    void backupFaultRows_data();
    void backupFaultRows();
    void restoreFaultRows_data();
    void restoreFaultRows();
    void restoreRefusesABrokenFile();
    // Last: the server does not come back within the run.
    void restoreServerKilled();

private:
    // Runs the restore dialog on the saved backup with part; the texts its
    // progress dialog ended with. midway runs once it shows a percentage past 0.
    QString restore(int part, const std::function<void()>& midway = {});
    // The first slot saves here and the restore slots read from here, so the path has to stay the
    // same for the whole run.
    QString savedBackup() const { return m_files.filePath(QStringLiteral("CorvaPX_1.pbk")); }
    // A snapshot of one device's memory, taken before and after a restore to tell changed parts
    // from untouched ones. block and limits belong to the sending part, cardBlock and cardArea to
    // the receiving-card part.
    struct Areas
    {
        QByteArray block; // the video block up to the live temperature
        // Eight bytes from Block + 0xE4. The block field stops at 0xE0, so the four bytes between
        // the two are left out of every comparison.
        QByteArray limits;
        QByteArray cardBlock;
        QByteArray cardArea;
    };
    // Reads the rig directly through AdapterTest::peek, not through the plug-in, so it needs a
    // running server.
    Areas areas(int device) const;

    // The first device's areas as the backup took them.
    Areas m_backedUp;
};

void TestEndToEndKRelayBackup::backupSavedAsTheDevicesImage()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const RigTarget first = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    const QString saved = savedBackup();
    QString proposed;
    // Notes the path a save question proposes before answering, so that the name and folder can be
    // checked further down.
    const ModalSeam::FileAnswerer previous = ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion& q) {
        if (q.kind == ModalSeam::FileKind::Save) {
            proposed = q.dir;
            return saved;
        }
        return saved;
    });
    {
        // The first device's block made to differ from the second's: its Fn key.
        Script fn([](QDialog* dialog) {
            QList<QAbstractButton*> choices;
            for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
                // Matches the exact class name from the meta-object; a subclass would not be
                // counted.
                if (qstrcmp(b->metaObject()->className(), "RadioButtonEx") == 0)
                    choices << b;
            }
            QCOMPARE(choices.size(), 4);
            // The choice's index is the value the device stores: index 2 must show up as byte 0x02
            // at Block + 0x80. That offset lies below 0xE0, so the change is part of Areas::block.
            choices.at(2)->setChecked(true);
            QVERIFY(call(dialog, "slot_confirmClicked"));
        });
        QVERIFY(m_road.invoke("slot_fnConfiguration"));
        // Polls, because the write may reach the rig after the slot has returned. The backup must
        // not start before the byte is there.
        QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), first, Block + 0x80, 1), QByteArray(1, '\x02'),
                                  sendtest::Bound);
    }
    {
        Script script([&](QDialog* dialog) {
            // Waits for either outcome, so a failed backup ends the wait at once instead of using
            // up the 30 seconds.
            QVERIFY(spinUntil([&] { return labelTexts(dialog).join(QLatin1Char('|')).contains(QStringLiteral("备份成功"))
                                                 || labelTexts(dialog).join(QLatin1Char('|')).contains(QStringLiteral("备份失败")); },
                                    30000));
            // This is a whole-label match on the string list, unlike the substring search on the
            // joined text above.
            QVERIFY2(labelTexts(dialog).contains(QStringLiteral("100%")), qPrintable(labelTexts(dialog).join(QLatin1Char('|'))));
            QVERIFY(call(dialog, "slot_saveBtnClicked"));
        });
        QVERIFY(m_road.invoke("slot_backup"));
    }
    // The device's name, in the folder a chooser starts in.
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("CorvaPX_1"));
    QVERIFY2(QFileInfo(proposed).isAbsolute(), qPrintable(proposed));
    QVERIFY(QFileInfo::exists(saved));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pbk = file.readAll();
    // The file is the device's own image: its video block (but the live
    // temperature, which drifts) and its first card's block and large area,
    // with the header, trailers and checks the rig's backup gives.
    const QByteArray video = AdapterTest::peek(m_road.folder(), first, Block, 512);
    // Guards the comparison below: left() and mid() on short data return less without complaint,
    // so two empty results would compare equal.
    QCOMPARE(video.size(), 512);
    // The video block starts at byte 256 of the file, so this compares file bytes 256 to 479 with
    // the first 224 bytes of the block.
    QCOMPARE(pbk.mid(256, 0xE0).toHex(), video.left(0xE0).toHex());
    const QByteArray expected = rigBackupImage(m_road.folder(), 0, pbk);
    QCOMPARE(pbk.size(), expected.size());
    QVERIFY2(pbk == expected, "the saved .pbk is not the device's image");
    ModalSeam::setFileAnswerer(previous);
    // Taken after the Fn key was changed, so it holds the values that went into the file. The rows
    // below reset the rig, which makes this copy the only record of them in the test.
    m_backedUp = areas(0);
}

TestEndToEndKRelayBackup::Areas TestEndToEndKRelayBackup::areas(int device) const
{
    const RigTarget video = RigTarget::deviceSpace(QStringLiteral("COM5"), device);
    const RigTarget card = RigTarget::cardSpace(QStringLiteral("COM5"), device, 0, 0);
    Areas a;
    a.block = AdapterTest::peek(m_road.folder(), video, Block, 0xE0);
    a.limits = AdapterTest::peek(m_road.folder(), video, Block + 0xE4, 8);
    a.cardBlock = AdapterTest::peek(m_road.folder(), card, 0x02000000, 512);
    a.cardArea = AdapterTest::peek(m_road.folder(), card, 0x04000000, RigDeviceBackup::LargeAreaBytes);
    return a;
}

// The outer script fills in the restore dialog, and script.nested follows the progress dialog
// opened from it. QVERIFY cannot be used directly in this body because it expands to a plain
// return, so the caller has to check the returned text. It stays empty if the progress dialog was
// never reached.
QString TestEndToEndKRelayBackup::restore(int part, const std::function<void()>& midway)
{
    const QString saved = savedBackup();
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&saved](const ModalSeam::FileQuestion&) { return saved; });
    QString ended;
    Script script([&](QDialog* dialog) {
        QList<QAbstractButton*> parts;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (qstrcmp(b->metaObject()->className(), "RadioButtonEx") == 0)
                parts << b;
        }
        QCOMPARE(parts.size(), 3);
        // click() also emits clicked(), which setChecked() would not. The index follows the rows'
        // part: 0 whole system, 1 receiving-card records, 2 sending card.
        parts.at(part)->click();
        QVERIFY(call(dialog, "slot_filePathBtnClicked"));
        QVERIFY(call(dialog, "slot_restoreBtnClicked"));
    });
    script.nested = [&](QDialog* progress) {
        // With no midway given this starts out true, so the empty function is never called.
        bool underWay = !midway;
        // Matches 1% to 99%: "7%" and "42%" pass, "0%" and "100%" do not. So midway runs only
        // while the transfer is really in progress.
        const QRegularExpression percent(QStringLiteral("^[1-9][0-9]?%$"));
        const bool over = spinUntil([&] {
            if (!underWay && !labelTexts(progress).filter(percent).isEmpty()) {
                // Set before the call, so midway runs once even though the condition is polled
                // again.
                underWay = true;
                midway();
            }
            // Read anew on each poll. After a timeout it still holds the last texts seen, which
            // the callers print when their check fails.
            ended = labelTexts(progress).join(QLatin1Char('|'));
            return ended.contains(QStringLiteral("还原完成")) || ended.contains(QStringLiteral("还原失败"));
        }, 45000);
        return over ? 1 : 0;
    };
    m_road.invoke("slot_restore");
    ModalSeam::setFileAnswerer(previous);
    return ended;
}

void TestEndToEndKRelayBackup::restoreOntoTheSecondDevice_data()
{
    QTest::addColumn<int>("part");
    QTest::newRow("the whole system") << 0;
    QTest::newRow("the receiving-card records") << 1;
    QTest::newRow("the sending card") << 2;
}

// The first device's backup restored onto the second: the parts chosen take
// the backed-up values, the others keep the second device's own.
void TestEndToEndKRelayBackup::restoreOntoTheSecondDevice()
{
    QFETCH(int, part);
    QVERIFY(QFileInfo::exists(savedBackup()));
    QVERIFY(openHosted());
    // Each row from the rig as described: the second device differs from the backup in both parts.
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), 1);
    QVERIFY(selectDevice(QStringLiteral("COM5"), 1, true));
    const Areas before = areas(1);
    // Without these differences the checks at the end could not tell a restored area from an
    // untouched one.
    QVERIFY(before.block != m_backedUp.block);
    QVERIFY(before.cardBlock != m_backedUp.cardBlock);
    QVERIFY(before.cardArea != m_backedUp.cardArea);
    // Cleared after the selection, so the log scan at the end sees only what came from the restore
    // on.
    AdapterTest::clearRequestLog();
    const int restores = results(QStringLiteral("还原系统配置"));
    const QString ended = restore(part);
    QVERIFY2(ended.contains(QStringLiteral("还原完成")), qPrintable(ended));
    QTRY_COMPARE_WITH_TIMEOUT(results(QStringLiteral("还原系统配置")), restores + 1, sendtest::Bound);
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
    const Areas after = areas(1);
    // Part 0 sets both flags, part 1 only receiving, part 2 only sending. Each flag picks the
    // backed-up or the former values as the expected ones.
    const bool sending = part != 1;
    const bool receiving = part != 2;
    QCOMPARE(after.block.toHex(), (sending ? m_backedUp.block : before.block).toHex());
    QCOMPARE(after.limits.toHex(), (sending ? m_backedUp.limits : before.limits).toHex());
    QCOMPARE(after.cardBlock.toHex(), (receiving ? m_backedUp.cardBlock : before.cardBlock).toHex());
    QVERIFY(after.cardArea == (receiving ? m_backedUp.cardArea : before.cardArea));
    bool cardWrites = false;
    bool backupStream = false;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        // The memory comparison alone would miss a write that happened to leave the same bytes.
        // The log shows whether a part that was not chosen was sent at all.
        cardWrites = cardWrites || (e.request.isWrite() && e.request.deviceType == 1);
        backupStream = backupStream || (e.request.isWrite() && e.request.address == 0x1A000101);
    }
    QCOMPARE(cardWrites, receiving);
    QCOMPARE(backupStream, sending);
}

void TestEndToEndKRelayBackup::backupFaultRows_data()
{
    // In each row "nth" 2 lets the first matching request through, so the backup breaks off after
    // it has begun.
    QTest::addColumn<QByteArray>("fault");
    QTest::newRow("the device silent mid-stream")
        << QByteArray(R"({"kind": "silence", "select": {"addr": "0x1A000101"}, "nth": 2, "count": 1})");
    QTest::newRow("a part refused") << QByteArray(R"({"kind": "refuse", "select": {"addr": "0x1A000101"}, "nth": 2, "count": 1})");
    QTest::newRow("a failure code") << QByteArray(R"({"kind": "reply", "select": {"addr": "0x1A000101"}, "nth": 2, "count": 1, "ack": 4})");
}

void TestEndToEndKRelayBackup::backupFaultRows()
{
    QFETCH(QByteArray, fault);
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const QString target = m_files.filePath(QStringLiteral("faulty.pbk"));
    // The rows share this file name, so a leftover would spoil the check that nothing was saved.
    QFile::remove(target);
    const QString temporary = KRelayTools::temporaryBackupPath();
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&target](const ModalSeam::FileQuestion&) { return target; });
    const int before = results(QStringLiteral("设置一键备份"));
    // Armed only now, so opening the window and selecting the device run without the fault.
    QVERIFY(AdapterTest::armFault(fault) > 0);
    QString shown;
    {
        Script script([&](QDialog* dialog) {
            QVERIFY(spinUntil([&] {
                shown = labelTexts(dialog).join(QLatin1Char('|'));
                return shown.contains(QStringLiteral("备份成功")) || shown.contains(QStringLiteral("备份失败"));
            }, 30000));
            // Save is offered only for a whole backup.
            QVERIFY(call(dialog, "slot_saveBtnClicked"));
        });
        QVERIFY(m_road.invoke("slot_backup"));
    }
    ModalSeam::setFileAnswerer(previous);
    // Cleared before the checks below, since a failing check returns and would leave the fault to
    // the next row.
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    QVERIFY2(shown.contains(QStringLiteral("备份失败")), qPrintable(shown));
    // Waits for a first result, then for things to come to rest, and only then compares the exact
    // count. A second, late result would be caught that way.
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("设置一键备份")) > before, sendtest::Bound);
    QVERIFY(m_rest.wait());
    QCOMPARE(results(QStringLiteral("设置一键备份")), before + 1);
    // The reason the result gives stands where the progress line was.
    const QString result = lastResult(QStringLiteral("设置一键备份"));
    // Takes what follows "-失败-" up to the next space: "设置一键备份-失败-原因 x" gives "原因". A result
    // without a reason gives an empty string, which the check below accepts.
    const QString reason = result.section(QStringLiteral("-失败-"), 1).section(QLatin1Char(' '), 0, 0).trimmed();
    QVERIFY2(!shown.contains(QStringLiteral("请求数据中")), qPrintable(shown));
    QVERIFY2(reason.isEmpty() || shown.split(QLatin1Char('|')).contains(reason),
             qPrintable(QStringLiteral("%1 / %2").arg(shown, result)));
    qInfo("check: %s: \"%s\" shown in the progress line's place", QTest::currentDataTag(), qPrintable(reason));
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral(".tmp")));
    // Polled, as the temporary file may be removed a little after the failure is shown.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(temporary), sendtest::Bound);
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
}

void TestEndToEndKRelayBackup::restoreFaultRows_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QByteArray>("fault");
    // True where the fault strikes after some card data has already been written, so the card's
    // areas cannot be expected to be unchanged.
    QTest::addColumn<bool>("partlyWritten");
    // Limited to writes, so other requests to this address do not count towards "nth".
    QTest::newRow("the device silent mid-stream") << 2
        << QByteArray(R"({"kind": "silence", "select": {"addr": "0x1A000101", "op": "write"}, "nth": 2, "count": 1})") << false;
    QTest::newRow("a part refused") << 2
        << QByteArray(R"({"kind": "refuse", "select": {"addr": "0x1A000101", "op": "write"}, "nth": 2, "count": 1})") << false;
    QTest::newRow("a failure code") << 2
        << QByteArray(R"({"kind": "reply", "select": {"addr": "0x1A000101", "op": "write"}, "nth": 2, "count": 1, "ack": 4})") << false;
    // The 20th matching request is the one that gets no answer; those before it reach the card.
    // Part 1 leaves the sending card out.
    QTest::newRow("the card silent mid-area") << 1
        << QByteArray(R"({"kind": "silence", "select": {"tag": "0400"}, "nth": 20, "count": 1})") << true;
}

// A restore broken off: one failed result, the monitor resumed, the file
// kept, and the sending part (applied only once the device has the whole
// stream) left as it was.
void TestEndToEndKRelayBackup::restoreFaultRows()
{
    QFETCH(int, part);
    QFETCH(QByteArray, fault);
    QFETCH(bool, partlyWritten);
    QVERIFY(QFileInfo::exists(savedBackup()));
    QVERIFY(openHosted());
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), 1);
    QVERIFY(selectDevice(QStringLiteral("COM5"), 1, true));
    const Areas before = areas(1);
    QFile file(savedBackup());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Kept in memory to prove after the failure that the restore did not alter the user's file.
    const QByteArray kept = file.readAll();
    file.close();
    const int restores = results(QStringLiteral("还原系统配置"));
    // Counted apart from the results, to show that the one new result is a failure.
    const int failed = logCount(QStringLiteral("operation=还原系统配置-失败"));
    QVERIFY(AdapterTest::armFault(fault) > 0);
    const QString ended = restore(part);
    AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("clearFaults")}});
    QVERIFY2(ended.contains(QStringLiteral("还原失败")), qPrintable(ended));
    QTRY_VERIFY_WITH_TIMEOUT(results(QStringLiteral("还原系统配置")) > restores, sendtest::Bound);
    QVERIFY(m_rest.wait());
    QCOMPARE(results(QStringLiteral("还原系统配置")), restores + 1);
    QCOMPARE(logCount(QStringLiteral("operation=还原系统配置-失败")), failed + 1);
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == kept);
    const Areas after = areas(1);
    // Holds for every row, including the one that leaves the card partly written.
    QCOMPARE(after.block.toHex(), before.block.toHex());
    QCOMPARE(after.limits.toHex(), before.limits.toHex());
    if (!partlyWritten) {
        QCOMPARE(after.cardBlock.toHex(), before.cardBlock.toHex());
        QVERIFY(after.cardArea == before.cardArea);
    }
}

void TestEndToEndKRelayBackup::restoreRefusesABrokenFile()
{
    QVERIFY(openHosted());
    const QString saved = savedBackup();
    QFile whole(saved);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QString broken = m_files.filePath(QStringLiteral("cut.pbk"));
    QFile cut(broken);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // Keeps only the first half of the good backup, so its beginning is intact and its end is
    // missing.
    cut.write(whole.read(whole.size() / 2));
    // Closing flushes the data, so the dialog finds the complete cut file on disk.
    cut.close();
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&broken](const ModalSeam::FileQuestion&) { return broken; });
    AdapterTest::clearRequestLog();
    const int before = results(QStringLiteral("还原系统配置"));
    Script script([&](QDialog* dialog) {
        QVERIFY(call(dialog, "slot_filePathBtnClicked"));
        QVERIFY(call(dialog, "slot_restoreBtnClicked"));
    });
    QVERIFY(m_road.invoke("slot_restore"));
    ModalSeam::setFileAnswerer(previous);
    QCOMPARE(script.boxes.size(), 1);
    QVERIFY2(script.boxes.first().contains(QStringLiteral("未还原")), qPrintable(script.boxes.first()));
    QVERIFY(m_rest.wait());
    // A refused file adds no result to the log, neither success nor failure.
    QCOMPARE(results(QStringLiteral("还原系统配置")), before);
    // Covers 0x1A000000 to 0x1AFFFFFF, the range that holds the backup stream's address
    // 0x1A000101.
    for (const RigLogEntry& e : AdapterTest::requestLog())
        QVERIFY2(!(e.request.address >= 0x1A000000 && e.request.address < 0x1B000000), qPrintable(e.request.tag));
}


// The server gone in the middle of the receiving-card area: one failed
// result, the monitor resumed, the saved file kept, the sending part (applied
// only after the whole stream) never reached the device.
void TestEndToEndKRelayBackup::restoreServerKilled()
{
    QVERIFY(QFileInfo::exists(savedBackup()));
    QVERIFY(openHosted());
    QCOMPARE(AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), 1);
    QVERIFY(selectDevice(QStringLiteral("COM5"), 1, true));
    const Areas before = areas(1);
    QFile file(savedBackup());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    const int restores = results(QStringLiteral("还原系统配置"));
    bool killed = false;
    // Part 0 covers both the cards and the sending card, so the kill can show that the sending
    // part was not applied.
    const QString ended = restore(0, [&] {
        m_road.folder().killServers();
        killed = true;
    });
    // Proves that a percentage between 1 and 99 was seen and the kill took place; otherwise the
    // failure could have another cause.
    QVERIFY(killed);
    QVERIFY2(ended.contains(QStringLiteral("还原失败")), qPrintable(ended));
    QVERIFY(spinUntil([&] { return results(QStringLiteral("还原系统配置")) > restores; }, sendtest::Bound));
    QVERIFY(m_rest.wait());
    QCOMPARE(results(QStringLiteral("还原系统配置")), restores + 1);
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == kept);
    // The rig's state as the server saved it on its way out.
    QTemporaryDir copyDir;
    // The rig below is attached to a copy, so the server's own state file is left alone.
    const QString copy = copyDir.filePath(QStringLiteral("state.json"));
    QVERIFY(QFile::copy(m_road.folder().statePath(), copy));
    // The server is gone, so areas() cannot be used any more. The rig is loaded in this process
    // from its description and the saved state instead.
    Rig rig;
    QVERIFY(rig.load(m_road.folder().rigPath()) && rig.attachStateFile(copy));
    const RigTarget second = RigTarget::deviceSpace(QStringLiteral("COM5"), 1);
    // The offsets and lengths have to match those in areas(), since before was taken there.
    QCOMPARE(rig.peek(second, Block, 0xE0).toHex(), before.block.toHex());
    QCOMPARE(rig.peek(second, Block + 0xE4, 8).toHex(), before.limits.toHex());
    // The wait dialog may be gone altogether or merely hidden; both mean that the window is no
    // longer blocked.
    QTRY_VERIFY_WITH_TIMEOUT(!m_road.waitDialog() || !m_road.waitDialog()->isVisible(), sendtest::Bound);
}

// Creates the application object that the dialogs need. The .moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEndToEndKRelayBackup)
#include "tst_e2e_krelay_backup.moc"
