#pragma once

#include "screencanvas_export.h"

#include <QFrame>
#include <QRectF>

class MonitorGraphicsView;
class QLabel;
class QTimer;
class QToolButton;
class ScreenCanvasScene;

// The zoomable picture of one screen's cabinets: a graphics view on a
// ScreenCanvasScene with a tool bar floating over its top-right corner
// (zoom out, zoom in, 1:1, fit), fold buttons for it and the zoom in percent.
class SCREENCANVAS_EXPORT ScreenCanvasView : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenCanvasView(QWidget* parent = nullptr);
    ~ScreenCanvasView() override;

    MonitorGraphicsView* view() const;
    ScreenCanvasScene* scene() const;
    // Makes another scene current; the previous one stays with the caller.
    void setViewScene(ScreenCanvasScene* scene);
    // The item type() that the fit measures.
    void setCurrItemType(int type);
    int currItemType() const;
    void updateLanguage();
    QRectF calculateItemsRect();
    bool canZoomIn();
    bool canZoomOut();
    bool canRestoreView();
    double zoomLevel() const;
    double currentScale() const;
    QString scaleText() const;

signals:
    void scaleChanged(double scale);
    void signal_sceneItemSelectChanged();

public slots:
    void slot_zoomIn();
    void slot_zoomOut();
    void slot_zoomTofit();
    void slot_sceneSelectChanged();
    void slot_startTimer();
    void slot_stopTimer();

private slots:
    void slot_restoreView();
    void slot_showToolBtns();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The items' bounding box grown by the margin on every side, not clipped
    // to the scene: null without items of the current type.
    QRectF itemsRectAround() const;
    void buildScaleLabel();
    void buildToolBar();
    void buildView();
    void applyScale();
    void updateScaleLabel();

    int m_itemsMargin = 200;
    double m_zoomLevel = 1.0;
    double m_scale = 1.0;
    MonitorGraphicsView* m_view = nullptr;
    ScreenCanvasScene* m_scene = nullptr;
    int m_currItemType;
    bool m_toolBarShown = true;
    QLabel* m_scaleLabel = nullptr;
    QFrame* m_toolBar = nullptr;
    QToolButton* m_zoomOutBtn = nullptr;
    QToolButton* m_zoomInBtn = nullptr;
    QToolButton* m_restoreBtn = nullptr;
    QToolButton* m_fitBtn = nullptr;
    QToolButton* m_shrinkBtn = nullptr;
    QToolButton* m_noShrinkBtn = nullptr;
    QTimer* m_zoomInTimer = nullptr;
    QTimer* m_zoomOutTimer = nullptr;
};
