/*
 * Draws a translucent grid of cells in the scene, with one label for its position and one for its
 * size. The origin is the centre of one corner cell, and the anchor tells which corner that is, so
 * the grid grows away from it when columns or rows are added. paint shows either three lines of
 * text or the grid lines with an optional wiring preview. It also records the horizontal scale,
 * whose sign tells the label code whether the view is mirrored.
 */
#include "OpacityControl.h"

#include "AppConstants.h"
#include "EditorState.h"

#include <QFont>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionGraphicsItem>

namespace {

QGraphicsTextItem* makeLabel(QGraphicsItem* parent)
{
    auto* label = new QGraphicsTextItem(parent);
    label->setFont(QFont(QStringLiteral("Arial"), 12));
    label->setDefaultTextColor(QColor(255, 255, 255, 255));
    // The grid itself is drawn at opacity 0.2; without this flag its labels would fade with it.
    label->setFlag(QGraphicsItem::ItemIgnoresParentOpacity, true);
    return label;
}

// Mirrors an item about its own vertical centre line, so that text reads
// normally inside a mirrored view.
QTransform mirrorAboutCentre(double width)
{
    // The steps apply to a point in reverse order, so x becomes width - x: with a width of 40, 10
    // goes to 30 and the centre at 20 stays.
    QTransform transform;
    transform.translate(width / 2, 0);
    transform.scale(-1, 1);
    transform.translate(-width / 2, 0);
    return transform;
}

} // namespace

OpacityControl::OpacityControl(QPointF origin, int columns, int rows, QSizeF cellSize)
    : QGraphicsObject(nullptr)
    , m_origin(origin)
    , m_columns(columns)
    , m_rows(rows)
    , m_cellSize(cellSize)
    , m_areaRect(0, 0, columns * cellSize.width(), rows * cellSize.height())
    , m_languageName(AppConstants::LangZhCN)
{
    // The labels come first because setOrigin and setGridSize write their texts and places.
    m_positionLabel = makeLabel(this);
    m_sizeLabel = makeLabel(this);
    setOrigin(origin);
    setGridSize(columns, rows, 0);
    setOpacity(0.2);
    setZValue(3.0);
    setFlag(ItemIsMovable, false);
    setFlag(ItemIsSelectable, false);
}

OpacityControl::~OpacityControl()
{
    // A deleted child takes itself off its parent, so the base destructor does not delete the
    // labels again.
    delete m_positionLabel;
    m_positionLabel = nullptr;
    delete m_sizeLabel;
    m_sizeLabel = nullptr;
}

void OpacityControl::setOrigin(QPointF origin)
{
    m_origin = origin;
    // The origin is a cell centre and the item's position its top left corner, hence the half
    // cell: origin (100, 100) with cells of 50 by 40 gives (75, 80). This is the placement of
    // anchor 0.
    setPos(origin.x() - m_cellSize.width() / 2, origin.y() - m_cellSize.height() / 2);
    refreshPositionLabel();
}

QPointF OpacityControl::origin() const
{
    return m_origin;
}

void OpacityControl::setGridSize(int columns, int rows, int anchor)
{
    // boundingRect is computed from the columns and rows, so the scene has to be told before they
    // change.
    prepareGeometryChange();
    m_columns = columns;
    m_rows = rows;
    const double x0 = m_origin.x();
    const double y0 = m_origin.y();
    const double w = m_cellSize.width();
    const double h = m_cellSize.height();
    bool moved = true;
    // Anchor 0 holds the top left cell on the origin, 1 the bottom right, 2 the bottom left and 3
    // the top right. For anchor 1, origin (100, 100) and 3 by 2 cells of 50 by 40, the position is
    // (-25, 40); the last cell then spans 75 to 125 and 80 to 120, centred on the origin.
    switch (anchor) {
    case 0:
        setPos(x0 - w / 2, y0 - h / 2);
        break;
    case 1:
        setPos(x0 - columns * w + w / 2, y0 - rows * h + h / 2);
        break;
    case 2:
        setPos(x0 - w / 2, y0 - rows * h + h / 2);
        break;
    case 3:
        setPos(x0 - columns * w + w / 2, y0 - h / 2);
        break;
    default:
        // Another anchor value resizes the grid where it stands.
        moved = false;
        break;
    }
    if (moved)
        refreshPositionLabel();
    m_anchorCorner = anchor;
    m_areaRect = QRectF(0, 0, columns * w, rows * h);
    update();
    // Comes after the new area is set, since the label is placed by its width and height.
    refreshSizeLabel();
}

int OpacityControl::columns() const
{
    return m_columns;
}

int OpacityControl::rows() const
{
    return m_rows;
}

int OpacityControl::anchorCorner() const
{
    return m_anchorCorner;
}

void OpacityControl::setCellSize(int width, int height)
{
    // boundingRect() follows the cell size at once: announce it.
    prepareGeometryChange();
    // The filled area is not recomputed here; setGridSize does that from the new cell size.
    m_cellSize = QSizeF(width, height);
}

QSizeF OpacityControl::cellSize() const
{
    return m_cellSize;
}

void OpacityControl::setAutoConnectPreview(bool on)
{
    m_autoConnectPreview = on;
    update();
}

bool OpacityControl::autoConnectPreview() const
{
    return m_autoConnectPreview;
}

void OpacityControl::setRowAddMode(bool on)
{
    m_rowAddMode = on;
    update();
}

bool OpacityControl::isRowAddMode() const
{
    return m_rowAddMode;
}

void OpacityControl::setInfoTexts(const QString& line1, const QString& line2, const QString& line3)
{
    // Drawn in row add mode only.
    m_infoLine1 = line1;
    m_infoLine2 = line2;
    m_infoLine3 = line3;
    update();
}

QStringList OpacityControl::infoTexts() const
{
    return {m_infoLine1, m_infoLine2, m_infoLine3};
}

QString OpacityControl::languageName() const
{
    return m_languageName;
}

QRectF OpacityControl::areaRect() const
{
    return m_areaRect;
}

QGraphicsTextItem* OpacityControl::positionLabel() const
{
    return m_positionLabel;
}

QGraphicsTextItem* OpacityControl::sizeLabel() const
{
    return m_sizeLabel;
}

QList<QPointF> OpacityControl::arrowPoints() const
{
    return m_arrowPoints;
}

int OpacityControl::type() const
{
    return Type;
}

QRectF OpacityControl::boundingRect() const
{
    return QRectF(0, 0, m_columns * m_cellSize.width(), m_rows * m_cellSize.height());
}

void OpacityControl::slot_sysLanguageChanged(void* sender, QString name)
{
    Q_UNUSED(sender)
    m_languageName = name;
    update();
}

void OpacityControl::refreshPositionLabel()
{
    if (!m_positionLabel)
        return;
    // The label shows the grid's top left corner in the scene, not the origin, with fractions cut
    // off: 12.9 reads as 12.
    const QPointF p = scenePos();
    m_positionText = tr("%1px,%2px").arg(static_cast<int>(p.x())).arg(static_cast<int>(p.y()));
    m_positionLabel->setPlainText(m_positionText);
    const QRectF label = m_positionLabel->boundingRect();
    // A negative scale at the last paint means a mirrored view, where the item's right side
    // appears on the left.
    if (m_lastHorizontalScale < 0)
        m_positionLabel->setPos(m_areaRect.width() + label.width(), -label.height() + 6);
    else
        m_positionLabel->setPos(-label.width(), -label.height() + 6);
}

void OpacityControl::refreshSizeLabel()
{
    if (!m_sizeLabel)
        return;
    m_sizeText = tr("%1X%2").arg(m_columns).arg(m_rows);
    m_sizeLabel->setPlainText(m_sizeText);
    // A single cell needs no size label.
    m_sizeLabel->setVisible(m_columns > 1 || m_rows > 1);
    const double W = m_areaRect.width();
    const double H = m_areaRect.height();
    if (m_lastHorizontalScale < 0)
        m_sizeLabel->setPos(0, H);
    else
        m_sizeLabel->setPos(W - 4, H - 6);
}

void OpacityControl::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QColor white(255, 255, 255, 255);
    // fillRect brings its own brush; this one fills the arrow head of the wiring preview.
    painter->setBrush(QBrush(white, Qt::SolidPattern));
    painter->fillRect(m_areaRect, QBrush(white, Qt::SolidPattern));

    if (m_rowAddMode) {
        painter->save();
        const QString family = m_languageName == AppConstants::LangZhCN ? QStringLiteral("宋体") : QStringLiteral("Arial");
        painter->setFont(QFont(family, 12));
        painter->setPen(QColor(Qt::white));
        // Replaces the item's 0.2 so that the text is fully opaque.
        painter->setOpacity(1.0);
        int x = 5;
        if (EditorState::viewModel() == 1) {
            const QTransform t = painter->worldTransform();
            // Negating the first two factors reverses the x axis, so text reads normally in the
            // mirrored view. With a cell width of 100, x becomes -95 and lands on item x 95, 5
            // units inside the edge that this view shows on the left.
            painter->setWorldTransform(
                QTransform(-t.m11(), -t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()));
            x = static_cast<int>(5 - m_cellSize.width());
        }
        painter->drawText(QPointF(x, 18), m_infoLine1);
        painter->drawText(QPointF(x, 36), m_infoLine2);
        painter->drawText(QPointF(x, 54), m_infoLine3);
        // Also brings back the unflipped transform, whose sign is read below.
        painter->restore();
    } else {
        // Width 0 is a cosmetic pen: one pixel wide at every zoom.
        QPen pen(QColor(0, 0, 0, 255), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter->setPen(pen);
        const double w = m_cellSize.width();
        const double h = m_cellSize.height();
        // One line more than there are columns, so that the last cell is closed; the rows below do
        // the same.
        for (int i = 0; i <= m_columns; ++i)
            painter->drawLine(QPointF(i * w, 0), QPointF(i * w, m_areaRect.bottom()));
        for (int j = 0; j <= m_rows; ++j)
            painter->drawLine(QPointF(0, j * h), QPointF(m_areaRect.right(), j * h));
        // Emptied first, so no arrow is left over once the preview is off or has none to draw.
        m_arrowPoints.clear();
        if (m_autoConnectPreview)
            drawWiringPreview(painter);
    }

    const double scale = painter->worldTransform().m11();
    m_lastHorizontalScale = scale;
    for (QGraphicsTextItem* label : {m_positionLabel, m_sizeLabel}) {
        // Clears the mirroring of an earlier paint when the view is no longer mirrored.
        label->resetTransform();
        if (scale < 0)
            label->setTransform(mirrorAboutCentre(label->boundingRect().width()));
    }
}

void OpacityControl::drawWiringPreview(QPainter* painter)
{
    const double w = m_cellSize.width();
    const double h = m_cellSize.height();
    const double W = m_columns * w;
    const double H = m_rows * h;
    const QColor white(255, 255, 255, 255);
    painter->setOpacity(0.8);
    painter->setPen(QPen(white, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    for (int i = 0; i < m_rows; ++i)
        painter->drawLine(QPointF(w / 2, (i + 0.5) * h), QPointF(W - w / 2, (i + 0.5) * h));

    const int anchor = m_anchorCorner;
    if (anchor < 0 || anchor > 3)
        return;
    // The chain starts in the anchor's corner. Its first row runs away from that corner, so the
    // first link between rows sits at the far end: right for anchors 0 and 2, left for 1 and 3.
    const bool topDown = anchor == 0 || anchor == 3;
    bool rightEnd = anchor == 0 || anchor == 2;
    for (int k = 1; k < m_rows; ++k) {
        const double x = rightEnd ? W - w / 2 : w / 2;
        // Each link joins the centres of neighbouring rows. With 3 rows of 40 from the top, the
        // links run from 20 to 60 and from 60 to 100, at opposite ends.
        const double y1 = topDown ? (k - 0.5) * h : H - (k - 0.5) * h;
        const double y2 = topDown ? (k + 0.5) * h : H - (k + 0.5) * h;
        painter->drawLine(QPointF(x, y1), QPointF(x, y2));
        rightEnd = !rightEnd;
    }

    // The arrow head sits on the border between the first two cells of the chain and points along
    // it. From the top left with cells of 50 by 40, its base is at x 50 and its tip at (62, 20).
    if (m_columns >= 2) {
        const double yc = topDown ? h / 2 : H - h / 2;
        if (anchor == 0 || anchor == 2)
            m_arrowPoints = {QPointF(w, yc - 6), QPointF(w + 12, yc), QPointF(w, yc + 6)};
        else
            m_arrowPoints = {QPointF(W - w, yc - 6), QPointF(W - w - 12, yc), QPointF(W - w, yc + 6)};
    } else if (m_columns == 1 && m_rows >= 2) {
        // With a single column the chain runs straight up or down, so the arrow points that way; a
        // single cell gets none.
        if (topDown)
            m_arrowPoints = {QPointF(w / 2 - 6, h), QPointF(w / 2 + 6, h), QPointF(w / 2, h + 12)};
        else
            m_arrowPoints = {QPointF(w / 2 - 6, H - h), QPointF(w / 2 + 6, H - h), QPointF(w / 2, H - h - 12)};
    }
    if (!m_arrowPoints.isEmpty())
        painter->drawPolygon(QPolygonF(m_arrowPoints.toVector()), Qt::OddEvenFill);
}
