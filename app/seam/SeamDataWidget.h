#pragma once

#include "RectZoneNumberMark.h"
#include "SeamAdjustDataInLine.h"
#include "SeamAdjustPreview.h"
#include "SeamTargetMark.h"

#include <QBasicTimer>
#include <QColor>
#include <QLineF>
#include <QList>
#include <QVector>
#include <QWidget>

class AdjustRectZone;
class QImage;
class QLabel;
class QMovie;
class QPainter;
class SeamDataPreviewer;

// The test pattern on the LED screen: a frameless window over the screen's
// desktop area in one screen colour, with blinking brackets on the target
// seams, zone numbers, a key hint and a centred message.
class SeamDataWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BlinkMs = 500;

    SeamDataWidget(SeamDataPreviewer* previewer, QWidget* parent = nullptr);
    ~SeamDataWidget() override;

    void showMessage(const QString& text);
    void setMessageVisible(bool visible);
    void setLoadingVisible(bool visible);
    void setMessageColor(const QColor& color);
    void setHintVisible(bool show);
    bool isHintVisible() const { return hintShown; }
    void updateLanguage();
    void setGrayLevel(int level);
    void setScreenColor(int colorId);
    int screenColorId() const { return colorId; }
    int grayLevel() const { return m_grayLevel; }
    QColor getScreenColor(int id) const;

    void showAllRectZoneNumber(const QList<AdjustRectZone*>& zones, bool show);
    bool cancelAllTarget(const QList<AdjustRectZone*>& zones);
    bool resetAllSeamData(const QList<AdjustRectZone*>& zones);
    bool resetAll(const QList<AdjustRectZone*>& zones);

    // For tests and the gallery: the picture shown and what is kept.
    const QImage* image() const { return m_pSeamDataImage; }
    const QVector<SeamTargetMark>& keptMarks() const { return targetMarks; }
    const QVector<RectZoneNumberMark>& keptNumbers() const { return zoneNumbers; }
    QLabel* hintLabelWidget() const { return hintLabel; }
    QLabel* messageLabelWidget() const { return messageLabel; }
    QLabel* loadingLabelWidget() const { return loadingLabel; }
    bool isBlinkOn() const { return blinkOn; }
    // One blink tick as the timer gives it.
    void blinkTick();

    static QString hintText();
    // The lines of a mark: start stroke, end stroke, start tick, end tick.
    static SeamTargetMark makeMark(const QLineF& startStroke, const QLineF& endStroke, const QLineF& startTick,
                                   const QLineF& endTick, bool drawn);
    static QLineF markLine(const SeamTargetMark& mark, int which);

    QSize sizeHint() const override;

public slots:
    void slot_seamSetTarget(QObject* sender, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type, int start,
                            int end);
    void slot_seamCancelTarget(QObject* sender, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type,
                               int start, int end);
    void slot_adjustDataChanged(QObject* sender, AdjustRectZone* zone);
    void slot_showAdjustRectZoneNumber(QObject* sender, AdjustRectZone* zone, bool show);
    void slot_rectZoneRemoved(QObject* sender, AdjustRectZone* zone);
    void slot_RectZoneAdded(QObject* sender, QList<AdjustRectZone*> zones);
    void slot_rectZoneRemovedAll(QObject* sender);

signals:
    void signal_clearText();

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct ZoneBox
    {
        int left, top, right, bottom;
    };
    ZoneBox zoneBox(const AdjustRectZone* zone) const;
    bool addTargetMarks(AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type, int start, int end, bool drawn);
    bool addAdjustPreview(AdjustRectZone* zone, bool changed);
    RectZoneNumberMark numberMark(const AdjustRectZone* zone, bool shown) const;
    void refreshImage();
    void resetImage();
    void drawMark(QPainter& painter, const SeamTargetMark& mark, const QColor& colour);
    void drawTargetMarks(QPainter& painter);
    void drawNumbers(QPainter& painter, const QVector<RectZoneNumberMark>& numbers);
    void applyPalette();
    void placeMessage(int avail, int msgHeight);

    SeamDataPreviewer* previewer = nullptr;
    QImage* m_pSeamDataImage = nullptr;
    QVector<SeamTargetMark> targetMarks;
    QVector<SeamTargetMark> pendingMarks;
    QVector<SeamAdjustPreview> adjustPreviews;
    QVector<RectZoneNumberMark> pendingNumbers;
    QVector<RectZoneNumberMark> zoneNumbers;
    int colorId = 3;
    int m_grayLevel = 200;
    QLabel* hintLabel = nullptr;
    QLabel* messageLabel = nullptr;
    QLabel* loadingLabel = nullptr;
    QMovie* loadingMovie = nullptr;
    bool hintAllowed = true;
    bool hintShown = true;
    QBasicTimer blinkTimer;
    bool blinkOn = true;
    int loadingSize = 36;
    int loadingGap = 5;
};
