/*
 * Lays out a title bar with icon, text and three buttons, and reports what the user asks for
 * through signals. It never changes the window itself; the owner connects to the signals and calls
 * back to set the size and the maximize image. Plain presses and moves are not handled here, so Qt
 * passes them on to the parent, which lets a frame drag itself by its title.
 */
#include "WindowTitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace krelay {

namespace {
QString titleButtonSheet(const char* name)
{
    // Both markers are filled in one call: "max" and "normal" give btn_max_normal.png.
    const QString base = QStringLiteral(":/Resource/Images/globalResource/titletbarbutton/btn_%1_%2.png");
    const QString n = QString::fromLatin1(name);
    return QStringLiteral("QPushButton{border-image: url(%1);}QPushButton:pressed{border-image: url(%2);}"
                          "QPushButton:hover{border-image: url(%3);}")
        .arg(base.arg(n, QStringLiteral("normal")), base.arg(n, QStringLiteral("pressed")),
             base.arg(n, QStringLiteral("hover")));
}
} // namespace

// Creates no labels or buttons, hence the null checks in the setters.
WindowTitle::WindowTitle(QWidget* parent) : QFrame(parent)
{
}

WindowTitle::WindowTitle(QSize size, QWidget* parent) : QFrame(parent), m_size(size)
{
    setFixedSize(size);
    setMouseTracking(true);
    setObjectName(QStringLiteral("WindowTitle"));
    initUI();
}

WindowTitle::~WindowTitle() = default;

void WindowTitle::initUI()
{
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setFixedSize(23, 18);
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setFixedSize(100, 18);
    m_pTitleLabel->setStyleSheet(QStringLiteral("color:rgb(255,255,255);"));
    m_pMinBtn = new QPushButton(this);
    m_pMaxBtn = new QPushButton(this);
    m_pCloseBtn = new QPushButton(this);
    for (QPushButton* b : {m_pMinBtn, m_pMaxBtn, m_pCloseBtn}) {
        b->setFixedSize(30, 20);
        b->setCursor(Qt::PointingHandCursor);
    }
    m_pCloseBtn->setStyleSheet(titleButtonSheet("close"));
    m_pMinBtn->setStyleSheet(titleButtonSheet("mix"));
    m_pMaxBtn->setStyleSheet(titleButtonSheet("max"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    // With no automatic spacing, the added gaps are the only ones. Left of the stretch stand 10 +
    // 23 + 10 + 100 + 10 = 153 pixels, and the buttons take 90 at the right end.
    m_pLayout->setSpacing(0);
    m_pLayout->addSpacing(10);
    m_pLayout->addWidget(m_pIconLabel);
    m_pLayout->addSpacing(10);
    m_pLayout->addWidget(m_pTitleLabel);
    m_pLayout->addSpacing(10);
    m_pLayout->addStretch();
    m_pLayout->addWidget(m_pMinBtn);
    m_pLayout->addWidget(m_pMaxBtn);
    m_pLayout->addWidget(m_pCloseBtn);
    // Clicks are forwarded signal to signal, so a button has no effect until an owner connects.
    connect(m_pMinBtn, &QPushButton::clicked, this, &WindowTitle::signal_minimizeMainForm);
    connect(m_pMaxBtn, &QPushButton::clicked, this, &WindowTitle::signal_maxMainForm);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &WindowTitle::signal_closeMainForm);
}

void WindowTitle::setTitleSize(QSize size)
{
    m_size = size;
    // A fixed size keeps the parent's layout from stretching the bar, so the owner must call this
    // whenever its width changes.
    setFixedSize(size);
}

// True selects the image for going back to the smaller size, for a window that now fills its area.
// The button's signal is the same in both states.
void WindowTitle::updateMaxButtonStyle(bool restore)
{
    if (m_pMaxBtn)
        m_pMaxBtn->setStyleSheet(titleButtonSheet(restore ? "return" : "max"));
}

void WindowTitle::setIconLabelSize(QSize size)
{
    if (m_pIconLabel)
        m_pIconLabel->setFixedSize(size);
}

void WindowTitle::setTitleLabelSize(QSize size)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setFixedSize(size);
}

void WindowTitle::setIconLabelImage(const QString& path)
{
    // A border image is stretched to the label, so the icon's shape follows setIconLabelSize.
    if (m_pIconLabel)
        m_pIconLabel->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);}").arg(path));
}

void WindowTitle::setTitleLabelStyleSheet(const QString& sheet)
{
    // Replaces the whole sheet, including the white text colour set in initUI; a new sheet has to
    // name a colour itself.
    if (m_pTitleLabel)
        m_pTitleLabel->setStyleSheet(sheet);
}

void WindowTitle::setTitleText(const QString& text)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setText(text);
}

// Hiding the buttons doesn't turn off the double click, which still emits its signal.
void WindowTitle::setButtonsVisible(bool visible)
{
    for (QPushButton* b : {m_pCloseBtn, m_pMinBtn, m_pMaxBtn})
        if (b)
            b->setVisible(visible);
}

void WindowTitle::setIconAndTitleVisible(bool visible)
{
    // Hidden labels give up their room in the layout, but the three fixed gaps remain.
    if (m_pIconLabel)
        m_pIconLabel->setVisible(visible);
    if (m_pTitleLabel)
        m_pTitleLabel->setVisible(visible);
}

void WindowTitle::setMinButtonToolTip(const QString& tip)
{
    if (m_pMinBtn)
        m_pMinBtn->setToolTip(tip);
}

void WindowTitle::setMaxButtonToolTip(const QString& tip)
{
    if (m_pMaxBtn)
        m_pMaxBtn->setToolTip(tip);
}

void WindowTitle::setCloseButtonToolTip(const QString& tip)
{
    if (m_pCloseBtn)
        m_pCloseBtn->setToolTip(tip);
}

void WindowTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Emit first: the base handler treats the double click as a press and lets it go on to the
    // parent. A frame that resizes on this signal then takes its drag offset from its new
    // position, so the following release doesn't shift it.
    emit signal_mouseDoubleClickIntitle();
    QFrame::mouseDoubleClickEvent(event);
}

} // namespace krelay
