// Message boxes and the modal seam they run through.
#include "CustomMegBox.h"
#include "CustomMessageBox.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// Resource prefix for the message box icons. contentsPerFunction() appends a bare file name to it,
// so the trailing slash is needed.
const char kIconRoot[] = ":/Resource/Images/globalResource/messageBox/";

// One value per CustomMegBox call under test. Question and QuestionApply reach two overloads of
// questionMessageBox(), told apart by the bool that follows the text.
enum class Kind { Information, Warning, Critical, Question, QuestionApply, Tip };

// Looks the button up through its frame: the frame by object name, then the first PushButtonEx
// below it. The frame must exist, since the first lookup is dereferenced at once.
PushButtonEx* button(QDialog* box, const char* frame)
{
    return box->findChild<QFrame*>(QLatin1String(frame))->findChild<PushButtonEx*>();
}

QLabel* tips(QDialog* box)
{
    return box->findChild<QLabel*>(QStringLiteral("labelTips"));
}

// Turns a Kind into the matching CustomMegBox call and hands back its return code. An Answer must
// be in scope, because the answerer it installs stands in for the user.
int ask(Kind kind, QWidget* parent, const QString& text = QStringLiteral("Message"))
{
    const QString title = QStringLiteral("Tips");
    switch (kind) {
    case Kind::Information:
        return CustomMegBox::informationMessageBox(parent, title, text, QStringLiteral("OK"));
    case Kind::Warning:
        return CustomMegBox::waringMessageBox(parent, title, text, QStringLiteral("OK"));
    case Kind::Critical:
        return CustomMegBox::criticalMessageBox(parent, title, text, QStringLiteral("OK"));
    case Kind::Question:
        return CustomMegBox::questionMessageBox(parent, title, text, QStringLiteral("Yes"), QStringLiteral("No"));
    case Kind::QuestionApply:
        return CustomMegBox::questionMessageBox(parent, title, text, false, QStringLiteral("Apply"),
                                                QStringLiteral("Yes"), QStringLiteral("No"));
    case Kind::Tip:
        return CustomMegBox::tipMessageBox(parent, title, text, true, QStringLiteral("Apply"),
                                           QStringLiteral("Yes"), QStringLiteral("No"), true, 100, 80, 80);
    }
    // Reached only by a value outside the enum. No row of returnCodes_data() expects -1, so such a
    // value shows up as a failed comparison.
    return -1;
}

// Installs a dialog answerer for the life of the object.
class Answer
{
public:
    // setDialogAnswerer() returns the answerer it replaces. Keeping that one lets the destructor
    // put it back, so Answer objects can be nested.
    explicit Answer(ModalSeam::DialogAnswerer answerer)
        : m_previous(ModalSeam::setDialogAnswerer(std::move(answerer)))
    {
    }
    // Runs on an early return from a failed QCOMPARE too, so no later test meets a lambda whose
    // captured locals are gone. Tests declare their Answer after the locals it captures, so it is
    // destroyed before them.
    ~Answer() { ModalSeam::setDialogAnswerer(std::move(m_previous)); }

private:
    ModalSeam::DialogAnswerer m_previous;
};

// A text whose width in `font` is at least `pixels`.
QString textOfWidth(const QFont& font, int pixels)
{
    const QFontMetrics metrics(font);
    QString text;
    // Adds whole letters, so the result can overshoot by up to about one letter: if an 'm'
    // advances 11 pixels, a request for 100 gives 10 letters and 110 pixels. Zero or less gives an
    // empty text.
    while (metrics.horizontalAdvance(text) < pixels)
        text += QLatin1Char('m');
    return text;
}

} // namespace

// Lets Kind travel through a QVariant, which addColumn<Kind>() and QFETCH need. It has to stand
// outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(Kind)

class TestControlsMsgBox : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, and calls a slot's _data partner first to
    // fill its table. Order matters for the file choosers, which remember a folder between tests.
    void returnCodes_data();
    void returnCodes();
    void contentsPerFunction_data();
    void contentsPerFunction();
    void growsForLongTexts_data();
    void growsForLongTexts();
    void placement_data();
    void placement();
    void captionsWidenTheirButtons();
    void centredWhenShown();
    void dragKeepsCursorOffset();
    void shadowFadesOutwards();

    void seamDeletesLikeExec();
    void seamFileChoosers();
    void choosersStartInTheFolderLastUsed();
};

void TestControlsMsgBox::returnCodes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("code");

    const QList<QPair<Kind, const char*>> kinds = {
        {Kind::Information, "information"}, {Kind::Warning, "warning"}, {Kind::Critical, "critical"},
        {Kind::Question, "question"}, {Kind::QuestionApply, "question with apply"}, {Kind::Tip, "tip"}};
    // These five ways out give the same codes for every kind: OK, Return and Enter are 1, Escape
    // and closing the window are 0, even where OK is the only button. Six kinds make 30 rows.
    for (const auto& k : kinds) {
        QTest::addRow("%s: OK", k.second) << k.first << "ok" << 1;
        QTest::addRow("%s: Return", k.second) << k.first << "return" << 1;
        QTest::addRow("%s: Enter", k.second) << k.first << "enter" << 1;
        QTest::addRow("%s: Escape", k.second) << k.first << "escape" << 0;
        QTest::addRow("%s: window closed", k.second) << k.first << "close" << 0;
    }
    QTest::newRow("question: Cancel") << Kind::Question << "cancel" << 0;
    QTest::newRow("question with apply: Cancel") << Kind::QuestionApply << "cancel" << 0;
    QTest::newRow("question with apply: Apply") << Kind::QuestionApply << "apply" << 2;
    QTest::newRow("tip: Apply") << Kind::Tip << "apply" << 2;
    QTest::newRow("tip: Cancel") << Kind::Tip << "cancel" << 0;
    // The tool button in the title has its own code, 255, unlike closing the window, which gives
    // 0. It is tried on the tip box alone, the one kind that shows this button.
    QTest::newRow("tip: title close button") << Kind::Tip << "titleclose" << 255;
}

void TestControlsMsgBox::returnCodes()
{
    QFETCH(Kind, kind);
    QFETCH(QString, action);
    QFETCH(int, code);

    QWidget owner;
    owner.resize(800, 600);
    // Turns null when the box is deleted, so the check at the end can detect the deletion without
    // touching freed memory.
    QPointer<QDialog> seen;
    // Runs in place of the modal loop. The box has to be shown first: the closing check reads
    // isVisible(), and a box that was never shown would look as if the action had ended it.
    Answer answer([&](QDialog* box) {
        seen = box;
        box->show();
        if (!QTest::qWaitForWindowExposed(box))
            return -100;
        // Each branch sends one real input event or closes the window. The failure values -100
        // (never exposed) and -200 (still open afterwards) match no expected code, so they fail
        // the comparison and tell which step went wrong.
        if (action == QLatin1String("ok"))
            QTest::mouseClick(button(box, "frame_ok"), Qt::LeftButton);
        else if (action == QLatin1String("cancel"))
            QTest::mouseClick(button(box, "frame_cancel"), Qt::LeftButton);
        else if (action == QLatin1String("apply"))
            QTest::mouseClick(button(box, "frame_apply"), Qt::LeftButton);
        else if (action == QLatin1String("return"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (action == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Enter);
        else if (action == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            box->close();
        else if (action == QLatin1String("titleclose"))
            QTest::mouseClick(box->findChild<QToolButton*>(QStringLiteral("toolButton")), Qt::LeftButton);
        // The action must have ended the box as a modal loop would see it.
        return box->isVisible() ? -200 : box->result();
    });

    QCOMPARE(ask(kind, &owner), code);
    // The box frees itself once it has answered.
    QVERIFY(seen.isNull());
}

void TestControlsMsgBox::contentsPerFunction_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("buttons"); // visible frames: A apply, O ok, C cancel
    QTest::addColumn<bool>("closeButton");
    // The icon column holds the resource's actual file name, so the spelling must match the
    // resource. The letters in the buttons column follow the order in which the test walks the
    // frames: apply, ok, cancel.
    QTest::newRow("information") << Kind::Information << "information.png" << "O" << false;
    QTest::newRow("warning") << Kind::Warning << "waring.png" << "O" << false;
    QTest::newRow("critical") << Kind::Critical << "error.png" << "O" << false;
    QTest::newRow("question") << Kind::Question << "question.png" << "OC" << false;
    QTest::newRow("question with apply") << Kind::QuestionApply << "question.png" << "AOC" << false;
    QTest::newRow("tip") << Kind::Tip << "question.png" << "AOC" << true;
}

void TestControlsMsgBox::contentsPerFunction()
{
    QFETCH(Kind, kind);
    QFETCH(QString, icon);
    QFETCH(QString, buttons);
    QFETCH(bool, closeButton);

    QString shownButtons;
    QImage shownIcon;
    QString title;
    bool closeShown = false;
    // Everything is copied out to locals here, because the box is gone once ask() returns. This
    // answerer never shows the box, so the checks use isHidden(): isVisible() would be false for
    // every child of an unshown window.
    Answer answer([&](QDialog* box) {
        // Index 6 is the first letter after "frame_", so 'a' adds A, 'o' adds O and anything else,
        // here only 'c', adds C.
        for (const char* f : {"frame_apply", "frame_ok", "frame_cancel"}) {
            if (!box->findChild<QFrame*>(QLatin1String(f))->isHidden())
                shownButtons += QLatin1Char(f[6] == 'a' ? 'A' : f[6] == 'o' ? 'O' : 'C');
        }
        shownIcon = box->findChild<QLabel*>(QStringLiteral("labelIcon"))->pixmap(Qt::ReturnByValue).toImage();
        title = box->findChild<QLabel*>(QStringLiteral("labelTitle"))->text();
        closeShown = !box->findChild<QToolButton*>(QStringLiteral("toolButton"))->isHidden();
        return 0;
    });
    ask(kind, nullptr);

    QCOMPARE(shownButtons, buttons);
    // The box pads its title with two spaces on each side; ask() passes plain "Tips".
    QCOMPARE(title, QStringLiteral("  Tips  "));
    QCOMPARE(closeShown, closeButton);
    const QImage expected(QLatin1String(kIconRoot) + icon);
    // Without this check a missing resource could pass, as two null images compare equal.
    QVERIFY(!expected.isNull());
    // QImage treats images of different formats as unequal, and the trip through a QPixmap may
    // change the format, so both sides are converted to the same one first.
    QCOMPARE(shownIcon.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestControlsMsgBox::growsForLongTexts_data()
{
    QTest::addColumn<int>("overflow"); // text width beyond the label's x plus width
    // A negative value only selects the fixed text "short"; the number itself is not used as a
    // width.
    QTest::newRow("narrower than the label") << -30;
    QTest::newRow("just fits") << 0;
    QTest::newRow("150 over") << 150;
    QTest::newRow("300 over") << 300;
    QTest::newRow("700 over") << 700;
    QTest::newRow("1000 over") << 1000;
}

void TestControlsMsgBox::growsForLongTexts()
{
    QFETCH(int, overflow);

    QWidget owner;
    owner.setGeometry(100, 80, 1200, 900);
    QSize size;
    QPoint pos;
    int extra = 0;
    int lineHeight = 0;
    // The overflow is measured again on the real box, because the text can be some pixels wider
    // than asked for and the expected size depends on the exact figure.
    Answer answer([&](QDialog* box) {
        QLabel* label = tips(box);
        const QFontMetrics metrics(label->font());
        extra = metrics.horizontalAdvance(label->text()) - label->width() - label->x();
        lineHeight = metrics.height();
        size = box->size();
        pos = box->pos();
        return 1;
    });
    // Measure the room first with a throw-away box, then ask with a text that
    // overflows it by the wanted amount (or a little more: whole characters).
    QFont font;
    int room = 0;
    {
        // Lives on the stack and is never closed, so the end of the block is what destroys it.
        // Font and room come from the label itself, so the text is measured as the label will
        // measure it.
        CustomMessageBox probe(nullptr);
        QLabel* label = tips(&probe);
        font = label->font();
        room = label->x() + label->width();
    }
    const QString text = overflow < 0 ? QStringLiteral("short") : textOfWidth(font, room + overflow);
    QCOMPARE(CustomMegBox::informationMessageBox(&owner, QStringLiteral("Tips"), text, QStringLiteral("OK")), 1);

    // Confirms that the text overflows as the row intends before any size is judged.
    QVERIFY(overflow < 0 ? extra < 0 : extra >= overflow);
    // The size of a box whose text fits. From 1 to 300 pixels of overflow the width grows by that
    // amount, so 154 gives 554 x 203. Beyond 300 the width grows by a fixed 280 and the height by
    // one text line per full 300: 709 gives 680 wide and two lines taller.
    QSize expected(400, 203);
    if (extra > 300)
        expected += QSize(280, (extra / 300) * lineHeight);
    else if (extra >= 1)
        expected += QSize(extra, 0);
    QCOMPARE(size, expected);
    // Centred over the owner again after growing.
    QCOMPARE(pos, QPoint(100 + (1200 - size.width()) / 2, 80 + (900 - size.height()) / 2));
}

void TestControlsMsgBox::placement_data()
{
    QTest::addColumn<QRect>("owner"); // null: no owner
    QTest::addColumn<bool>("fromInside"); // the box's parent is a widget inside the owner
    QTest::addColumn<QPoint>("expected");
    // The box is 400 x 203, so x is 200 + (600 - 400) / 2 = 300 and y is 100 + (400 - 203) / 2 =
    // 198, the half pixel dropped.
    QTest::newRow("centred over owner") << QRect(200, 100, 600, 400) << false << QPoint(300, 198);
    QTest::newRow("odd differences truncate") << QRect(0, 0, 401, 204) << false << QPoint(0, 0);
    // Centred on a small owner near the screen's corner too: never at the
    // owner-relative offsets, which put the box at the screen's corner.
    QTest::newRow("negative x") << QRect(50, 300, 200, 300) << false << QPoint(-50, 348);
    // Here y is 20 + (100 - 203) / 2. Integer division truncates towards zero, so -103 / 2 is -51
    // and y is -31; rounding down would give -32.
    QTest::newRow("negative y") << QRect(300, 20, 600, 100) << false << QPoint(400, -31);
    // The expected point is only a filler: the screen's size is known at run time, so the test
    // works the point out itself.
    QTest::newRow("no owner") << QRect() << false << QPoint(-1, -1);
    // A panel's box: over the panel's window, not at the panel's own offsets.
    QTest::newRow("parent inside a window") << QRect(200, 100, 600, 400) << true << QPoint(300, 198);
}

void TestControlsMsgBox::placement()
{
    QFETCH(QRect, owner);
    QFETCH(bool, fromInside);
    QFETCH(QPoint, expected);

    QWidget parent;
    if (!owner.isNull())
        parent.setGeometry(owner);
    QWidget panel(&parent);
    // Placed off centre on purpose. In the owner at (200, 100), centring on the panel would put
    // the box at (470, 168) instead of the expected (300, 198).
    panel.setGeometry(350, 20, 240, 300);
    QPoint pos;
    Answer answer([&](QDialog* box) {
        pos = box->pos();
        return 0;
    });
    QWidget* boxParent = fromInside ? &panel : &parent;
    if (owner.isNull())
        boxParent = nullptr;
    CustomMegBox::informationMessageBox(boxParent, QStringLiteral("Tips"), QStringLiteral("short"),
                                        QStringLiteral("OK"));
    if (owner.isNull()) {
        // Uses the size of the primary screen but not its origin, so the sum holds for a primary
        // screen that starts at (0, 0). "short" leaves the box at 400 x 203.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        expected = QPoint((screen.width() - 400) / 2, (screen.height() - 203) / 2);
    }
    QCOMPARE(pos, expected);
}

void TestControlsMsgBox::captionsWidenTheirButtons()
{
    QMap<QString, int> widths, needs;
    QMap<QString, QString> shown, tipText;
    // Called for both boxes below. The second call overwrites the map entries under the same frame
    // names, so the checks after it see only the tip box.
    Answer answer([&](QDialog* box) {
        for (const char* f : {"frame_apply", "frame_ok", "frame_cancel"}) {
            PushButtonEx* b = button(box, f);
            widths[QLatin1String(f)] = b->width();
            needs[QLatin1String(f)] = b->fontMetrics().horizontalAdvance(b->text());
            // The qualified call reads the caption QPushButton itself holds and paints, whatever
            // PushButtonEx's own text() returns. If it equals the caption passed in, nothing was
            // cut.
            shown[QLatin1String(f)] = b->QPushButton::text();
            tipText[QLatin1String(f)] = b->toolTip();
        }
        return 2;
    });

    // Default frames are 64 x 30; a longer caption widens its button, whole.
    QFont font;
    {
        CustomMessageBox probe(nullptr);
        font = button(&probe, "frame_ok")->font();
    }
    const QString longCaption = textOfWidth(font, 100);
    QCOMPARE(CustomMegBox::questionMessageBox(nullptr, QStringLiteral("Tips"), QStringLiteral("?"), false,
                                              QStringLiteral("A"), longCaption, QStringLiteral("C")),
             2);
    QCOMPARE(shown.value(QStringLiteral("frame_ok")), longCaption);
    // Strictly greater: a button exactly as wide as its text would leave no room for a border. The
    // empty tool tip below goes with a caption shown whole.
    QVERIFY(widths.value(QStringLiteral("frame_ok")) > needs.value(QStringLiteral("frame_ok")));
    QVERIFY(tipText.value(QStringLiteral("frame_ok")).isEmpty());
    QCOMPARE(shown.value(QStringLiteral("frame_cancel")), QStringLiteral("C"));
    QCOMPARE(widths.value(QStringLiteral("frame_cancel")), 64);

    // The tip box's sizes are the least its buttons take.
    const QString caption90 = textOfWidth(font, 90);
    QCOMPARE(CustomMegBox::tipMessageBox(nullptr, QStringLiteral("Tips"), QStringLiteral("?"), false, caption90,
                                         QStringLiteral("OK"), caption90, false, 100, 80, 80),
             2);
    // "OK" needs far less than 80 pixels, so the minimum decides the width. The other two captions
    // are at least 90 wide and must push their buttons beyond it.
    QCOMPARE(widths.value(QStringLiteral("frame_ok")), 80);
    for (const char* f : {"frame_apply", "frame_cancel"}) {
        QCOMPARE(shown.value(QLatin1String(f)), caption90);
        QVERIFY(widths.value(QLatin1String(f)) > needs.value(QLatin1String(f)));
        QVERIFY(widths.value(QLatin1String(f)) >= 80);
        QVERIFY(tipText.value(QLatin1String(f)).isEmpty());
    }
}

// Shown as exec shows it, the box lies centred on its owner's window at the
// size it is shown with, whatever happened to it before.
void TestControlsMsgBox::centredWhenShown()
{
    QWidget owner;
    owner.setGeometry(150, 120, 700, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QWidget panel(&owner);
    panel.setGeometry(400, 30, 200, 200);
    // On the heap because the box may delete itself when closed. Its parent is the off-centre
    // panel, so centring on the parent instead of the window would miss by far more than the
    // tolerance below.
    auto* box = new CustomMessageBox(&panel);
    box->setBoxInformation(QStringLiteral("Tips"), QStringLiteral("short"), QPixmap(), false, false, true, true,
                           QString(), QStringLiteral("OK"), QString());
    // Moved away and grown after it was built.
    box->move(0, 0);
    // With 60 pixels more, the centred position moves 30 to the left, so a position worked out
    // when the box was built would fail.
    box->resize(box->width() + 60, box->height());
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // Compares centres, not corners. Halving an odd difference drops half a pixel, hence the
    // tolerance of one in each direction.
    const QPoint off = box->frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    box->close();
}

void TestControlsMsgBox::dragKeepsCursorOffset()
{
    CustomMessageBox box(nullptr);
    // The box lives on the stack, so it must not delete itself on a close.
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.move(100, 100);

    // Delivers the event directly to the box, which is never shown. The local position is taken
    // from where the box is at that moment, so it stays consistent with the screen position after
    // each move, as with real input.
    auto send = [&](QEvent::Type type, QPoint screen, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(screen - box.pos()), QPointF(screen - box.pos()), QPointF(screen),
                          button, held, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    };

    // Right button: no drag.
    send(QEvent::MouseButtonPress, QPoint(150, 110), Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, QPoint(180, 140), Qt::NoButton, Qt::RightButton);
    QCOMPARE(box.pos(), QPoint(100, 100));
    send(QEvent::MouseButtonRelease, QPoint(180, 140), Qt::RightButton, Qt::NoButton);

    // Left button: the window follows with the grab offset kept.
    send(QEvent::MouseButtonPress, QPoint(150, 110), Qt::LeftButton, Qt::LeftButton);
    // The press at (150, 110) on a box at (100, 100) fixes an offset of (50, 10). The cursor at
    // (175, 95) therefore puts the box at (125, 85).
    send(QEvent::MouseMove, QPoint(175, 95), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(box.pos(), QPoint(125, 85));
    // A second move from the new place shows that the offset stays (50, 10) and does not build up:
    // (300, 400) gives (250, 390).
    send(QEvent::MouseMove, QPoint(300, 400), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(box.pos(), QPoint(250, 390));
    send(QEvent::MouseButtonRelease, QPoint(300, 400), Qt::LeftButton, Qt::NoButton);

    // Released: moving no longer drags.
    send(QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(box.pos(), QPoint(250, 390));
}

void TestControlsMsgBox::shadowFadesOutwards()
{
    CustomMessageBox box(nullptr);
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    // grab() renders the widget without showing it. The size check also pins the pixel ratio to 1,
    // so the coordinates read below are widget coordinates.
    const QImage image = box.grab().toImage();
    QCOMPARE(image.size(), QSize(400, 203));
    // Along the diagonal the shadow darkens towards the body, whose colour is opaque.
    const int outer = qAlpha(image.pixel(1, 1));
    const int middle = qAlpha(image.pixel(5, 5));
    const int inner = qAlpha(image.pixel(9, 9));
    QVERIFY2(outer < middle && middle < inner, qPrintable(QStringLiteral("%1 %2 %3").arg(outer).arg(middle).arg(inner)));
    // QColor built from a QRgb ignores the alpha, so this compares red, green and blue only.
    QCOMPARE(QColor(image.pixel(12, 100)), QColor(56, 58, 63));
}

void TestControlsMsgBox::seamDeletesLikeExec()
{
    // WA_DeleteOnClose dialogs are deleted after answering, others kept.
    for (bool deleteOnClose : {true, false}) {
        QPointer<QDialog> dialog = new QDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
        Answer answer([](QDialog* d) {
            d->done(7); // would schedule deletion if the attribute were still set
            return 42;
        });
        // The answerer's 42 comes back, not the 7 the dialog was finished with: the answerer alone
        // decides the result.
        QCOMPARE(ModalSeam::exec(dialog), 42);
        // A dialog with the attribute is already gone when exec() returns, with no event loop
        // needed to carry out the deletion.
        QCOMPARE(dialog.isNull(), deleteOnClose);
        // Nothing is left pending for the event loop either.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(dialog.isNull(), deleteOnClose);
        // Frees the dialog that was kept. For the deleted one data() is null, and deleting null
        // does nothing.
        delete dialog.data();
    }
    QVERIFY(!ModalSeam::hasDialogAnswerer());
    // Has to come before the call that warns. Qt Test also fails the test if the announced message
    // never appears.
    QTest::ignoreMessage(QtWarningMsg, "ModalSeam::exec: no dialog");
    QCOMPARE(ModalSeam::exec(nullptr), int(QDialog::Rejected));
}

void TestControlsMsgBox::seamFileChoosers()
{
    QList<ModalSeam::FileQuestion> asked;
    // Set without a guard object, and the lambda refers to a local list, so it has to be removed
    // again before the function ends.
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion& q) {
        asked << q;
        // Null when the caller passes no filter variable, as the save call below does.
        if (q.selectedFilter)
            *q.selectedFilter = QStringLiteral("(*.rcfg)");
        return q.kind == ModalSeam::FileKind::Directory ? QStringLiteral("/tmp/out") : QStringLiteral("/tmp/a.rcfg");
    });
    QWidget owner;
    QString filter;
    QCOMPARE(ModalSeam::getOpenFileName(&owner, QStringLiteral("Open"), QStringLiteral("/tmp"),
                                        QStringLiteral("(*.rcfg)"), &filter),
             QStringLiteral("/tmp/a.rcfg"));
    QCOMPARE(filter, QStringLiteral("(*.rcfg)"));
    QCOMPARE(ModalSeam::getSaveFileName(nullptr, QStringLiteral("Save")), QStringLiteral("/tmp/a.rcfg"));
    QCOMPARE(ModalSeam::getExistingDirectory(nullptr, QStringLiteral("Folder"), QStringLiteral("/tmp")),
             QStringLiteral("/tmp/out"));
    ModalSeam::setFileAnswerer({});
    QVERIFY(!ModalSeam::hasFileAnswerer());

    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked.at(0).kind, ModalSeam::FileKind::Open);
    QCOMPARE(asked.at(0).parent, &owner);
    QCOMPARE(asked.at(0).caption, QStringLiteral("Open"));
    QCOMPARE(asked.at(0).dir, QStringLiteral("/tmp"));
    QCOMPARE(asked.at(0).filter, QStringLiteral("(*.rcfg)"));
    QCOMPARE(asked.at(1).kind, ModalSeam::FileKind::Save);
    QCOMPARE(asked.at(2).kind, ModalSeam::FileKind::Directory);
    // The call passed no options, so this flag is the default for choosing a folder.
    QVERIFY(asked.at(2).options.testFlag(QFileDialog::ShowDirsOnly));
}

// A chooser given no folder, or a relative name, starts where the last
// choice of the run was made, else in the user's documents; a folder the
// caller names stays, and a cancelled chooser moves nothing.
void TestControlsMsgBox::choosersStartInTheFolderLastUsed()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList dirs;
    QString answer;
    ModalSeam::setFileAnswerer([&](const ModalSeam::FileQuestion& q) {
        dirs << q.dir;
        return answer;
    });
    // Read instead of assumed: the remembered folder lasts for the whole run, so an earlier test's
    // choice may have set it.
    const QString first = ModalSeam::startFolder();
    QVERIFY(QFileInfo(first).isDir());

    // The file does not exist, only its folder does. Choosing it makes that folder the start for
    // the calls that follow.
    answer = folder.filePath(QStringLiteral("a.saj"));
    QCOMPARE(ModalSeam::getOpenFileName(nullptr, QStringLiteral("Open")), answer);
    answer.clear(); // cancelled
    ModalSeam::getSaveFileName(nullptr, QStringLiteral("Save"), QStringLiteral("CorvaPX_1"));
    ModalSeam::getOpenFileName(nullptr, QStringLiteral("Open"), QStringLiteral("."));
    // A named folder is passed on as it is. As this chooser is cancelled, /tmp does not become the
    // remembered folder, which the next call proves.
    ModalSeam::getOpenFileName(nullptr, QStringLiteral("Open"), QStringLiteral("/tmp"));
    answer = folder.path();
    ModalSeam::getExistingDirectory(nullptr, QStringLiteral("Folder"));
    ModalSeam::setFileAnswerer({});
    // One entry per chooser call, in order: the initial folder, the relative name placed inside
    // the chosen folder, "." as that folder itself, the named folder, and the chosen folder again.
    QCOMPARE(dirs, (QStringList{first, folder.filePath(QStringLiteral("CorvaPX_1")), folder.path(),
                                QStringLiteral("/tmp"), folder.path()}));
    // After a folder choice the folder itself is remembered, not its parent as with a file.
    QCOMPARE(ModalSeam::startFolder(), folder.path());
}

QTEST_MAIN(TestControlsMsgBox)
#include "tst_controls_msgbox.moc"
