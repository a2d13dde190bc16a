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

BrowseViewWidget::BrowseViewWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("BrowseViewWidget"));
    setMinimumSize(200, 200);
}

void BrowseViewWidget::slot_SetShowPipTab(QString tab)
{
    Q_UNUSED(tab)
}

BrowseInfoWidget::BrowseInfoWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("BrowseInfoWidget"));
}
