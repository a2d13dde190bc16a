/*
 * Declares the widget that shows one screen's zones through a graphics view and scene, and the
 * calls, slots and signals by which the code around it drives it and hears back. Zone changes,
 * undo state and tool commands arrive as slots; zone edits, line values and double clicks leave as
 * signals. Zoom level, fit scale, select mode and the shortcut map are kept here as plain members
 * and start from the defaults given with them.
 */
#pragma once

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QWidget>

class AdjustRectZone;
class QFrame;
class QKeyEvent;
class QTimer;
class QToolButton;
class RectZoneViewScene;
class SeamGraphicsView;

// The zone view of one screen: every adjust zone drawn where it lies on
// the LED screen, with its seam lines to click, sweep with a rubber band or
// walk with the arrow keys; zoom buttons float over the top right corner.
class SeamRectZoneViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SeamRectZoneViewWidget(const QString& screenId, QWidget* parent = nullptr);
    ~SeamRectZoneViewWidget() override;

    // Returned by value, so the caller's string stays valid after the widget is gone; the pointers
    // from the getters below do not.
    QString getScreenId() const { return m_screenId; }
    SeamGraphicsView* view() const { return m_view; }
    RectZoneViewScene* scene() const { return m_scene; }
    double zoomLevel() const { return m_zoomLevel; }
    double fitScale() const { return m_fitScale; }
    // The scale the view shows now.
    double currentScale() const;
    // Both flags start false, so undo and redo read as unavailable at first.
    bool canUndo() const { return m_canUndo; }
    bool canRedo() const { return m_canRedo; }
    bool isToolBarShown() const { return m_toolBarShown; }
    QToolButton* shrinkButton() const { return m_shrinkButton; }
    QToolButton* enlargeButton() const { return m_enlargeButton; }
    QFrame* hoverBar() const { return m_hoverBar; }

    void setSelectMode(int mode);
    int selectMode() const { return m_selectMode; }
    void setSelectTwoSides(int twoSides);
    void setDirectionKeys(int up, int down, int left, int right);
    void setShortcutKeys(const QMap<int, QList<int>>& keys);
    // The event stays the caller's; Qt key events usually live only for the duration of their
    // delivery.
    void handleKeyPress(QKeyEvent* event);
    void setViewFocus();
    void setAllLinesAdjustValue(double value);
    void resetSelectedLines();
    void refreshZoneItems();
    void clearAllAdjusted();
    void clearLineSelection();
    void cancelLineTargets();

    void decreaseZoom(int step);
    void increaseZoom(int step);
    // The zones' bounding rectangle with a margin of 200, cut to 0..30000.
    QRectF zonesBoundingRect() const;

public slots:
    // The list is passed by value but holds plain pointers, so the zones themselves are shared
    // with the sender.
    void slot_addCabinetItem(QObject* sender, QList<AdjustRectZone*> zones);
    void slot_rectZoneRemoved(QObject* sender, AdjustRectZone* zone);
    void slot_rectZoneRemovedAll(QObject* sender);
    void slot_adjustDataChange(QObject* sender, AdjustRectZone* zone);
    void slot_canUndo(bool canUndo);
    void slot_canRedo(bool canRedo);
    void slot_showToolBtns();
    void slot_ZoomIn();
    void slot_ZoomOut();
    void slot_Scale();
    void slot_Adjust();
    void slot_startTimer();
    void slot_stopTimer();
    void slot_modifyValueToLine(double value);
    void slot_closeHoverBar();

signals:
    // Takes the same arguments as slot_adjustDataChange, so the two can be connected directly
    // without an adapter.
    void signal_adjustRectZoneDataChange(QObject* sender, AdjustRectZone* zone);
    void signal_resetmainActionState();
    void signal_doubleClickRectZoneItem(AdjustRectZone* zone);
    void signal_modifyValueToLine(double value);
    void signal_clearSelectItems();
    void signal_adjustValue(double value);
    void signal_dashLine();

protected:
    // Qt calls this only for objects on which this widget was installed as event filter; returning
    // true stops the event there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initToolButtons();
    void applyZoom();

    QString m_screenId;
    SeamGraphicsView* m_view = nullptr;
    RectZoneViewScene* m_scene = nullptr;
    // With both factors at 1.0 the starting state is neither enlarged nor shrunk.
    double m_zoomLevel = 1.0;
    double m_fitScale = 1.0;
    bool m_canUndo = false;
    bool m_canRedo = false;
    int m_selectMode = 0;
    bool m_toolBarShown = true;
    int m_buttonSize = 20;
    QTimer* m_shrinkTimer = nullptr;
    QTimer* m_enlargeTimer = nullptr;
    // One int key maps to a list of ints, so a single entry can hold several values.
    QMap<int, QList<int>> m_shortcutKeys;
    QString m_scrollBarStyle;
    QFrame* m_toolBar = nullptr;
    QToolButton* m_shrinkButton = nullptr;
    QToolButton* m_enlargeButton = nullptr;
    QToolButton* m_scaleButton = nullptr;
    QToolButton* m_fitButton = nullptr;
    QToolButton* m_expandButton = nullptr;
    QToolButton* m_collapseButton = nullptr;
    QFrame* m_hoverBar = nullptr;
};
