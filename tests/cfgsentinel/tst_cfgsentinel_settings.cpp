// The declared settings: the files the programs wrote before read back the
// same, a value out of range or a file that cannot be read gives the
// default, and a write keeps the file's form and the other keys.
#include "StoredSettings.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using StoredSettings::Setting;

Q_DECLARE_METATYPE(const Setting*)

namespace {

bool plant(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a read gives, as text, whatever the type.
QString readBack(const Setting& setting, const QString& path, QString* why)
{
    switch (setting.type) {
    case StoredSettings::Type::Text:
    case StoredSettings::Type::Latin1:
        return StoredSettings::text(setting, path, why);
    case StoredSettings::Type::Flag:
        return StoredSettings::flag(setting, path, why) ? QStringLiteral("true") : QStringLiteral("false");
    case StoredSettings::Type::Byte:
        return QString::number(StoredSettings::byte(setting, path, why));
    case StoredSettings::Type::Hex:
        return QString::fromLatin1(StoredSettings::bytes(setting, path, why).toHex());
    }
    return QString();
}

} // namespace

class TestStoredSettings : public QObject
{
    Q_OBJECT

private slots:
    void declaredOnce();
    void storedFilesRead_data();
    void storedFilesRead();
    void unreadableFileGivesTheDefault();
    void writeKeepsTheFormAndTheOtherKeys();
    void emptyValueRemovesTheKey();
};

// One entry per key, each with a file and a default of its own type.
void TestStoredSettings::declaredOnce()
{
    QSet<QString> keys;
    int count = 0;
    for (const Setting* const* s = StoredSettings::table(); *s; ++s, ++count) {
        const Setting& setting = **s;
        const QString key = QString::fromLatin1(setting.key);
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
        QCOMPARE(&StoredSettings::declared(key), &setting);
        QVERIFY(setting.file);
        QVERIFY(setting.what && *setting.what);
        QCOMPARE(setting.file->name == nullptr, setting.file->place == StoredSettings::Place::Native);
        QString why;
        // A file that is not there reads as the default, silently.
        const QString missing = QDir::tempPath() + QStringLiteral("/no-such-folder-here/x.ini");
        if (setting.file->place != StoredSettings::Place::Native)
            QCOMPARE(readBack(setting, missing, &why).isEmpty(), QByteArray(setting.fallback).isEmpty());
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    QCOMPARE(count, 9);
}

void TestStoredSettings::storedFilesRead_data()
{
    QTest::addColumn<const Setting*>("setting");
    QTest::addColumn<QByteArray>("file"); // as the programs wrote it
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("warns");
    using namespace StoredSettings;
    QTest::newRow("language, UTF-8") << &Language << QByteArray("[General]\nLanguage=中文(zh-cn)\n")
                                     << QString::fromUtf8("中文(zh-cn)") << false;
    QTest::newRow("device hand-over") << &DeviceHandOver << QByteArray("[General]\nDevice=\"[4353,COM7]\"\n")
                                      << QStringLiteral("[4353,COM7]") << false;
    QTest::newRow("version") << &ProgramVersion << QByteArray("[General]\nVer=2.4.1\n") << QStringLiteral("2.4.1")
                             << false;
    QTest::newRow("quen on") << &SupportsQuen << QByteArray("[General]\nIsSupportQUEN=true\n") << QStringLiteral("true")
                             << false;
    QTest::newRow("quen absent") << &SupportsQuen << QByteArray("[General]\nOther=1\n") << QStringLiteral("false")
                                 << false;
    QTest::newRow("seam word") << &SeamAccessWord << QByteArray("[Seam]\nAccessWord=  mine \n")
                               << QStringLiteral("mine") << false;
    QTest::newRow("seam word empty") << &SeamAccessWord << QByteArray("[Seam]\nAccessWord=\n")
                                     << QStringLiteral("Qorvy") << false;
    QTest::newRow("adjustment key") << &AdjustmentFileKey << QByteArray("[lxy]\nadjustmentFileKey=abcdefgh\n")
                                    << QStringLiteral("abcdefgh") << false;
    QTest::newRow("adjustment key too short")
        << &AdjustmentFileKey << QByteArray("[lxy]\nadjustmentFileKey=abc\n") << QStringLiteral("kestrupo") << true;
    QTest::newRow("adjustment key not Latin-1")
        << &AdjustmentFileKey << QByteArray("[lxy]\nadjustmentFileKey=abcdefg\xe4\xb8\xad\n")
        << QStringLiteral("kestrupo") << true;
    QTest::newRow("cipher key") << &CipherKey << QByteArray("[rc2]\nkey=00112233445566778899AABBCCDDEEFF\n")
                                << QStringLiteral("00112233445566778899aabbccddeeff") << false;
    QTest::newRow("cipher key short") << &CipherKey << QByteArray("[rc2]\nkey=0011\n")
                                      << QStringLiteral("5e2bc7910d6af438a3178e52d9640bbf") << true;
    QTest::newRow("cipher vector not hex")
        << &CipherVector << QByteArray("[rc2]\niv=zz112233445566ff\n") << QStringLiteral("47e19c257ad306b8") << true;
    QTest::newRow("cipher vector a list")
        << &CipherVector << QByteArray("[rc2]\niv=0011, 2233\n") << QStringLiteral("47e19c257ad306b8") << true;
}

void TestStoredSettings::storedFilesRead()
{
    QFETCH(const Setting*, setting);
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(bool, warns);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(setting->file->name));
    QVERIFY(plant(path, file));
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("the default is used")));
    QString why;
    QCOMPARE(readBack(*setting, path, &why), expected);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// A FIFO, a folder, an oversized or an unparsable file in the file's place:
// the default, the reason, and no wait.
void TestStoredSettings::unreadableFileGivesTheDefault()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath(QStringLiteral("huge.ini"));
    QVERIFY(
        plant(huge, "[Seam]\nAccessWord=big\n" + QByteArray(int(StoredSettings::SeamAccessWord.file->maxBytes), ';')));
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkpath(folder));
    const QString dangling = dir.filePath(QStringLiteral("dangling.ini"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nothing")), dangling));
    for (const QString& path : {fifo, huge, folder, dangling}) {
        QString why;
        QCOMPARE(StoredSettings::text(StoredSettings::SeamAccessWord, path, &why), QStringLiteral("Qorvy"));
        QVERIFY2(!why.isEmpty(), qPrintable(path));
        QVERIFY2(why.contains(QFileInfo(path).fileName()), qPrintable(why));
    }
}

void TestStoredSettings::writeKeepsTheFormAndTheOtherKeys()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The device hand-over as the main program wrote it before, without a
    // codec (QSettings escapes what is not ASCII), beside a key of its own.
    const QString path = dir.filePath(QStringLiteral("DeviceUpdate.ini"));
    {
        QSettings old(path, QSettings::IniFormat);
        old.setValue(QStringLiteral("Device"), QString::fromUtf8("[中,COM7]"));
        old.setValue(QStringLiteral("Other/kept"), QStringLiteral("yes"));
    }
    QVERIFY(bytesOf(path).contains("\\x"));
    QCOMPARE(StoredSettings::text(StoredSettings::DeviceHandOver, path), QString::fromUtf8("[中,COM7]"));

    QString why;
    QVERIFY2(StoredSettings::write(StoredSettings::DeviceHandOver, QString::fromUtf8("[文,COM8]"), &why, path),
             qPrintable(why));
    const QByteArray written = bytesOf(path);
    QVERIFY2(written.startsWith("[General]\nDevice="), written.constData());
    QVERIFY2(written.contains(QString::fromUtf8("文").toUtf8()), written.constData());
    QVERIFY2(written.contains("[Other]\nkept=yes"), written.constData());
    QCOMPARE(StoredSettings::text(StoredSettings::DeviceHandOver, path), QString::fromUtf8("[文,COM8]"));
}

void TestStoredSettings::emptyValueRemovesTheKey()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("seam.ini"));
    QVERIFY(StoredSettings::write(StoredSettings::SeamAccessWord, QStringLiteral("mine"), nullptr, path));
    QVERIFY(StoredSettings::isStored(StoredSettings::SeamAccessWord, path));
    QCOMPARE(StoredSettings::text(StoredSettings::SeamAccessWord, path), QStringLiteral("mine"));
    QVERIFY(StoredSettings::write(StoredSettings::SeamAccessWord, QString(), nullptr, path));
    QVERIFY(!StoredSettings::isStored(StoredSettings::SeamAccessWord, path));
    QCOMPARE(StoredSettings::text(StoredSettings::SeamAccessWord, path), QStringLiteral("Qorvy"));
}

QTEST_GUILESS_MAIN(TestStoredSettings)
#include "tst_cfgsentinel_settings.moc"
