/*
 * Draws one port icon by hand and runs drag and drop between icons of this process. Hover, drag
 * and drop each ask netportTransportData whether the port is loaded or already a main port, so the
 * store decides what an icon may do. A press on a free upper icon mints a token, remembers itself
 * as source and blocks in the drag loop; the lower icon under the cursor checks payload, token and
 * source, then writes the link to the store. Only after that does the source learn the result and
 * mark itself used.
 */
#include "connectNetPortPublic.h"

#include "BackInfo.h"
#include "HotBackupImages.h"
#include "netportTransportData.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QVariant>

namespace {

const QString IconImageDir = QStringLiteral(":/Resource/Image/graphicsBackup/");

// Room left between neighbouring columns' texts, and the smallest size a
// text is shrunk to.
constexpr int LowerTextClearance = 6;
constexpr int MinFontPixels = 8;

// Shrinks one pixel at a time until the text fits the room. A font that already fits comes back
// unchanged, and at MinFontPixels the loop stops even if the text is still too wide.
QFont fittedFont(QFont font, const QString& text, int room)
{
    int pixels = QFontInfo(font).pixelSize();
    while (pixels > MinFontPixels && QFontMetrics(font).horizontalAdvance(text) > room) {
        --pixels;
        font.setPixelSize(pixels);
    }
    return font;
}

QString borderImage(const QString& file)
{
    return QStringLiteral("border-image:url(%1%2);").arg(IconImageDir, file);
}

// The one drag this process runs: its source and its token.
QPointer<connectNetPortPublic>& dragSource()
{
    // A QPointer turns null when the source icon is destroyed during its drag, and acceptableDrag
    // then refuses the drop.
    static QPointer<connectNetPortPublic> source;
    return source;
}

quint64& dragToken()
{
    // Zero means that no drag is running; makeDragData mints odd tokens, so a live token cannot
    // equal it.
    static quint64 token = 0;
    return token;
}

} // namespace

connectNetPortPublic::connectNetPortPublic(bool useAltIcon, QWidget* parent)
    : QWidget(parent), m_useAltIcon(useAltIcon)
{
    setAcceptDrops(true);
    // Hover is the icon's, not the whole column half's.
    setMouseTracking(true);
    showIcon(borderImage(useAltIcon ? QStringLiteral("portnormal_sola.png") : QStringLiteral("portnormal.png")));
}

// The column of an upper icon: its number (one text line), the icon, the
// down arrow; of a lower icon: the up arrow, the icon, the backup text.
QSize connectNetPortPublic::sizeHint() const
{
    return QSize(m_iconWidth + 10, 2 * m_iconHeight);
}

QSize connectNetPortPublic::minimumSizeHint() const
{
    return sizeHint();
}

QRect connectNetPortPublic::iconRect() const
{
    // With the 22 x 18 icon, x is 5. The upper icon starts at y 18, under its number; the lower
    // one at 44 - 36 = 8, which leaves y 26 to 44 for the backup text.
    const int x = (m_iconWidth + 10 - m_iconWidth) / 2;
    // A lower icon sits above its text at the bottom of its 44 px.
    return QRect(x, m_isUpper ? m_iconHeight : 44 - 2 * m_iconHeight, m_iconWidth, m_iconHeight);
}

// Keeps the style as text because the hover slots search it for the image's name. Setting the same
// style again costs no repaint, and a new one repaints just the icon's rectangle.
void connectNetPortPublic::showIcon(const QString& style)
{
    if (m_iconStyle == style)
        return;
    m_iconStyle = style;
    update(iconRect());
}

// Turns a stream of mouse positions into single enter and leave steps: the slots run only when the
// state flips. With inside false the position is not looked at.
void connectNetPortPublic::hoverAt(const QPoint& pos, bool inside)
{
    const bool over = inside && iconRect().contains(pos);
    if (over == m_iconHovered)
        return;
    m_iconHovered = over;
    if (over)
        slot_NetPortmouseenter();
    else
        slot_NetPortmouseleave();
}

void connectNetPortPublic::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    // The event is taken as a plain QEvent without a position, so the cursor is asked. The mouse
    // may enter the widget outside the icon, which is then no hover yet.
    hoverAt(mapFromGlobal(QCursor::pos()), true);
}

void connectNetPortPublic::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hoverAt(QPoint(), false);
}

void connectNetPortPublic::mouseMoveEvent(QMouseEvent* event)
{
    hoverAt(event->pos(), true);
    QWidget::mouseMoveEvent(event);
}

void connectNetPortPublic::setArrowShown(bool shown)
{
    if (m_arrowShown == shown)
        return;
    m_arrowShown = shown;
    update();
}

bool connectNetPortPublic::event(QEvent* event)
{
    // The tip's look comes with the first tip this icon shows.
    if (event->type() == QEvent::ToolTip && styleSheet().isEmpty())
        setStyleSheet(HotBackupImages::toolTipRule());
    return QWidget::event(event);
}

void connectNetPortPublic::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const int width = m_iconWidth + 10;
    const QRect iconArea = iconRect();
    const QPoint icon = iconArea.topLeft();
    // The style text is the only record of the image, so its path is taken out of it again for
    // each paint.
    const QPixmap pixmap = HotBackupImages::image(HotBackupImages::pathOf(m_iconStyle));
    // Drawn as a label with scaled contents draws it.
    if (!pixmap.isNull())
        painter.drawPixmap(iconArea.topLeft(), pixmap.size() == iconArea.size()
                                                   ? pixmap
                                                   : pixmap.scaled(iconArea.size(), Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation));
    if (m_isUpper) {
        painter.setPen(m_upperColour.isValid() ? m_upperColour : palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, 0, width, m_iconHeight), Qt::AlignCenter, m_upperText);
    } else {
        painter.setPen(m_lowerColour.isValid() ? m_lowerColour : palette().color(QPalette::WindowText));
        // The columns stand closer than the port is wide: a backup text
        // ("1-16") shrinks until it clears its neighbours'. Sized for two
        // digits at least, so that the texts of one row keep one size.
        const QString sized = m_lowerText.size() < 4 ? QStringLiteral("0-00") : m_lowerText;
        // The width is 32, so a text gets 26 pixels before it is shrunk.
        painter.setFont(fittedFont(painter.font(), sized, width - LowerTextClearance));
        painter.drawText(QRect(0, icon.y() + m_iconHeight, width, m_iconHeight), Qt::AlignCenter, m_lowerText);
    }
    if (m_arrowShown) {
        const int x = (width - m_arrowWidth) / 2;
        // The arrow touches the icon on the side that faces the other icon of the column: y 36 to
        // 40 below an upper icon, y 4 to 8 above a lower one.
        const QRect arrow = m_isUpper ? QRect(x, icon.y() + m_iconHeight, m_arrowWidth, m_arrowHeight)
                                      : QRect(x, icon.y() - m_arrowHeight, m_arrowWidth, m_arrowHeight);
        painter.drawPixmap(arrow, HotBackupImages::image(IconImageDir + (m_isUpper ? QStringLiteral("portBackuparrowDown.png")
                                                                                  : QStringLiteral("portBackuparrowUp.png"))));
    }
}

connectNetPortPublic::~connectNetPortPublic() = default;

QString connectNetPortPublic::colorToString(const QColor& colour)
{
    return QVariant(colour).toString();
}

void connectNetPortPublic::setIsUpper(bool upper)
{
    m_isUpper = upper;
    m_arrowShown = false;
    update();
}

void connectNetPortPublic::setIconImage(const QString& upper, const QString& lower)
{
    showIcon(QStringLiteral("border-image:url(%1)").arg(m_isUpper ? upper : lower));
}

QString connectNetPortPublic::iconStyle() const
{
    return m_iconStyle;
}

QString connectNetPortPublic::getBackupText() const
{
    return m_lowerText;
}

void connectNetPortPublic::setBackupText(const QString& text)
{
    if (m_lowerText == text)
        return;
    m_lowerText = text;
    update();
}

QString connectNetPortPublic::upperText() const
{
    return m_upperText;
}

void connectNetPortPublic::setPortIdentity(const QString& commPort, signed char deviceId, const QString& deviceName)
{
    m_commPortName = commPort;
    m_deviceID = deviceId;
    m_deviceName = deviceName;
}

// Stores only the pair that belongs to this icon's half and drops the other, so a column can hand
// the same values to both icons. Call setIsUpper first, as it decides which pair is kept.
void connectNetPortPublic::setLabels(const QString& upperText, const QColor& upperColour, const QString& lowerText,
                                     const QColor& lowerColour)
{
    if (m_isUpper) {
        m_upperText = upperText;
        m_upperColour = upperColour;
    } else {
        m_lowerText = lowerText;
        m_lowerColour = lowerColour;
    }
    update();
}

void connectNetPortPublic::setLabelColors(const QColor& upperColour, const QColor& lowerColour)
{
    setLabels(m_upperText, upperColour, m_lowerText, lowerColour);
}

QString connectNetPortPublic::portKey() const
{
    // Port numbers count from 1, the key's port index from 0: port 1 is asked for as index 0.
    return HotBackupGeometry::portKey(m_commPortName, m_deviceID, m_portNumber - 1);
}

void connectNetPortPublic::slot_NetPortmouseclicked()
{
}

void connectNetPortPublic::slot_NetPortmouseenter()
{
    // Both flags are read afresh at each hover, since links and loaded ports may have changed, and
    // are kept for the matching leave.
    netportTransportData* store = netportTransportData::getInstance();
    m_loaded = store->isLoadedPort(portKey());
    m_isMaster = HotBackupGeometry::isMainPort(store->getBackInfoList(), m_commPortName, m_deviceID, m_portNumber);
    // A main port shows no hover image and no arrow, and its enter is not announced.
    if (m_isMaster)
        return;
    if (m_isUpper && m_draggable && !m_locked && !m_loaded) {
        const QString style = m_iconStyle;
        if (style.contains(QLatin1String("portnormal"))) {
            showIcon(borderImage(QStringLiteral("portnormal_hover.png")));
            // Remembers which of the two images to put back when the mouse leaves.
            m_online = false;
        } else if (style.contains(QLatin1String("portonline"))) {
            showIcon(borderImage(QStringLiteral("portonline_hover.png")));
            m_online = true;
        }
    }
    if (m_showArrows)
        setArrowShown(true);
    emit signal_NetPortmouseenter();
}

void connectNetPortPublic::slot_NetPortmouseleave()
{
    // Works with the flags of the last enter instead of asking the store again. The arrow is
    // hidden and the leave announced in every case, also for a main port.
    if (m_isUpper && m_draggable && !m_locked && !m_loaded && !m_isMaster)
        showIcon(borderImage(m_online ? QStringLiteral("portonline.png")
                                                        : QStringLiteral("portnormal.png")));
    setArrowShown(false);
    emit signal_NetPortmouseleave();
}

bool connectNetPortPublic::canStartDrag() const
{
    if (m_locked || !m_draggable || !m_isUpper)
        return false;
    // Asks the store directly and not the flags kept by the hover slots, which may be out of date
    // by the time of the press.
    netportTransportData* store = netportTransportData::getInstance();
    if (store->isLoadedPort(portKey()))
        return false;
    return !HotBackupGeometry::isMainPort(store->getBackInfoList(), m_commPortName, m_deviceID, m_portNumber);
}

QMimeData* connectNetPortPublic::makeDragData()
{
    if (!canStartDrag())
        return nullptr;
    HotBackupGeometry::PortDrag drag;
    drag.commPort = m_commPortName;
    // The id is a signed char; going through quint8 keeps ids above 127 positive in the payload,
    // so -56 travels as 200. acceptableDrag compares it in the same form.
    drag.device = int(quint8(m_deviceID));
    // Taken from the painted number, the same text acceptableDrag reads back from the source icon.
    drag.portNumber = m_upperText.toInt();
    drag.portCount = m_portCount;
    drag.deviceName = m_deviceName;
    // Setting the lowest bit keeps the token from being 0, the value that stands for no drag.
    drag.token = QRandomGenerator::system()->generate64() | 1;
    // Source and token are replaced together, so data made by an earlier call is no longer
    // accepted. The caller owns the returned data until it passes it on.
    dragSource() = this;
    dragToken() = drag.token;
    auto* data = new QMimeData;
    data->setData(HotBackupGeometry::dragMimeType(), HotBackupGeometry::encodeDrag(drag));
    return data;
}

void connectNetPortPublic::markUsedAsBackup()
{
    setLabelColors(m_usedColor, m_usedColor);
    showIcon(borderImage(QStringLiteral("dotted box2x.png")));
    // Besides barring a second drag, this keeps slot_NetPortmouseleave from putting the normal
    // image back over the dotted box.
    m_draggable = false;
    emit signal_SetNetportItemType(2);
}

void connectNetPortPublic::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !canStartDrag()) {
        event->ignore();
        return;
    }
    QMimeData* data = makeDragData();
    if (!data) {
        event->ignore();
        return;
    }
    // The drag object takes ownership of the MIME data, and Qt disposes of the drag itself once it
    // has run.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(QStringLiteral(":/Resource/Image/backup/netPortMove2x.png"))
                        .scaled(14, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    drag->setHotSpot(QPoint(0, 0));
    setCursor(Qt::ArrowCursor);
    // Blocks in a nested event loop. The target's dropEvent runs inside this call, so the link is
    // already in the store when the result arrives.
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    // Ends the validity of the payload whatever the result was; token and source have to stay set
    // until exec returns, because the drop checks them.
    dragToken() = 0;
    dragSource().clear();
    if (result == Qt::MoveAction)
        markUsedAsBackup();
}

// Runs on enter, on each move and once more on the drop, so a link made meanwhile still counts.
// The checks go from cheap ones on this icon to the payload, the source and finally the store's
// links.
bool connectNetPortPublic::acceptableDrag(const QMimeData* data, HotBackupGeometry::PortDrag* out) const
{
    if (m_locked || m_isUpper || !data || !data->hasFormat(HotBackupGeometry::dragMimeType()))
        return false;
    HotBackupGeometry::PortDrag drag;
    if (!HotBackupGeometry::decodeDrag(data->data(HotBackupGeometry::dragMimeType()), &drag))
        return false;
    // Only the drag this process runs, checked against its source icon.
    connectNetPortPublic* source = dragSource().data();
    if (!source || drag.token != dragToken() || source == this)
        return false;
    // The payload must match what the source icon says of itself, and its port must exist there:
    // port 17 of a device with 16 ports is refused.
    if (source->commPortName() != drag.commPort || int(quint8(source->deviceID())) != drag.device
        || source->upperText().toInt() != drag.portNumber || drag.portNumber > source->portCount())
        return false;
    if (!HotBackupGeometry::canAcceptDrop(netportTransportData::getInstance()->getBackInfoList(), m_commPortName,
                                          m_deviceID, m_portNumber, drag.commPort, drag.device, drag.portNumber))
        return false;
    // Written only after every check has passed; enter and move pass null, as they need just the
    // answer.
    if (out)
        *out = drag;
    return true;
}

void connectNetPortPublic::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptableDrag(event->mimeData(), nullptr))
        event->acceptProposedAction();
    else
        event->ignore();
}

void connectNetPortPublic::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptableDrag(event->mimeData(), nullptr))
        event->acceptProposedAction();
    else
        event->ignore();
}

void connectNetPortPublic::dropEvent(QDropEvent* event)
{
    HotBackupGeometry::PortDrag drag;
    if (!acceptableDrag(event->mimeData(), &drag)) {
        event->ignore();
        return;
    }
    // Makes the source's exec return MoveAction, the one result on which it marks its port as
    // used.
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // Devices are shown counting from 1 but stored from 0: device 0, port 5 reads "1-5", while the
    // link holds device 0 and port index 4.
    const int device = drag.device + 1;
    const QString text = QStringLiteral("%1-%2").arg(device).arg(drag.portNumber);
    setBackupText(text);
    // Paints the new text at once, before the store and the signals below set their listeners to
    // work.
    repaint();
    setToolTip(tr("Port Name: ") + drag.commPort + QLatin1Char('\n') + tr("Device ID: ") + QString::number(device)
               + QLatin1Char('\n') + tr("BackUp PortID: ") + QString::number(drag.portNumber));
    BackInfo link;
    // The port dropped on is the MST side, the dragged port the SLV side. Both port numbers become
    // indexes from 0.
    link.MSTComName = m_commPortName;
    link.MSTDevice = m_deviceID;
    link.MSTPort = qint8(m_portNumber - 1);
    link.SLVComName = drag.commPort;
    link.SLVDevice = qint8(drag.device);
    link.SLVPort = qint8(drag.portNumber - 1);
    // The link goes in before the signals, so a slot that reads the store on either of them finds
    // it there.
    netportTransportData::getInstance()->addBackInfo(link);
    emit signal_SetNetportItemType(1);
    emit signal_NetPortmouseclicked();
}
