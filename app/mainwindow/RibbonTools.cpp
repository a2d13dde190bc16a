/*
 * Builds the widgets the ribbon's tabs and dialogs have in common and makes the pictures they draw
 * available. The image helpers turn a folder and a name into a resource path, which toolButton
 * passes on to toolButtonWithImages. listButton assembles a button, a list and a caption and
 * leaves the final sizes to setListCaption, which can be run again whenever the text changes.
 * setUpDialogFrame dresses the title bar and buttons a dialog already has. The functions keep no
 * state between calls.
 */
#include "RibbonTools.h"

#include "ComboBoxEx.h"
#include "EdgelessDialog.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "TitleBar.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The ribbon's pictures, and the shell's style sheet and title bar pictures
// that its dialogs use, are compiled into this static library, where nothing
// registers them on its own; every tab and dialog of the ribbon reaches this file.
static void registerRibbonResources()
{
    // Q_INIT_RESOURCE declares an external function, so this code has to stay outside the
    // anonymous namespace below; inside it the names would no longer link.
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(mainwindow);
}
// Runs during static initialisation, before main, so the resource paths resolve by the time the
// first widget asks for a picture.
Q_CONSTRUCTOR_FUNCTION(registerRibbonResources)

namespace {

// The widest a ribbon caption's line may be before it is cut.
constexpr int CaptionWrapWidth = 140;
// The list button's parts: its box above its caption.
constexpr int ListMargin = 3;
// Counted twice: as the list's height in listButton and in the least height setListCaption gives
// the button, so a change here moves both together.
constexpr int ListBoxHeight = 42;
constexpr int ListCaptionSpacing = 2;

// The resting state has a border too, in the background's own colour, so that hovering changes
// only a colour and the content does not shift by the border's pixel.
const char ListButtonStyle[] =
    "QPushButton{background:rgb(48,50,56);border:1px solid rgb(48,50,56);border-radius:5px;}"
    "QPushButton:hover{background:rgb(48,50,56);border:1px solid rgb(153,153,153);}"
    "QPushButton:pressed{background:rgb(26,26,26);border:1px solid rgb(153,153,153);}";

// The row has no parent when it is returned; the caller's addLayout takes ownership. The equal
// stretches on both sides keep a widget of fixed size in the middle.
QHBoxLayout* centredRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

QString RibbonTools::normalImage(const QString& folder, const QString& name)
{
    // Folder "projectTab" with name "ArrowDown" gives
    // ":/Resource/Image/projectTab/btn_ArrowDown_normalDouble.png". Passing both texts to one arg
    // call fills the markers in a single pass, so a "%2" inside the folder would not be replaced.
    return QStringLiteral(":/Resource/Image/%1/btn_%2_normalDouble.png").arg(folder, name);
}

QString RibbonTools::disabledImage(const QString& folder, const QString& name)
{
    return QStringLiteral(":/Resource/Image/%1/btn_%2_disableDouble.png").arg(folder, name);
}

KvToolButton* RibbonTools::toolButton(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& name, Start start)
{
    return toolButtonWithImages(parent, caption, normalImage(folder, name), disabledImage(folder, name), start);
}

KvToolButton* RibbonTools::toolButtonWithImages(QWidget* parent, const QString& caption, const QString& normal,
                                                const QString& disabled, Start start)
{
    auto* button = new KvToolButton(parent, TopToBottom);
    // A caption too long for one line takes two, where the ribbon has the room.
    button->setTopToBottomBtnVlayoutMargins(0, 6, 0, 6);
    button->setTopToBottomBtnVlayoutSpace(6);
    button->setTopToBottomBtnWrapWidth(CaptionWrapWidth);
    button->setStrDownText(caption);
    if (start == Start::Disabled)
        button->setEnabled(false);
    button->setUpLabelImg(normal, disabled);
    return button;
}

RibbonTools::ListButton RibbonTools::listButton(QWidget* parent, const QString& caption, const char* listProperty)
{
    ListButton parts;
    parts.button = new QPushButton(parent);
    // Only a starting size: setListCaption at the end sets the button's size again from the
    // measured caption.
    parts.button->setFixedSize(66, 70);
    // A ribbon button of the design's size, as the tool buttons beside it: a
    // longer caption is cut and whole in the tool tip.
    parts.button->setProperty("elidesByDesign", true);
    parts.button->setStyleSheet(QLatin1String(ListButtonStyle));

    parts.list = new ComboBoxEx(parts.button, QStringLiteral(":/Resource/Image/projectTab/btn_ArrowDown_normalDouble.png"),
                                QStringLiteral(":/Resource/Image/projectTab/btn_ArrowUp_normalDouble.png"), QString());
    parts.list->setFocusPolicy(Qt::NoFocus);
    parts.list->setListViewWidth(150);
    parts.list->setProperty(listProperty, true);
    parts.list->setFixedSize(64, ListBoxHeight);

    parts.caption = new LabelEx(parts.button);
    parts.caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    parts.caption->setStyleSheet(QStringLiteral("QLabel{background:transparent;color: rgb(230,230,230);font:SimSun Arial;}"));

    auto* column = new QVBoxLayout(parts.button);
    column->setSpacing(ListCaptionSpacing);
    column->setContentsMargins(0, ListMargin, 0, ListMargin);
    column->addLayout(centredRow(parts.list));
    column->addLayout(centredRow(parts.caption));
    column->addStretch();
    // Comes last because it measures the caption with the font of the style sheet set above.
    setListCaption(parts.button, parts.caption, caption);
    return parts;
}

void RibbonTools::setListCaption(QPushButton* button, LabelEx* caption, const QString& text)
{
    // A style sheet's font reaches the label only when it is polished, normally at the first show;
    // without this call the metrics would be those of the font before it.
    caption->ensurePolished();
    const QFontMetrics metrics = caption->fontMetrics();
    // A text 50 wide keeps the least width of 64 and the button its 66; one 90 wide gives a
    // caption of 94 and a button of 96.
    const int width = qMax(64, metrics.horizontalAdvance(text) + 4);
    caption->setFixedSize(width, metrics.height());
    caption->setText(text);
    // The fixed parts add up to 2 * 3 + 42 + 2 = 50, so the height stays 70 until the font is
    // taller than 20; a font height of 24 gives 74.
    button->setFixedSize(qMax(66, width + 2),
                         qMax(70, 2 * ListMargin + ListBoxHeight + ListCaptionSpacing + metrics.height()));
}

void RibbonTools::setUpDialogFrame(TessmateSpace::EdgelessDialog* dialog, const QString& styleText,
                                   const QString& closeTip, const QString& okText, const QString& cancelText)
{
    TessmateSpace::TitleBar* bar = dialog->titleBar();
    QToolButton* close = bar->titleButton(TessmateSpace::TitleBar::CloseButton);
    close->setToolTip(closeTip);
    close->setStyleSheet(styleText);
    bar->setTitleButtonIcon(TessmateSpace::TitleBar::CloseButton,
                            QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    bar->setTitleButtonVisible(TessmateSpace::TitleBar::LogoButton, false);

    dialog->buttonLayout()->setSpacing(20);
    dialog->buttonLayout()->setContentsMargins(20, 10, 20, 15);
    dialog->okButton()->setText(okText);
    dialog->okButton()->setFixedSize(70, 30);
    dialog->okButton()->setProperty("class", QStringLiteral("Active"));
    dialog->cancelButton()->setText(cancelText);
    dialog->cancelButton()->setFixedSize(70, 30);
    dialog->cancelButton()->setProperty("class", QStringLiteral("NoActive"));
}
