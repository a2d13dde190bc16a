// The plug-in's backup dialog: "保存" of a finished backup into a chosen
// ".pbk" under one failing file call each (the fault library linked in).
// The earlier file stays whole or the new one is, the failure is said in a
// box and the backup is kept for another try, nothing else in the folder
// changes, and the next save is a normal one.
#include "FaultRow.h"

#include "BrowseBackupWidget.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "SafeFile.h"
#include "sendProperty.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace krelay;
using namespace faultrow;

namespace {

constexpr int BackupBytes = 20000;

QByteArray backupOf(int use)
{
    return QByteArray(BackupBytes, char('a' + use % 26));
}

} // namespace

class TestIoFaultKRelay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backupSave_data();
    void backupSave();
};

void TestIoFaultKRelay::initTestCase()
{
    KRelayGlobals::setOnline(true);
    // As the program's body does: past a file size limit a write fails
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestIoFaultKRelay::backupSave_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    for (const Fault& fault : Faults)
        QTest::newRow(fault.tag) << QString::fromLatin1(fault.call) << QString::fromLatin1(fault.code)
                                 << QString::fromLatin1(fault.mode);
}

void TestIoFaultKRelay::backupSave()
{
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("device.pbk"));
    DeviceCapability capability;
    capability.setModelID(0x6105);
    capability.m_sendProperty->setNetCount(6);
    DeviceSendCardParas paras(DeviceBaseInfo(0x6105, QStringLiteral("COM5"), 0, true, 4), false);
    paras.setDeviceCapability(&capability);
    const auto files = ModalSeam::setFileAnswerer([&target](const ModalSeam::FileQuestion&) { return target; });
    const QString temporary = BrowseBackupWidget::temporaryBackupPath();
    Writer row;
    row.folder = folder.path();
    row.whole = [](const QString& name, const QByteArray& bytes) {
        return name == QLatin1String("device.pbk") && bytes.size() == BackupBytes
               && bytes.count(bytes.at(0)) == BackupBytes;
    };
    row.use = [&](int use) {
        Use outcome;
        BrowseBackupWidget backup;
        backup.setDeviceParas(&capability, &paras);
        backup.show();
        // The backup the cards gave, where the dialog keeps it.
        if (!QDir().mkpath(QFileInfo(temporary).path()) || !SafeFile::write(temporary, backupOf(use))) {
            outcome.said = QStringLiteral("no backup to save");
            return outcome;
        }
        QStringList boxes;
        const auto answers = ModalSeam::setDialogAnswerer([&boxes](QDialog* dialog) {
            QStringList texts;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            boxes << texts.join(QLatin1Char('|'));
            return 1;
        });
        backup.saveButton()->setEnabled(true);
        QTest::mouseClick(backup.saveButton(), Qt::LeftButton);
        ModalSeam::setDialogAnswerer(answers);
        outcome.said = boxes.join(QLatin1Char('/'));
        outcome.failed = !boxes.filter(QStringLiteral("备份文件保存失败：")).isEmpty();
        outcome.done = boxes.isEmpty() && bytesOf(target) == backupOf(use) && !QFileInfo::exists(temporary);
        // Told, the backup is kept for another try.
        if (outcome.failed && bytesOf(temporary) != backupOf(use)) {
            outcome.said += QStringLiteral(" (and the backup is gone)");
            outcome.failed = false;
        }
        QFile::remove(temporary);
        return outcome;
    };
    const Use first = row.use(0);
    QVERIFY2(first.done, qPrintable(first.said));
    // The save reads the backup first.
    const QString pattern = call == QLatin1String("read") ? temporary : target + QLatin1Char('*');
    int uses = 1;
    faultRow(row, pattern, call, code, mode, &uses);
    ModalSeam::setFileAnswerer(files);
}

QTEST_MAIN(TestIoFaultKRelay)
#include "tst_iofault_krelay.moc"
