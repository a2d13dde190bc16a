#pragma once

#include <QFrame>
#include <QRectF>

class HotBackupScene;
class QGraphicsView;

// The frame around the hot-backup scene, with zoom between 0.4 and 1:1 in
// steps of 0.1, a reset to 1:1 and a fit over the cards and pairs.
class HotBackupView : public QFrame
{
    Q_OBJECT

public:
    HotBackupView();
    ~HotBackupView() override;

    HotBackupScene* getScene() const { return scene; }
    QGraphicsView* graphicsView() const { return view; }
    double scale() const { return currentScale; }

    void zoomIn();
    void zoomOut();
    void resetZoom();
    // Clamps the view's fit factor into the zoom limits, over the visible
    // top-level items only (the hidden link line at the origin does not count).
    void fitToItems();
    bool canZoomIn() const;
    bool canZoomOut() const;
    bool canResetZoom() const;
    QRectF getItemsRect() const;

signals:
    void scaleChanged();

private:
    void applyScale();

    QGraphicsView* view = nullptr;
    HotBackupScene* scene = nullptr;
    double minScale;
    double maxScale;
    double scaleStep;
    double currentScale = 1.0;
    QString scrollBarStyle;
};
