#include "PushButtonWithImgEx.h"

#include <QPainter>
#include <QPixmap>

PushButtonWithImgEx::PushButtonWithImgEx(const QString& normalImage, const QString& pressedImage, QWidget* parent)
    : QPushButton(parent)
    , m_normalImage(normalImage)
    , m_pressedImage(pressedImage)
{
}

PushButtonWithImgEx::~PushButtonWithImgEx() = default;

QString PushButtonWithImgEx::getNormalImage() const
{
    return m_normalImage;
}

void PushButtonWithImgEx::setNormalImage(const QString& image)
{
    m_normalImage = image;
    update();
}

QString PushButtonWithImgEx::getPressedImage() const
{
    return m_pressedImage;
}

void PushButtonWithImgEx::setPressedImage(const QString& image)
{
    m_pressedImage = image;
    update();
}

bool PushButtonWithImgEx::isImagePressed() const
{
    return m_pressed;
}

void PushButtonWithImgEx::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    QPushButton::mousePressEvent(event);
}

void PushButtonWithImgEx::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    QPushButton::mouseReleaseEvent(event);
}

void PushButtonWithImgEx::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const QPixmap picture(m_pressed ? m_pressedImage : m_normalImage);
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), picture);
}
