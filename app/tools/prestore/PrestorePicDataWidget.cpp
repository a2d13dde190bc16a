/*
 * Shows a picture in a frameless window that covers a screen's cabinets at desktop pixels.
 * showDataWidget has calcArea work out the bounding box of the cabinets, which becomes the window
 * rectangle, and each cabinet's rectangle inside it. paintEvent composes the picture into m_frame
 * through renderFrame, either over the whole screen or cabinet by cabinet, and later paints just
 * copy that frame. The setters for picture, scope and effect drop the caches that depend on the
 * old value.
 */
#include "PrestorePicDataWidget.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "PictureLoader.h"
#include "ScreenDataInEditZone.h"
#include "ToolsLog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

quint64 sizeKey(const QSize& size)
{
    // Width fills the upper 32 bits and height the lower, so 128x64 and 64x128 get different keys.
    // The inner casts keep a negative height from spreading its sign into the width half.
    return (quint64(quint32(size.width())) << 32) | quint32(size.height());
}

} // namespace

PrestorePicDataWidget::PrestorePicDataWidget(QWidget* parent)
    : QWidget(parent)
    , m_area(0, 0, FallbackSide, FallbackSide)
{
    // A tool window above all others that the window manager leaves alone,
    // so that it sits at exact desktop pixels, also right of the primary screen.
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        flags |= Qt::X11BypassWindowManagerHint;
    setWindowFlags(flags);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(0, 0, 0, 255)));
    // Runs before the hint label exists, so calcArea must not touch m_hintLabel.
    calcArea();
    move(m_area.topLeft());
    resize(m_area.size());
    m_hintLabel = new QLabel(hintText(), this);
    // The style sheet selects the label by this name; change both together.
    m_hintLabel->setObjectName(QStringLiteral("PrestoreDataWidgetLabel"));
    m_hintLabel->setStyleSheet(
        QStringLiteral("#PrestoreDataWidgetLabel{background:rgba(150,200,240,204);color:rgb(0,0,0);}"));
    m_hintLabel->adjustSize();
    m_hintLabel->move(5, 5);
}

PrestorePicDataWidget::~PrestorePicDataWidget() = default;

QString PrestorePicDataWidget::hintText() const
{
    return tr("[SHIFT+F1]:") + tr("显示") + QLatin1Char('/') + tr("隐藏提示") + QLatin1Char('\n') + tr("[SHIFT+H]:")
           + tr("显示") + QLatin1Char('/') + tr("隐藏打屏窗口");
}

void PrestorePicDataWidget::updateLanguage()
{
    m_hintLabel->setText(hintText());
    m_hintLabel->adjustSize();
}

void PrestorePicDataWidget::setScreenDataModel(ScreenDataInEditZone* screen)
{
    // Nothing is recalculated here: the new screen takes effect at the next calcArea, which
    // showDataWidget runs.
    m_screen = screen;
}

// On failure the previous picture stays in place and the reason goes to the log and, if error is
// not null, to the caller.
bool PrestorePicDataWidget::loadPicture(const QString& path, QString* error)
{
    QString why;
    const QImage image = PictureLoader::load(path, &why);
    if (image.isNull()) {
        qCWarning(lcTools).noquote() << "pre-stored picture not loaded:" << why;
        if (error)
            *error = why;
        return false;
    }
    setPicture(image);
    return true;
}

void PrestorePicDataWidget::setPicture(const QImage& image)
{
    m_image = image;
    m_pixmap = QPixmap::fromImage(m_image);
    // Scaled copies, cells and the frame all derive from m_pixmap, so a new picture has to drop
    // all three.
    m_scaled.clear();
    m_cells.clear();
    invalidateFrame();
}

void PrestorePicDataWidget::setEffectScope(int scope)
{
    m_scope = scope;
    invalidateFrame();
}

void PrestorePicDataWidget::setEffectType(int effect)
{
    m_effect = effect;
    // Cells depend on the effect. The scaled copies depend on picture and size alone and stay
    // usable.
    m_cells.clear();
    invalidateFrame();
}

void PrestorePicDataWidget::invalidateFrame()
{
    // A null pixmap has size 0x0, which differs from the window's size and so makes the next
    // paintEvent compose the frame again.
    m_frame = QPixmap();
    update();
}

// Returns false and falls back to a square at the desktop origin when there is no screen, no
// cabinet, no device origin or an empty box; a single cabinet without an origin is enough.
bool PrestorePicDataWidget::calcArea()
{
    const QRect fallback(0, 0, FallbackSide, FallbackSide);
    m_areaValid = false;
    if (!m_screen || m_screen->cabinets.isEmpty() || m_screen->devicePoints.isEmpty()) {
        m_area = fallback;
        return false;
    }
    QList<QRect> desktopRects;
    QRect area;
    for (const CabinetInfo* cabinet : qAsConst(m_screen->cabinets)) {
        const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        bool found = false;
        QPoint origin;
        for (auto it = m_screen->devicePoints.cbegin(); device && it != m_screen->devicePoints.cend(); ++it) {
            // Devices are compared by value, so the key may be a different object than the
            // cabinet's device. A cabinet without a device skips the loop and counts as not found.
            if (it.key() && *it.key() == *device) {
                origin = it.value();
                found = true;
                break;
            }
        }
        if (!found) {
            qCWarning(lcTools) << "pre-stored picture: a cabinet's device has no origin on the screen";
            m_area = fallback;
            return false;
        }
        // A cabinet at (228,50) whose device has its origin at (100,50) lands at desktop position
        // (128,0).
        const QRect rect(cabinet->getPositionX() - origin.x(), cabinet->getPositionY() - origin.y(),
                         int(cabinet->getWidth()), int(cabinet->getHeight()));
        desktopRects.append(rect);
        area = area.isNull() ? rect : area.united(rect);
    }
    if (area.isEmpty()) {
        m_area = fallback;
        return false;
    }
    m_area = area;
    m_cabinetRects.clear();
    // Painting uses window coordinates: with the box starting at (1920,0), a cabinet at (2048,0)
    // is kept as (128,0).
    for (const QRect& rect : qAsConst(desktopRects))
        m_cabinetRects.append(rect.translated(-area.topLeft()));
    m_areaValid = true;
    invalidateFrame();
    return true;
}

void PrestorePicDataWidget::showDataWidget(bool bShow, bool bExtendedScreen)
{
    m_shown = bShow;
    m_extended = bExtendedScreen;
    calcArea();
    invalidateFrame();
    if (bShow)
        show();
    else
        hide();
    if (bExtendedScreen) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        move(primary ? primary->availableGeometry().width() : 0, 0);
    } else {
        move(m_area.topLeft());
    }
    resize(m_area.size());
    applyHintSizeRule();
}

void PrestorePicDataWidget::applyHintSizeRule()
{
    // The hint needs at least 320x55 pixels. m_hintShown is left alone here, so the user's choice
    // survives a small area.
    m_hintAllowed = m_area.width() > 319 && m_area.height() > 54;
    m_hintLabel->setVisible(m_hintAllowed && m_hintShown);
}

void PrestorePicDataWidget::setHintVisible(bool visible)
{
    m_hintShown = m_hintAllowed && visible;
    m_hintLabel->setVisible(m_hintShown);
}

void PrestorePicDataWidget::keyPressEvent(QKeyEvent* event)
{
    // The comparison is exact, so Ctrl+Shift+H does nothing. Shift+H merely asks for the opposite
    // state through the signal; m_shown changes when showDataWidget is called.
    if (event->modifiers() == Qt::ShiftModifier) {
        if (event->key() == Qt::Key_F1)
            setHintVisible(!m_hintShown);
        else if (event->key() == Qt::Key_H)
            emit signal_isHideDataWidget(!m_shown, m_extended);
    }
    QWidget::keyPressEvent(event);
}

// Centres without scaling, each axis on its own. For a box at x 10, 100 wide, a 60 wide picture is
// drawn whole at x 30, while a 160 wide one fills the box from its own column 30.
void PrestorePicDataWidget::centreRule(const QRect& box, const QSize& picture, QRect* target, QRect* source)
{
    const int iw = picture.width();
    const int ih = picture.height();
    const int bw = box.width();
    const int bh = box.height();
    const int tx = iw <= bw ? box.x() + (bw - iw) / 2 : box.x();
    const int ty = ih <= bh ? box.y() + (bh - ih) / 2 : box.y();
    const int sx = iw <= bw ? 0 : (iw - bw) / 2;
    const int sy = ih <= bh ? 0 : (ih - bh) / 2;
    *target = QRect(tx, ty, qMin(iw, bw), qMin(ih, bh));
    *source = QRect(sx, sy, qMin(iw, bw), qMin(ih, bh));
}

const QPixmap& PrestorePicDataWidget::scaledPixmap(const QSize& size)
{
    auto it = m_scaled.find(sizeKey(size));
    if (it == m_scaled.end())
        it = m_scaled.insert(sizeKey(size), m_pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return it.value();
}

void PrestorePicDataWidget::paintScreenEffect(QPainter& painter, const QSize& size)
{
    const QRect box(QPoint(0, 0), size);
    switch (m_effect) {
    case TileEffect:
        painter.drawTiledPixmap(box, m_pixmap);
        break;
    case StretchEffect:
        painter.drawPixmap(box.topLeft(), scaledPixmap(size));
        break;
    case CenterEffect: {
        QRect target;
        QRect source;
        centreRule(box, m_pixmap.size(), &target, &source);
        painter.drawPixmap(target, m_pixmap, source);
        break;
    }
    default:
        break;
    }
}

// Returns the picture part that repeats in every cabinet of this size, or null if the effect has
// none. The pointer leads into m_cells, so use it before the cache is cleared.
const QPixmap* PrestorePicDataWidget::cabinetCell(const QSize& size)
{
    const quint64 key = sizeKey(size);
    auto it = m_cells.find(key);
    if (it != m_cells.end())
        return it.value().isNull() ? nullptr : &it.value();
    QPixmap cell;
    switch (m_effect) {
    case TileEffect:
        cell = QPixmap(size);
        // A picture with alpha leaves the frame showing through, as tiled alone.
        if (m_pixmap.hasAlphaChannel())
            cell.fill(Qt::transparent);
        {
            // The inner block ends this painter before the cell is copied into the cache.
            QPainter cellPainter(&cell);
            cellPainter.drawTiledPixmap(QRect(QPoint(0, 0), size), m_pixmap);
        }
        break;
    case StretchEffect:
        cell = scaledPixmap(size);
        break;
    case CenterEffect:
        // Only a picture that covers the whole cabinet makes a cell; a
        // smaller one leaves the cabinet's border as it was.
        if (m_pixmap.width() >= size.width() && m_pixmap.height() >= size.height()) {
            QRect target;
            QRect source;
            centreRule(QRect(QPoint(0, 0), size), m_pixmap.size(), &target, &source);
            // A 200x100 picture on a 128x64 cabinet gives the part at (36,18), exactly one cabinet
            // in size.
            cell = m_pixmap.copy(source);
        }
        break;
    default:
        break;
    }
    // A null cell is stored too, so the decision is made once per size.
    it = m_cells.insert(key, cell);
    return it.value().isNull() ? nullptr : &it.value();
}

void PrestorePicDataWidget::paintCabinet(QPainter& painter, const QRect& rect)
{
    switch (m_effect) {
    case TileEffect:
        // Every cabinet's tiling starts at its own corner.
        painter.drawTiledPixmap(rect, m_pixmap);
        break;
    case StretchEffect:
        painter.drawPixmap(rect.topLeft(), scaledPixmap(rect.size()));
        break;
    case CenterEffect: {
        QRect target;
        QRect source;
        centreRule(rect, m_pixmap.size(), &target, &source);
        painter.drawPixmap(target, m_pixmap, source);
        break;
    }
    default:
        break;
    }
}

// Neighbouring cabinets of one size in a row show the same cell side by
// side: one tiled strip per row writes the frame line by line, where a
// draw per cabinet jumps between the lines of a large frame for every
// cabinet and its cost grows faster than the screen.
void PrestorePicDataWidget::paintCabinetEffect(QPainter& painter)
{
    const int count = m_cabinetRects.size();
    int i = 0;
    while (i < count) {
        const QRect first = m_cabinetRects.at(i);
        // The run: the following cabinets that extend the strip to the right
        // or the left (a serpentine row comes back the other way).
        int left = first.x();
        // One past the last column, unlike QRect::right(), so it equals the x of an adjoining
        // cabinet.
        int right = first.x() + first.width();
        int j = i + 1;
        for (; j < count && !first.isEmpty(); ++j) {
            const QRect next = m_cabinetRects.at(j);
            if (next.y() != first.y() || next.size() != first.size())
                break;
            // Cabinets 128 wide at x 256, 128 and 0 keep right at 384 while left moves to 0: one
            // strip of 384.
            if (next.x() == right)
                right += next.width();
            else if (next.x() + next.width() == left)
                left = next.x();
            else
                break;
        }
        // A lone cabinet is drawn directly, which saves building a cell.
        const QPixmap* cell = j - i > 1 ? cabinetCell(first.size()) : nullptr;
        if (cell) {
            // Tiled from the run's left edge, every cabinet starts a cell.
            painter.drawTiledPixmap(QRect(left, first.y(), right - left, first.height()), *cell);
        } else {
            for (int k = i; k < j; ++k)
                paintCabinet(painter, m_cabinetRects.at(k));
        }
        i = j;
    }
}

void PrestorePicDataWidget::renderFrame(QPainter& painter, const QSize& size)
{
    if (m_pixmap.isNull())
        return;
    if (m_scope == ScreenScope)
        paintScreenEffect(painter, size);
    else if (m_scope == CabinetScope)
        paintCabinetEffect(painter);
}

void PrestorePicDataWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (m_pixmap.isNull())
        return;
    // True after invalidateFrame or a resize; other repaints, such as after toggling the hint,
    // reuse the frame.
    if (m_frame.size() != size()) {
        m_frame = QPixmap(size());
        // Black remains wherever the effect draws nothing, such as around a small centred picture.
        m_frame.fill(Qt::black);
        QPainter framePainter(&m_frame);
        renderFrame(framePainter, size());
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_frame);
}
