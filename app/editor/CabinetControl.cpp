#include "CabinetControl.h"

#include "AppConstants.h"
#include "CabinetCenterControl.h"
#include "CabinetInfo.h"
#include "CabinetWiring.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "EditorState.h"
#include "ItemChangeAnswer.h"
#include "ItemPrefetch.h"
#include "LineControl.h"
#include "RotationCenterControl.h"
#include "SelectionCache.h"

#include <QCursor>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <vector>

namespace {

const QString kDragFormat = QStringLiteral("CabinetInfo");

// Reads the cabinet type of a drag; false for foreign or broken data.
bool readDragCabinet(const QMimeData* mime, StructCabinet* cabinet)
{
    if (!mime || !mime->hasFormat(kDragFormat))
        return false;
    return StructCabinet::decodeCabinetInfo(mime->data(kDragFormat), cabinet);
}

} // namespace

CabinetControl::CabinetControl(int kind, CabinetInfo* info)
    : QObject(nullptr), QGraphicsPolygonItem(nullptr), m_kind(kind), m_language(AppConstants::LangZhCN)
{
    m_cabinetInfo = new CabinetInfo();
    connect(this, &CabinetControl::cabinetPositionChanged, this, &CabinetControl::followMove);

    m_unwiredFill = QColor(218, 218, 218, 255);
    m_dragOverFill = QColor(72, 109, 154, 255);
    m_selectedFill = QColor(76, 184, 254, 255);
    m_unwiredBorder = QColor(84, 84, 84, 255);
    fillPortColors();
    m_width = m_cabinetInfo->getWidth();
    m_height = m_cabinetInfo->getHeight();
    m_moveRect = QRectF(0, 0, 30000, 30000);

    const double w = m_width;
    const double h = m_height;
    // Made at its size: appending point by point grows it three times.
    const QPolygonF polygon
        = m_kind == 0
              ? QPolygonF(QVector<QPointF>{QPointF(-w / 2, -h / 2), QPointF(w / 2, -h / 2), QPointF(w / 2, h / 2),
                                           QPointF(-w / 2, h / 2), QPointF(-w / 2, -h / 2)})
              : QPolygonF();

    m_centerControl = new CabinetCenterControl(0, 0);
    m_centerControl->attachToCabinet(this);
    m_centerControl->setCabinetSize(w, h);

    setPolygon(polygon);
    setAcceptDrops(true);
    // The flags at once: each change is announced to itemChange on its own.
    setFlags((flags() | ItemIsSelectable | ItemSendsGeometryChanges | ItemIsFocusable) & ~ItemIsMovable);
    setAcceptHoverEvents(true);
    setZValue(m_baseZValue);
    setTransformOriginPoint(w / 2, h / 2);

    m_rotationCenterControl = new RotationCenterControl();
    m_rotationCenterControl->setGroupCenter(false);
    // Shown only while the cabinet is selected in its frame's edit mode.
    m_rotationCenterControl->setHandlesVisible(false);

    // The record is assigned last so that the assignment's own changes never
    // reach a half-built item; width and height stay the caller's to set.
    if (info)
        *m_cabinetInfo = *info;
}

CabinetControl::~CabinetControl()
{
    EditorState::forgetDragItem(this);
    // A listing frame must not touch the cabinet again.
    const QVarLengthArray<DeviceControl*, 1> frames = m_listingFrames;
    for (DeviceControl* frame : frames)
        frame->forgetCabinet(this);
    m_listingFrames.clear();
    m_inLine = nullptr;
    m_outLine = nullptr;
    delete m_centerControl;
    m_centerControl = nullptr;
    delete m_rotationCenterControl.data();
    m_rotationCenterControl = nullptr;
    // Cleared before the base destructors run: a removal from the scene
    // they trigger must find no record.
    CabinetInfo* record = m_cabinetInfo;
    m_cabinetInfo = nullptr;
    if (m_ownsRecord)
        delete record;
}

CabinetControl* CabinetControl::clone() const
{
    CabinetControl* copy = new CabinetControl(0);
    copy->setShowOnlineState(m_showOnlineState);
    copy->setSnaptoGrid(m_snapToGrid);
    copy->setSnaptoCabinet(m_snapToCabinet);
    copy->sendinfoVisableChanged(m_showSendInfo);
    copy->receiveInfoVisableChanged(m_showReceiveInfo);
    copy->netportInfoVisableChanged(m_showPortInfo);
    copy->setWidth(m_width);
    copy->setHeight(m_height);
    copy->m_centerControl->setCabinetSize(m_width, m_height);
    copy->setPos(scenePos());
    if (m_cabinetInfo)
        *copy->m_cabinetInfo = *m_cabinetInfo;
    return copy;
}

void CabinetControl::setWidth(double width)
{
    m_width = width;
    if (m_cabinetInfo)
        m_cabinetInfo->setWidth(static_cast<unsigned int>(width));
}

void CabinetControl::setHeight(double height)
{
    m_height = height;
    if (m_cabinetInfo)
        m_cabinetInfo->setHeight(static_cast<unsigned int>(height));
}

void CabinetControl::setOnLine(bool online)
{
    m_online = online;
    if (m_cabinetInfo)
        m_cabinetInfo->setToOnLine(online);
    update();
}

bool CabinetControl::isOnline() const
{
    return m_cabinetInfo && m_cabinetInfo->isOnline();
}

void CabinetControl::setPortInfo(const StructCabinet& port, unsigned short connectId)
{
    if (!m_cabinetInfo)
        return;
    putCabinetOnPort(m_cabinetInfo, port, connectId);
    update();
}

void CabinetControl::setLines(LineControl* in, LineControl* out)
{
    if (in)
        m_inLine = in;
    if (out)
        m_outLine = out;
}

bool CabinetControl::removeLines(bool in, bool out)
{
    bool outRemoved = false;
    if (in && m_inLine)
        m_inLine = nullptr;
    if (out && m_outLine) {
        m_outLine = nullptr;
        outRemoved = true;
    }
    return outRemoved;
}

void CabinetControl::followMove(QGraphicsItem* item)
{
    if (m_inLine)
        m_inLine->cabinetPosChanged();
    if (m_outLine)
        m_outLine->cabinetPosChanged();
    // A copy: a frame's answer may take the cabinet off a frame.
    const QVarLengthArray<DeviceControl*, 1> frames = m_listingFrames;
    for (DeviceControl* frame : frames) {
        if (m_listingFrames.contains(frame))
            frame->cabinetPosChanged(item);
    }
}

QGraphicsItem* CabinetControl::getInLineItem() const
{
    return m_inLine;
}

QGraphicsItem* CabinetControl::getOutLineItem() const
{
    return m_outLine;
}

void CabinetControl::highLightLines()
{
    if (m_inLine || m_outLine)
        emit cabinetLineHightLight(this);
}

void CabinetControl::notifyPositionChanged()
{
    emit cabinetPositionChanged(this);
}

void CabinetControl::setDragStatus(bool on)
{
    m_dragOver = on;
    update();
}

void CabinetControl::setRotationCenter(const QPointF& scenePoint)
{
    setRotationCenterAt(scenePoint, plainScenePos(this));
}

void CabinetControl::setRotationCenterAt(const QPointF& scenePoint, const QPointF& ownScenePos)
{
    m_rotationCenter = scenePoint - ownScenePos;
    if (m_cabinetInfo)
        m_cabinetInfo->setRotationCenter(scenePoint);
}

QFont CabinetControl::textFont() const
{
    QFont font(m_language == AppConstants::LangZhCN ? QStringLiteral("宋体") : QStringLiteral("Calibri"));
    // A scale of (nearly) zero never reaches the division.
    const bool zoomedOut = m_scale < 1.0 && m_scale > 0.000001;
    const int size = zoomedOut ? static_cast<int>(m_textPointSize / m_scale + 0.5) : static_cast<int>(m_textPointSize);
    font.setPointSize(qMax(1, size));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

bool CabinetControl::drawsText() const
{
    return m_width > 64 && m_height > 64 && m_scale >= 0.4;
}

QRectF CabinetControl::boundingRect() const
{
    const qreal m = m_movingMargin;
    return QRectF(-m, -m, m_width + m, m_height + m);
}

QPainterPath CabinetControl::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool CabinetControl::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const
{
    // The shape is the bounding rectangle: inside the area, every mode hits.
    if (!isClipped() && SelectionCache::pathCovers(path, boundingRect()))
        return true;
    return QGraphicsPolygonItem::collidesWithPath(path, mode);
}

void CabinetControl::updateCenterShape()
{
    if (!m_centerControl)
        return;
    bool rect = false;
    bool triangle = false;
    if (m_inLine && !m_outLine)
        rect = true;
    else if (!m_inLine && m_outLine)
        triangle = true;
    else if (!m_inLine && !m_outLine)
        triangle = m_deviceControl != nullptr;
    m_centerControl->setRectShape(rect);
    m_centerControl->setTriangleShape(triangle);
}

void CabinetControl::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    const QTransform startTransform = painter->worldTransform();
    const double w = m_width;
    const double h = m_height;
    const signed char port = m_cabinetInfo ? m_cabinetInfo->getUnPortID() : static_cast<signed char>(-1);

    painter->setRenderHint(QPainter::Antialiasing, true);
    updateCenterShape();

    QColor fill;
    if (m_dragOver)
        fill = m_dragOverFill;
    else if (option && (option->state & QStyle::State_Selected))
        fill = m_selectedFill;
    else if (!m_deviceControl)
        fill = m_unwiredFill;
    else
        fill = m_portFillColors.value(port);

    QPen border(m_deviceControl ? m_portBorderColors.value(port) : m_unwiredBorder, 0, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
    const QLineF edges[4] = {QLineF(0, 0, w, 0), QLineF(w, 0, w, h), QLineF(w, h, 0, h), QLineF(0, h, 0, 0)};

    if (m_beacon) {
        const QColor green(0, 255, 126);
        painter->setBrush(QBrush(green));
        painter->setOpacity(0.8);
        painter->fillRect(QRectF(0, 0, w, h), green);
        painter->setPen(QColor(0, 226, 112));
        painter->drawRect(QRectF(0, 0, w, h));
        painter->setPen(QPen(Qt::white, 3));
        const QPointF rhombus[5] = {QPointF(w / 2 - 1, 0), QPointF(w, h / 2 - 1), QPointF(w / 2 - 1, h),
                                    QPointF(0, h / 2 - 1), QPointF(w / 2 - 1, 0)};
        painter->drawPolyline(rhombus, 5);
        painter->drawLines(edges, 4);
        painter->setOpacity(1.0);
        return;
    }

    painter->setBrush(QBrush(fill));
    painter->setOpacity(isEnabled() ? 0.8 : 0.5);
    painter->fillRect(QRectF(0, 0, w, h), fill);
    painter->setPen(border);
    painter->drawLines(edges, 4);

    painter->setOpacity(1.0);
    if (!drawsText())
        return;

    QFont font = textFont();
    font.setStyleStrategy(QFont::ForceOutline);
    painter->setFont(font);
    painter->setPen(QColor(80, 80, 80));
    painter->drawLine(QPointF(1, 6), QPointF(6, 1));
    painter->drawLine(QPointF(1, 10), QPointF(10, 1));

    int x = 5;
    if (EditorState::viewModel() == 1) {
        const QTransform& t = startTransform;
        painter->setWorldTransform(
            QTransform(-t.m11(), -t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()));
        x = static_cast<int>(-w / 0.8 + 5);
    }
    painter->scale(0.8, 0.8);
    if (m_showReceiveInfo) {
        const QString text =
            (m_deviceControl && m_cabinetInfo) ? m_cabinetInfo->receiveInfo(false) : QStringLiteral("NC");
        painter->drawText(QPointF(x, 28), text);
    }
    painter->setWorldTransform(startTransform);
}

void CabinetControl::sendinfoVisableChanged(bool visible)
{
    m_showSendInfo = visible;
    update();
}

void CabinetControl::receiveInfoVisableChanged(bool visible)
{
    m_showReceiveInfo = visible;
    update();
}

void CabinetControl::netportInfoVisableChanged(bool visible)
{
    m_showPortInfo = visible;
    update();
}

void CabinetControl::setShowOnlineState(bool show)
{
    m_showOnlineState = show;
}

void CabinetControl::setSnaptoGrid(bool snap)
{
    m_snapToGrid = snap;
}

void CabinetControl::setSnaptoCabinet(bool snap)
{
    m_snapToCabinet = snap;
}

void CabinetControl::setSetpofGrid(int step)
{
    m_gridStep = step;
}

void CabinetControl::setWidthOfGrid(int width)
{
    m_gridWidth = width;
}

void CabinetControl::setHeightOfGrid(int height)
{
    m_gridHeight = height;
}

void CabinetControl::setScale(double scale)
{
    m_scale = scale;
    // The mark takes its size for the new zoom now: resized in its paint, it
    // would have the view paint everything a second time.
    if (m_centerControl && !m_centerControl->isUnderMouse())
        m_centerControl->updateSize(false);
}

void CabinetControl::slot_sysLanguageChanged(void* sender, QString language)
{
    Q_UNUSED(sender)
    m_language = language;
}

void CabinetControl::slot_updateItemCallapse(bool moving)
{
    const float margin = moving ? 20.0f : 0.0f;
    if (margin == m_movingMargin)
        return;
    prepareGeometryChange();
    m_movingMargin = margin;
}

void CabinetControl::cabinetPropertySlot() {}
void CabinetControl::cabinetCopySlot() {}
void CabinetControl::cabinetPasteSlot() {}
void CabinetControl::cabinetSetGroupSlot() {}
void CabinetControl::cabinetUnGroupSlot() {}
void CabinetControl::cabinetRotateSlot() {}
void CabinetControl::cabinetSendConfigSlot() {}
void CabinetControl::cabinetDeleteSlot() {}

void CabinetControl::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed = true;
    if (event->button() == Qt::LeftButton)
        m_pressPos = scenePos();
    else if (event->button() == Qt::RightButton)
        setSelected(true);
    event->accept();
}

void CabinetControl::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (isSelected())
        return;
    if (m_pressed)
        slot_updateItemCallapse(false);
    QGraphicsPolygonItem::mouseMoveEvent(event);
    m_moved = true;
}

void CabinetControl::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    slot_updateItemCallapse(false);
    QGraphicsPolygonItem::mouseReleaseEvent(event);
    if (m_pressed) {
        if (m_moved)
            emit moveCabinetSignal(this, m_pressPos);
        else if (m_doubleClicked)
            m_doubleClicked = false;
        else if (event->button() == Qt::LeftButton && m_inGroup)
            emit cabinetmousePress(this);
    }
    m_pressed = false;
    m_moved = false;
}

void CabinetControl::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsPolygonItem::mouseDoubleClickEvent(event);
    m_doubleClicked = true;
    setSelected(true);
    emit cabinetDBClick(this);
}

void CabinetControl::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsPolygonItem::hoverEnterEvent(event);
}

int CabinetControl::s_announcementsHeld = 0;
quint64 CabinetControl::s_lastWalk = 0;

void CabinetControl::holdPositionAnnouncements(bool hold)
{
    s_announcementsHeld += hold ? 1 : (s_announcementsHeld > 0 ? -1 : 0);
}

void CabinetControl::announceMoved(const QVector<CabinetControl*>& cabinets)
{
    // Both passes ask for their items ahead (ItemPrefetch): a frame reads
    // each cabinet's record, a line its own and its two cabinets' data.
    std::vector<LineControl*> lines;
    lines.reserve(size_t(cabinets.size()) * 2);
    const int count = cabinets.size();
    for (int i = 0; i < count; ++i) {
        if (i + ItemPrefetch::Far < count)
            ItemPrefetch::lines(&cabinets.at(i + ItemPrefetch::Far)->m_deviceControl, 1);
        if (i + ItemPrefetch::Near < count) {
            const CabinetControl* ahead = cabinets.at(i + ItemPrefetch::Near);
            ItemPrefetch::lines(ahead->m_cabinetInfo, 4);
            ItemPrefetch::object(ahead->m_inLine);
            ItemPrefetch::object(ahead->m_outLine);
        }
        CabinetControl* cabinet = cabinets.at(i);
        if (DeviceControl* frame = cabinet->m_deviceControl)
            frame->cabinetPosChanged(cabinet);
        for (LineControl* line : {cabinet->m_inLine, cabinet->m_outLine}) {
            if (line && line->markForBatchUpdate())
                lines.push_back(line);
        }
    }
    const int lineCount = int(lines.size());
    for (int i = 0; i < lineCount; ++i) {
        if (i + ItemPrefetch::Near < lineCount) {
            const LineControl* ahead = lines[size_t(i + ItemPrefetch::Near)];
            ItemPrefetch::data(ahead);
            ItemPrefetch::data(ahead->getStartItem());
            ItemPrefetch::data(ahead->getEndItem());
        }
        LineControl* line = lines[size_t(i)];
        line->clearBatchMark();
        line->updateLinePosition();
    }
}

void CabinetControl::prefetchLineIn() const
{
    const LineControl* in = m_inLine;
    if (!in)
        return;
    ItemPrefetch::data(in);
    const QGraphicsItem* item = in->getStartItem();
    const CabinetControl* before = item && item->type() == Type ? static_cast<const CabinetControl*>(item) : nullptr;
    if (!before)
        return;
    ItemPrefetch::data(before);
    ItemPrefetch::lines(before->m_cabinetInfo, 4);
}

void CabinetControl::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&CabinetControl::cabinetSelectedChanged))
        ++m_selectionListeners;
    else if (signal == QMetaMethod::fromSignal(&CabinetControl::positionChange))
        ++m_positionListeners;
    QObject::connectNotify(signal);
}

void CabinetControl::disconnectNotify(const QMetaMethod& signal)
{
    // An invalid method: every signal lost a connection (a wholesale
    // disconnect); keeping the counts only costs an emission.
    if (signal == QMetaMethod::fromSignal(&CabinetControl::cabinetSelectedChanged))
        m_selectionListeners = qMax(0, m_selectionListeners - 1);
    else if (signal == QMetaMethod::fromSignal(&CabinetControl::positionChange))
        m_positionListeners = qMax(0, m_positionListeners - 1);
    QObject::disconnectNotify(signal);
}

QVariant CabinetControl::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Hot while thousands of cabinets move per step: no allocation, no walk.
    switch (change) {
    case ItemSceneHasChanged:
    case ItemParentHasChanged:
        if (scene() && !parentItem())
            m_stackEntry = SelectionCache::nextEntry();
        break;
    case ItemPositionChange:
        if (m_cabinetInfo && value.type() == QVariant::PointF) {
            const QPointF p = value.toPointF();
            m_cabinetInfo->setPositionX(p.x());
            m_cabinetInfo->setPositionY(p.y());
        }
        break;
    case ItemPositionHasChanged:
    case ItemRotationHasChanged:
        // Announced once the item stands at its new place, so that lines,
        // groups and frames that read it follow at once, not a step behind.
        if (m_cabinetInfo) {
            if (change == ItemRotationHasChanged) {
                const QPointF p = scenePos();
                m_cabinetInfo->setPositionX(p.x());
                m_cabinetInfo->setPositionY(p.y());
            }
            if (s_announcementsHeld > 0)
                break;
            if (m_cabinetInfo->getUnConnectID() != 0xFFFF)
                emit cabinetPositionChanged(this);
            if (m_positionListeners > 0)
                emit positionChange();
        }
        break;
    case ItemSelectedChange:
    case ItemSelectedHasChanged: {
        const bool selected = value.toBool();
        if (change == ItemSelectedHasChanged) {
            SelectionCache::noteChange();
            if (selected)
                m_selectionStamp = SelectionCache::nextStamp();
        }
        if (m_selectionListeners > 0)
            emit cabinetSelectedChanged(this, selected);
        // The handle and the drawing follow the state once it is set (the
        // toolkit repaints the item itself between the two calls).
        if (change == ItemSelectedChange)
            break;
        if (m_rotationCenterControl) {
            const DeviceBaseInfo* device = m_cabinetInfo ? m_cabinetInfo->getDeviceInfo() : nullptr;
            const bool canShow = m_deviceControl && m_editMode && device &&
                                 CommonFunction::isDeviceSurpportRotation(device->getDevModelID());
            m_rotationCenterControl->setHandlesVisible(canShow && selected);
        }
        update();
        break;
    }
    default:
        break;
    }
    return ItemChangeAnswer::of(change, value);
}

void CabinetControl::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    StructCabinet cabinet;
    if (!readDragCabinet(event->mimeData(), &cabinet))
        return;
    if (cabinet.cabinetWidth == static_cast<int>(m_width) && cabinet.cabinetHeight == static_cast<int>(m_height)) {
        m_dragOver = true;
        emit cabinetDragEnterSignal(this, true, cabinet.cabinetCount);
        update();
    }
}

void CabinetControl::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    Q_UNUSED(event)
    emit cabinetDragEnterSignal(this, false, 0);
    if (!m_keepDragOver)
        m_dragOver = false;
    update();
}

void CabinetControl::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    m_dragOver = false;
    StructCabinet cabinet;
    if (readDragCabinet(event->mimeData(), &cabinet))
        emit cabinetDropSignal(this, cabinet);
    update();
}

void CabinetControl::fillPortColors()
{
    struct Tables
    {
        QMap<signed char, QColor> fill;
        QMap<signed char, QColor> border;
    };
    // Built once; every cabinet shares them (implicitly shared, no copy per item).
    static const Tables tables = [] {
        static const int rows[16][6] = {
            {36, 211, 201, 5, 245, 231},   {221, 123, 236, 222, 4, 255}, {95, 199, 84, 19, 147, 6},
            {98, 114, 234, 5, 31, 224},    {232, 230, 21, 131, 130, 13}, {239, 151, 66, 201, 99, 1},
            {241, 129, 129, 168, 10, 10},  {111, 181, 247, 0, 131, 255}, {177, 179, 251, 60, 86, 252},
            {255, 210, 210, 255, 60, 60},  {210, 233, 255, 60, 166, 255}, {244, 210, 255, 216, 60, 255},
            {151, 216, 215, 45, 193, 195}, {255, 191, 134, 255, 147, 50}, {252, 251, 196, 224, 221, 37},
            {181, 226, 174, 6, 192, 2},
        };
        Tables t;
        for (int i = 0; i < 16; ++i) {
            const int* r = rows[i];
            t.fill.insert(static_cast<signed char>(i), QColor(r[0], r[1], r[2], 255));
            t.border.insert(static_cast<signed char>(i), QColor(r[3], r[4], r[5], 255));
        }
        return t;
    }();
    m_portFillColors = tables.fill;
    m_portBorderColors = tables.border;
}
