/*
 * Stacks two port widgets with a link line between them and keeps the state of that link. m_linked
 * and m_cut are always opposites once a call has returned: cutLink() breaks the link and a click
 * on the upper port restores it. The hover marks of both ports are on only while the link is cut.
 */
#include "netportitems.h"

#include "connectNetPortPublic.h"

#include <QLabel>

namespace monitorhub {

netportitems::netportitems(QWidget* parent)
    : QWidget(parent)
{
    m_upper = new connectNetPortPublic(this);
    m_upper->setNumberOnTop(true);
    m_upper->setGeometry(0, 0, 22, 44);
    connect(m_upper, &connectNetPortPublic::signal_NetPortmouseclicked, this, &netportitems::slot_clickedforlineon);
    m_line = new QLabel(this);
    m_line->setStyleSheet(QStringLiteral("border-image:url(:/resource/image/deviceview/linkline.png)"));
    m_line->setGeometry(6, 40, 7, 15);
    m_line->show();
    // Lies on the same rectangle as the line, so that one can stand in for the other while the
    // mouse is over the link.
    m_cutLabel = new QLabel(this);
    m_cutLabel->setGeometry(6, 40, 7, 15);
    m_cutLabel->hide();
    m_lower = new connectNetPortPublic(this);
    m_lower->setNumberOnTop(false);
    m_lower->move(0, 54);
    m_lower->setFixedSize(22, 44);
    m_upper->setHoverMarks(false);
    m_lower->setHoverMarks(false);
}

void netportitems::setPortTexts(QString upperText, QColor upperColour, QString lowerText, QColor lowerColour)
{
    // toInt() gives 0 for a text that is no number; -1 stands until the first call.
    m_upperPort = upperText.toInt();
    m_lowerPort = lowerText.toInt();
    m_upper->setPortTexts(upperText, upperColour, lowerText, lowerColour);
    m_lower->setPortTexts(upperText, upperColour, lowerText, lowerColour);
}

void netportitems::setPortImages(QString upperImage, QString lowerImage)
{
    m_upper->setPortImages(upperImage, lowerImage);
    m_lower->setPortImages(upperImage, lowerImage);
}

void netportitems::setLinkable(bool linkable)
{
    // Stops only the joining by click; cutLink() does not look at it.
    m_linkable = linkable;
}

void netportitems::cutLink()
{
    m_linked = false;
    m_cut = true;
    m_cutLabel->hide();
    m_line->hide();
    m_upper->setHoverMarks(true);
    m_lower->setHoverMarks(true);
}

bool netportitems::isLinked() const
{
    return m_linked;
}

int netportitems::upperPort() const
{
    return m_upperPort;
}

int netportitems::lowerPort() const
{
    return m_lowerPort;
}

bool netportitems::linkLineVisible() const
{
    // isHidden() tells the line's own state even while the pair itself is not on screen, where
    // isVisible() would be false. During a hover it reports no line although isLinked() is still
    // true.
    return !m_line->isHidden();
}

void netportitems::slot_clickedline()
{
    // Cut first, so a directly connected receiver already finds isLinked() false.
    cutLink();
    emit signal_deleteLine();
}

void netportitems::slot_clickedforlineon()
{
    if (!m_linkable)
        return;
    // The signal goes out only when a cut link is joined again, not for a click on a linked pair.
    if (m_cut) {
        m_linked = true;
        emit signal_linkLine();
    }
    m_cut = false;
    m_line->show();
    m_upper->setHoverMarks(false);
    m_lower->setHoverMarks(false);
}

void netportitems::slot_enterline()
{
    if (m_cut)
        return;
    m_line->hide();
    m_cutLabel->show();
}

void netportitems::slot_leaveline()
{
    if (m_cut)
        return;
    m_line->show();
    m_cutLabel->hide();
}

} // namespace monitorhub
