#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QPixmap>
#include <QString>

// The video source of one sending device: its grid or picture background
// and the rules by which presses, double clicks and modifier keys act on
// the selection of the screen areas. Scene units are source pixels.
class SourceScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum BackgroundType { DefaultBackground = 0, GridBackground = 1, PictureBackground = 2 };

    SourceScene(double width, double height);

    void setBackgroundType(const int& type);
    int backgroundType() const { return m_backgroundType; }
    void setGridColor(const QColor& colour);
    QColor gridColor() const { return m_gridColor; }
    // The picture is decoded once per path (through the capped loader) and
    // kept; a path that does not load paints nothing.
    void setBackgroundImage(const QString& path);
    QString backgroundImage() const { return m_picturePath; }
    // A picture the caller has decoded already, kept for its path.
    void setBackgroundPicture(const QString& path, const QPixmap& picture);
    QPixmap backgroundPicture() const { return m_picture; }
    void setGridSize(int size);
    int gridSize() const { return m_gridSize; }

    bool controlFlag() const { return m_control; }
    bool shiftFlag() const { return m_shift; }
    bool altFlag() const { return m_alt; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void repaintBackground();
    void decodePicture();

    double m_width;
    double m_height;
    int m_gridSize = 10;
    QColor m_gridColor = QColor(126, 126, 126);
    int m_backgroundType = DefaultBackground;
    QString m_picturePath;
    bool m_control = true;
    bool m_shift = true;
    bool m_alt = true;
    // The decoded background picture and the path it was decoded from.
    QPixmap m_picture;
    QString m_decodedPath;
};
