/*
 * Builds the common shell of the tool dialogs from a ToolDialogRules spec: an optional title bar,
 * an empty body, a bottom bar and the separators between them. A subclass gives the body its
 * layout and adds its buttons through addBottomButton, which lines them up at the right edge. The
 * width can follow the content: fitWidth remembers the least width and showEvent measures again
 * once the style sheets are in force. As the window has no system frame, the mouse handlers move
 * it.
 */
#include "ToolDialogFrame.h"

#include "PushButtonEx.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace krelay {

namespace {

QLabel* separator(QWidget* parent, int height)
{
    auto* line = new QLabel(parent);
    line->setFixedHeight(height);
    line->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    return line;
}

} // namespace

ToolDialogFrame::ToolDialogFrame(ToolDialogRules::Dialog kind, QWidget* parent)
    : QDialog(parent)
    , m_spec(ToolDialogRules::frameSpec(kind))
{
    // For the FnKeys dialog the string keeps its initial value, and the style file is not read.
    if (kind != ToolDialogRules::Dialog::FnKeys)
        m_strGlobalStyle = globalStyleText();
    setFixedSize(m_spec.width, m_spec.height);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The button rules come with the dialog, so that it keeps its look
    // whatever window it is shown over.
    setStyleSheet(ToolDialogRules::dialogStyleSheet(m_spec.tooltipRule) + buttonRules());

    // An empty title means no title bar at all. The title pointers are then not set, which is why
    // later code tests them.
    const bool hasTitle = *m_spec.title != '\0';
    if (hasTitle) {
        m_pTitleBar = new QFrame(this);
        m_pTitleBar->setFrameShape(QFrame::NoFrame);
        m_pTitleBar->setFixedHeight(ToolDialogRules::titleBarHeight(m_spec));
        m_pTitleBar->setStyleSheet(QString::fromLatin1(m_spec.titleBarStyle));
        // The title is looked up under the class name from the spec, so the translation context is
        // that of the concrete dialog and not of this base class.
        m_pTitleLabel = new QLabel(QCoreApplication::translate(m_spec.className, m_spec.title), m_pTitleBar);
        m_pCloseButton = new QToolButton(m_pTitleBar);
        // The single-image form has no selector and so no hover or pressed look; the other form
        // needs selectors for its three images.
        if (m_spec.closeSingleImage) {
            m_pCloseButton->setStyleSheet(QStringLiteral("border-image:url(%1);background:transparent;")
                                              .arg(QStringLiteral(":/resource/image/menu/Btn_main_closed.png")));
        } else {
            m_pCloseButton->setStyleSheet(
                QStringLiteral("QToolButton{border-image:url(%1);background:transparent;}QToolButton:hover{border-"
                               "image:url(%2);}QToolButton:pressed{border-image:url(%3);}")
                    .arg(QStringLiteral(":/resource/image/menu/btn_close_normal.png"),
                         QStringLiteral(":/resource/image/menu/btn_close_hover.png"),
                         QStringLiteral(":/resource/image/menu/btn_close_pressed.png")));
        }
        m_pCloseButton->setFixedSize(m_spec.closeWidth, m_spec.closeHeight);
        // Without a focus policy, a click on the button leaves the keyboard focus where it was.
        if (m_spec.closeActivatesParent)
            m_pCloseButton->setFocusPolicy(Qt::NoFocus);
        connect(m_pCloseButton, &QToolButton::clicked, this, &ToolDialogFrame::onCloseClicked);
        auto* titleLayout = new QHBoxLayout(m_pTitleBar);
        titleLayout->setSpacing(0);
        titleLayout->setContentsMargins(0, 0, 0, 0);
        // The two stretches centre the caption in the space left of the close button, not in the
        // whole bar: a button 30 wide moves it 15 to the left.
        titleLayout->addStretch();
        titleLayout->addWidget(m_pTitleLabel);
        titleLayout->addStretch();
        titleLayout->addWidget(m_pCloseButton);
    }

    m_pBody = new QFrame(this);
    m_pBody->setFrameShape(QFrame::NoFrame);
    // A negative bodyNum leaves the body's height to the layout.
    if (m_spec.bodyNum >= 0)
        m_pBody->setFixedHeight(ToolDialogRules::bodyHeight(m_spec));

    m_pBottomBar = new QFrame(this);
    m_pBottomBar->setFixedHeight(ToolDialogRules::bottomBarHeight(m_spec));
    m_pBottomBar->setFrameShape(QFrame::NoFrame);
    if (*m_spec.bottomBarStyle)
        m_pBottomBar->setStyleSheet(QString::fromLatin1(m_spec.bottomBarStyle));
    auto* bottomLayout = new QHBoxLayout(m_pBottomBar);
    bottomLayout->setSpacing(20);
    bottomLayout->setContentsMargins(0, 0, 15, 0);
    // The stretch is the first item, so buttons added later are pushed to the right, 20 apart and
    // 15 from the edge.
    bottomLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);
    if (m_pTitleBar)
        layout->addWidget(m_pTitleBar);
    // The line below the title area needs a count of at least 2; the one above the bottom bar is
    // always added.
    if (m_spec.separators >= 2)
        layout->addWidget(separator(this, m_spec.separatorHeight));
    layout->addWidget(m_pBody);
    layout->addWidget(separator(this, m_spec.separatorHeight));
    layout->addWidget(m_pBottomBar);
    if (m_spec.stretchAfterBottom)
        layout->addStretch();
}

ToolDialogFrame::~ToolDialogFrame() = default;

// Sets the width to the larger of least and what the body or bottom bar needs plus the side
// margins. With least 400, a body hint of 420 and a bar hint of 300, the need is 420 and the width
// 420 + 5 + 5 = 430; a body hint of 350 gives 360 and the width stays 400.
void ToolDialogFrame::fitWidth(int least)
{
    // Stored before the early return, so a call made while the body has no layout still takes
    // effect when the dialog is shown.
    m_fitLeast = least;
    QLayout* own = layout();
    QLayout* inner = m_pBody->layout();
    if (!own || !inner)
        return;
    // Measured in the fonts of the sheets, as shown.
    ensurePolished();
    // Drops the cached size hints, which may date from other texts or fonts.
    inner->invalidate();
    own->invalidate();
    const QMargins margins = own->contentsMargins();
    const int need = qMax(inner->sizeHint().width(), m_pBottomBar->layout()->sizeHint().width());
    setFixedWidth(qMax(least, need + margins.left() + margins.right()));
}

// The sheets of the window it is shown over may change the fonts.
void ToolDialogFrame::showEvent(QShowEvent* event)
{
    // Done once per dialog, at its first show; later shows only fit the width again.
    if (!m_bRestyled) {
        m_bRestyled = true;
        // The toolkit's style-sheet cache is keyed by address and keeps the
        // sheet of a widget destroyed before it was ever polished; a widget
        // of this dialog built at that address is styled by it. Each sheet
        // set again on the polished dialog is read afresh.
        QList<QWidget*> styled = findChildren<QWidget*>();
        // findChildren does not include the dialog itself, so it is added, and at the front so
        // that its sheet is set before those of its children.
        styled.prepend(this);
        for (QWidget* widget : qAsConst(styled)) {
            if (!widget->styleSheet().isEmpty())
                widget->setStyleSheet(widget->styleSheet());
        }
    }
    // Follows the restyling because the sheets decide the fonts that are measured. Zero means that
    // no fitting was asked for.
    if (m_fitLeast > 0)
        fitWidth(m_fitLeast);
    QDialog::showEvent(event);
}

// Gives all captions one minimum width so that the fields beside them line up. Two passes are
// needed, as the widest must be known before any is set: with least 60 and hints of 48, 75 and 52,
// each gets 75. To be called again when the texts change.
void ToolDialogFrame::alignCaptions(std::initializer_list<QWidget*> captions, int least)
{
    int widest = least;
    for (QWidget* caption : captions) {
        caption->setMinimumWidth(0);
        widest = qMax(widest, caption->sizeHint().width());
    }
    for (QWidget* caption : captions)
        caption->setMinimumWidth(widest);
}

QString ToolDialogFrame::globalStyleText()
{
    QFile file(QStringLiteral(":/resource/style/global_style.css"));
    // An unreadable resource gives an empty string, so the dialogs go without the global rules and
    // no error is raised.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The selectors are the object names that addBottomButton assigns; both places have to change
// together.
QString ToolDialogFrame::buttonRules()
{
    return QStringLiteral(
        "#ActivedPushButton{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;border:1px solid "
        "rgb(230,112,7);border-radius:14px;}"
        "#ActivedPushButton:hover{background:rgb(48,50,56);color:rgb(255,255,255);border:1px solid rgb(233,127,32);}"
        "#ActivedPushButton:pressed{background:rgb(31,31,31);color:rgb(255,255,255);border:1px solid rgb(226,100,12);}"
        "#ActivedPushButton:disabled{background:rgb(48,50,56);color:rgb(170,170,170);border:1px solid rgb(29,29,32);}"
        "#NoActivedPushButton{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;border:1px solid "
        "rgb(91,94,102);border-radius:14px;padding-left:0px;}"
        "#NoActivedPushButton:hover{background:rgb(48,50,56);color:rgb(255,255,255);border:1px solid rgb(153,153,153);}"
        "#NoActivedPushButton:pressed{background:rgb(31,31,31);color:rgb(255,255,255);border:1px solid "
        "rgb(153,153,153);}"
        "#NoActivedPushButton:disabled{background:rgb(48,50,56);color:rgb(170,170,170);border:1px solid "
        "rgb(29,29,32);}");
}

// Applies only to a progress bar whose object name is "ProgressBar".
QString ToolDialogFrame::progressBarRule()
{
    return QStringLiteral("#ProgressBar{border:none;border-radius:3px;background:rgb(30,31,33);}"
                          "#ProgressBar::chunk{border-radius:3px;background:rgb(46,130,216);}");
}

// The confirming flag selects only the look, through the object name; the caller connects the
// click. The bottom bar is the parent and deletes the button. Buttons appear from left to right in
// the order of the calls.
PushButtonEx* ToolDialogFrame::addBottomButton(const QString& text, bool confirming)
{
    auto* button = new PushButtonEx(m_pBottomBar);
    button->setObjectName(confirming ? QStringLiteral("ActivedPushButton") : QStringLiteral("NoActivedPushButton"));
    // At least the design's width, more for a longer caption.
    button->setMinimumWidth(70);
    button->setFixedHeight(30);
    button->setText(text);
    m_pBottomBar->layout()->addWidget(button);
    return button;
}

void ToolDialogFrame::setTitleText(const QString& text)
{
    // A dialog without a title bar ignores the text.
    if (m_pTitleLabel)
        m_pTitleLabel->setText(text);
}

void ToolDialogFrame::onCloseClicked()
{
    // The parent is activated before the dialog closes, and only if the spec asks for it and there
    // is a parent.
    if (m_spec.closeActivatesParent && parentWidget())
        parentWidget()->activateWindow();
    close();
}

void ToolDialogFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = true;
    // Keeps the distance from the window's corner to the pointer. Pressed at (500,300) with the
    // corner at (420,280), it is (80,20); a move to (530,310) then puts the corner at (450,290).
    m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void ToolDialogFrame::mouseMoveEvent(QMouseEvent* event)
{
    // Both tests are needed: the flag shows that the drag began with a press handled here, and the
    // button state stops the window from following the pointer if the release never arrived.
    if (!m_bDragging || !(event->buttons() & Qt::LeftButton))
        return;
    move(event->globalPos() - m_dragOffset);
    event->accept();
}

void ToolDialogFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = false;
    event->accept();
}

} // namespace krelay
