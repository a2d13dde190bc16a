// The receiving card's programs read back into a package through the
// cabinet panel's download button, under one failing file call each on the
// package's folder (the fault library linked in, the rig behind the
// communication server): the package before stays as it was or the new one
// is whole, never a mix of the two; the status line says the failure, and
// the next read-back is a normal one.
#include "fixtures/FaultRow.h"
#include "fixtures/FirmwareWindowSupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetPropertyFrame.h"
#include "CryptRc2.h"
#include "FirmwareJob.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ModalSeam.h"
#include "SafeFile.h"

#include <QDomDocument>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace FirmwareWindow;
using namespace faultrow;

namespace {

QByteArray decrypted(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString encrypted = dir.filePath(QStringLiteral("encrypted"));
    const QString plain = dir.filePath(QStringLiteral("plain"));
    CryptRc2 rc2;
    if (!SafeFile::write(encrypted, bytes)
        || !rc2.ReadFileToEncryptOrDecrypt(encrypted, plain, CRYPT_DECRYPT, CRYPT_CBC_CHUNKED))
        return QByteArray();
    return bytesOf(plain);
}

// A file of a read-back package: an encrypted program that decrypts, or
// the package's description.
bool wholePackageFile(const QString& name, const QByteArray& bytes)
{
    if (name.endsWith(QLatin1String("/Config.xml"))) {
        QDomDocument document;
        return document.setContent(bytes);
    }
    return name.endsWith(QLatin1String(".dat")) && !name.contains(QStringLiteral("/.")) && !decrypted(bytes).isEmpty();
}

constexpr int Bound = 30000;
const QString ReadBackDone = QStringLiteral("接收卡固件程序回读成功");
const QString ReadBackFailed = QStringLiteral("接收卡固件程序回读失败");

} // namespace

class TestIoFaultReadBack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readBackPackage_data();
    void readBackPackage();

private:
    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    DeviceSupportConfig* m_support = nullptr;
};

void TestIoFaultReadBack::initTestCase()
{
    QVERIFY(m_env.setUp());
    AdapterTest::shortTimeouts();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ribbon::freshSystemConfig(m_config));
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(m_folder.create(rigText()));
    bool linked = false;
    DeviceDataAdapter* adapter = AdapterTest::startAdapter(m_folder, capabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QVERIFY(QTest::qWaitFor([&] { return adapter->serverProxy()->EquipmentTable().contains(Port); }, Bound));
    m_support = installReadBackSupport();
    // As the program's body does: past a file size limit a write fails
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestIoFaultReadBack::cleanupTestCase()
{
    iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
    tearDown(m_folder, m_support);
    m_support = nullptr;
}

void TestIoFaultReadBack::readBackPackage_data()
{
    QTest::addColumn<QString>("file"); // below the package's folder; empty: the template read first
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    for (const Fault& fault : Faults)
        QTest::newRow(fault.tag) << (strcmp(fault.call, "read") ? QStringLiteral("*") : QString())
                                 << QString::fromLatin1(fault.call) << QString::fromLatin1(fault.code)
                                 << QString::fromLatin1(fault.mode);
    // The package's files are put in place one after another, its
    // description last.
    QTest::newRow("EIO on the last file's rename into place")
        << QStringLiteral("*/Config.xml") << QStringLiteral("rename") << QStringLiteral("EIO")
        << QStringLiteral("fail");
}

void TestIoFaultReadBack::readBackPackage()
{
    QFETCH(QString, file);
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString saved = out.filePath(QStringLiteral("card1"));
    const auto previous = ModalSeam::setFileAnswerer([&saved](const ModalSeam::FileQuestion&) { return saved; });
    auto window = std::make_unique<MainWindow>(nullptr);
    window->setOnlineMode(true);
    QVERIFY(window->addDefaultScreen());
    const QList<CabinetControl*> items = placeScreen(window->currentScene());
    QCOMPARE(items.size(), 3);
    select(window->currentScene(), {items.at(1)});
    QPushButton* download
        = window->widgets().cabinetPropertyFrame()->getCabinetAdvanceInfoFrame()->findChild<QPushButton*>(
            QStringLiteral("rightTabDownloadBtn"));
    QVERIFY(download && download->isEnabled());
    const auto finish = [&window] {
        if (!QTest::qWaitFor([&] { return !window->firmwareJob()->isBusy(); }, Bound))
            return QStringLiteral("the action did not end");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window->statusText();
    };
    Writer row;
    row.folder = saved;
    row.whole = wholePackageFile;
    // The package an earlier read-back left, each file other than the card
    // would give it now: what a read-back replaces shows.
    row.prepare = [&saved](int use) {
        const QMap<QString, QByteArray> files = contentsOf(saved);
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (it.value() == "<folder>")
                continue;
            const QString path = saved + QLatin1Char('/') + it.key();
            const bool written
                = it.key().endsWith(QLatin1String(".xml"))
                      ? SafeFile::write(path, it.value() + QStringLiteral("<!-- %1 -->\n").arg(use).toUtf8())
                      : FirmwareTest::writeEncrypted(QFileInfo(path).path(), QFileInfo(path).fileName(),
                                                     decrypted(it.value()) + QByteArray::number(use));
            if (!written)
                return false;
        }
        return true;
    };
    row.use = [&](int) {
        Use outcome;
        const QMap<QString, QByteArray> before = contentsOf(saved);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QTest::mouseClick(download, Qt::LeftButton);
        outcome.said = finish();
        outcome.failed = outcome.said.startsWith(ReadBackFailed);
        const QMap<QString, QByteArray> after = contentsOf(saved);
        int changed = 0;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            changed += before.value(it.key()) != it.value() ? 1 : 0;
        // Done: the package's folder and its three files, every file new.
        outcome.done = outcome.said == ReadBackDone && after.size() == 4 && changed == (before.isEmpty() ? 4 : 3);
        // Said to have failed, yet the package before was changed: neither
        // the old package nor the new one.
        if (outcome.failed && after != before) {
            outcome.said += QStringLiteral(" (yet %1 of the package's files changed)").arg(changed);
            outcome.failed = false;
        }
        return outcome;
    };
    const Use first = row.use(0);
    QVERIFY2(first.done, qPrintable(first.said));
    const QString pattern
        = file.isEmpty() ? QStringLiteral(TESSMATE_BIN_DIR "/CfgTemplate/Config.xml") : saved + QLatin1Char('/') + file;
    int uses = 1;
    faultRow(row, pattern, call, code, mode, &uses);
    ModalSeam::setFileAnswerer(previous);
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestIoFaultReadBack)
#include "tst_iofault_readback.moc"
