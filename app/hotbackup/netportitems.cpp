/*
 * Builds one port column from an upper icon, a link line and a lower icon, and keeps the line in
 * step with the link. A drop on the lower icon reaches the column as signals that set its type and
 * show the line. Hovering a linked column swaps the line for a delete line, and a click on that
 * takes the link off the column and announces which one it was. The hidden-line flag steers all of
 * this: while it is set, hovering changes nothing.
 */
#include "netportitems.h"

#include "HotBackupImages.h"
#include "LabelEx.h"
#include "connectNetPortPublic.h"

#include <QVBoxLayout>


netportitems::netportitems(bool useAltIcon, QWidget* parent) : QWidget(parent), m_useAltIcon(useAltIcon)
{
    m_pUpperPort = new connectNetPortPublic(useAltIcon, this);
    m_pUpperPort->setIsUpper(true);
    m_pUpperPort->setGeometry(0, 0, 32, 44);
    m_pLinkLine = new LabelEx(this);
    HotBackupImages::showStyle(m_pLinkLine, QStringLiteral("border-image:url(:/Resource/Image/graphicsBackup/linkline.png);"));
    m_pLinkLine->setFixedSize(7, 15);
    m_pLowerPort = new connectNetPortPublic(useAltIcon, this);
    m_pLowerPort->setIsUpper(false);
    m_pLowerPort->move(0, 54);
    m_pLowerPort->setFixedSize(32, 44);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pUpperPort, 0, Qt::AlignHCenter);
    m_pLayout->addWidget(m_pLinkLine, 0, Qt::AlignHCenter);
    m_pLayout->addWidget(m_pLowerPort, 0, Qt::AlignHCenter);
    m_pLinkLine->show();
    m_pUpperPort->setShowArrows(false);
    m_pLowerPort->setShowArrows(false);
    // Both icons report to the same slots: the lower one sends type 1 when it takes a drop, the
    // upper one type 2 when its port has become a backup.
    for (connectNetPortPublic* icon : {m_pUpperPort, m_pLowerPort}) {
        connect(icon, &connectNetPortPublic::signal_NetPortmouseclicked, this, &netportitems::slot_clickedforlineon);
        connect(icon, &connectNetPortPublic::signal_SetNetportItemType, this, &netportitems::slot_setCurrentPortType);
    }
    connect(this, &netportitems::signal_itemsmouseenter, this, &netportitems::slot_enterline);
    connect(this, &netportitems::signal_itemsmouseleave, this, &netportitems::slot_leaveline);
}

// Made at the first hover of a linked column: most columns are never hovered.
LabelEx* netportitems::deleteLine()
{
    if (!m_pDeleteLine) {
        m_pDeleteLine = new LabelEx(this);
        HotBackupImages::showStyle(m_pDeleteLine,
                                   QStringLiteral("border-image:url(:/Resource/Image/graphicsBackup/deletelinkline.png);"));
        m_pDeleteLine->setFixedSize(7, 15);
        m_pDeleteLine->hide();
        // Index 2 is right after the upper icon and the link line, before the lower icon. Both
        // lines have the same fixed size and are shown in turn, so the swap does not shift the
        // icons.
        m_pLayout->insertWidget(2, m_pDeleteLine, 0, Qt::AlignHCenter);
        connect(m_pDeleteLine, &LabelEx::signal_mouseclicked, this, &netportitems::slot_clickedline);
    }
    return m_pDeleteLine;
}

void netportitems::setPortTexts(const QString& upperText, const QColor& upperColour, const QString& lowerText,
                                const QColor& lowerColour)
{
    m_upperNumber = upperText.toInt();
    m_lowerNumber = lowerText.toInt();
    // An upper icon keeps only the upper text and colour, so the lower values have no effect here.
    m_pUpperPort->setLabels(upperText, upperColour, lowerText, lowerColour);
    // The empty text wipes a backup text the lower icon was showing; set that again after this
    // call if the port is linked.
    m_pLowerPort->setLabels(upperText, upperColour, QString(), lowerColour);
    m_pUpperPort->setPortNumber(upperText.toInt());
    // The lower icon also gets the upper number, since it stands for the same port as the main
    // side of a link. A text that is not a number gives 0.
    m_pLowerPort->setPortNumber(upperText.toInt());
}

void netportitems::setLabelColors(const QColor& upperColour, const QColor& lowerColour)
{
    m_pUpperPort->setLabelColors(upperColour, lowerColour);
    m_pLowerPort->setLabelColors(upperColour, lowerColour);
}

void netportitems::setIconImages(const QString& upper, const QString& lower)
{
    m_pUpperPort->setIconImage(upper, lower);
    m_pLowerPort->setIconImage(upper, lower);
}

void netportitems::setPortIdentity(const QString& commPort, signed char deviceId, const QString& deviceName,
                                   int portCount)
{
    for (connectNetPortPublic* icon : {m_pLowerPort, m_pUpperPort}) {
        icon->setPortIdentity(commPort, deviceId, deviceName);
        icon->setPortCount(portCount);
    }
}

void netportitems::setLocked(bool locked)
{
    m_pUpperPort->setLocked(locked);
    m_pLowerPort->setLocked(locked);
}

bool netportitems::isDeleteLineShown() const
{
    // Asks for the line's own hidden flag, so the answer holds even while the column itself is not
    // on screen.
    return m_pDeleteLine && !m_pDeleteLine->isHidden();
}

// Resets only what is drawn and the upper icon's draggable state. The backup text stays, which
// slot_clickedline relies on, and no signal is sent.
void netportitems::clearLine()
{
    m_lineHidden = true;
    m_pLinkLine->hide();
    if (m_pDeleteLine)
        m_pDeleteLine->hide();
    m_pUpperPort->setDraggable(true);
    const QColor grey(153, 153, 153);
    m_pUpperPort->setLabelColors(grey, grey);
    m_pLowerPort->setLabelColors(grey, grey);
}

// Brings the column back to unlinked and unlocked without a signal; links in the store are not
// touched.
void netportitems::resetColumn()
{
    m_portType = 0;
    setLocked(false);
    m_pLowerPort->setBackupText(QString());
    m_pLowerPort->setToolTip(QString());
    m_pUpperPort->setShowArrows(false);
    m_pLowerPort->setShowArrows(false);
    clearLine();
}

void netportitems::slot_clickedforlineon()
{
    // Announced only when the line was hidden, so another drop on a linked column does not report
    // a new line. The flag is cleared after the signal.
    if (m_lineHidden)
        emit signal_linkLine();
    m_lineHidden = false;
    m_pLinkLine->show();
    m_pUpperPort->setShowArrows(false);
    m_pLowerPort->setShowArrows(false);
}

void netportitems::slot_enterline()
{
    if (m_lineHidden)
        return;
    m_pLinkLine->hide();
    deleteLine()->show();
}

void netportitems::slot_leaveline()
{
    if (m_lineHidden)
        return;
    if (m_pDeleteLine)
        m_pDeleteLine->hide();
    m_pLinkLine->show();
}

void netportitems::slot_clickedline()
{
    // Hides the line first, so listeners of the signal below find the column already unlinked.
    clearLine();
    // The signal carries the index from 0: for port 3 it sends 2, along with a backup text such as
    // "1-5".
    const int portIndex = m_pUpperPort->getPortNumber() - 1;
    const QString backup = m_pLowerPort->getBackupText();
    m_portType = 0;
    emit signal_deleteLine(backup, portIndex);
}

void netportitems::slot_setCurrentPortType(int type)
{
    m_portType = type;
}

void netportitems::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    emit signal_itemsmouseenter();
}

void netportitems::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit signal_itemsmouseleave();
}
