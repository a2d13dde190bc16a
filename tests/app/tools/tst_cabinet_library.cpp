// The cabinet library: first and later starts, the delivered cabinet types,
// the index file, damaged and unsafe inputs.

#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "HWBinDataBlockInfo.h"
#include "ScannerCardFileManager.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {

// The macro must expand to a quoted string, since QStringLiteral takes only a literal. Tests that
// pass this folder rely on rcfgxFile/Tessmate beneath it holding Indoor_500x500.rcfgx and
// Indoor_500x1000.rcfgx.
const QString shippedProgramFolder = QStringLiteral(TESSMATE_BIN_DIR);

// A file that cannot be opened and an empty file both give an empty array, so a test that needs
// real content checks for that first, as the lost-copies test does with the delivered archive.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, so a test can place an index under Cabinets/ before any
// library has made that folder. Opening with WriteOnly cuts an existing file to nothing, and an
// empty array still counts as success because 0 bytes written equals size 0. The file is closed on
// return, so the library started next sees all of it.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Both maker and name must match exactly, and the first match wins, so duplicates have to be
// counted separately. The result points at the list's own entry, not a copy; nullptr means there
// is none.
const CabinetData* find(const QList<CabinetData*>& list, const QString& factory, const QString& cabinet)
{
    for (const CabinetData* entry : list) {
        if (entry->getFactory() == factory && entry->getCabinet() == cabinet)
            return entry;
    }
    return nullptr;
}

// Lists direct children in document order. Text and comments between the elements are skipped, so
// indentation does not affect the result.
QStringList elementNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// A program folder with one maker folder holding the given archives.
QString makeProgramFolder(const QTemporaryDir& dir, const QString& maker, const QMap<QString, QByteArray>& types)
{
    // For "Q1.rcfgx" under maker "Quenlite" the text goes to content/Q1/Q1.xml, which is then
    // packed as program/rcfgxFile/Quenlite/Q1.rcfgx. The unpacked content lies beside the program
    // folder, so the library never meets it there. With an empty map nothing is created and only
    // the path is returned.
    const QString program = dir.filePath(QStringLiteral("program"));
    for (auto it = types.constBegin(); it != types.constEnd(); ++it) {
        const QString content = dir.filePath(QStringLiteral("content/") + QFileInfo(it.key()).baseName());
        // Emptied first because two keys with the same base name share this folder, and an earlier
        // file would otherwise end up in the later archive.
        QDir(content).removeRecursively();
        QDir().mkpath(content);
        writeAll(content + "/" + QFileInfo(it.key()).baseName() + ".xml", it.value());
        QDir().mkpath(program + "/rcfgxFile/" + maker);
        // The last argument turns recursion off. Entry names are relative to the content folder,
        // so the description sits at the root of the archive.
        JlCompress::compressDir(program + "/rcfgxFile/" + maker + "/" + it.key(), content, false);
    }
    return program;
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for its namesake. The tests share no state: each one makes its own temporary folders, and a
// restart is played by building a second manager on the same data folder.
class TestCabinetLibrary : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesTheLibraryWithTheShippedTypes()
    {
        // The temporary folder is declared before the library, so it is destroyed after it and the
        // library never outlives its files.
        QTemporaryDir data;
        CabinetLibraryManager library(data.path(), shippedProgramFolder);
        QCOMPARE(library.getLibraryPath(), data.path() + "/Cabinets/");
        QVERIFY(QFile::exists(library.getIndexPath()));
        QVERIFY(library.getIndexPath().endsWith("/Cabinets/VellManageCabinets.xml"));

        // Three entries: the built-in Default plus the two shipped types.
        const QList<CabinetData*> list = library.getCabinetList();
        QCOMPARE(list.size(), 3);
        const CabinetData* fallback = find(list, "Default", "Default");
        QVERIFY(fallback);
        QCOMPARE(fallback->getWidth(), 128);
        QCOMPARE(fallback->getheight(), 128);
        // The default cabinet has no type file behind it, so its path stays empty, unlike the
        // shipped types below.
        QVERIFY(fallback->getFilePath().isEmpty());

        const CabinetData* square = find(list, "Tessmate", "Indoor_500x500");
        const CabinetData* tall = find(list, "Tessmate", "Indoor_500x1000");
        // A failed QVERIFY returns from the test, which keeps the lines below from using a null
        // pointer.
        QVERIFY(square && tall);
        QCOMPARE(square->getWidth(), 128);
        QCOMPARE(square->getheight(), 128);
        // The expected value is a float literal so that QCOMPARE uses its tolerant floating-point
        // comparison.
        QCOMPARE(square->getcabinetsize(), 500.0f);
        QCOMPARE(square->getcabinetHsize(), 500.0f);
        QCOMPARE(tall->getWidth(), 128);
        QCOMPARE(tall->getheight(), 256);
        QCOMPARE(tall->getcabinetHsize(), 1000.0f);
        // Text that is no UUID also parses to the null QUuid, so this checks the form of the value
        // as well as its presence.
        QVERIFY(QUuid(tall->getUUID()) != QUuid());
        QVERIFY(tall->getUUID() != square->getUUID());

        // The entry names a type file of its own in the library folder.
        QCOMPARE(tall->getFilePath(), library.getLibraryPath() + "Tessmate_Indoor_500x1000_128x256.rcfgx");
        QVERIFY(QFile::exists(tall->getFilePath()));
        // A real cabinet type file: description and an "RCCB" binary with the load size.
        const QStringList files = library.extractToTempFolder(tall->getFilePath());
        const QString binary = CabinetLibraryManager::findFileBySuffix(files, ".bin");
        QVERIFY(!binary.isEmpty());
        QVERIFY(readAll(binary).startsWith("RCCB"));
        // The loader fills this list with heap objects that the test has to free, which happens
        // after the last look at the parameter block.
        QList<HWBinDataBlockInfo*> blocks;
        QVERIFY(ScannerCardFileManager::loadScannerCardFile(binary, blocks));
        const QList<HWBinDataBlockInfo*> standard = ScannerCardFileManager::standardBlockList();
        // Only the number of standard blocks is needed. The list is freed before the comparison
        // because a failing QCOMPARE would return at once and leak it.
        const int standardCount = standard.size();
        qDeleteAll(standard);
        QCOMPARE(blocks.size(), standardCount);
        const HWBinDataBlockInfo* parameters = nullptr;
        // Picks the block registered at 0x02000000. Without one the pointer stays null and the
        // next check stops the test; with several, the last would win.
        for (const HWBinDataBlockInfo* block : blocks)
            parameters = block->Register == 0x02000000 ? block : parameters;
        QVERIFY(parameters);
        // Width and height are two-byte values that follow each other: 0x17 + 2 = 0x19. They must
        // agree with the 128 x 256 of the library entry, so the binary and the description tell
        // the same size.
        QCOMPARE(ScannerCardFileManager::convertArrayToInt(parameters->Data, 0x17, 2), 128);
        QCOMPARE(ScannerCardFileManager::convertArrayToInt(parameters->Data, 0x19, 2), 256);
        qDeleteAll(blocks);
        // The size is not returned but left in the library's current cabinet data, which is why
        // the call has to come before the next line reads it.
        QVERIFY(library.readCabinetSize(tall->getFilePath()));
        QCOMPARE(library.getCurrentCabinetData()->getheight(), 256);

        // The index: one element per entry, values as element texts in the serialiser's order.
        QDomDocument index;
        QVERIFY(index.setContent(readAll(library.getIndexPath())));
        QCOMPARE(index.documentElement().tagName(), QStringLiteral("CabinetsManageToFile"));
        QCOMPARE(index.documentElement().firstChildElement().tagName(), QStringLiteral("UpdateTime"));
        // This search goes through all depths, so a record nested inside another would raise the
        // count above 3.
        QCOMPARE(index.documentElement().elementsByTagName("CabinetData").size(), 3);
        const QDomElement first = index.documentElement().firstChildElement("CabinetData");
        // Capitals come before small letters in character-code order: "Width" stands before
        // "cabinetHsize", and "cabinetVoltage" before "cabinetpower". No element carries the path
        // of the type file.
        QCOMPARE(elementNames(first),
                 (QStringList{"Cabinet", "Factory", "UUID", "Width", "cabinetHsize", "cabinetPointspace",
                              "cabinetVoltage", "cabinetpower", "cabinetsize", "cabinetweight", "height"}));
    }

    // The delivered types describe themselves in the serialiser's form, as
    // every other file does: the record's keys in character-code order.
    void deliveredDescriptionsAreInTheSerialisersForm()
    {
        QTemporaryDir data;
        CabinetLibraryManager library(data.path(), shippedProgramFolder);
        for (const QString& type : {QStringLiteral("Indoor_500x500"), QStringLiteral("Indoor_500x1000")}) {
            // The archive is read from the program folder itself, not from the library's copy, so
            // this checks what is delivered.
            const QString archive = shippedProgramFolder + "/rcfgxFile/Tessmate/" + type + ".rcfgx";
            const QString description =
                CabinetLibraryManager::findFileBySuffix(library.extractToTempFolder(archive), ".xml");
            QVERIFY2(!description.isEmpty(), qPrintable(archive));
            const QByteArray text = readAll(description);
            // Compares raw bytes because parsing would hide the layout: the line break after the
            // declaration and the indentation by one space per level.
            QVERIFY2(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParseHalv>\n <Height>"),
                     text.constData());
            QDomDocument document;
            QVERIFY(document.setContent(text));
            QCOMPARE(elementNames(document.documentElement()),
                     (QStringList{"Height", "Width", "cabinetHsize", "cabinetPointspace", "cabinetsize"}));
        }
    }

    void secondStartKeepsTheUsersOwn()
    {
        QTemporaryDir data;
        QString ownUuid;
        {
            // The inner scope ends the first manager before the second one reads the same folder,
            // as between two runs of the program.
            CabinetLibraryManager library(data.path(), shippedProgramFolder);
            CabinetData own;
            own.setFactory("Workshop");
            own.setCabinet("Outdoor");
            own.setWidth(96);
            own.setheight(48);
            own.setcabinetweight(12.5f);
            own.setUUID(QUuid::createUuid());
            ownUuid = own.getUUID();
            // The library stores a copy: the record on the stack is renamed right afterwards, yet
            // the entry is still found under "Outdoor".
            library.appendCabinets({&own});
            own.setCabinet("changed by the caller");
            QVERIFY(find(library.getCabinetList(), "Workshop", "Outdoor"));
        }
        CabinetLibraryManager again(data.path(), shippedProgramFolder);
        const QList<CabinetData*> list = again.getCabinetList();
        // Default, the two delivered types and the user's own make four. A second default or a
        // repeated delivery would raise the number.
        QCOMPARE(list.size(), 4);
        const CabinetData* own = find(list, "Workshop", "Outdoor");
        QVERIFY(own);
        QCOMPARE(own->getUUID(), ownUuid);
        QCOMPARE(own->getcabinetweight(), 12.5f);
        QCOMPARE(own->getWidth(), 96);
        // The delivered types are not registered twice, and no default is added.
        QVERIFY(find(list, "Tessmate", "Indoor_500x500"));
        // Counted rather than looked up, since find() stops at the first match and would not
        // notice a duplicate.
        int delivered = 0;
        for (const CabinetData* entry : list)
            delivered += entry->getFactory() == "Tessmate" ? 1 : 0;
        QCOMPARE(delivered, 2);
    }

    void withoutDeliveredTypesOnlyTheDefault()
    {
        QTemporaryDir data;
        QTemporaryDir program;
        CabinetLibraryManager library(data.path(), program.path());
        // The program folder is empty, so there is nothing to deliver and the list falls back to
        // the default cabinet alone.
        QCOMPARE(library.getCabinetList().size(), 1);
        const CabinetData* fallback = library.getCabinetList().first();
        QCOMPARE(fallback->getFactory(), QStringLiteral("Default"));
        QCOMPARE(fallback->getcabinetsize(), 500.0f);
        QCOMPARE(fallback->getcabinetweight(), 5.0f);
        QCOMPARE(fallback->getcabinetpower(), 10);
        QCOMPARE(fallback->getcabinetPointspace(), 1.0f);
        QCOMPARE(fallback->getcabinetVoltage(), 220);
        const QByteArray index = readAll(library.getIndexPath());
        QCOMPARE(index.count("<CabinetData>"), 1);
        // Paths are not kept in the index. The lost-copies test shows the counterpart: after a
        // restart an entry has its file path again, although the index does not store it.
        QVERIFY(!index.contains("FilePath"));
    }

    void unusableIndexEntriesAreDropped()
    {
        QTemporaryDir data;
        QTemporaryDir program;
        // Of the three records only "ok" is usable. "noWidth" has a height but no width, and the
        // last one is complete but belongs to a maker that is listed only in the customer edition.
        writeAll(data.filePath("Cabinets/VellManageCabinets.xml"),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CabinetsManageToFile>\n"
                 " <CabinetData><Factory>A</Factory><Cabinet>ok</Cabinet><Width>64</Width><height>32</height></CabinetData>\n"
                 " <CabinetData><Factory>A</Factory><Cabinet>noWidth</Cabinet><height>32</height></CabinetData>\n"
                 " <CabinetData><Factory>Quenlite</Factory><Cabinet>Q</Cabinet><Width>64</Width><height>32</height></CabinetData>\n"
                 "</CabinetsManageToFile>\n");
        {
            CabinetLibraryManager library(data.path(), program.path());
            // The count of 1 also shows that no default is added as long as one usable entry
            // remains.
            QCOMPARE(library.getCabinetList().size(), 1);
            QVERIFY(find(library.getCabinetList(), "A", "ok"));
            // Writes the index from the loaded list, so the dropped records must be gone from the
            // file too, not just from memory.
            QVERIFY(library.saveIndex());
            QVERIFY(!readAll(library.getIndexPath()).contains("noWidth"));
            QVERIFY(!readAll(library.getIndexPath()).contains("Quenlite"));
        }
    }

    // Entries are the records directly under the root; one nested in an
    // entry is no entry of its own and is freed once, with it.
    void nestedIndexEntriesAreNoEntries_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("cabinets");
        // Everything a usable record needs apart from its name. Each row adds the name itself, and
        // leaves this part out where a record is meant to be dropped.
        const QByteArray ok = "<Factory>A</Factory><Width>64</Width><height>32</height>";
        QTest::newRow("in a kept entry")
            << "<CabinetData><Cabinet>outer</Cabinet>" + ok + "<CabinetData><Cabinet>inner</Cabinet>" + ok +
                   "</CabinetData></CabinetData>"
            << QStringList{"outer"};
        // The outer record has no size and is dropped. The complete inner one is not moved up in
        // its place, while the sibling that follows is still read.
        QTest::newRow("in a dropped entry")
            << "<CabinetData><Cabinet>outer</Cabinet><Factory>A</Factory><CabinetData><Cabinet>inner</Cabinet>" + ok +
                   "</CabinetData></CabinetData><CabinetData><Cabinet>next</Cabinet>" + ok + "</CabinetData>"
            << QStringList{"next"};
        // The middle record has only a name. Dropping it must not disturb the outer entry above it
        // or bring up the complete record below it.
        QTest::newRow("three deep, the middle one dropped")
            << "<CabinetData><Cabinet>outer</Cabinet>" + ok + "<CabinetData><Cabinet>middle</Cabinet>"
                   "<CabinetData><Cabinet>inner</Cabinet>" + ok + "</CabinetData></CabinetData></CabinetData>"
            << QStringList{"outer"};
    }
    void nestedIndexEntriesAreNoEntries()
    {
        // The names fetched here must be the column names of the _data slot, and the types must
        // match as well.
        QFETCH(QByteArray, body);
        QFETCH(QStringList, cabinets);
        QTemporaryDir data;
        QTemporaryDir program;
        writeAll(data.filePath("Cabinets/VellManageCabinets.xml"),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CabinetsManageToFile>" + body +
                     "</CabinetsManageToFile>\n");
        CabinetLibraryManager library(data.path(), program.path());
        QStringList names;
        for (const CabinetData* entry : library.getCabinetList()) {
            names << entry->getCabinet();
            // An entry is a QObject, so a nested record could hang on as its child. None may be
            // left once loading is done.
            QVERIFY(entry->children().isEmpty());
        }
        QCOMPARE(names, cabinets);
        // Saving from the list shows that the nested records do not come back through the file.
        QVERIFY(library.saveIndex());
        QVERIFY(!readAll(library.getIndexPath()).contains("inner"));
    }

    void customerEditionTakesItsMaker()
    {
        QTemporaryDir data;
        QTemporaryDir dir;
        // The description gives only a width and a height, so every other value of the entry has
        // to come from elsewhere.
        const QString program = makeProgramFolder(dir, "Quenlite", {{"Q1.rcfgx", "<ParseHalv><Width>10</Width><Height>20</Height></ParseHalv>"}});
        {
            // Without the settings file the maker's archive is passed over, although it lies in
            // the program folder like any other.
            CabinetLibraryManager standard(data.path(), program);
            QVERIFY(!find(standard.getCabinetList(), "Quenlite", "Q1"));
        }
        // Has to be written before the next manager is built, because the types are delivered
        // during construction. That manager runs on the same data folder, so a maker enabled later
        // is still added to an existing library.
        writeAll(program + "/ManufactureSupport.ini", "IsSupportQUEN=true\n");
        CabinetLibraryManager customer(data.path(), program);
        QVERIFY(customer.isSupportQuen());
        const CabinetData* q = find(customer.getCabinetList(), "Quenlite", "Q1");
        QVERIFY(q);
        QCOMPARE(q->getheight(), 20);
        // The description names no cabinetPointspace. The entry then holds 0.01, not the 1 of the
        // default cabinet.
        QCOMPARE(q->getcabinetPointspace(), 0.01f);
    }

    void aTypeFileThatIsNoArchiveIsSkippedAlone()
    {
        QTemporaryDir data;
        QTemporaryDir dir;
        const QString program = makeProgramFolder(dir, "Maker", {{"A.rcfgx", "<ParseHalv><Width>8</Width><Height>8</Height></ParseHalv>"},
                                                                {"C.rcfgx", "<ParseHalv><Width>8</Width><Height>8</Height></ParseHalv>"}});
        // B lies between A and C by name, so there is a good archive on either side of the broken
        // one.
        writeAll(program + "/rcfgxFile/Maker/B.rcfgx", "not a zip archive");
        // Must come before the constructor, which gives the warning. The test also fails if no
        // matching message appears, so this demands the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("holds no description"));
        CabinetLibraryManager library(data.path(), program);
        QVERIFY(find(library.getCabinetList(), "Maker", "A"));
        QVERIFY(!find(library.getCabinetList(), "Maker", "B"));
        // The types after the broken one are still delivered.
        QVERIFY(find(library.getCabinetList(), "Maker", "C"));
    }

    void archiveEntriesOutsideTheFolderAreRefused()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath("evil.rcfgx");
        QuaZip zip(archive);
        QVERIFY(zip.open(QuaZip::mdCreate));
        QuaZipFile entry(&zip);
        // The entry name climbs two folders above the place of extraction.
        QVERIFY(entry.open(QIODevice::WriteOnly, QuaZipNewInfo("../../escaped.xml")));
        entry.write("<ParseHalv><Width>1</Width><Height>1</Height></ParseHalv>");
        // The entry is closed before the archive, because closing the archive writes the directory
        // of finished entries at its end.
        entry.close();
        zip.close();

        QTemporaryDir data;
        QTemporaryDir program;
        CabinetLibraryManager library(data.path(), program.path());
        // One announced message covers one occurrence. Extracting and reading the size each refuse
        // the archive with a warning of their own, so it is announced twice.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("would leave its folder"));
        QVERIFY(library.extractToTempFolder(archive).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("would leave its folder"));
        QVERIFY(!library.readCabinetSize(archive));
    }

    // The library's copies of the delivered types are re-made from the
    // program folder at the next start when a crash lost them (the index is
    // on disk, a copy is gone, empty or cut short), also when the index went
    // with them; a copy the user replaced by a type file of another size is
    // kept.
    void lostCopiesOfDeliveredTypesAreMadeAgain_data()
    {
        // "damage" selects the branch that alters the copy, "withoutIndex" removes the index as
        // well, and "restored" tells whether the delivered bytes must be back afterwards.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("withoutIndex");
        QTest::addColumn<bool>("restored");
        QTest::newRow("removed") << "removed" << false << true;
        QTest::newRow("empty") << "empty" << false << true;
        QTest::newRow("cut short") << "short" << false << true;
        QTest::newRow("cut short, index lost too") << "short" << true << true;
        QTest::newRow("empty, index lost too") << "empty" << true << true;
        // Another complete archive takes the copy's place here, so this is the one row in which
        // the next start must leave the file alone.
        QTest::newRow("the user's own type file") << "own" << false << false;
    }
    void lostCopiesOfDeliveredTypesAreMadeAgain()
    {
        QFETCH(QString, damage);
        QFETCH(bool, withoutIndex);
        QFETCH(bool, restored);
        QTemporaryDir data;
        QString copy;
        QString uuid;
        {
            CabinetLibraryManager library(data.path(), shippedProgramFolder);
            const CabinetData* tall = find(library.getCabinetList(), "Tessmate", "Indoor_500x1000");
            QVERIFY(tall);
            // Path and UUID are taken out as strings because the entry belongs to a library that
            // is gone at the end of this scope.
            copy = tall->getFilePath();
            uuid = tall->getUUID();
        }
        const QByteArray delivered = readAll(shippedProgramFolder + "/rcfgxFile/Tessmate/Indoor_500x1000.rcfgx");
        QVERIFY(!delivered.isEmpty());
        // The copy is the delivered archive byte for byte, which is what allows the test to
        // compare whole files later.
        QCOMPARE(readAll(copy), delivered);
        const QByteArray own = readAll(shippedProgramFolder + "/rcfgxFile/Tessmate/Indoor_500x500.rcfgx");
        // The last row stands on the two archives differing in length, so this is made certain
        // before either is used.
        QVERIFY(own.size() != delivered.size());
        // Half an archive cannot be opened, since a zip file keeps its directory at the end. The
        // last branch serves the "own" row.
        if (damage == "removed")
            QVERIFY(QFile::remove(copy));
        else if (damage == "empty")
            QVERIFY(writeAll(copy, QByteArray()));
        else if (damage == "short")
            QVERIFY(writeAll(copy, delivered.left(delivered.size() / 2)));
        else
            QVERIFY(writeAll(copy, own));
        const QString indexPath = data.path() + "/Cabinets/VellManageCabinets.xml";
        if (withoutIndex)
            QVERIFY(QFile::remove(indexPath));

        CabinetLibraryManager again(data.path(), shippedProgramFolder);
        const CabinetData* tall = find(again.getCabinetList(), "Tessmate", "Indoor_500x1000");
        QVERIFY(tall);
        // The file name is the same after every kind of damage, so a copy is re-made in place and
        // not under a second name.
        QCOMPARE(tall->getFilePath(), copy);
        // The entry itself is the one of the first start while the index stayed.
        QCOMPARE(tall->getUUID() == uuid, !withoutIndex);
        // With a rebuilt index the entry has a new UUID, but the file is restored in the same way.
        QCOMPARE(readAll(copy), restored ? delivered : own);
        QVERIFY(again.readCabinetSize(copy));
        // The size comes from the file, not from the entry. The user's file is the 500x500 type,
        // so under the name Indoor_500x1000 it reads 128 rows instead of 256.
        QCOMPARE(again.getCurrentCabinetData()->getheight(), restored ? 256 : 128);
        QVERIFY(QFile::exists(indexPath));
        // Nothing but the copies and the index lies in the library folder.
        QCOMPARE(QDir(data.path() + "/Cabinets").entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    // A link in a copy's place that names nothing is neither written
    // through nor named by the index.
    void aDanglingLinkInACopysPlaceIsNoCopy()
    {
        QTemporaryDir data;
        QTemporaryDir elsewhere;
        const QString library = data.path() + "/Cabinets/";
        // The folder is made by hand because the link has to be in place before the library first
        // starts.
        QVERIFY(QDir().mkpath(library));
        const QString target = elsewhere.filePath("written-through.rcfgx");
        // The link bears the name the library gives this type's copy: maker, name and 128x256. Its
        // target does not exist, so a plain write to that name would create the file elsewhere.
        QVERIFY(QFile::link(target, library + "Tessmate_Indoor_500x1000_128x256.rcfgx"));
        CabinetLibraryManager library1(data.path(), shippedProgramFolder);
        QVERIFY(!find(library1.getCabinetList(), "Tessmate", "Indoor_500x1000"));
        QVERIFY(find(library1.getCabinetList(), "Tessmate", "Indoor_500x500"));
        // Shows that nothing was written through the link. Only this one type is left out; the
        // 500x500 type is delivered as usual.
        QVERIFY(!QFile::exists(target));
        QVERIFY(!readAll(library1.getIndexPath()).contains("Indoor_500x1000"));
    }

    void damagedIndexIsKeptAside()
    {
        QTemporaryDir data;
        QTemporaryDir program;
        const QString index = data.filePath("Cabinets/VellManageCabinets.xml");
        // The text breaks off inside an element, so it is no well-formed XML and cannot be parsed.
        writeAll(index, "<CabinetsManageToFile><CabinetData><Factory>A");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
        CabinetLibraryManager library(data.path(), program.path());
        // The damaged bytes survive unchanged under the added suffix, and the library starts as if
        // there were no index, with the default as its only entry.
        QCOMPARE(readAll(index + ".bad"), QByteArray("<CabinetsManageToFile><CabinetData><Factory>A"));
        QCOMPARE(library.getCabinetList().size(), 1);
    }

    void addUpdateDeleteExport()
    {
        QTemporaryDir data;
        QTemporaryDir program;
        QTemporaryDir sources;
        CabinetLibraryManager library(data.path(), program.path());
        // The name of the root element does not matter, only the size elements below it. The
        // second file has no width.
        writeAll(sources.filePath("good.rcfg"), "<Anything><Width>40</Width><Height>30</Height></Anything>");
        writeAll(sources.filePath("bad.rcfg"), "<Anything><Height>30</Height></Anything>");
        // The codes are 1 for an empty maker, 0 for success, 3 for a maker and name already
        // listed, and 2 for a file without a usable size. With code 2 the file has been copied
        // into the library folder all the same.
        QCOMPARE(library.addCabinet(QString(), "x", sources.filePath("good.rcfg")), 1);
        QCOMPARE(library.addCabinet("M", "N", sources.filePath("good.rcfg")), 0);
        QCOMPARE(library.addCabinet("M", "N", sources.filePath("good.rcfg")), 3);
        QCOMPARE(library.addCabinet("M", "Bad", sources.filePath("bad.rcfg")), 2);
        QVERIFY(QFile::exists(library.getLibraryPath() + "bad.rcfg"));
        // find() returns a const entry, but exporting and deleting take lists of non-const
        // pointers.
        CabinetData* added = const_cast<CabinetData*>(find(library.getCabinetList(), "M", "N"));
        QVERIFY(added);
        QCOMPARE(added->getWidth(), 40);
        QCOMPARE(added->getFilePath(), library.getLibraryPath() + "good.rcfg");
        // The new entry is not the shared record that readCabinetSize() fills, so reading another
        // file later cannot alter it.
        QVERIFY(added != library.getCurrentCabinetData());

        // An edited copy stands for the input of an editor. The update changes the stored entry
        // itself and takes over the new name, but not the power, which stays at 10 although the
        // copy says 99.
        CabinetData change(*added);
        change.setCabinet("Renamed");
        change.setcabinetpower(99);
        library.updateCabinet(&change);
        QCOMPARE(added->getCabinet(), QStringLiteral("Renamed"));
        QCOMPARE(added->getcabinetpower(), 10);

        QTemporaryDir target;
        // An empty list counts as a failed export.
        QVERIFY(!CabinetLibraryManager::exportCabinets({}, target.path()));
        // A file of the same name already waits in the target folder. The export leaves it
        // untouched and still reports success.
        writeAll(target.filePath("good.rcfg"), "kept");
        QVERIFY(CabinetLibraryManager::exportCabinets({added}, target.path()));
        QCOMPARE(readAll(target.filePath("good.rcfg")), QByteArray("kept"));

        const int before = library.getCabinetList().size();
        // Removes the entry, its file in the library folder and its record in the index together.
        // The pointer is not used after this call.
        library.deleteCabinets({added});
        QCOMPARE(library.getCabinetList().size(), before - 1);
        QVERIFY(!QFile::exists(library.getLibraryPath() + "good.rcfg"));
        QVERIFY(!readAll(library.getIndexPath()).contains("Renamed"));
    }

    // What the library touches on disk: only its own folder's files.
    void deleteExportAndEmptyNamesStayInBounds()
    {
        QTemporaryDir data;
        QTemporaryDir program;
        QTemporaryDir outside;
        CabinetLibraryManager library(data.path(), program.path());
        const QString own = library.getLibraryPath() + "own.rcfgx";
        const QString users = outside.filePath("users.rcfgx");
        writeAll(own, "own");
        writeAll(users, "user's own file");
        CabinetData a;
        a.setFactory("Bounds");
        a.setCabinet("Own");
        a.setWidth(8);
        a.setheight(8);
        a.setUUID(QUuid::createUuid());
        a.setFilePath(own);
        // Copying takes over the file path and the UUID too, so both are set anew, along with the
        // name, to make this a record of its own.
        CabinetData b(a);
        b.setCabinet("Users");
        b.setUUID(QUuid::createUuid());
        b.setFilePath(users);
        // The returned pointers are the library's stored entries, not the records passed in, and
        // these are what deleteCabinets() is given below.
        const QList<CabinetData*> stored = library.appendCabinets({&a, &b});
        QCOMPARE(stored.size(), 2);
        // The same record again is not a second entry, nor another of the
        // same maker and name: placed cabinets find their file by the name.
        QCOMPARE(library.appendCabinets({&a}).size(), 0);
        // A new UUID and another width do not make this a new type, as maker and name are taken.
        // The next record shares the name but has another maker, so of the two only that one is
        // added and returned.
        CabinetData namesake(a);
        namesake.setUUID(QUuid::createUuid());
        namesake.setWidth(16);
        CabinetData otherMaker(a);
        otherMaker.setUUID(QUuid::createUuid());
        otherMaker.setFactory("Bounds2");
        const QList<CabinetData*> again = library.appendCabinets({&namesake, &otherMaker});
        QCOMPARE(again.size(), 1);
        QCOMPARE(again.first()->getFactory(), QStringLiteral("Bounds2"));
        int owns = 0;
        for (const CabinetData* entry : library.getCabinetList())
            owns += entry->getFactory() == "Bounds" && entry->getCabinet() == "Own" ? 1 : 0;
        QCOMPARE(owns, 1);
        // The entry of the second maker was copied from the first and names the same file. It goes
        // first, while "Own" still uses the file, and only the next call removes it.
        library.deleteCabinets(again);
        library.deleteCabinets(stored);
        QVERIFY(!QFile::exists(own));
        // The second record named a file outside the library folder, so its entry is deleted but
        // the file stays.
        QVERIFY(QFile::exists(users));

        // A copy that fails is reported; existing files are kept.
        CabinetData missing(a);
        // Neither the source file nor the target folder exists, so the copy cannot succeed.
        missing.setFilePath(outside.filePath("gone.rcfgx"));
        QVERIFY(!CabinetLibraryManager::exportCabinets({&missing}, outside.filePath("no/such/folder")));

        // A type file without a base name has no working folder (it would be the whole one).
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no base"));
        // The base name ends at the first dot, so ".rcfgx" has an empty one. The call gives an
        // empty path instead of a folder.
        QVERIFY(library.makeTempFolder(outside.filePath(".rcfgx")).isEmpty());
        QVERIFY(QDir(outside.path()).exists());
    }

    // Two types naming one file of the library: deleting one leaves the
    // other its file; the file goes with the last of them.
    void sharedTypeFileGoesWithTheLastType()
    {
        QTemporaryDir data;
        QTemporaryDir program;
        CabinetLibraryManager library(data.path(), program.path());
        const QString shared = library.getLibraryPath() + "Acme_P2_128x128.rcfgx";
        QVERIFY(writeAll(shared, "type file"));
        CabinetData first;
        first.setFactory("Acme");
        first.setCabinet("P2");
        first.setWidth(128);
        first.setheight(128);
        first.setUUID(QUuid::createUuid());
        first.setFilePath(shared);
        CabinetData second(first);
        second.setCabinet("P2 outdoor");
        // A UUID of its own is needed, as a record that is already stored would not be added
        // again.
        second.setUUID(QUuid::createUuid());
        // The same file reached by another spelling of its path.
        second.setFilePath(library.getLibraryPath() + "./Acme_P2_128x128.rcfgx");
        // The stored entries come back in the order they were passed, and the deletions below rely
        // on it: 0 is "P2" and 1 is "P2 outdoor".
        const QList<CabinetData*> stored = library.appendCabinets({&first, &second});
        QCOMPARE(stored.size(), 2);

        // The other entry spells the path without "./", so the check for remaining users has to
        // compare the files meant and not the path texts.
        library.deleteCabinets({stored.at(1)});
        QVERIFY(!find(library.getCabinetList(), "Acme", "P2 outdoor"));
        QVERIFY(find(library.getCabinetList(), "Acme", "P2"));
        QCOMPARE(readAll(shared), QByteArray("type file"));

        library.deleteCabinets({stored.at(0)});
        QVERIFY(!find(library.getCabinetList(), "Acme", "P2"));
        QVERIFY(!QFile::exists(shared));
    }

    void helpers()
    {
        // The first match in list order wins, upper and lower case count as different, and no
        // match gives an empty string.
        QCOMPARE(CabinetLibraryManager::findFileBySuffix({"a.bin", "b.xml", "c.xml"}, ".xml"), QStringLiteral("b.xml"));
        QCOMPARE(CabinetLibraryManager::findFileBySuffix({"a.bin", "b.xml"}, ".XML"), QString());
        QCOMPARE(CabinetLibraryManager::findFileBySuffix({}, ".xml"), QString());
        // Everything from the first dot on is cut off, so a name with a decimal point is
        // shortened: "P2.5_indoor" becomes "P2".
        QCOMPARE(CabinetLibraryManager::baseNameOf("/x/P2.5_indoor.xml"), QStringLiteral("P2"));

        QTemporaryDir data;
        QTemporaryDir program;
        CabinetLibraryManager library(data.path(), program.path());
        const QString folder = library.makeTempFolder("/somewhere/Pack.rcfgx");
        QVERIFY(QDir(folder).exists());
        // The working folder lies outside the data folder, so unpacked files never mix with the
        // library's own.
        QVERIFY(!folder.startsWith(data.path()));
        writeAll(folder + "/Pack.xml", "<ParseHalv><Width>2</Width><Height>3</Height></ParseHalv>");
        // Placed in a subfolder to show that packing takes only the files directly in the folder.
        writeAll(folder + "/sub/ignored.txt", "x");
        QTemporaryDir out;
        // Packing also removes the working folder, so anything still needed from it has to be read
        // before.
        QVERIFY(CabinetLibraryManager::packFolder(out.filePath("Pack.rcfgx"), folder));
        QVERIFY(!QDir(folder).exists());
        QCOMPARE(JlCompress::getFileList(out.filePath("Pack.rcfgx")), QStringList{"Pack.xml"});
    }
};

// Starts a QCoreApplication, so the tests run without a display. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCabinetLibrary)
#include "tst_cabinet_library.moc"
