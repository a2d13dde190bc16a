#pragma once

#include <QString>
#include <QWidget>

class QToolButton;

namespace monitorhub {

// One input source of a device picture: its picture above its name.
// Display only; not exported (the plug-in's layout view has its own).
class SourceTypeDisplay : public QWidget
{
    Q_OBJECT
public:
    SourceTypeDisplay(QString image, QString hoverImage, QString name, int width, int height,
                      QWidget* parent = nullptr);

    void setImagePath(QString image, QString hoverImage);

    QString image() const { return m_image; }
    QString hoverImage() const { return m_hoverImage; }
    QString name() const;
    QToolButton* imageButton() const { return m_imageBtn; }

private:
    void applyImages();

    QToolButton* m_imageBtn = nullptr;
    QToolButton* m_textBtn = nullptr;
    QString m_image;
    QString m_hoverImage;
    int m_width = 0;
    int m_height = 0;
};

} // namespace monitorhub
