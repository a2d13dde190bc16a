/*
 * Keeps the process-wide state shared by the property panels: the style text, the rules cut from
 * it per object name, and one replaceable function that can take operation requests.
 * requestOperation() starts a setting, lets the caller add its records, then passes it to that
 * function when one is set and otherwise to the adapter's queue. toOperationSink() offers settings
 * built elsewhere to the same function.
 */
#include "KRelayPanelSupport.h"

#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "ParasRecordBase.h"

#include <QWriteLocker>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace krelay {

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
    // The lambda runs once, at the first call. A failed open is kept as empty text and not tried
    // again, so the resource must be available by then.
    static const QString text = [] {
        QFile file(QStringLiteral(":/resource/style/global_style.css"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        return QString::fromUtf8(file.readAll());
    }();
    return text;
}

QString rulesNaming(const QString& sheet, const QString& objectName)
{
    // Comments go before the splitting, since a brace or comma inside one would cut a rule in the
    // wrong place.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // The name whole: "#Name" is not named by "#NameMore".
    const QRegularExpression id(QLatin1Char('#') + QRegularExpression::escape(objectName)
                                + QStringLiteral("(?![\\w-])"));
    QString plain = sheet;
    plain.remove(comment);
    QString rules;
    // Each piece has lost its closing brace, so a kept rule gets it back. For the name A, "#A{x}
    // #A,#B{y}" yields "#A{x}": the second rule fails on its selector "#B".
    for (const QString& rule : plain.split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
        const int brace = rule.indexOf(QLatin1Char('{'));
        if (brace < 0)
            continue;
        // A rule listing other selectors beside the name reaches other widgets too.
        bool all = true;
        for (const QString& selector : rule.left(brace).split(QLatin1Char(',')))
            all = all && id.match(selector).hasMatch();
        if (all)
            rules += rule.trimmed() + QLatin1Char('}');
    }
    return rules;
}

const QString& globalRulesNaming(const QString& objectName)
{
    static QHash<QString, QString> rules;
    auto it = rules.find(objectName);
    // An empty result is cached too, so a name without rules is searched for once.
    if (it == rules.end())
        it = rules.insert(objectName, rulesNaming(globalStyle(), objectName));
    return it.value();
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
    // Runs after the tag and device are set, so the caller's function can read them in the
    // setting.
    if (fill)
        fill(setting);
    // A refusal by the sink is returned as it is, without the failure report sent below.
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
    report.m_strMessage = QCoreApplication::translate("krelay::MainWindow", "设备未连接或正忙");
    emit adapter->signal_NotifyCompletedApply(report);
    return false;
}

void writeLocked(QObject* record, const char* property, const QVariant& value)
{
    if (!record)
        return;
    auto* base = qobject_cast<ParasRecordBase*>(record);
    // A record that is no ParasRecordBase gives a null lock, which QWriteLocker accepts and
    // ignores: the property is then written unlocked.
    QWriteLocker locker(base ? base->getLock() : nullptr);
    record->setProperty(property, value);
}

void setOperationSink(const OperationSink& s)
{
    sink() = s;
}

bool toOperationSink(const ST_AdapterSetting& setting, bool* queued)
{
    // Without a sink *queued stays untouched, so the caller must read it only after true.
    if (!sink())
        return false;
    *queued = sink()(setting);
    return true;
}

} // namespace KRelayPanelSupport

} // namespace krelay
