#include "KRelayPanes.h"

#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "EventArgs.h"
#include "NotifyRegisterErrorEventArgs.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "GUserDataLogUtils.h"
#include "KRelayGlobals.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

// ---- the empty panes ------------------------------------------------------------

BrowseInfoWidget::BrowseInfoWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("BrowseInfoWidget"));
}
