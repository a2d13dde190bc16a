// Each delivered rig chosen by TESSMATE_RIG, as an operator does: the main
// program and the stand-alone plug-in start their server with it, and their
// start window (the plug-in's device tree) lists that rig's devices. The
// programs and their folder are given by the build (TESSMATE_SHIPPED_PROGRAM,
// TESSMATE_KRELAY_PROGRAM); an installed tree can be checked by the same rows
// with the programs of the install.

#include "MainTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

#include <csignal>

using MainTest::Run;

namespace {

constexpr int ListBoundMs = 60000;

QString folderOf(const QString& program)
{
    return QFileInfo(program).absolutePath();
}

// Model id to name, from the capability files of a folder.
QMap<int, QString> modelNames(const QString& folder)
{
    QMap<int, QString> names;
    const QRegularExpression id(QStringLiteral("<ModelID>(\\d+)</ModelID>"));
    const QRegularExpression name(QStringLiteral("<Name>([^<]*)</Name>"));
    for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files)) {
        QFile f(file.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        const QRegularExpressionMatch i = id.match(text);
        if (i.hasMatch())
            names.insert(i.captured(1).toInt(), name.match(text).captured(1));
    }
    return names;
}

struct RigPort
{
    QString name;
    int modelId = 0;
    int devices = 0;
};

QList<RigPort> portsOf(const QString& rigFile)
{
    QFile file(rigFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject models = root.value(QStringLiteral("models")).toObject();
    QList<RigPort> ports;
    for (const QJsonValue& p : root.value(QStringLiteral("ports")).toArray()) {
        const QJsonArray devices = p.toObject().value(QStringLiteral("devices")).toArray();
        const QString model = devices.at(0).toObject().value(QStringLiteral("model")).toString();
        RigPort port;
        port.name = p.toObject().value(QStringLiteral("name")).toString();
        port.modelId = models.value(model).toObject().value(QStringLiteral("modelId")).toString().toInt(nullptr, 16);
        port.devices = devices.size();
        ports.append(port);
    }
    return ports;
}

// The lines with the prefix, without it, sorted.
QStringList tracedLines(const QByteArray& output, const QByteArray& prefix)
{
    QStringList lines;
    for (const QByteArray& line : output.split('\n')) {
        const int at = line.indexOf(prefix);
        if (at >= 0)
            lines << QString::fromUtf8(line.mid(at + prefix.size())).trimmed();
    }
    lines.removeDuplicates();
    lines.sort();
    return lines;
}

} // namespace

class TestMainRigs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startWindowListsTheRig_data();
    void startWindowListsTheRig();

private:
    QTemporaryDir m_runtime;
};

void TestMainRigs::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(TESSMATE_SHIPPED_PROGRAM)).isExecutable());
    QVERIFY(QFileInfo(QStringLiteral(TESSMATE_KRELAY_PROGRAM)).isExecutable());
    QVERIFY(MainTest::setUpProcess(&m_runtime));
}

void TestMainRigs::startWindowListsTheRig_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("rig");
    QTest::addColumn<QStringList>("expected");

    const QString main = QStringLiteral(TESSMATE_SHIPPED_PROGRAM);
    const QString plugin = QStringLiteral(TESSMATE_KRELAY_PROGRAM);
    const QString rigs = folderOf(main) + QStringLiteral("/HalvServerProvider/rigs");
    const QMap<int, QString> mainModels = modelNames(folderOf(main) + QStringLiteral("/Devices"));
    const QMap<int, QString> pluginModels = modelNames(folderOf(plugin) + QStringLiteral("/KRelayRC/Devices"));
    const QFileInfoList files = QDir(rigs).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 3);
    for (const QFileInfo& file : files) {
        const QString rig = file.completeBaseName();
        QStringList mainRows;
        QStringList pluginRows;
        for (const RigPort& port : portsOf(file.filePath())) {
            // One row per port of a model it has a capability file of: its
            // name, the model's name, the device count.
            if (mainModels.contains(port.modelId))
                mainRows << QStringLiteral("%1 | %2 | %3").arg(port.name, mainModels.value(port.modelId)).arg(port.devices);
            // The plug-in lists the processors it has a description of.
            if (pluginModels.contains(port.modelId))
                pluginRows << QStringLiteral("%1 with %2 devices").arg(port.name).arg(port.devices);
        }
        mainRows.sort();
        pluginRows.sort();
        QVERIFY2(!mainRows.isEmpty(), qPrintable(rig));
        QTest::addRow("main program, %s", qPrintable(rig)) << main << rig << mainRows;
        QTest::addRow("plug-in, %s", qPrintable(rig)) << plugin << rig << pluginRows;
        if (rig == QLatin1String("default")) {
            // An unknown name is reported, and the default rig runs.
            QTest::addRow("main program, an unknown name") << main << QStringLiteral("nosuch") << mainRows;
            QTest::addRow("plug-in, an unknown name") << plugin << QStringLiteral("nosuch") << pluginRows;
        }
    }
}

void TestMainRigs::startWindowListsTheRig()
{
    QFETCH(QString, program);
    QFETCH(QString, rig);
    QFETCH(QStringList, expected);

    const bool plugin = program == QLatin1String(TESSMATE_KRELAY_PROGRAM);
    const QByteArray prefix = plugin ? QByteArrayLiteral("device tree lists ") : QByteArrayLiteral("start window lists ");
    Run run;
    QVERIFY(run.isValid());
    QVERIFY(run.storeLanguage(QStringLiteral("中文(zh-cn)")));
    QProcessEnvironment environment = run.environment();
    environment.insert(QStringLiteral("TESSMATE_RIG"), rig);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.start(program, {});

    // The lists fill as the server reports; wait until every row is there.
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (tracedLines(output, prefix).size() < expected.size() && timer.elapsed() < ListBoundMs
           && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(200);
        output += process.readAll();
    }
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    output += process.readAll();
    // The server the program started with the rig outlives it; end it here.
    const bool serverStarted = MainTest::quitServer();
    QTRY_VERIFY_WITH_TIMEOUT(!MainTest::serverRunning(), 10000);

    QVERIFY(serverStarted);
    if (rig == QLatin1String("nosuch"))
        QVERIFY2(output.contains("TESSMATE_RIG: there is no rig named \"nosuch\""), output.right(4000).constData());
    else
        QVERIFY2(!output.contains("TESSMATE_RIG"), output.right(4000).constData());
    QCOMPARE(tracedLines(output, prefix), expected);
}

QTEST_MAIN(TestMainRigs)
#include "tst_main_rigs.moc"
