/*
 * Sits between a seam data model and the window that draws its zones. Zone and seam events come in
 * through the slots and go out through signals with the same arguments: the sending object, the
 * zone and, for targets, the seam type with its index range. The getters also serve the window,
 * which asks back for its rectangle, the cabinet origin and the two display switches while it
 * builds itself or redraws.
 */
#pragma once

#include "SeamAdjustDataInLine.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

class AdjustRectZone;
class SeamAdjustDataModel;
class SeamDataWidget;

// Owns the test-pattern window of one screen: where it goes on the desktop
// (from the screen's cabinets), its display switches, and the data model's
// signals routed to it.
class SeamDataPreviewer : public QObject
{
    Q_OBJECT

public:
    explicit SeamDataPreviewer(SeamAdjustDataModel* model);
    ~SeamDataPreviewer() override;

    SeamDataWidget* getSeamDataWidget() const { return window; }
    void calcAdjustWidgetPositionAndSize();
    void showAdjustWidget(bool visible, bool extended);
    void setGrayLevel(int level);
    void setScreenColor(int colorId);
    void setHintVisible(bool visible);
    bool isHintVisible() const;
    void updateLanguage();
    void setDashLineShown(bool show);
    // The window reads this when zones are added and after a colour change, to decide whether
    // target brackets have to be drawn again.
    bool isDashLineShown() const { return dashLineShown; }
    void setNumberShown(bool show);
    bool isNumberShown() const { return numberShown; }
    bool isExtendedDisplay() const { return extendedDisplay; }
    void showAllRectZoneNumber(bool show);
    void setRealTimeSendMode(bool on) { realTimeSendMode = on; }
    bool isRealTimeSendMode() const { return realTimeSendMode; }
    bool cancelAllTarget();
    bool resetAllSeamData();
    void resendAllTarget();
    // The window takes its position and size from here in its constructor, so the rectangle has to
    // be calculated before the window is created.
    QRect getAdjustWidgetRect() const { return adjustWidgetRect; }
    // Subtracted from a zone's screen position to get its place in the window: a zone at x = 128
    // with an origin of x = 64 is drawn at x = 64.
    QPoint getCabinetOrigin() const { return cabinetOrigin; }
    // Where the window's top-left goes on the desktop for a display.
    QPoint desktopPosition(bool extended) const;

    // Once either maximum exceeds 4, the window draws zone numbers in a 6 pixel font.
    int maxSplitRows = 0;
    int maxSplitColumns = 0;

public slots:
    void slot_adjustDataChanged(QObject* sender, AdjustRectZone* zone);
    void slot_seamSetTarget(QObject* sender, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type, int start,
                            int end);
    void slot_seamCancelTarget(QObject* sender, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type,
                               int start, int end);
    void slot_seamCancelAllTarget(QObject* sender);
    void slot_resetAllSeamData(QObject* sender);
    void slot_clearText();

signals:
    void signal_adjustDataChanged(QObject* sender, AdjustRectZone* zone);
    void signal_seamSetTarget(QObject* sender, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type, int start,
                              int end);
    void signal_seamCancelTarget(QObject* sender, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type,
                                 int start, int end);
    void signal_showAdjustRectZoneNumber(QObject* sender, AdjustRectZone* zone, bool show);
    void signal_rectZoneRemoved(QObject* sender, AdjustRectZone* zone);
    void signal_RectZoneAdded(QObject* sender, QList<AdjustRectZone*> zones);
    void signal_rectZoneRemovedAll(QObject* sender);

private:
    void connectModelSignals();

    SeamDataWidget* window = nullptr;
    SeamAdjustDataModel* model = nullptr;
    QPoint deviceOffset;
    QPoint cabinetOrigin;
    QRect adjustWidgetRect;
    bool dashLineShown = false;
    bool numberShown = false;
    bool realTimeSendMode = false;
    bool extendedDisplay = false;
};
