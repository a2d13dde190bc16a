// The real program started over start files that once hung or aborted it:
// a FIFO, a link to /dev/zero or a 1 GB sparse file as config.cfg,
// Language.ini or the cabinet library index. The start window is shown
// within 5 s and the broken file is still there (in place or kept aside).
#include "MainTestSupport.h"

#include <QElapsedTimer>
#include <QtTest>

#include <sys/stat.h>

class TestMainStartFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(MainTest::setUpProcess(&m_runtime)); }
    void startsOverABrokenFile_data();
    void startsOverABrokenFile();

private:
    QTemporaryDir m_runtime;
};

void TestMainStartFiles::startsOverABrokenFile_data()
{
    QTest::addColumn<QString>("relative"); // below the data folder
    QTest::addColumn<QString>("shape");
    const QStringList files{QStringLiteral("Tessmate/Datas/config.cfg"),
                            QStringLiteral("Tessmate/Application/Language.ini"),
                            QStringLiteral("Tessmate/Cabinets/VellManageCabinets.xml")};
    for (const QString& file : files)
        for (const char* shape : {"fifo", "zero", "sparse"})
            QTest::addRow("%s, %s", qPrintable(QFileInfo(file).fileName()), shape) << file << QString::fromLatin1(shape);
}

void TestMainStartFiles::startsOverABrokenFile()
{
    QFETCH(QString, relative);
    QFETCH(QString, shape);
    MainTest::Run run;
    QVERIFY(run.isValid());
    const QString path = run.dataFolder() + QLatin1Char('/') + relative;
    const QString folder = QFileInfo(path).path();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    if (shape == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (shape == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30));
    }

    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    run.start(&program, {});
    QByteArray output;
    const bool shown = MainTest::waitForLine(&program, "start window shown", &output, 5000);
    const qint64 took = clock.elapsed();
    program.kill();
    program.waitForFinished(5000);
    MainTest::quitServer();
    QTRY_VERIFY_WITH_TIMEOUT(!MainTest::serverRunning(), 10000);
    QVERIFY2(shown, output.right(2000).constData());
    qInfo("start window after %lld ms", took);
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const QString name = QFileInfo(path).fileName();
    QVERIFY2(left.contains(name) || left.contains(name + QStringLiteral(".bad")), qPrintable(left.join(' ')));
}

QTEST_MAIN(TestMainStartFiles)
#include "tst_main_startfiles.moc"
