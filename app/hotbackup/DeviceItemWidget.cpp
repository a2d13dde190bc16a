/*
 * Builds a fixed-size strip with a lamp on the left and two text lines on the right, and turns
 * mouse events into background colours and a click signal. The colour comes from four style
 * strings, picked by m_available and m_pressed: a press sets the flag, a release reports the
 * device, and the next leave clears the flag. The text setters keep the full text for the getters
 * and show a shortened one.
 */
#include "DeviceItemWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char* const GreenLamp = "QLabel{background:rgb(47,195,123);border-radius:2px;}";
const char* const GreyLamp = "QLabel{background:rgb(153,153,153);border-radius:2px;}";
} // namespace

DeviceItemWidget::DeviceItemWidget(DeviceBaseInfo* device, QWidget* parent)
    : QWidget(parent)
    , m_pDeviceBaseInfo(device)
{
    setFixedSize(m_stripWidth, m_stripHeight);
    // A sheet without a selector also applies to the child widgets, so the frames and text labels
    // take on the strip's colour. The lamp keeps its own, because a child's own sheet wins.
    setStyleSheet(m_normalStyle);
    // Style sheets on a plain QWidget paint only with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);

    m_pLampFrame = new QFrame(this);
    m_pLampFrame->setFrameShape(QFrame::NoFrame);
    m_pLampFrame->setFixedWidth(m_lampFrameWidth);
    m_pLampFrame->setStyleSheet(QStringLiteral("border-top-left-radius:5px;border-bottom-left-radius:5px;"));
    m_pLampLabel = new QLabel(m_pLampFrame);
    m_pLampLabel->setFixedSize(m_lampSize, m_lampSize);
    m_pLampLabel->setStyleSheet(QLatin1String(GreyLamp));
    auto* lampRow = new QHBoxLayout(m_pLampFrame);
    lampRow->setSpacing(0);
    lampRow->setContentsMargins(0, 0, 0, 0);
    // The two stretches centre the 8 px lamp in the 30 px frame, with 11 px on either side.
    lampRow->addStretch();
    lampRow->addWidget(m_pLampLabel);
    lampRow->addStretch();

    m_pTextFrame = new QFrame(this);
    m_pTextFrame->setFrameShape(QFrame::NoFrame);
    m_pTextFrame->setStyleSheet(QStringLiteral("border-top-right-radius:5px;border-bottom-right-radius:5px;"));
    m_pDeviceLabel = new QLabel(m_pTextFrame);
    m_pDeviceLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    m_pPortLabel = new QLabel(m_pTextFrame);
    m_pPortLabel->setStyleSheet(QStringLiteral("color:rgb(220,220,220);font:SimSun Arial;"));
    auto* textColumn = new QVBoxLayout(m_pTextFrame);
    textColumn->setSpacing(0);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->addWidget(m_pDeviceLabel);
    textColumn->addWidget(m_pPortLabel);

    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(m_leftMargin, 0, 0, 0);
    row->addWidget(m_pLampFrame);
    row->addWidget(m_pTextFrame);
}

DeviceItemWidget::~DeviceItemWidget() = default;

void DeviceItemWidget::setDeviceText(const QString& text)
{
    m_deviceText = text;
    // Long model names lose their middle, not the device number at the end
    // that tells the strips of one model apart; the tool tip has it whole.
    const int room = m_stripWidth - m_leftMargin - m_lampFrameWidth;
    // The room is 220 - 5 - 30 = 185 px. The cut is made once, with the font in force at this
    // call; a later font change does not redo it.
    const QString shown = m_pDeviceLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, room);
    m_pDeviceLabel->setText(shown);
    m_pDeviceLabel->setToolTip(shown == text ? QString() : text);
}

void DeviceItemWidget::setPortText(const QString& text)
{
    m_portText = text;
    // A network address is longer than the strip: its middle goes, the
    // tool tip has it whole.
    const int room = m_stripWidth - m_leftMargin - m_lampFrameWidth;
    const QString shown = m_pPortLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, room);
    m_pPortLabel->setText(shown);
    m_pPortLabel->setToolTip(shown == text ? QString() : text);
}

void DeviceItemWidget::setOnlineState(int state)
{
    m_onlineState = state;
    // Any state other than 0 lights the lamp green.
    m_pLampLabel->setStyleSheet(QLatin1String(state != 0 ? GreenLamp : GreyLamp));
}

void DeviceItemWidget::setItemAvailable(bool available)
{
    m_available = available;
    setStyleSheet(available ? m_normalStyle : m_unavailableStyle);
    // A disabled widget gets no mouse presses or releases, so the click signal stays silent until
    // the strip is available again.
    setEnabled(available);
}

void DeviceItemWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    setStyleSheet(m_pressedStyle);
    QWidget::mousePressEvent(event);
}

void DeviceItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    emit signal_deviceItemWidgetClicked(m_pDeviceBaseInfo);
    QWidget::mouseReleaseEvent(event);
}

void DeviceItemWidget::enterEvent(QEvent* event)
{
    // Enter and leave still reach a disabled strip, so the unavailable colour has to be chosen
    // here as well.
    setStyleSheet(m_available ? m_hoverStyle : m_unavailableStyle);
    QWidget::enterEvent(event);
}

void DeviceItemWidget::leaveEvent(QEvent* event)
{
    if (m_pressed) {
        // After a click the strip keeps the pressed colour until the next leave.
        setStyleSheet(m_pressedStyle);
        // Cleared here and not on release: after a click the first leave keeps the pressed colour,
        // the next enter shows the hover colour and the leave after that the normal one.
        m_pressed = false;
        return;
    }
    setStyleSheet(m_available ? m_normalStyle : m_unavailableStyle);
    QWidget::leaveEvent(event);
}
