#ifndef PRESTOREPICDATAWIDGET_H
#define PRESTOREPICDATAWIDGET_H

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class QLabel;
class ScreenDataInEditZone;

// The borderless output window that puts the pre-stored picture on the
// desktop exactly where the screen's sending devices take their picture
// from: the LED screen shows what the window shows. Every cabinet is placed
// by its own device's origin; the window covers the union of them.
class PrestorePicDataWidget : public QWidget
{
    Q_OBJECT

public:
    enum Effect { TileEffect = 0, StretchEffect = 1, CenterEffect = 2 };
    enum Scope { ScreenScope = 0, CabinetScope = 1 };
    // Shown where there is no screen to cover.
    static constexpr int FallbackSide = 128;

    explicit PrestorePicDataWidget(QWidget* parent = nullptr);
    ~PrestorePicDataWidget() override;

    void setScreenDataModel(ScreenDataInEditZone* screen);
    // Through the capped picture loader; false (picture unchanged, *error set)
    // for a file that is missing, broken or too large.
    bool loadPicture(const QString& path, QString* error = nullptr);
    void setPicture(const QImage& image);
    void setEffectScope(int scope);
    void setEffectType(int effect);
    int effectScope() const { return m_scope; }
    int effectType() const { return m_effect; }
    void showDataWidget(bool bShow, bool bExtendedScreen);
    void setHintVisible(bool visible);
    bool isHintVisible() const { return m_hintShown; }
    bool isHintAllowed() const { return m_hintAllowed; }
    bool isDataWidgetShown() const { return m_shown; }
    bool isExtendedScreen() const { return m_extended; }
    void updateLanguage();

    // The screen's cabinets as the window covers them: false, with the
    // fallback area, when there is no screen or a cabinet's device has no
    // origin.
    bool calcArea();
    QRect area() const { return m_area; }
    QList<QRect> cabinetRects() const { return m_cabinetRects; }
    bool isAreaValid() const { return m_areaValid; }
    QLabel* hintLabel() const { return m_hintLabel; }
    // Draws the picture with the current scope and effect over (0, 0, size).
    void renderFrame(QPainter& painter, const QSize& size);
    // Where the centre rule puts a picture of iw x ih into a box: target and source.
    static void centreRule(const QRect& box, const QSize& picture, QRect* target, QRect* source);

signals:
    void signal_restoreBtnText();
    void signal_isHideDataWidget(bool bShow, bool bExtendedScreen);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintScreenEffect(QPainter& painter, const QSize& size);
    void paintCabinetEffect(QPainter& painter);
    void paintCabinet(QPainter& painter, const QRect& rect);
    // What the effect puts into one cabinet of that size, null where it
    // leaves part of the cabinet untouched.
    const QPixmap* cabinetCell(const QSize& size);
    const QPixmap& scaledPixmap(const QSize& size);
    void applyHintSizeRule();
    void invalidateFrame();
    QString hintText() const;

    ScreenDataInEditZone* m_screen = nullptr;
    QRect m_area;
    QList<QRect> m_cabinetRects;
    bool m_areaValid = false;
    bool m_shown = false;
    bool m_extended = false;
    QImage m_image;
    QPixmap m_pixmap;
    int m_scope = ScreenScope;
    int m_effect = TileEffect;
    QLabel* m_hintLabel = nullptr;
    bool m_hintAllowed = true;
    bool m_hintShown = true;
    // Scaled copies of the picture by target size, and the composed frame:
    // a repaint only blits.
    QHash<quint64, QPixmap> m_scaled;
    // One cabinet's content by cabinet size, for the current effect.
    QHash<quint64, QPixmap> m_cells;
    QPixmap m_frame;
};

#endif
