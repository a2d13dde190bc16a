/*
 * Judges the readings of a cabinet against the settings of its screen and supplies the colours,
 * heights and lookup keys that go with the result. A check starts from the feature switches of the
 * user configuration, picks the card that the settings name as the source, and writes a text for
 * an item only when there is something to report. The items are independent: each one fills its
 * own text and may raise the shared warning or error flag, which no later item clears.
 * cabinetConfigIndex() and both forms of cabinetKey() belong together, since a lookup succeeds
 * only if both sides build the same key.
 */
#include "ScreenMonitorRules.h"

#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "CableConnectModelData.h"
#include "ConfigureProperty.h"
#include "FanConfigInfo.h"
#include "FansModelData.h"
#include "GateModelData.h"
#include "MonitorCardConfigInfo.h"
#include "MonitorConfigData.h"
#include "MonitorDataModel.h"
#include "MonitorRules.h"
#include "ScreenMonitorConfig.h"
#include "SmokeModelData.h"
#include "StatusModelController.h"
#include "StatusModelDataSet.h"
#include "TemperatureModelData.h"
#include "TempretureConfigInfo.h"
#include "UserConfigureInfo.h"
#include "VoltageConfigInfo.h"
#include "VoltageExpModelData.h"
#include "VoltageModelData.h"

#include <QCoreApplication>

namespace monitorhub {

namespace {

// The translation context is spelled out because these are free functions without a tr() of their
// own. It has to match the context in the translation files exactly, or the source text is shown.
// The lookup runs on each call, so a check made after a language change returns the new language.
QString alarmText()
{
    return QCoreApplication::translate("monitorhub::ScreenMonitorWidget", "告警");
}

QString faultText()
{
    return QCoreApplication::translate("monitorhub::ScreenMonitorWidget", "故障");
}

QString openText()
{
    return QCoreApplication::translate("monitorhub::ScreenMonitorWidget", "开启");
}

// A cabinet without a configuration counts as one without monitor cards.
bool monitorCardsPresent(CabinetMonitorConfig* config)
{
    return config && config->monitorCard()->getMonitorCardCount() != 0;
}

// Read only: a card without values reads as defaults and is not made.
const MonitorDataModel* cardValues(const StatusModelDataSet* set, int source)
{
    // Any other number, 0 included, gives null, and callers then leave the item unjudged.
    // Temperature handles 0 itself, as the average, before it gets here.
    switch (source) {
    case 1:
        return set->scannerData();
    case 2:
        return set->monitorCardData();
    case 3:
        return set->hubData();
    case 4:
        return set->smartModuleData();
    default:
        return nullptr;
    }
}

// The first record of the index, as the controller's lookups find it,
// without a copy of the list per lookup.
template <typename T, typename Index>
T* withIndex(const QList<T*>& records, int index, Index indexOf)
{
    for (T* record : records) {
        if (record && (record->*indexOf)() == index)
            return record;
    }
    return nullptr;
}

} // namespace

// The first property with the id decides, even if a later one differs. A missing configuration or
// an unknown id counts as switched off.
bool ScreenMonitorRules::featureOn(StatusModelController* controller, int id)
{
    if (!controller || !controller->getUserConfigureInfo())
        return false;
    for (ConfigureProperty* property : controller->getUserConfigureInfo()->getListConfigureProperty()) {
        if (property && property->getConfigureType() == id)
            return property->getIsOpen();
    }
    return false;
}

// Seven lookups, each of which walks the property list. A caller with many cabinets should do this
// once and pass the result to the longer checkCabinet(). A null controller gives a set with
// everything off.
ScreenMonitorRules::Features ScreenMonitorRules::Features::of(StatusModelController* controller)
{
    Features features;
    features.temperature = featureOn(controller, 1000);
    features.voltage = featureOn(controller, 1004);
    features.fans = featureOn(controller, 1003);
    features.power = featureOn(controller, 1005);
    features.door = featureOn(controller, 1006);
    features.smoke = featureOn(controller, 1001);
    features.cable = featureOn(controller, 1010);
    return features;
}

// The form for a single cabinet: it reads the feature switches anew on each call.
ScreenMonitorRules::CabinetCheck ScreenMonitorRules::checkCabinet(StatusModelController* controller,
                                                                  ScreenMonitorConfig* screen,
                                                                  CabinetMonitorConfig* cabinetConfig,
                                                                  CabinetInScreenModelData* cabinet)
{
    return checkCabinet(controller, Features::of(controller), screen, cabinetConfig, cabinet);
}

// Works through temperature, voltage, fans, power, door, smoke and cables in turn. cabinetConfig
// may be null: fans, power, door, smoke and cables are then skipped, as is any reading taken from
// a monitor card, while the other temperature and voltage sources are still judged. Both flags can
// end up set, for example by a hot cabinet with a voltage error, so the caller has to rank them.
ScreenMonitorRules::CabinetCheck ScreenMonitorRules::checkCabinet(StatusModelController* controller,
                                                                  const Features& features,
                                                                  ScreenMonitorConfig* screen,
                                                                  CabinetMonitorConfig* cabinetConfig,
                                                                  CabinetInScreenModelData* cabinet)
{
    CabinetCheck check;
    // Without these there is nothing to judge by, and the result is an untouched check.
    if (!controller || !controller->getUserConfigureInfo() || !screen || !cabinet)
        return check;
    // Read only: the cabinet's values stay shared with the record copied.
    const StatusModelDataSet* set = cabinet->monitorData();
    const bool cardsPresent = monitorCardsPresent(cabinetConfig);
    // Fans, door and smoke are read from the monitor cards: the configuration
    // page shows them off while the screen does not collect from those cards,
    // and they are judged only as shown there.
    const bool monitorCardItems = cardsPresent && screen->getIsCollectMonitorCardInfo();
    const MonitorDataModel* monitorCard = set->monitorCardData();
    const MonitorDataModel* receivingCard = set->scannerData();

    // Temperature.
    TempretureConfigInfo* temperature = screen->getTempretureConfigInfo();
    // An item is judged only when the user's feature switch and the screen's own setting are both
    // on; the items below follow the same pattern.
    if (features.temperature && temperature && temperature->getIsCollect()) {
        const double threshold = temperature->getThresholdVal();
        const int source = temperature->getCollectType();
        if (source == 0) {
            const double average = controller->getTempAvergeValue(cabinet, collectTemperature);
            // Strictly above: with a threshold of 60, an average of 60 passes and 60.5 warns.
            // Temperature raises warnings only, never an error.
            if (average > threshold) {
                check.texts[Temperature] = MonitorRules::valueText(average) + QStringLiteral("°C");
                check.warning = true;
            }
        } else if (const MonitorDataModel* values = cardValues(set, source)) {
            const TemperatureModelData* reading = values->temperature();
            // Source 2 is the monitor card. Its reading counts only if the cabinet is configured
            // with such cards, otherwise cabinets without one would be reported for values nobody
            // measured.
            if (reading && (source != 2 || cardsPresent)) {
                if (!reading->getIsValid()) {
                    check.texts[Temperature] = QStringLiteral("N/A");
                    check.warning = true;
                } else if (reading->getDTempearature() > threshold) {
                    check.texts[Temperature] = MonitorRules::valueText(reading->getDTempearature()) + QStringLiteral("°C");
                    check.warning = true;
                }
            }
        }
    }

    // Voltage.
    VoltageConfigInfo* voltage = screen->getVoltageConfigInfo();
    if (voltage && features.voltage && screen->getIsCollectVoltage()) {
        const int source = voltage->getCollectType();
        const MonitorDataModel* values = cardValues(set, source);
        const VoltageModelData* reading = values ? values->voltage() : nullptr;
        if (reading && (source != 2 || cardsPresent)) {
            const double v = reading->getDVoltage();
            // Only a reading out of bounds is written out.
            const auto text = [v] { return MonitorRules::valueText(v) + QStringLiteral("V"); };
            // An invalid voltage is an error and still shows its number, unlike an invalid
            // temperature, which is a warning shown as N/A.
            if (!reading->getIsValid()) {
                check.texts[Voltage] = text();
                check.error = true;
            } else {
                const int status = MonitorRules::voltageStatus(v, voltage->getThresholdErrorValue(),
                                                               voltage->getThresholdWarningValMin(),
                                                               voltage->getThresholdWarningValMax());
                if (status == MonitorRules::VoltageError) {
                    check.texts[Voltage] = text();
                    check.error = true;
                } else if (status == MonitorRules::VoltageWarning) {
                    check.texts[Voltage] = text();
                    check.warning = true;
                }
            }
        }
    }

    // Fans.
    const FanConfigInfo* fans = cabinetConfig ? cabinetConfig->fans() : nullptr;
    // Needs the cabinet's own settings for the number of fans and the pulse count, and the
    // screen's for the lowest speed.
    if (monitorCard && monitorCardItems && fans && features.fans && screen->getIsCollectFan()) {
        const QList<FansModelData*> readings = monitorCard->getListFanInfo();
        for (int i = 0; i < fans->getFanCount(); ++i) {
            FansModelData* fan = withIndex(readings, i, &FansModelData::getFanIndex);
            // A configured fan without a record is passed over and raises nothing; an alarm needs
            // a record that is invalid or too slow.
            if (!fan)
                continue;
            int rpm = 0;
            if (!fan->getIsValid()) {
                check.texts[Fan] = alarmText();
                check.warning = true;
                break;
            }
            // A pulse count of 0 or less gives no speed: nothing is divided.
            if (!MonitorRules::fanSpeed(fan->getFanVeloty(), fans->getPaulsNum(), &rpm)) {
                check.texts[Fan] = QStringLiteral("N/A");
                check.warning = true;
                break;
            }
            // A fan exactly at the threshold passes: with 1000 set, 999 alarms and 1000 does not.
            // The item has one text, so the first fan with a finding ends the loop.
            if (screen->getThresholdPaulsNum() > rpm) {
                check.texts[Fan] = alarmText();
                check.warning = true;
                break;
            }
        }
    }

    // Power supplies.
    if (monitorCard && receivingCard && cabinetConfig && features.power && screen->getIsCollectPowerSupply()) {
        const VoltageConfigInfo* power = cabinetConfig->voltageEx();
        // Without settings the source becomes 0, which matches neither branch below, so power is
        // not dereferenced there when it is null.
        const int source = power ? power->getCollectType() : 0;
        if (source == 1) {
            const QList<VoltageExpModelData*> channels = receivingCard->getListVoltageExp();
            for (int i = 0; i < power->getPowerSupplyCount(); ++i) {
                VoltageExpModelData* channel = withIndex(channels, i, &VoltageExpModelData::getVoltageExtIndex);
                if (!channel)
                    continue;
                // From the receiving card there is a state and no voltage to compare, so the
                // outcome is a fault or nothing. An invalid channel counts as a fault here.
                if (!channel->getIsValid() || channel->getScannerCardVoltExtState() == voltExtFault) {
                    check.texts[Power] = faultText();
                    check.error = true;
                    break;
                }
            }
        } else if (source == 2 && cardsPresent) {
            // A cabinet without monitor cards has no supply readings from one.
            const QList<VoltageExpModelData*> channels = monitorCard->getListVoltageExp();
            for (int i = 0; i < power->getPowerSupplyCount(); ++i) {
                VoltageExpModelData* channel = withIndex(channels, i, &VoltageExpModelData::getVoltageExtIndex);
                if (!channel)
                    continue;
                // From the monitor card an invalid channel is a warning, not the error it is with
                // source 1. Valid channels are compared with the cabinet's limits, not the
                // screen's.
                if (!channel->getIsValid()) {
                    check.texts[Power] = alarmText();
                    check.warning = true;
                    break;
                }
                const int status = MonitorRules::voltageStatus(channel->getVoltageExtValue(), power->getThresholdErrorValue(),
                                                               power->getThresholdWarningValMin(),
                                                               power->getThresholdWarningValMax());
                if (status == MonitorRules::VoltageError) {
                    check.texts[Power] = faultText();
                    check.error = true;
                    break;
                }
                if (status == MonitorRules::VoltageWarning) {
                    check.texts[Power] = alarmText();
                    check.warning = true;
                    break;
                }
            }
        }
    }

    // Door.
    if (monitorCard && monitorCardItems && features.door && screen->getIsCollectGateStatus()) {
        const GateModelData* door = monitorCard->gate();
        // An invalid reading is reported as an open door, so a lost sensor does not pass for a
        // closed one.
        if (!door->getIsValid() || door->getStatusGate()) {
            check.texts[Door] = openText();
            check.warning = true;
        }
    }

    // Smoke.
    if (monitorCard && monitorCardItems && features.smoke && screen->getIsCollectFogStatus()) {
        const SmokeModelData* smoke = monitorCard->smoke();
        // Handled like the door: no valid reading counts as an alarm.
        if (!smoke->getIsValid() || smoke->getStausSmoke()) {
            check.texts[Smoke] = alarmText();
            check.warning = true;
        }
    }

    // Ribbon cables.
    if (monitorCard && cardsPresent && features.cable && screen->getIsCollectCableStatus()) {
        const QList<CableConnectModelData*> groups = monitorCard->getListCableConnectModelData();
        for (const CableConnectModelData* group : groups) {
            if (!group)
                break;
            // One bad signal out of the five is enough, and one such group marks the whole
            // cabinet.
            if (!group->getBIsABCDOk() || !group->getBIsCtrlOk() || !group->getBIsDCLKOk() || !group->getBIsLatchOk()
                || !group->getBIsOEOk()) {
                check.texts[Cable] = alarmText();
                check.warning = true;
                break;
            }
        }
    }
    return check;
}

// The switch has no default, so a compiler that checks enum switches can point out a new state
// without a case. A value outside the enum falls through to an invalid colour.
QColor ScreenMonitorRules::fillColour(CabinetState state)
{
    switch (state) {
    case Error:
        return QColor(243, 101, 101);
    case Warning:
        return QColor(223, 187, 62);
    case Normal:
        return QColor(91, 177, 74);
    case Offline:
        return QColor(153, 153, 153);
    }
    return QColor();
}

QColor ScreenMonitorRules::hoverColour(CabinetState state)
{
    switch (state) {
    case Error:
        return QColor(255, 150, 150);
    case Warning:
        return QColor(255, 218, 85);
    case Normal:
        return QColor(110, 220, 90);
    // The same grey as in fillColour(), so an offline cabinet does not change under the mouse.
    case Offline:
        return QColor(153, 153, 153);
    }
    return QColor();
}

// There are gaps of 30 between the items, 20 on top of each chart and 62 for the rest. With charts
// of 120, one item gives 202 and three give 60 + 420 + 62 = 542, so each further item adds 170.
int ScreenMonitorRules::statisticsHeight(int visible, int chartHeight)
{
    return 30 * (visible - 1) + (chartHeight + 20) * visible + 62;
}

// A formula of its own that does not take a number of items: a chart height of 120 gives 8 * 119 +
// 410 = 1362.
int ScreenMonitorRules::initialStatisticsHeight(int chartHeight)
{
    return 8 * (chartHeight - 1) + 410;
}

// The parts are joined as comm|device|connect|netport, for example COM3|0|1|2. The bars keep
// numbers apart that would otherwise run together, such as 1 and 12 against 11 and 2. A change of
// order or separator has to stay in this one place.
QString ScreenMonitorRules::cabinetKey(const QString& comm, int device, int connect, int netport)
{
    // Built by hand: four passes of arg() were a tenth of a screen update.
    const QLatin1Char bar('|');
    return comm + bar + QString::number(device) + bar + QString::number(connect) + bar + QString::number(netport);
}

// The cabinet is dereferenced without a check, so it must not be null.
QString ScreenMonitorRules::cabinetKey(CabinetInScreenModelData* cabinet)
{
    return cabinetKey(cabinet->getStrComName(), cabinet->getDeviceID(), cabinet->getConnnectID(), cabinet->getNetPortID());
}

// Replaces a search through the screens by one hash lookup per cabinet. The values are plain
// pointers into the configuration, so an index must not be used after those objects are gone.
QHash<QString, CabinetMonitorConfig*> ScreenMonitorRules::cabinetConfigIndex(StatusModelController* controller)
{
    QHash<QString, CabinetMonitorConfig*> index;
    if (!controller || !controller->getMonitorConfigData())
        return index;
    for (ScreenMonitorConfig* screen : controller->getMonitorConfigData()->getLsScreenConfigData()) {
        if (!screen)
            continue;
        // Duplicates are settled in two ways. Within a screen the first configuration with a key
        // stays; between screens the later one replaces the earlier. If screen A holds a1 and a2
        // and screen B holds b1, all with the same key, A contributes a1 and the index ends with
        // b1. Inserting straight into index would lose the first rule or the second.
        QHash<QString, CabinetMonitorConfig*> own;
        for (CabinetMonitorConfig* config : screen->getListCabinetsInScreen()) {
            if (!config)
                continue;
            const QString key = cabinetKey(config->getStrCommPortName(), config->getDeviceID(), config->getConnectID(),
                                           config->getNetportID());
            if (!own.contains(key))
                own.insert(key, config);
        }
        for (auto it = own.constBegin(); it != own.constEnd(); ++it)
            index.insert(it.key(), it.value());
    }
    return index;
}

} // namespace monitorhub
