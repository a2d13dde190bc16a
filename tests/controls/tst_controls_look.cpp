// The kit's shared look: font texts, colour texts in generated sheets, the
// image resources, and that every resource the sources name exists.
#include "CabinetButton.h"
#include "ComboBoxEx.h"
#include "DefineCommonData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Ends with a slash, so callers append a folder and file name directly. The leading colon makes Qt
// read from the resources built into the program, not from disk.
const QString kRoot = QStringLiteral(":/Resource/Images/globalResource/");

// Joins base, suffix and extension in the order of the suffixes: "up_" with normal and pressed
// gives up_normal.png and up_pressed.png.
QStringList expand(const QString& base, const QStringList& suffixes, const QString& ext = QStringLiteral(".png"))
{
    QStringList out;
    for (const QString& s : suffixes)
        out << base + s + ext;
    return out;
}

// The kit's image table, folder by folder, as the look defines it.
QMap<QString, QStringList> imageTable()
{
    // Keys are folders under kRoot, values the file names in them. Resource names are matched
    // exactly, including case, so an entry has to be spelled just as its file is. The load, size
    // and state tests all take their files from here, so a new entry is covered by them without
    // further code.
    const QStringList four = {"disable", "hover", "normal", "pressed"};
    const QStringList three = {"hover", "normal", "pressed"};
    QMap<QString, QStringList> t;
    t["addBtn"] = QStringList{"ADD_hover.png", "ADD_normal.png", "ADD_pressed.png", "box-add_disable.png",
                              "box-add_disableDouble.png", "box-add_normal.png", "box-add_normalDouble.png"};
    t["addCabinetRow"] = QStringList{"row_disable.png", "row_disableDouble.png", "row_hover.png", "row_normal.png",
                                     "row_normalDouble.png", "row_normalSmall.png", "row_pressed.png"};
    // The empty suffix stands for the plain file, so each side yields nine names, from btn_L.png
    // to btn_L_pressedDouble.png.
    const QStringList arrowSuffixes = {"", "_disable", "_disableDouble", "_hover", "_hoverDouble",
                                       "_normal", "_normalDouble", "_pressed", "_pressedDouble"};
    t["arrow"] = expand("btn_L", arrowSuffixes) + expand("btn_R", arrowSuffixes);
    t["checkbox"] = expand("checked_", four) + expand("partCheck_", four) + expand("unCheck_", four);
    t["combBox"] = QStringList{"combBox_disabled.png", "combBox_down.png", "combBox_normal.png",
                               "toolBarComboBox_down.png"};
    QStringList drawer;
    for (const char* kind : {"btn_Port_", "btn_coaxial_"}) {
        // Two kinds, four states and sixteen numbers make 128 names such as btn_Port_hover_7.png.
        // The first arg call fills the two words together and the second fills the number.
        for (const char* state : {"normal_", "hover_", "pressed_", "disabled_"})
            for (int n = 1; n <= 16; ++n)
                drawer << QStringLiteral("%1%2%3.png").arg(QLatin1String(kind), QLatin1String(state)).arg(n);
        // The unnumbered files come in three states only; there is no hover entry among them.
        drawer += expand(QLatin1String(kind), {"normal", "pressed", "disabled"});
    }
    drawer += expand("btn_open_", {"normal", "hover", "Pressed"}) + expand("btn_close_", {"normal", "hover", "Pressed"});
    drawer += QStringList{"btn_settings_normalDouble.png", "btn_settings_hoverDouble.png",
                          "btn_settings_pressedDouble.png", "btn_settings_pressed.png", "btn_settings_pressed@2x.png"};
    drawer += expand("delete_", {"normal", "hover", "pressed", "disabled"});
    drawer += expand("btn_Left_", {"normal", "pressed"}) + expand("btn_Right_", {"normal", "pressed"});
    drawer += QStringList{"CheckBox_check.png", "CheckBox_partCheck.png", "CheckBox_partCheck_diabled.png",
                          "CheckBox_partCheck_hover.png", "CheckBox_uncheck.png", "checkbox_checked_hover.png",
                          "checkbox_normal.png", "checkbox_pressed.png", "checkbox_unchecked_hover.png",
                          "checked_disabled_hover.png", "unchecked_hover.png", "close.png", "open.png",
                          "coaxial.png", "netport.png", "settings_normal.png", "settings_pressed.png"};
    t["drawer"] = drawer;
    t["dropDown"] = QStringList{"dropDown.png", "dropDown_normal_linux.png", "dropDown_pressed_linux.png"};
    t["enterBtn"] = expand("btn_settings_guide_", three);
    t["listwidget"] = QStringList{"Loading_2.gif", "pathWarning.png"} + expand("btn_fold_", three)
        + expand("btn_unfold_", three) + expand("btn_refresh_guide_", three) + expand("btn_settings_guide_", three)
        + expand("trash_", three);
    t["messageBox"] = QStringList{"error.png", "information.png", "question.png", "waring.png"};
    t["radiobutton"] = QStringList{
        "checked.png", "unchecked.png", "disabled_checked.png", "disabled_unchecked.png", "radiobutton_check.png",
        "radiobutton_check_hover.png", "radiobutton_checked.png", "radiobutton_selected_disable.png",
        "radiobutton_uncheck.png", "radiobutton_uncheck_hover.png", "radiobutton_unselected.png",
        "radiobutton_unselected_2x.png", "radiobutton_unselected_disable.png",
        "radiobutton_unselected_disable_2x.png", "radiobutton_unselected_hover.png",
        "radiobutton_unselected_hover_2x.png"};
    t["scrollbar"] = expand("up_", {"normal", "pressed"}) + expand("down_", {"normal", "pressed"})
        + expand("left_", {"normal", "pressed"}) + expand("right_", {"normal", "pressed"});
    // A list of its own because these files say "disabled", whereas the four-state list above says
    // "disable".
    const QStringList spin = {"disabled", "hover", "normal", "pressed"};
    t["spinbox"] = expand("up_", spin) + expand("down_", spin);
    t["tableWidget"] = QStringList{"check.png", "unchecked.png"};
    t["tabwidget"] = expand("add_", three) + expand("tab_closed_", three) + expand("tab_left_", three)
        + expand("tab_right_", three);
    t["titletbarbutton"] = expand("btn_close_", three) + expand("btn_max_", three) + expand("btn_mix_", three)
        + expand("btn_return_", three);
    t["toolbutton"] = QStringList{"add_normal.png", "add_pressed.png", "cabinetchanged.png", "cursor.png",
                                  "mouseAdd.png"};
    t["triggleBtn"] = QStringList{"triggleBtn.png"};
    t["kRelay"] = QStringList{"clear.png", "save.png", "template_clear_drag.png"};
    return t;
}

QImage load(const QString& path)
{
    // Both images of a comparison are brought to one pixel format, so a difference in how the
    // files are stored does not count as a difference in looks. A file that cannot be read gives a
    // null image, and two null images compare equal.
    QImageReader reader(path);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Every style sheet of a widget and its children, joined.
QString allSheets(const QWidget& widget)
{
    // findChildren descends through all levels, so sheets set on nested parts are included. Only
    // sheets set on a widget itself are collected, and they are joined without a separator, which
    // is enough for searching colour texts.
    QString sheets = widget.styleSheet();
    for (const QWidget* child : widget.findChildren<QWidget*>())
        sheets += child->styleSheet();
    return sheets;
}

} // namespace

// The table checks with one row per file use data slots, so one bad image does not hide the rest.
// The state and source checks compare many files with each other and walk their lists within a
// single test.
class TestControlsLook : public QObject
{
    Q_OBJECT

private slots:
    void fontTexts();
    void colourTextsInSheets();
    void tableImagesLoad_data();
    void tableImagesLoad();
    void doubleSizes_data();
    void doubleSizes();
    void stateVariantsDiffer();
    void loadingAnimation();
    void resourceLiteralsExist();
};

void TestControlsLook::fontTexts()
{
    QCOMPARE(DefineCommonData::getNormalFont(), QStringLiteral("SimSun Arial"));
    // 10.5pt, a blank, the quoted family, a trailing blank; 12pt with two blanks.
    const QString family = QString(QChar(0x5FAE)) + QChar(0x8F6F) + QChar(0x96C5) + QChar(0x9ED1);
    QCOMPARE(DefineCommonData::getBigFont(), QStringLiteral("10.5pt \"") + family + QStringLiteral("\" "));
    QCOMPARE(DefineCommonData::getBiggerFont(), QStringLiteral("12pt  \"") + family + QStringLiteral("\" "));
    QVERIFY(!DefineCommonData::getBigFont().contains(QStringLiteral("14pt")));
    // Texts are new on every call: changing one leaves the next untouched.
    QString copy = DefineCommonData::getNormalFont();
    copy.append(QLatin1Char('x'));
    QCOMPARE(DefineCommonData::getNormalFont(), QStringLiteral("SimSun Arial"));
}

void TestControlsLook::colourTextsInSheets()
{
    // Opaque colours become #rrggbb, others #aarrggbb, in every generated sheet.
    ComboBoxEx combo;
    // Alpha 128 is 80 in hex and comes first, followed by 230 = e6, 112 = 70 and 7 = 07.
    combo.setBorderNormalColor(QColor(230, 112, 7, 128));
    QVERIFY(allSheets(combo).contains(QStringLiteral("#80e67007")));
    combo.setBorderNormalColor(QColor(230, 112, 7));
    QVERIFY(allSheets(combo).contains(QStringLiteral("#e67007")));
    // The hash sign keeps the two forms apart: "#e67007" is not contained in "#80e67007". The old
    // colour must be gone, so a setter has to rebuild the sheet and not append to it.
    QVERIFY(!allSheets(combo).contains(QStringLiteral("#80e67007")));

    CabinetButton cabinet(nullptr, ButtonType(0));
    cabinet.setCabinetNormalBgColor(QColor(230, 112, 7, 128));
    QVERIFY(allSheets(cabinet).contains(QStringLiteral("#80e67007")));
    cabinet.setCabinetNormalBgColor(QColor(230, 112, 7));
    QVERIFY(allSheets(cabinet).contains(QStringLiteral("#e67007")));
    QVERIFY(!allSheets(cabinet).contains(QStringLiteral("#80e67007")));
}

void TestControlsLook::tableImagesLoad_data()
{
    QTest::addColumn<QString>("path");
    const auto table = imageTable();
    // A row is named by folder and file, such as arrow/btn_L.png, so a failure points at the image
    // directly.
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        for (const QString& file : it.value())
            QTest::newRow(qPrintable(it.key() + QLatin1Char('/') + file)) << kRoot + it.key() + QLatin1Char('/') + file;
}

void TestControlsLook::tableImagesLoad()
{
    QFETCH(QString, path);
    // Checked before decoding, so a missing file and a damaged one fail at different lines.
    QVERIFY(QFile::exists(path));
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(image.width() >= 8 && image.height() >= 8);
    // Placeholders are drawn, not blank: some pixels are visible.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            visible += qAlpha(argb.pixel(x, y)) > 0;
    // At least one pixel in forty must have some opacity. A 40 x 40 image has 1600 pixels and so
    // needs 40 visible ones.
    QVERIFY(visible * 40 >= argb.width() * argb.height());
}

void TestControlsLook::doubleSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size"); // invalid: twice the size of "base"
    QTest::addColumn<QString>("base");
    // These sizes are given outright; the base column stays empty and is not used when a size is
    // valid.
    QTest::newRow("box-add") << "addBtn/box-add_normal.png" << QSize(40, 40) << QString();
    QTest::newRow("box-add double") << "addBtn/box-add_normalDouble.png" << QSize(80, 80) << QString();
    QTest::newRow("settings") << "drawer/btn_settings_pressed.png" << QSize(43, 42) << QString();
    for (const char* s : {"normal", "hover", "pressed"})
        QTest::addRow("settings %s double", s) << QStringLiteral("drawer/btn_settings_%1Double.png").arg(QLatin1String(s))
                                               << QSize(86, 84) << QString();
    QTest::newRow("settings @2x") << "drawer/btn_settings_pressed@2x.png" << QSize(86, 84) << QString();

    // Every other Double / _2x file is its base file at twice the size.
    const auto table = imageTable();
    // The first group is the name without its marker: row_disableDouble.png gives row_disable, and
    // radiobutton_unselected_2x.png gives radiobutton_unselected. Names with @2x do not match and
    // need a row of their own above.
    const QRegularExpression doubled(QStringLiteral("^(.*?)(Double|_2x)\\.png$"));
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        for (const QString& file : it.value()) {
            const auto m = doubled.match(file);
            // The settings images already have fixed sizes in the rows above.
            if (!m.hasMatch() || file.startsWith(QLatin1String("btn_settings_")))
                continue;
            const QString base = it.key() + QLatin1Char('/') + m.captured(1) + QStringLiteral(".png");
            // A doubled file whose base is not in the table has nothing to be compared with and
            // gets no row.
            if (!it.value().contains(m.captured(1) + QStringLiteral(".png")))
                continue;
            QTest::newRow(qPrintable(it.key() + QLatin1Char('/') + file))
                << it.key() + QLatin1Char('/') + file << QSize() << base;
        }
    }
}

void TestControlsLook::doubleSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QString, base);
    // Asks the reader for the size without decoding the picture.
    const QSize actual = QImageReader(kRoot + path).size();
    if (size.isValid())
        QCOMPARE(actual, size);
    else
        QCOMPARE(actual, QImageReader(kRoot + base).size() * 2);
}

void TestControlsLook::stateVariantsDiffer()
{
    // Files that differ only in their state word must look different, or a
    // hover or a press would show nothing.
    const QRegularExpression state(QStringLiteral("(?<=_)(normal|hover|pressed|Pressed|disabled|disable|diabled)(?=Double|_|\\.)"));
    const auto table = imageTable();
    int groups = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QMap<QString, QStringList> byShape;
        for (const QString& file : it.value()) {
            QString key = file;
            // Files with the same name apart from the state fall under one key:
            // btn_Port_normal_7.png and btn_Port_hover_7.png both become btn_Port_*_7.png. The
            // number and "Double" stay in the key, so different numbers or sizes are not compared
            // with each other.
            key.replace(state, QStringLiteral("*"));
            // An unchanged name holds no state word and is left out.
            if (key != file)
                byShape[key] << file;
        }
        for (const QStringList& members : byShape) {
            if (members.size() < 2)
                continue;
            ++groups;
            for (int i = 0; i < members.size(); ++i) {
                // Starting at i + 1 compares each pair once, which makes six comparisons for a
                // group of four states.
                for (int j = i + 1; j < members.size(); ++j) {
                    const QImage a = load(kRoot + it.key() + QLatin1Char('/') + members.at(i));
                    const QImage b = load(kRoot + it.key() + QLatin1Char('/') + members.at(j));
                    QVERIFY2(a != b, qPrintable(it.key() + QLatin1String(": ") + members.at(i)
                                                + QLatin1String(" looks like ") + members.at(j)));
                }
            }
        }
    }
    // Guards against an empty success: if the pattern stopped matching, no images would be
    // compared and the loop would pass. The numbered drawer files alone make 2 x 16 = 32 groups.
    QVERIFY(groups > 60);
}

void TestControlsLook::loadingAnimation()
{
    QMovie movie(kRoot + QStringLiteral("listwidget/Loading_2.gif"));
    QVERIFY(movie.isValid());
    // One frame would be a still picture, so at least two are required.
    QVERIFY(movie.frameCount() > 1);
    QVERIFY(movie.jumpToFrame(0));
    // Kept as its own image before the movie moves on, because currentImage() then returns the
    // next frame.
    const QImage first = movie.currentImage();
    QVERIFY(movie.jumpToNextFrame());
    QVERIFY(!first.isNull());
    QVERIFY(first != movie.currentImage());
    QVERIFY(first.hasAlphaChannel());
}

void TestControlsLook::resourceLiteralsExist()
{
    // The sources are read from disk when the test runs, so the source tree must be present where
    // the macro from the build points. The existence check keeps a wrong path from looking like a
    // folder without faults.
    const QDir sources(QStringLiteral(TESSMATE_FIXTURES "/../../libs/controls"));
    QVERIFY(sources.exists());
    QStringList compiled;
    // Collects what is really built into the program, at any depth. The iterator also returns
    // folders, so a path that stops at a folder name can be matched too.
    for (QDirIterator it(QStringLiteral(":/Resource"), QDirIterator::Subdirectories); it.hasNext();)
        compiled << it.next();
    QVERIFY(compiled.size() > 300);

    // A path ends at a quote, bracket, blank or an argument marker; a path
    // without an extension is the start of names completed at run time.
    const QRegularExpression literal(QStringLiteral(":/Resource/[^\"')\\s%]*"));
    // Tells a complete file name, which must exist exactly, from the mere start of one.
    const QRegularExpression image(QStringLiteral("\\.(png|gif|jpg|svg)$"));
    // The host program's own tree (":/Resource/Image/...") and files on disk
    // beside the program ("/Resource/image/...") are not the kit's.
    const QRegularExpression foreign(QStringLiteral("(:/Resource/Image/|/Resource/image/)[^\"')\\s]*"));
    // Names put together at run time still carry their file-name tail.
    const QRegularExpression tail(QStringLiteral("[A-Za-z0-9_@\\-]+\\.(png|gif)"));
    int checked = 0;
    QStringList missing;
    // Only sources and headers directly in this folder are read, not those in subfolders.
    for (const QString& name : sources.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
        QFile file(sources.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        // Removed before both scans, or the file-name tails of these paths would still be searched
        // among the kit's images. ":/Resource/Images/" is not affected, because the pattern wants
        // a slash right after "Image".
        text.remove(foreign);
        for (auto it = literal.globalMatch(text); it.hasNext();) {
            const QString path = it.next().captured(0);
            ++checked;
            // A start such as ".../drawer/btn_Port_" is accepted when some longer built-in path
            // begins with it, for example the one ending in btn_Port_normal_1.png.
            const bool found = image.match(path).hasMatch()
                ? QFile::exists(path)
                : std::any_of(compiled.cbegin(), compiled.cend(),
                              [&](const QString& c) { return c.startsWith(path) && c != path; });
            if (!found)
                missing << name + QLatin1String(": ") + path;
        }
        // Looks at the whole text again, so complete paths are checked a second time by their file
        // name. The folder plays no part here: it is enough that some built-in path ends with the
        // tail.
        for (auto it = tail.globalMatch(text); it.hasNext();) {
            const QString end = it.next().captured(0);
            ++checked;
            if (std::none_of(compiled.cbegin(), compiled.cend(), [&](const QString& c) { return c.endsWith(end); }))
                missing << name + QLatin1String(": ...") + end;
        }
    }
    // If the patterns found next to nothing, an empty list of missing names would prove nothing.
    QVERIFY(checked > 20);
    // Misses are gathered and reported together, one per line with the source file's name, so a
    // single run shows the full list.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// The combo box and the cabinet button are widgets, so this program too needs the QApplication
// that the macro creates.
QTEST_MAIN(TestControlsLook)
#include "tst_controls_look.moc"
