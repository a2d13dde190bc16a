#include "ToolButtonCombine.h"
#include "ElidedCaption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVariant>

#include <algorithm>

ToolButtonCombine::ToolButtonCombine(QWidget* parent, ToolButtonCombineType type)
    : QToolButton(parent)
    , m_type(type)
{
    buildUI();
    // The pressed look follows a left release seen on the button itself.
    installEventFilter(this);
}

void ToolButtonCombine::buildUI()
{
    if (m_type == ImageInLeft) {
        buildImageInLeftUI();
    } else if (m_type == ImageInRight) {
        buildImageInRightUI();
    }
}

void ToolButtonCombine::buildImageInLeftUI()
{
    m_leftImageLabel = new QLabel(this);
    m_leftImageLabel->setFixedSize(m_imageSize, m_imageSize);
    m_rightTextLabel = new QLabel(this);
    m_rightTextLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_rightTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_imageLeftLayout = new QHBoxLayout;
    m_imageLeftLayout->setContentsMargins(0, 0, 0, 0);
    m_imageLeftLayout->setContentsMargins(m_imageLeftMargins[0], m_imageLeftMargins[1],
                                          m_imageLeftMargins[2], m_imageLeftMargins[3]);
    m_imageLeftLayout->setSpacing(m_space);
    m_imageLeftLayout->addWidget(m_leftImageLabel);
    m_imageLeftLayout->addWidget(m_rightTextLabel);
    setLayout(m_imageLeftLayout);
}

void ToolButtonCombine::buildImageInRightUI()
{
    m_leftTextLabel = new QLabel(this);
    m_leftTextLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_leftTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rightImageLabel = new QLabel(this);
    m_rightImageLabel->setFixedSize(m_imageSize, m_imageSize);

    m_imageRightLayout = new QHBoxLayout;
    m_imageRightLayout->setContentsMargins(0, 0, 0, 0);
    m_imageRightLayout->setContentsMargins(m_imageRightMargins[0], m_imageRightMargins[1],
                                           m_imageRightMargins[2], m_imageRightMargins[3]);
    m_imageRightLayout->setSpacing(m_space);
    m_imageRightLayout->addWidget(m_leftTextLabel);
    m_imageRightLayout->addWidget(m_rightImageLabel);
    setLayout(m_imageRightLayout);
}

QLabel* ToolButtonCombine::getLeftImageLabel() const { return m_leftImageLabel; }
QLabel* ToolButtonCombine::getRightImageLabel() const { return m_rightImageLabel; }
QLabel* ToolButtonCombine::getLeftTextLabel() const { return m_leftTextLabel; }
QLabel* ToolButtonCombine::getRightTextLabel() const { return m_rightTextLabel; }

bool ToolButtonCombine::hasLabels() const
{
    return m_type == ImageInLeft || m_type == ImageInRight;
}

QLabel* ToolButtonCombine::imageLabel() const
{
    return m_type == ImageInLeft ? m_leftImageLabel : m_type == ImageInRight ? m_rightImageLabel : nullptr;
}

QLabel* ToolButtonCombine::textLabel() const
{
    return m_type == ImageInLeft ? m_rightTextLabel : m_type == ImageInRight ? m_leftTextLabel : nullptr;
}

QHBoxLayout* ToolButtonCombine::currentLayout() const
{
    return m_type == ImageInLeft ? m_imageLeftLayout : m_type == ImageInRight ? m_imageRightLayout : nullptr;
}

int ToolButtonCombine::extraWidth() const
{
    return m_imageSize + m_space + m_leftMargin + m_rightMargin;
}

void ToolButtonCombine::setText(const QString& text)
{
    m_fullText = text;
    QLabel* label = textLabel();
    const QFontMetrics metrics = label ? label->fontMetrics() : fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text);
    QWidget* tipHolder = label ? static_cast<QWidget*>(label) : this;

    int labelWidth = 0;
    if (textWidth > m_maxTextWidth) {
        tipHolder->setToolTip(text);
        labelWidth = m_maxTextWidth;
    } else {
        tipHolder->setToolTip(QString());
        labelWidth = std::max(textWidth, m_minTextWidth);
    }

    const QString shown = elidedCaption(metrics, text, labelWidth);
    if (label) {
        label->setFixedWidth(labelWidth);
        QToolButton::setFixedWidth(labelWidth + extraWidth());
        label->setText(shown);
    } else {
        QToolButton::setFixedWidth(labelWidth);
        QToolButton::setText(shown);
    }
}

void ToolButtonCombine::setFixedSize(int width, int height)
{
    QToolButton::setFixedSize(width, height);
    const int textWidth = width - extraWidth();
    m_fixedTextWidth = textWidth;
    m_minTextWidth = textWidth;
    m_maxTextWidth = textWidth;
    if (QLabel* label = textLabel()) {
        label->setFixedSize(textWidth, height);
    }
}

void ToolButtonCombine::setFixedHeight(int height)
{
    QToolButton::setFixedHeight(height);
}

void ToolButtonCombine::setMinimumWidth(int width)
{
    QToolButton::setMinimumWidth(width);
    m_minTextWidth = width - extraWidth();
    if (QLabel* label = textLabel()) {
        label->setMinimumWidth(m_minTextWidth);
    }
}

void ToolButtonCombine::setMaximumWidth(int width)
{
    QToolButton::setMaximumWidth(width);
    m_maxTextWidth = width - extraWidth();
    if (QLabel* label = textLabel()) {
        label->setMaximumWidth(m_maxTextWidth);
    }
}

void ToolButtonCombine::setImageSize(int size)
{
    m_imageSize = size;
    if (QLabel* label = imageLabel()) {
        label->setFixedSize(size, size);
    }
}

void ToolButtonCombine::setUISpace(int space)
{
    m_space = space;
    if (QHBoxLayout* layout = currentLayout()) {
        layout->setSpacing(space);
    }
}

void ToolButtonCombine::setUIContentMargin(int left, int top, int right, int bottom)
{
    QHBoxLayout* layout = currentLayout();
    if (!layout) {
        return;
    }
    m_leftMargin = left;
    m_rightMargin = right;
    int* margins = m_type == ImageInLeft ? m_imageLeftMargins : m_imageRightMargins;
    margins[0] = left;
    margins[1] = top;
    margins[2] = right;
    margins[3] = bottom;
    layout->setContentsMargins(left, top, right, bottom);
}

void ToolButtonCombine::setNormalImageStr(QString image) { m_normalImage = image; }
void ToolButtonCombine::setHoverImageStr(QString image) { m_hoverImage = image; }
void ToolButtonCombine::setPressedImageStr(QString image) { m_pressedImage = image; }
void ToolButtonCombine::setNormalTextColor(QColor color) { m_normalTextColor = color; }
void ToolButtonCombine::setHoverTextColor(QColor color) { m_hoverTextColor = color; }
void ToolButtonCombine::setPressedTextColor(QColor color) { m_pressedTextColor = color; }
void ToolButtonCombine::setLabelTextFont(const QString& family) { m_fontFamily = family; }
QString ToolButtonCombine::getLabelTextFont() const { return m_fontFamily; }
void ToolButtonCombine::setIsEnableEvent(bool enable) { m_eventEnabled = enable; }

void ToolButtonCombine::setIsPressed(bool pressed)
{
    m_pressed = pressed;
    if (pressed) {
        applyLook(m_pressedImage, m_pressedTextColor);
    } else {
        applyLook(m_normalImage, m_normalTextColor);
    }
}

QString ToolButtonCombine::fromColorToStr(QColor color)
{
    return QVariant(color).toString();
}

void ToolButtonCombine::applyLook(const QString& image, const QColor& color)
{
    QLabel* picture = imageLabel();
    QLabel* caption = textLabel();
    if (!picture || !caption) {
        return;
    }
    picture->setStyleSheet(QString("QLabel{border-image:url(%1);}").arg(image));
    caption->setStyleSheet("QLabel{color:" + fromColorToStr(color) + ";font:" + m_fontFamily + ";}");
}

bool ToolButtonCombine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && m_eventEnabled && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && rect().contains(mouse->pos())) {
            m_pressed = true;
            applyLook(m_pressedImage, m_pressedTextColor);
        }
    }
    return QToolButton::eventFilter(watched, event);
}

void ToolButtonCombine::enterEvent(QEvent* event)
{
    if (!m_eventEnabled || m_pressed) {
        return;
    }
    if (hasLabels()) {
        applyLook(m_hoverImage, m_hoverTextColor);
    } else {
        QToolButton::enterEvent(event);
    }
}

void ToolButtonCombine::leaveEvent(QEvent* event)
{
    if (!m_eventEnabled || m_pressed) {
        return;
    }
    if (hasLabels()) {
        applyLook(m_normalImage, m_normalTextColor);
    } else {
        QToolButton::leaveEvent(event);
    }
}
