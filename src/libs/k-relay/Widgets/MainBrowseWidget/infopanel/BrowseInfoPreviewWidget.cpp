/*
 * Builds a fixed-size information page for the current device and fills it from that device's
 * parameter records. The constructor creates sixteen output port widgets and eight optical ones
 * once; later refreshes show or hide them and change their pictures. slotCurrentDeviceChange()
 * stores pointers to the info, threshold and capability records and then runs the refresh methods,
 * which read those pointers. Port count and caption width decide the frame sizes, and
 * updatePageSize() derives the page size from the two port frames, so it has to follow each change
 * to them.
 */
#include "BrowseInfoPreviewWidget.h"

#include "Color.h"
#include "DeviceCapability.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "KRelayPanelTables.h"
#include "LabelEx.h"
#include "MonitorProperty.h"
#include "ShownNumbers.h"
#include "infoParas.h"
#include "sendProperty.h"
#include "thresholdParas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtMath>

namespace krelay {

namespace {

const QString kText = QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;");
// Smallest size of one output port. fitPorts() keeps the height but may raise the width for long
// captions.
const QSize PortSize(100, 30);
// Shared by the port's layout and by captionWidth(). If the two used different gaps, the measured
// width would no longer match what is laid out.
const int PortGap = 15;
const QString kRed = QStringLiteral("color:red;font:SimSun Arial;");

QLabel* iconLabel(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setFixedSize(30, 30);
    return icon;
}

void showPicture(QLabel* icon, const QString& picture)
{
    // A border image is stretched to the label, so a picture of any size fills the fixed 30x30
    // square.
    icon->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);}").arg(picture));
}

} // namespace

PortTypeListDispLay::PortTypeListDispLay(int state, bool backup, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_backup(backup)
{
    m_icon = iconLabel(this);
    m_text = new LabelEx(this);
    m_text->setStyleSheet(kText);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
    layout->addSpacing(PortGap);
    layout->addWidget(m_text);
    // Needs m_icon to exist already, since it puts the first picture on it.
    setPortState(state, backup);
}

// Adds icon, gap and caption: a caption 70 pixels wide gives 30 + 15 + 70 = 115. The label is
// polished first so that the font from its style sheet is in force; measured earlier, the text
// could be sized with another font.
int PortTypeListDispLay::captionWidth() const
{
    m_text->ensurePolished();
    return m_icon->width() + PortGap + m_text->fontMetrics().horizontalAdvance(m_text->text());
}

void PortTypeListDispLay::setText(const QString& text)
{
    m_text->setText(text);
}

QString PortTypeListDispLay::text() const
{
    return m_text->text();
}

void PortTypeListDispLay::setPortState(int state, bool backup)
{
    m_state = state;
    m_backup = backup;
    const QString picture = krelayPortPicture(state, backup);
    // Setting a style sheet makes Qt parse and polish again, so an unchanged picture is skipped.
    // The second test lets the first call through even when the picture's path equals the
    // initially empty m_picture.
    if (picture != m_picture || m_icon->styleSheet().isEmpty()) {
        m_picture = picture;
        showPicture(m_icon, picture);
    }
}

OPTTypeListDisplay::OPTTypeListDisplay(int state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    m_icon = iconLabel(this);
    m_text = new LabelEx(this);
    m_text->setStyleSheet(kText);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
    layout->addSpacing(15);
    layout->addWidget(m_text);
    setPortState(state);
}

void OPTTypeListDisplay::setText(const QString& text)
{
    m_text->setText(text);
}

QString OPTTypeListDisplay::text() const
{
    return m_text->text();
}

// Works like the output port's method, but the picture depends on the state alone because an
// optical port has no backup flag.
void OPTTypeListDisplay::setPortState(int state)
{
    m_state = state;
    const QString picture = krelayOpticalPicture(state);
    if (picture != m_picture || m_icon->styleSheet().isEmpty()) {
        m_picture = picture;
        showPicture(m_icon, picture);
    }
}

BrowseInfoPreviewWidget::BrowseInfoPreviewWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("BrowseInfoPreviewWidget"));
    setStyleSheet(QStringLiteral(
        "#BrowseInfoPreviewWidget{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;}"));

    m_screenLabel = new QLabel(tr("屏幕"), this);
    m_screenLabel->setStyleSheet(kText);
    m_resolution = new QLabel(this);
    m_resolution->setStyleSheet(kText);
    auto* screenRow = new QHBoxLayout;
    screenRow->setSpacing(0);
    screenRow->setContentsMargins(0, 0, 0, 0);
    screenRow->addWidget(m_screenLabel);
    screenRow->addSpacing(15);
    screenRow->addWidget(m_resolution);
    screenRow->addStretch();

    m_portFrame = new QFrame(this);
    m_portFrame->setFrameShape(QFrame::NoFrame);
    auto* portLayout = new QVBoxLayout(m_portFrame);
    portLayout->setSpacing(20);
    portLayout->setContentsMargins(0, 0, 0, 0);
    // Two rows of eight, appended row by row, so that list index i always belongs to port number i
    // + 1. The first port of the second row gets 1 * 8 + 0 + 1 = 9 and sits at index 8.
    // refreshPorts() and updateLanguage() count on this order.
    for (int row = 0; row < 2; ++row) {
        auto* line = new QHBoxLayout;
        line->setSpacing(40);
        line->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 8; ++i) {
            auto* port = new PortTypeListDispLay(0, false, m_portFrame);
            port->setText(tr("网口") + QLatin1Char(' ') + QString::number(row * 8 + i + 1));
            port->setFixedSize(PortSize);
            line->addWidget(port);
            m_ports.append(port);
        }
        line->addStretch();
        portLayout->addLayout(line);
    }
    // Sizes the ports for the full set until a device is known. updatePageSize() can't run yet,
    // because it reads m_opticalFrame, which is created further down.
    fitPorts(16);

    m_temperatureFrame = valueFrame(QStringLiteral(":/resource/image/info/icon_temNormal.png"), &m_temperatureValue);
    m_voltageFrame = valueFrame(QStringLiteral(":/resource/image/info/icon_ elecNormal.png"), &m_voltageValue);
    m_brightnessFrame = valueFrame(QStringLiteral(":/resource/image/info/icon_brightness.png"), &m_brightnessValue);
    auto* valueRow = new QHBoxLayout;
    valueRow->setSpacing(40);
    valueRow->setContentsMargins(0, 0, 0, 0);
    valueRow->addWidget(m_temperatureFrame);
    valueRow->addWidget(m_voltageFrame);
    valueRow->addWidget(m_brightnessFrame);
    valueRow->addStretch();

    m_opticalFrame = new QFrame(this);
    m_opticalFrame->setFrameShape(QFrame::NoFrame);
    auto* opticalLayout = new QHBoxLayout(m_opticalFrame);
    opticalLayout->setSpacing(40);
    opticalLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 8; ++i) {
        auto* port = new OPTTypeListDisplay(0, m_opticalFrame);
        port->setText(tr("光纤口") + QLatin1Char(' ') + QString::number(i + 1));
        port->setFixedSize(100, 30);
        opticalLayout->addWidget(port);
        m_optical.append(port);
    }
    m_opticalFrame->setFixedSize(krelayOpticalFrameSize(8));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(25, 10, 0, 0);
    layout->addSpacing(20);
    layout->addLayout(screenRow);
    layout->addSpacing(20);
    layout->addWidget(m_portFrame);
    layout->addSpacing(20);
    layout->addLayout(valueRow);
    layout->addSpacing(20);
    layout->addWidget(m_opticalFrame);
    layout->addStretch();
    // Both port frames have their sizes by now, so the page can be given its first size.
    updatePageSize();
}

BrowseInfoPreviewWidget::~BrowseInfoPreviewWidget() = default;

// Builds an icon with a value label beside it. The frame is returned and the label handed back
// through value, which must not be null; the frame owns the label, and the page owns the frame.
QFrame* BrowseInfoPreviewWidget::valueFrame(const QString& icon, QLabel** value)
{
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    auto* picture = iconLabel(frame);
    picture->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);color:rgb(230,230,230);font:SimSun Arial;}")
                               .arg(icon));
    *value = new QLabel(frame);
    (*value)->setStyleSheet(kText);
    auto* layout = new QHBoxLayout(frame);
    layout->setSpacing(15);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    layout->addWidget(*value);
    return frame;
}

// Switches the page to another device. A null handle, or one without parameters, clears the three
// pointers and disables the page, while the texts last shown stay in place. The pointers are
// borrowed: this class never deletes them.
void BrowseInfoPreviewWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    DeviceSendCardParas* paras = handle ? handle->getParas() : nullptr;
    if (!paras) {
        m_info = nullptr;
        m_threshold = nullptr;
        m_capability = nullptr;
        setEnabled(false);
        return;
    }
    setEnabled(true);
    m_info = paras->getInfoParas();
    m_threshold = paras->getThresholdParas();
    m_capability = paras->getDeviceCapability();
    if (m_capability) {
        const bool online = KRelayGlobals::isOnline();
        const MonitorProperty* monitor = m_capability->m_monitorProperty;
        // The three value frames appear only while online, and each needs its capability flag as
        // well. This is decided here, on a device change, and not in refreshValues().
        m_temperatureFrame->setVisible(online && monitor && monitor->Temperature);
        m_voltageFrame->setVisible(online && monitor && monitor->Voltage);
        m_brightnessFrame->setVisible(online && m_capability->m_color && m_capability->m_color->Brightness);
    }
    refreshValues();
}

// Writes the resolution, the ports and the values the device supports. It does nothing until both
// the info and the capability record are present; a missing threshold record is allowed.
void BrowseInfoPreviewWidget::refreshValues()
{
    if (!m_info || !m_capability)
        return;
    const bool online = KRelayGlobals::isOnline();
    // Online, the resolution comes from the device's record; offline, from the global screen size,
    // rounded to whole pixels.
    const int width = online ? m_info->getResolutionWidth() : qRound(KRelayGlobals::screenWidth());
    const int height = online ? m_info->getResolutionHeight() : qRound(KRelayGlobals::screenHeight());
    m_resolution->setText(tr("%1x%2").arg(width).arg(height));
    refreshPorts();
    const MonitorProperty* monitor = m_capability->m_monitorProperty;
    if (monitor && monitor->Temperature) {
        const double t = m_info->getTemperature();
        m_temperatureValue->setText(ShownNumbers::text(t) + QString::fromUtf8("℃"));
        // Without threshold limits the value keeps its normal colour. The sheet is set on each
        // refresh, so a value back within its limits loses the red again.
        const bool red = m_threshold
            && krelayOutOfRange(t, m_threshold->getTemperatureLowerLimit(), m_threshold->getTemperatureUpperLimit());
        m_temperatureValue->setStyleSheet(red ? kRed : kText);
    }
    if (monitor && monitor->Voltage) {
        const double v = m_info->getVoltage();
        m_voltageValue->setText(ShownNumbers::text(v) + QLatin1Char('V'));
        const bool red = m_threshold
            && krelayOutOfRange(v, m_threshold->getVoltageLowerLimit(), m_threshold->getVoltageUpperLimit());
        m_voltageValue->setStyleSheet(red ? kRed : kText);
    }
    if (m_capability->m_color && m_capability->m_color->Brightness)
        m_brightnessValue->setText(QString::number(m_info->getBrightness()));
    // Runs last because it sets the optical frame's size and then the page size, which settles the
    // page after refreshPorts() measured it with the optical frame's earlier size.
    refreshOptical();
}

// Shows the first count ports with their states and hides the others. Without a send property the
// frame is sized for no ports at all.
void BrowseInfoPreviewWidget::refreshPorts()
{
    if (!m_info || !m_capability || !m_capability->m_sendProperty) {
        fitPorts(0);
        updatePageSize();
        return;
    }
    const QMap<int, QPair<int, bool>> states = m_info->getOutputPortStateMap();
    const int count = krelayPortCount(KRelayGlobals::isOnline(), m_capability->ModelID,
                                      m_capability->m_sendProperty->getNetCount(), states.size());
    for (int i = 0; i < m_ports.size(); ++i) {
        m_ports.at(i)->setVisible(i < count);
        if (i < count) {
            // The map is keyed by the zero-based port index. A port missing from it is shown as
            // state 0 without backup.
            const QPair<int, bool> state = states.value(i, {0, false});
            m_ports.at(i)->setPortState(state.first, state.second);
        }
    }
    // Comes after the loop and before updatePageSize(): the page size is worked out from the frame
    // size that is set here.
    fitPorts(count);
    updatePageSize();
}

void BrowseInfoPreviewWidget::refreshOptical()
{
    if (!m_info || !m_capability || !m_capability->m_sendProperty) {
        m_opticalFrame->setFixedSize(0, 0);
        updatePageSize();
        return;
    }
    // -1 means no fibre port at all.
    const int count = krelayFibreCount(m_capability->m_sendProperty->getFibreCount());
    const QMap<int, int> states = m_info->getFibrePortStateMap();
    for (int i = 0; i < m_optical.size(); ++i) {
        // With a count of -1 the test fails even for i = 0, so all eight ports are hidden; with 2,
        // the ports at indexes 0 and 1 stay visible.
        m_optical.at(i)->setVisible(i < count);
        if (i < count)
            m_optical.at(i)->setPortState(states.value(i, 0));
    }
    m_opticalFrame->setFixedSize(krelayOpticalFrameSize(count));
    updatePageSize();
}

// Takes the frames' present sizes, so callers resize the frames first. The online state is an
// input too, and a change of it takes effect here only at the next call.
void BrowseInfoPreviewWidget::updatePageSize()
{
    setFixedSize(krelayPreviewPageSize(m_portFrame->size(), m_opticalFrame->size(), KRelayGlobals::isOnline()));
}

// Writes the captions again with the numbers the constructor gave them. Translated captions can
// differ in width, so the ports are fitted again for the last count, and then the page. Device
// values are not read anew.
void BrowseInfoPreviewWidget::updateLanguage()
{
    m_screenLabel->setText(tr("屏幕"));
    for (int i = 0; i < m_ports.size(); ++i)
        m_ports.at(i)->setText(tr("网口") + QLatin1Char(' ') + QString::number(i + 1));
    for (int i = 0; i < m_optical.size(); ++i)
        m_optical.at(i)->setText(tr("光纤口") + QLatin1Char(' ') + QString::number(i + 1));
    fitPorts(m_portCount);
    updatePageSize();
}

// The design's 100 pixels a port, wider alike for a longer caption.
void BrowseInfoPreviewWidget::fitPorts(int count)
{
    m_portCount = count;
    // Starts from the standard width and takes the widest caption among the shown ports. If the
    // widest needs 115 pixels, all sixteen ports become 115x30, hidden ones included, which keeps
    // the columns of both rows aligned. The second loop condition guards against a count above the
    // number of port widgets.
    int width = PortSize.width();
    for (int i = 0; i < count && i < m_ports.size(); ++i)
        width = qMax(width, m_ports.at(i)->captionWidth());
    for (PortTypeListDispLay* port : qAsConst(m_ports))
        port->setFixedSize(width, PortSize.height());
    m_portFrame->setFixedSize(krelayPortFrameSize(count, QSize(width, PortSize.height())));
}

} // namespace krelay
