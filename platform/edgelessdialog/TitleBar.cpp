/*
 * Builds a strip of numbered tool buttons around a title label and moves the window when the strip
 * is dragged. A button only emits its number; the owner carries out the action and reports the
 * window state back through setMaximized(). That state blocks dragging, and together with
 * m_wantMaximize it decides which of the maximise and restore buttons is shown and what a double
 * click asks for.
 */
#include "TitleBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

namespace TessmateSpace {

namespace {

// Indexed by TitleButton, so the order must follow the enum.
const char* const kButtonNames[TitleBar::TitleButtonCount] = {
    "TitleBarLogoButton", "TitleBarMinimizeButton", "TitleBarMaximizeButton",
    "TitleBarRestoreButton", "TitleBarCloseButton"};

} // namespace

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TitleBar"));
    setFixedHeight(32);
    setAttribute(Qt::WA_StyledBackground, true);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(8, 0, 6, 0);
    m_layout->setSpacing(2);

    for (int id = 0; id < TitleButtonCount; ++id) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(kButtonNames[id]));
        // Without this a click on a title button would take the keyboard focus from the dialog's
        // fields.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        button->setFixedSize(id == LogoButton ? QSize(20, 20) : QSize(30, 20));
        button->setIconSize(id == LogoButton ? QSize(16, 16) : QSize(30, 20));
        connect(button, &QToolButton::clicked, this, [this, id]() { emit signal_titleButtonClicked(id); });
        m_buttons[id] = button;
    }
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("TitleBarTitleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel{color:rgb(230,230,230);font:SimSun Arial;background:transparent;}"));
    // Presses on the title text fall through to the strip, so the window can be dragged there too.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_layout->addWidget(m_buttons[LogoButton]);
    m_layout->addSpacing(4);
    m_layout->addWidget(m_titleLabel);
    m_layout->addStretch(1);
    for (int id = MinimizeButton; id < TitleButtonCount; ++id) {
        m_layout->addWidget(m_buttons[id]);
    }
    // A dialog shows what it needs; by default the icon and the close button.
    m_buttons[MinimizeButton]->hide();
    m_buttons[MaximizeButton]->hide();
    m_buttons[RestoreButton]->hide();
    // A text cross serves until setTitleButtonIcon() supplies an icon and clears it.
    m_buttons[CloseButton]->setText(QStringLiteral("\u2715"));
}

TitleBar::~TitleBar() = default;

QToolButton* TitleBar::titleButton(int const& id) const
{
    if (id < 0 || id >= TitleButtonCount) {
        return nullptr;
    }
    return m_buttons[id];
}

void TitleBar::setTitleButtonIcon(int const& id, QIcon const& icon)
{
    if (QToolButton* button = titleButton(id)) {
        button->setIcon(icon);
        // A null icon leaves the text in place, so the button does not go blank.
        if (!icon.isNull()) {
            button->setText(QString());
        }
    }
}

void TitleBar::setTitleButtonVisible(int const& id, bool visible)
{
    if (QToolButton* button = titleButton(id)) {
        button->setVisible(visible);
        // Remembers that the window offers maximising, even while setMaximized() has the button
        // hidden in favour of restore.
        if (id == MaximizeButton) {
            m_wantMaximize = visible;
        }
    }
}

void TitleBar::setTitleButtonToolTip(int const& id, QString const& toolTip)
{
    if (QToolButton* button = titleButton(id)) {
        button->setToolTip(toolTip);
    }
}

void TitleBar::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

QString TitleBar::title() const
{
    return m_titleLabel->text();
}

void TitleBar::setMaximized(bool maximized)
{
    m_maximized = maximized;
    // With neither button offered only the state is stored. Otherwise the pair is switched
    // directly, not through setTitleButtonVisible(), which would clear m_wantMaximize on hiding
    // the maximise button and lose the way back.
    if (m_wantMaximize || m_buttons[RestoreButton]->isVisible()) {
        m_buttons[MaximizeButton]->setVisible(!maximized);
        m_buttons[RestoreButton]->setVisible(maximized);
        m_wantMaximize = true;
    }
}

bool TitleBar::isMaximized() const
{
    return m_maximized;
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_maximized) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // The offset stays fixed for the whole drag. Pressed at (510, 205) with the window at (500,
    // 200) it is (10, 5); a cursor at (600, 300) then puts the window at (590, 295).
    m_dragOffset = event->globalPos() - window()->frameGeometry().topLeft();
    event->accept();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // The button state is tested as well, so a drag whose release never arrived does not keep
    // moving the window.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        window()->move(event->globalPos() - m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double-clicking the strip maximises only windows that offer it.
    if (event->button() == Qt::LeftButton && m_wantMaximize) {
        emit signal_titleButtonClicked(m_maximized ? RestoreButton : MaximizeButton);
        event->accept();
        return;
    }
    // The base treats a double click as a press, so on a window that offers no maximising the
    // second press can start a drag.
    QWidget::mouseDoubleClickEvent(event);
}

void TitleBar::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

} // namespace TessmateSpace
