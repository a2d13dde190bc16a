#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"

#include <QFrame>
#include <QList>
#include <QMap>

class DeviceSendCardAssociateBase;

// The panes of later versions: empty, with their signals.
class KRELAY_EXPORT BrowseInfoWidget : public QFrame
{
    Q_OBJECT
public:
    explicit BrowseInfoWidget(QWidget* parent = nullptr);
    void updateWidgetUI() {}
signals:
    void signal_downShrink();
    void signals_testScreen();
    void sigCurrentDeviceChange(DeviceSendCardAssociateBase* handle);
};
