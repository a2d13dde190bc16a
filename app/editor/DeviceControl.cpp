/*
 * Shows a device's output area as a dashed frame that follows the cabinets wired to it. The
 * cabinets' top-left corner (m_devicePos) less the offset inside the device (m_mapPos) gives the
 * frame's corner, and the resolution gives its size. Joining, leaving and moving cabinets lead to
 * recalculateFromCabinets, at once or once at the end of a batch. A drag goes the other way: the
 * frame moves and signals its cabinets to follow. Label and buttons depend on the view's scale,
 * known only in paint, so other code marks the layout as pending.
 */
#include "DeviceControl.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetItemsRect.h"
#include "CommonFunction.h"
#include "DeviceBtnItem.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceSettingBtnItem.h"
#include "EditorTypes.h"
#include "ItemChangeAnswer.h"
#include "SelectionBatching.h"

#include <QCursor>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPen>
#include <QTextDocument>

#include <cmath>

// The button images live in this static library, where nothing registers
// them on its own: register them wherever the frame is linked in.
static void registerFrameResources()
{
    // The macro cannot be used inside a namespace, so this function stays outside the unnamed one
    // below.
    Q_INIT_RESOURCE(editor_items2);
}
// Runs during static initialisation, before a frame can ask for its button images; a path that
// fails to load once is remembered as failed by the button's image cache.
Q_CONSTRUCTOR_FUNCTION(registerFrameResources)

namespace {

constexpr double SceneExtent = CanvasSize;
constexpr double LongNameWidth = 200.0;
constexpr double ShortNameWidth = 184.0;
constexpr double SettingItemWidth = 40.0;

const DeviceCapability* capabilityOf(int modelId)
{
    DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return nullptr;
    // The map copy is cheap because Qt shares its data. The capabilities it points to are not
    // owned here, and an unknown model gives null.
    const QMap<int, DeviceCapability*> map = collection->getDeviceCapMap();
    return map.value(modelId, nullptr);
}

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return item ? qgraphicsitem_cast<CabinetControl*>(item) : nullptr;
}

// Map position of one axis in edit mode: never negative.
int mapAxis(double device, double frame)
{
    if (device < frame)
        return 0;
    // Cabinets at 130.7 in a frame at 100 give 30, the fraction being cut off; cabinets at 90 give
    // 0 through the test above.
    return static_cast<int>(std::trunc(device - frame));
}

} // namespace

DeviceControl::DeviceControl(quint16 frameNumber, DeviceBaseInfo* device, const QString& name)
    : QGraphicsObject(nullptr)
    , m_name(name)
    , m_frameNumber(frameNumber)
    , m_font(QStringLiteral("Calibri"), 12)
    , m_fontMetrics(m_font)
{
    // The frame keeps its own copy, so the caller's record may go away afterwards. Without a
    // record the default one stands.
    if (device)
        m_device = *device;
    const int modelId = m_device.getDevModelID();
    const DeviceCapability* capability = capabilityOf(modelId);

    const QString model = capability ? capability->Name : QString();
    // The index is shown counting from one: index 0 of model X reads "X-1". For an unknown model
    // the part before the dash is empty.
    m_name = model + QStringLiteral("-") + QString::number(static_cast<int>(m_device.getDeviceID()) + 1);

    // An unknown model, or one without send properties, gets 1920 x 1080, so the frame has a size
    // from the start.
    if (capability && capability->m_sendProperty)
        m_resolution = QSize(capability->m_sendProperty->Width, capability->m_sendProperty->Height);
    else
        m_resolution = QSize(1920, 1080);

    setFlag(ItemIsMovable, true);
    setFlag(ItemClipsToShape, true);
    // Without this flag itemChange would not hear of position changes, and the layout would not be
    // marked as pending after a move.
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsSelectable, false);
    setFiltersChildEvents(false);
    setAcceptHoverEvents(true);

    m_textHeight = m_fontMetrics.height();

    m_nameItem = new QGraphicsTextItem(this);
    m_nameItem->setFont(m_font);
    m_btnItem = new DeviceBtnItem(this);
    // Read once: it picks the button's images here and the way recalculateFromCabinets works
    // later. Changing the model through getDeviceBaseInfo afterwards alters neither.
    m_supportsRotation = CommonFunction::isDeviceSurpportRotation(modelId);
    if (m_supportsRotation) {
        m_btnItem->setImagePaths(QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_normal.svg"),
                                 QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_hover.svg"),
                                 QStringLiteral(":/Resource/Image/screenScene/svgbtn_rotation_pressed.svg"));
        m_btnItem->setToolTip(tr("旋转"));
    } else {
        m_btnItem->setImagePaths(QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_normal.svg"),
                                 QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_hover.svg"),
                                 QStringLiteral(":/Resource/Image/screenScene/svgbtn_offset_pressed.svg"));
        m_btnItem->setToolTip(tr("偏移"));
    }
    m_btnItem->setScale(1.0);
    connect(m_btnItem, &DeviceBtnItem::signal_itemClicked, this, &DeviceControl::slot_enterEidtMode);

    applyNameText();

    m_settingItem = new DeviceSettingBtnItem(this, QPointF(0, 0));
    m_settingItem->setSize(QSizeF(SettingItemWidth, 2 * m_textHeight));
    m_settingItem->setVisible(false);

    QPen pen(QBrush(Qt::lightGray), 2.0, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    for (QGraphicsLineItem** line : {&m_leftLine, &m_topLine, &m_rightLine, &m_bottomLine}) {
        *line = new QGraphicsLineItem(this);
        (*line)->setPen(pen);
        // The edges are drawing only: presses go to the frame's own handling.
        (*line)->setAcceptedMouseButtons(Qt::NoButton);
    }

    setZValue(0.1);
    setVisible(m_visible);
    // Comes last because it places the label, the setting item and the four edge lines, all of
    // which must exist by now.
    updateFrameRect();
}

DeviceControl::~DeviceControl()
{
    // Cabinets stay with the scene; only their link to this frame goes.
    for (QGraphicsItem* item : qAsConst(m_cabinetItems)) {
        if (CabinetControl* cabinet = asCabinet(item)) {
            // A listed cabinet may point to another frame by now; that link is left alone.
            if (cabinet->getDeviceControl() == this)
                cabinet->setDeviceControl(nullptr);
            cabinet->dropListingFrame(this);
        }
    }
}

void DeviceControl::applyNameText()
{
    m_nameItem->setPlainText(m_name);
    m_nameItem->setToolTip(QString());
    // The full text is measured first. The cut is made at 184 rather than 200 to leave room for
    // the dots: with characters 10 wide, the sum passes 184 at the 19th, so 18 characters and
    // "..." remain. If the sum never passes 184, only the last character is dropped. The tooltip
    // then carries the whole name.
    if (m_nameItem->boundingRect().width() >= LongNameWidth) {
        double sum = 0;
        int cut = m_name.size() - 1;
        for (int i = 0; i < m_name.size(); ++i) {
            sum += m_fontMetrics.horizontalAdvance(m_name.at(i));
            if (sum > ShortNameWidth) {
                cut = i;
                break;
            }
        }
        m_nameItem->setPlainText(m_name.left(qMax(0, cut)) + QStringLiteral("..."));
        m_nameItem->setToolTip(m_name);
    }
    m_nameItem->setDefaultTextColor(m_textColor);
    m_nameItem->setVisible(!m_name.isEmpty());
}

// Points to the frame's own record and is valid as long as the frame lives. Writing through it
// does not refresh the label or the resolution.
DeviceBaseInfo* DeviceControl::getDeviceBaseInfo()
{
    return &m_device;
}

DeviceBaseInfo* DeviceControl::getDeviceInfo()
{
    return &m_device;
}

QPointF DeviceControl::getOriginPoint() const
{
    // The same corner updateFrameRect uses: cabinets at (500, 300) with a map position of (100,
    // 50) give (400, 250).
    return m_devicePos - QPointF(m_mapPos);
}

QSize DeviceControl::getResolution() const
{
    return m_resolution;
}

void DeviceControl::setResolution(const QSize& resolution)
{
    m_resolution = resolution;
    updateFrameRect();
}

QPoint DeviceControl::getMapPosition() const
{
    return m_mapPos;
}

void DeviceControl::setMapPosition(const QPoint& position)
{
    m_mapPos = position;
    updateFrameRect();
}

void DeviceControl::setDevicePosition(QPointF position)
{
    // Only stores the value; the frame stays where it is until updateFrameRect runs, unlike with
    // setMapPosition.
    m_devicePos = position;
}

QPointF DeviceControl::getDevicePosition() const
{
    return m_devicePos;
}

QRectF DeviceControl::getFrameRect() const
{
    return m_frameRect;
}

QList<QGraphicsItem*> DeviceControl::getCabinetItems() const
{
    return m_cabinetItems;
}

QList<CabinetInfo*> DeviceControl::getCabinetInfos(bool wiredOnly) const
{
    QList<CabinetInfo*> infos;
    infos.reserve(m_cabinetItems.size());
    for (QGraphicsItem* item : m_cabinetItems) {
        CabinetControl* cabinet = asCabinet(item);
        if (!cabinet || !cabinet->getCabinetInfo())
            continue;
        CabinetInfo* info = cabinet->getCabinetInfo();
        // The strict form asks for both a device and a chain connection; otherwise each cabinet
        // with an info counts.
        if (wiredOnly && !(info->isBelongDevice() && info->isConnected()))
            continue;
        infos.append(info);
    }
    return infos;
}

DeviceBtnItem* DeviceControl::getDeviceBtnItem() const
{
    return m_btnItem;
}

DeviceSettingBtnItem* DeviceControl::getSettingBtnItem() const
{
    return m_settingItem;
}

QGraphicsTextItem* DeviceControl::getNameItem() const
{
    return m_nameItem;
}

void DeviceControl::addCabinetItem(QGraphicsItem* item)
{
    CabinetControl* cabinet = asCabinet(item);
    if (!cabinet || cabinet->getDeviceControl() || m_cabinetSet.contains(item))
        return;
    cabinet->setDeviceControl(this);
    CabinetInfo* info = cabinet->getCabinetInfo();
    // The offsets are written here because the quick path below returns without
    // writeOffsetsToCabinets.
    if (info) {
        info->setOffsetX(m_mapPos.x());
        info->setOffsetY(m_mapPos.y());
    }
    const bool wasEmpty = m_cabinetItems.isEmpty();
    m_cabinetItems.append(item);
    m_cabinetSet.insert(item);

    // Listed once (the set above): the cabinet's position signal reaches the
    // frame once, and the cabinet's end takes it off the list.
    cabinet->m_listingFrames.append(this);

    if (m_batchDepth > 0) {
        markBatchDirty(item);
        return;
    }
    // The first cabinet decides whether the frame follows at all, as the
    // full recomputation does; an unwired first one takes the plain road
    // below, which then costs no more.
    const CabinetControl* first = asCabinet(m_cabinetItems.first());
    const bool firstWired = first && first->getCabinetInfo() && first->getCabinetInfo()->getUnConnectID() != 0xFFFF;
    if (followsCabinetsIncrementally() && firstWired && info) {
        // The corner can only move up or left when a cabinet joins, so comparing with the new one
        // is enough: corner (100, 100) and a cabinet at (300, 50) give (100, 50). The first
        // cabinet replaces whatever corner an emptied frame had left.
        const QPointF p(info->getPosX(), info->getPosY());
        const QPointF corner = wasEmpty ? p : QPointF(qMin(m_devicePos.x(), p.x()), qMin(m_devicePos.y(), p.y()));
        if (!wasEmpty && corner == m_devicePos)
            return;
        m_devicePos = corner;
        updateFrameRect();
        resetToOrigin();
        layoutSettingItem();
        return;
    }

    // The scene position of a rotated cabinet need not be its top-left corner, so the corner of
    // its covering rectangle is used instead.
    QPointF p = item->scenePos();
    if (info && std::fabs(info->getRotationAngle()) > 0.000001)
        p = cabinetItemsRect({item}).topLeft();
    // A coordinate of exactly 0 counts as not set yet.
    m_devicePos.setX(m_devicePos.x() == 0 ? p.x() : qMin(m_devicePos.x(), p.x()));
    m_devicePos.setY(m_devicePos.y() == 0 ? p.y() : qMin(m_devicePos.y(), p.y()));
    // Needed although a recomputation follows: with an unwired first cabinet that one returns
    // early, and the corner found here is what stays.
    updateFrameRect();
    recalculateFromCabinets(nullptr);
}

void DeviceControl::removeCabinetItem(QGraphicsItem* item)
{
    if (!item || !m_cabinetSet.contains(item))
        return;
    // Whether the frame's corner rests on this cabinet (only then can it move).
    bool onCorner = true;
    CabinetControl* cabinet = asCabinet(item);
    if (cabinet && cabinet->getCabinetInfo() && followsCabinetsIncrementally()) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        // Must be read before the cabinet is forgotten and the corner changes. With the corner at
        // (0, 0), a cabinet at (200, 100) holds neither minimum and can go without a
        // recomputation, while one at (0, 100) holds the left edge and needs it.
        onCorner = info->getPosX() <= m_devicePos.x() || info->getPosY() <= m_devicePos.y();
    }
    // A cabinet that left the frame no longer moves it.
    forgetCabinet(item);
    if (cabinet)
        cabinet->setDeviceControl(nullptr);
    if (m_batchDepth > 0) {
        // Passes the first cabinet that is left, or null when the frame is now empty; a batch then
        // ends without recomputing.
        markBatchDirty(m_cabinetItems.value(0, nullptr));
        return;
    }
    if (followsCabinetsIncrementally() && !onCorner)
        return;
    recalculateFromCabinets(nullptr);
}

// Only in this state is the corner the plain minimum of the cabinets' positions. Rotating models
// and edit mode measure the covering rectangle instead, and during a press the frame is being
// dragged, so those cases take the full recomputation.
bool DeviceControl::followsCabinetsIncrementally() const
{
    return !m_supportsRotation && !m_editMode && !m_pressed;
}

void DeviceControl::markBatchDirty(QGraphicsItem* candidate)
{
    CabinetControl* cabinet = asCabinet(candidate ? candidate : m_cabinetItems.value(0, nullptr));
    // A wired candidate takes over as the cabinet the batch end recomputes from. An unwired one
    // does not displace it, because recalculateFromCabinets would return at once for it; only when
    // the one held has left the frame does the first in the list step in.
    if (cabinet && cabinet->getCabinetInfo() && cabinet->getCabinetInfo()->getUnConnectID() != 0xFFFF)
        m_batchCabinet = cabinet;
    else if (m_batchCabinet && !m_cabinetSet.contains(m_batchCabinet))
        m_batchCabinet = m_cabinetItems.value(0, nullptr);
    m_batchDirty = true;
}

// Takes the item out of the set, the list and the batch together, so that a batch end cannot
// recompute from a cabinet that has gone. The cabinet's own frame pointer and the recomputation
// are left to the caller.
void DeviceControl::forgetCabinet(QGraphicsItem* item)
{
    if (!m_cabinetSet.remove(item))
        return;
    if (CabinetControl* cabinet = asCabinet(item))
        cabinet->dropListingFrame(this);
    // Undo takes cabinets out in the reverse order of their coming: look from the end.
    const int at = m_cabinetItems.lastIndexOf(item);
    if (at >= 0)
        m_cabinetItems.removeAt(at);
    if (m_batchCabinet == item)
        m_batchCabinet = m_cabinetItems.value(0, nullptr);
}

void DeviceControl::setScale(double scale)
{
    // Serves the button and getScale only. The label and bands go by m_viewTransformScale, which
    // paint reads from the painter.
    m_viewScale = scale;
    m_btnItem->setScale(scale);
    layoutSettingItem();
    layoutInfoItems();
}

double DeviceControl::getScale() const
{
    return m_viewScale;
}

void DeviceControl::setEditMode(bool on)
{
    m_editMode = on;
    update();
}

bool DeviceControl::isEditMode() const
{
    return m_editMode;
}

QList<QRectF> DeviceControl::getBorderRects() const
{
    // The top and bottom bands include the corners, the side bands do not, so they meet without
    // overlapping. For a frame at (100, 100) of 200 x 100 and a thickness of 20, the top band is
    // (80, 80, 240 x 20) and the left one (80, 100, 20 x 100).
    const double d = m_bandThickness;
    const double x = m_frameRect.x();
    const double y = m_frameRect.y();
    const double w = m_frameRect.width();
    const double h = m_frameRect.height();
    return {QRectF(x - d, y - d, w + 2 * d, d), QRectF(x - d, y + h, w + 2 * d, d), QRectF(x - d, y, d, h),
            QRectF(x + w, y, d, h)};
}

QString DeviceControl::getName() const
{
    return m_name;
}

quint16 DeviceControl::getFrameNumber() const
{
    return m_frameNumber;
}

QColor DeviceControl::getTextColor() const
{
    return m_textColor;
}

QColor DeviceControl::getFrameColor() const
{
    return m_frameColor;
}

double DeviceControl::getBandThickness() const
{
    return m_bandThickness;
}

double DeviceControl::getTextHeight() const
{
    return m_textHeight;
}

void DeviceControl::updateFrameRect()
{
    setFrameRectOnly(QRectF(m_devicePos.x() - m_mapPos.x(), m_devicePos.y() - m_mapPos.y(), m_resolution.width(),
                            m_resolution.height()));
    m_nameItem->setRotation(0);
    m_nameItem->resetTransform();
    m_settingItem->setRotation(0);
    m_settingItem->resetTransform();
    layoutInfoItems();
}

void DeviceControl::setFrameRectOnly(const QRectF& rect)
{
    // Has to precede the new rectangle, since boundingRect is derived from it.
    prepareGeometryChange();
    m_frameRect = rect;
    const double x = m_frameRect.x();
    const double y = m_frameRect.y();
    const double w = m_frameRect.width();
    const double h = m_frameRect.height();
    m_leftLine->setLine(QLineF(x, y + h, x, y));
    m_topLine->setLine(QLineF(x, y, x + w, y));
    m_rightLine->setLine(QLineF(x + w, y, x + w, y + h));
    m_bottomLine->setLine(QLineF(x + w, y + h, x, y + h));
}

// m_frameRect holds scene coordinates, which is right only while the item itself sits at (0, 0). A
// drag shifts the item, so that shift is taken back once the rectangle has been brought up to
// date.
void DeviceControl::resetToOrigin()
{
    if (pos() != QPointF(0, 0))
        setPos(0, 0);
}

void DeviceControl::writeOffsetsToCabinets()
{
    for (QGraphicsItem* item : qAsConst(m_cabinetItems)) {
        CabinetControl* cabinet = asCabinet(item);
        if (!cabinet || !cabinet->getCabinetInfo())
            continue;
        cabinet->getCabinetInfo()->setOffsetX(m_mapPos.x());
        cabinet->getCabinetInfo()->setOffsetY(m_mapPos.y());
    }
}

void DeviceControl::recalculateFromCabinets(QGraphicsItem* cabinetItem)
{
    if (!cabinetItem) {
        if (m_cabinetItems.isEmpty())
            return;
        cabinetItem = m_cabinetItems.first();
    }
    CabinetControl* cabinet = asCabinet(cabinetItem);
    if (!cabinet || !cabinet->getCabinetInfo())
        return;
    const CabinetInfo* info = cabinet->getCabinetInfo();
    // Only the cabinet that triggered the call is tested. An unwired one leaves the frame as it
    // is, yet unwired members still count towards the minimum further down.
    if (info->getUnConnectID() == 0xFFFF)
        return;
    const double px = info->getPosX();
    const double py = info->getPosY();

    if (m_supportsRotation) {
        // While a rotating model's frame is held, only its labels are placed. The new corner is
        // taken up on release, after m_pressed has been cleared.
        if (m_pressed) {
            resetToOrigin();
            layoutSettingItem();
            layoutInfoItems();
            return;
        }
        m_devicePos = cabinetItemsRect(m_cabinetItems).topLeft();
        if (!m_editMode) {
            updateFrameRect();
            resetToOrigin();
            layoutSettingItem();
            layoutInfoItems();
        } else {
            // In edit mode the frame stands still and the offset absorbs the cabinets' movement:
            // frame at x = 100 and cabinets at 260 give 160, cabinets at 80 give 0.
            m_mapPos = QPoint(mapAxis(m_devicePos.x(), m_frameRect.x()), mapAxis(m_devicePos.y(), m_frameRect.y()));
        }
    } else if (m_editMode) {
        m_devicePos = cabinetItemsRect(m_cabinetItems).topLeft();
        m_mapPos = QPoint(mapAxis(m_devicePos.x(), m_frameRect.x()), mapAxis(m_devicePos.y(), m_frameRect.y()));
        resetToOrigin();
        layoutSettingItem();
        layoutInfoItems();
    } else {
        // Outside edit mode the offset is fixed and the frame moves: cabinets at x = 500 with an
        // offset of 100 put the frame's left edge at 400.
        double minX = px;
        double minY = py;
        for (QGraphicsItem* item : qAsConst(m_cabinetItems)) {
            CabinetControl* other = asCabinet(item);
            if (!other || !other->getCabinetInfo())
                continue;
            minX = qMin(minX, other->getCabinetInfo()->getPosX());
            minY = qMin(minY, other->getCabinetInfo()->getPosY());
        }
        m_devicePos = QPointF(minX, minY);
        updateFrameRect();
        resetToOrigin();
        layoutSettingItem();
        layoutInfoItems();
    }
    // Each cabinet's info carries the frame's offset, so a changed map position has to reach them
    // all.
    writeOffsetsToCabinets();
}

void DeviceControl::beginCabinetMoves()
{
    // Batches nest: only the outermost end recomputes, so each begin needs its own end or the
    // frame stops following its cabinets.
    ++m_batchDepth;
}

void DeviceControl::endCabinetMoves()
{
    if (m_batchDepth <= 0)
        return;
    if (--m_batchDepth > 0)
        return;
    // Taken over and cleared before the recomputation, so that nothing from this batch carries
    // over into the next.
    QGraphicsItem* cabinet = m_batchCabinet;
    const bool dirty = m_batchDirty;
    m_batchCabinet = nullptr;
    m_batchDirty = false;
    if (dirty && cabinet)
        recalculateFromCabinets(cabinet);
}

bool DeviceControl::isBatchingCabinetMoves() const
{
    return m_batchDepth > 0;
}

void DeviceControl::mirrorAboutCentre(QGraphicsItem* item)
{
    const double w = item->boundingRect().width();
    // Maps x to w - x: with a width of 80, a point at 10 lands on 70. The item keeps its place,
    // and its text reads the right way round in a mirrored view.
    QTransform transform;
    transform.translate(w / 2, 0);
    transform.scale(-1, 1);
    transform.translate(-w / 2, 0);
    item->setTransform(transform);
}

void DeviceControl::layoutInfoItems()
{
    m_nameItem->setRotation(0);
    m_nameItem->resetTransform();
    m_btnItem->setRotation(0);
    m_btnItem->resetTransform();

    const double a = std::fabs(m_viewTransformScale);
    // No view produces a zero scale; keep the base size rather than divide by it.
    const double f = a >= 1 ? a : (a > 0.000001 ? 1 / a : 1.0);
    m_bandThickness = (m_textHeight + m_bandSpacing) * f;
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(static_cast<int>(m_baseNameSize * f + 0.5));
    // Setting a font lays the text out again, so an unchanged one is skipped. The label's width is
    // read only after this, as it depends on the font.
    if (m_nameItem->font() != font)
        m_nameItem->setFont(font);

    const double fx = m_frameRect.x();
    const double fy = m_frameRect.y();
    const double fh = m_frameRect.height();
    const double x0 = fx < m_edgeMargin ? m_edgeMargin : fx;
    const double labelWidth = m_nameItem->boundingRect().width();
    const double buttonHeight = m_btnItem->boundingRect().height();
    // With room above the frame the label and button sit on its top edge, otherwise they go below
    // it. The left position is already held at the edge margin or further right.
    if (fy >= m_edgeMargin) {
        const double lift = fx >= m_edgeMargin ? m_bandSpacing : 0;
        m_nameItem->setPos(x0, fy - m_bandThickness - lift);
        m_btnItem->setPos(x0 + labelWidth + m_labelGap, fy - buttonHeight);
    } else {
        m_nameItem->setPos(x0, fy + fh);
        m_btnItem->setPos(x0 + labelWidth + m_labelGap, fy + fh);
    }
    if (m_viewTransformScale < 0) {
        mirrorAboutCentre(m_nameItem);
        mirrorAboutCentre(m_btnItem);
    }
}

void DeviceControl::layoutSettingItem()
{
    m_settingItem->setRotation(0);
    m_settingItem->resetTransform();
    m_nameItem->setRotation(0);
    m_nameItem->resetTransform();

    const QRectF r = boundingRect();
    const double fx = m_frameRect.x();
    const double fy = m_frameRect.y();
    const double fw = m_frameRect.width();
    const double fh = m_frameRect.height();
    // Starts at the top right above the frame. Of the three tests below, a later one overrides an
    // earlier: near the scene's top it goes underneath, near the left edge to the right side
    // turned by 90 degrees, near the right edge to the left side turned by -90. A frame close to
    // both side edges therefore ends up with the last.
    QPointF position(fx + fw - SettingItemWidth, r.top());
    double rotation = 0;
    if (r.top() < 10)
        position.setY(fy + fh);
    if (r.left() < 10) {
        position = QPointF(r.right(), fy + fh - SettingItemWidth);
        rotation = 90;
    }
    if (SceneExtent - r.right() < 10) {
        position = QPointF(r.left(), fy + SettingItemWidth);
        rotation = -90;
    }
    m_settingItem->setPosition(position);
    m_settingItem->setRotation(rotation);
}

int DeviceControl::type() const
{
    return Type;
}

QRectF DeviceControl::boundingRect() const
{
    // The margin lies outside the frame itself, where the label and the bands for dragging are. As
    // shape uses the same rectangle, hovering and pressing there still reaches this item.
    const double margin = 2 * m_textHeight;
    return m_frameRect.adjusted(-margin, -margin, margin, margin);
}

QPainterPath DeviceControl::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void DeviceControl::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The horizontal scale is negative in a mirrored view, so a change of sign also calls for a
    // new layout, even when the zoom is the same.
    const double scale = painter->worldTransform().m11();
    if ((scale < 0) != (m_viewTransformScale < 0) || std::fabs(scale) != std::fabs(m_viewTransformScale))
        m_layoutPending = true;
    m_viewTransformScale = scale;

    if (m_layoutPending) {
        m_layoutPending = false;
        layoutSettingItem();
        layoutInfoItems();
    }
    if (m_editMode) {
        // Opacity is put back afterwards so that the white veil of edit mode affects nothing else
        // drawn with this painter.
        painter->save();
        painter->setOpacity(0.7);
        painter->fillRect(m_frameRect, Qt::white);
        painter->restore();
    }
}

void DeviceControl::slot_enterEidtMode()
{
    // Toggles, so the same button also leaves edit mode. The state changes before the signal, and
    // listeners are given the new one.
    m_editMode = !m_editMode;
    update();
    emit signal_enterEditMode(this, m_editMode);
}

void DeviceControl::showDevice(bool visible, bool select)
{
    QGraphicsScene* owner = scene();
    // One selection report for the whole frame, not one per cabinet.
    SelectionBatching* batch = dynamic_cast<SelectionBatching*>(owner);
    if (batch)
        batch->beginSelectionBatch();
    if (owner)
        owner->clearSelection();
    setVisible(visible);
    if (owner)
        owner->clearSelection();
    // Read back as each is set: an item that cannot be selected stays out.
    QList<QGraphicsItem*> selected;
    selected.reserve(m_cabinetItems.size());
    for (QGraphicsItem* item : qAsConst(m_cabinetItems)) {
        item->setSelected(true);
        if (owner && item->scene() == owner && item->isSelected())
            selected.append(item);
    }
    if (batch) {
        batch->endSelectionBatch();
        // Cleared, then these selected: a whole screen's frame is not
        // looked for again among every item of the scene.
        batch->selectionIs(selected);
    }
    // The cabinets are selected whatever this flag says. It only decides between announcing them
    // and putting the frame back to its base height.
    if (!select)
        setZValue(0.1);
    else
        emit signal_selectCabinetsInDevice(this);
}

void DeviceControl::showDevice(bool visible)
{
    showDevice(visible, true);
}

void DeviceControl::showDevice()
{
    showDevice(true, true);
}

void DeviceControl::cabinetPosChanged(QGraphicsItem* cabinet)
{
    m_layoutPending = true;
    if (m_batchDepth > 0) {
        // Keep one cabinet that would recompute; the batch end runs it once.
        CabinetControl* moved = asCabinet(cabinet ? cabinet : m_cabinetItems.value(0, nullptr));
        if (moved && moved->getCabinetInfo() && moved->getCabinetInfo()->getUnConnectID() != 0xFFFF) {
            m_batchCabinet = moved;
            m_batchDirty = true;
        }
        return;
    }
    recalculateFromCabinets(cabinet);
}

void DeviceControl::slot_recalculateInfoPos()
{
    m_layoutPending = true;
    update();
}

bool DeviceControl::inBands(const QPointF& scenePos) const
{
    for (const QRectF& band : getBorderRects()) {
        // Edges included, as the toolkit's containment of a point.
        if (scenePos.x() >= band.left() && scenePos.x() <= band.right() && scenePos.y() >= band.top()
            && scenePos.y() <= band.bottom())
            return true;
    }
    return false;
}

void DeviceControl::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(Qt::OpenHandCursor);
    QGraphicsObject::hoverEnterEvent(event);
}

void DeviceControl::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsObject::hoverMoveEvent(event);
    // The open hand appears only over the bands, because only a press there starts a drag; inside
    // the frame the press goes to the cabinets.
    setCursor(inBands(event->scenePos()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void DeviceControl::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsObject::hoverLeaveEvent(event);
    setCursor(Qt::ArrowCursor);
    if (m_defaultCursorPending) {
        m_defaultCursorPending = false;
        emit signal_setDefaultCursor();
    }
}

void DeviceControl::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed = true;
    // Kept so that the release can report how far the whole drag went.
    m_frameTopLeftAtPress = m_frameRect.topLeft();
    for (QGraphicsItem* item : qAsConst(m_cabinetItems))
        item->setSelected(false);
    m_lastScenePos = scenePos();

    QGraphicsItem* top = scene() ? scene()->itemAt(event->scenePos(), sceneTransform()) : nullptr;
    if (top && top->type() == DeviceSettingBtnItem::Type) {
        // Developer trace only ("click btn"); the label does nothing.
    } else if (top && top->type() == DeviceControl::Type) {
        if (inBands(event->scenePos())) {
            setCursor(Qt::ClosedHandCursor);
        } else {
            // Inside the frame: let the items beneath (the cabinets) have the press.
            m_pressed = false;
            // An ignored press brings no release to this item. m_pressed has to be false by now,
            // or the frame would go on behaving as if it were held.
            event->ignore();
            return;
        }
    }
    QGraphicsObject::mousePressEvent(event);
    update();
}

void DeviceControl::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Accepted but not acted on: in edit mode the frame stays put while its cabinets are moved
    // inside it.
    if (m_editMode) {
        event->accept();
        return;
    }
    QGraphicsObject::mouseMoveEvent(event);
    const QPointF current = scenePos();
    // The base class has just moved the item, so the difference from the last position is this
    // step alone.
    const QPointF offset = current - m_lastScenePos;
    const QRectF kept = m_frameRect;
    // A copy, because a slot may change the frame's list while the loop below runs.
    const QList<QGraphicsItem*> cabinets = m_cabinetItems;

    // One recomputation for the whole step, not one per cabinet.
    beginCabinetMoves();
    emit signal_deviceCtrlMoving(cabinets, offset, m_lastScenePos, current, false);
    for (QGraphicsItem* item : cabinets) {
        if (CabinetControl* cabinet = asCabinet(item))
            emit cabinet->cabinetPositionChanged(cabinet);
    }
    endCabinetMoves();

    // Uses the position read before the recomputation, which may have set the item back to (0, 0).
    // The toolkit counts each move from the press, so totals of 5 and then 8 give steps of 5 and
    // 3.
    m_lastScenePos = current;
    // Starts from the rectangle as it was before this step, so the frame follows the pointer
    // whatever the recomputation set in between.
    setFrameRectOnly(kept.translated(offset));
    layoutInfoItems();
}

void DeviceControl::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    setCursor(Qt::ArrowCursor);
    // Must be cleared before the recomputation below, which for a rotating model would otherwise
    // skip taking up the cabinets' new corner.
    m_pressed = false;
    QGraphicsObject::mouseReleaseEvent(event);
    m_lastScenePos = scenePos();
    recalculateFromCabinets(nullptr);
    // Reported after the recomputation, so the distance is that of the settled frame: from (100,
    // 100) at the press to (150, 100) now gives (50, 0).
    emit signal_deviceCtrlMoveStop(this, m_frameRect.topLeft() - m_frameTopLeftAtPress, QPointF(0, 0),
                                   QPointF(0, 0));
}

QVariant DeviceControl::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Only a mark: the label and buttons are placed once by the next paint, however many changes
    // come before it.
    m_layoutPending = true;
    return ItemChangeAnswer::of(change, value);
}
