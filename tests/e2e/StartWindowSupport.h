#pragma once

// The start window as the operator uses it in the end-to-end tests: the
// refresh button of its device list and the rows of that list.

#include "AppGuider.h"
#include "CustomListWidgetMulItem.h"
#include "EquipListWidget.h"
#include "ListWidgetTitle.h"

#include <QToolButton>

namespace StartWindow {

inline QToolButton* deviceListRefresh(AppGuider* guider)
{
    ListWidgetTitle* title = guider->deviceListWidget()->findChild<ListWidgetTitle*>();
    for (QToolButton* button : title ? title->findChildren<QToolButton*>() : QList<QToolButton*>()) {
        if (button->styleSheet().contains(QStringLiteral("btn_refresh_guide")))
            return button;
    }
    return nullptr;
}

inline CustomListWidgetMulItem* portRow(AppGuider* guider, const QString& port)
{
    for (CustomListWidgetMulItem* item : guider->deviceListWidget()->getDeviceItemList()) {
        if (item->getName() == port)
            return item;
    }
    return nullptr;
}

} // namespace StartWindow
