/*
 * Hosts the scene in a graphics view and keeps one scale factor that the zoom steps, the reset and
 * the fit all change. The view's transform is set from that factor, and scaleChanged is emitted
 * after each change so that listeners can query the zoom limits again.
 */
#include "HotBackupView.h"

#include "HotBackupGeometry.h"
#include "HotBackupScene.h"

#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QScrollBar>

HotBackupView::HotBackupView()
    : minScale(HotBackupGeometry::MinScale), maxScale(HotBackupGeometry::MaxScale),
      scaleStep(HotBackupGeometry::ScaleStep)
{
    QFile style(QStringLiteral(":/qss/hotbackup.css"));
    if (style.open(QIODevice::ReadOnly | QIODevice::Text))
        scrollBarStyle = QString::fromUtf8(style.readAll());
    // Created without a parent, and setScene does not take ownership, so the destructor has to
    // delete it.
    scene = new HotBackupScene;
    view = new QGraphicsView(this);
    view->setStyleSheet(QStringLiteral("background:rgb(91,96,106);border:0px;"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view, 0, 0);
    view->setRenderHint(QPainter::Antialiasing);
    // Only what changed is repainted: dragging stays smooth with many cards.
    view->setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    view->setDragMode(QGraphicsView::NoDrag);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setScene(scene);
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
        bar->setObjectName(QStringLiteral("ScrollBarWithImage"));
        // The bars carry their own sheet, as they would otherwise inherit the flat background set
        // on the view.
        bar->setStyleSheet(scrollBarStyle);
        bar->setSliderPosition(0);
    }
}

HotBackupView::~HotBackupView()
{
    delete scene;
}

void HotBackupView::applyScale()
{
    // Replaces the transform instead of multiplying it, so repeated zooming cannot drift away from
    // currentScale.
    view->setTransform(QTransform::fromScale(currentScale, currentScale));
    emit scaleChanged();
}

void HotBackupView::zoomIn()
{
    currentScale = HotBackupGeometry::zoomIn(currentScale);
    applyScale();
}

void HotBackupView::zoomOut()
{
    currentScale = HotBackupGeometry::zoomOut(currentScale);
    applyScale();
}

void HotBackupView::resetZoom()
{
    view->resetTransform();
    currentScale = maxScale;
    emit scaleChanged();
}

bool HotBackupView::canZoomIn() const
{
    return currentScale < maxScale;
}

bool HotBackupView::canZoomOut() const
{
    return minScale < currentScale;
}

bool HotBackupView::canResetZoom() const
{
    // Exact comparison works after a reset, which assigns maxScale itself.
    return currentScale != maxScale;
}

QRectF HotBackupView::getItemsRect() const
{
    QList<QRectF> rects;
    for (QGraphicsItem* item : scene->items()) {
        // Child items are skipped and count only through their top-level parent's own bounds.
        if (item->isVisible() && !item->parentItem())
            rects << item->sceneBoundingRect();
    }
    return HotBackupGeometry::contentRect(rects);
}

void HotBackupView::fitToItems()
{
    const QRectF r = getItemsRect();
    double factor = 0;
    if (!r.isEmpty()) {
        const QRectF port = view->viewport()->rect();
        // The tighter direction decides: content of 1600 x 1000 in an 800 x 600 viewport gives 0.5
        // and 0.6, so 0.5. The emptiness check also prevents a division by zero.
        factor = qMin(port.width() / r.width(), port.height() / r.height());
    }
    currentScale = HotBackupGeometry::fitScale(factor, r.isEmpty());
    applyScale();
    // Centring comes after the scale, since changing the transform can move the visible area.
    if (!r.isEmpty())
        view->centerOn(r.center());
}
