// Tool buttons: text-driven widths and shortening of the image-above-text
// button, width rules and looks of the image-beside-text button.
#include "KvToolButton.h"
#include "ToolButtonCombine.h"

#include "fixtures/StyleChangeCounter.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

// Needed to carry the enum in a test data column; it must stand at global scope and before the
// first use as a column type.
Q_DECLARE_METATYPE(ToolButtonCombineType)

namespace {

// Children are listed in the order they were added, which puts the lower label second. Any number
// of labels other than two gives null, as for the button kinds without labels, so callers use this
// on TopToBottom buttons.
QLabel* lowerLabel(KvToolButton& b)
{
    const QList<QLabel*> labels = b.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return labels.size() == 2 ? labels.at(1) : nullptr;
}

// The counterpart of lowerLabel(): first in the same list, with the same null result. A change in
// the order in which the button creates its labels would swap the two.
QLabel* upperLabel(KvToolButton& b)
{
    const QList<QLabel*> labels = b.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return labels.size() == 2 ? labels.at(0) : nullptr;
}

// Repeats a character until the text is at least minWidth wide.
QString textOfWidth(const QFontMetrics& metrics, int minWidth)
{
    // Never returns an empty text. The loop appends "e" after an odd length and "n" after an even
    // one, so the text grows as "M", "Me", "Men", "Mene" until it reaches minWidth.
    QString text = "M";
    while (metrics.horizontalAdvance(text) < minWidth) {
        text += (text.size() % 2) ? "e" : "n";
    }
    return text;
}

// A button has either the right or the left text label, depending on its type, and the getter for
// the other returns null. With a type that builds no labels the result is null.
QLabel* textLabelOf(ToolButtonCombine& b)
{
    return b.getRightTextLabel() ? b.getRightTextLabel() : b.getLeftTextLabel();
}

// Same choice for the image label, which sits on the side opposite the text.
QLabel* imageLabelOf(ToolButtonCombine& b)
{
    return b.getLeftImageLabel() ? b.getLeftImageLabel() : b.getRightImageLabel();
}

void sendEvent(QWidget* w, QEvent::Type type)
{
    // sendEvent() delivers before it returns and does not take ownership, so an event on the stack
    // is enough and its effect can be checked on the next line.
    QEvent event(type);
    QApplication::sendEvent(w, &event);
}

void leftRelease(QWidget* w, const QPoint& pos)
{
    // A release on its own, with no press before it. The button that changed is the left one, and
    // the set of buttons still held is empty, as it is after a real release.
    QMouseEvent event(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

// The private slots are the tests, and each one creates the buttons it needs. Those with a _data
// partner run once for every row of its table.
class TestToolButtons : public QObject
{
    Q_OBJECT

private slots:
    void kvButtonBuildsImageAboveText();
    void kvWidthFollowsLowerText_data();
    void kvWidthFollowsLowerText();
    void kvLongTextIsShortened();
    void kvImageFollowsEnabledState();
    void kvSameStateKeepsSheets();
    void kvOwnTextElides();
    void combineLayoutPerType_data();
    void combineLayoutPerType();
    void combineFixedSize_data();
    void combineFixedSize();
    void combineBoundedWidth_data();
    void combineBoundedWidth();
    void combineLooks();
};

void TestToolButtons::kvButtonBuildsImageAboveText()
{
    KvToolButton b(nullptr, TopToBottom);
    QCOMPARE(b.objectName(), QString("UpDownCombineKvToolBtn"));
    QCOMPARE(b.minimumSize(), QSize(50, 70));
    QVERIFY(!b.autoFillBackground());
    // Both helpers may return null, so this check comes before their results are used.
    QVERIFY(upperLabel(b) && lowerLabel(b));
    QCOMPARE(upperLabel(b)->size(), QSize(30, 30));
    QCOMPARE(lowerLabel(b)->maximumHeight(), 14);
    QCOMPARE(b.downLabelTextColor(), QColor(230, 230, 230));
    QCOMPARE(b.downLabelTextDisabledColor(), QColor(0xa8, 0xac, 0xb2));

    b.resize(80, 90);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    // The layout has placed the labels by the time the window is exposed; before that their
    // geometry would say nothing about above and below.
    QVERIFY(upperLabel(b)->geometry().bottom() < lowerLabel(b)->geometry().top());

    // Other kinds are plain tool buttons without labels.
    KvToolButton plain(nullptr, ToolButtonType(1));
    QVERIFY(plain.findChildren<QLabel*>().isEmpty());
    QCOMPARE(plain.objectName(), QString("UpDownCombineKvToolBtn"));
    // The lower text is kept even where there is no label to show it.
    plain.setStrDownText("abc");
    QCOMPARE(plain.strDownText(), QString("abc"));
}

// The room for the text is its width held between minText and maxText, and the button adds the
// border on both sides. "a" with a minimum of 50 and a border of 5 gives 50 + 10 = 60.
void TestToolButtons::kvWidthFollowsLowerText_data()
{
    QTest::addColumn<int>("minText");
    QTest::addColumn<int>("maxText");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("targetWidth");
    QTest::addColumn<int>("expectedTextRoom"); // -1: the text's own width

    QTest::newRow("below the minimum") << 50 << 84 << 5 << 1 << 50;
    // The text is built to be at least 62 wide and lies between 50 and 84, so it keeps its own
    // width and the button adds 10.
    QTest::newRow("between the bounds") << 50 << 84 << 5 << 62 << -1;
    QTest::newRow("own bounds, between") << 20 << 60 << 2 << 30 << -1;
    // Without a border the button is exactly as wide as the minimum of 40.
    QTest::newRow("own bounds, below") << 40 << 60 << 0 << 1 << 40;
}

void TestToolButtons::kvWidthFollowsLowerText()
{
    QFETCH(int, minText);
    QFETCH(int, maxText);
    QFETCH(int, border);
    QFETCH(int, targetWidth);
    QFETCH(int, expectedTextRoom);

    KvToolButton b(nullptr, TopToBottom);
    // Limits and border are set before the text, since setStrDownText() is the call that works out
    // the width from them.
    b.setTopToBottomBtnMinWidth(minText);
    b.setTopToBottomBtnMaxWidth(maxText);
    b.setTopToBottomBtnBorderWidth(border);
    // Measured with the lower label's font, the one the text is shown in; the font of the button
    // may differ.
    const QFontMetrics metrics = lowerLabel(b)->fontMetrics();
    const QString text = targetWidth <= 1 ? QString("a") : textOfWidth(metrics, targetWidth);
    const int textWidth = metrics.horizontalAdvance(text);
    if (expectedTextRoom < 0) {
        // Guards the row itself: with an unusual font the generated text could miss the range, and
        // the width check below would then fail for the wrong reason.
        QVERIFY2(textWidth >= minText && textWidth <= maxText, qPrintable(QString::number(textWidth)));
        expectedTextRoom = textWidth;
    } else {
        QVERIFY(textWidth < minText);
    }

    // Planted so that the empty tooltip below shows that a text which fits clears an older tip.
    b.setToolTip("stale");
    const int height = b.height();
    b.setStrDownText(text);
    QCOMPARE(b.width(), expectedTextRoom + 2 * border);
    // Equal minimum and maximum mean that the width is fixed, so a layout cannot stretch the
    // button. The height is left alone.
    QCOMPARE(b.minimumWidth(), b.maximumWidth());
    QCOMPARE(b.height(), height);
    QVERIFY(b.toolTip().isEmpty());
    QCOMPARE(b.strDownText(), text);
    QCOMPARE(lowerLabel(b)->text(), text);
}

void TestToolButtons::kvLongTextIsShortened()
{
    KvToolButton b(nullptr, TopToBottom);
    const QFontMetrics metrics = lowerLabel(b)->fontMetrics();
    const QString text = textOfWidth(metrics, 120);
    QVERIFY(metrics.horizontalAdvance(text) > 84);

    b.setStrDownText(text);
    // The default maximum of 84 plus the default border of 5 on each side.
    QCOMPARE(b.width(), 94);
    QCOMPARE(b.toolTip(), text);
    // The longest prefix that fits 84 pixels, less two characters, then "...".
    int fits = 0;
    // Counts how many leading characters fit into 84 pixels. With 10 fitting, the expected text is
    // the first 8 followed by "...".
    while (fits < text.size() && metrics.horizontalAdvance(text.left(fits + 1)) <= 84) {
        ++fits;
    }
    const QString expected = text.left(fits - 2) + "...";
    // strDownText() returns the shortened text, so the full one has to be read from the tooltip.
    QCOMPARE(b.strDownText(), expected);
    QCOMPARE(lowerLabel(b)->text(), expected);

    // A short text after a long one must undo everything: the tip goes and the width falls back to
    // the minimum of 50 plus 10.
    b.setStrDownText("OK");
    QVERIFY(b.toolTip().isEmpty());
    QCOMPARE(b.width(), 60);
    QCOMPARE(b.strDownText(), QString("OK"));
}

void TestToolButtons::kvImageFollowsEnabledState()
{
    const QString image = ":/Resource/Images/globalResource/toolbutton/add_normal.png";
    const QString disabledImage = ":/Resource/Images/globalResource/toolbutton/add_pressed.png";
    KvToolButton b(nullptr, TopToBottom);
    // Disabled before the images are set, so setUpLabelImg() has to pick by the current state and
    // not start with the normal image.
    b.setEnabled(false);
    b.setUpLabelImg(image, disabledImage);
    QCOMPARE(upperLabel(b)->styleSheet(), "border-image: url(" + disabledImage + ");");
    QCOMPARE(lowerLabel(b)->styleSheet(), QString("color:#a8acb2;font:SimSun Arial;"));

    // Besides enabling the button, this call swaps the image and the text colour together.
    b.setBtnEnabled(true);
    QVERIFY(b.isEnabled());
    QCOMPARE(upperLabel(b)->styleSheet(), "border-image: url(" + image + ");");
    QCOMPARE(lowerLabel(b)->styleSheet(), QString("color:#e6e6e6;font:SimSun Arial;"));

    // A new colour waits for the next image or enabled-state change.
    b.setDownLabelTextColor(QColor(230, 112, 7));
    QCOMPARE(lowerLabel(b)->styleSheet(), QString("color:#e6e6e6;font:SimSun Arial;"));
    // The state does not change here, but the colour does, so the sheet is written anew. A button
    // may skip the update only when the resulting sheet is the same too.
    b.setBtnEnabled(true);
    QCOMPARE(lowerLabel(b)->styleSheet(), QString("color:#e67007;font:SimSun Arial;"));
    // Set while the button is enabled, this colour first shows up when the button is disabled.
    b.setDownLabelTextDisabledColor(QColor(1, 2, 3));
    b.setBtnEnabled(false);
    QVERIFY(!b.isEnabled());
    QCOMPARE(lowerLabel(b)->styleSheet(), QString("color:#010203;font:SimSun Arial;"));
    QCOMPARE(upperLabel(b)->styleSheet(), "border-image: url(" + disabledImage + ");");
}

// The ribbon enables and disables its buttons as a whole: a button already
// in that state keeps its labels' sheets, one that changes gets both anew.
void TestToolButtons::kvSameStateKeepsSheets()
{
    const QString image = ":/Resource/Images/globalResource/toolbutton/add_normal.png";
    const QString disabledImage = ":/Resource/Images/globalResource/toolbutton/add_pressed.png";
    KvToolButton b(nullptr, TopToBottom);
    b.setUpLabelImg(image, disabledImage);
    // Only a polished label is restyled by a sheet.
    b.ensurePolished();
    StyleChangeCounter restyled;
    restyled.watch(upperLabel(b));
    restyled.watch(lowerLabel(b));

    // Both calls repeat what is already in force, so neither label may be restyled.
    b.setBtnEnabled(true);
    b.setUpLabelImg(image, disabledImage);
    QCOMPARE(restyled.total(), 0);

    b.setBtnEnabled(false);
    QVERIFY(restyled.count(upperLabel(b)) > 0);
    QVERIFY(restyled.count(lowerLabel(b)) > 0);
    QCOMPARE(upperLabel(b)->styleSheet(), "border-image: url(" + disabledImage + ");");
    // Starts again from zero, so that the final count covers the second disabling alone.
    restyled.reset();
    b.setBtnEnabled(false);
    QCOMPARE(restyled.total(), 0);
}

void TestToolButtons::kvOwnTextElides()
{
    KvToolButton b(nullptr, ToolButtonType(1));
    // The width comes first, because the text is cut to the 60 pixels the button has when
    // setText() is called.
    b.setFixedSize(60, 30);
    const QFontMetrics metrics(b.font());
    const QString longText = textOfWidth(metrics, 100);
    b.setText(longText);
    // text() gives back the full text. The qualified call two lines down reaches the base class,
    // which holds the shortened text that is drawn.
    QCOMPARE(b.text(), longText);
    QCOMPARE(b.toolTip(), longText);
    QCOMPARE(b.QToolButton::text(), metrics.elidedText(longText, Qt::ElideRight, 60));
    b.setText("Go");
    QCOMPARE(b.QToolButton::text(), QString("Go"));
    QVERIFY(b.toolTip().isEmpty());
}

void TestToolButtons::combineLayoutPerType_data()
{
    QTest::addColumn<ToolButtonCombineType>("type");
    QTest::newRow("image left") << ImageInLeft;
    QTest::newRow("image right") << ImageInRight;
}

void TestToolButtons::combineLayoutPerType()
{
    QFETCH(ToolButtonCombineType, type);
    ToolButtonCombine b(nullptr, type);
    // Exactly one pair of labels exists for each type; the getters of the other pair must return
    // null.
    QCOMPARE(b.getLeftImageLabel() != nullptr, type == ImageInLeft);
    QCOMPARE(b.getRightTextLabel() != nullptr, type == ImageInLeft);
    QCOMPARE(b.getLeftTextLabel() != nullptr, type == ImageInRight);
    QCOMPARE(b.getRightImageLabel() != nullptr, type == ImageInRight);
    QCOMPARE(imageLabelOf(b)->size(), QSize(20, 20));
    QCOMPARE(b.getLabelTextFont(), QString("SimSun Arial"));

    b.setFixedSize(120, 30);
    b.setText("Text");
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    const QRect image = imageLabelOf(b)->geometry();
    const QRect text = textLabelOf(b)->geometry();
    if (type == ImageInLeft) {
        // right() is the last pixel inside a rectangle, so the gap is left - right - 1, and it is
        // 5 between image and text on either arrangement.
        QCOMPARE(text.left() - image.right() - 1, 5);
    } else {
        QCOMPARE(image.left() - text.right() - 1, 5);
    }

    b.setImageSize(16);
    QCOMPARE(imageLabelOf(b)->maximumSize(), QSize(16, 16));

    // An enum value outside the two known kinds builds no labels, and the calls that follow must
    // cope with that.
    ToolButtonCombine none(nullptr, ToolButtonCombineType(7));
    QVERIFY(none.findChildren<QLabel*>().isEmpty());
    none.setMinimumWidth(40);
    none.setMaximumWidth(60);
    none.setText("a");
    // The text's minimum room is 40 less 20 for the image and 5 for the gap. With no labels, that
    // 15 becomes the width of the button.
    QCOMPARE(none.width(), 40 - 25);
}

void TestToolButtons::combineFixedSize_data()
{
    QTest::addColumn<ToolButtonCombineType>("type");
    QTest::newRow("image left") << ImageInLeft;
    QTest::newRow("image right") << ImageInRight;
}

void TestToolButtons::combineFixedSize()
{
    QFETCH(ToolButtonCombineType, type);
    ToolButtonCombine b(nullptr, type);
    b.setFixedSize(120, 30);
    QLabel* label = textLabelOf(b);
    // Of 120 pixels the image takes 20 and the gap 5, which leaves 95 for the text; the height is
    // the full 30.
    QCOMPARE(label->minimumSize(), QSize(95, 30));
    QCOMPARE(label->maximumSize(), QSize(95, 30));

    const QFontMetrics metrics = label->fontMetrics();
    const QString wide = textOfWidth(metrics, 150);
    b.setText(wide);
    // The tooltip is set on the label and not on the button, unlike with KvToolButton.
    QCOMPARE(label->toolTip(), wide);
    QCOMPARE(label->text(), metrics.elidedText(wide, Qt::ElideRight, 95));
    QVERIFY(label->text() != wide);
    QCOMPARE(label->width(), 95);
    QCOMPARE(b.width(), 120);

    // A short text keeps the fixed room and clears the tip.
    b.setText("ab");
    QVERIFY(label->toolTip().isEmpty());
    QCOMPARE(label->text(), QString("ab"));
    QCOMPARE(label->width(), 95);
    QCOMPARE(b.width(), 120);
}

void TestToolButtons::combineBoundedWidth_data()
{
    QTest::addColumn<ToolButtonCombineType>("type");
    QTest::addColumn<QList<int>>("margins"); // left, top, right, bottom
    QTest::addColumn<int>("targetWidth");
    QTest::addColumn<int>("expectedLabel"); // -1: the text's own width

    // The margins count in the order left, top, right, bottom. In the second list left and right
    // add up to 10, and top and bottom have no influence on the width.
    const QList<int> none{0, 0, 0, 0};
    const QList<int> some{4, 2, 6, 2};
    // The button is limited to 60 to 200. Less 25 for image and gap, the label may be 35 to 175
    // wide; with the margins it is 25 to 165.
    QTest::newRow("narrow text takes the minimum") << ImageInLeft << none << 1 << 35;
    QTest::newRow("medium text takes its width") << ImageInLeft << none << 100 << -1;
    QTest::newRow("wide text stops at the maximum") << ImageInLeft << none << 300 << 175;
    QTest::newRow("image right, narrow") << ImageInRight << none << 1 << 35;
    QTest::newRow("image right, wide") << ImageInRight << none << 300 << 175;
    // Left and right margins come off the text's room too.
    QTest::newRow("margins, narrow") << ImageInLeft << some << 1 << 25;
    QTest::newRow("margins, wide") << ImageInRight << some << 300 << 165;
}

void TestToolButtons::combineBoundedWidth()
{
    QFETCH(ToolButtonCombineType, type);
    QFETCH(QList<int>, margins);
    QFETCH(int, targetWidth);
    QFETCH(int, expectedLabel);

    ToolButtonCombine b(nullptr, type);
    b.setUIContentMargin(margins[0], margins[1], margins[2], margins[3]);
    b.setMinimumWidth(60);
    b.setMaximumWidth(200);
    // Everything in the button's width that is not text: image, gap and the two side margins. It
    // gives 25 or 35 in these rows.
    const int extras = 20 + 5 + margins[0] + margins[2];
    QLabel* label = textLabelOf(b);
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = targetWidth <= 1 ? QString("i") : textOfWidth(metrics, targetWidth);
    const int textWidth = metrics.horizontalAdvance(text);
    if (expectedLabel < 0) {
        expectedLabel = textWidth;
    }
    // Guards the row: the text must be too narrow, too wide or expected at its own width,
    // otherwise the expected number would not fit the font in use.
    QVERIFY(textWidth < 60 - extras || expectedLabel == textWidth || textWidth > 200 - extras);

    b.setText(text);
    QCOMPARE(label->width(), expectedLabel);
    QCOMPARE(b.width(), expectedLabel + extras);
    // setText() replaces the limits of 60 and 200 with one fixed width.
    QCOMPARE(b.minimumWidth(), b.maximumWidth());
    // The tip appears exactly when the text is wider than the room at the maximum width, which is
    // when it is cut.
    QCOMPARE(label->toolTip().isEmpty(), textWidth <= 200 - extras);
    // elidedText() returns a text that fits unchanged, so this one comparison holds for short and
    // cut texts alike.
    QCOMPARE(label->text(), metrics.elidedText(text, Qt::ElideRight, expectedLabel));
}

void TestToolButtons::combineLooks()
{
    const QString normal = ":/Resource/Images/globalResource/toolbutton/add_normal.png";
    const QString hover = ":/Resource/Images/globalResource/toolbutton/cursor.png";
    const QString pressed = ":/Resource/Images/globalResource/toolbutton/add_pressed.png";
    ToolButtonCombine b(nullptr, ImageInLeft);
    b.setFixedSize(120, 30);
    b.setNormalImageStr(normal);
    b.setHoverImageStr(hover);
    b.setPressedImageStr(pressed);
    b.setNormalTextColor(QColor(230, 230, 230));
    b.setHoverTextColor(QColor(255, 255, 255));
    b.setPressedTextColor(QColor(230, 112, 7));
    QLabel* image = b.getLeftImageLabel();
    QLabel* text = b.getRightTextLabel();
    // Builds the sheet expected on the image label, so the checks below differ just in the image
    // path.
    const auto imageSheet = [](const QString& path) { return "QLabel{border-image:url(" + path + ");}"; };

    // Without event handling the pointer and clicks change nothing.
    sendEvent(&b, QEvent::Enter);
    leftRelease(&b, QPoint(5, 5));
    // Setting images and colours stores them and styles nothing, so both sheets are still empty at
    // this point.
    QVERIFY(image->styleSheet().isEmpty());
    QVERIFY(text->styleSheet().isEmpty());

    b.setIsEnableEvent(true);
    sendEvent(&b, QEvent::Enter);
    QCOMPARE(image->styleSheet(), imageSheet(hover));
    QCOMPARE(text->styleSheet(), QString("QLabel{color:#ffffff;font:SimSun Arial;}"));
    sendEvent(&b, QEvent::Leave);
    QCOMPARE(image->styleSheet(), imageSheet(normal));
    QCOMPARE(text->styleSheet(), QString("QLabel{color:#e6e6e6;font:SimSun Arial;}"));

    // A left release on the button shows the pressed look, which hovering keeps.
    leftRelease(&b, QPoint(5, 5));
    QCOMPARE(image->styleSheet(), imageSheet(pressed));
    QCOMPARE(text->styleSheet(), QString("QLabel{color:#e67007;font:SimSun Arial;}"));
    sendEvent(&b, QEvent::Enter);
    sendEvent(&b, QEvent::Leave);
    QCOMPARE(image->styleSheet(), imageSheet(pressed));

    // A new font takes effect with the next change of look, here when the pressed state is taken
    // back.
    b.setLabelTextFont("Arial");
    b.setIsPressed(false);
    QCOMPARE(image->styleSheet(), imageSheet(normal));
    QCOMPARE(text->styleSheet(), QString("QLabel{color:#e6e6e6;font:Arial;}"));
    b.setIsPressed(true);
    QCOMPARE(image->styleSheet(), imageSheet(pressed));

    // A right release is no press.
    b.setIsPressed(false);
    // Built by hand, because leftRelease() always reports the left button.
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(5, 5), b.mapToGlobal(QPoint(5, 5)),
                      Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &right);
    QCOMPARE(image->styleSheet(), imageSheet(normal));
}

// Provides main() with the application object that widgets need. The moc output follows because
// the test class is declared in this source file.
QTEST_MAIN(TestToolButtons)
#include "tst_controls_toolbuttons.moc"
