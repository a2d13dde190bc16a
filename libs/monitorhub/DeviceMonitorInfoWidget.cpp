/*
 * Draws the tree of sending devices and keeps it in step with the model. buildDeviceRows throws
 * the old rows away and makes one row per comm port, adding up the frame's size as it goes, since
 * every part has a fixed size; updateDeviceStatus only repaints the buttons that are already
 * there. Both go through applyStatus, which sets colour, caption and tool tip. A click on a device
 * button comes back through slot_buttonWithLineClicked and leaves as a port name and device id.
 * m_allButtons holds port and device buttons, m_deviceButtons the device buttons alone.
 */
#include "DeviceMonitorInfoWidget.h"

#include "MonitorHubStyle.h"

#include "ButtonWithLine.h"
#include "DeviceModelData.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QMap>
#include <QToolButton>

namespace monitorhub {

namespace deviceinforows {

// Height of one row, and also what is taken off the frame height to get the length of the vertical
// connector.
const int deviceRowHeight = 32;
const int rowSpacing = 20;
// Whole width of a device's box, of which 100 is the tool button: the first box in a row leaves
// 180 beside it, a later one 20.
const int firstDeviceWidth = 280;
const int nextDeviceWidth = 120;
const int portButtonWidth = 45;
// The design's device box; a longer model name widens every box alike.
const int deviceToolWidth = 100;
// Taken off the button's width in applyStatus and added to the text's width in deviceToolWidth;
// the two must use the same number or names are cut again.
const int toolTextPadding = 8;

// Ids count from 0 and are shown from 1, so id 0 of type "X" reads "X-1".
QString deviceLabel(DeviceModelData* device)
{
    return device->getDeviceType() + QLatin1Char('-') + QString::number(device->getDeviceId() + 1);
}

// Deletes the widgets of a row layout and the layout's items.
void destroyRow(QLayout* row)
{
    // takeAt hands over the item, and deleting a widget's item does not delete the widget, so both
    // are deleted. For a nested layout the item is the layout itself: it is emptied first, then
    // freed by the same delete.
    while (QLayoutItem* item = row->takeAt(0)) {
        if (QWidget* widget = item->widget())
            delete widget;
        else if (QLayout* inner = item->layout())
            destroyRow(inner);
        delete item;
    }
}

} // namespace deviceinforows

// Makes the fixed frame only; no row exists until buildDeviceRows is called.
DeviceMonitorInfoWidget::DeviceMonitorInfoWidget(StatusModelController* controller, QWidget* parent)
    : QFrame(parent)
    , m_controller(controller)
{
    m_styleText = MonitorHubStyle::readSheet();
    initUI();
}

DeviceMonitorInfoWidget::~DeviceMonitorInfoWidget() = default;

void DeviceMonitorInfoWidget::initUI()
{
    m_pcLabel = new QLabel(this);
    m_pcLabel->setObjectName(QStringLiteral("PCLabel"));
    m_pcLabel->setFixedSize(160, 140);
    m_leftLabel = new QLabel(this);
    m_leftLabel->setObjectName(QStringLiteral("DeviceMonitorInfoLeftLabel"));
    m_leftLabel->setFixedSize(37, 7);
    m_rightLabel = new QLabel(this);
    m_rightLabel->setObjectName(QStringLiteral("DeviceMonitorInfoRightLabel"));
    m_rightLabel->setFixedWidth(1);
    m_rightLabel->setFixedHeight(120);
    // Gets no layout here: buildDeviceRows installs a fresh one each time. The 400 by 140 size is
    // a placeholder until then.
    m_rowFrame = new QFrame(this);
    m_rowFrame->setFixedSize(400, 140);

    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(m_leftMargin, 0, 0, m_bottomMargin);
    outer->addStretch();
    auto* column1 = new QVBoxLayout;
    column1->addStretch();
    column1->addWidget(m_pcLabel);
    column1->addStretch();
    outer->addLayout(column1);
    outer->addSpacing(m_pcSpacing);
    auto* column2 = new QVBoxLayout;
    column2->addStretch();
    column2->addSpacing(1);
    column2->addWidget(m_leftLabel);
    column2->addStretch();
    outer->addLayout(column2);
    auto* column3 = new QVBoxLayout;
    column3->addStretch();
    column3->addWidget(m_rightLabel);
    column3->addStretch();
    outer->addLayout(column3);
    auto* column4 = new QVBoxLayout;
    column4->addStretch();
    column4->addWidget(m_rowFrame);
    column4->addStretch();
    outer->addLayout(column4);
    outer->addStretch();

    updateWidgetSize();
    // The connectors have nothing to join yet; buildDeviceRows shows them once there is a port.
    m_leftLabel->hide();
    m_rightLabel->hide();
}

// Sums the parts by hand, so it has to run after each change of the row frame's size. At the start
// the width is 160 + 37 + 1 + 400 + 40 + 20 = 658 and the height 140 + 10 = 150.
void DeviceMonitorInfoWidget::updateWidgetSize()
{
    setFixedWidth(m_pcLabel->width() + m_leftLabel->width() + m_rightLabel->width() + m_rowFrame->width() + m_leftMargin
                  + m_pcSpacing);
    setFixedHeight(qMax(m_pcLabel->height(), m_rowFrame->height()) + m_bottomMargin);
}

// Deletes the buttons at once rather than later, so it must not run inside a row button's own
// click handling.
void DeviceMonitorInfoWidget::clearDeviceRows()
{
    // The lists go first, so that they never hold pointers to deleted buttons.
    m_deviceButtons.clear();
    m_allButtons.clear();
    QLayout* column = m_rowFrame->layout();
    if (!column)
        return;
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QLayout* row = item->layout())
            deviceinforows::destroyRow(row);
        else if (QWidget* widget = item->widget())
            delete widget;
        delete item;
    }
    // QWidget::setLayout refuses a second layout, so the old one has to be gone before
    // buildDeviceRows sets the next.
    delete column;
}

// A name with neither mark, even an empty one, counts as "IPLabel".
QString DeviceMonitorInfoWidget::portStyleClass(const QString& commPortName)
{
    if (commPortName.contains(QLatin1String("COM")))
        return QStringLiteral("ComLabel");
    if (commPortName.contains(QLatin1String("USB")))
        return QStringLiteral("USBLabel");
    return QStringLiteral("IPLabel");
}

// Goes by the style class instead of testing the name again, so size and look cannot disagree.
QSize DeviceMonitorInfoWidget::portButtonSize(const QString& commPortName)
{
    const QString kind = portStyleClass(commPortName);
    if (kind == QLatin1String("ComLabel"))
        return QSize(30, 16);
    if (kind == QLatin1String("USBLabel"))
        return QSize(29, 12);
    return QSize(28, 22);
}

QString DeviceMonitorInfoWidget::statusStyleClass(int deviceStatus)
{
    switch (deviceStatus) {
    case deviceStatusNormal:
        return QStringLiteral("DeviceNormalStatus");
    case deviceStatusRedundantWithSignal:
    case deviceStatusRedundantNoSignal:
    case deviceStatusNoSignal:
        return QStringLiteral("DeviceWarning");
    // The empty result tells applyStatus to leave the button's class as it is.
    default:
        return QString();
    }
}

// Each message ends in a line break and one more is added before the hint, which leaves a blank
// line between them. A normal or unknown status gives the hint alone.
QString DeviceMonitorInfoWidget::statusToolTip(int deviceStatus) const
{
    QString text;
    if (deviceStatus == deviceStatusRedundantWithSignal)
        text += tr("冗余生效") + QLatin1Char('\n');
    else if (deviceStatus == deviceStatusNoSignal)
        text += tr("信号源无信号") + QLatin1Char('\n');
    else if (deviceStatus == deviceStatusRedundantNoSignal)
        text += tr("冗余生效") + QLatin1String("\n\n") + tr("信号源无信号") + QLatin1Char('\n');
    if (text.isEmpty())
        return tr("单击查看详情");
    return text + QLatin1Char('\n') + tr("单击查看详情");
}

// The tool button must have its final width before this call, because the caption is cut to that
// width.
void DeviceMonitorInfoWidget::applyStatus(ButtonWithLine* button, DeviceModelData* device)
{
    QToolButton* tool = button->toolButton();
    const int status = device->getDeviceStatusValue();
    const QString styleClass = statusStyleClass(status);
    if (!styleClass.isEmpty())
        MonitorHubStyle::setStyleClass(tool, styleClass);
    tool->setStyleSheet(m_styleText);
    // A model's name longer than the button is cut with three dots and
    // stands whole first in the tool tip.
    const QString name = deviceinforows::deviceLabel(device);
    // Applies the sheet's font now; without it the name could be measured in the default font and
    // cut at the wrong place.
    tool->ensurePolished();
    const QString shown
        = tool->fontMetrics().elidedText(name, Qt::ElideRight, tool->width() - deviceinforows::toolTextPadding);
    tool->setText(shown);
    tool->setToolTip(shown == name ? statusToolTip(status) : name + QLatin1Char('\n') + statusToolTip(status));
}

// The boxes' width: the design's, or what the longest model name needs in
// the boxes' font, so that no name is shown cut.
int DeviceMonitorInfoWidget::deviceToolWidth(const QMap<QString, SendCardPortModelData*>& ports)
{
    // A hidden button on the stack, used only to learn the font that the sheet gives; it leaves
    // its parent when the function returns.
    QToolButton probe(this);
    probe.setStyleSheet(m_styleText);
    probe.ensurePolished();
    const QFontMetrics metrics = probe.fontMetrics();
    int width = deviceinforows::deviceToolWidth;
    for (SendCardPortModelData* port : ports) {
        if (!port)
            continue;
        // The extra pixel keeps a name that just fits from being cut: a label of 110 gives a
        // button of 119, and applyStatus then has 119 - 8 = 111 for the text.
        for (DeviceModelData* device : port->getListModelSendCardUnit())
            width = qMax(width, metrics.horizontalAdvance(deviceinforows::deviceLabel(device))
                                    + deviceinforows::toolTextPadding + 1);
    }
    return width;
}

// Rebuilds every row from the model. Without a controller or model the present rows stay; with an
// empty port map they are removed and no new ones are made. Rows follow the map's key order, which
// compares text, so "COM10" stands above "COM3".
void DeviceMonitorInfoWidget::buildDeviceRows()
{
    if (!m_controller || !m_controller->getSendCardModelData())
        return;
    const QMap<QString, SendCardPortModelData*> ports = m_controller->getSendCardModelData()->getMapModelSendCardPort();
    clearDeviceRows();
    if (ports.isEmpty())
        return;

    m_leftLabel->show();
    m_rightLabel->show();
    // Starts from zero because the loop below adds each row's height to the frame's present
    // height.
    m_rowFrame->setFixedSize(0, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(deviceinforows::rowSpacing);
    column->setContentsMargins(0, 0, 0, 0);
    int widest = 0;
    const int toolWidth = deviceToolWidth(ports);
    for (auto it = ports.constBegin(); it != ports.constEnd(); ++it) {
        const QString& comm = it.key();
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);

        auto* portButton = new ButtonWithLine(this);
        m_allButtons << portButton;
        QToolButton* portTool = portButton->toolButton();
        MonitorHubStyle::setStyleClass(portTool, portStyleClass(comm));
        portTool->setFixedSize(portButtonSize(comm));
        portButton->setFixedSize(deviceinforows::portButtonWidth, portTool->height());
        portTool->setStyleSheet(m_styleText);
        row->addWidget(portButton);
        // Restarts the width for this row: 45 for the port button, then each device's box is
        // added, so two devices at the design width give 45 + 280 + 120 = 445.
        m_rowFrame->setFixedWidth(portButton->width());

        // A null port record still gets its row, with the port button alone.
        const QList<DeviceModelData*> devices = it.value() ? it.value()->getListModelSendCardUnit()
                                                           : QList<DeviceModelData*>();
        for (int k = 0; k < devices.size(); ++k) {
            DeviceModelData* device = devices.at(k);
            auto* button = new ButtonWithLine(this);
            // Widening the tool button widens the box by the same amount, so the space beside it
            // stays: with a tool width of 119 the boxes are 299 and 139.
            const int boxWidth = k == 0 ? deviceinforows::firstDeviceWidth : deviceinforows::nextDeviceWidth;
            button->setFixedSize(boxWidth + toolWidth - deviceinforows::deviceToolWidth,
                                 deviceinforows::deviceRowHeight);
            // This name and the device's id form the key by which updateDeviceStatus finds the
            // button's record and a click names the device.
            button->setStrComName(comm);
            button->setDeviceModelData(device);
            // The port's name is written once per row, on the line to the first device.
            if (k == 0)
                button->lineTextLabel()->setText(comm);
            QToolButton* tool = button->toolButton();
            tool->setFixedSize(toolWidth, deviceinforows::deviceRowHeight);
            applyStatus(button, device);
            row->addWidget(button);
            m_rowFrame->setFixedWidth(m_rowFrame->width() + button->width());
            m_allButtons << button;
            m_deviceButtons << button;
            connect(button, &ButtonWithLine::signal_toolBtnClicked, this,
                    &DeviceMonitorInfoWidget::slot_buttonWithLineClicked);
        }
        row->addStretch();
        column->addLayout(row);
        // Keeps the widest row so far, since the width was restarted for this one, and adds 52 for
        // the row and its gap.
        m_rowFrame->setFixedSize(qMax(widest, m_rowFrame->width()),
                                 m_rowFrame->height() + deviceinforows::rowSpacing + deviceinforows::deviceRowHeight);
        widest = m_rowFrame->width();
    }
    // Takes off the gap counted after the last row: three rows make 3 * 52 - 20 = 136.
    m_rowFrame->setFixedSize(m_rowFrame->width(), m_rowFrame->height() - deviceinforows::rowSpacing);
    // Reaches from the middle of the first row to the middle of the last, half a row less at each
    // end: 136 - 32 = 104 for three rows. A single row needs only a dot.
    m_rightLabel->setFixedHeight(ports.size() == 1 ? 1 : m_rowFrame->height() - deviceinforows::deviceRowHeight);
    // Also moves the buttons, created as children of this widget, under the row frame.
    m_rowFrame->setLayout(column);
    updateWidgetSize();
}

// Repaints in place and neither adds nor removes a button; a change in the set of ports or devices
// needs buildDeviceRows.
void DeviceMonitorInfoWidget::updateDeviceStatus()
{
    if (!m_controller || !m_controller->getSendCardModelData() || m_deviceButtons.isEmpty())
        return;
    const QMap<QString, SendCardPortModelData*> ports = m_controller->getSendCardModelData()->getMapModelSendCardPort();
    // By key, not by position: devices reordered within a port keep their
    // own status.
    for (ButtonWithLine* button : qAsConst(m_deviceButtons)) {
        DeviceModelData* held = button->getDeviceModelData();
        SendCardPortModelData* port = ports.value(button->getStrComName());
        if (!held || !port)
            continue;
        const QList<DeviceModelData*> devices = port->getListModelSendCardUnit();
        for (DeviceModelData* device : devices) {
            if (device->getDeviceId() != held->getDeviceId())
                continue;
            // The button takes the model's present record before its status is painted.
            button->setDeviceModelData(device);
            applyStatus(button, device);
            break;
        }
    }
}

// Painting the status again is enough: applyStatus makes the tool tips anew through tr, and the
// captions come from the model.
void DeviceMonitorInfoWidget::updateLanguage()
{
    updateDeviceStatus();
}

void DeviceMonitorInfoWidget::slot_buttonWithLineClicked()
{
    // sender() is null when the slot is called directly, so such a call ends here. So does a
    // button that is not in the present rows.
    auto* button = qobject_cast<ButtonWithLine*>(sender());
    if (!button || !m_allButtons.contains(button))
        return;
    if (!m_controller || !m_controller->getSendCardModelData())
        return;
    DeviceModelData* device = button->getDeviceModelData();
    if (!device)
        return;
    emit signal_buttonWithLineClicked(button->getStrComName(), device->getDeviceId());
}

} // namespace monitorhub
