// The processor's backup through its dialog with the rig's server killed in
// the middle of the transfer (see KRelayToolsRoad.h): one failure, nothing
// saved anywhere, the monitoring resumed; with the server started again and
// the plug-in reconnected, the next backup is the device's image. A process
// of its own: the backup test uses its server's one end.

#include "KRelayToolsRoad.h"

#include <QRegularExpression>

using namespace KRelayTools;

namespace {

// Where a saved image leaves the device's, for the log of a failure.
QString firstDifference(const QByteArray& saved, const QByteArray& expected)
{
    int at = 0;
    while (at < saved.size() && at < expected.size() && saved.at(at) == expected.at(at))
        ++at;
    const int from = qMax(0, at - 8);
    return QStringLiteral("the saved .pbk leaves the device's image at byte %1 of %2: saved %3, device %4")
        .arg(at)
        .arg(expected.size())
        .arg(QString::fromLatin1(saved.mid(from, 32).toHex(' ')),
             QString::fromLatin1(expected.mid(from, 32).toHex(' ')));
}

} // namespace

class TestEndToEndKRelayBackupKill : public QObject, public KRelayToolsFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(setUpRoad()); }
    void cleanupTestCase() { tearDownRoad(); }
    void serverKilledDuringABackup();

private:
    // The device model's own file the backup goes to before it is saved.
    static QString temporaryBackup() { return KRelayTools::temporaryBackupPath(); }
    bool reconnect();
};

// The server started again as the main program does, then the plug-in's
// reconnect from its tool bar: it lists the devices anew and reads the one
// it selects.
bool TestEndToEndKRelayBackupKill::reconnect()
{
    if (!m_road.adapter()->reconnectServer(m_road.folder().serverPath()))
        return false;
    const QString reconnected = QStringLiteral("operation=重连设备-成功");
    const int before = logCount(reconnected);
    if (!m_road.invoke("slot_reconnectMainForm"))
        return false;
    return spinUntil(
        [&] {
            const QString log = m_road.userLog();
            const int at = log.lastIndexOf(reconnected);
            return log.count(reconnected) > before && log.indexOf(QStringLiteral("operation=刷新设备-成功"), at) > at;
        },
        sendtest::Bound);
}

void TestEndToEndKRelayBackupKill::serverKilledDuringABackup()
{
    QVERIFY(openHosted());
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    QTemporaryDir chosen;
    const QString target = chosen.filePath(QStringLiteral("CorvaPX_1.pbk"));
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&target](const ModalSeam::FileQuestion&) { return target; });
    const QString label = QStringLiteral("设置一键备份");
    const int before = results(label);
    const int failed = logCount(QStringLiteral("operation=") + label + QStringLiteral("-失败"));
    bool killed = false;
    bool saveOffered = true;
    bool temporaryLeft = true;
    QString shown;
    Script script([&](QDialog* dialog) {
        const QRegularExpression percent(QStringLiteral("^[1-9][0-9]?%$"));
        QVERIFY(spinUntil([&] {
            const QStringList texts = labelTexts(dialog);
            shown = texts.join(QLatin1Char('|'));
            if (!killed && !texts.filter(percent).isEmpty()) {
                m_road.folder().killServers();
                killed = true;
                qInfo("check: the server killed with the backup at %s", qPrintable(texts.filter(percent).first()));
            }
            return shown.contains(QStringLiteral("备份成功")) || shown.contains(QStringLiteral("备份失败"));
        }, 45000));
        QPushButton* save = nullptr;
        QPushButton* cancel = nullptr;
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("保存"))
                save = b;
            else if (b->text() == QStringLiteral("取消"))
                cancel = b;
        }
        QVERIFY(save && cancel);
        saveOffered = save->isEnabled();
        // Nothing of the broken transfer was written to the model's file.
        temporaryLeft = !spinUntil([] { return !QFileInfo::exists(temporaryBackup()); }, sendtest::Bound);
        QVERIFY(cancel->isVisibleTo(dialog));
        cancel->click();
    });
    QVERIFY(m_road.invoke("slot_backup"));
    ModalSeam::setFileAnswerer(previous);
    QVERIFY(killed);
    QVERIFY2(shown.contains(QStringLiteral("备份失败")), qPrintable(shown));
    QVERIFY(!saveOffered);
    QVERIFY(!temporaryLeft);
    QVERIFY(spinUntil([&] { return results(label) > before; }, sendtest::Bound));
    QVERIFY(m_rest.wait());
    QCOMPARE(results(label), before + 1);
    QCOMPARE(logCount(QStringLiteral("operation=") + label + QStringLiteral("-失败")), failed + 1);
    // The dialog shows the failure; no other box than the question before the start.
    QVERIFY2(script.boxes.size() == 1 && script.boxes.first().contains(QStringLiteral("是否确认备份")),
             qPrintable(script.boxes.join(QLatin1Char('\n'))));
    QVERIFY(spinUntil([this] { return !m_road.waitDialog() || !m_road.waitDialog()->isVisible(); }, sendtest::Bound));
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(QDir(chosen.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(temporaryBackup()));
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));

    // Back: the server again, the plug-in reconnected with the device
    // selected again; its backup is the rig's own image of the device.
    QVERIFY2(reconnect(), qPrintable(m_road.userLog().right(700)));
    QVERIFY(selectDevice(QStringLiteral("COM5"), 0));
    const ModalSeam::FileAnswerer restored =
        ModalSeam::setFileAnswerer([&target](const ModalSeam::FileQuestion&) { return target; });
    {
        Script saved([&](QDialog* dialog) {
            QVERIFY(spinUntil([&] {
                shown = labelTexts(dialog).join(QLatin1Char('|'));
                return shown.contains(QStringLiteral("备份成功")) || shown.contains(QStringLiteral("备份失败"));
            }, 45000));
            QVERIFY2(shown.contains(QStringLiteral("备份成功")), qPrintable(shown));
            // The finished backup waits where the checks above look for one.
            QVERIFY(QFileInfo::exists(temporaryBackup()));
            QVERIFY(call(dialog, "slot_saveBtnClicked"));
        });
        QVERIFY(m_road.invoke("slot_backup"));
    }
    ModalSeam::setFileAnswerer(restored);
    QVERIFY2(spinUntil([&] { return results(label) > before + 1; }, sendtest::Bound),
             qPrintable(m_road.userLog().right(600)));
    QVERIFY2(lastResult(label).contains(QStringLiteral("成功")), qPrintable(lastResult(label)));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pbk = file.readAll();
    const QByteArray expected = rigBackupImage(m_road.folder(), 0, pbk);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(pbk.size(), expected.size());
    QVERIFY2(pbk == expected, qPrintable(firstDifference(pbk, expected)));
    QVERIFY(!QFileInfo::exists(temporaryBackup()));
    QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()), QStringLiteral("ResumeMonitorDataSend"));
}

QTEST_MAIN(TestEndToEndKRelayBackupKill)
#include "tst_e2e_krelay_backupkill.moc"
