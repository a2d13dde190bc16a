// The plug-in's saves under one failing file call each (the fault library
// linked in): the backup dialog's "保存" of a finished backup into a chosen
// ".pbk", and the main window's "保存" of the chosen device's parameters.
// The earlier file stays whole or the new one is, the failure is said (a
// box, the status bar; never success) and a backup is kept for another try,
// nothing else in the folder changes, and the next save is a normal one.
#include "fixtures/FaultRow.h"

#include "BrowseBackupWidget.h"
#include "BrowseDeviceWidget.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"
#include "KRelayParamFile.h"
#include "KRelaySharedFiles.h"
#include "KvToolButton.h"
#include "MainBrowseWidget.h"
#include "MainStatusBar.h"
#include "MainToolBar.h"
#include "MainWindow.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "SafeFile.h"
#include "sendProperty.h"

#include <QLabel>
#include <QStandardPaths>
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
    void parameterSave_data() { backupSave_data(); }
    void parameterSave();
};

void TestIoFaultKRelay::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    KRelayGlobals::setOnline(true);
    // As the program's body does: past a file size limit a write fails
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestIoFaultKRelay::backupSave_data()
{
    faultrow::addFaultRows();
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

// The tool bar's "保存" (shown while offline) with a device chosen in the
// list: its parameters go into the shared parameter file, beside those of
// the devices saved before.
void TestIoFaultKRelay::parameterSave()
{
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    const QString path = KRelayParamFile::defaultPath();
    QVERIFY(!path.isEmpty());
    QFile::remove(path);
    KRelayGlobals::setOnline(false);
    KRelayMainWindow window({}, false, nullptr);
    MainWindow* main = window.centralWindow();
    window.resize(1280, 800);
    window.show();
    QVERIFY(main->getToolBar()->saveButton()->isVisible());
    std::vector<std::unique_ptr<DeviceSendCardParas>> devices;
    DeviceSendCardAssociateBase handle;
    Writer row;
    row.folder = QFileInfo(path).path();
    row.whole = [](const QString& name, const QByteArray& bytes) {
        return name == KRelaySharedFiles::parameterFileName() && bytes.startsWith("<?xml")
               && bytes.trimmed().endsWith("</QObject>");
    };
    // Each use saves another device, chosen in the list first.
    row.use = [&](int use) {
        Use outcome;
        devices.push_back(std::make_unique<DeviceSendCardParas>(
            DeviceBaseInfo(0x6105, QStringLiteral("COM%1").arg(use + 1), 0, true, 4), false));
        handle.setParas(devices.back().get());
        emit main->getBrowseWidget()->deviceWidget()->sigCurrentDeviceChange(&handle);
        if (main->currentParas() != devices.back().get()) {
            outcome.said = QStringLiteral("the device was not chosen");
            return outcome;
        }
        const QByteArray before = bytesOf(path);
        QTest::mouseClick(main->getToolBar()->saveButton(), Qt::LeftButton);
        outcome.said = main->getStatusBar()->text();
        outcome.failed = outcome.said.startsWith(QStringLiteral("文件保存失败"));
        QList<DeviceSendCardParas*> entries;
        const bool read = KRelayParamFile::read(path, &entries) == KRelayParamFile::Status::Ok;
        bool found = false;
        for (const DeviceSendCardParas* entry : qAsConst(entries))
            found = found
                    || KRelayParamFile::savedIdentity(*entry).getCommPortName() == QStringLiteral("COM%1").arg(use + 1);
        qDeleteAll(entries);
        outcome.done = outcome.said == QStringLiteral("文件保存成功") && read && found && bytesOf(path) != before;
        return outcome;
    };
    const Use first = row.use(0);
    QVERIFY2(first.done, qPrintable(first.said));
    // The save reads the file first, then writes it and its temporary beside it.
    const QString pattern
        = row.folder + QStringLiteral("/*") + KRelaySharedFiles::parameterFileName() + QLatin1Char('*');
    int uses = 1;
    faultRow(row, pattern, call, code, mode, &uses);
    window.hide();
    KRelayGlobals::setOnline(true);
}

QTEST_MAIN(TestIoFaultKRelay)
#include "tst_iofault_krelay.moc"
