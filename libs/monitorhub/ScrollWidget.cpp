/*
 * Moves a scroll area with hidden scroll bars left and right by two arrow buttons. The horizontal
 * bar's rangeChanged signal keeps the stored limits current, and the two step slots clamp the new
 * slider position to them. The step slots and the resize handler both set the arrows' enabled
 * state, so a change to the rule for one has to be matched in the other.
 */
#include "ScrollWidget.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVariant>

namespace monitorhub {

ScrollWidget::ScrollWidget(QWidget* parent)
    : QFrame(parent)
{
    setMouseTracking(true);
    m_left = new QToolButton(this);
    m_left->setFixedSize(20, 20);
    m_left->setObjectName(QStringLiteral("LeftToolBtn"));
    m_right = new QToolButton(this);
    m_right->setFixedSize(20, 20);
    m_right->setObjectName(QStringLiteral("RightToolBtn"));
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setProperty("class", QStringLiteral("NoImageScrollArea"));
    m_scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_position = m_scrollArea->horizontalScrollBar()->sliderPosition();

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_left);
    layout->addWidget(m_scrollArea);
    layout->addWidget(m_right);

    connect(m_left, &QToolButton::clicked, this, &ScrollWidget::slot_lastStep);
    connect(m_right, &QToolButton::clicked, this, &ScrollWidget::slot_nextStep);
    // The range depends on the content's width and the viewport's width, so it is taken from the
    // bar whenever it changes; until the first signal both limits are 0.
    connect(m_scrollArea->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &ScrollWidget::slot_getScrollerRange);
}

ScrollWidget::~ScrollWidget() = default;

void ScrollWidget::setWidget(QWidget* content)
{
    // QScrollArea takes ownership of the content and deletes the one it held before.
    m_scrollArea->setWidget(content);
}

void ScrollWidget::setStep(int step)
{
    m_step = step;
    m_scrollArea->horizontalScrollBar()->setSingleStep(step);
}

void ScrollWidget::slot_getScrollerRange(int min, int max)
{
    m_rangeMin = min;
    m_rangeMax = max;
}

void ScrollWidget::slot_nextStep()
{
    QScrollBar* bar = m_scrollArea->horizontalScrollBar();
    // Read afresh, because the bar may have moved since the last click, for instance by the mouse
    // wheel.
    m_position = bar->sliderPosition();
    m_left->setEnabled(true);
    m_right->setEnabled(true);
    // With a maximum of 100 and a step of 30, 60 goes to 90, and 90 goes to 100 with the right
    // arrow off. A remainder of exactly one step takes the else branch, so the arrow goes off on
    // arrival.
    if (m_rangeMax - m_position > m_step) {
        m_position += m_step;
    } else {
        m_position = m_rangeMax;
        m_left->setEnabled(true);
        m_right->setEnabled(false);
    }
    bar->setSliderPosition(m_position);
}

void ScrollWidget::slot_lastStep()
{
    QScrollBar* bar = m_scrollArea->horizontalScrollBar();
    m_position = bar->sliderPosition();
    m_left->setEnabled(true);
    m_right->setEnabled(true);
    if (m_position - m_rangeMin > m_step) {
        m_position -= m_step;
    } else {
        m_position = m_rangeMin;
        m_left->setEnabled(false);
        m_right->setEnabled(true);
    }
    bar->setSliderPosition(m_position);
}

void ScrollWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    QWidget* content = m_scrollArea->widget();
    if (!content)
        return;
    // From the strip's own new width: its layout may not have resized the
    // inner area yet.
    const int inner = width() - m_left->width() - m_right->width() - 2 * m_scrollArea->frameWidth();
    // Content that fits leaves nothing to scroll, so both arrows go off whatever the stored range
    // says.
    if (inner >= content->width()) {
        m_left->setEnabled(false);
        m_right->setEnabled(false);
        return;
    }
    const int position = m_scrollArea->horizontalScrollBar()->sliderPosition();
    if (position <= m_rangeMin) {
        m_left->setEnabled(false);
        m_right->setEnabled(true);
    } else if (position >= m_rangeMax) {
        m_left->setEnabled(true);
        m_right->setEnabled(false);
    } else {
        m_left->setEnabled(true);
        m_right->setEnabled(true);
    }
}

} // namespace monitorhub
