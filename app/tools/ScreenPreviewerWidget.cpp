/*
 * Computes the rectangle around a list of cabinets and gives the window that size and place. Each
 * setter stores its value and runs applyPreviewGeometry(), which calls calcPreviewRect() first, so
 * the geometry follows the last change. Cabinets and devices are held as plain pointers and must
 * stay alive while the window may recompute.
 */
#include "ScreenPreviewerWidget.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QGuiApplication>
#include <QScreen>

ScreenPreviewerWidget::ScreenPreviewerWidget(const QList<CabinetInfo*>& cabinets,
                                             const QMap<DeviceBaseInfo*, QPoint>& deviceOffsets,
                                             bool besidePrimaryScreen, QWidget* parent)
    : QWidget(parent)
    , m_cabinets(cabinets)
    , m_deviceOffsets(deviceOffsets)
    , m_previewRect(QPoint(0, 0), QPoint(-1, -1))
    , m_besidePrimaryScreen(besidePrimaryScreen)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setPalette(QPalette(QColor(200, 200, 200)));
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // On X11 the window manager could otherwise move or restrict the window; bypassing it keeps
    // the computed position.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        flags |= Qt::X11BypassWindowManagerHint;
    setWindowFlags(flags);
    applyPreviewGeometry();
}

ScreenPreviewerWidget::~ScreenPreviewerWidget() = default;

void ScreenPreviewerWidget::setBesidePrimaryScreen(bool beside)
{
    m_besidePrimaryScreen = beside;
    applyPreviewGeometry();
}

void ScreenPreviewerWidget::setCabinets(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets != m_cabinets)
        m_cabinets = cabinets;
    applyPreviewGeometry();
}

void ScreenPreviewerWidget::setDeviceOffsets(const QMap<DeviceBaseInfo*, QPoint>& deviceOffsets)
{
    m_deviceOffsets = deviceOffsets;
    applyPreviewGeometry();
}

void ScreenPreviewerWidget::calcPreviewRect()
{
    // With no cabinet to measure, a square of 128 pixels at the origin is used.
    if (m_cabinets.isEmpty() || !m_cabinets.first()) {
        m_previewRect = QRect(0, 0, FallbackSide, FallbackSide);
        return;
    }
    // An offset of an earlier computation would place the window wrong.
    m_offset = QPoint(0, 0);
    const DeviceBaseInfo* device = m_cabinets.first()->getDeviceInfo();
    for (auto it = m_deviceOffsets.cbegin(); device && it != m_deviceOffsets.cend(); ++it) {
        // Devices are compared by value, not by address, so a key that is another object for the
        // same device still matches. The first match wins; without one the offset stays (0, 0).
        if (it.key() && *it.key() == *device) {
            m_offset = it.value();
            break;
        }
    }
    // The extent of every cabinet, also of a wider one further left.
    QRect bounds;
    for (const CabinetInfo* cabinet : qAsConst(m_cabinets)) {
        if (!cabinet)
            continue;
        const QRect rect(cabinet->getPositionX(), cabinet->getPositionY(), int(cabinet->getWidth()),
                         int(cabinet->getHeight()));
        bounds = bounds.isNull() ? rect : bounds.united(rect);
    }
    // Cabinets at (100,0) of 128x128 and (228,0) of 128x256 unite to (100,0) 256x256; a device
    // offset of (100,0) moves that to (0,0).
    m_previewRect = bounds.translated(-m_offset);
}

void ScreenPreviewerWidget::applyPreviewGeometry()
{
    calcPreviewRect();
    // At least one pixel each way, so cabinets without a size still give a valid window.
    setFixedSize(qMax(1, m_previewRect.width()), qMax(1, m_previewRect.height()));
    if (m_besidePrimaryScreen) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        move(primary ? primary->availableGeometry().width() : 0, 0);
    } else {
        move(m_previewRect.topLeft());
    }
}
