#include "KRelayPanelSupport.h"

#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "ParasRecordBase.h"

#include <QWriteLocker>

#include <QCoreApplication>
#include <QFile>


namespace KRelayPanelSupport {

namespace {
OperationSink& sink()
{
    static OperationSink s;
    return s;
}
} // namespace

const QString& globalStyle()
{
    static const QString text = [] {
        QFile file(QStringLiteral(":/resource/style/global_style.css"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        return QString::fromUtf8(file.readAll());
    }();
    return text;
}

bool isOnline()
{
    return KRelayGlobals::isOnline();
}

DeviceSendCardParas* parasOf(DeviceSendCardAssociateBase* handle)
{
    return handle ? handle->getParas() : nullptr;
}

DeviceSendCardParas* currentParas()
{
    return DeviceDataAdapterForKrelay::getInstance()->getCurrentDeviceSendCardParas();
}

bool requestOperation(DeviceSendCardParas* device, enum_TagApply tag,
                      const std::function<void(ST_AdapterSetting&)>& fill)
{
    if (!device)
        return false;
    ST_AdapterSetting setting;
    setting.m_eTagApply = tag;
    setting.m_pDeviceParas = device;
    setting.m_device = device->getDeviceBaseInfo();
    if (fill)
        fill(setting);
    if (sink())
        return sink()(setting);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    if (adapter->queueAdapterSetting(setting))
        return true;
    // A setting that cannot even start (no link, no device) ends with its
    // failure shown, as the tool bar's commands do: never silently.
    ST_OperationRes report;
    report.m_eTag = tag;
    report.m_bSuccess = false;
    report.m_bInProgress = false;
    report.m_bQuiet = true;
    report.m_strMessage = QCoreApplication::translate("MainWindow", "设备未连接或正忙");
    emit adapter->signal_NotifyCompletedApply(report);
    return false;
}

void writeLocked(QObject* record, const char* property, const QVariant& value)
{
    if (!record)
        return;
    auto* base = qobject_cast<ParasRecordBase*>(record);
    QWriteLocker locker(base ? base->getLock() : nullptr);
    record->setProperty(property, value);
}

void setOperationSink(const OperationSink& s)
{
    sink() = s;
}

} // namespace KRelayPanelSupport
