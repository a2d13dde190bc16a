// Device backup and restore against the server program: a backup of a rig
// device gives a ".pbk" whose checks hold and whose parts are the device's
// own registers; restoring it onto a second device leaves the chosen areas
// equal to the first's; a file that does not agree with itself is refused
// before any write; a device without receiving cards or a broken transfer
// ends once, with no file left behind.

#include "KRelayAdapterRest.h"
#include "fixtures/KRelayRigSupport.h"

#include "fixtures/FullDisk.h"

#include "AdapterSettingThread.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "KRelayPbk.h"
#include "PaxServerMessageProxy.h"
#include "SendCardAccessorEDID.h"
#include "SendCardforKrelayAccessor.h"
#include "systemParas.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using namespace krelay;

using namespace KRelayTest;

namespace {

// Read through deviceSpace targets, while CardBlock below is read through cardSpace targets.
constexpr quint32 VideoBlock = 0x02200000;
constexpr quint32 CardBlock = 0x02000000;

// Steps by 31 modulo 256, so neighbours differ and all 256 byte values appear before the sequence
// repeats. The seed shifts the start: seed 1 gives 1, 32, 63, and seed 2 gives 2, 33, 64, which
// keeps the areas filled from different seeds apart.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + seed) & 0xFF);
    return b;
}

} // namespace

class tst_krelay_backup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void backupGivesACheckedFile();
    void restoreByChoice_data();
    void restoreByChoice();
    void goldenFileRestores();
    void refusedFiles_data();
    void refusedFiles();
    void backupFailures_data();
    void backupFailures();
    void fullDiskKeepsTheBackupBefore();
    void backupWaitsInAPrivateFolder_data();
    void backupWaitsInAPrivateFolder();

private:
    // What one queued setting left behind. If it was not accepted, didn't end in time or didn't
    // come to rest, all lists stay empty, and a comparison of ends with one true or one false then
    // fails.
    struct Run
    {
        QList<bool> ends;
        QStringList failures;
        QStringList progress;
        QVector<RigLogEntry> writes;
    };
    DeviceSendCardParas* paras(const QString& port, int device) const { return m_map.value(port).value(device); }
    Run queue(const QString& port, int device, enum_TagApply tag, int value);
    // Nothing more can come: no setting queued or running, no delayed step of
    // the accessors, no EDID operation, no request out on the link.
    bool idle() const;
    // Gives the bytes of the first device's backup, making it on first use, so the restore rows
    // also work when run without backupGivesACheckedFile.
    QByteArray backupOfFirst();

    Environment m_env;
    Descriptions m_descriptions;
    ProgramFolder m_folder;
    QTemporaryDir m_files;
    DeviceDataAdapterForKrelay* m_adapter = nullptr;
    DeviceDataAdapterForKrelay::ParasMap m_map;
    // Shared between tests: backupGivesACheckedFile replaces it, and backupOfFirst fills it if it
    // is still empty. The restores go to device 1, not to the device it was taken from.
    QByteArray m_backup;
};

void tst_krelay_backup::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<ST_AdapterSetting>();
    QVERIFY(m_env.setUp(0.02));
    const auto capabilities = m_descriptions.load();
    // COM5: two processors of one model, each with a receiving card; the
    // first's registers hold patterns of their own.
    QJsonObject root = QJsonDocument::fromJson(krelayRigText()).object();
    // Qt's JSON arrays and objects are values, so this is a copy, as are port, devices and device
    // below. Each changed copy has to be put back into its parent, up to root, or the added chains
    // would be lost.
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    for (int i = 0; i < ports.size(); ++i) {
        QJsonObject port = ports.at(i).toObject();
        if (port.value(QStringLiteral("name")).toString() != QLatin1String("COM5"))
            continue;
        QJsonArray devices = port.value(QStringLiteral("devices")).toArray();
        for (int d = 0; d < devices.size(); ++d) {
            QJsonObject device = devices.at(d).toObject();
            device.insert(QStringLiteral("chains"),
                          QJsonArray{QJsonObject{{"out", 0}, {"model", "receiver"}, {"count", 1}}});
            devices[d] = device;
        }
        port.insert(QStringLiteral("devices"), devices);
        ports[i] = port;
    }
    root.insert(QStringLiteral("ports"), ports);
    // Only the first device and its card are filled, each area with its own seed. The second
    // device gets no pattern, so a restore onto it has something to change.
    const QJsonArray blobs{blob(QStringLiteral("COM5|0"), VideoBlock, pattern(0x60, 1)),
                           blob(QStringLiteral("COM5|0|0|0"), CardBlock, pattern(512, 2)),
                           blob(QStringLiteral("COM5|0|0|0"), KRelayPbk::LargeArea, pattern(8192, 3))};
    QVERIFY(m_folder.create(withBlobs(QJsonDocument(root).toJson(), blobs)));
    KRelayGlobals::setOnline(true);
    m_adapter = DeviceDataAdapterForKrelay::getInstance();
    m_adapter->setDeviceCapabilityMap(capabilities);
    // Made before the server starts and the link opens, so that an early completion is counted and
    // the check below doesn't wait for a second one.
    QSignalSpy connected(m_adapter, &DeviceDataAdapterForKrelay::sig_completeConnectAllController);
    // The server is started and waited for first: a large rig takes a while to come up under the sanitizers.
    QVERIFY(m_folder.startServer());
    m_adapter->initServerLink(m_folder.serverPath(), false);
    QVERIFY(connected.count() > 0 || connected.wait(40000));
    m_adapter->getDeviceSendCardParasMap(m_map);
    QVERIFY(paras(QStringLiteral("COM5"), 0) && paras(QStringLiteral("COM5"), 1));
    // A path inside the temporary folder, which goes away with the test object. Tests that point
    // the accessor elsewhere put this path back, since the others read the backup from it.
    m_adapter->getSendCardAccessor()->setBackupFilePath(m_files.filePath(QStringLiteral("backup.pbk")));
}

void tst_krelay_backup::cleanupTestCase()
{
    // Taken down first, as settings carry raw pointers to the parameter objects deleted next.
    DeviceDataAdapterForKrelay::deleteInstance();
    for (auto& port : m_map)
        qDeleteAll(port);
    m_folder.killServers();
}

void tst_krelay_backup::cleanup()
{
    clearFaults();
}

bool tst_krelay_backup::idle() const
{
    return KRelayTest::adapterAtRest(m_adapter);
}

// Queues one setting, waits for its end and then for rest, and sorts what came. Because the lists
// are read at rest, a single entry in ends means that the setting ended exactly once.
tst_krelay_backup::Run tst_krelay_backup::queue(const QString& port, int device, enum_TagApply tag, int value)
{
    Run r;
    DeviceSendCardParas* p = paras(port, device);
    ST_AdapterSetting setting;
    setting.m_eTagApply = tag;
    setting.m_eRollbackType = Rollback_None;
    setting.m_pDeviceParas = p;
    setting.m_device = p->getDeviceBaseInfo();
    setting.m_iValue = value;
    // The flag follows the number: restore choice 0 gives false, 1 and 2 give true, and the
    // backups pass 1.
    setting.m_bValue = value != 0;
    // Both spies must exist before the setting is queued, or a quick end or report would be
    // missed.
    QSignalSpy ends(m_adapter->getSettingThread(), &AdapterSettingThread::sig_compltedExcuteAdapter);
    QSignalSpy reports(m_adapter->getSendCardAccessor(), &IKrelayAccessor::signal_NotifyCompletedApply);
    // Emptied just before queueing, so the log holds this setting's requests alone. Callers also
    // read it after the return, for example to count the parts of a backup.
    clearRequestLog();
    // A setting that is not accepted skips the wait, which could otherwise last 90 seconds for an
    // end that can't come.
    if (!m_adapter->queueAdapterSetting(setting) || !ends.wait(90000))
        return r;
    if (!idle()) {
        qWarning("the setting never came to rest");
        return r;
    }
    for (const QList<QVariant>& e : qAsConst(ends))
        r.ends.append(e.at(1).toBool());
    for (const QList<QVariant>& e : qAsConst(reports)) {
        // Successful reports carry progress, such as "100" at the end, and the others carry the
        // failure text. A failure without a text still adds one empty entry, so it is counted.
        const ST_OperationRes res = e.at(0).value<ST_OperationRes>();
        (res.m_bSuccess ? r.progress : r.failures).append(res.m_strMessage);
    }
    // Chosen by port and not by device, so for COM5 the writes to both processors are in the list.
    for (const RigLogEntry& e : requestsOf(port)) {
        if (e.request.isWrite())
            r.writes.append(e);
    }
    return r;
}

QByteArray tst_krelay_backup::backupOfFirst()
{
    if (m_backup.isEmpty()) {
        const Run r = queue(QStringLiteral("COM5"), 0, Tag_OneKeyBackup, 1);
        // A failed backup returns empty without being kept, so the next caller tries again.
        // Callers check for an empty result before they restore it.
        if (r.ends != QList<bool>{true})
            return QByteArray();
        QFile file(m_adapter->getSendCardAccessor()->backupFilePath());
        if (file.open(QIODevice::ReadOnly))
            m_backup = file.readAll();
    }
    return m_backup;
}

void tst_krelay_backup::backupGivesACheckedFile()
{
    // With the old file gone, whatever is read below was written by this backup.
    QFile::remove(m_adapter->getSendCardAccessor()->backupFilePath());
    const Run r = queue(QStringLiteral("COM5"), 0, Tag_OneKeyBackup, 1);
    QCOMPARE(r.ends, QList<bool>{true});
    QVERIFY(r.failures.isEmpty());
    QCOMPARE(r.progress.last(), QStringLiteral("100"));
    QFile file(m_adapter->getSendCardAccessor()->backupFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_backup = file.readAll();
    KRelayPbk::File pbk;
    QCOMPARE(KRelayPbk::parse(m_backup, 0x6105, &pbk), KRelayPbk::Error::None);
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    const RigTarget card = RigTarget::cardSpace(QStringLiteral("COM5"), 0, 0, 0);
    // Compared with a dump and not with the pattern, because the pattern covers just the first
    // 0x60 of these 512 bytes.
    QCOMPARE(pbk.sendSection, peek(m_folder, device, VideoBlock, 512));
    // The order is fixed as well: the card's 512-byte block comes first, then the large area.
    QCOMPARE(pbk.records.size(), 2);
    QCOMPARE(pbk.records.at(0).address, CardBlock);
    QCOMPARE(pbk.records.at(0).data, peek(m_folder, card, CardBlock, 512));
    QCOMPARE(pbk.records.at(1).address, KRelayPbk::LargeArea);
    QCOMPARE(pbk.records.at(1).data, pattern(8192, 3));
    // 512-byte parts, counted by what arrived.
    int parts = 0;
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM5"))) {
        if (e.request.tag == QLatin1String("readBackupFile")) {
            QVERIFY(e.request.length <= 512);
            ++parts;
        }
    }
    // The 256-byte header is not among the bytes read in parts, and adding 511 rounds the division
    // up. For example, 9364 bytes after the header take 19 parts: 18 full ones and one of 148
    // bytes.
    QCOMPARE(parts, int((m_backup.size() - 256 + 511) / 512));
}

void tst_krelay_backup::restoreByChoice_data()
{
    // The two flags say which areas the choice must write; the test derives both the register and
    // the request checks from them.
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("sendingSection");
    QTest::addColumn<bool>("receivingCards");
    QTest::newRow("0: the whole configuration") << 0 << true << true;
    QTest::newRow("1: receiving cards only") << 1 << false << true;
    QTest::newRow("2: sending card only") << 2 << true << false;
}

void tst_krelay_backup::restoreByChoice()
{
    QFETCH(int, choice);
    QFETCH(bool, sendingSection);
    QFETCH(bool, receivingCards);
    const QByteArray backup = backupOfFirst();
    QVERIFY(!backup.isEmpty());
    const RigTarget first = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    const RigTarget second = RigTarget::deviceSpace(QStringLiteral("COM5"), 1);
    const RigTarget firstCard = RigTarget::cardSpace(QStringLiteral("COM5"), 0, 0, 0);
    const RigTarget secondCard = RigTarget::cardSpace(QStringLiteral("COM5"), 1, 0, 0);
    // Taken before the restore because the rows share one rig: after row 0 the second device
    // already equals the first, so a later row can't assume that they differ.
    const QByteArray blockBefore = peek(m_folder, second, VideoBlock, 512);
    const QByteArray cardBefore = peek(m_folder, secondCard, CardBlock, 512);
    // The file reaches the restore through the device's parameter object, not through the setting,
    // so it has to be there before queueing.
    paras(QStringLiteral("COM5"), 1)->getSystemParas()->setRestoreFileBytes(backup);
    const Run r = queue(QStringLiteral("COM5"), 1, Tag_RestoreSystemConfig, choice);
    QCOMPARE(r.ends, QList<bool>{true});
    QVERIFY2(r.failures.isEmpty(), qPrintable(r.failures.join(QLatin1Char('|'))));
    QCOMPARE(r.progress.last(), QStringLiteral("100"));
    // The rig's dumps: what was chosen equals the first device, the rest is as it was.
    const QByteArray firstBlock = peek(m_folder, first, VideoBlock, 512);
    // A block that was not chosen may equal the first device's only if it did so before. In row 1
    // after row 0 that is the case, and both sides are true; run alone, row 1 expects the same
    // answer as before its restore.
    QCOMPARE(peek(m_folder, second, VideoBlock, 512) == firstBlock, sendingSection || blockBefore == firstBlock);
    if (!sendingSection)
        QCOMPARE(peek(m_folder, second, VideoBlock, 512), blockBefore);
    if (receivingCards) {
        QCOMPARE(peek(m_folder, secondCard, CardBlock, 512), peek(m_folder, firstCard, CardBlock, 512));
        QCOMPARE(peek(m_folder, secondCard, KRelayPbk::LargeArea, 8192), pattern(8192, 3));
    } else {
        QCOMPARE(peek(m_folder, secondCard, CardBlock, 512), cardBefore);
    }
    // Registers that were equal beforehand don't show whether they were written again, so the
    // request log decides: writes to device type 1 must occur only when receiving cards are
    // chosen, and a write to 0x1A000002 only when the sending section is.
    bool wroteCards = false;
    bool wroteFinish = false;
    for (const RigLogEntry& e : r.writes) {
        wroteCards |= e.request.deviceType == 1;
        wroteFinish |= e.request.address == 0x1A000002;
        if (e.request.deviceType == 1 && e.request.tag == QLatin1String("0400"))
            QCOMPARE(e.request.data.size(), 2); // 8192 bytes in 4096 pieces
    }
    QCOMPARE(wroteCards, receivingCards);
    QCOMPARE(wroteFinish, sendingSection);
}

// The bytes are not made with KRelayPbk::build, so a layout mistake that build and parse had in
// common would show here.
void tst_krelay_backup::goldenFileRestores()
{
    // Laid out by hand: sending section of 5 bytes, one record of 4 bytes.
    QByteArray header(256, '\0');
    // Little-endian fields: 0561 is the model 0x6105, and 93000000 is 147, the number of bytes
    // after the header: 5 for the sending section, 14 for the record and 64 for each of the two
    // trailers.
    header.replace(0, 8, QByteArray::fromHex("0561" "93000000" "6455"));
    header[130] = char(0x45);
    header[131] = char(0x56);
    const QByteArray send = QByteArray::fromHex("0102030405");
    // One record: address 0x02000040 in little-endian order, two zero bytes, the length 4, then
    // the data. That makes 14 bytes, and the data is looked for at that address on the card below.
    const QByteArray receive = QByteArray::fromHex("40000002" "0000" "04000000" "11223344");
    QByteArray t1(64, '\0');
    // A trailer is 64 bytes: a four-byte marker, then the length of its section, here 5 for the
    // sending section and in t2 0x0e, or 14, for the records. Both stand at the end of the file,
    // in the order of the sections.
    t1.replace(0, 8, QByteArray::fromHex("55aacc33" "05000000"));
    QByteArray t2(64, '\0');
    t2.replace(0, 8, QByteArray::fromHex("55aacc33" "0e000000"));
    const QByteArray golden = header + send + receive + t1 + t2;
    // No output is asked for; just the verdict matters, and it makes sure that a failure further
    // down comes from the restore and not from the layout.
    QCOMPARE(KRelayPbk::parse(golden, 0x6105, nullptr), KRelayPbk::Error::None);
    paras(QStringLiteral("COM5"), 1)->getSystemParas()->setRestoreFileBytes(golden);
    const Run r = queue(QStringLiteral("COM5"), 1, Tag_RestoreSystemConfig, 0);
    QCOMPARE(r.ends, QList<bool>{true});
    QCOMPARE(peek(m_folder, RigTarget::cardSpace(QStringLiteral("COM5"), 1, 0, 0), 0x02000040, 4),
             QByteArray::fromHex("11223344"));
    QCOMPARE(peek(m_folder, RigTarget::deviceSpace(QStringLiteral("COM5"), 1), VideoBlock, 5), send);
}

void tst_krelay_backup::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    // The base for the damaged copies below: it has a 600-byte sending section and one 16-byte
    // record, and each copy spoils one thing.
    const QByteArray good = KRelayPbk::build(0x6105, QByteArray(600, '\x01'), {{CardBlock, QByteArray(16, '\x02')}});
    QTest::newRow("another model") << KRelayPbk::build(0x6116, QByteArray(10, '\x01'), {});
    QByteArray noTrailer = good;
    // By the layout in goldenFileRestores this is the first marker byte of the second trailer,
    // which starts 64 bytes before the end.
    noTrailer[noTrailer.size() - 64] = 0;
    QTest::newRow("missing trailer") << noTrailer;
    QByteArray sizes = good;
    // Raises the low length byte of the first trailer by one: 600 is 0x0258, so 0x58 becomes 0x59
    // and the trailer claims 601 bytes where 600 are present.
    sizes[sizes.size() - 128 + 4] = char(sizes.at(sizes.size() - 128 + 4) + 1);
    QTest::newRow("sizes that do not add up") << sizes;
    QTest::newRow("address out of range") << KRelayPbk::build(0x6105, {}, {{0x30000000, QByteArray(4, '\0')}});
    QTest::newRow("large area below 4096") << KRelayPbk::build(0x6105, {}, {{KRelayPbk::LargeArea, QByteArray(100, '\0')}});
    // The ten bytes come off the last trailer, so the length in the header no longer fits the size
    // of the file.
    QTest::newRow("truncated") << good.left(good.size() - 10);
    QByteArray giant = good;
    // Byte 5 is the top byte of the little-endian length at bytes 2 to 5, so 0x40 there adds
    // 0x40000000 to it.
    giant[5] = 0x40; // 1 GiB and more
    QTest::newRow("header claiming 1 GiB") << giant;
    QTest::newRow("empty") << QByteArray();
}

void tst_krelay_backup::refusedFiles()
{
    QFETCH(QByteArray, file);
    paras(QStringLiteral("COM5"), 1)->getSystemParas()->setRestoreFileBytes(file);
    const Run r = queue(QStringLiteral("COM5"), 1, Tag_RestoreSystemConfig, 0);
    // Every row must end the same way: one false end, one report with the same text, and no write
    // to either processor on COM5.
    QCOMPARE(r.ends, QList<bool>{false});
    QCOMPARE(r.failures, QStringList{QStringLiteral("文件校验出错")});
    QVERIFY(r.writes.isEmpty());
}

void tst_krelay_backup::backupFailures_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("message");
    // initTestCase gave chains to COM5 alone, so this row needs no fault; the empty value makes
    // the test skip arming one.
    QTest::newRow("no receiving card") << "COM6" << QByteArray() << QStringLiteral("接收卡不存在");
    // An empty message still stands for one report: the test compares with a list of one empty
    // string, not with an empty list.
    QTest::newRow("start refused") << "COM5" << QByteArray(R"({"kind":"refuse","select":{"tag":"writeOneKeyBackup"}})")
                                   << QString();
    QTest::newRow("start not supported")
        << "COM5" << QByteArray(R"({"reply":{"ack":4},"select":{"tag":"writeOneKeyBackup"}})") << QStringLiteral("不支持");
    // This row and the next hit the second and third part, so the transfer is already under way
    // and earlier parts have arrived when it breaks.
    QTest::newRow("a part comes short")
        << "COM5" << QByteArray(R"({"kind":"short","select":{"tag":"readBackupFile"},"nth":2,"by":100})") << QString();
    QTest::newRow("a part never comes")
        << "COM5" << QByteArray(R"({"kind":"refuse","select":{"tag":"readBackupFile"},"nth":3})") << QString();
}

void tst_krelay_backup::backupFailures()
{
    QFETCH(QString, port);
    QFETCH(QByteArray, fault);
    QFETCH(QString, message);
    const QString path = m_adapter->getSendCardAccessor()->backupFilePath();
    // Removed first, so that the check for a leftover file speaks about this run and not about an
    // earlier backup.
    QFile::remove(path);
    if (!fault.isEmpty())
        QVERIFY2(armFault(fault) > 0, fault.constData());
    const Run r = queue(port, 0, Tag_OneKeyBackup, 1);
    QCOMPARE(r.ends, QList<bool>{false});
    QCOMPARE(r.failures, QStringList{message});
    QVERIFY(!QFile::exists(path)); // no partial backup file
    clearFaults();
}

// A backup over an earlier ".pbk" on a full disk ends in one failure that
// says why, and the earlier file is byte for byte kept.
void tst_krelay_backup::fullDiskKeepsTheBackupBefore()
{
    FullDisk disk;
    QVERIFY(disk.isValid());
    SendCardforKrelayAccessor* accessor = m_adapter->getSendCardAccessor();
    // Kept so that later tests go on using the common path after this one.
    const QString kept = accessor->backupFilePath();
    const QString path = disk.filePath(QStringLiteral("device.pbk"));
    accessor->setBackupFilePath(path);
    QCOMPARE(queue(QStringLiteral("COM5"), 0, Tag_OneKeyBackup, 1).ends, QList<bool>{true});
    const QByteArray before = FullDisk::bytesOf(path);
    // The large area alone puts 8192 bytes into the file, so anything smaller would not be a whole
    // backup to compare with.
    QVERIFY(before.size() > 8192);

    disk.fill();
    const Run r = queue(QStringLiteral("COM5"), 0, Tag_OneKeyBackup, 1);
    // Space and path are put back before the checks, because a failing QCOMPARE returns at once
    // and would leave later tests with this disk's path.
    disk.release();
    accessor->setBackupFilePath(kept);
    QCOMPARE(r.ends, QList<bool>{false});
    QCOMPARE(r.failures.size(), 1);
    // Only the beginning is compared, since what follows the colon is the reason for the failed
    // save.
    QVERIFY2(r.failures.first().startsWith(QStringLiteral("备份文件保存失败: ")), qPrintable(r.failures.first()));
    QCOMPARE(FullDisk::bytesOf(path), before);
    // The failed save must not leave a partly written helper file beside the old backup either.
    QCOMPARE(disk.leftovers(disk.path()), QStringList());
}

void tst_krelay_backup::backupWaitsInAPrivateFolder_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("none: made for the user") << QString();
    QTest::newRow("a folder others may enter") << "open";
    QTest::newRow("a link to a folder") << "link";
}

// The finished backup waits in the temporary folder until it is saved:
// there in a folder of the user's own, never through what another user put
// in its place.
void tst_krelay_backup::backupWaitsInAPrivateFolder()
{
    QFETCH(QString, planted);
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    SendCardforKrelayAccessor* accessor = m_adapter->getSendCardAccessor();
    const QString kept = accessor->backupFilePath();
    // Runs on every way out, including a failed check and the early return below, and before temp
    // is removed, because it was declared after it.
    const auto restore = qScopeGuard([&] {
        qputenv("TMPDIR", oldTemp);
        accessor->setBackupFilePath(kept);
    });
    // The folder name ends in the effective user id, so the test can work out the place beforehand
    // and plant something there.
    const QString folder = temp.filePath(QStringLiteral("tessmate-%1").arg(uint(::geteuid())));
    const QString elsewhere = temp.filePath(QStringLiteral("elsewhere"));
    if (planted == QLatin1String("open")) {
        QVERIFY(QDir().mkpath(folder));
        // Mode 0755 lets others list and enter the folder, unlike the 0700 that the unplanted row
        // expects.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    } else if (planted == QLatin1String("link")) {
        QVERIFY(QDir().mkpath(elsewhere));
        // The target itself is private, so its mode gives no ground for refusal and the link is
        // what must be turned down.
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0700) == 0);
        QVERIFY(QFile::link(elsewhere, folder));
    }
    // Without a path the accessor picks one itself in the temporary folder; the first row checks
    // which.
    accessor->setBackupFilePath(QString());
    const Run r = queue(QStringLiteral("COM5"), 0, Tag_OneKeyBackup, 1);
    if (planted.isEmpty()) {
        QCOMPARE(r.ends, QList<bool>{true});
        const QString expected = folder + QStringLiteral("/CorvaPX-%1.pbk").arg(QCoreApplication::applicationPid());
        QCOMPARE(accessor->backupFilePath(), expected);
        QVERIFY(QFileInfo(expected).size() > 8192);
        struct stat st;
        // lstat looks at the entry itself, where stat would follow a link and report the folder
        // behind it.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0700);
        return;
    }
    QCOMPARE(r.ends, QList<bool>{false});
    QCOMPARE(r.failures, QStringList{QStringLiteral("备份文件保存失败")});
    // Hidden files are listed too, so a dot-named helper file would be noticed. In the link row
    // this looks through the link; in the open row elsewhere doesn't exist and its list is empty.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(tst_krelay_backup)
#include "tst_krelay_backup.moc"
