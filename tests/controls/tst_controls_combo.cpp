/*
 * Drives ComboBoxEx, ComboboxItem and CheckBoxEx through their public functions and checks what
 * comes out: style sheets, signals, tool tips and grabbed pixels. One literal sheet serves as the
 * base, and expected sheets are derived from it by text replacement, so a change to the sheet's
 * layout touches many checks at once. Two pictures are written to a temporary directory before the
 * other test functions run, and those load them by path. Apart from these paths the test functions
 * share no state, since each builds its own widgets.
 */
#include <QtTest>

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "ComboboxItem.h"

namespace {

// The sheet of a box with its initial members, written out in full.
const QString initialSheet = QStringLiteral(
    "QComboBox{combobox-popup: 0;border:1px solid #999999;border-radius:2px;background:#1f1f1f;"
    "padding-left: 8px;color:#e6e6e6;font: SimSun Arial;}"
    "QComboBox:hover{border:1px solid #e67007;background:#1f1f1f;padding-left: 8px;color:#ffffff;"
    "font: SimSun Arial;}"
    "QComboBox:checked:pressed{border:1px solid #1d1d20;background:#2b2b2b;padding-left: 8px;"
    "color:#ffffff;font: SimSun Arial;}"
    "QComboBox:disabled{border:1px solid #e67007;background:#0b0b0b;color:#4c4c4c;font: SimSun Arial;}"
    "QComboBox QAbstractItemView{background:#1f1f1f;outline:none;}"
    "QComboBox QAbstractItemView::item{height:24px;color:#e6e6e6;font: SimSun Arial;"
    "selection-background-color:#e67007;}"
    "QComboBox::down-arrow{image:url(:/Resource/Images/globalResource/combBox/combBox_normal.png);"
    "subcontrol-position:right;subcontrol-origin: padding;}"
    "QComboBox::down-arrow:disabled{image:url(:/Resource/Images/globalResource/combBox/combBox_disabled.png);}"
    "QComboBox::down-arrow:on{image:url(:/Resource/Images/globalResource/combBox/combBox_down.png);}"
    "QComboBox::drop-down{border:0px;min-width: 0px;}"
    "QListView{min-width:0px;}QListView::item{background:#1f1f1f;}QListView::item:hover{background:#e67007;}");

using Setter = std::function<void(ComboBoxEx&)>;
using Edits = QList<QPair<QString, QString>>;

// Returns the full path, or an empty string when saving fails, so the caller has one value to
// check. QPixmap needs a running GUI application, which rules out calling this while static
// objects are initialised.
QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size, QColor colour)
{
    QPixmap picture(size);
    picture.fill(colour);
    const QString path = dir.filePath(name);
    if (!picture.save(path, "PNG"))
        return QString();
    return path;
}

// Null when the box has no list widget yet, or when the row's widget is not a ComboboxItem. The
// tests dereference the result directly, so they ask just for rows they have added.
ComboboxItem* pictureItem(ComboBoxEx& box, int row)
{
    QListWidget* list = box.getPListWidget();
    return list ? qobject_cast<ComboboxItem*>(list->itemWidget(list->item(row))) : nullptr;
}

// Counts by getWidgetItemList() and not by count(), so a picture item left behind or lost shows up
// as an extra or missing caption. Comparing the result checks number, order and text together.
QStringList captions(ComboBoxEx& box)
{
    QStringList texts;
    for (int i = 0; i < box.getWidgetItemList().size(); ++i)
        texts << box.getItemText(i);
    return texts;
}

void choose(ComboboxItem* item)
{
    QTest::mousePress(item, Qt::LeftButton);
    QTest::mouseRelease(item, Qt::LeftButton);
}

// Shortest run of 'm' at least the given number of pixels wide.
QString textAtLeast(const QFontMetrics& metrics, int pixels)
{
    QString text;
    // The run overshoots by less than one 'm'. With an 'm' of 9 pixels and 131 asked for, 14
    // letters give 126, so a fifteenth is added and the text is 135 wide.
    while (metrics.horizontalAdvance(text) < pixels)
        text.append(QLatin1Char('m'));
    return text;
}

} // namespace

// The macro specialises a Qt template and so has to stand outside the unnamed namespace. It also
// takes one argument: the comma inside QPair<QString, QString> would split it in two, which the
// alias Edits avoids.
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Edits)

class TestControlsCombo : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before the other slots. A slot whose name ends in _data is not a test of
    // its own; it fills the table for the slot with the same name without the ending.
    void initTestCase();
    void initialSheet();
    void arrowImages();
    void settersRebuildTheirPart_data();
    void settersRebuildTheirPart();
    void pictureItemsStayInStep();
    void indicesOutsideTheItems();
    void clearKeepsPictureMode();
    void itemHeightFollowsPictures();
    void pictureItemLook();
    void pictureItemNeedsItsOwnPress();
    void toolTipOfPlainBox();
    void paintsPictures();
    void checkBoxElision_data();
    void checkBoxElision();

private:
    // Removes the directory when the test object is destroyed, so both picture paths stay valid
    // through the whole run.
    QTemporaryDir m_dir;
    QString m_small;
    QString m_large;
};

void TestControlsCombo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The two pictures differ in width, height and colour. A wrong picture therefore shows in the
    // row heights (16 against 24) as well as in the painted pixels.
    m_small = writePicture(m_dir, QStringLiteral("small.png"), QSize(20, 16), Qt::green);
    m_large = writePicture(m_dir, QStringLiteral("large.png"), QSize(30, 24), Qt::blue);
    QVERIFY(!m_small.isEmpty() && !m_large.isEmpty());
}

void TestControlsCombo::initialSheet()
{
    ComboBoxEx box;
    // The leading :: is needed: inside this member function the bare name would find the test slot
    // and not the string.
    QCOMPARE(box.styleSheet(), ::initialSheet);
    QVERIFY(!box.isEditable());
    QCOMPARE(box.getItemHeight(), 24);
    QCOMPARE(box.getBorderWidth(), 1);
    // The same colour as the sheet's #e67007: 230 is e6, 112 is 70 and 7 is 07 in hexadecimal.
    QCOMPARE(box.getSelectionBgColor(), QColor(230, 112, 7));
}

void TestControlsCombo::arrowImages()
{
    // A null path keeps the kit's arrow; any other text replaces it.
    ComboBoxEx box(nullptr, QStringLiteral(":/x/normal.png"), QString(), QStringLiteral(""));
    QString expected = ::initialSheet;
    // The normal arrow's path is swapped in two steps. Its tail becomes '#', then the common
    // directory plus '#' becomes the new path. The colours also contain '#', but none follows that
    // directory, so the second step hits this one place.
    expected.replace(QStringLiteral("combBox/combBox_normal.png"), QStringLiteral("#"));
    expected.replace(QStringLiteral(":/Resource/Images/globalResource/#"), QStringLiteral(":/x/normal.png"));
    expected.replace(QStringLiteral("image:url(:/Resource/Images/globalResource/combBox/combBox_disabled.png)"),
                     QStringLiteral("image:url()"));
    QCOMPARE(box.styleSheet(), expected);
}

// Each row pairs a setter with the fragments of the initial sheet it must change. Colours and
// widths repeat across the rules, so a fragment carries enough neighbouring text to occur exactly
// once.
void TestControlsCombo::settersRebuildTheirPart_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<Edits>("edits");

    // Appears in the sheet as #010203, which the initial sheet does not contain. The lambdas
    // capture it by value because they run after this function has returned.
    const QColor c(1, 2, 3);
    QTest::newRow("border pressed width")
        << Setter([](ComboBoxEx& b) { b.setBorderPressedWidth(3); })
        << Edits{{"QComboBox:checked:pressed{border:1px", "QComboBox:checked:pressed{border:3px"}};
    // One setter feeds two rules, so the row needs two edits. The hover and pressed rules keep
    // 1px, which the comparison of the whole sheet also checks.
    QTest::newRow("border width, normal and disabled")
        << Setter([](ComboBoxEx& b) { b.setBorderWidth(2); })
        << Edits{{"popup: 0;border:1px", "popup: 0;border:2px"},
                 {"QComboBox:disabled{border:1px", "QComboBox:disabled{border:2px"}};
    QTest::newRow("border hover width")
        << Setter([](ComboBoxEx& b) { b.setBorderHoverWidth(4); })
        << Edits{{"QComboBox:hover{border:1px", "QComboBox:hover{border:4px"}};
    QTest::newRow("radius") << Setter([](ComboBoxEx& b) { b.setBorderRadius(6); })
                            << Edits{{"border-radius:2px", "border-radius:6px"}};
    QTest::newRow("item height") << Setter([](ComboBoxEx& b) { b.setItemHeight(30); })
                                 << Edits{{"height:24px", "height:30px"}};
    // The space after the colon matters: the drop-down rule says "min-width: 0px" and the
    // QListView rule "min-width:0px". It is all that keeps this fragment from matching the list
    // view's width.
    QTest::newRow("item width") << Setter([](ComboBoxEx& b) { b.setItemWidth(18); })
                                << Edits{{"min-width: 0px", "min-width: 18px"}};
    QTest::newRow("list view width") << Setter([](ComboBoxEx& b) { b.setListViewWidth(150); })
                                     << Edits{{"QListView{min-width:0px", "QListView{min-width:150px"}};
    // Only in the normal rule does a length ending in px stand right before the background, from
    // "border-radius:2px;". In the hover rule a border colour comes first.
    QTest::newRow("current-item background")
        << Setter([c](ComboBoxEx& b) { b.setBgCurrentItemColor(c); })
        << Edits{{"px;background:#1f1f1f", "px;background:#010203"}};
    QTest::newRow("list-item background")
        << Setter([c](ComboBoxEx& b) { b.setBgListViewItemColor(c); })
        << Edits{{"QAbstractItemView{background:#1f1f1f", "QAbstractItemView{background:#010203"},
                 {"QListView::item{background:#1f1f1f", "QListView::item{background:#010203"}};
    QTest::newRow("hover background")
        << Setter([c](ComboBoxEx& b) { b.setBgHoverItemColor(c); })
        << Edits{{"#e67007;background:#1f1f1f", "#e67007;background:#010203"}};
    QTest::newRow("pressed background")
        << Setter([c](ComboBoxEx& b) { b.setBgPressedItemColor(c); })
        << Edits{{"background:#2b2b2b", "background:#010203"}};
    QTest::newRow("pressed border")
        << Setter([c](ComboBoxEx& b) { b.setBorderPressedColor(c); })
        << Edits{{"solid #1d1d20", "solid #010203"}};
    QTest::newRow("normal border")
        << Setter([c](ComboBoxEx& b) { b.setBorderNormalColor(c); })
        << Edits{{"solid #999999", "solid #010203"}};
    // The disabled border has the same #e67007 and must not change, hence the selector in the
    // fragment.
    QTest::newRow("hover border")
        << Setter([c](ComboBoxEx& b) { b.setBorderHoverColor(c); })
        << Edits{{"hover{border:1px solid #e67007", "hover{border:1px solid #010203"}};
    // Reaches the popup's rows, while setNormalFontColor() in the next row reaches the closed box.
    // Both start as #e6e6e6, and the preceding "24px;" picks out the popup.
    QTest::newRow("font")
        << Setter([c](ComboBoxEx& b) { b.setFontColor(c); })
        << Edits{{"24px;color:#e6e6e6", "24px;color:#010203"}};
    // The text colour and font repeat in other rules, so this fragment runs over the closing brace
    // into the next selector. The hover and pressed fonts below are anchored the same way.
    QTest::newRow("normal font")
        << Setter([c](ComboBoxEx& b) { b.setNormalFontColor(c); })
        << Edits{{"color:#e6e6e6;font: SimSun Arial;}QComboBox:hover",
                  "color:#010203;font: SimSun Arial;}QComboBox:hover"}};
    QTest::newRow("hover font")
        << Setter([c](ComboBoxEx& b) { b.setHoverFontColor(c); })
        << Edits{{"color:#ffffff;font: SimSun Arial;}QComboBox:checked",
                  "color:#010203;font: SimSun Arial;}QComboBox:checked"}};
    QTest::newRow("pressed font")
        << Setter([c](ComboBoxEx& b) { b.setPressedFontColor(c); })
        << Edits{{"color:#ffffff;font: SimSun Arial;}QComboBox:disabled",
                  "color:#010203;font: SimSun Arial;}QComboBox:disabled"}};
    QTest::newRow("disabled font")
        << Setter([c](ComboBoxEx& b) { b.setDisabledFontColor(c); })
        << Edits{{"color:#4c4c4c", "color:#010203"}};
    // A translucent colour is written with eight digits and the alpha first: QColor(1, 2, 3, 4)
    // becomes #04010203. The opaque colours above keep six digits.
    QTest::newRow("selection, translucent")
        << Setter([](ComboBoxEx& b) { b.setSelectionBgColor(QColor(1, 2, 3, 4)); })
        << Edits{{"selection-background-color:#e67007", "selection-background-color:#04010203"},
                 {"item:hover{background:#e67007", "item:hover{background:#04010203"}};
}

void TestControlsCombo::settersRebuildTheirPart()
{
    QFETCH(Setter, setter);
    QFETCH(Edits, edits);

    ComboBoxEx box;
    setter(box);
    QString expected = ::initialSheet;
    for (const auto& edit : edits) {
        // replace() changes every match, so a fragment found twice would quietly alter a second
        // rule in the expectation. One found nowhere would leave the edit out.
        QCOMPARE(expected.count(edit.first), 1);
        expected.replace(edit.first, edit.second);
    }
    QCOMPARE(box.styleSheet(), expected);
}

// Follows three things that must agree after each change: the combo box's rows, the list widget's
// items and the index each picture item holds for itself.
void TestControlsCombo::pictureItemsStayInStep()
{
    ComboBoxEx box;
    QSignalSpy clicked(&box, &ComboBoxEx::signal_clickedItem);
    box.addImageItem(m_small, QStringLiteral("中文(zh-cn)"));
    box.addImageItem(m_large, QStringLiteral("English(en)"));
    box.addImageItem(m_small, QStringLiteral("Deutsch(de)"));

    QListWidget* list = box.getPListWidget();
    QVERIFY(list);
    QCOMPARE(box.view(), list);
    QCOMPARE(box.count(), 3);
    QCOMPARE(captions(box), (QStringList{"中文(zh-cn)", "English(en)", "Deutsch(de)"}));
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(box.getWidgetItemList().at(row), list->item(row));
        QCOMPARE(pictureItem(box, row)->index(), row);
    }

    // Choosing a picture item selects its row and reports it.
    choose(pictureItem(box, 2));
    QCOMPARE(clicked.count(), 1);
    // takeFirst() also empties the spy, so the next check sees the signal of its own step. A
    // surplus signal would stay at the front and upset the following comparison.
    QCOMPARE(clicked.takeFirst().at(0).toInt(), 2);
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(box.getText(), QStringLiteral("Deutsch(de)"));

    // Removing a row takes its picture item along; the others learn their new rows.
    box.removeItem(0);
    QCOMPARE(box.count(), 2);
    QCOMPARE(captions(box), (QStringList{"English(en)", "Deutsch(de)"}));
    // This item was row 2 before the removal. Had it kept its old index, the click would report 2
    // in place of 1.
    choose(pictureItem(box, 1));
    QCOMPARE(clicked.takeFirst().at(0).toInt(), 1);
    QCOMPARE(box.currentIndex(), 1);

    // Rows that come and go through the plain combo box functions are followed too.
    QComboBox* plain = &box;
    // insertItem() is not virtual, so the base pointer reaches QComboBox's own function even if
    // the derived class has one of that name. The new text row must still get an entry in the
    // picture item list.
    plain->insertItem(0, QStringLiteral("plain"));
    QCOMPARE(captions(box), (QStringList{"plain", "English(en)", "Deutsch(de)"}));
    QCOMPARE(pictureItem(box, 2)->index(), 2);
    plain->removeItem(1);
    QCOMPARE(captions(box), (QStringList{"plain", "Deutsch(de)"}));

    box.setCurrentIndex(1);
    QCOMPARE(clicked.takeFirst().at(0).toInt(), 1);
    QCOMPARE(box.getText(), QStringLiteral("Deutsch(de)"));
    // Selecting the current row again still reports it.
    box.setCurrentIndex(1);
    QCOMPARE(clicked.takeFirst().at(0).toInt(), 1);
    QCOMPARE(box.currentIndex(), 1);
}

void TestControlsCombo::indicesOutsideTheItems()
{
    ComboBoxEx box;
    box.addImageItem(m_small, QStringLiteral("one"));
    box.addImageItem(m_small, QStringLiteral("two"));
    box.setCurrentIndex(1);
    QSignalSpy clicked(&box, &ComboBoxEx::signal_clickedItem);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no picture item at index 5")));
    // An index past the end is refused with a warning: no signal is sent and the text stays. The
    // expected message has to be announced before the call, and the test fails if it does not
    // come.
    box.setCurrentIndex(5);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(box.getText(), QStringLiteral("two"));

    // Unlike 5, the index -1 is taken over as "no row". It is not reported as a choice, and
    // getText() goes on giving the last chosen caption.
    box.setCurrentIndex(-1);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(box.getText(), QStringLiteral("two"));

    QCOMPARE(box.getItemText(2), QString());
    QCOMPARE(box.getItemText(-1), QString());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no row 7 to remove")));
    box.removeItem(7);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.getWidgetItemList().size(), 2);

    // A plain box has no picture items to read.
    ComboBoxEx plain;
    plain.addItem(QStringLiteral("a"));
    QCOMPARE(plain.getItemText(0), QString());
    plain.setCurrentIndex(0);
    QCOMPARE(plain.currentIndex(), 0);
}

void TestControlsCombo::clearKeepsPictureMode()
{
    ComboBoxEx box;
    box.addImageItem(m_small, QStringLiteral("one"));
    box.addImageItem(m_small, QStringLiteral("two"));
    QListWidget* list = box.getPListWidget();

    box.clear();
    QCOMPARE(box.count(), 0);
    QVERIFY(box.getWidgetItemList().isEmpty());
    // clear() empties the same list widget and does not replace it, so a pointer fetched earlier
    // still refers to the box's list.
    QCOMPARE(box.getPListWidget(), list);
    QCOMPARE(list->count(), 0);

    box.addImageItem(m_large, QStringLiteral("three"));
    QCOMPARE(captions(box), QStringList{"three"});
    QCOMPARE(pictureItem(box, 0)->index(), 0);
    QSignalSpy clicked(&box, &ComboBoxEx::signal_clickedItem);
    box.setCurrentIndex(0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(box.getText(), QStringLiteral("three"));

    // Picture mode stays: plain rows no longer set a tool tip.
    box.resize(60, 24);
    box.setToolTip(QString());
    box.insertItem(0, QStringLiteral("a text far too long for a box sixty pixels wide"));
    static_cast<QComboBox&>(box).setCurrentIndex(0);
    QCOMPARE(box.toolTip(), QString());
}

void TestControlsCombo::itemHeightFollowsPictures()
{
    ComboBoxEx box;
    box.addImageItem(m_small, QStringLiteral("small"));
    // The row height is the picture's height plus 20: 16 + 20 = 36 here, and 24 + 20 = 44 for the
    // large picture below.
    QCOMPARE(box.getItemHeight(), 36);
    QVERIFY(box.styleSheet().contains(QStringLiteral("QAbstractItemView::item{height:36px;")));
    box.addImageItem(m_large, QStringLiteral("large"));
    QCOMPARE(box.getItemHeight(), 44);
    QVERIFY(box.styleSheet().contains(QStringLiteral("QAbstractItemView::item{height:44px;")));

    // A picture that cannot be read is reported; its item is still added.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load the picture")));
    box.addImageItem(m_dir.filePath(QStringLiteral("missing.png")), QStringLiteral("missing"));
    QCOMPARE(box.count(), 3);
    QCOMPARE(box.getItemText(2), QStringLiteral("missing"));
    // Without a picture the row is as high as its caption needs.
    QWidget* row = box.getPListWidget()->itemWidget(box.getPListWidget()->item(2));
    QVERIFY(row);
    // With no picture the same sum gives 0 + 20 = 20, which acts as the lower bound. The row's
    // size hint wins when the caption needs more.
    QCOMPARE(box.getItemHeight(), qMax(20, row->sizeHint().height()));
}

void TestControlsCombo::pictureItemLook()
{
    ComboBoxEx box;
    // Set before the item is added, because the checks below expect a new item and its list to
    // start with the box's current colours.
    box.setFontColor(QColor(1, 2, 3));
    box.setBgCurrentItemColor(QColor(4, 5, 6));
    box.addImageItem(m_small, QStringLiteral("caption"));

    ComboboxItem* item = pictureItem(box, 0);
    QCOMPARE(item->fontColor(), QColor(1, 2, 3));
    // Children are listed in the order they were added: the picture label is at 0 and the caption
    // label at 1. Swapping their creation would break the checks by position.
    const auto labels = item->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->size(), QSize(20, 16));
    QCOMPARE(labels.at(1)->styleSheet(), QStringLiteral("color:#010203;font: SimSun Arial;"));
    item->setFontColor(QColor(230, 112, 7));
    QCOMPARE(labels.at(1)->styleSheet(), QStringLiteral("color:#e67007;font: SimSun Arial;"));

    QCOMPARE(box.getPListWidget()->styleSheet(),
             QStringLiteral("QListView{background:#040506;}QListView::item{background:#1f1f1f;}"
                            "QListView::item:hover{background:#e67007;}"));
}

void TestControlsCombo::pictureItemNeedsItsOwnPress()
{
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    ComboboxItem item(nullptr, picture, QStringLiteral("caption"), 4);
    QSignalSpy shown(&item, &ComboboxItem::showContent);

    QTest::mouseRelease(&item, Qt::LeftButton);
    QCOMPARE(shown.count(), 0);

    choose(&item);
    QCOMPARE(shown.count(), 1);
    // The signal carries picture, caption and index, in this order.
    QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("caption"));
    QCOMPARE(shown.at(0).at(2).toInt(), 4);
    QCOMPARE(shown.at(0).at(0).value<QPixmap>().size(), QSize(8, 8));

    // One press gives one choice.
    QTest::mouseRelease(&item, Qt::LeftButton);
    QCOMPARE(shown.count(), 1);

    // A new picture is stored and reported, while the shown one stays.
    QPixmap other(5, 5);
    other.fill(Qt::blue);
    item.setPixMap(other);
    item.setText(QStringLiteral("renamed"));
    item.setIndex(1);
    choose(&item);
    QCOMPARE(shown.at(1).at(0).value<QPixmap>().size(), QSize(5, 5));
    QCOMPARE(shown.at(1).at(1).toString(), QStringLiteral("renamed"));
    QCOMPARE(shown.at(1).at(2).toInt(), 1);
    QCOMPARE(item.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).at(0)->pixmap().size(),
             QSize(8, 8));
}

void TestControlsCombo::toolTipOfPlainBox()
{
    ComboBoxEx box;
    box.resize(150, 24);
    const QFontMetrics metrics(box.font());
    const QString fits = QStringLiteral("ab");
    // The limit for a tool tip is the box width less 19, here 131 pixels. The text is built from
    // the box's own font, so it reaches the limit with whatever font is installed.
    const QString tooWide = textAtLeast(metrics, 150 - 19);

    // The first row added to an empty QComboBox becomes current by itself, so the tip appears
    // without a selection call.
    box.addItem(tooWide);
    QCOMPARE(box.toolTip(), tooWide);
    box.addItem(fits);
    box.QComboBox::setCurrentIndex(1);
    QCOMPARE(box.toolTip(), QString());

    // With the change-image flag a box with picture items stays in plain tool-tip mode.
    ComboBoxEx flagged;
    flagged.resize(150, 24);
    flagged.setIsChangeImg(true);
    flagged.addImageItem(m_small, QStringLiteral("picture"));
    flagged.addItem(tooWide);
    flagged.QComboBox::setCurrentIndex(1);
    QCOMPARE(flagged.toolTip(), tooWide);
}

void TestControlsCombo::paintsPictures()
{
    QPixmap normal(40, 40);
    normal.fill(Qt::red);
    QPixmap disabled(40, 40);
    disabled.fill(Qt::magenta);

    ComboBoxEx flagged;
    flagged.resize(160, 40);
    flagged.setIsChangeImg(true);
    flagged.addImageItem(m_small, QStringLiteral("picture"));
    flagged.setCurrentIndex(0);
    flagged.setNormalAndDisabledPixMap(normal, disabled);
    flagged.setDefaultPixMap(normal, 100, 5);
    QImage shot = flagged.grab().toImage();
    // Drawn at half size at its position; the current picture is not drawn.
    QCOMPARE(shot.pixelColor(101, 6), QColor(Qt::red));
    // The 40 by 40 picture is drawn 20 by 20 from (100, 5), so it covers x 100 to 119 and y 5 to
    // 24. This is its last pixel, and (121, 26) lies just outside.
    QCOMPARE(shot.pixelColor(119, 24), QColor(Qt::red));
    QVERIFY(shot.pixelColor(121, 26) != QColor(Qt::red));
    // A picture box would put the 20 by 16 green picture at x 12 to 31 and y 12 to 27, so this
    // point would be green if it were drawn.
    QVERIFY(shot.pixelColor(22, 20) != QColor(Qt::green));

    flagged.setComboxEnabled(false);
    shot = flagged.grab().toImage();
    QCOMPARE(shot.pixelColor(101, 6), QColor(Qt::magenta));

    // A picture box shows the current picture at the left, vertically centred.
    ComboBoxEx pictures;
    pictures.resize(160, 40);
    pictures.addImageItem(m_small, QStringLiteral("small"));
    pictures.addImageItem(m_large, QStringLiteral("large"));
    pictures.setCurrentIndex(1);
    shot = pictures.grab().toImage();
    // The picture's top edge is at (40 - 24) / 2 = 8, and one more pixel moves the sample inside
    // it. Being 30 wide from x 12, it ends at x 41, which is 12 + 29.
    const int top = (40 - 24) / 2 + 1;
    QCOMPARE(shot.pixelColor(12, top), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(12 + 29, top + 21), QColor(Qt::blue));
    QVERIFY(shot.pixelColor(12 + 31, top + 10) != QColor(Qt::blue));
}

void TestControlsCombo::checkBoxElision_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("overBy");
    QTest::addColumn<int>("width");

    // overBy: how far the caption is wider than the room (box width - 16 - spacing);
    // the box width follows from it unless a width is given.
    const QString caption = QStringLiteral("LED 屏幕 cabinet 1");
    QTest::newRow("fits") << 8 << caption << -30 << 0;
    QTest::newRow("fits exactly") << 8 << caption << 0 << 0;
    QTest::newRow("one pixel over") << 8 << caption << 1 << 0;
    QTest::newRow("far too long") << 8 << caption << 60 << 0;
    QTest::newRow("wider spacing") << 20 << caption << 5 << 0;
    // The room is 100 - 16 - 8 = 76 pixels. A given width makes overBy irrelevant. The next row
    // has 20 - 16 - 8 = -12, so no caption fits.
    QTest::newRow("100 wide, spacing 8") << 8 << QStringLiteral("a caption far wider than seventy-six pixels")
                                         << 0 << 100;
    QTest::newRow("negative room") << 8 << caption << 0 << 20;
}

void TestControlsCombo::checkBoxElision()
{
    QFETCH(int, space);
    QFETCH(QString, caption);
    QFETCH(int, overBy);
    QFETCH(int, width);

    CheckBoxEx box;
    const QFontMetrics metrics(box.font());
    const int captionWidth = metrics.horizontalAdvance(caption);
    // Solves the room formula for the width. A caption of 120 pixels that is 1 over with spacing 8
    // gives 120 - 1 + 16 + 8 = 143, hence a room of 119 and a cut.
    if (width == 0)
        width = captionWidth - overBy + 16 + space;
    box.resize(width, 20);
    box.setSpace(space);
    QCOMPARE(box.getSpace(), space);
    const int room = width - 16 - space;
    const bool cut = captionWidth > room;

    box.setText(caption);
    // text() gives the full caption back, while QCheckBox::text() is what is really shown and may
    // be shortened.
    QCOMPARE(box.text(), caption);
    QCOMPARE(box.toolTip(), cut ? caption : QString());
    // A caption that fits is shown whole, even where elidedText would cut a
    // mixed-script text at exactly its own width.
    QCOMPARE(box.QCheckBox::text(), cut ? metrics.elidedText(caption, Qt::ElideRight, room) : caption);
    if (cut && room > 0)
        QVERIFY(box.QCheckBox::text() != caption);
    else if (!cut)
        QCOMPARE(box.QCheckBox::text(), caption);

    // A caption that fits clears an earlier tool tip.
    box.setText(QString());
    QCOMPARE(box.toolTip(), QString());
}

QTEST_MAIN(TestControlsCombo)
#include "tst_controls_combo.moc"
