#pragma once

#include "MultiBatchScreenPreviewerBaseWidget.h"

class QLabel;
class QTimer;

namespace Tessmate {
namespace MultiBatchUtils {

// The full-screen previewer of one screen: areas in a test colour on black
// (colour mode, optionally cycling through the colours), or outlined grey
// boxes on dark grey (selection mode), with a key hint in the corner.
class MultiBatchScreenPreviewerWidget : public MultiBatchScreenPreviewerBaseWidget
{
    Q_OBJECT

public:
    enum DisplayMode { NoMode = -1, ColorMode = 0, SelectMode = 1 };
    static constexpr int HintMinWidth = 320;
    static constexpr int HintMinHeight = 55;

    MultiBatchScreenPreviewerWidget(const QList<CabinetInfo*>& cabinets,
                                    const QMap<DeviceBaseInfo*, QPoint>& devicePoints, bool extendMode,
                                    QWidget* parent = nullptr);
    ~MultiBatchScreenPreviewerWidget() override;

    void showColorAreas(const QList<QRect>& rects);
    void showSelectAreas(const QList<QRect>& rects);
    void setHintVisible(bool visible);
    void checkHintSize(int width, int height);
    void setBrightness(int brightness) { m_brightness = brightness; }
    void setAutoSwitch(bool on, int cycleSeconds);
    QColor getDisplayColor(int color) const;
    static QColor displayColor(int color, int brightness);
    // The cycle position after a tick: the next colour, -1 and the last wrapping to red.
    static int nextCyclePosition(int position, int cycleLength);
    static QList<Qt::GlobalColor> colorCycle();

    int displayMode() const { return m_displayMode; }
    int currentColor() const { return m_currentColor; }
    bool isTimerRunning() const;
    bool isHintAllowed() const { return m_hintAllowed; }
    QLabel* hintLabel() const { return m_hint; }
    void retranslateUi();

public slots:
    void slot_timeOut();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRect> m_colorAreas;
    int m_currentColor = Qt::red;
    int m_brightness = 255;
    int m_displayMode = NoMode;
    QList<QRect> m_selectAreas;
    QTimer* m_timer = nullptr;
    QList<Qt::GlobalColor> m_cycle;
    int m_cyclePosition = 0;
    QLabel* m_hint = nullptr;
    bool m_hintAllowed = true;
};

} // namespace MultiBatchUtils
} // namespace Tessmate
