/*
 * Shows one port as a row: number label, image button and a scroll container with the cabinets on
 * that port. setLineItemType() gives the row its number and kind, then AddLineItem() appends
 * cabinet buttons one by one at computed positions inside m_cabinetArea. Signals of the port
 * button and the cabinet buttons are passed on as signals of the row, so a host need not know the
 * inner widgets. The pressed state is set from outside through setItemPressed() and
 * setItemReleased(), not by the click itself.
 */
#include "RowLineItem.h"

#include "CabinetButton.h"
#include "WidgetWithScrollEx.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

const int kRowHeight = 74;
const int kCabinetSide = 69;
const char kPanelBackground[] = "background:rgb(48,50,56);";

// PortItem, "hover" and 2 give btn_Port_hover_2.png. Any kind but CoaxialItem gets the port image,
// so applyPortLook() sorts out other kinds before calling this.
QString portImage(ItemType type, const char* state, int number)
{
    const char* base = type == CoaxialItem ? "btn_coaxial_" : "btn_Port_";
    return QString("border-image: url(:/Resource/Images/globalResource/drawer/%1%2_%3.png);")
        .arg(QLatin1String(base), QLatin1String(state), QString::number(number));
}

} // namespace

RowLineItem::RowLineItem(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(kRowHeight);

    m_portLabel = new QLabel(this);
    m_portLabel->setFixedSize(16, 20);
    m_portLabel->setStyleSheet("QLabel{background:rgb(48,50,56); color:rgb(210,210,210);}");

    m_portButton = new CabinetButton(this, BtnPlainTool);
    m_portButton->setFixedSize(30, 30);
    connect(m_portButton, &CabinetButton::pressed, this, &RowLineItem::on_itemPressed);
    connect(m_portButton, &CabinetButton::released, this, &RowLineItem::on_itemReleased);

    m_scrollWidget = new WidgetWithScrollEx(this);
    // Two cabinets of 69 pixels fit whole in 180; with a third the area is 207 wide and exceeds
    // the container.
    m_scrollWidget->setFixedSize(180, kRowHeight);
    m_scrollWidget->setStyleSheet(kPanelBackground);

    // The area sits in the scroll container from the start, so its cabinet
    // buttons are created in place: a styled subtree moved in later would be
    // re-polished widget by widget. addScrollWidget() re-checks the arrows.
    m_cabinetArea = new QWidget;
    m_scrollWidget->addWidget(m_cabinetArea);

    m_rowLayout = new QHBoxLayout;
    m_rowLayout->setSpacing(6);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->addWidget(m_portLabel);
    m_rowLayout->addWidget(m_portButton);
    m_rowLayout->addWidget(m_scrollWidget);

    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setSpacing(0);
    m_gridLayout->setVerticalSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->addLayout(m_rowLayout, 0, 0);
    // Takes up spare width in column 1, which keeps the row's widgets together at the left.
    m_spacer = new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_gridLayout->addItem(m_spacer, 0, 1);
}

// A kind other than the two known ones loses its picture. The sheet is built from m_itemType and
// m_portIndex, so both must be set before the call.
void RowLineItem::applyPortLook(PortLook look)
{
    if (m_itemType != PortItem && m_itemType != CoaxialItem) {
        m_portButton->setStyleSheet(QString());
        return;
    }
    QString sheet;
    switch (look) {
    case PortLook::Normal:
        sheet = "QToolButton{" + portImage(m_itemType, "normal", m_portIndex) + "}QToolButton:hover{"
                + portImage(m_itemType, "hover", m_portIndex) + "}";
        break;
    case PortLook::Pressed:
        sheet = "QToolButton{" + portImage(m_itemType, "pressed", m_portIndex) + "}";
        break;
    case PortLook::Disabled:
        sheet = "QToolButton{" + portImage(m_itemType, "disabled", m_portIndex) + "}";
        break;
    }
    m_portButton->setStyleSheet(sheet);
}

void RowLineItem::setLineItemType(int portIndex, ItemType type)
{
    m_portIndex = portIndex;
    m_itemType = type;
    m_portLabel->setText(QString::number(portIndex));
    applyPortLook(m_portButton->isEnabled() ? PortLook::Normal : PortLook::Disabled);
}

// The pressed flag is set even on a disabled port, which goes on showing the disabled picture;
// bPressed() reports the flag, not the picture.
void RowLineItem::setItemPressed()
{
    m_pressed = true;
    applyPortLook(m_portButton->isEnabled() ? PortLook::Pressed : PortLook::Disabled);
}

void RowLineItem::setItemReleased()
{
    m_pressed = false;
    applyPortLook(m_portButton->isEnabled() ? PortLook::Normal : PortLook::Disabled);
}

// The look is chosen from the argument because the button changes its state afterwards. The
// pressed flag stays as it was.
void RowLineItem::setItemDisabled(bool disabled)
{
    applyPortLook(disabled ? PortLook::Disabled : PortLook::Normal);
    m_portButton->setEnabled(!disabled);
}

bool RowLineItem::getItemIsEnabled()
{
    return m_portButton->isEnabled();
}

bool RowLineItem::bPressed() const
{
    return m_pressed;
}

void RowLineItem::AddLineItem(StructCabinet cabinet)
{
    auto* button = new CabinetButton(m_cabinetArea, BtnCabinetInPort);
    connect(button, &CabinetButton::signal_notifyAddBeenTakenCabinetModel,
            this, &RowLineItem::on_notifyAddBeenTakenCabinetModel);
    connect(button, &CabinetButton::signal_notifyChangedPortInfo,
            this, &RowLineItem::on_notifyChangedPortInfo);

    button->setFixedSize(kCabinetSide, kCabinetSide);
    button->setCabinetNormalBgColor(QColor(48, 50, 56));
    // The button is not in the list yet, so the list size is its index: the third one goes to x 2
    // * 69 = 138. Its fixed size has to be set before this, as width() is read here.
    button->move(m_cabinetButtons.size() * button->width(), 0);

    button->setCabinetSize(cabinet.cabinetWidth, cabinet.cabinetHeight);
    button->setIsDrawCabinetCount(true);
    button->setCabinetCount(cabinet.cabinetCount);
    button->setCabinetInitCount(cabinet.cabinetCount);
    button->setCabinetuisize(cabinet.cabinetsize);
    button->setCabinetuiHsize(cabinet.cabinetHsize);
    button->setCabinetpower(cabinet.cabinetpower);
    button->setCabinetPointspace(cabinet.cabinetPointspace);
    button->setCabinetVoltage(cabinet.cabinetVoltage);
    button->setCabinetweight(cabinet.cabinetweight);
    button->setCabnetInfo(cabinet);

    m_cabinetButtons.append(button);
    // No layout manages the area, so it is sized by hand, after the append so that the new button
    // counts: three buttons make it 207 by 69.
    m_cabinetArea->setFixedSize(button->width() * m_cabinetButtons.size(), button->height());
}

void RowLineItem::addScrollWidget()
{
    m_scrollWidget->addWidget(m_cabinetArea);
    // Setting a style sheet re-polishes the widgets below it even when the text is the same, hence
    // the comparison.
    if (m_scrollWidget->styleSheet() != QLatin1String(kPanelBackground)) {
        m_scrollWidget->setStyleSheet(kPanelBackground);
    }
    m_scrollWidget->show();
}

int RowLineItem::portIndex() const { return m_portIndex; }
// Stores the number alone: the label keeps its text until setLineItemType(), and the picture
// changes the next time a look is applied.
void RowLineItem::setPortIndex(int portIndex) { m_portIndex = portIndex; }
QList<CabinetButton*> RowLineItem::cabinetButtonList() const { return m_cabinetButtons; }
// Swaps the list without touching the area or its children. The next AddLineItem() takes its
// position and the area's width from the new list's length.
void RowLineItem::setCabinetButtonList(const QList<CabinetButton*>& buttons) { m_cabinetButtons = buttons; }

// Sent when the button goes down, not on a completed click; the look is left to whoever receives
// the signal.
void RowLineItem::on_itemPressed()
{
    emit signal_portItemPressed(this);
}

void RowLineItem::on_itemReleased()
{
}

void RowLineItem::on_notifyAddBeenTakenCabinetModel(StructCabinet cabinet)
{
    emit signal_notifyAddBeenTakenCabinetModel(cabinet);
}

void RowLineItem::on_notifyChangedPortInfo(StructCabinet cabinet)
{
    emit signal_notifyChangedPortInfo(cabinet);
}
