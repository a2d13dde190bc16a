#ifndef SCREENPREVIEWERWIDGET_H
#define SCREENPREVIEWERWIDGET_H

#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class CabinetInfo;
class DeviceBaseInfo;

// A grey, frameless window above all others that covers the area a list of
// cabinets takes on the screen canvas, shifted back by the offset of the
// first cabinet's sending device; placed there or at the top-left corner of
// a screen right of the primary one.
class ScreenPreviewerWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FallbackSide = 128;

    ScreenPreviewerWidget(const QList<CabinetInfo*>& cabinets, const QMap<DeviceBaseInfo*, QPoint>& deviceOffsets,
                          bool besidePrimaryScreen, QWidget* parent = nullptr);
    ~ScreenPreviewerWidget() override;

    void setBesidePrimaryScreen(bool beside);
    void setCabinets(const QList<CabinetInfo*>& cabinets);
    void setDeviceOffsets(const QMap<DeviceBaseInfo*, QPoint>& deviceOffsets);
    void applyPreviewGeometry();
    void calcPreviewRect();

    QRect previewRect() const { return m_previewRect; }
    QPoint offset() const { return m_offset; }

private:
    QList<CabinetInfo*> m_cabinets;
    QMap<DeviceBaseInfo*, QPoint> m_deviceOffsets;
    QRect m_previewRect;
    QPoint m_offset;
    bool m_besidePrimaryScreen = false;
};

#endif
