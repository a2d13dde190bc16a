#include "connectNetPortPublic.h"

#include "BackInfo.h"
#include "HotBackupImages.h"
#include "LabelEx.h"
#include "netportTransportData.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// Restyling a widget re-polishes it: cheap only when nothing changed.
void restyleIcon(QWidget* widget, const QString& style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

const QString IconImageDir = QStringLiteral(":/Resource/Image/graphicsBackup/");

QString borderImage(const QString& file)
{
    return QStringLiteral("border-image:url(%1%2);").arg(IconImageDir, file);
}

// The one drag this process runs: its source and its token.
QPointer<connectNetPortPublic>& dragSource()
{
    static QPointer<connectNetPortPublic> source;
    return source;
}

quint64& dragToken()
{
    static quint64 token = 0;
    return token;
}

QHBoxLayout* centredRow(QWidget* w)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(w);
    row->addStretch();
    return row;
}

} // namespace

connectNetPortPublic::connectNetPortPublic(bool useAltIcon, QWidget* parent)
    : QWidget(parent), m_useAltIcon(useAltIcon)
{
    setAcceptDrops(true);
    m_pUpperLabel = new QLabel(QStringLiteral("1"), this);
    m_pArrowUp = new QLabel(this);
    m_pPortIcon = new LabelEx(this);
    m_pArrowDown = new QLabel(this);
    m_pLowerLabel = new QLabel(QStringLiteral("9"), this);
    for (QLabel* label : {m_pUpperLabel, m_pLowerLabel}) {
        label->setFixedSize(m_iconWidth + 10, m_iconHeight);
        label->setAlignment(Qt::AlignCenter);
        // Presses on the labels start the drag of the port.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    restyleIcon(m_pUpperLabel, QStringLiteral("background:transparent;color:red;"));
    restyleIcon(m_pLowerLabel, QStringLiteral("background:transparent;"));
    m_pArrowUp->setFixedSize(m_arrowWidth, m_arrowHeight);
    m_pArrowDown->setFixedSize(m_arrowWidth, m_arrowHeight);
    HotBackupImages::showStyle(m_pArrowUp, borderImage(QStringLiteral("portBackuparrowUp.png")));
    HotBackupImages::showStyle(m_pArrowDown, borderImage(QStringLiteral("portBackuparrowDown.png")));
    m_pPortIcon->setFixedSize(m_iconWidth, m_iconHeight);
    HotBackupImages::showStyle(m_pPortIcon, borderImage(useAltIcon ? QStringLiteral("portnormal_sola.png")
                                                      : QStringLiteral("portnormal.png")));
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pUpperLabel, 0, Qt::AlignHCenter);
    m_pLayout->addLayout(centredRow(m_pArrowUp));
    m_pLayout->addWidget(m_pPortIcon, 0, Qt::AlignHCenter);
    m_pLayout->addLayout(centredRow(m_pArrowDown));
    m_pLayout->addWidget(m_pLowerLabel, 0, Qt::AlignHCenter);
    connect(m_pPortIcon, &LabelEx::signal_mouseclicked, this, &connectNetPortPublic::slot_NetPortmouseclicked);
    connect(m_pPortIcon, &LabelEx::signal_mouseenter, this, &connectNetPortPublic::slot_NetPortmouseenter);
    connect(m_pPortIcon, &LabelEx::signal_mouseleave, this, &connectNetPortPublic::slot_NetPortmouseleave);
}

connectNetPortPublic::~connectNetPortPublic() = default;

QString connectNetPortPublic::colorToString(const QColor& colour)
{
    return QVariant(colour).toString();
}

void connectNetPortPublic::setIsUpper(bool upper)
{
    m_isUpper = upper;
    m_pArrowUp->hide();
    m_pArrowDown->hide();
    m_pUpperLabel->setVisible(upper);
    m_pLowerLabel->setVisible(!upper);
    if (upper)
        m_pLayout->insertStretch(m_pLayout->count() - 1);
    else
        m_pLayout->insertStretch(0);
}

void connectNetPortPublic::setIconImage(const QString& upper, const QString& lower)
{
    HotBackupImages::showStyle(m_pPortIcon, QStringLiteral("border-image:url(%1)").arg(m_isUpper ? upper : lower));
}

QString connectNetPortPublic::iconStyle() const
{
    return HotBackupImages::styleOf(m_pPortIcon);
}

QString connectNetPortPublic::getBackupText() const
{
    return m_pLowerLabel->text();
}

void connectNetPortPublic::setBackupText(const QString& text)
{
    m_pLowerLabel->setText(text);
}

QString connectNetPortPublic::upperText() const
{
    return m_pUpperLabel->text();
}

void connectNetPortPublic::setPortIdentity(const QString& commPort, signed char deviceId, const QString& deviceName)
{
    m_commPortName = commPort;
    m_deviceID = deviceId;
    m_deviceName = deviceName;
}

void connectNetPortPublic::setLabels(const QString& upperText, const QColor& upperColour, const QString& lowerText,
                                     const QColor& lowerColour)
{
    if (m_isUpper) {
        m_pUpperLabel->setText(upperText);
        restyleIcon(m_pUpperLabel, QStringLiteral("background:transparent;color:%1").arg(colorToString(upperColour)));
    } else {
        m_pLowerLabel->setText(lowerText);
        restyleIcon(m_pLowerLabel, QStringLiteral("background:transparent;color:%1").arg(colorToString(lowerColour)));
    }
}

void connectNetPortPublic::setLabelColors(const QColor& upperColour, const QColor& lowerColour)
{
    setLabels(m_pUpperLabel->text(), upperColour, m_pLowerLabel->text(), lowerColour);
}

QString connectNetPortPublic::portKey() const
{
    return HotBackupGeometry::portKey(m_commPortName, m_deviceID, m_portNumber - 1);
}

void connectNetPortPublic::slot_NetPortmouseclicked()
{
}

void connectNetPortPublic::slot_NetPortmouseenter()
{
    netportTransportData* store = netportTransportData::getInstance();
    m_loaded = store->isLoadedPort(portKey());
    m_isMaster = HotBackupGeometry::isMainPort(store->getBackInfoList(), m_commPortName, m_deviceID, m_portNumber);
    if (m_isMaster)
        return;
    if (m_isUpper && m_draggable && !m_locked && !m_loaded) {
        const QString style = HotBackupImages::styleOf(m_pPortIcon);
        if (style.contains(QLatin1String("portnormal"))) {
            HotBackupImages::showStyle(m_pPortIcon, borderImage(QStringLiteral("portnormal_hover.png")));
            m_online = false;
        } else if (style.contains(QLatin1String("portonline"))) {
            HotBackupImages::showStyle(m_pPortIcon, borderImage(QStringLiteral("portonline_hover.png")));
            m_online = true;
        }
    }
    if (m_showArrows) {
        m_pArrowDown->setVisible(m_isUpper);
        m_pArrowUp->setVisible(!m_isUpper);
    }
    emit signal_NetPortmouseenter();
}

void connectNetPortPublic::slot_NetPortmouseleave()
{
    if (m_isUpper && m_draggable && !m_locked && !m_loaded && !m_isMaster)
        HotBackupImages::showStyle(m_pPortIcon, borderImage(m_online ? QStringLiteral("portonline.png")
                                                        : QStringLiteral("portnormal.png")));
    m_pArrowUp->hide();
    m_pArrowDown->hide();
    emit signal_NetPortmouseleave();
}

bool connectNetPortPublic::canStartDrag() const
{
    if (m_locked || !m_draggable || !m_isUpper)
        return false;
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
    drag.device = int(quint8(m_deviceID));
    drag.portNumber = m_pUpperLabel->text().toInt();
    drag.portCount = m_portCount;
    drag.deviceName = m_deviceName;
    drag.token = QRandomGenerator::system()->generate64() | 1;
    dragSource() = this;
    dragToken() = drag.token;
    auto* data = new QMimeData;
    data->setData(HotBackupGeometry::dragMimeType(), HotBackupGeometry::encodeDrag(drag));
    return data;
}

void connectNetPortPublic::markUsedAsBackup()
{
    setLabelColors(m_usedColor, m_usedColor);
    HotBackupImages::showStyle(m_pPortIcon, borderImage(QStringLiteral("dotted box2x.png")));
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
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(QStringLiteral(":/Resource/Image/backup/netPortMove2x.png"))
                        .scaled(14, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    drag->setHotSpot(QPoint(0, 0));
    setCursor(Qt::ArrowCursor);
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    dragToken() = 0;
    dragSource().clear();
    if (result == Qt::MoveAction)
        markUsedAsBackup();
}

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
    if (source->commPortName() != drag.commPort || int(quint8(source->deviceID())) != drag.device
        || source->upperText().toInt() != drag.portNumber || drag.portNumber > source->portCount())
        return false;
    if (!HotBackupGeometry::canAcceptDrop(netportTransportData::getInstance()->getBackInfoList(), m_commPortName,
                                          m_deviceID, m_portNumber, drag.commPort, drag.device, drag.portNumber))
        return false;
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
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const int device = drag.device + 1;
    const QString text = QStringLiteral("%1-%2").arg(device).arg(drag.portNumber);
    m_pLowerLabel->setText(text);
    m_pLowerLabel->repaint();
    setToolTip(tr("Port Name: ") + drag.commPort + QLatin1Char('\n') + tr("Device ID: ") + QString::number(device)
               + QLatin1Char('\n') + tr("BackUp PortID: ") + QString::number(drag.portNumber));
    BackInfo link;
    link.MSTComName = m_commPortName;
    link.MSTDevice = m_deviceID;
    link.MSTPort = qint8(m_portNumber - 1);
    link.SLVComName = drag.commPort;
    link.SLVDevice = qint8(drag.device);
    link.SLVPort = qint8(drag.portNumber - 1);
    netportTransportData::getInstance()->addBackInfo(link);
    emit signal_SetNetportItemType(1);
    emit signal_NetPortmouseclicked();
}
