/*
 * Places a rectangle for each non-null area record in a scene measured in source pixels and copies
 * the rectangles' positions back into those records. A move reported by a rectangle arrives in
 * on_itemPosChange(), which passes it on as a signal and then updates the records. The zoom is
 * kept as a level: stepping changes the level and derives the view's transform from it, while
 * fitting and resetting set the transform first and store a level afterwards. Both ways end in
 * scaleChanged(), so a listener can read the level back.
 */
#include "SourceView.h"

#include "RectItem.h"
#include "ScreenInfoInDevice.h"
#include "SourceGraphicsView.h"
#include "SourceScene.h"

#include <QHBoxLayout>
#include <QScrollBar>

#include <cmath>

namespace {

// Level 100 is a scale of 2^(100/50) = 4, level -100 one of 1/4. The limit is tested before a step
// is added, so steps of 2 starting at level 1 end at 101 and -101.
constexpr double ZoomLimit = 100;
constexpr double FitMargin = 200;

} // namespace

SourceView::SourceView(QWidget* parent, double sourceWidth, double sourceHeight)
    : QFrame(parent)
    , m_sourceWidth(int(sourceWidth))
    , m_sourceHeight(int(sourceHeight))
{
    m_view = new SourceGraphicsView(this, this);
    m_scene = new SourceScene(m_sourceWidth, m_sourceHeight);
    m_view->setScene(m_scene);
    m_view->horizontalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setValue(0);
    m_view->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    m_view->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    setStyleSheet(QStringLiteral("border:0px"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
}

SourceView::~SourceView()
{
    // The scene has no parent: the view of it goes first, then the scene
    // with its rectangles. The records stay the caller's.
    if (m_view)
        m_view->setScene(nullptr);
    delete m_scene;
}

SourceGraphicsView* SourceView::graphicsView() const
{
    return m_view.data();
}

void SourceView::setScreenMap(const QMap<QUuid, QString>& screenMap)
{
    m_screenMap = screenMap;
}

void SourceView::setScreenInfoList(const QList<ScreenInfoInDevice*>& list)
{
    m_screenInfoList = list;
    createRectItems();
}

QList<RectItem*> SourceView::rectItems() const
{
    QList<RectItem*> rects;
    // Ascending order is stacking order, bottom item first. Items of another type in the scene are
    // left out by the cast.
    for (QGraphicsItem* item : m_scene->items(Qt::AscendingOrder)) {
        if (auto* rect = dynamic_cast<RectItem*>(item))
            rects.append(rect);
    }
    return rects;
}

void SourceView::createRectItems()
{
    for (ScreenInfoInDevice* info : qAsConst(m_screenInfoList)) {
        if (!info)
            continue;
        auto* item = new RectItem(info->width, info->height, m_screenMap.value(info->screenUuid));
        // Connected before setPos() below, so a change the rectangle reports while it is being
        // placed already reaches the records.
        connect(item, &RectItem::itemPosChange, this, &SourceView::on_itemPosChange);
        item->setMaxX(m_sourceWidth);
        item->setMaxY(m_sourceHeight);
        item->setScreenInfo(info);
        m_scene->addItem(item);
        // An area that fills the source in one direction is pinned to 0 there and lifts both
        // limits. In a 1920x1080 source an 800x600 area gets the limits 1120 and 480, while a
        // 1920x540 area at y 200 goes to (0, 200) with both limits at UnboundedPos.
        const bool wide = info->width >= m_sourceWidth;
        const bool tall = info->height >= m_sourceHeight;
        if (wide) {
            item->setPos(0, info->y);
            emit setMappingMaxPos(UnboundedPos, UnboundedPos);
        }
        if (tall) {
            item->setPos(info->x, 0);
            emit setMappingMaxPos(UnboundedPos, UnboundedPos);
        }
        if (wide && tall) {
            item->setPos(0, 0);
            emit setMappingMaxPos(UnboundedPos, UnboundedPos);
        }
        if (!wide && !tall) {
            item->setPos(info->x, info->y);
            emit setMappingMaxPos(m_sourceWidth - info->width, m_sourceHeight - info->height);
        }
    }
    // Descending order puts the topmost item first. Among items of equal z value that is the one
    // added last, which is also the one whose limits were emitted last.
    const QList<QGraphicsItem*> items = m_scene->items(Qt::DescendingOrder);
    if (!items.isEmpty())
        items.first()->setSelected(true);
    fitToAreas();
}

void SourceView::setBackground(const int& type, const QColor& colour, const QString& picturePath)
{
    // The colour or picture is handed over before the type, so the scene already has the right
    // content when the type switches. The default background takes the colour too.
    if (type == SourceScene::DefaultBackground || type == SourceScene::GridBackground)
        m_scene->setGridColor(colour);
    else if (type == SourceScene::PictureBackground)
        m_scene->setBackgroundImage(picturePath);
    m_scene->setBackgroundType(type);
}

double SourceView::scale() const
{
    return std::pow(2.0, m_zoomLevel / 50.0);
}

void SourceView::applyZoom()
{
    const double factor = scale();
    m_view->setTransform(QTransform::fromScale(factor, factor));
    emit scaleChanged();
}

void SourceView::zoomIn(int step)
{
    // A step of 0 passes the limit and just applies the current level again.
    if (m_zoomLevel > ZoomLimit && step != 0)
        return;
    m_zoomLevel += step;
    applyZoom();
}

void SourceView::zoomOut(int step)
{
    if (m_zoomLevel < -ZoomLimit && step != 0)
        return;
    m_zoomLevel -= step;
    applyZoom();
}

void SourceView::resetZoom()
{
    // Set directly instead of through applyZoom(), since scale() gives 2^(1/50), about 1.014, for
    // level 1 and not exactly 1.
    m_view->setTransform(QTransform());
    m_zoomLevel = 1;
    emit scaleChanged();
}

bool SourceView::canZoomIn() const
{
    return m_zoomLevel <= ZoomLimit;
}

bool SourceView::canZoomOut() const
{
    return m_zoomLevel > -ZoomLimit;
}

bool SourceView::canResetZoom() const
{
    return m_zoomLevel != 1;
}

QRectF SourceView::mappingRect() const
{
    const QList<QGraphicsItem*> items = m_scene->items();
    if (items.isEmpty())
        return QRectF(0, 0, 0, 0);
    double left = items.first()->pos().x();
    double top = items.first()->pos().y();
    double right = left + items.first()->boundingRect().x() + items.first()->boundingRect().width();
    double bottom = top + items.first()->boundingRect().y() + items.first()->boundingRect().height();
    for (const QGraphicsItem* item : items) {
        const QPointF p = item->pos();
        const QRectF b = item->boundingRect();
        left = qMin(left, p.x());
        top = qMin(top, p.y());
        right = qMax(right, p.x() + b.x() + b.width());
        bottom = qMax(bottom, p.y() + b.y() + b.height());
    }
    // The margin is cut at the source's edges. An 800x600 area at (300, 100) in a 1920x1080 source
    // gives the corners (100, 0) and (1300, 900), if its bounding rectangle starts at its origin.
    left = qMax(0.0, left - FitMargin);
    top = qMax(0.0, top - FitMargin);
    right = qMin(right + FitMargin, double(m_sourceWidth));
    bottom = qMin(bottom + FitMargin, double(m_sourceHeight));
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void SourceView::fitToAreas()
{
    const QRectF rect = mappingRect();
    if (rect.width() == 0 && rect.height() == 0) {
        m_zoomLevel = 1;
    } else {
        m_view->fitInView(rect, Qt::KeepAspectRatio);
        // The inverse of scale(): a fitted factor of 0.5 becomes level -50, so the next step
        // continues from what is on screen. The floor of 0.1 keeps the logarithm finite and the
        // level at about -166 or above; it does not alter the transform.
        const double factor = qMax(std::abs(m_view->transform().m11()), 0.1);
        m_zoomLevel = 50.0 * std::log2(factor);
    }
    emit scaleChanged();
}

void SourceView::moveSelectedToX(int x)
{
    // Several selected areas all get the same x rather than a common offset; each keeps its own y.
    for (QGraphicsItem* item : m_scene->selectedItems())
        item->setPos(x, item->pos().y());
}

void SourceView::moveSelectedToY(int y)
{
    for (QGraphicsItem* item : m_scene->selectedItems())
        item->setPos(item->pos().x(), y);
}

void SourceView::on_itemPosChange(int x, int y)
{
    emit sourcePosChanged(x, y);
    // Goes through all rectangles, not just the one reported, since several selected ones can move
    // together. Records are matched by screen UUID, so records sharing a UUID receive the same
    // position.
    for (const RectItem* rect : rectItems()) {
        const ScreenInfoInDevice* own = rect->screenInfo();
        if (!own)
            continue;
        for (ScreenInfoInDevice* record : qAsConst(m_screenInfoList)) {
            if (record && record->screenUuid == own->screenUuid) {
                record->x = qRound(rect->pos().x());
                record->y = qRound(rect->pos().y());
            }
        }
    }
}
