// The suite's file writer and reader: a save on a full disk keeps the old
// file and says why, a killed save never leaves a part of a file, its
// temporary file goes at the next use (a folder listed once for all its
// files), a batch of saves synced at its end has whole files in place before
// that, a save replaces nothing but a plain file, a broken settings file is
// set aside for a fresh one, and a read refuses what is not a plain file of
// a sane size without hanging on it.
#include "SafeFile.h"
#include "fixtures/FifoRescue.h"
#include "fixtures/FullDisk.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

Q_DECLARE_METATYPE(SafeFile::ReadStatus)

namespace {

constexpr int Bound = 30000;

using Save = std::function<bool(const QString& path, QString* error)>;

// The kind of what lies at path, a link not followed; "" when nothing does.
QString kindOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISCHR(st.st_mode))
        return QStringLiteral("device");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("file");
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool ageFile(const QString& path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

} // namespace

Q_DECLARE_METATYPE(Save)

class tst_safefile : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void cutShortSaveNamesItsCause_data();
    void cutShortSaveNamesItsCause();
    void settingsKeepTheOtherEntries();
    void readRefusesWhatIsNoPlainFile_data();
    void readRefusesWhatIsNoPlainFile();
    void staleTemporariesGoAtTheNextUse();
    void aFolderIsListedOnceForAllItsFiles();
    void batchedFilesAreWholeBeforeTheirSync();
    void largeBatchHoldsNoDescriptorAfterItsCommit();
    void replacedFileKeepsItsModeAndLink();
    void saveReplacesOnlyAPlainFile_data();
    void saveReplacesOnlyAPlainFile();
    void brokenSettingsAreSetAside();
    void killedSavesLeaveWholeFiles();
};

void tst_safefile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<Save>("save");
    // Below the write buffer of QFileDevice: only the final flush fails,
    // which commit() alone does not see.
    QTest::newRow("small bytes") << Save([](const QString& path, QString* error) {
        return SafeFile::write(path, QByteArray(100, 'n'), error);
    });
    QTest::newRow("large bytes") << Save([](const QString& path, QString* error) {
        return SafeFile::write(path, QByteArray(600 * 1024, 'n'), error);
    });
    QTest::newRow("streamed") << Save([](const QString& path, QString* error) {
        return SafeFile::write(
            path, [](QIODevice& out) { return out.write("new content\n") == 12; }, error);
    });
    QTest::newRow("settings") << Save([](const QString& path, QString* error) {
        return SafeFile::writeSettings(
            path, [](QSettings& settings) { settings.setValue(QStringLiteral("Language"), QStringLiteral("en")); },
            error);
    });
    QTest::newRow("batched") << Save([](const QString& path, QString* error) {
        SafeFile::SyncBatch batch;
        return batch.write(path, QByteArray(600 * 1024, 'n'), error) && batch.commit(error);
    });
}

void tst_safefile::fullDiskKeepsTheOldFile()
{
    QFETCH(Save, save);
    FullDisk disk;
    QVERIFY(disk.isValid());
    const QString path = disk.filePath(QStringLiteral("Language.ini"));
    const QByteArray old = "[General]\nLanguage=zh_CN\nOther=kept\n";
    QVERIFY(SafeFile::write(path, old));
    disk.fill();
    QString error;
    const bool saved = save(path, &error);
    disk.release();
    QVERIFY(!saved);
    QVERIFY2(error.contains(QStringLiteral("Language.ini")), qPrintable(error));
    QCOMPARE(FullDisk::bytesOf(path), old);
    QCOMPARE(disk.leftovers(disk.path()), QStringList());
}

// Room for part of the new content: the system writes that much and then
// refuses, and the save says why (never "Unknown error") and keeps the old
// file. Settings are composed in a scratch copy first, which must not be
// saved cut short as if whole, nor be read from a copy cut short.
void tst_safefile::cutShortSaveNamesItsCause_data()
{
    QTest::addColumn<bool>("sizeLimit");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<Save>("save");
    const QByteArray small = "[General]\nLanguage=zh_CN\nOther=kept\n";
    const QByteArray large = small + "Long=" + QByteArray(3000, 'k') + "\n";
    const QByteArray content(8000, 'n');
    const QList<QPair<const char*, Save>> saves{
        {"bytes", [content](const QString& path, QString* error) { return SafeFile::write(path, content, error); }},
        {"large bytes",
         [](const QString& path, QString* error) { return SafeFile::write(path, QByteArray(600 * 1024, 'n'), error); }},
        {"streamed",
         [content](const QString& path, QString* error) {
             return SafeFile::write(
                 path,
                 [&content](QIODevice& out) {
                     QTextStream stream(&out);
                     stream << content;
                     stream.flush();
                     return stream.status() == QTextStream::Ok;
                 },
                 error);
         }},
        {"settings",
         [content](const QString& path, QString* error) {
             return SafeFile::writeSettings(
                 path, [&content](QSettings& settings) { settings.setValue(QStringLiteral("Other"), content); }, error);
         }},
        {"batched", [content](const QString& path, QString* error) {
             SafeFile::SyncBatch batch;
             return batch.write(path, content, error) && batch.commit(error);
         }}};
    for (const auto& save : saves) {
        QTest::addRow("size limit, %s", save.first) << true << small << save.second;
        QTest::addRow("full disk, %s", save.first) << false << small << save.second;
    }
    // The old settings' own scratch copy is what is cut short.
    QTest::newRow("size limit, settings over a large file") << true << large << saves.at(3).second;
    QTest::newRow("full disk, settings over a large file") << false << large << saves.at(3).second;
    QTest::newRow("size limit, settings read") << true << large << Save([](const QString& path, QString* error) {
        return SafeFile::readSettings(
                   path, [](const QSettings&) {}, error)
               == SafeFile::ReadStatus::Ok;
    });
}

void tst_safefile::cutShortSaveNamesItsCause()
{
    QFETCH(bool, sizeLimit);
    QFETCH(QByteArray, old);
    QFETCH(Save, save);
    if (sizeLimit)
        qputenv("TESSMATE_FULLDISK_LIMIT", "1");
    FullDisk disk;
    qunsetenv("TESSMATE_FULLDISK_LIMIT");
    QVERIFY(disk.isValid());
    if (!sizeLimit && !disk.isTmpfs())
        QSKIP("no file system of our own to fill (needs root)");
    const QString path = disk.filePath(QStringLiteral("Language.ini"));
    QVERIFY(SafeFile::write(path, old));
    disk.fillLeaving(1000);
    QString error;
    const bool saved = save(path, &error);
    disk.release();
    QVERIFY(!saved);
    const QString cause = QString::fromLocal8Bit(std::strerror(sizeLimit ? EFBIG : ENOSPC));
    QVERIFY2(error.startsWith(path + QStringLiteral(": ")) && error.endsWith(cause), qPrintable(error));
    QCOMPARE(FullDisk::bytesOf(path), old);
    QCOMPARE(disk.leftovers(disk.path()), QStringList());
}

void tst_safefile::settingsKeepTheOtherEntries()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DeviceUpdate.ini"));
    QVERIFY(SafeFile::write(path, "[General]\nDevice=old\nOther=kept\n"));
    QVERIFY(SafeFile::writeSettings(
        path, [](QSettings& settings) { settings.setValue(QStringLiteral("Device"), QStringLiteral("new")); }));
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Device")).toString(), QStringLiteral("new"));
    QCOMPARE(settings.value(QStringLiteral("Other")).toString(), QStringLiteral("kept"));
}

void tst_safefile::readRefusesWhatIsNoPlainFile_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<SafeFile::ReadStatus>("expected");
    QTest::newRow("plain") << "plain" << SafeFile::ReadStatus::Ok;
    QTest::newRow("empty") << "empty" << SafeFile::ReadStatus::Ok;
    QTest::newRow("missing") << "missing" << SafeFile::ReadStatus::Missing;
    QTest::newRow("fifo") << "fifo" << SafeFile::ReadStatus::NotRegular;
    QTest::newRow("link to /dev/zero") << "zero" << SafeFile::ReadStatus::NotRegular;
    QTest::newRow("folder") << "folder" << SafeFile::ReadStatus::NotRegular;
    QTest::newRow("1 GB sparse") << "sparse" << SafeFile::ReadStatus::TooLarge;
    QTest::newRow("unreadable") << "unreadable" << SafeFile::ReadStatus::Unreadable;
}

void tst_safefile::readRefusesWhatIsNoPlainFile()
{
    QFETCH(QString, shape);
    QFETCH(SafeFile::ReadStatus, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.cfg"));
    const QByteArray name = QFile::encodeName(path);
    if (shape == QLatin1String("plain") || shape == QLatin1String("unreadable")) {
        QVERIFY(SafeFile::write(path, "<config/>"));
    } else if (shape == QLatin1String("empty")) {
        QVERIFY(SafeFile::write(path, QByteArray()));
    } else if (shape == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (shape == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (shape == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (shape == QLatin1String("sparse")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(1) << 30));
    }
    // Root reads every file: the read is made as another user, on the
    // reading thread (the file-system user is a thread's own).
    const bool asOther = shape == QLatin1String("unreadable") && ::geteuid() == 0;
    if (shape == QLatin1String("unreadable"))
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    // A read stuck in the FIFO's open comes back only through the rescue,
    // after the wait below has given up on it.
    std::unique_ptr<FifoRescue> rescue;
    if (shape == QLatin1String("fifo"))
        rescue = std::make_unique<FifoRescue>(path, 2 * Bound);
    QByteArray bytes("stale");
    QString error;
    // On a thread of its own: a read that blocks shows as a wait past the
    // bound instead of a hung test.
    std::future<SafeFile::ReadStatus> reading = std::async(std::launch::async, [&] {
        if (asOther)
            ::setfsuid(65534);
        const SafeFile::ReadStatus read = SafeFile::read(path, 1024 * 1024, &bytes, &error);
        if (asOther)
            ::setfsuid(0);
        return read;
    });
    const bool inTime = reading.wait_for(std::chrono::milliseconds(Bound)) == std::future_status::ready;
    const SafeFile::ReadStatus status = reading.get();
    rescue.reset();
    QVERIFY(inTime);
    QCOMPARE(status, expected);
    QCOMPARE(SafeFile::check(path, 1024 * 1024), asOther ? SafeFile::ReadStatus::Ok : expected);
    if (expected == SafeFile::ReadStatus::Ok) {
        QCOMPARE(bytes, shape == QLatin1String("plain") ? QByteArray("<config/>") : QByteArray());
    } else {
        QVERIFY(bytes.isEmpty());
        QVERIFY2(error.contains(QStringLiteral("config.cfg")), qPrintable(error));
    }
}

void tst_safefile::staleTemporariesGoAtTheNextUse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.cfg"));
    QVERIFY(SafeFile::write(path, "<config/>"));
    // Ours in every case of letters, and one that the toolkit's own
    // save-file class left in an earlier version's save.
    const QStringList stale{path + QStringLiteral(".tmp-abcdef"), path + QStringLiteral(".tmp-ABC123"),
                            path + QStringLiteral(".tmp-Xy9zQw"), path + QStringLiteral(".AbcxYz")};
    const QString fresh = path + QStringLiteral(".tmp-QwteRt");
    const QStringList others{path + QStringLiteral(".backup"), path + QStringLiteral(".Backup"),
                             path + QStringLiteral(".BACKUP"), path + QStringLiteral(".Ab3xYz"),
                             path + QStringLiteral(".tmp-abcdefg")};
    for (const QString& file : stale + QStringList{fresh} + others)
        QVERIFY(SafeFile::write(file, "part"));
    for (const QString& file : stale + others)
        QVERIFY(ageFile(file, 3600));
    QCOMPARE(SafeFile::read(path, 1024, nullptr), SafeFile::ReadStatus::Ok);
    for (const QString& file : stale)
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    // Another program's save may be under way; a user's own file is not ours.
    QVERIFY(QFileInfo::exists(fresh));
    for (const QString& file : others)
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QVERIFY(ageFile(fresh, 3600));
    QCOMPARE(SafeFile::removeStaleTemporaries(path), 1);
}

void tst_safefile::aFolderIsListedOnceForAllItsFiles()
{
    // What dead writers left before this process came to the folder: each
    // goes at the first use of its own file, not at another file's.
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.cfg"));
    const QString b = dir.filePath(QStringLiteral("b.cfg"));
    const QString c = dir.filePath(QStringLiteral("c.cfg"));
    const QStringList leftOfA{a + QStringLiteral(".tmp-abcdef")};
    const QStringList leftOfB{b + QStringLiteral(".tmp-Xy9zQw"), b + QStringLiteral(".AbcxYz")};
    const QString underWay = c + QStringLiteral(".tmp-QwteRt");
    for (const QString& file : leftOfA + leftOfB + QStringList{underWay}) {
        QFile part(file);
        QVERIFY(part.open(QIODevice::WriteOnly) && part.write("part") == 4);
    }
    for (const QString& file : leftOfA + leftOfB)
        QVERIFY(ageFile(file, 3600));
    QVERIFY(SafeFile::write(a, "a"));
    for (const QString& file : leftOfA)
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    for (const QString& file : leftOfB + QStringList{underWay})
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QVERIFY(SafeFile::write(b, "b"));
    for (const QString& file : leftOfB)
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    // A save that was under way when the folder was listed is looked at
    // again at its file's next use.
    QCOMPARE(SafeFile::read(c, 1024, nullptr), SafeFile::ReadStatus::Missing);
    QVERIFY(QFileInfo::exists(underWay));
    QVERIFY(ageFile(underWay, 3600));
    QVERIFY(SafeFile::write(c, "c"));
    QCOMPARE(entriesOf(dir.path()),
             (QStringList{QStringLiteral("a.cfg"), QStringLiteral("b.cfg"), QStringLiteral("c.cfg")}));
}

void tst_safefile::batchedFilesAreWholeBeforeTheirSync()
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("Old.rcfgx"));
    QVERIFY(SafeFile::write(old, "old"));
    SafeFile::SyncBatch batch;
    QStringList written;
    for (int i = 0; i < 3; ++i) {
        written << dir.filePath(QStringLiteral("T%1.rcfgx").arg(i));
        QVERIFY(batch.write(written.last(), QByteArray(5000 + i, char('a' + i))));
    }
    written << old;
    QVERIFY(batch.write(old, "new"));
    // Refused as write() refuses it, and not taken into the batch.
    QString error;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Folder")));
    QVERIFY(!batch.write(dir.filePath(QStringLiteral("Folder")), "x", &error));
    QVERIFY2(error.contains(QStringLiteral("folder")), qPrintable(error));
    QCOMPARE(batch.pending(), written);
    // In place and whole before the sync: no temporary file is left.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(FullDisk::bytesOf(written.at(i)), QByteArray(5000 + i, char('a' + i)));
    QCOMPARE(FullDisk::bytesOf(old), QByteArray("new"));
    QCOMPARE(entriesOf(dir.path()),
             (QStringList{QStringLiteral("Folder"), QStringLiteral("Old.rcfgx"), QStringLiteral("T0.rcfgx"),
                          QStringLiteral("T1.rcfgx"), QStringLiteral("T2.rcfgx")}));
    QVERIFY2(batch.commit(&error), qPrintable(error));
    QVERIFY(batch.pending().isEmpty());
}

// More files than a batch keeps open between write and commit: every one
// whole, and nothing left open by the commit nor by a batch never committed.
void tst_safefile::largeBatchHoldsNoDescriptorAfterItsCommit()
{
    const auto openDescriptors = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files).size(); };
    QTemporaryDir dir;
    const int before = openDescriptors();
    {
        SafeFile::SyncBatch abandoned;
        QVERIFY(abandoned.write(dir.filePath(QStringLiteral("Abandoned.rcfgx")), "kept in place"));
    }
    QCOMPARE(openDescriptors(), before);
    QCOMPARE(FullDisk::bytesOf(dir.filePath(QStringLiteral("Abandoned.rcfgx"))), QByteArray("kept in place"));
    SafeFile::SyncBatch batch;
    constexpr int Files = 300;
    for (int i = 0; i < Files; ++i)
        QVERIFY(batch.write(dir.filePath(QStringLiteral("T%1.rcfgx").arg(i)), QByteArray(100 + i, char('a' + i % 26))));
    QString error;
    QVERIFY2(batch.commit(&error), qPrintable(error));
    QCOMPARE(openDescriptors(), before);
    for (int i = 0; i < Files; ++i)
        QCOMPARE(FullDisk::bytesOf(dir.filePath(QStringLiteral("T%1.rcfgx").arg(i))),
                 QByteArray(100 + i, char('a' + i % 26)));
    QCOMPARE(entriesOf(dir.path()).size(), Files + 1);
}

void tst_safefile::replacedFileKeepsItsModeAndLink()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Language.ini"));
    const QString link = dir.filePath(QStringLiteral("current.ini"));
    QVERIFY(SafeFile::write(path, "old"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(QFile::link(path, link));
    QVERIFY(SafeFile::write(link, "new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(FullDisk::bytesOf(path), QByteArray("new"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0640);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2);
}

void tst_safefile::saveReplacesOnlyAPlainFile_data()
{
    // What lies at the saved name: made in the saved file's folder, or
    // behind a link in a folder of its own.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("linked");
    for (const char* shape : {"fifo", "device", "socket", "folder"}) {
        QTest::addRow("%s", shape) << QString::fromLatin1(shape) << false;
        QTest::addRow("link to a %s", shape) << QString::fromLatin1(shape) << true;
    }
    QTest::newRow("link to no file") << "nothing" << true;
}

void tst_safefile::saveReplacesOnlyAPlainFile()
{
    QFETCH(QString, shape);
    QFETCH(bool, linked);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString own = dir.filePath(QStringLiteral("own"));
    const QString other = dir.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(own) && QDir().mkpath(other));
    const QString path = own + QStringLiteral("/Language.ini");
    const QString node = linked ? other + QStringLiteral("/node") : path;
    const QByteArray name = QFile::encodeName(node);
    int socket = -1;
    if (shape == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (shape == QLatin1String("device")) {
        // A node of the test's own (the null device's numbers), never /dev.
        if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no device node can be made here");
    } else if (shape == QLatin1String("socket")) {
        socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    } else if (shape == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(node));
    }
    if (linked)
        QVERIFY(QFile::link(node, path));
    const QString kind = kindOf(path);
    const QString behind = kindOf(node);
    const QStringList others = entriesOf(other);
    // Nothing here opens the FIFO; should a save do so, it is let go.
    std::unique_ptr<FifoRescue> rescue;
    if (shape == QLatin1String("fifo"))
        rescue = std::make_unique<FifoRescue>(node, 5000);

    QString error;
    const bool saved = SafeFile::write(path, "[General]\nLanguage=English(en)\n", &error);
    rescue.reset();
    if (socket >= 0)
        ::close(socket);
    QVERIFY(!saved);
    QVERIFY2(error.contains(QStringLiteral("Language.ini")), qPrintable(error));
    // Not replaced, not written through, and no temporary file on either side.
    QCOMPARE(kindOf(path), kind);
    QCOMPARE(kindOf(node), behind);
    QCOMPARE(entriesOf(own), QStringList{QStringLiteral("Language.ini")});
    QCOMPARE(entriesOf(other), others);
}

void tst_safefile::brokenSettingsAreSetAside()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("DeviceUpdate.ini"));
    const QByteArray earlier = "an earlier copy";
    const QByteArray garbage = QByteArray::fromHex("00ff13fe7f8081c0feff0a5b4765") + "\nno key here\n[Gen";
    QVERIFY(SafeFile::write(path + QStringLiteral(".bad"), earlier));
    QVERIFY(SafeFile::write(path, garbage));
    QString error;
    QVERIFY2(SafeFile::writeSettings(
                 path, [](QSettings& settings) { settings.setValue(QStringLiteral("Device"), QStringLiteral("new")); },
                 &error),
             qPrintable(error));
    QCOMPARE(FullDisk::bytesOf(path + QStringLiteral(".bad")), earlier);
    QCOMPARE(FullDisk::bytesOf(path + QStringLiteral(".bad.2")), garbage);
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("Device")});
    QCOMPARE(settings.value(QStringLiteral("Device")).toString(), QStringLiteral("new"));
    // The fresh file is good: the next save keeps it and sets nothing aside.
    QVERIFY(SafeFile::writeSettings(
        path, [](QSettings& s) { s.setValue(QStringLiteral("Other"), 1); }, &error));
    QCOMPARE(entriesOf(dir.path()),
             (QStringList{QStringLiteral("DeviceUpdate.ini"), QStringLiteral("DeviceUpdate.ini.bad"),
                          QStringLiteral("DeviceUpdate.ini.bad.2")}));
}

void tst_safefile::killedSavesLeaveWholeFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitorConfig.json"));
    const QByteArray small(3000, 'a');
    const QByteArray large(200000, 'b');
    int leftover = 0;
    for (int delay = 0; delay <= 38; delay += 2) {
        QProcess writer;
        writer.start(QStringLiteral(SAFEFILE_WRITER), {path});
        QVERIFY(writer.waitForStarted(Bound));
        QVERIFY(writer.waitForReadyRead(Bound));
        // The kill moments spread over the saves on purpose: a wait for
        // nothing, and a slower machine only sees fewer of them.
        if (delay > 0)
            QTest::qWait(delay);
        writer.kill();
        QVERIFY(writer.waitForFinished(Bound));
        const QByteArray bytes = FullDisk::bytesOf(path);
        QVERIFY2(bytes == small || bytes == large,
                 qPrintable(QStringLiteral("after %1 ms: %2 bytes").arg(delay).arg(bytes.size())));
        const QStringList temporaries = QDir(dir.path()).entryList({QStringLiteral("monitorConfig.json.*")});
        for (const QString& name : temporaries)
            QVERIFY(ageFile(dir.filePath(name), 120));
        leftover += temporaries.size();
    }
    // What the killed saves left (where the system gives no unnamed
    // temporary files) goes at the next start's read.
    QCOMPARE(SafeFile::read(path, 1024 * 1024, nullptr), SafeFile::ReadStatus::Ok);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("monitorConfig.json.*")}), QStringList());
    qInfo("%d temporary files of killed saves removed", leftover);
}

QTEST_GUILESS_MAIN(tst_safefile)
#include "tst_safefile.moc"
