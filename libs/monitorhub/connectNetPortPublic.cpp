/*
 * Draws one port as a column of number, marker, picture, marker and number, of which one number is
 * in use at a time. setNumberOnTop() picks the side and comes first, because the setters for texts
 * and images take both variants and apply the one that m_up selects. Mouse events run through the
 * public slots, which switch the markers and emit the matching signal, so calling a slot directly
 * has the same effect as the mouse.
 */
#include "connectNetPortPublic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace monitorhub {

namespace {

QLabel* numberLabel(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedSize(22, 18);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    return label;
}

QLabel* markLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(5, 4);
    return label;
}

// The row has no parent when it is returned; addLayout() in the constructor takes it over.
QHBoxLayout* centred(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

connectNetPortPublic::connectNetPortPublic(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_upperNumber = numberLabel(QStringLiteral("1"), QStringLiteral("background:transparent;color:red;"), this);
    m_upperMark = markLabel(this);
    m_picture = new QLabel(this);
    m_picture->setFixedSize(22, 18);
    m_picture->setObjectName(QStringLiteral("LabelNetPortNormal"));
    m_lowerMark = markLabel(this);
    // "greed" is no colour name: the label keeps the default text colour.
    m_lowerNumber = numberLabel(QStringLiteral("9"), QStringLiteral("background:transparent;color:greed;"), this);
    m_layout->addWidget(m_upperNumber);
    m_layout->addLayout(centred(m_upperMark));
    m_layout->addWidget(m_picture);
    m_layout->addLayout(centred(m_lowerMark));
    m_layout->addWidget(m_lowerNumber);
}

// Meant to be called once for a widget: each call inserts one more stretch and none is taken out
// again.
void connectNetPortPublic::setNumberOnTop(bool up)
{
    m_up = up;
    m_upperMark->hide();
    m_lowerMark->hide();
    if (up) {
        m_upperNumber->show();
        m_lowerNumber->hide();
        // The stretch goes in before the hidden lower number, below the picture, and pushes number
        // and picture to the top edge. The other branch puts it at index 0 and pushes them to the
        // bottom.
        m_layout->insertStretch(m_layout->count() - 1);
    } else {
        m_upperNumber->hide();
        m_lowerNumber->show();
        m_layout->insertStretch(0);
    }
}

void connectNetPortPublic::setHoverMarks(bool on)
{
    // Takes effect at the next enter; a marker already showing stays until the mouse leaves.
    m_showMarks = on;
}

void connectNetPortPublic::setPortTexts(QString upperText, QColor upperColour, QString lowerText, QColor lowerColour)
{
    const QString style = QStringLiteral("background:transparent;color:%1");
    if (m_up) {
        m_upperNumber->setText(upperText);
        // name() of an invalid QColor is "#000000", so without the check an unset colour would
        // turn into black.
        m_upperNumber->setStyleSheet(style.arg(upperColour.isValid() ? upperColour.name() : QString()));
    } else {
        m_lowerNumber->setText(lowerText);
        m_lowerNumber->setStyleSheet(style.arg(lowerColour.isValid() ? lowerColour.name() : QString()));
    }
}

void connectNetPortPublic::setPortImages(QString upperImage, QString lowerImage)
{
    m_picture->setStyleSheet(QStringLiteral("border-image:url(%1)").arg(m_up ? upperImage : lowerImage));
}

void connectNetPortPublic::slot_NetPortmouseclicked()
{
    emit signal_NetPortmouseclicked();
}

void connectNetPortPublic::slot_NetPortmouseenter()
{
    if (m_showMarks) {
        // The marker appears on the side of the picture away from the number.
        m_lowerMark->setVisible(m_up);
        m_upperMark->setVisible(!m_up);
    }
    emit signal_NetPortmouseenter();
}

void connectNetPortPublic::slot_NetPortmouseleave()
{
    m_upperMark->hide();
    m_lowerMark->hide();
    emit signal_NetPortmouseleave();
}

void connectNetPortPublic::mousePressEvent(QMouseEvent* event)
{
    // The base class ignores the press, so Qt offers it to the parent as well. No button is
    // tested: a right click emits the signal too.
    QWidget::mousePressEvent(event);
    slot_NetPortmouseclicked();
}

void connectNetPortPublic::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    slot_NetPortmouseenter();
}

void connectNetPortPublic::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    slot_NetPortmouseleave();
}

} // namespace monitorhub
