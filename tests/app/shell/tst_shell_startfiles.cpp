// The files read at every start, each replaced by a broken one (empty, cut
// short, binary, a 1 GB sparse file, a link to /dev/zero, a FIFO, one that
// cannot be read): the loader comes back within a bound, does not abort,
// names the file when it refuses it, and loses no other file.
#include "fixtures/FifoRescue.h"

#include "AppConstants.h"
#include "AppGuider.h"
#include "CabinetLibraryManager.h"
#include "DevXmlserialize.h"
#include "LoadDeviceScanCardXml.h"
#include "MonitorServiceController.h"
#include "SerializeController.h"
#include "StatusModelController.h"
#include "SystemConfigManager.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A load's bound, against a hang: a reader stuck in a FIFO's open comes back
// only with the rescue, at the bound.
constexpr int BoundMs = 60000;

struct StartFile
{
    // Where the file lies below the test's data folder.
    QString relative;
    // The bytes of a good file, cut short for the "truncated" shape.
    QByteArray good;
    // Reads the file as a start does.
    std::function<void(const QString& data)> load;
};

QByteArray cabinetIndex()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CabinetsManageToFile>\n <CabinetsManageToFile>\n"
           "  <CabinetData>\n   <Factory>User</Factory>\n   <Cabinet>Mine</Cabinet>\n";
}

} // namespace

Q_DECLARE_METATYPE(StartFile)

class tst_shell_startfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void brokenStartFile_data();
    void brokenStartFile();

private:
    QTemporaryDir m_home;
};

void tst_shell_startfiles::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    QCoreApplication::setApplicationName(QStringLiteral("Tessmate"));
}

void tst_shell_startfiles::brokenStartFile_data()
{
    QTest::addColumn<StartFile>("file");
    QTest::addColumn<QString>("shape");
    const QList<QPair<const char*, StartFile>> files{
        {"config.cfg",
         {QStringLiteral("Datas/config.cfg"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SystemConfig>\n <SystemConfig>\n  <LangType>zh_CN</LangType>\n",
          [](const QString& data) {
              SystemConfigManager::deleteInstance();
              SystemConfigManager::getInstance()->loadSystemConfig(AppConstants::ConfigFile,
                                                                   data + QStringLiteral("/Datas"));
              QVERIFY(SystemConfigManager::getInstance()->getSystemConfig());
              SystemConfigManager::deleteInstance();
          }}},
        {"cabinet library index",
         {QStringLiteral("Cabinets/VellManageCabinets.xml"), cabinetIndex(),
          [](const QString& data) {
              CabinetLibraryManager library(data, QStringLiteral(TESSMATE_BIN_DIR));
              QVERIFY(!library.getCabinetList().isEmpty());
          }}},
        {"Language.ini",
         {QStringLiteral("Application/Language.ini"), "[General]\nLanguage=zh_",
          [](const QString& data) {
              QString value;
              AppGuider::readIniValue(data + QStringLiteral("/Application/Language.ini"), AppConstants::LanguageKey,
                                      &value);
          }}},
        {"monitoring configuration",
         {QStringLiteral("config.cfg"), "{\"Monitor_Config_Data_Name\":[{\"",
          [](const QString&) {
              MonitorServiceController service;
              service.loadMonitorConfig();
          }}},
        {"user configuration",
         {QStringLiteral("config/userConfigure.xml"), "<?xml version=\"1.0\"?>\n<UserConfigureInfo>\n <Configure",
          [](const QString& data) {
              StatusModelController model;
              SerializeController reader;
              reader.modelController = &model;
              reader.deserializeUserConfigureInfo(data + QStringLiteral("/config/userConfigure.xml"));
          }}},
        {"capability file",
         {QStringLiteral("caps/Dev_1.xml"), "<?xml version=\"1.0\"?>\n<DeviceCapability>\n <Version>",
          [](const QString& data) {
              DevXmlserialize caps;
              caps.loadDevicesFromXML(data + QStringLiteral("/caps"));
          }}},
        {"receiving-card type",
         {QStringLiteral("receivingCard/RC_1.xml"), "<?xml version=\"1.0\"?>\n<ScanCard>\n <Model",
          [](const QString& data) {
              LoadDeviceScanCardXml cards;
              cards.loadDevicesFromXML(data + QStringLiteral("/receivingCard"));
          }}},
    };
    const QStringList shapes{"empty", "truncated", "binary", "sparse", "zero", "fifo", "unreadable"};
    for (const auto& file : files)
        for (const QString& shape : shapes)
            QTest::addRow("%s, %s", file.first, qPrintable(shape)) << file.second << shape;
}

void tst_shell_startfiles::brokenStartFile()
{
    QFETCH(StartFile, file);
    QFETCH(QString, shape);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(data).removeRecursively();
    const QString path = data + QLatin1Char('/') + file.relative;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // A neighbour that must outlive the start.
    const QString neighbour = QFileInfo(path).path() + QStringLiteral("/neighbour.txt");
    {
        QFile out(neighbour);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write("kept") == 4);
    }
    const QByteArray name = QFile::encodeName(path);
    if (shape == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (shape == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        if (shape == QLatin1String("truncated") || shape == QLatin1String("unreadable"))
            out.write(file.good);
        else if (shape == QLatin1String("binary"))
            out.write(QByteArray::fromHex("00ff13fe7f8081c0feff0000efbbbf3c00"));
        else if (shape == QLatin1String("sparse"))
            QVERIFY(out.resize(qint64(1) << 30));
    }
    const bool asOther = shape == QLatin1String("unreadable");
    if (asOther)
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));

    std::unique_ptr<FifoRescue> rescue;
    if (shape == QLatin1String("fifo"))
        rescue = std::make_unique<FifoRescue>(path, BoundMs);
    QElapsedTimer clock;
    clock.start();
    // Root reads every file: the start reads as another user where the
    // file is the unreadable one (the folders are the test's own).
    if (asOther && ::geteuid() == 0)
        ::setfsuid(65534);
    file.load(data);
    if (asOther && ::geteuid() == 0)
        ::setfsuid(0);
    const qint64 took = clock.elapsed();
    rescue.reset();
    // Back by itself, not by the rescue.
    QVERIFY2(took < BoundMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
    QFile kept(neighbour);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
    // The broken file is still there, in its place or kept aside.
    const QStringList left = QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const QString fileName = QFileInfo(path).fileName();
    QVERIFY2(left.contains(fileName) || left.contains(fileName + QStringLiteral(".bad")), qPrintable(left.join(' ')));
}

QTEST_MAIN(tst_shell_startfiles)
#include "tst_shell_startfiles.moc"
