// The simulated rig's own state file under one failing file call each, the
// fault library linked into this process: the rig saves its state on its
// own thread shortly after a change and at its end, and reads it when the
// file is attached. The old state stays whole or the new one is, a failure
// is said in the log (the rig has no window), nothing else in the folder
// changes, and the next rig over the same file starts as usual.
#include "fixtures/RigTestSupport.h"
#include "fixtures/iofault/iofault.h"

#include "fixtures/FaultRow.h"
#include <QDirIterator>
#include <QMutex>

#include <QtTest>

#include <csignal>

using namespace RigTest;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder's entries but the state file: names, sizes and times.
QStringList listing(const QString& folder, const QString& state)
{
    QStringList entries;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (it.filePath() != state)
            entries << QStringLiteral("%1 %2 %3")
                           .arg(it.fileName())
                           .arg(it.fileInfo().size())
                           .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

QMutex logMutex;
QStringList logged;

void keepMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    QMutexLocker lock(&logMutex);
    logged << text;
}

QStringList takeLog()
{
    QMutexLocker lock(&logMutex);
    const QStringList out = logged;
    logged.clear();
    return out;
}

const RigTarget Card = RigTarget::cardSpace(PortA, 0, 2, 1);

// What a rig over the file holds at the card's place, or why it has none.
QByteArray restored(const QString& state, int size)
{
    Rig rig;
    if (!rig.load(standard()))
        return "no rig";
    QString why;
    if (!rig.attachStateFile(state, &why))
        return why.toUtf8();
    return rig.peek(Card, 0x05000000, size);
}

} // namespace

class TestIoFaultRigState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stateUnderAFault_data();
    void stateUnderAFault();
};

void TestIoFaultRigState::initTestCase()
{
    // As the server's body does: past a file size limit a write fails.
    std::signal(SIGXFSZ, SIG_IGN);
    qInstallMessageHandler(keepMessage);
}

void TestIoFaultRigState::cleanupTestCase()
{
    iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
    qInstallMessageHandler(nullptr);
}

void TestIoFaultRigState::stateUnderAFault_data()
{
    faultrow::addFaultRows();
}

void TestIoFaultRigState::stateUnderAFault()
{
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString state = dir.filePath(QStringLiteral("rig.state.json"));
    QVERIFY(QFile(dir.filePath(QStringLiteral("other.json"))).open(QIODevice::WriteOnly));
    {
        Rig rig;
        QVERIFY(rig.load(standard()));
        rig.attachStateFile(state);
        QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 2, 1, 0x05000000, "before")).isSuccess());
        QVERIFY(rig.flushState());
    }
    const QByteArray before = bytesOf(state);
    QCOMPARE(restored(state, 6), QByteArray("before"));
    const QStringList listed = listing(dir.path(), state);
    takeLog();

    const QByteArray pattern = QFile::encodeName(state + QLatin1Char('*'));
    bool newWhole = false;
    if (call == QLatin1String("read")) {
        // The save reads nothing; the attach does. A state it could not read
        // is not written over: it is kept aside for a later look.
        Rig rig;
        QVERIFY(rig.load(standard()));
        iofault_arm(pattern.constData(), "read", 1, qPrintable(code), qPrintable(mode));
        QString why;
        const bool attached = rig.attachStateFile(state, &why);
        QVERIFY(iofault_played());
        iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
        QVERIFY(!attached);
        QVERIFY2(why.contains(QStringLiteral("no rig state")), qPrintable(why));
        const bool oldKept = bytesOf(state) == before;
        const bool keptAside = bytesOf(state + QStringLiteral(".bad")) == before;
        QVERIFY2(oldKept || keptAside, qPrintable(QDir(dir.path()).entryList(QDir::Files).join(' ')));
        QFile::remove(state + QStringLiteral(".bad"));
    } else {
        // The change is saved on the rig's own thread or at its end, through
        // the fault either way.
        {
            Rig rig;
            QVERIFY(rig.load(standard()));
            QVERIFY(rig.attachStateFile(state));
            iofault_arm(pattern.constData(), qPrintable(call), 1, qPrintable(code), qPrintable(mode));
            QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 2, 1, 0x05000000, "after!")).isSuccess());
        }
        const bool played = iofault_played();
        iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
        QVERIFY(played);
        const QByteArray now = restored(state, 6);
        newWhole = now == "after!";
        QVERIFY2(newWhole || (now == "before" && bytesOf(state) == before), now.constData());
    }
    const QStringList said = takeLog();
    // A save that did not land is said.
    if (!newWhole)
        QVERIFY2(said.join(QLatin1Char('\n')).contains(QStringLiteral("rig state")), qPrintable(said.join('\n')));
    QCOMPARE(listing(dir.path(), state), listed);

    // The next rig over the file starts as usual and saves as usual.
    {
        Rig rig;
        QVERIFY(rig.load(standard()));
        QString why;
        (void)rig.attachStateFile(state, &why);
        QVERIFY(rig.execute(RigRequest::writeCard(PortA, 0, 2, 1, 0x05000000, "again!")).isSuccess());
        QVERIFY(rig.flushState());
    }
    QCOMPARE(restored(state, 6), QByteArray("again!"));
    QCOMPARE(listing(dir.path(), state), listed);
}

QTEST_MAIN(TestIoFaultRigState)
#include "tst_iofault_rigstate.moc"
