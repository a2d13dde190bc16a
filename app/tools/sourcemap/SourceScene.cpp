/*
 * Paints the background behind the areas and decides which area a mouse press or a key release
 * leaves selected. The background setters store their value and invalidate the background layer;
 * drawBackground later reads the stored values for the exposed part. A picture is decoded once
 * both the picture type and a path are set, in whichever order they arrive, or comes ready made
 * through setBackgroundPicture. Key presses set modifier flags that mousePressEvent reads.
 */
#include "SourceScene.h"

#include "PictureLoader.h"
#include "ToolsLog.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

SourceScene::SourceScene(double width, double height)
    : m_width(width)
    , m_height(height)
{
    // An explicit scene rectangle keeps the scene from growing when an area is dragged past the
    // edge.
    setSceneRect(0, 0, width, height);
}

void SourceScene::repaintBackground()
{
    // The views cache their background: it is painted again only when told.
    invalidate(sceneRect(), BackgroundLayer);
}

void SourceScene::setBackgroundType(const int& type)
{
    m_backgroundType = type;
    // Decoding waits until the picture is to be shown; under another type a path is only
    // remembered.
    if (type == PictureBackground)
        decodePicture();
    repaintBackground();
}

void SourceScene::setGridColor(const QColor& colour)
{
    m_gridColor = colour;
    repaintBackground();
}

void SourceScene::setBackgroundImage(const QString& path)
{
    m_picturePath = path;
    if (m_backgroundType == PictureBackground)
        decodePicture();
    repaintBackground();
}

void SourceScene::setBackgroundPicture(const QString& path, const QPixmap& picture)
{
    m_picture = picture;
    // Marking the path as decoded makes a later decodePicture return at once, so the given pixmap
    // stays and the file is not read.
    m_decodedPath = path;
    m_picturePath = path;
    repaintBackground();
}

void SourceScene::setGridSize(int size)
{
    m_gridSize = size;
    repaintBackground();
}

void SourceScene::decodePicture()
{
    if (m_decodedPath == m_picturePath)
        return;
    // Recorded before loading, so a path that fails is not tried again until another one is set.
    // The old pixmap is dropped as well, so a failure leaves no picture rather than the previous
    // one.
    m_decodedPath = m_picturePath;
    m_picture = QPixmap();
    if (m_picturePath.isEmpty())
        return;
    QString error;
    const QImage image = PictureLoader::load(m_picturePath, &error);
    if (image.isNull()) {
        qCWarning(lcTools) << "source background not loaded:" << error;
        return;
    }
    m_picture = QPixmap::fromImage(image);
}

void SourceScene::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Each test wants exactly one modifier: Ctrl and Shift together match none of them and leave
    // the flags as they are.
    if (modifiers == Qt::ControlModifier)
        m_control = true;
    else if (modifiers == Qt::AltModifier)
        m_alt = true;
    else if (modifiers == Qt::ShiftModifier)
        m_shift = true;
    if (modifiers == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        m_control = true;
        m_shift = true;
        m_alt = true;
    }
    QGraphicsScene::keyPressEvent(event);
}

void SourceScene::keyReleaseEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ShiftModifier) {
        m_shift = false;
        qCDebug(lcTools) << "ShiftModifier";
    }
    if (modifiers == Qt::AltModifier) {
        m_alt = false;
        qCDebug(lcTools) << "AltModifier";
    }
    if (modifiers == Qt::ControlModifier) {
        m_control = false;
        qCDebug(lcTools) << "ControlModifier";
    }
    // One area stays selected: the topmost selected one, else the topmost.
    const QList<QGraphicsItem*> all = items(Qt::DescendingOrder);
    // The list starts with the topmost item, so the search can stop at the first selected one.
    // This runs on the release of any key, and in an empty scene keep stays null.
    QGraphicsItem* keep = nullptr;
    for (QGraphicsItem* item : all) {
        if (item->isSelected()) {
            keep = item;
            break;
        }
    }
    if (!keep && !all.isEmpty())
        keep = all.first();
    if (keep) {
        for (QGraphicsItem* item : all) {
            if (item != keep && item->isSelected())
                item->setSelected(false);
        }
        keep->setSelected(true);
    }
    QGraphicsScene::keyReleaseEvent(event);
}

void SourceScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Returning before the base class is called keeps these buttons from changing the selection or
    // starting a drag.
    if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
        event->ignore();
        return;
    }
    // A press beside every area changes nothing and starts no rubber band.
    if (items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder).isEmpty()) {
        event->accept();
        return;
    }
    // Has to happen before the base class handles the press, so that a Ctrl click starts from an
    // empty selection instead of adding to the old one.
    if (m_control || m_shift || m_alt) {
        clearSelection();
        qCDebug(lcTools) << "1111";
    }
    QGraphicsScene::mousePressEvent(event);
}

// As the base class is not called, the second press of a double click neither selects nor drags.
void SourceScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Areas never see double clicks.
    event->accept();
}

void SourceScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    const QRectF source(0, 0, m_width, m_height);
    // Only the exposed part is painted: a move repaints what it uncovers.
    const QRectF exposed = rect.intersected(source);
    if (exposed.isEmpty())
        return;
    painter->save();
    if (m_backgroundType == DefaultBackground || m_backgroundType == GridBackground) {
        painter->fillRect(exposed, QColor(120, 119, 119));
        QPen pen(m_gridColor);
        // A cosmetic pen keeps its width on the display whatever the zoom.
        pen.setCosmetic(true);
        painter->setPen(pen);
        // Also guards the divisions below; a size of 0 leaves the plain fill without lines.
        if (m_gridSize > 0) {
            const double grid = m_gridSize;
            const double right = std::trunc(m_width);
            const double bottom = std::trunc(m_height);
            const double columns = m_width / grid;
            const double rows = m_height / grid;
            const double top = exposed.top();
            const double low = exposed.bottom();
            QVector<QLineF> lines;
            // Starts at the last grid line at or before the exposed part instead of at 0. With a
            // grid of 50 and 120 to 260 exposed, i starts at 2 and gives x = 100, 150, 200 and
            // 250; 300 ends the loop. As i stays below columns, a width of 200 gets no line at 200
            // itself.
            for (int i = qMax(0, int(std::floor(exposed.left() / grid))); i < columns; ++i) {
                const double x = i * grid;
                if (x > exposed.right())
                    break;
                lines.append(QLineF(x, qMax(0.0, top), x, qMin(bottom, low)));
            }
            for (int j = qMax(0, int(std::floor(top / grid))); j < rows; ++j) {
                const double y = j * grid;
                if (y > low)
                    break;
                lines.append(QLineF(qMax(0.0, exposed.left()), y, qMin(right, exposed.right()), y));
            }
            painter->drawLines(lines);
        }
    } else if (m_backgroundType == PictureBackground && !m_picture.isNull()) {
        // The picture is stretched over the whole source.
        const double sx = m_picture.width() / m_width;
        const double sy = m_picture.height() / m_height;
        // Maps the exposed part back to picture pixels. For a picture 960 wide on a source 1920
        // wide sx is 0.5, so an exposed left of 400 and width of 100 read from 200 on, 50 pixels
        // wide.
        const QRectF from(exposed.left() * sx, exposed.top() * sy, exposed.width() * sx, exposed.height() * sy);
        painter->drawPixmap(exposed, m_picture, from);
    }
    painter->restore();
}
