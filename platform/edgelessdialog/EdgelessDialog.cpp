/*
 * Stacks a title bar, a content widget and a button bar in one layout and leads the ways of ending
 * the dialog through a close event. The ending can start in done() or in a close event; m_inDone,
 * m_inCloseEvent and m_doneResult record which, so that the other side finishes it without sending
 * a second event. Title bar clicks come in as numbers and are carried out here, while changes of
 * window state and title are passed back to the bar. Subclasses may alter flags, buttons and title
 * bar after construction, so visibilities and button widths are worked out again on polish and
 * show.
 */
#include "EdgelessDialog.h"

#include "TitleBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QSizeGrip>
#include <QStyleOption>
#include <QVBoxLayout>

namespace TessmateSpace {

EdgelessDialog::EdgelessDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("EdgelessDialog"));
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(56, 58, 63));
    look.setColor(QPalette::WindowText, QColor(230, 230, 230));
    setPalette(look);
    setAutoFillBackground(true);

    m_titleBar = new TitleBar(this);
    connect(m_titleBar, &TitleBar::signal_titleButtonClicked, this, &EdgelessDialog::slot_titleButtonClicked);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("EdgelessDialogContent"));

    m_okButton = new QPushButton(tr("确定"), this);
    m_okButton->setObjectName(QStringLiteral("EdgelessDialogOKButton"));
    m_okButton->setProperty("class", QStringLiteral("Active"));
    m_okButton->setFixedSize(70, 30);
    connect(m_okButton, &QPushButton::clicked, this, [this]() { accept(); });

    m_cancelButton = new QPushButton(tr("取消"), this);
    m_cancelButton->setObjectName(QStringLiteral("EdgelessDialogCancelButton"));
    m_cancelButton->setProperty("class", QStringLiteral("NoActive"));
    m_cancelButton->setFixedSize(70, 30);
    connect(m_cancelButton, &QPushButton::clicked, this, [this]() { reject(); });

    // The row lies on a bar of its own, which takes no room while it shows no button.
    m_buttonBar = new QWidget(this);
    m_buttonBar->setObjectName(QStringLiteral("EdgelessDialogButtonBar"));
    m_buttonLayout = new QHBoxLayout(m_buttonBar);
    m_buttonLayout->setContentsMargins(20, 10, 20, 15);
    m_buttonLayout->setSpacing(20);
    m_buttonLayout->addStretch(1);
    m_buttonLayout->addWidget(m_okButton);
    m_buttonLayout->addWidget(m_cancelButton);

    // A grip left at a child's default 100 x 30 would lie over the
    // buttons of the lower right corner and take their clicks.
    m_sizeGrip = new QSizeGrip(this);
    m_sizeGrip->resize(m_sizeGrip->sizeHint());
    m_sizeGrip->hide();

    // The program's quit closes a dialog still shown as the operator would.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (isVisible())
            close();
    });

    m_mainLayout = new QVBoxLayout;
    // The one-pixel margin keeps the children off the frame line that paintEvent() draws along the
    // edge.
    m_mainLayout->setContentsMargins(1, 1, 1, 1);
    m_mainLayout->setSpacing(0);
    m_mainLayout->addWidget(m_titleBar);
    m_mainLayout->addWidget(m_content, 1);
    m_mainLayout->addWidget(m_buttonBar);
    // Qualified on purpose: this class's own setLayout() would put the layout into the content
    // widget instead of the dialog.
    QDialog::setLayout(m_mainLayout);
}

EdgelessDialog::~EdgelessDialog() = default;

void EdgelessDialog::setWindowTitle(const QString& title)
{
    QDialog::setWindowTitle(title);
    m_titleBar->setTitle(title);
}

void EdgelessDialog::setWindowIcon(const QIcon& icon)
{
    QDialog::setWindowIcon(icon);
    m_titleBar->setTitleButtonIcon(TitleBar::LogoButton, icon);
}

// Null leaves the present content as it is. On a second call the old content widget is deleted
// together with its layout and the widgets in it, so pointers to them end here.
void EdgelessDialog::setLayout(QLayout* layout)
{
    if (!layout) {
        return;
    }
    if (m_content->layout()) {
        // A widget keeps its first layout: replace the content widget.
        auto* fresh = new QWidget(this);
        fresh->setObjectName(m_content->objectName());
        // The layout hands back the old item; it is ours to free.
        delete m_mainLayout->replaceWidget(m_content, fresh);
        delete m_content;
        m_content = fresh;
    }
    // The widgets of the layout become children of m_content, which owns them from now on.
    m_content->setLayout(layout);
}

QLayout* EdgelessDialog::contentLayout() const
{
    return m_content->layout();
}

void EdgelessDialog::setOKButtonVisible(bool visible)
{
    m_okButton->setVisible(visible);
    updateButtonBarVisibility();
}

void EdgelessDialog::setCancelButtonVisible(bool visible)
{
    m_cancelButton->setVisible(visible);
    updateButtonBarVisibility();
}

void EdgelessDialog::setDialogResizable(bool resizable)
{
    m_resizable = resizable;
    m_sizeGrip->setVisible(resizable);
    if (resizable) {
        // The grip lies in no layout, so it is placed by hand here and again on each resize, and
        // raised above the laid-out widgets that would cover it.
        placeSizeGrip();
        m_sizeGrip->raise();
    }
}

bool EdgelessDialog::isDialogResizable() const
{
    return m_resizable;
}

TitleBar* EdgelessDialog::titleBar() const
{
    return m_titleBar;
}

QPushButton* EdgelessDialog::okButton() const
{
    return m_okButton;
}

QPushButton* EdgelessDialog::cancelButton() const
{
    return m_cancelButton;
}

void EdgelessDialog::setCancelButton(QPushButton* button)
{
    if (!button || button == m_cancelButton) {
        return;
    }
    // The place is read before the delete, because a deleted widget drops out of its layout. In
    // the untouched row the stretch is 0, OK is 1 and Cancel is 2, so the new button goes in at 2.
    // A subclass that took Cancel out of the row gives -1, and the button is appended.
    const int index = m_buttonLayout->indexOf(m_cancelButton);
    delete m_cancelButton;
    m_cancelButton = button;
    connect(m_cancelButton, &QPushButton::clicked, this, [this]() { reject(); });
    if (index >= 0) {
        m_buttonLayout->insertWidget(index, button);
    } else {
        m_buttonLayout->addWidget(button);
    }
    updateButtonBarVisibility();
}

void EdgelessDialog::replaceTitleBar(TitleBar* titleBar)
{
    if (!titleBar || titleBar == m_titleBar) {
        return;
    }
    // Only the title text is carried over; icons, tool tips and the choice of visible buttons are
    // those of the new bar.
    titleBar->setTitle(m_titleBar->title());
    delete m_mainLayout->replaceWidget(m_titleBar, titleBar);
    delete m_titleBar;
    m_titleBar = titleBar;
    connect(m_titleBar, &TitleBar::signal_titleButtonClicked, this, &EdgelessDialog::slot_titleButtonClicked);
    updateTitleBarVisibility();
}

QHBoxLayout* EdgelessDialog::buttonLayout() const
{
    return m_buttonLayout;
}

void EdgelessDialog::fitButtonWidth(QPushButton* button)
{
    fitButtonWidth(button, button->text());
}

void EdgelessDialog::fitButtonWidth(QPushButton* button, const QString& text)
{
    // Polishing first applies the style's font; measured earlier, the text could get the width of
    // another font. A text 50 wide gives max(70, 62) = 70, one 80 wide gives 92.
    button->ensurePolished();
    button->setFixedWidth(qMax(70, button->fontMetrics().horizontalAdvance(text) + 12));
}

bool EdgelessDialog::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::Show:
        // Runs before the base handles the event, so flags, texts or buttons changed since
        // construction already count when the dialog appears.
        updateTitleBarVisibility();
        updateButtonBarVisibility();
        for (QPushButton* button : {m_okButton, m_cancelButton}) {
            if (button)
                fitButtonWidth(button);
        }
        break;
    case QEvent::Resize:
        placeSizeGrip();
        break;
    case QEvent::Close: {
        // close() or the window system: the subclass's closeEvent runs
        // here; a reject() it reaches ends the dialog without a second
        // close event.
        const bool outer = !m_inCloseEvent;
        m_inCloseEvent = true;
        const bool handled = QDialog::event(event);
        if (outer)
            m_inCloseEvent = false;
        // A subclass that accepted without the base's reject still ends
        // the dialog, with its finished signal.
        if (outer && !m_inDone && event->isAccepted() && isVisible())
            QDialog::done(QDialog::Rejected);
        return handled;
    }
    default:
        break;
    }
    return QDialog::event(event);
}

void EdgelessDialog::closeEvent(QCloseEvent* event)
{
    // done() sent this one and ends the dialog itself.
    if (m_inDone) {
        event->accept();
        return;
    }
    // The base calls reject(), which arrives in done() with m_inCloseEvent set and so ends the
    // dialog directly.
    QDialog::closeEvent(event);
}

// Ends a visible dialog only if its close event is accepted. OK, for example, calls accept(),
// which calls done(Accepted): the event is sent, and if no override ignores it,
// QDialog::done(Accepted) follows. An ignored event leaves the dialog open with no result set.
void EdgelessDialog::done(int result)
{
    if (m_inDone) {
        // A reject() inside the close event done() sent: the result
        // stays the one done() was called with.
        QDialog::done(m_doneResult);
        return;
    }
    // Either the close event is already running, or the dialog is hidden and has nothing to ask
    // the operator.
    if (m_inCloseEvent || !isVisible()) {
        QDialog::done(result);
        return;
    }
    // Set while the event is delivered, so that event() does not end the dialog as rejected before
    // the real result is used.
    m_inDone = true;
    m_doneResult = result;
    QCloseEvent close;
    QCoreApplication::sendEvent(this, &close);
    m_inDone = false;
    if (close.isAccepted() && isVisible())
        QDialog::done(result);
}

void EdgelessDialog::placeSizeGrip()
{
    // A 16 x 16 grip in a 400 x 300 dialog goes to (384, 284).
    if (m_sizeGrip)
        m_sizeGrip->move(width() - m_sizeGrip->width(), height() - m_sizeGrip->height());
}

void EdgelessDialog::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain widget subclass has to draw this primitive itself for a style sheet's background and
    // border to show.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (windowFlags() & Qt::FramelessWindowHint) {
        // The frame a window manager would otherwise draw.
        painter.setPen(QColor(8, 7, 12));
        // drawRect() with a one-pixel pen covers one pixel more than the given size, so without
        // the -1 the right and bottom lines would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QDialog::paintEvent(event);
}

void EdgelessDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        // setWindowTitle() is not virtual, so a title set through a QWidget pointer reaches the
        // bar only by this event.
        m_titleBar->setTitle(QDialog::windowTitle());
    } else if (event->type() == QEvent::WindowStateChange) {
        // Also covers state changes that did not come from the title bar's buttons.
        m_titleBar->setMaximized(isMaximized());
    }
    QDialog::changeEvent(event);
}

void EdgelessDialog::slot_titleButtonClicked(int id)
{
    switch (id) {
    case TitleBar::MinimizeButton:
        showMinimized();
        break;
    case TitleBar::MaximizeButton:
        showMaximized();
        break;
    case TitleBar::RestoreButton:
        showNormal();
        break;
    case TitleBar::CloseButton:
        // Goes through done() like Cancel, so a subclass's closeEvent can still refuse.
        reject();
        break;
    default:
        break;
    }
}

void EdgelessDialog::updateButtonBarVisibility()
{
    bool shown = false;
    for (int i = 0; i < m_buttonLayout->count() && !shown; ++i) {
        const QWidget* widget = m_buttonLayout->itemAt(i)->widget();
        // isHidden() rather than isVisible(): before the dialog is shown none of its children is
        // visible, and the bar would be hidden by mistake. The stretch has no widget and does not
        // count.
        shown = widget && !widget->isHidden();
    }
    m_buttonBar->setVisible(shown);
}

void EdgelessDialog::updateTitleBarVisibility()
{
    m_titleBar->setVisible(windowFlags() & Qt::FramelessWindowHint);
}

} // namespace TessmateSpace
