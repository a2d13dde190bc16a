// The pre-stored pictures end to end against the communication server that
// the device data adapter starts from the program folder: the main window
// online on a wired screen of two sending cards with a backup pair; on the
// Advanced tab the panel shows what the cards keep for its countdown,
// stores a chosen picture (HD mode 5 while storing, the read byte after),
// sends hold 180 with modes 2 and 1 and makes them permanent; then the
// configuration file holds the settings. A store on a screen that leaves
// cards of the rig in no screen: the operator is told that the cards behind
// the screen's ports store by port, and the rig's whole state changes on
// exactly those cards. Every check reads the rig. Then
// the view and the save under faults (tst_e2e_prestore_fixture.h; the rows
// of the store and of the settings sent before the save in
// tst_e2e_prestore_faults).

#include "tst_e2e_prestore_fixture.h"

class TestEndToEndPrestore : public PrestoreEndToEnd
{
    Q_OBJECT

private slots:
    void initTestCase() { setUp(); }
    void cleanupTestCase() { tearDown(); }
    void viewStoreSendAndSaveOnTheCards();
    void storeReachesTheScreensPortsOnly();
    void faultsEndWithOneFailure_data() { addFaultRows({QStringLiteral("view"), QStringLiteral("save")}); }
    void faultsEndWithOneFailure() { runFault(); }
};

void TestEndToEndPrestore::viewStoreSendAndSaveOnTheCards()
{
    MainWindow* window = onlineWindow();
    QVERIFY(window);
    PrestorePictureSettingFrame* panel = advancedPanel(window);
    QVERIFY(panel);
    QCOMPARE(window->widgets().rightTabWidget()->currentWidget(), window->widgets().advanceScrollArea());
    check("the main window is online on the rig's screen; the Advanced tab holds the panel");
    sendtest::Boxes boxes;

    // View: the stored picture on every card for the countdown, then the normal display.
    AdapterTest::clearRequestLog();
    QTest::mouseClick(panel->widgets().viewButton, Qt::LeftButton);
    QCOMPARE(panel->widgets().viewButton->text(), QStringLiteral("关闭(10)"));
    // Three ports and the backup partner of device 0's output 0.
    QVERIFY(QTest::qWaitFor(
        [&] {
            int views = 0;
            for (const RigLogEntry& e : AdapterTest::requestLog())
                views += e.request.address == SelfTest && !e.replies.isEmpty() ? 1 : 0;
            return views == 4;
        },
        Bound));
    for (const Card& c : cards())
        QCOMPARE(cardByte(c, SelfTest), QByteArray("\x10", 1));
    check("the view set self test 0x10 on every card of the screen's ports and over the partner");
    QVERIFY(QTest::qWaitFor([&] { return panel->widgets().viewButton->text() == QStringLiteral("开启"); }, Bound));
    // The ports are answered in no fixed order: wait for every card.
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const Card& c : cards()) {
                if (cardByte(c, SelfTest) != QByteArray(1, '\0'))
                    return false;
            }
            return true;
        },
        Bound));
    QVERIFY(!panel->widgets().previewBox->isChecked());
    check("after the countdown the button reads 开启 and every card is back at 0x00");

    // Store: the picture chosen through the file chooser.
    const QString path = m_files.filePath(QStringLiteral("logo.png"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes());
    }
    ModalSeam::setFileAnswerer([path](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(panel->widgets().browseButton, Qt::LeftButton);
    const QList<quint32> before = generations();
    AdapterTest::clearRequestLog();
    sendtest::clearMonitorCommand();
    QTest::mouseClick(panel->widgets().applyPicture, Qt::LeftButton);
    QVERIFY(panel->waitDialog()->isWaitShown());
    QVERIFY(panel->getPreviewWidget()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(waitForStatus(window, QStringLiteral("保存图片成功！")));
    QVERIFY(!panel->waitDialog()->isWaitShown());
    QVERIFY(!panel->getPreviewWidget()->isVisible());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    check("the store ran inside the monitoring pause: 保存图片成功！, dialog and output window gone");
    QList<QByteArray> hdWrites;
    QStringList storeTags;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.isWrite() && e.request.address == HdMode)
            hdWrites << e.request.data;
        if (e.request.address == RigStorePicture::Register)
            storeTags << e.request.tag;
    }
    QCOMPARE(hdWrites.mid(0, 2), (QList<QByteArray>{"\x05", "\x05"}));
    for (const QByteArray& restored : hdWrites.mid(2))
        QCOMPARE(restored, QByteArray(1, InitialHd));
    QCOMPARE(storeTags, QStringList({"SavePicture", "SavePicture", "SavePictureComplete"}));
    for (int device = 0; device < 2; ++device)
        QCOMPARE(senderByte(device, HdMode), QByteArray(1, InitialHd));
    const QList<quint32> after = generations();
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(after.at(i), before.at(i) + 1);
    const PrestorePicture* saved = SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture();
    QCOMPARE(saved->getPicPath(), path);
    QVERIFY(configText().contains(path));
    check("HD mode 5 during the store and the read byte after it; every card's picture generation + 1; the path kept");

    // Settings: hold 180, broken cable shows the pre-stored picture, no DVI the last frame.
    panel->widgets().startupBox->setChecked(true);
    panel->slot_bootScreenEnabled();
    panel->widgets().timeBox->setValue(180);
    QTest::mouseClick(panel->widgets().offline[2], Qt::LeftButton);
    QTest::mouseClick(panel->widgets().noDvi[1], Qt::LeftButton);
    AdapterTest::clearRequestLog();
    sendtest::clearMonitorCommand();
    QTest::mouseClick(panel->widgets().applySettings, Qt::LeftButton);
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("StopMonitorDataSend"));
    QVERIFY(waitForStatus(window, QStringLiteral("保存到硬件成功！")));
    QVERIFY(!panel->waitDialog()->isWaitShown());
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    for (int device = 0; device < 2; ++device) {
        QCOMPARE(senderByte(device, HoldTime), QByteArray("\xB4", 1));
        QCOMPARE(senderByte(device, HoldTime, RigStore::Flash), QByteArray("\xB4", 1));
    }
    for (const Card& c : cards()) {
        QCOMPARE(cardByte(c, NoSignal), QByteArray("\x06", 1));
        QCOMPARE(cardByte(c, NoSignal, RigStore::Flash), QByteArray("\x06", 1));
    }
    int saves = 0;
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        if (e.request.address == 0x01000001 || e.request.address == 0x01000011) {
            QCOMPARE(e.request.reserved2, 6);
            ++saves;
        }
    }
    QCOMPARE(saves, 2);
    check("SC 0x02000021 = 0xB4 and RC 0x02000053 = 0x06 in RAM and, after the save, in flash");
    const QString text = configText();
    QVERIFY(text.contains(QStringLiteral("180")));
    {
        // The file read back on its own, as the next start reads it; the
        // window goes first, it holds the settings record.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTemporaryDir other;
        QVERIFY(QFile::copy(m_config.filePath(QStringLiteral("config.cfg")), other.filePath(QStringLiteral("config.cfg"))));
        SystemConfigManager::deleteInstance();
        QVERIFY(SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), other.path()));
        const PrestorePicture* loaded = SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture();
        QCOMPARE(loaded->getOpenTime(), 180);
        QVERIFY(loaded->getIsOpenPic());
        QCOMPARE(loaded->getOfflineDisplay(), 2);
        QCOMPARE(loaded->getNoDviDisplay(), 1);
        QCOMPARE(loaded->getPicPath(), path);
        SystemConfigManager::deleteInstance();
        QVERIFY(ribbon::freshSystemConfig(m_config));
    }
    check("config.cfg holds the picture and the function settings");
    QVERIFY(boxes.texts().isEmpty());
}

// Device 0's output 1 holds a card in no screen, and so does device 1's
// output 1 beside the screen's card there. The cards store by output port:
// the operator is told first that the one in no screen behind the screen's
// ports takes the picture too, and may stop; after OK the store reaches
// exactly the cards of the screen's ports, in RAM and flash.
void TestEndToEndPrestore::storeReachesTheScreensPortsOnly()
{
    const QList<Card> placed{{0, 0, 0}, {0, 0, 1}, {1, 1, 0}};
    MainWindow* window = onlineWindow(placed);
    QVERIFY(window);
    PrestorePictureSettingFrame* panel = advancedPanel(window);
    QVERIFY(panel);
    const QString path = m_files.filePath(QStringLiteral("ports.png"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes());
    }
    ModalSeam::setFileAnswerer([path](const ModalSeam::FileQuestion&) { return path; });
    QTest::mouseClick(panel->widgets().browseButton, Qt::LeftButton);
    const QString notice = QStringLiteral("预存画面按输出口保存：这些输出口上的全部接收卡都会保存该画面，"
                                          "其中1张接收卡不在当前显示屏中。是否继续？");
    const auto clickButton = [](QDialog* dialog, const QString& text) {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == text) {
                button->click();
                return dialog->result();
            }
        }
        return -1;
    };
    sendtest::Boxes boxes;
    const QString configBefore = configText();
    const RigStateDiff::Snapshot before = AdapterTest::rigState(m_folder);
    QVERIFY2(before.ok, qPrintable(before.why));

    // Told, and cancelled: nothing goes out.
    boxes.answer([&](const QString&, QDialog* dialog) { return clickButton(dialog, QStringLiteral("取消")); });
    AdapterTest::clearRequestLog();
    QTest::mouseClick(panel->widgets().applyPicture, Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{notice});
    QVERIFY(!panel->waitDialog()->isWaitShown());
    QVERIFY(!panel->hardwareRoad()->isBusy());
    QVERIFY(AdapterTest::settleLink(m_adapter, 60000));
    for (const RigLogEntry& e : AdapterTest::requestLog()) {
        QVERIFY2(e.request.address != SelfTest && e.request.address != HdMode
                     && e.request.address != RigStorePicture::Register,
                 qPrintable(e.request.tag));
    }
    QString why = RigStateDiff::check(before, AdapterTest::rigState(m_folder), RigStateDiff::Expect());
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(configText(), configBefore);
    check("the operator is told that a card in no screen stores too; Cancel sends nothing, the rig as it was");

    // Told, and OK: the screen's two ports, the card in no screen behind one of them included.
    boxes.clear();
    boxes.answer([&](const QString&, QDialog* dialog) { return clickButton(dialog, QStringLiteral("确定")); });
    QTest::mouseClick(panel->widgets().applyPicture, Qt::LeftButton);
    QVERIFY(waitForStatus(window, QStringLiteral("保存图片成功！")));
    QCOMPARE(boxes.texts(), QStringList{notice});
    QVERIFY(AdapterTest::settleLink(m_adapter, 60000));
    RigStateDiff::Expect stored;
    for (const char* card : {"COM3|0|0|0", "COM3|0|0|1", "COM3|1|1|0", "COM3|1|1|1"}) {
        stored.must(QLatin1String(card), RigStorePicture::GenerationAddress, 4, RigStateDiff::RamOnly)
            .must(QLatin1String(card), RigStorePicture::GenerationAddress, 4, RigStateDiff::FlashOnly);
    }
    why = RigStateDiff::check(before, AdapterTest::rigState(m_folder), stored);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture()->getPicPath(), path);
    check("OK: every card of the screen's ports stores the picture, device 0's output 1 keeps its own");
}

QTEST_MAIN(TestEndToEndPrestore)
#include "tst_e2e_prestore.moc"
