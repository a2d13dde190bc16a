#pragma once

#include "screencanvas_export.h"

#include <QFrame>
#include <QRectF>
#include <QTransform>

class MonitorGraphicsView;
class QLabel;
class QTimer;
class QToolButton;
class ScreenCanvasScene;

// The zoomable picture of one screen's cabinets: a graphics view on a
// ScreenCanvasScene with a tool bar floating over its top-right corner
// (zoom out, zoom in, 1:1, fit), fold buttons for it and the zoom in percent.
// The scene exists from the start. Built WhenShown, the view and its tool bar
// are made when the canvas is first shown or its view is asked for: a page of
// many that is never brought up then costs no widgets, styling or layout.
class SCREENCANVAS_EXPORT ScreenCanvasView : public QFrame
{
    Q_OBJECT
public:
    enum class Build { Now, WhenShown };

    explicit ScreenCanvasView(QWidget* parent = nullptr);
    ScreenCanvasView(Build build, QWidget* parent);
    ~ScreenCanvasView() override;

    // Makes the view and its tool bar now if they are not there yet.
    void build();
    bool isBuilt() const { return m_view != nullptr; }
    // The view, made first if needed.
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

    void setVisible(bool visible) override;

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
    void setViewTransform(const QTransform& transform);
    void updateScaleLabel();
    void applyToolBarShown();

    int m_itemsMargin = 200;
    double m_zoomLevel = 1.0;
    double m_scale = 1.0;
    MonitorGraphicsView* m_view = nullptr;
    ScreenCanvasScene* m_scene = nullptr;
    int m_currItemType;
    bool m_toolBarShown = true;
    // What the view and buttons take when they are made.
    QTransform m_transform;
    bool m_zoomInEnabled = true;
    bool m_zoomOutEnabled = true;
    bool m_restoreEnabled = true;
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
