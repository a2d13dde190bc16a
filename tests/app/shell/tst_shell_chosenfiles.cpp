// The files a user picks in a file dialog, each as a FIFO, a link to
// /dev/zero and a sparse file over its kind's limit: the reader behind the
// dialog refuses it within a bound, says so, and takes nothing of it into
// the program's own folders.
#include "fixtures/FifoRescue.h"

#include "BatchModelManager.h"
#include "CabinetLibraryManager.h"
#include "ColorGamutInfo.h"
#include "ColourGamutSerializeController.h"
#include "DecryptedProgramFile.h"
#include "MultiBatchFileIO.h"
#include "PictureLoader.h"
#include "ProfessorSettingParameter.h"
#include "ProjectArchive.h"
#include "SeamDataSerializer.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// A load's bound, against a hang: a reader stuck in a FIFO's open comes back
// only with the rescue, at the bound.
constexpr int BoundMs = 60000;

// One kind of file with its reader. The function member gives readers with quite different
// signatures a single form, so the test body stays the same for all of them. The data argument is
// the program's writable data folder; readers that need no folder ignore it.
struct Chosen
{
    QString fileName;
    // Over the limit of the file's kind.
    qint64 oversized;
    // Reads the chosen file as the dialog's owner does; true when it was
    // refused with a reason.
    std::function<bool(const QString& path, const QString& data)> refuses;
};

} // namespace

// addColumn and QFETCH pass values through QVariant, which needs the type declared to the
// meta-type system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Chosen)

class tst_shell_chosenfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chosenFileIsRefused_data();
    void chosenFileIsRefused();

private:
    // The environment variables set in initTestCase point into this folder, so it has to last as
    // long as the test object.
    QTemporaryDir m_home;
};

void tst_shell_chosenfiles::initTestCase()
{
    QVERIFY(m_home.isValid());
    // On Linux QStandardPaths builds its folders from these variables and the application name.
    // They are set before the first query, so what the readers write goes below the temporary home
    // and not into the real user's folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    QCoreApplication::setApplicationName(QStringLiteral("Tessmate"));
}

// Crosses each kind of file with each of the three shapes: nine kinds give 27 rows. A new reader
// needs only one more entry in the list.
void tst_shell_chosenfiles::chosenFileIsRefused_data()
{
    QTest::addColumn<Chosen>("chosen");
    QTest::addColumn<QString>("shape");
    // Each size in the table is its limit plus one byte, the smallest file that must be refused:
    // 64 * MiB + 1 is 67108865 bytes.
    constexpr qint64 MiB = 1024 * 1024;
    const QList<QPair<const char*, Chosen>> files{
        {"seam .saj",
         {QStringLiteral("screen.saj"), 64 * MiB + 1,
          [](const QString& path, const QString&) {
              QByteArray json;
              QString name;
              QString error;
              return !SeamDataSerializer::readSajFile(path, json, name, &error) && !error.isEmpty();
          }}},
        {"multi-batch .lxy",
         {QStringLiteral("batches.lxy"), 64 * MiB + 1,
          [](const QString& path, const QString&) {
              QString error;
              // The loader hands over ownership of its result, so the smart pointer frees it even
              // when a file is accepted and the row fails.
              std::unique_ptr<ColorGamutInfo> info(MultiBatchFileIO::loadLxyFile(path, &error));
              return !info && !error.isEmpty();
          }}},
        {"multi-batch XML",
         {QStringLiteral("batches.xml"), 64 * MiB + 1,
          [](const QString& path, const QString&) {
              BatchModelManager model;
              QString error;
              // The check and the loader each open the file on their own, so both have to refuse
              // it. If the check lets it pass, the loader is not tried and the row fails.
              return !MultiBatchFileIO::checkBatchXmlFile(path)
                     && !MultiBatchFileIO::loadBatchXml(path, &model, &error);
          }}},
        {"picture",
         {QStringLiteral("logo.png"), 256 * MiB + 1,
          [](const QString& path, const QString&) {
              QString error;
              return PictureLoader::load(path, &error).isNull() && !error.isEmpty();
          }}},
        {"colour settings .fcg",
         {QStringLiteral("typed.fcg"), 64 * MiB + 1,
          [](const QString& path, const QString&) {
              ColourGamutSerializeController* files = ColourGamutSerializeController::getInstance();
              return !files->loadProfessorSettingXml(path) && !files->lastError().isEmpty();
          }}},
        {"cabinet type .rcfgx",
         {QStringLiteral("type.rcfgx"), 64 * MiB + 1,
          [](const QString& path, const QString& data) {
              CabinetLibraryManager library(data, QStringLiteral(TESSMATE_BIN_DIR));
              return !library.readCabinetSize(path);
          }}},
        {"cabinet description .rcfg",
         {QStringLiteral("type.rcfg"), 64 * MiB + 1,
          [](const QString& path, const QString& data) {
              CabinetLibraryManager library(data, QStringLiteral(TESSMATE_BIN_DIR));
              // addCabinet reports success as 0. The library would keep the file under its own
              // name in Cabinets, so that place is looked at as well as the returned code.
              const int refused = library.addCabinet(QStringLiteral("User"), QStringLiteral("Chosen"), path);
              // Nothing of the file was taken into the library folder.
              return refused != 0
                     && !QFileInfo::exists(data + QStringLiteral("/Cabinets/") + QFileInfo(path).fileName());
          }}},
        {"firmware program file",
         {QStringLiteral("B_FPGA.dat"), (qint64(1) << 30) + 1,
          [](const QString& path, const QString&) {
              Kv::NLoad::DecryptedProgramFile program;
              QString error;
              // The reader takes folder and name separately, so the chosen path is split again.
              return !program.decrypt(QFileInfo(path).path(), QFileInfo(path).fileName(), &error) && !error.isEmpty();
          }}},
        {"project archive",
         {QStringLiteral("project.srcx"), 64 * MiB + 1,
          [](const QString& path, const QString& data) {
              // Each extraction gets a fresh folder, which is removed again when the lambda
              // returns, along with anything written into it.
              QTemporaryDir into(data + QStringLiteral("/open-XXXXXX"));
              return ProjectArchive::extract(path, into.path()) != ProjectArchive::Error::None;
          }}},
    };
    for (const auto& file : files) {
        for (const char* shape : {"fifo", "zero", "oversized"})
            QTest::addRow("%s, %s", file.first, shape) << file.second << QString::fromLatin1(shape);
    }
}

void tst_shell_chosenfiles::chosenFileIsRefused()
{
    QFETCH(Chosen, chosen);
    QFETCH(QString, shape);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(data));
    // Lives for one row and takes the FIFO, link or large file away with it at the end.
    QTemporaryDir picked;
    QVERIFY(picked.isValid());
    const QString path = picked.filePath(chosen.fileName);
    if (shape == QLatin1String("fifo")) {
        // Opening a FIFO for reading blocks until some process opens it for writing, and nobody
        // does so here except the rescue.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (shape == QLatin1String("zero")) {
        // /dev/zero reports a size of 0 yet never comes to an end. A reader that only compares the
        // size with its limit would let it through and go on reading without end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile out(path);
        // resize() sets the length without writing data, so even the file over 1 GiB is made
        // quickly. The file is closed at the end of this block, before the reader opens it.
        QVERIFY(out.open(QIODevice::WriteOnly) && out.resize(chosen.oversized));
    }
    // Only the FIFO can block in open, so only that shape gets a rescue. It has to be in place
    // before the reader starts, since the reader runs on this thread and could not be freed from
    // here.
    std::unique_ptr<FifoRescue> rescue;
    if (shape == QLatin1String("fifo"))
        rescue = std::make_unique<FifoRescue>(path, BoundMs);
    QElapsedTimer clock;
    clock.start();
    const bool refused = chosen.refuses(path, data);
    const qint64 took = clock.elapsed();
    // The rescue ends before the checks, while the FIFO still exists, because a failing QVERIFY
    // leaves the function at once.
    rescue.reset();
    QVERIFY(refused);
    // Back by itself, not by the rescue.
    QVERIFY2(took < BoundMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
}

QTEST_MAIN(tst_shell_chosenfiles)
#include "tst_shell_chosenfiles.moc"
