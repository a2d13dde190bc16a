/*
 * Keeps the current monitoring records and derives screen configurations, cabinet configurations
 * and alarm counts from them. Setters such as setScreenModeData copy a record into one the
 * controller owns; slot_receiveMPNotifyData then runs the derivation a command needs and emits the
 * signal for it. For screen data the order is fixed: initMonitorConfigData matches configurations
 * to screens, initMonitorCabinetInfo adds those that cabinets lack, and
 * initMonitorStatisticsModelData counts against the result. A cabinet and its configuration are
 * paired by port name, device, net port and connect number.
 */
#include "StatusModelController.h"

#include "AppointRefreshModel.h"
#include "CabinetAddressKeys.h"
#include "ErrorRateModelData.h"
#include "FirmwareVersionInfo.h"
#include "HotBackupModelData.h"
#include "LoadDeviceScanCardXml.h"
#include "MonitorConfigData.h"
#include "MonitorRefreshResultMode.h"
#include "RecordLists.h"
#include "ScreenModelData.h"
#include "SendCardModelData.h"
#include "UserConfigureInfo.h"

#include "DevXmlserialize.h"
#include "DeviceCapability.h"

#include <QVector>

#include <algorithm>
#include <vector>

namespace {

// The configured count decides, not what the card reports now. initMonitorCabinetInfo sets it to 0
// for a new configuration of an online cabinet whose monitor card is offline, which keeps that
// cabinet out of the monitor card counts.
bool hasMonitorCard(const CabinetMonitorConfig* config)
{
    return config->monitorCard()->getMonitorCardCount() != 0;
}

// The state of one cabinet for one item; an error outweighs a warning.
enum class CabinetState { Normal, Warning, Error };

// Counts cabinets, not single faults: a caller adds at most one state per cabinet and item. Normal
// is not counted here; countScreen gets that figure by subtracting both counters from the online
// cabinets.
struct Tally
{
    int warning = 0;
    int error = 0;

    void add(CabinetState state)
    {
        if (state == CabinetState::Warning)
            ++warning;
        else if (state == CabinetState::Error)
            ++error;
    }
};

// The caller owns the new record; countScreen collects them in a list and hands that to the
// screen.
MonitorStatisticsModelData* statistics(enum_collectType item, int warning, int noWarning, int error)
{
    auto* record = new MonitorStatisticsModelData;
    record->setECollectType(item);
    record->setWarningData(warning);
    record->setNoWarningData(noWarning);
    record->setErrorData(error);
    return record;
}

// The card values of the source for reading only: an absent card's record is
// not made for a count (its defaults are read). Null for no card source.
const MonitorDataModel* valuesOf(const StatusModelDataSet* set, enum_collection_data_source source)
{
    if (!set)
        return nullptr;
    switch (source) {
    case sourceReceivingCard:
        return set->scannerData();
    case sourceMonitorCard:
        return set->monitorCardData();
    case sourceHubCard:
        return set->hubData();
    case sourceSmartModule:
        return set->smartModuleData();
    // Neither names a single card. The temperature and humidity counts handle sourceAverage before
    // they call this; for the voltage count the null means the cabinet is passed over.
    case sourceAverage:
    case sourceNone:
        break;
    }
    return nullptr;
}

// One bad line or one bad colour in any group is enough, and the walk stops there, so the result
// tells that a cable is at fault but not which one.
bool cableFault(const MonitorDataModel* values)
{
    // Walked as const copies: a range-for over the returned list detached it,
    // a new array for every cabinet of every notification.
    const QList<CableConnectModelData*> cables = values->getListCableConnectModelData();
    for (const CableConnectModelData* cable : cables) {
        if (!cable->getBIsABCDOk() || !cable->getBIsCtrlOk() || !cable->getBIsDCLKOk() || !cable->getBIsLatchOk()
            || !cable->getBIsOEOk())
            return true;
        const QList<OneGroupRGBStatus*> groups = cable->getLsRGBStatus();
        for (const OneGroupRGBStatus* rgb : groups) {
            if (!rgb->getBIsBlueOk() || !rgb->getBIsGreenOk() || !rgb->getBIsRedOk() || !rgb->getBIsVRedOk())
                return true;
        }
    }
    return false;
}

// keyOf(config) == keyOf(cabinet), the numbers first and the names in place:
// every notification compares each configuration with its cabinet.
bool sameAddress(const CabinetMonitorConfig* config, const CabinetInScreenModelData* cabinet)
{
    return config->getConnectID() == cabinet->getConnnectID() && config->getNetportID() == cabinet->getNetPortID()
           && config->getDeviceID() == cabinet->getDeviceID()
           && sameText(config->getStrCommPortName(), cabinet->getStrComName());
}

} // namespace

// Both overloads must put the four parts in the same order, or a cabinet would no longer compare
// equal to its own configuration.
StatusModelController::CabinetKey StatusModelController::keyOf(const CabinetInScreenModelData* cabinet)
{
    return CabinetKey{cabinet->getStrComName(), cabinet->getDeviceID(), cabinet->getNetPortID(), cabinet->getConnnectID()};
}

StatusModelController::CabinetKey StatusModelController::keyOf(const CabinetMonitorConfig* config)
{
    return CabinetKey{config->getStrCommPortName(), config->getDeviceID(), config->getNetportID(), config->getConnectID()};
}

StatusModelController::StatusModelController(QObject* parent)
    : QObject(parent)
{
    // These records are made without a parent and live as long as the controller. The copying
    // setters and operator= write through the pointers without a null check, so none of them may
    // be left unset here.
    m_monitorConfig = new MonitorConfigData;
    m_tempMonitorConfig = new MonitorConfigData;
    m_screenModel = new ScreenModelData;
    m_sendCardModel = new SendCardModelData;
    m_errorRate = new ErrorRateModelData;
    m_hotBackup = new HotBackupModelData;
    m_refreshResult = new MonitorRefreshResultMode;
    m_userConfigure = new UserConfigureInfo;
    m_appointRefresh = new AppointRefreshModel;
    m_scanCards = new LoadDeviceScanCardXml;
}

// Delegates first so that the owned records exist, then lets operator= fill them. The copy has no
// parent, whatever the parent of the other controller is.
StatusModelController::StatusModelController(const StatusModelController& other)
    : StatusModelController(nullptr)
{
    *this = other;
}

StatusModelController::~StatusModelController()
{
    delete m_monitorConfig;
    delete m_tempMonitorConfig;
    delete m_screenModel;
    delete m_sendCardModel;
    delete m_errorRate;
    delete m_hotBackup;
    delete m_refreshResult;
    delete m_userConfigure;
    delete m_appointRefresh;
    delete m_scanCards;
    qDeleteAll(m_appointRefreshList);
    qDeleteAll(m_firmware);
}

// Writes values into the records already held instead of exchanging pointers, so pointers to this
// controller's single records stay good. The two lists get copies of their entries, and the
// controllers share none.
StatusModelController& StatusModelController::operator=(const StatusModelController& other)
{
    if (this == &other)
        return *this;
    *m_monitorConfig = *other.m_monitorConfig;
    *m_tempMonitorConfig = *other.m_tempMonitorConfig;
    *m_screenModel = *other.m_screenModel;
    *m_sendCardModel = *other.m_sendCardModel;
    *m_errorRate = *other.m_errorRate;
    *m_hotBackup = *other.m_hotBackup;
    *m_refreshResult = *other.m_refreshResult;
    *m_userConfigure = *other.m_userConfigure;
    *m_appointRefresh = *other.m_appointRefresh;
    RecordLists::assignCopies(m_firmware, other.m_firmware);
    RecordLists::assignCopies(m_appointRefreshList, other.m_appointRefreshList);
    m_lastRefreshCommand = other.m_lastRefreshCommand;
    return *this;
}

void StatusModelController::setMonitorConfigData(MonitorConfigData* config)
{
    // Cleared before the null check, so even a call with null marks the derived data as out of
    // date.
    m_derivedDataCurrent = false;
    if (!config)
        return;
    // The values go into both the live and the temporary configuration. The live one is trimmed
    // when screens disappear, while the temporary one keeps what was received, and
    // initMonitorConfigData can bring a screen's settings back from it. Each copy is skipped when
    // the source is the target itself.
    if (config != m_monitorConfig)
        *m_monitorConfig = *config;
    if (config != m_tempMonitorConfig)
        *m_tempMonitorConfig = *config;
}

void StatusModelController::setScreenModeData(ScreenModelData* screens)
{
    m_derivedDataCurrent = false;
    if (screens && screens != m_screenModel)
        *m_screenModel = *screens;
}

void StatusModelController::setSendCardModelData(SendCardModelData* sendCards)
{
    // Null leaves the held values as they are, and the controller's own record handed back is not
    // copied onto itself. The given record stays with the caller. The other copying setters follow
    // the same rule.
    if (sendCards && sendCards != m_sendCardModel)
        *m_sendCardModel = *sendCards;
}

void StatusModelController::setErrorRateModelData(ErrorRateModelData* errorRate)
{
    if (errorRate && errorRate != m_errorRate)
        *m_errorRate = *errorRate;
}

void StatusModelController::setHotBackupModelData(HotBackupModelData* hotBackup)
{
    if (hotBackup && hotBackup != m_hotBackup)
        *m_hotBackup = *hotBackup;
}

void StatusModelController::setRefreshResult(MonitorRefreshResultMode* result)
{
    if (result && result != m_refreshResult)
        *m_refreshResult = *result;
}

void StatusModelController::setUserConfigureInfo(UserConfigureInfo* info)
{
    // The switches in this record decide whether hub and smart-module cards enter the averages, so
    // counts made before the change may no longer fit.
    m_derivedDataCurrent = false;
    if (info && info != m_userConfigure)
        *m_userConfigure = *info;
}

void StatusModelController::setAppointRefreshModel(AppointRefreshModel* appoint)
{
    if (appoint && appoint != m_appointRefresh)
        *m_appointRefresh = *appoint;
}

// The caller gets a separate copy and has to delete it; later updates of the held screens do not
// reach it.
ScreenModelData* StatusModelController::getScreenModeDataForClient() const
{
    if (!m_screenModel)
        return nullptr;
    auto* copy = new ScreenModelData;
    *copy = *m_screenModel;
    return copy;
}

void StatusModelController::setAppointRefreshList(const QList<AppointRefreshModel*>& list)
{
    QList<AppointRefreshModel*> kept = list;
    kept.removeAll(nullptr);
    // The bound drops entries from the front, so the last ones in the list survive: with two
    // entries too many, the first two go.
    while (kept.size() > MaxAppointRefreshes)
        kept.removeFirst();
    // Both sets are taken before takeOver, because afterwards the entries held until now may be
    // freed. They are later compared by pointer value and not dereferenced.
    const QSet<AppointRefreshModel*> held(m_appointRefreshList.cbegin(), m_appointRefreshList.cend());
    const QSet<AppointRefreshModel*> keep(kept.cbegin(), kept.cend());
    RecordLists::takeOver(m_appointRefreshList, kept);
    // Entries dropped for the bound were handed to us: ours to free (the
    // held ones among them are gone already).
    QSet<AppointRefreshModel*> freed;
    // An entry is deleted here when it was neither kept nor held before. The freed set guards
    // against a pointer that stands in the list twice, which would otherwise be deleted twice.
    for (AppointRefreshModel* entry : list) {
        if (entry && !keep.contains(entry) && !held.contains(entry) && !freed.contains(entry)) {
            freed.insert(entry);
            delete entry;
        }
    }
}

// The flag has no name and no effect: the list is taken over for true and for false alike, so the
// caller must not free the entries afterwards.
void StatusModelController::setListFirmwareVersionInfo(QList<FirmwareVersionInfo*>& list, bool)
{
    RecordLists::takeOver(m_firmware, list);
}

void StatusModelController::deleteListFirmwareVersionInfo()
{
    qDeleteAll(m_firmware);
    // Without the clear the list would keep pointers to freed records, and the destructor would
    // delete them again.
    m_firmware.clear();
}

// Unlike the setters that copy values, this one passes on the pointer itself, and the destructor
// deletes whatever m_scanCards then points to.
void StatusModelController::setLoadDeviceScanCard(LoadDeviceScanCardXml* catalogue)
{
    RecordLists::replaceOwned(m_scanCards, catalogue);
}

void StatusModelController::refreshData(enum_socket_cmd_Type type)
{
    // Stored before the signal goes out, so a receiver that runs inside the emit already finds
    // this command as the last one.
    m_lastRefreshCommand = type;
    emit signal_notiftyRefreshCommand(type);
}

MonitorDataModel* StatusModelController::getMonitorData(StatusModelDataSet* set,
                                                        enum_collection_data_source source) const
{
    // The cast picks the const overload; without it the call would choose this same method again
    // and never return.
    return getMonitorData(static_cast<const StatusModelDataSet*>(set), source);
}

MonitorDataModel* StatusModelController::getMonitorData(const StatusModelDataSet* set,
                                                        enum_collection_data_source source) const
{
    if (!set)
        return nullptr;
    switch (source) {
    case sourceReceivingCard:
        return set->scannerMonitorData();
    case sourceMonitorCard:
        return set->monitorCardMonitorData();
    case sourceHubCard:
        return set->hubMonitorData();
    case sourceSmartModule:
        return set->cmartModuleMonitorData();
    case sourceAverage:
    case sourceNone:
        break;
    }
    return nullptr;
}

// The first configuration of that name wins, and null means there is none. The object still
// belongs to m_monitorConfig, and initMonitorConfigData deletes it once its screen is gone, so the
// pointer should not be kept across a screen update.
ScreenMonitorConfig* StatusModelController::getScreenMonitorConfig(QString screenName) const
{
    for (ScreenMonitorConfig* config : m_monitorConfig->getLsScreenConfigData()) {
        if (config->getStrScreenName() == screenName)
            return config;
    }
    return nullptr;
}

ScreenUnitModelData* StatusModelController::getScreenUnitModelData(QString screenName) const
{
    for (ScreenUnitModelData* screen : m_screenModel->getListScreenUnitModelData()) {
        if (screen->getStrScreenName() == screenName)
            return screen;
    }
    return nullptr;
}

CabinetMonitorConfig* StatusModelController::getCabinetMonitorConfig(CabinetInScreenModelData* cabinet) const
{
    if (!cabinet)
        return nullptr;
    const CabinetKey key = keyOf(cabinet);
    // The walk does not stop at a match, so the last of several configurations with one address is
    // returned. ConfigLookup::finish keeps the same one, and both have to agree.
    CabinetMonitorConfig* found = nullptr;
    for (ScreenMonitorConfig* screen : m_monitorConfig->getLsScreenConfigData()) {
        for (CabinetMonitorConfig* config : screen->getListCabinetsInScreen()) {
            if (keyOf(config) == key)
                found = config;
        }
    }
    return found;
}

// A sorted array of numeric keys instead of a hash of texts: one block per
// pass, no port name hashed per cabinet, and cabinets that come in the
// configurations' order are found where they are expected.
class StatusModelController::ConfigLookup
{
public:
    void reserve(int size) { m_entries.reserve(std::size_t(size)); }
    // Where a screen's entries begin while they stay in the order added.
    void beginScreen(const ScreenMonitorConfig* screen) { m_starts.insert(screen, int(m_entries.size())); }
    // -1 for a screen that was not added and, after finish had to sort, for any screen; the search
    // then runs without an expected place.
    int firstOf(const ScreenMonitorConfig* screen) const { return m_starts.value(screen, -1); }
    void add(const CabinetMonitorConfig* config, CabinetMonitorConfig* value)
    {
        // The port name becomes a small number first, with true so that a new name is entered. All
        // four address parts then fit into one numeric key that compares without touching text.
        m_entries.push_back(
            Entry{CabinetAddressKeys::key(m_keys.nameId(config->getStrCommPortName(), true), config->getDeviceID(),
                                          config->getNetportID(), config->getConnectID()),
                  value});
    }
    // Of several entries of one key the last one added counts, as a hash
    // filled in order keeps it.
    void finish()
    {
        // Strictly rising keys mean the order is already sorted and holds no repeat. The entries
        // then stay where they were added and the noted screen starts remain right.
        bool rising = true;
        for (std::size_t i = 1; rising && i < m_entries.size(); ++i)
            rising = m_entries[i - 1].key < m_entries[i].key;
        if (rising)
            return;
        // Sorting moves the entries, so the noted starts would point at the wrong places.
        m_starts.clear();
        // The sort has to be stable, because the loop below relies on equal keys keeping the order
        // added. Entries 5 A, 3 B, 5 C become 3 B, 5 A, 5 C, and the second 5 replaces the first,
        // which leaves 3 B, 5 C.
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
        std::vector<Entry> kept;
        kept.reserve(m_entries.size());
        for (const Entry& entry : m_entries) {
            if (!kept.empty() && kept.back().key == entry.key)
                kept.back() = entry;
            else
                kept.push_back(entry);
        }
        m_entries.swap(kept);
    }
    // at: where the cabinet is expected; a miss costs a search.
    CabinetMonitorConfig* find(const CabinetInScreenModelData* cabinet, int at) const
    {
        // Looked up with false, so a search adds no name. A port that no configuration uses gives
        // a negative number, and the cabinet cannot have a configuration.
        const int port = m_keys.nameId(cabinet->getStrComName(), false);
        if (port < 0)
            return nullptr;
        const quint64 wanted
            = CabinetAddressKeys::key(port, cabinet->getDeviceID(), cabinet->getNetPortID(), cabinet->getConnnectID());
        return findAddressKey(m_entries, wanted, at);
    }

private:
    struct Entry
    {
        quint64 key;
        CabinetMonitorConfig* value;
    };
    std::vector<Entry> m_entries;
    QHash<const ScreenMonitorConfig*, int> m_starts;
    CabinetAddressKeys m_keys;
};

void StatusModelController::cabinetConfigIndex(ConfigLookup& index) const
{
    // Lists held by name, not walked as temporaries: a temporary would be
    // detached, its whole array copied, on every pass.
    const QList<ScreenMonitorConfig*> screens = m_monitorConfig->getLsScreenConfigData();
    // Counted ahead so that the entries fit into one allocation.
    int total = 0;
    for (const ScreenMonitorConfig* screen : screens)
        total += screen->getListCabinetsInScreen().size();
    index.reserve(total);
    for (const ScreenMonitorConfig* screen : screens) {
        index.beginScreen(screen);
        const QList<CabinetMonitorConfig*> configs = screen->getListCabinetsInScreen();
        for (CabinetMonitorConfig* config : configs)
            index.add(config, config);
    }
    index.finish();
}

// The first entry of the type decides. A type that is not listed counts as switched off.
bool StatusModelController::getIsSupportType(enum_userConfigure_type type) const
{
    for (ConfigureProperty* entry : m_userConfigure->getListConfigureProperty()) {
        if (entry->getConfigureType() == type)
            return entry->getIsOpen();
    }
    return false;
}

bool StatusModelController::cabinetAverage(CabinetInScreenModelData* cabinet, enum_collectType type,
                                           double* average) const
{
    if (!cabinet)
        return false;
    return averageOf(cabinet->monitorData(), type, getIsSupportType(userConfigHubCard),
                     getIsSupportType(userConfigSmartModule), average);
}

// Averages the valid values of the cards that take part: monitor card, hub and smart module if
// switched on, and the receiving card for temperature but not for humidity. Valid readings of 40
// and 50 beside an invalid third give 90 / 2 = 45. Returns false and leaves average untouched for
// another type or when no card has a valid value, so the division never sees a count of 0.
bool StatusModelController::averageOf(const StatusModelDataSet* set, enum_collectType type, bool hub, bool smart,
                                      double* average)
{
    // Read only: the record's set stays shared with the views' copies, and
    // a card without values is read as defaults, not made.
    const MonitorDataModel* cards[4] = {};
    int used = 0;
    if (type == collectTemperature)
        cards[used++] = set->scannerData();
    else if (type != collectHumidity)
        return false;
    cards[used++] = set->monitorCardData();
    if (hub)
        cards[used++] = set->hubData();
    if (smart)
        cards[used++] = set->smartModuleData();
    double sum = 0;
    int count = 0;
    for (int i = 0; i < used; ++i) {
        const MonitorDataModel* card = cards[i];
        if (type == collectTemperature && card->temperature()->getIsValid()) {
            sum += card->temperature()->getDTempearature();
            ++count;
        } else if (type == collectHumidity && card->humidity()->getIsValid()) {
            sum += card->humidity()->getHumidity();
            ++count;
        }
    }
    if (count == 0)
        return false;
    *average = sum / count;
    return true;
}

// Without a valid value the result is 0.0, which looks the same as a true average of 0. A caller
// that has to tell them apart uses cabinetAverage and its return value.
double StatusModelController::getTempAvergeValue(CabinetInScreenModelData* cabinet, enum_collectType type) const
{
    double average = 0;
    return cabinetAverage(cabinet, type, &average) ? average : 0.0;
}

FansModelData* StatusModelController::getFansModelData(int index, QList<FansModelData*> fans) const
{
    // Read through a const view: a shared list detaches on a plain walk.
    for (FansModelData* fan : qAsConst(fans)) {
        // Compared with the index stored in the record, not with its place in the list, so gaps
        // and another order do no harm. Null entries are passed over.
        if (fan && fan->getFanIndex() == index)
            return fan;
    }
    return nullptr;
}

VoltageExpModelData* StatusModelController::getPowerModelData(int index, QList<VoltageExpModelData*> powers) const
{
    for (VoltageExpModelData* power : qAsConst(powers)) {
        if (power && power->getVoltageExtIndex() == index)
            return power;
    }
    return nullptr;
}

// The result is a number despite the method's name: the key under which the model's capability
// lists the input with this name. The first match is taken, and videoSourceNone stands for an
// unknown model or name.
int StatusModelController::getSignalSourceName(int modelId, QString name) const
{
    const auto capabilities = DevXmlserialize::getInstance()->getDeviceCapMap();
    for (DeviceCapability* capability : capabilities) {
        if (!capability || capability->modelID() != modelId)
            continue;
        for (auto it = capability->m_videoSourceInputs.cbegin(); it != capability->m_videoSourceInputs.cend(); ++it) {
            if (it.value().name == name)
                return it.key();
        }
    }
    return videoSourceNone;
}

void StatusModelController::removeScreenCfg(QList<ScreenUnitModelData*>& screens,
                                            QList<ScreenMonitorConfig*>& configs)
{
    QSet<QString> names;
    for (ScreenUnitModelData* screen : qAsConst(screens))
        names.insert(screen->getStrScreenName());
    for (int i = 0; i < configs.size();) {
        if (names.contains(configs.at(i)->getStrScreenName())) {
            ++i;
            continue;
        }
        // The next entry moves into place i, so i is not advanced here; doing so would skip that
        // entry. The deletion leaves the owner's list with a dead pointer until the caller stores
        // the shortened list back.
        delete configs.takeAt(i);
    }
}

// Deletes the configurations whose cabinet no longer stands in the screen and adds none;
// initMonitorCabinetInfo does the adding afterwards. A null screen or configuration changes
// nothing.
void StatusModelController::removeInvalidCab(ScreenUnitModelData* screen, ScreenMonitorConfig* config)
{
    if (!screen || !config)
        return;
    const QList<CabinetInScreenModelData*> all = screen->getListModelScanCardUnion();
    QList<CabinetMonitorConfig*> list = config->getListCabinetsInScreen();
    // The usual case: each configuration beside its cabinet, none to remove.
    bool inOrder = list.size() <= all.size();
    for (int i = 0; inOrder && i < list.size(); ++i)
        inOrder = sameAddress(list.at(i), all.at(i));
    if (inOrder)
        return;
    // The set of addresses spares a walk through all cabinets for each configuration.
    QSet<CabinetKey> cabinets;
    cabinets.reserve(all.size());
    for (CabinetInScreenModelData* cabinet : all)
        cabinets.insert(keyOf(cabinet));
    for (int i = 0; i < list.size();) {
        if (cabinets.contains(keyOf(list.at(i)))) {
            ++i;
            continue;
        }
        delete list.takeAt(i);
    }
    config->setListCabinetsInScreen(list, false);
}

// Trims the configuration that carries the screen's name. If there is none, it appends an empty
// one with the screen's name and key name, so afterwards the list has an entry for this screen.
void StatusModelController::removeCab(ScreenUnitModelData* screen, QList<ScreenMonitorConfig*>& configs)
{
    for (ScreenMonitorConfig* config : qAsConst(configs)) {
        if (config->getStrScreenName() == screen->getStrScreenName()) {
            removeInvalidCab(screen, config);
            return;
        }
    }
    auto* config = new ScreenMonitorConfig;
    config->setStrScreenName(screen->getStrScreenName());
    config->setStrKeyName(screen->getKeyName());
    configs.append(config);
}

void StatusModelController::updateMonitorScreenInfo()
{
    // A copy of the list but with the same configuration objects. Removals delete those objects
    // and additions go into the copy, so the result has to be stored back at the end.
    QList<ScreenMonitorConfig*> configs = m_monitorConfig->getLsScreenConfigData();
    QList<ScreenUnitModelData*> screens = m_screenModel->getListScreenUnitModelData();
    // Goes first, so that the configurations of vanished screens are gone before those of the
    // remaining screens are trimmed or added.
    if (!configs.isEmpty())
        removeScreenCfg(screens, configs);
    for (ScreenUnitModelData* screen : qAsConst(screens))
        removeCab(screen, configs);
    m_monitorConfig->setLsScreenConfigData(configs, false);
}

// Brings the live configurations in line with the current screens: no screens leave none, vanished
// screens lose theirs, and a new screen gets one from the temporary configuration or a default.
// Cabinets without a configuration are left to initMonitorCabinetInfo.
void StatusModelController::initMonitorConfigData()
{
    QList<ScreenUnitModelData*> screens = m_screenModel->getListScreenUnitModelData();
    if (screens.isEmpty()) {
        QList<ScreenMonitorConfig*> none;
        QList<ScreenMonitorConfig*> held = m_monitorConfig->getLsScreenConfigData();
        m_monitorConfig->setLsScreenConfigData(none, false);
        qDeleteAll(held);
        return;
    }
    // With nothing kept to restore from, a new screen can only get an empty configuration, and the
    // simpler method does that.
    if (m_tempMonitorConfig->getLsScreenConfigData().isEmpty()) {
        updateMonitorScreenInfo();
        return;
    }
    QList<ScreenMonitorConfig*> configs = m_monitorConfig->getLsScreenConfigData();
    removeScreenCfg(screens, configs);
    // Example: screen S vanishes and its live configuration is deleted. When S returns, no live
    // one matches, and the loop below copies the kept one with its thresholds instead of starting
    // from defaults.
    const QList<ScreenMonitorConfig*> temporary = m_tempMonitorConfig->getLsScreenConfigData();
    for (ScreenUnitModelData* screen : qAsConst(screens)) {
        ScreenMonitorConfig* config = nullptr;
        for (ScreenMonitorConfig* live : qAsConst(configs)) {
            if (live->getStrScreenName() == screen->getStrScreenName()) {
                config = live;
                break;
            }
        }
        if (!config) {
            for (ScreenMonitorConfig* kept : temporary) {
                if (kept->getStrScreenName() == screen->getStrScreenName()) {
                    // A new object, because the kept one stays with the temporary configuration
                    // and must survive for the next time the screen returns.
                    config = new ScreenMonitorConfig;
                    *config = *kept;
                    break;
                }
            }
            if (!config) {
                config = new ScreenMonitorConfig;
                config->setStrScreenName(screen->getStrScreenName());
            }
            // Assignment keeps the key name of the target: a new
            // configuration takes the screen's.
            config->setStrKeyName(screen->getKeyName());
            configs.append(config);
        }
        // Also run on a configuration just restored, since the kept copy may name cabinets the
        // screen no longer has.
        removeInvalidCab(screen, config);
    }
    m_monitorConfig->setLsScreenConfigData(configs, false);
}

void StatusModelController::restoreScreenConfigurations()
{
    // The server's copy may hold none for a screen it had not read when it
    // answered. Derived when the copy is taken, not with the notice queued
    // behind it: a check clicked in between would find none to ask.
    if (m_screenModel->getListScreenUnitModelData().isEmpty())
        return;
    // The same three steps in the same order as for Cmd_ScreenData, but without a signal and
    // without raising the flag for current derived data.
    initMonitorConfigData();
    initMonitorCabinetInfo();
    initMonitorStatisticsModelData();
}

// Gives each cabinet without a configuration a new one at its address. It needs the screen
// configurations from initMonitorConfigData: a screen without one is passed over here.
void StatusModelController::initMonitorCabinetInfo()
{
    const QList<ScreenMonitorConfig*> configs = m_monitorConfig->getLsScreenConfigData();
    for (ScreenUnitModelData* screen : m_screenModel->getListScreenUnitModelData()) {
        for (ScreenMonitorConfig* config : configs) {
            if (config->getStrScreenName() != screen->getStrScreenName())
                continue;
            QList<CabinetMonitorConfig*> list = config->getListCabinetsInScreen();
            // Every later notification: the configurations stand in cabinet
            // order, one per cabinet, and none is to be added. The stored
            // list never holds a null or a repeat, so storing it again
            // would change nothing either.
            const QList<CabinetInScreenModelData*> cabinets = screen->getListModelScanCardUnion();
            // More configurations than cabinets still pass, because this step adds and does not
            // remove. Configurations A, B, C beside cabinets A, B need nothing; A, C beside A, B
            // go on, and B is appended.
            bool inOrder = list.size() >= cabinets.size();
            for (int i = 0; inOrder && i < cabinets.size(); ++i)
                inOrder = sameAddress(list.at(i), cabinets.at(i));
            if (inOrder)
                continue;
            QSet<CabinetKey> configured;
            configured.reserve(list.size());
            for (CabinetMonitorConfig* cabinetConfig : qAsConst(list))
                configured.insert(keyOf(cabinetConfig));
            for (CabinetInScreenModelData* cabinet : cabinets) {
                CabinetKey key = keyOf(cabinet);
                if (configured.contains(key))
                    continue;
                auto* cabinetConfig = new CabinetMonitorConfig;
                cabinetConfig->setStrCommPortName(cabinet->getStrComName());
                cabinetConfig->setDeviceID(cabinet->getDeviceID());
                cabinetConfig->setNetportID(cabinet->getNetPortID());
                cabinetConfig->setConnectID(cabinet->getConnnectID());
                // A cabinet already read counts the monitor card it reports,
                // so cards without one raise no fan or supply alarm.
                if (cabinet->getIsOnline() && !cabinet->monitorData()->monitorCardData()->getIsOnline())
                    cabinetConfig->getMonitorCardConfigInfo()->setMonitorCardCount(0);
                list.append(cabinetConfig);
                // Entered at once, so a second cabinet with the same address in this screen does
                // not get another configuration.
                configured.insert(std::move(key));
            }
            config->setListCabinetsInScreen(list, false);
        }
    }
}

void StatusModelController::initSignalSourceModel()
{
    SignalSourceConfig* signalConfig = m_monitorConfig->getSignalSourceConfig();
    // Runs only while the list is empty, so entries that were received or made by an earlier call
    // are not replaced.
    if (!signalConfig || !signalConfig->getListSourceTypeConfig().isEmpty())
        return;
    const auto capabilities = DevXmlserialize::getInstance()->getDeviceCapMap();
    QList<SignalSourceTypeConfig*> entries;
    const auto ports = m_sendCardModel->getMapModelSendCardPort();
    for (SendCardPortModelData* port : ports) {
        if (!port)
            break;
        for (DeviceModelData* device : port->getListModelSendCardUnit()) {
            for (DeviceCapability* capability : capabilities) {
                if (!capability || capability->modelID() != device->getModelID())
                    continue;
                // The count starts again for each capability record and runs on across its kinds
                // of input, so the index numbers the inputs of a device and not those of one kind.
                int signalIndex = 0;
                for (auto it = capability->m_videoSourceInputs.cbegin();
                     it != capability->m_videoSourceInputs.cend(); ++it) {
                    const VideoSourceInput& input = it.value();
                    if (input.number <= 0)
                        continue;
                    // Type 1 gives one entry whatever its number. A type 2 input with number 2
                    // followed by a type 1 input with number 4 gives entries 0 and 1, then the
                    // single entry 2.
                    const int count = input.type == 1 ? 1 : input.number;
                    for (int i = 0; i < count; ++i) {
                        auto* entry = new SignalSourceTypeConfig;
                        entry->setDeviceID(uchar(device->getDeviceId()));
                        entry->setDevModelID(device->getModelID());
                        entry->setStrCommPortName(device->getStrCommPortName());
                        // The helper looks the name up in the capabilities again and returns the
                        // key of the first input with it, which becomes the source type of the
                        // entry.
                        entry->setVideoSourceType(getSignalSourceName(device->getModelID(), input.name));
                        entry->setSignalIndex(uchar(signalIndex++));
                        entries.append(entry);
                    }
                }
            }
        }
    }
    signalConfig->setListSourceTypeConfig(entries, false);
}

// Condenses the signal state and the net port redundancy of a device into one of four status
// values.
void StatusModelController::initDeviceStatus()
{
    SignalSourceConfig* signalConfig = m_monitorConfig->getSignalSourceConfig();
    if (!signalConfig)
        return;
    const auto ports = m_sendCardModel->getMapModelSendCardPort();
    for (SendCardPortModelData* port : ports) {
        if (!port)
            break;
        for (DeviceModelData* device : port->getListModelSendCardUnit()) {
            // Stays true when signal collection is off, so a device is not shown without signal
            // merely because nobody asked it.
            bool hasSignal = true;
            if (signalConfig->getIsCollect()) {
                // A device without its signal record is passed over alone.
                if (!device->getSignalSource())
                    continue;
                // Any status but videoSignalNone counts as a signal, also videoSignalUnread: a
                // device not read yet raises no alarm.
                hasSignal = device->getSignalSource()->getIStatusSignal() != videoSignalNone;
            }
            bool redundant = false;
            if (m_monitorConfig->getIsCollectHotbackupStatus()) {
                for (NetPortHotBackupStatus* status : device->getLsNetPortRedundancyStatus()) {
                    if (status->getIsRedundant()) {
                        redundant = true;
                        break;
                    }
                }
            }
            // One redundant net port is enough. A device with such a port and no signal gets
            // deviceStatusRedundantNoSignal; with hot backup collection off it would get
            // deviceStatusNoSignal.
            if (redundant)
                device->setDeviceStatus(hasSignal ? deviceStatusRedundantWithSignal : deviceStatusRedundantNoSignal);
            else
                device->setDeviceStatus(hasSignal ? deviceStatusNormal : deviceStatusNoSignal);
        }
    }
}

void StatusModelController::initMonitorStatisticsModelData()
{
    // Built once for all screens, so that the cabinets do not each walk the whole configuration.
    // It holds bare pointers and must not be used after the configurations change.
    ConfigLookup index;
    cabinetConfigIndex(index);
    const QList<ScreenUnitModelData*> screens = m_screenModel->getListScreenUnitModelData();
    for (ScreenUnitModelData* screen : screens) {
        if (ScreenMonitorConfig* config = getScreenMonitorConfig(screen->getStrScreenName()))
            countScreen(screen, config, index);
    }
}

void StatusModelController::countScreen(ScreenUnitModelData* screen, ScreenMonitorConfig* config, const ConfigLookup& index)
{
    // The screen's list holds dead pointers from here until the new one is stored, which is why
    // each return below stores a list first, even an empty one.
    qDeleteAll(screen->getListMonitorStatisticsModelData());
    QList<MonitorStatisticsModelData*> records;
    const QList<CabinetInScreenModelData*> cabinets = screen->getListModelScanCardUnion();
    if (cabinets.isEmpty()) {
        screen->setListMonitorStatisticsModelData(records, false);
        return;
    }
    int online = 0;
    for (CabinetInScreenModelData* cabinet : cabinets)
        online += cabinet->getIsOnline() ? 1 : 0;
    // Offline cabinets count as errors: 10 cabinets with 8 online give 8 without warning and 2
    // errors. The items after this one relate to the online cabinets alone.
    records.append(statistics(collectOnline, 0, online, cabinets.size() - online));
    if (online == 0) {
        screen->setListMonitorStatisticsModelData(records, false);
        return;
    }

    // The cabinets that take part: online and configured.
    QVector<QPair<CabinetInScreenModelData*, CabinetMonitorConfig*>> counted;
    counted.reserve(online);
    // The screen's configurations usually come in its cabinets' order, after
    // the screens before it.
    int at = index.firstOf(config);
    for (CabinetInScreenModelData* cabinet : cabinets) {
        // Moves on for offline cabinets too, because they have configurations as well. With the
        // screen starting at 10 and its second cabinet offline, the third is still expected at 12.
        // It is a hint for the search; a screen without a known start passes -1.
        const int here = at < 0 ? -1 : at++;
        if (!cabinet->getIsOnline())
            continue;
        if (CabinetMonitorConfig* cabinetConfig = index.find(cabinet, here))
            counted.append({cabinet, cabinetConfig});
    }
    // Whatever raised no alarm counts as without warning, including online cabinets that an item
    // passes over. With 8 online, 1 warning and 1 error the record says 6, even if some of the 6
    // have no such card.
    auto record = [&](enum_collectType item, const Tally& tally) {
        records.append(statistics(item, tally.warning, online - tally.warning - tally.error, tally.error));
    };

    // Temperature and humidity against one threshold; with source 0 the
    // average of the cards, and no valid value at all is a warning. The
    // feature switches are read once per screen, not per cabinet.
    const bool hub = getIsSupportType(userConfigHubCard);
    const bool smart = getIsSupportType(userConfigSmartModule);
    auto threshold = [&](enum_collectType item, enum_collection_data_source source, double limit) {
        Tally tally;
        for (const auto& entry : qAsConst(counted)) {
            CabinetInScreenModelData* cabinet = entry.first;
            if (source == sourceAverage) {
                double average = 0;
                const bool valid = averageOf(cabinet->monitorData(), item, hub, smart, &average);
                // The limit itself still passes: with a limit of 60, an average of 60 is normal
                // and 60.5 a warning. The validity test comes first, since average stays 0 when
                // there was no value.
                tally.add(!valid || average > limit ? CabinetState::Warning : CabinetState::Normal);
                continue;
            }
            const MonitorDataModel* values = valuesOf(cabinet->monitorData(), source);
            // No single card to read, or a monitor card the configuration says is not there: the
            // cabinet adds nothing and so raises no alarm.
            if (!values || (source == sourceMonitorCard && !hasMonitorCard(entry.second)))
                continue;
            bool valid = false;
            double value = 0;
            if (item == collectTemperature) {
                valid = values->temperature()->getIsValid();
                value = values->temperature()->getDTempearature();
            } else {
                valid = values->humidity()->getIsValid();
                value = values->humidity()->getHumidity();
            }
            tally.add(!valid || value > limit ? CabinetState::Warning : CabinetState::Normal);
        }
        record(item, tally);
    };
    // The records follow in a fixed order after the online one: temperature, humidity, voltage,
    // fans, power supply, gate, smoke and cable.
    threshold(collectTemperature, config->getTempretureConfigInfo()->getDataSource(),
              config->getTempretureConfigInfo()->getThresholdVal());
    threshold(collectHumidity, config->getHumidityConfigInfo()->getDataSource(),
              config->getHumidityConfigInfo()->getThresholdVal());

    {
        const VoltageConfigInfo* item = config->getVoltageConfigInfo();
        Tally tally;
        for (const auto& entry : qAsConst(counted)) {
            const MonitorDataModel* values = valuesOf(entry.first->monitorData(), item->getDataSource());
            if (!values || (item->getDataSource() == sourceMonitorCard && !hasMonitorCard(entry.second)))
                continue;
            const VoltageModelData* voltage = values->voltage();
            const double value = voltage->getDVoltage();
            // Invalid comes first, as its value means nothing, and the error limit comes before
            // the range, as a value below it would usually be a mere warning too. With an error
            // limit of 3.5 and a range of 4 to 6, 3.4 is an error, 4 and 6 are warnings and 5 is
            // normal.
            if (!voltage->getIsValid())
                tally.add(CabinetState::Warning);
            else if (value < item->getThresholdErrorValue())
                tally.add(CabinetState::Error);
            else if (value <= item->getThresholdWarningValMin() || value >= item->getThresholdWarningValMax())
                tally.add(CabinetState::Warning);
        }
        record(collectVoltage, tally);
    }

    {
        Tally tally;
        for (const auto& entry : qAsConst(counted)) {
            const MonitorDataModel* values = entry.first->monitorData()->monitorCardData();
            const FanConfigInfo* fans = entry.second->fans();
            if (!values || !hasMonitorCard(entry.second) || !fans)
                continue;
            const QList<FansModelData*> list = values->getListFanInfo();
            // At least 1, so that a fan configuration with 0 pulses cannot cause a division by
            // zero.
            const int divisor = qMax(1, fans->getPaulsNum());
            for (int i = 0; i < fans->getFanCount(); ++i) {
                const FansModelData* fan = getFansModelData(i, list);
                if (!fan)
                    continue;
                // The stored speed is divided by the pulse number before the comparison: 3000 with
                // 2 pulses gives 1500, which is a warning for a threshold of 1600 and none for
                // 1500.
                if (!fan->getIsValid() || fan->getFanVeloty() / divisor < config->getThresholdPaulsNum()) {
                    tally.add(CabinetState::Warning);
                    // One slow fan marks the whole cabinet. Without the break, two of them would
                    // count it twice and make the figure without warning too small.
                    break;
                }
            }
        }
        record(collectFans, tally);
    }

    {
        Tally tally;
        for (const auto& entry : qAsConst(counted)) {
            const StatusModelDataSet* set = entry.first->monitorData();
            const VoltageConfigInfo* item = entry.second->voltageEx();
            if (!item)
                continue;
            const enum_collection_data_source source = item->getDataSource();
            // Supplies are read from the receiving card or from a configured monitor card; with
            // any other source the cabinet adds nothing.
            if (source != sourceReceivingCard && (source != sourceMonitorCard || !hasMonitorCard(entry.second)))
                continue;
            const QList<VoltageExpModelData*> list = valuesOf(set, source)->getListVoltageExp();
            CabinetState state = CabinetState::Normal;
            // The worst supply decides. A warning does not end the loop, so a later supply can
            // still raise it to an error, while an error ends it and cannot be lowered again.
            for (int i = 0; i < item->getPowerSupplyCount() && state != CabinetState::Error; ++i) {
                const VoltageExpModelData* power = getPowerModelData(i, list);
                if (!power)
                    continue;
                const double value = power->getVoltageExtValue();
                // For the receiving card the reported state decides and the thresholds are not
                // used, so this source yields an error or nothing, never a warning.
                if (source == sourceReceivingCard) {
                    if (!power->getIsValid() || power->getScannerCardVoltExtState() == voltExtFault)
                        state = CabinetState::Error;
                } else if (!power->getIsValid()) {
                    state = CabinetState::Warning;
                } else if (value < item->getThresholdErrorValue()) {
                    state = CabinetState::Error;
                } else if (!(value > item->getThresholdWarningValMin() && value < item->getThresholdWarningValMax())) {
                    state = CabinetState::Warning;
                }
            }
            tally.add(state);
        }
        record(collectPowerSupply, tally);
    }

    // Gate, smoke and cable share this count. They have no error level, and a gate or smoke value
    // that is not valid is treated like an alarm, so a sensor that gives no reading shows up as a
    // warning.
    auto monitorCardAlarm = [&](enum_collectType item) {
        Tally tally;
        for (const auto& entry : qAsConst(counted)) {
            const MonitorDataModel* values = entry.first->monitorData()->monitorCardData();
            if (!values || !hasMonitorCard(entry.second))
                continue;
            bool alarm = false;
            if (item == collectGate)
                alarm = !values->gate()->getIsValid() || values->gate()->getStatusGate();
            else if (item == collectSmoke)
                alarm = !values->smoke()->getIsValid() || values->smoke()->getStausSmoke();
            else
                alarm = cableFault(values);
            tally.add(alarm ? CabinetState::Warning : CabinetState::Normal);
        }
        record(item, tally);
    };
    monitorCardAlarm(collectGate);
    monitorCardAlarm(collectSmoke);
    monitorCardAlarm(collectCable);

    screen->setListMonitorStatisticsModelData(records, false);
}

void StatusModelController::slot_receiveMPNotifyData(bool res, enum_socket_cmd_Type type)
{
    switch (type) {
    case Cmd_ScreenData: {
        // Each step needs the one before: the cabinets' configurations go into the screens'
        // configurations, and the statistics leave out a cabinet that has none.
        initMonitorConfigData();
        initMonitorCabinetInfo();
        initMonitorStatisticsModelData();
        // Cleared again however the receivers return, also by an exception.
        struct Current
        {
            bool& flag;
            explicit Current(bool& f) : flag(f) { flag = true; }
            ~Current() { flag = false; }
        } current(m_derivedDataCurrent);
        emit signal_realTimeModelNotifyData(res, Cmd_ScreenData);
        break;
    }
    case Cmd_ErrorRateData:
        emit signal_errorRateModelNotifyData(res, Cmd_ErrorRateData);
        break;
    case Cmd_SenderVersion:
    case Cmd_ScannerVersion:
    case Cmd_AllVersion:
        emit signal_versionInfoModelNotifyData(res, type);
        break;
    case Cmd_SendCardRefresh:
        // Acts on the first refresh that finds no entries and leaves them alone afterwards, while
        // the device status below is worked out anew on each refresh, before the receivers are
        // told.
        initSignalSourceModel();
        initDeviceStatus();
        emit signal_realTimeModelNotifyData(res, Cmd_SendCardRefresh);
        break;
    case Cmd_SendCardData:
        emit signal_realTimeModelNotifyData(res, Cmd_ScreenData);
        break;
    case Cmd_RefreshResult:
        emit signal_notiftyMonitorDataProcess(Cmd_RefreshResult);
        break;
    default:
        break;
    }
}
