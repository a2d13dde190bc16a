#pragma once

#include <QPushButton>
#include <QString>

// A push button drawn only from two pictures: one while pressed, one else.
class PushButtonWithImgEx : public QPushButton
{
    Q_OBJECT

public:
    PushButtonWithImgEx(const QString& normalImage, const QString& pressedImage, QWidget* parent = nullptr);
    ~PushButtonWithImgEx() override;

    QString getNormalImage() const;
    void setNormalImage(const QString& image);
    QString getPressedImage() const;
    void setPressedImage(const QString& image);
    bool isImagePressed() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_normalImage;
    QString m_pressedImage;
    bool m_pressed = false;
};
