// The cabinet type editor and the cabinet library dialog, driven through the
// modal seam: the editor's checks in their order, the copy into the library,
// ticks from the board, delete guards and the selection handed to the opener.

#include "fixtures/FullDisk.h"

#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "cabinetlibrary/CabinetEditFrame.h"
#include "cabinetlibrary/CabinetManageFrame.h"

#include "ButtonGroupEx.h"
#include "CabinetButton.h"
#include "CheckBoxEx.h"
#include "DoubleSpinBoxEx.h"
#include "LineEditEx.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ModalSeam.h"
#include "SpinBoxEx.h"
#include "SystemConfigManager.h"
#include "WidgetControllBoard.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>

#include <QDomDocument>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// Hands the tests the editor's own input widgets, to fill them in or read them back. The field
// names of CabinetEditFrame are used here and nowhere else in the tests, so a renamed field is
// followed up in one place.
class CabinetEditFrameProbe
{
public:
    static LineEditEx* factory(CabinetEditFrame& f) { return f.m_factoryEdit; }
    static LineEditEx* name(CabinetEditFrame& f) { return f.m_nameEdit; }
    static CheckBoxEx* fileBox(CabinetEditFrame& f) { return f.m_fileBox; }
    static LineEditEx* file(CabinetEditFrame& f) { return f.m_fileEdit; }
    static DoubleSpinBoxEx* pitch(CabinetEditFrame& f) { return f.m_pitchBox; }
    static SpinBoxEx* width(CabinetEditFrame& f) { return f.m_widthBox; }
    static SpinBoxEx* height(CabinetEditFrame& f) { return f.m_heightBox; }
};

namespace {

// Every label text of a message box, so that a test can tell which one was asked.
QString textOf(QDialog* dialog)
{
    // findChildren also searches nested widgets. The order of the texts does not matter, because
    // the callers look for a part of the joined string.
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts << label->text();
    return texts.join(QLatin1Char('|'));
}

// Answers every modal dialog with `answer` and records its texts.
struct Answers
{
    // The installed function keeps a pointer to this object, so an Answers has to stay where it
    // was created until it is destroyed.
    explicit Answers(int answer)
    {
        previous = ModalSeam::setDialogAnswerer([this, answer](QDialog* dialog) {
            asked << textOf(dialog);
            return answer;
        });
    }
    // Puts the earlier dialog answerer back, but clears the file answerer instead of restoring it.
    // A test that goes on reading files after such a scope has to set its file answerer again, as
    // editorCopiesIntoLibrary does before each block.
    ~Answers()
    {
        ModalSeam::setDialogAnswerer(previous);
        ModalSeam::setFileAnswerer({});
    }
    bool askedFor(const QString& text) const
    {
        for (const QString& one : asked) {
            if (one.contains(text))
                return true;
        }
        return false;
    }
    // One entry per dialog, in the order they came up, so the size tells how many were shown.
    QStringList asked;
    ModalSeam::DialogAnswerer previous;
};

// A cabinet type file of the given size whose card block carries `marker`.
QString makeTypeFile(const QString& folder, const QString& fileName, int width, int height,
                     const QByteArray& marker = QByteArray("RCCB-marker"))
{
    // baseName() stops at the first dot: "P2.5_outdoor.rcfgx" gives "P2", and the entries inside
    // the archive become P2.xml and P2.bin.
    const QString base = QFileInfo(fileName).baseName();
    // The content folder depends on the base name, so a second call with the same name overwrites
    // the same two files and the same archive.
    const QString content = folder + QStringLiteral("/content-") + base;
    QDir().mkpath(content);
    QFile xml(content + QLatin1Char('/') + base + QStringLiteral(".xml"));
    xml.open(QIODevice::WriteOnly);
    // The placeholders are filled by number and not by position: width 128 and height 256 give
    // Height 256 and Width 128, although the height is written first.
    xml.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParseHalv><Height>%2</Height><Width>%1</Width></ParseHalv>\n")
                  .arg(width).arg(height).toUtf8());
    xml.close();
    QFile bin(content + QLatin1Char('/') + base + QStringLiteral(".bin"));
    bin.open(QIODevice::WriteOnly);
    bin.write(marker);
    // Both files are closed before packing, since data still in a write buffer would be missing
    // from the archive.
    bin.close();
    const QString archive = folder + QLatin1Char('/') + fileName;
    // The last argument turns recursion off; the two files sit at the top level of the archive.
    JlCompress::compressDir(archive, content, false);
    return archive;
}

} // namespace

// The tests share one library and run in the order of their declaration, so records added by one
// are still there for the next. libraryDeleteGuards adds none itself and works on what the library
// holds by then. Tests that need certain records use maker names of their own, such as TickM, SelZ
// or FullM.
class TestCabinetDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editorChecks_data();
    void editorChecks();
    void editorCopiesIntoLibrary();
    void editorNameFromFile();
    void editorEditKeepsEntryUntilAccepted();
    void brokenTypeFilesAreRefused_data();
    void brokenTypeFilesAreRefused();
    void libraryTicksFromBoard();
    void libraryDeleteGuards();
    void librarySelectionInGroupOrder();
    void libraryAddBindsToLibraryCopy();
    void libraryIndexFailureIsShown_data();
    void libraryIndexFailureIsShown();
    void libraryAddFromFileKeepsItsPitch();

private:
    // Type files of all tests land here and are removed together with the test object. File names
    // have to differ between tests unless overwriting is wanted.
    QTemporaryDir m_files;
};

void TestCabinetDialogs::initTestCase()
{
    // Has to come before the next line: test mode redirects the standard paths, and without it the
    // recursive delete would hit the user's real application data.
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QVERIFY(m_files.isValid());
    QVERIFY(CabinetLibraryManager::getInstance());
}

// answer is what the message box returns, and an empty message means that no box may appear. The
// first row leaves maker and name both empty yet expects the maker's message, which fixes the
// order of the checks.
void TestCabinetDialogs::editorChecks_data()
{
    QTest::addColumn<QString>("factory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("accepted");
    // 500 x 500 mm over 128 x 128 px: p = 3.90625, questions above 7.8125.
    QTest::newRow("empty maker first") << "" << "" << 1.0 << 1 << "制造商不能为空!" << false;
    QTest::newRow("maker with #") << "Maker#1" << "P2" << 1.0 << 1 << "制造商只能为数字、字母、下划线、汉字!" << false;
    // The maker passes with a hyphen, a dot and a space in it, so the check moves on to the name,
    // where three blanks count as empty.
    QTest::newRow("maker with - . space") << "Maker-1. A" << "   " << 1.0 << 1 << "名称不能为空!" << false;
    // The limit is twice the computed pitch, 2 x 3.90625 = 7.8125. The values 7.81 and 7.82 are
    // the nearest two-decimal numbers on either side of it.
    QTest::newRow("pitch 7.81 passes") << "M" << "N1" << 7.81 << 0 << "" << true;
    QTest::newRow("pitch 7.82, no") << "M" << "N2" << 7.82 << 0 << "当前点间距大小不合理，是否继续？" << false;
    // A closed box returns 255 here. It goes on just like a yes, so what stops the editor is the
    // answer 0 in the row above.
    QTest::newRow("pitch 7.82, closed = yes") << "M" << "N3" << 7.82 << 255 << "当前点间距大小不合理，是否继续？" << true;
}

void TestCabinetDialogs::editorChecks()
{
    QFETCH(QString, factory);
    QFETCH(QString, name);
    QFETCH(double, pitch);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(bool, accepted);
    CabinetEditFrame editor;
    editor.setEditMode(false);
    // With the box off, accept() gets by without a type file, so the rows depend on the texts and
    // the pitch alone.
    CabinetEditFrameProbe::fileBox(editor)->setChecked(false);
    CabinetEditFrameProbe::factory(editor)->setText(factory);
    CabinetEditFrameProbe::name(editor)->setText(name);
    CabinetEditFrameProbe::pitch(editor)->setValue(pitch);
    // Installed just before accept(), so the recorded boxes are the ones accept() raised.
    Answers answers(answer);
    editor.accept();
    QCOMPARE(editor.result() == QDialog::Accepted, accepted);
    // Asking for exactly one box also shows that the checks stop at the first one that fails.
    if (message.isEmpty())
        QVERIFY2(answers.asked.isEmpty(), qPrintable(answers.asked.join(QLatin1Char(';'))));
    else
        QVERIFY2(answers.askedFor(message) && answers.asked.size() == 1, qPrintable(answers.asked.join(QLatin1Char(';'))));
    // getCabinetData() hands out a record that the caller has to free; other tests put it into a
    // unique_ptr.
    if (accepted)
        delete editor.getCabinetData();
}

// Three editors in a row on the same library: a first copy, a second one whose target name is
// taken and whose replacement is declined, and one whose name holds path separators. Each types
// maker and name before reading the file, and the typed name survives the reading.
void TestCabinetDialogs::editorCopiesIntoLibrary()
{
    const QString chosen = makeTypeFile(m_files.path(), QStringLiteral("chosen.rcfgx"), 128, 256);
    CabinetEditFrame editor;
    editor.setEditMode(false);
    CabinetEditFrameProbe::factory(editor)->setText(QStringLiteral("Maker1"));
    CabinetEditFrameProbe::name(editor)->setText(QStringLiteral("P2"));
    // Takes the place of the file dialog. It refers to chosen by reference, so it must be replaced
    // or cleared before that string goes away.
    ModalSeam::setFileAnswerer([&chosen](const ModalSeam::FileQuestion&) { return chosen; });
    Answers answers(1);
    editor.slotReadRCFGFile();
    QCOMPARE(CabinetEditFrameProbe::width(editor)->value(), 128);
    QCOMPARE(CabinetEditFrameProbe::height(editor)->value(), 256);
    editor.accept();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    std::unique_ptr<CabinetData> record(editor.getCabinetData());
    // The library names its copy by maker, cabinet name and pixel size: Maker1, P2 and 128 x 256
    // give Maker1_P2_128x256.rcfgx. The library path is expected to end with a separator, as
    // nothing is put between the two parts.
    const QString target = CabinetLibraryManager::getInstance()->getLibraryPath() + QStringLiteral("Maker1_P2_128x256.rcfgx");
    QCOMPARE(record->getFilePath(), target);
    QVERIFY(QFileInfo::exists(target));
    // The chosen file is copied and not moved, so it must still be there.
    QVERIFY(QFileInfo::exists(chosen));
    QCOMPARE(record->getWidth(), 128);
    QCOMPARE(record->getheight(), 256);

    // A second type of the same file name: the older file is replaced only after a question.
    const QString other = makeTypeFile(m_files.path(), QStringLiteral("other.rcfgx"), 128, 256, "RCCB-new");
    CabinetEditFrame again;
    CabinetEditFrameProbe::factory(again)->setText(QStringLiteral("Maker1"));
    CabinetEditFrameProbe::name(again)->setText(QStringLiteral("P2"));
    ModalSeam::setFileAnswerer([&other](const ModalSeam::FileQuestion&) { return other; });
    {
        // Declines whatever is asked. The question has to come from the name clash, and the editor
        // must then stay unaccepted.
        Answers no(0);
        again.slotReadRCFGFile();
        again.accept();
        QVERIFY(no.askedFor(QStringLiteral("箱体库中已有同名的箱体文件，是否替换？")));
        QVERIFY(again.result() != QDialog::Accepted);
    }
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QFile::remove(target);

    // A name with path separators: the copy lands in the library folder itself.
    CabinetEditFrame slashed;
    CabinetEditFrameProbe::factory(slashed)->setText(QStringLiteral("Maker1"));
    CabinetEditFrameProbe::name(slashed)->setText(QStringLiteral("P2.5/in\\door"));
    ModalSeam::setFileAnswerer([&chosen](const ModalSeam::FileQuestion&) { return chosen; });
    {
        Answers yes(1);
        slashed.slotReadRCFGFile();
        slashed.accept();
        QVERIFY2(yes.asked.isEmpty(), qPrintable(yes.asked.join(QLatin1Char(';'))));
    }
    QCOMPARE(slashed.result(), int(QDialog::Accepted));
    std::unique_ptr<CabinetData> slashedRecord(slashed.getCabinetData());
    // The record keeps the name as typed; the file name alone gets underscores for both kinds of
    // slash, while the dot in 2.5 stays.
    QCOMPARE(slashedRecord->getCabinet(), QStringLiteral("P2.5/in\\door"));
    const QString slashedTarget =
        CabinetLibraryManager::getInstance()->getLibraryPath() + QStringLiteral("Maker1_P2.5_in_door_128x256.rcfgx");
    QCOMPARE(slashedRecord->getFilePath(), slashedTarget);
    QVERIFY(QFileInfo(slashedTarget).isFile());
    QFile::remove(slashedTarget);
    ModalSeam::setFileAnswerer({});
}

// The name field starts empty here, so reading the file fills it in. "P2" is the archive's name up
// to its first dot and also the base name of the entries that makeTypeFile() packs.
void TestCabinetDialogs::editorNameFromFile()
{
    const QString chosen = makeTypeFile(m_files.path(), QStringLiteral("P2.5_outdoor.rcfgx"), 64, 64);
    CabinetEditFrame editor;
    ModalSeam::setFileAnswerer([&chosen](const ModalSeam::FileQuestion&) { return chosen; });
    // Covers both editors below; the message of the broken file is looked up in the same list.
    Answers answers(1);
    editor.slotReadRCFGFile();
    QCOMPARE(CabinetEditFrameProbe::name(editor)->text(), QStringLiteral("P2"));
    QCOMPARE(CabinetEditFrameProbe::file(editor)->text(), chosen);

    // A broken file: "文件错误!" and nothing taken.
    const QString broken = m_files.filePath(QStringLiteral("broken.rcfgx"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a zip");
    file.close();
    CabinetEditFrame second;
    ModalSeam::setFileAnswerer([&broken](const ModalSeam::FileQuestion&) { return broken; });
    second.slotReadRCFGFile();
    QVERIFY(answers.askedFor(QStringLiteral("文件错误!")));
    QVERIFY(CabinetEditFrameProbe::file(second)->text().isEmpty());

    // Folding: 334 high, 490, back; 357 wide at least, as wide as the rows
    // shown need.
    const QSize folded = editor.size();
    QCOMPARE(folded.height(), 334);
    QVERIFY(folded.width() >= 357);
    // The slot toggles: this call unfolds the window, and the second one has to bring back exactly
    // the folded size.
    editor.slot_MoreInfoOpen();
    QCOMPARE(editor.height(), 490);
    QVERIFY(editor.width() >= folded.width());
    // The layout's minimum width counts as soon as it exceeds 357: a minimum of 340 gives 357, one
    // of 420 gives 420.
    QCOMPARE(editor.width(), qMax(357, editor.layout()->minimumSize().width()));
    editor.slot_MoreInfoOpen();
    QCOMPARE(editor.size(), folded);
}

// Reads a different file of the same size into an editor opened on an existing entry, then
// cancels. The entry must still point at the first file, so the editor may not write to it before
// it is accepted.
void TestCabinetDialogs::editorEditKeepsEntryUntilAccepted()
{
    const QString first = makeTypeFile(m_files.path(), QStringLiteral("E1.rcfgx"), 96, 96);
    const QString same = makeTypeFile(m_files.path(), QStringLiteral("E2.rcfgx"), 96, 96);
    CabinetData entry;
    entry.setFactory(QStringLiteral("Edit"));
    entry.setCabinet(QStringLiteral("E"));
    entry.setWidth(96);
    entry.setheight(96);
    entry.setFilePath(first);
    CabinetEditFrame editor;
    editor.setEditMode(true);
    editor.setEditCabinet(&entry);
    ModalSeam::setFileAnswerer([&same](const ModalSeam::FileQuestion&) { return same; });
    Answers answers(1);
    editor.slotReadRCFGFile();
    editor.reject();
    // Cancelled: the entry keeps its file.
    QCOMPARE(entry.getFilePath(), first);
}

// A plain kind selects how the file is built, while a kind starting with "size:" carries width and
// height for makeTypeFile().
void TestCabinetDialogs::brokenTypeFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a zip") << "notzip";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("entry leaving its folder") << "slip";
    QTest::newRow("no Width") << "nowidth";
    // Sizes the type editor does not take (16 to 4096).
    QTest::newRow("width -5, height 99999") << "size:-5x99999";
    // One below the smallest size and, in the next row, one above the largest. The other side is
    // 128 each time, so a single value is at fault.
    QTest::newRow("width 15") << "size:15x128";
    QTest::newRow("height 4097") << "size:128x4097";
}

void TestCabinetDialogs::brokenTypeFilesAreRefused()
{
    QFETCH(QString, kind);
    QString path = m_files.filePath(kind + QStringLiteral(".rcfgx"));
    if (kind.startsWith(QLatin1String("size:"))) {
        // Cuts off the five characters of "size:" and splits the rest at the x: "15x128" gives 15
        // and 128, and "-5x99999" keeps its minus sign.
        const QStringList sides = kind.mid(5).split(QLatin1Char('x'));
        path = makeTypeFile(m_files.path(), QStringLiteral("impossible.rcfgx"), sides.at(0).toInt(), sides.at(1).toInt());
    } else if (kind == QLatin1String("notzip") || kind == QLatin1String("truncated")) {
        QByteArray bytes("not an archive at all");
        if (kind == QLatin1String("truncated")) {
            QFile whole(makeTypeFile(m_files.path(), QStringLiteral("whole.rcfgx"), 128, 128));
            QVERIFY(whole.open(QIODevice::ReadOnly));
            // A zip archive has its directory at the end, so the first 60 bytes still begin like
            // an archive but can't be listed.
            bytes = whole.readAll().left(60);
        }
        // Local to this branch, so the file is flushed and closed before the editor reads it
        // further down.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    } else {
        const QString folder = m_files.filePath(kind);
        QDir().mkpath(folder + QStringLiteral("/inner"));
        QFile xml(folder + (kind == QLatin1String("slip") ? QStringLiteral("/inner/T.xml") : QStringLiteral("/T.xml")));
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write(kind == QLatin1String("slip") ? "<ParseHalv><Width>64</Width><Height>64</Height></ParseHalv>"
                                               : "<ParseHalv><Height>8</Height></ParseHalv>");
        xml.close();
        if (kind == QLatin1String("slip")) {
            // An entry named "../T.xml", as a hostile archive would carry it.
            QVERIFY(JlCompress::compressFiles(path, {}));
            // mdCreate starts the archive afresh, and the entry is written by hand because its
            // name must be "../T.xml", which packing a folder would not produce.
            QuaZip zip(path);
            QVERIFY(zip.open(QuaZip::mdCreate));
            QuaZipFile entry(&zip);
            QVERIFY(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("../T.xml"))));
            // Width and height are both acceptable here, so the entry's name is what is left as a
            // reason to refuse the file.
            entry.write("<ParseHalv><Width>64</Width><Height>64</Height></ParseHalv>");
            entry.close();
            zip.close();
        } else {
            QVERIFY(JlCompress::compressDir(path, folder, false));
        }
    }
    // The index is compared byte for byte around the attempt: a refused file must not change it.
    // The lambda yields an empty array if the index can't be opened.
    const QByteArray indexBefore = [] {
        QFile index(CabinetLibraryManager::getInstance()->getIndexPath());
        return index.open(QIODevice::ReadOnly) ? index.readAll() : QByteArray();
    }();
    CabinetEditFrame editor;
    ModalSeam::setFileAnswerer([&path](const ModalSeam::FileQuestion&) { return path; });
    Answers answers(1);
    editor.slotReadRCFGFile();
    QVERIFY2(answers.askedFor(QStringLiteral("文件错误!")), qPrintable(answers.asked.join(';')));
    QVERIFY(CabinetEditFrameProbe::file(editor)->text().isEmpty());
    QFile index(CabinetLibraryManager::getInstance()->getIndexPath());
    QVERIFY(index.open(QIODevice::ReadOnly));
    QCOMPARE(index.readAll(), indexBefore);
    // Looks one level above the temporary folder, where an entry named "../T.xml" would land if it
    // were unpacked relative to that folder.
    QVERIFY(!QFileInfo::exists(QDir(m_files.path()).absoluteFilePath(QStringLiteral("../T.xml"))));
}

// A library record is ticked when a board button matches it in maker, name and size. A matches in
// all three. B sits on the board with 64 x 64 but in the library with 128 x 128, so it stays
// unticked, and the add button matches nothing.
void TestCabinetDialogs::libraryTicksFromBoard()
{
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    CabinetData a;
    a.setFactory(QStringLiteral("TickM"));
    a.setCabinet(QStringLiteral("A"));
    a.setWidth(128);
    a.setheight(128);
    CabinetData b(a);
    b.setCabinet(QStringLiteral("B"));
    library->appendCabinets({&a, &b});
    // The buttons have no parent and are declared before the frame, so they outlive it.
    CabinetButton onBoard(nullptr, BtnCabinetType);
    onBoard.setMakerName(QStringLiteral("TickM"));
    onBoard.setCabinetName(QStringLiteral("A"));
    onBoard.setCabinetSize(128, 128);
    CabinetButton otherSize(nullptr, BtnCabinetType);
    otherSize.setMakerName(QStringLiteral("TickM"));
    otherSize.setCabinetName(QStringLiteral("B"));
    otherSize.setCabinetSize(64, 64);
    CabinetButton add(nullptr, BtnAddCabinet);
    CabinetManageFrame frame;
    frame.setBoardCabinets({&onBoard, &otherSize, &add});
    QStringList ticked;
    for (const CabinetData* record : frame.checkedCabinets())
        ticked << record->getFactory() + QLatin1Char('/') + record->getCabinet();
    QCOMPARE(ticked, QStringList{QStringLiteral("TickM/A")});
    QCOMPARE(frame.size(), QSize(400, 500));
}

// Goes through the refusals of the library window: deleting with nothing ticked, deleting with
// everything ticked, and editing several at once. The last one needs at least two records in the
// library.
void TestCabinetDialogs::libraryDeleteGuards()
{
    CabinetManageFrame frame;
    QTreeWidget* tree = frame.tree();
    // The tree has two levels, groups at the top and cabinets below them. The ticks are set on the
    // cabinets.
    auto tickAll = [tree](Qt::CheckState state) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                tree->topLevelItem(i)->child(j)->setCheckState(0, state);
    };
    const int before = CabinetLibraryManager::getInstance()->getCabinetList().size();
    {
        Answers answers(1);
        tickAll(Qt::Unchecked);
        frame.slotDeleteCabinet();
        QVERIFY(answers.askedFor(QStringLiteral("请选择需要删除的箱体")));
    }
    {
        // The box is answered with yes, and still nothing may be deleted: the record count has to
        // stay as it was.
        Answers answers(1);
        tickAll(Qt::Checked);
        frame.slotDeleteCabinet();
        QVERIFY(answers.askedFor(QStringLiteral("箱体不能全部删除")));
        QCOMPARE(CabinetLibraryManager::getInstance()->getCabinetList().size(), before);
    }
    {
        // Every cabinet is still ticked from the block above, which is what makes the edit a
        // request for several.
        Answers answers(0);
        frame.slotEditCabinet();
        QVERIFY(answers.askedFor(QStringLiteral("不支持多个箱体同时修改")));
    }
}

void TestCabinetDialogs::librarySelectionInGroupOrder()
{
    CabinetData z;
    z.setFactory(QStringLiteral("SelZ"));
    z.setCabinet(QStringLiteral("Z1"));
    z.setWidth(64);
    z.setheight(64);
    CabinetData y(z);
    y.setFactory(QStringLiteral("SelY"));
    y.setCabinet(QStringLiteral("Y1"));
    CabinetData z2(z);
    z2.setCabinet(QStringLiteral("Z2"));
    // Added in the order Z1, Y1, Z2, so that the expected result Z1, Z2, Y1 can come about by
    // grouping and not by the order of adding.
    CabinetLibraryManager::getInstance()->appendCabinets({&z, &y, &z2});
    CabinetManageFrame frame;
    QTreeWidget* tree = frame.tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = tree->topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j) {
            const QString name = CabinetManageFrame::recordOf(group->child(j))->getCabinet();
            // Also clears every other row, since records of earlier tests would otherwise turn up
            // in the selection.
            group->child(j)->setCheckState(0, name == "Z2" || name == "Y1" || name == "Z1" ? Qt::Checked : Qt::Unchecked);
        }
    }
    QSignalSpy selected(&frame, &CabinetManageFrame::signal_selectCabinets);
    frame.accept();
    QCOMPARE(selected.count(), 1);
    QStringList names;
    for (const CabinetData* record : frame.getSelectedCabinets())
        names << record->getCabinet();
    // Group by group: SelZ's two (added first), then SelY's.
    QCOMPARE(names, (QStringList{"Z1", "Z2", "Y1"}));
    // Every row is the library's own record.
    for (const CabinetData* record : frame.getSelectedCabinets())
        QVERIFY(CabinetLibraryManager::getInstance()->getCabinetList().contains(const_cast<CabinetData*>(record)));
}

// Adds a type without a file, then edits that same type to take one. The pointer found after
// adding is used throughout, so the edit has to change the library's record in place and not swap
// it for a new one.
void TestCabinetDialogs::libraryAddBindsToLibraryCopy()
{
    CabinetManageFrame frame;
    // Its own answerer is replaced on the next line. The object is kept for its destructor, which
    // restores the earlier dialog answerer and clears the file answerer even when a check ends the
    // test early.
    Answers answers(1);
    // Plays the user: an editor is filled in and accepted, and its result is returned as the
    // dialog's answer. Other dialogs get a yes.
    ModalSeam::setDialogAnswerer([](QDialog* dialog) {
        auto* editor = qobject_cast<CabinetEditFrame*>(dialog);
        if (!editor)
            return 1;
        CabinetEditFrameProbe::fileBox(*editor)->setChecked(false);
        CabinetEditFrameProbe::factory(*editor)->setText(QStringLiteral("AddM"));
        CabinetEditFrameProbe::name(*editor)->setText(QStringLiteral("Added"));
        CabinetEditFrameProbe::width(*editor)->setValue(160);
        editor->accept();
        return editor->result();
    });
    frame.slotAddCabinet();
    // A freshly added type comes back ticked, so it is looked for among the checked ones. The loop
    // keeps the last match and leaves the pointer null if there is none.
    CabinetData* added = nullptr;
    for (CabinetData* record : frame.checkedCabinets())
        added = record->getCabinet() == QLatin1String("Added") ? record : added;
    QVERIFY(added);
    QVERIFY(CabinetLibraryManager::getInstance()->getCabinetList().contains(added));
    QCOMPARE(added->getWidth(), 160);
    // The same maker and name again: the editor is told it is taken, anywhere in the library.
    QVERIFY(CabinetLibraryManager::getInstance()->hasCabinet(QStringLiteral("AddM"), QStringLiteral("Added")));

    // The file-less type edited to take a 64 x 32 file: the entry takes the
    // file's pixel size with it, the size its cards are configured for.
    for (int i = 0; i < frame.tree()->topLevelItemCount(); ++i) {
        // Compares record pointers and not names, and unticks everything else, because
        // slotEditCabinet() refuses more than one ticked cabinet.
        QTreeWidgetItem* group = frame.tree()->topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j)
            group->child(j)->setCheckState(
                0, CabinetManageFrame::recordOf(group->child(j)) == added ? Qt::Checked : Qt::Unchecked);
    }
    const QString file = makeTypeFile(m_files.path(), QStringLiteral("attached.rcfgx"), 64, 32);
    ModalSeam::setFileAnswerer([&file](const ModalSeam::FileQuestion&) { return file; });
    // From here on the editor gets a file in place of typed values. The box is ticked before
    // reading, and the file's 64 x 32 must then replace the width of 160 set earlier.
    ModalSeam::setDialogAnswerer([](QDialog* dialog) {
        auto* editor = qobject_cast<CabinetEditFrame*>(dialog);
        if (!editor)
            return 1;
        CabinetEditFrameProbe::fileBox(*editor)->setChecked(true);
        editor->slotReadRCFGFile();
        editor->accept();
        return editor->result();
    });
    frame.slotEditCabinet();
    ModalSeam::setFileAnswerer({});
    QVERIFY(QFileInfo(added->getFilePath()).isFile());
    QCOMPARE(added->getWidth(), 64);
    QCOMPARE(added->getheight(), 32);
    QFile::remove(added->getFilePath());
}

// The library's index on a full disk: the change made in the library
// window says that it was not saved, and the index on disk stays as it was.
void TestCabinetDialogs::libraryIndexFailureIsShown_data()
{
    // Selects the slot that runs while writing fails: slotAddCabinet() for true,
    // slotDeleteCabinet() for false.
    QTest::addColumn<bool>("add");
    QTest::newRow("add") << true;
    QTest::newRow("delete") << false;
}

void TestCabinetDialogs::libraryIndexFailureIsShown()
{
    QFETCH(bool, add);
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    CabinetData spare;
    spare.setFactory(QStringLiteral("FullM"));
    spare.setCabinet(QStringLiteral("Spare"));
    spare.setWidth(64);
    spare.setheight(64);
    // This function runs once per row and the library keeps its records between them, so Spare is
    // added only where it is missing.
    if (!library->hasCabinet(spare.getFactory(), spare.getCabinet()))
        library->appendCabinets({&spare});
    // Brings the index up to date first, so that the bytes read next are a known state to compare
    // with.
    QVERIFY(library->saveIndex());
    QFile index(library->getIndexPath());
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QByteArray before = index.readAll();
    index.close();

    CabinetManageFrame frame;
    QStringList asked;
    // Set without an Answers object, so it has to be taken out by hand below. The editor is filled
    // in silently, while other dialogs are recorded and answered with yes, which also confirms a
    // delete.
    ModalSeam::setDialogAnswerer([&asked](QDialog* dialog) {
        if (auto* editor = qobject_cast<CabinetEditFrame*>(dialog)) {
            CabinetEditFrameProbe::fileBox(*editor)->setChecked(false);
            CabinetEditFrameProbe::factory(*editor)->setText(QStringLiteral("FullM"));
            CabinetEditFrameProbe::name(*editor)->setText(QStringLiteral("Unsaved"));
            editor->accept();
            return editor->result();
        }
        asked << textOf(dialog);
        return 1;
    });
    for (int i = 0; i < frame.tree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = frame.tree()->topLevelItem(i);
        // Ticks Spare alone. With nothing or everything ticked, the delete would be refused before
        // it ever reached the index.
        for (int j = 0; j < group->childCount(); ++j)
            group->child(j)->setCheckState(0, CabinetManageFrame::recordOf(group->child(j))->getCabinet()
                                                      == QLatin1String("Spare")
                                                  ? Qt::Checked
                                                  : Qt::Unchecked);
    }
    // The slot runs inside the stretch where writes fail, so the attempt to save the index falls
    // into it. The returned value has to be true for the test to count.
    QVERIFY(FullDisk::whileWritesFail([&] {
            if (add)
                frame.slotAddCabinet();
            else
                frame.slotDeleteCabinet();
    }));
    // The answerer refers to the local list asked, so it must be gone before the function returns.
    ModalSeam::setDialogAnswerer({});
    bool shown = false;
    for (const QString& text : asked)
        shown = shown || text.contains(QStringLiteral("箱体库保存失败："));
    QVERIFY2(shown, qPrintable(asked.join(QLatin1Char('/'))));
    QVERIFY(index.open(QIODevice::ReadOnly));
    QCOMPARE(index.readAll(), before);
    // Writing works again at this point, so the index is saved anew and the next test does not
    // start from an outdated one.
    QVERIFY(library->saveIndex());
}

namespace {
// The index's record of a type, by its maker: property name to text.
QMap<QString, QString> indexedType(const QString& indexPath, const QString& factory)
{
    QMap<QString, QString> values;
    QFile file(indexPath);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return values;
    for (QDomElement entry = document.documentElement().firstChildElement(QStringLiteral("CabinetData"));
         !entry.isNull(); entry = entry.nextSiblingElement(QStringLiteral("CabinetData"))) {
        // Entries of the same maker would be merged, the later values winning, so the maker asked
        // for should occur once.
        if (entry.firstChildElement(QStringLiteral("Factory")).text() != factory)
            continue;
        for (QDomElement field = entry.firstChildElement(); !field.isNull(); field = field.nextSiblingElement())
            values.insert(field.tagName(), field.text());
    }
    return values;
}

// Finds a button by its exact tooltip, which ties the callers to the wording shown on screen. The
// result is null when none matches, and the callers click it without checking.
QToolButton* toolButtonOf(QWidget* dialog, const QString& tip)
{
    for (QToolButton* button : dialog->findChildren<QToolButton*>()) {
        if (button->toolTip() == tip)
            return button;
    }
    return nullptr;
}
} // namespace

// The delivered 128 x 256 type file (500 x 1000 mm, pitch 3.90625 mm) added
// as a user adds it: the board's add button opens the library, "添加" the
// editor, the maker typed, the file chosen with the browse button, "添加"
// and "确定" clicked. The index and the type hold the file's values, not the
// editor's two-decimal box; an edit of the name keeps them.
void TestCabinetDialogs::libraryAddFromFileKeepsItsPitch()
{
    QTemporaryDir config;
    QVERIFY(SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), config.path()));
    // The directory macro must expand to a string literal, because it is joined to the path at
    // compile time.
    const QString file = QStringLiteral(TESSMATE_BIN_DIR "/rcfgxFile/Tessmate/Indoor_500x1000.rcfgx");
    QVERIFY(QFileInfo::exists(file));
    const QString factory = QStringLiteral("PitchMaker");
    MainWindow window(nullptr);
    CabinetButton* add = window.widgets().controlBoard()->strip()->addCabinetButton();
    QVERIFY(add);

    // Steers the answerer below: while it is empty the dialogs add a type, and once it holds a
    // name they edit that type and enter the new name.
    QString rename;
    QStringList boxes;
    ModalSeam::setFileAnswerer([&file](const ModalSeam::FileQuestion&) { return file; });
    // Called in a nested way. The click on the board's button opens the library, the answerer
    // clicks a tool button there, and this opens the editor and calls the answerer again before
    // the first call has returned. It refers to local variables, so it has to be cleared before
    // they go.
    ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        if (auto* editor = qobject_cast<CabinetEditFrame*>(dialog)) {
            LineEditEx* maker = CabinetEditFrameProbe::factory(*editor);
            LineEditEx* name = CabinetEditFrameProbe::name(*editor);
            if (rename.isEmpty()) {
                // Click, select all, then type, so that any text already in the field is replaced
                // and not added to.
                QTest::mouseClick(maker, Qt::LeftButton);
                QTest::keyClick(maker, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(maker, factory);
                QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ViewPushBtnInDialog")),
                                  Qt::LeftButton);
            } else {
                QTest::mouseClick(name, Qt::LeftButton);
                QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(name, rename);
            }
            QTest::mouseClick(editor->getSaveButton(), Qt::LeftButton);
            return editor->result();
        }
        if (auto* library = qobject_cast<CabinetManageFrame*>(dialog)) {
            if (rename.isEmpty()) {
                QTest::mouseClick(toolButtonOf(library, QStringLiteral("添加")), Qt::LeftButton);
            } else {
                // Only the added type ticked, then "编辑".
                const QList<QTreeWidgetItem*> rows
                    = library->tree()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
                // The wildcard search also returns the group rows. They have no parent and are
                // skipped, as recordOf() is meant for cabinet rows.
                for (QTreeWidgetItem* row : rows) {
                    if (row->parent())
                        row->setCheckState(0, CabinetManageFrame::recordOf(row)->getFactory() == factory
                                                  ? Qt::Checked
                                                  : Qt::Unchecked);
                }
                QTest::mouseClick(toolButtonOf(library, QStringLiteral("编辑")), Qt::LeftButton);
            }
            // The editor opened above has closed by now, so the OK button takes over a library
            // that already holds the change.
            QTest::mouseClick(library->okButton(), Qt::LeftButton);
            return library->result();
        }
        // Collects message boxes that nobody expects here; the list has to be empty at the end.
        boxes << textOf(dialog);
        return 1;
    });
    // Returns after the whole chain of dialogs has finished, so the new type can be looked up
    // right away.
    QTest::mouseClick(add, Qt::LeftButton);
    const auto stored = [&factory]() -> CabinetData* {
        for (CabinetData* entry : CabinetLibraryManager::getInstance()->getCabinetList())
            if (entry->getFactory() == factory)
                return entry;
        return nullptr;
    };
    CabinetData* type = stored();
    QVERIFY2(type, qPrintable(boxes.join(QLatin1Char('/'))));
    // Nobody typed a name in the first round, so it comes from the file.
    QCOMPARE(type->getCabinet(), QStringLiteral("Indoor_500x1000"));
    QCOMPARE(type->getWidth(), 128);
    QCOMPARE(type->getheight(), 256);
    const QString index = CabinetLibraryManager::getInstance()->getIndexPath();
    // The first pass checks the type after adding, the second after renaming. Both ask for the
    // same physical values in the record and in the index, which is read again each time.
    for (int pass = 0; pass < 2; ++pass) {
        // 500 mm over 128 px and 1000 mm over 256 px both give 3.90625, which a float holds
        // exactly. A value that had gone through the two-decimal box would be 3.91 and fail.
        QCOMPARE(type->getcabinetPointspace(), 3.90625f);
        QCOMPARE(type->getcabinetsize(), 500.0f);
        QCOMPARE(type->getcabinetHsize(), 1000.0f);
        const QMap<QString, QString> indexed = indexedType(index, factory);
        QCOMPARE(indexed.value(QStringLiteral("cabinetPointspace")).toDouble(), 3.90625);
        QCOMPARE(indexed.value(QStringLiteral("cabinetsize")).toDouble(), 500.0);
        QCOMPARE(indexed.value(QStringLiteral("cabinetHsize")).toDouble(), 1000.0);
        if (pass == 1)
            break;
        // The type renamed in the editor, its physical values left alone.
        rename = QStringLiteral("Indoor P3.9");
        // Runs the dialogs again, this time with rename set, so they follow the edit path. The
        // name is then read through the old pointer, which holds because the record is edited in
        // place.
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(type->getCabinet(), rename);
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('/'))));
    ModalSeam::setDialogAnswerer({});
    ModalSeam::setFileAnswerer({});
    // The path is read from the record, so the file is removed before the record is deleted from
    // the library.
    QFile::remove(type->getFilePath());
    CabinetLibraryManager::getInstance()->deleteCabinets({type});
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestCabinetDialogs)
#include "tst_cabinet_dialogs.moc"
