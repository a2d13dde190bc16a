/*
 * Packs a model controller's records into compact JSON and reads such JSON back into a controller.
 * Two pairs of switches pick the routine for a command: monitorClientDeserializeJsonData reads
 * what serializeServerMonitorData writes, and deserializeServerMonitorData reads what
 * monitorClientPackSendRequest writes, so one command can carry different records in each
 * direction. Writers hang copies, or briefly the records themselves, below a local root object and
 * print that tree. Readers load a payload below a local root, find the records by name, relink
 * them where needed and pass them on before the root goes away. modelController is used without a
 * null check, so it has to be set first.
 */
#include "SerializeController.h"
#include "SafeFile.h"

#include "AppointRefreshModel.h"
#include "ErrorRateModelData.h"
#include "FirmwareVersionInfo.h"
#include "HotBackupModelData.h"
#include "LoadDeviceScanCardXml.h"
#include "MonitorConfigData.h"
#include "MonitorRefreshResultMode.h"
#include "MonitorStatisticsModelData.h"
#include "RecordFactories.h"
#include "RecordLists.h"
#include "RecordRelinker.h"
#include "RecordText.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SendCardModelData.h"
#include "StatusModelController.h"
#include "StatusModelLog.h"
#include "StatusModelNames.h"
#include "UserConfigureInfo.h"

#include "SerializeToJson.h"
#include "SerializeToXML.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QVector>
#include <QXmlStreamReader>


namespace {

// The user configuration is a short list of switches; anything far larger
// is not one.
constexpr qint64 MaxUserConfigureBytes = 64 * 1024;
constexpr int MaxUserSwitches = 256;

// One switch as the checker read it. deserializeUserConfigureInfo compares these one by one with
// what the general XML reader made of the same bytes.
struct UserSwitch
{
    int id = 0;
    bool open = false;
};

// The user configuration's own shape, checked before the general XML reader
// sees it: a root "User_Configure_Name" holding only "Configure_Property_Name"
// entries, each with exactly one whole-number "configureType" and one
// "isOpen" of true or false, as plain text. No DTD, no entities, no
// attributes, nothing else. False, with *why, for anything else.
bool checkUserConfigure(const QByteArray& xml, QVector<UserSwitch>* out, QString* why)
{
    QXmlStreamReader reader(xml);
    // Number of open elements: 0 outside the root, 1 inside it, 2 inside a switch, 3 inside a
    // field's value. A start tag is judged by the depth before it is counted, an end tag by the
    // depth after it is taken off.
    int depth = 0;
    UserSwitch current;
    bool hasId = false;
    bool hasFlag = false;
    QString field;
    QString text;
    // Captures the reader by reference, so the line number is where reading stood at the refusal.
    // The text around the reason means *why is never empty after a refusal, and the caller tests
    // just that instead of the return value.
    const auto refuse = [&](const QString& reason) {
        *why = QStringLiteral("%1 (line %2)").arg(reason).arg(reader.lineNumber());
        return false;
    };
    // A parse error makes readNext return Invalid, which lands in the default case, and atEnd then
    // ends the loop. The hasError test after the loop turns it into a refusal; empty input ends
    // the same way.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        // Without a DTD the file cannot declare entities of its own. The predefined ones, such as
        // the one for an ampersand, arrive as ordinary characters.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return refuse(QStringLiteral("declarations and entities are not allowed"));
        case QXmlStreamReader::StartElement: {
            if (!reader.attributes().isEmpty())
                return refuse(QStringLiteral("attributes are not allowed"));
            const QStringRef name = reader.name();
            if (depth == 0 && name != USER_CONFIGURE_NAME)
                return refuse(QStringLiteral("the root is <%1>, not <%2>").arg(name.toString(), USER_CONFIGURE_NAME));
            if (depth == 1) {
                if (name != CONFIGURE_PROPERTY_NAME)
                    return refuse(QStringLiteral("<%1> is not a switch").arg(name.toString()));
                // The list holds the switches completed so far, so a file may have exactly 256 and
                // is refused at the opening tag of the 257th.
                if (out->size() >= MaxUserSwitches)
                    return refuse(QStringLiteral("more than %1 switches").arg(MaxUserSwitches));
                // Starting clean keeps a switch that lacks a field from passing with the value or
                // flag of the switch before it.
                current = UserSwitch();
                hasId = hasFlag = false;
            }
            if (depth == 2) {
                // A known name is refused when its flag is already set, any other name always: a
                // second isOpen yields hasFlag, by then true, and an unknown name yields the
                // literal true.
                if (name == QLatin1String("configureType") ? hasId : name == QLatin1String("isOpen") ? hasFlag : true)
                    return refuse(QStringLiteral("<%1> is unknown or repeated in a switch").arg(name.toString()));
                field = name.toString();
                text.clear();
            }
            if (depth == 3)
                return refuse(QStringLiteral("<%1> nests inside a switch's value").arg(name.toString()));
            ++depth;
            break;
        }
        case QXmlStreamReader::Characters:
            // One value can arrive in several pieces, for instance around a comment, so they are
            // joined until the field closes. Elsewhere only whitespace, such as indentation,
            // passes.
            if (depth == 3)
                text += reader.text();
            else if (!reader.isWhitespace())
                return refuse(QStringLiteral("text outside a switch's value"));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            // After the decrement, depth 2 means that a field has just closed and depth 1 that a
            // whole switch has. At 0 the root has closed and nothing is left to do.
            if (depth == 2) {
                const QString value = text.trimmed();
                if (field == QLatin1String("configureType")) {
                    bool ok = false;
                    // toInt reads base 10 and reports failure for an empty value, for 3.5 and for
                    // numbers outside the range of int.
                    current.id = value.toInt(&ok);
                    if (!ok)
                        return refuse(QStringLiteral("configureType \"%1\" is not a whole number").arg(value.left(40)));
                    hasId = true;
                } else {
                    // The comparison is exact: "True" and "1" are refused, while blanks around the
                    // word have already been trimmed.
                    if (value != QLatin1String("true") && value != QLatin1String("false"))
                        return refuse(QStringLiteral("isOpen \"%1\" is not true or false").arg(value.left(40)));
                    current.open = value == QLatin1String("true");
                    hasFlag = true;
                }
            } else if (depth == 1) {
                // The two fields may come in either order, so completeness can be judged only
                // here. Switches appended before a later refusal stay in out, which is therefore
                // meaningful only when the function returns true.
                if (!hasId || !hasFlag)
                    return refuse(QStringLiteral("a switch without its configureType or isOpen"));
                out->append(current);
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return refuse(reader.errorString());
    return true;
}

// The JSON of a throw-away copy of record, attached below a root of its own.
template <typename T>
QByteArray writeCopy(const T* record)
{
    // prepareForSerializeData is expected to make root the parent of the heap copy, so that root
    // deletes it on return. Working on a copy keeps the controller's own record out of this
    // short-lived tree. record must not be null, as it is dereferenced at once.
    QObject root;
    auto* copy = new T;
    *copy = *record;
    copy->prepareForSerializeData(&root);
    return RecordText::compact(&root);
}

// The payload loaded below root; false for an empty or unreadable one,
// which must leave the controller as it was.
bool load(QObject* root, const QByteArray& payload, const Serializer::ObjectFactory& factory)
{
    // Blanks and line breaks alone count as empty too. This also stops the empty array that the
    // packing switches return for a command they do not list.
    if (payload.trimmed().isEmpty())
        return false;
    return SerializeToJson::loadJson(root, payload, factory);
}

// The connect index restarts on every output, so the output belongs to a
// cabinet's identity: without it cabinets on different outputs of a card
// would take each other's error counts.
QString cabinetKey(const CabinetInScreenModelData* cabinet)
{
    // Port "COM3", device 1, net port 0 and connect index 5 give "COM3", the separator character
    // and "1-0-5". The dashes keep numbers apart that would otherwise run together, such as 1 and
    // 12 against 11 and 2.
    return cabinet->getStrComName() + QLatin1Char('\x1f') + QString::number(cabinet->getDeviceID()) + QLatin1Char('-')
           + QString::number(cabinet->getNetPortID()) + QLatin1Char('-') + QString::number(cabinet->getConnnectID());
}

// The values of an error-rate record, without the object.
struct ErrorRateCounts
{
    ErrorRateCounts() = default;
    explicit ErrorRateCounts(const ErrorRateModelData& record)
        : counts{record.getFirstErrorCount(), record.getSecondErrorCount(), record.getThirdErrorCount(),
                 record.getFourthErrorCount(), record.getFifthErrorCount()}
        , valid(record.getIsValid())
        , collectType(record.getCollectType())
    {
    }

    // Mirrors the constructor: index 0 is the first count and index 4 the fifth in both, so the
    // two have to change together.
    void applyTo(ErrorRateModelData* record) const
    {
        record->setFirstErrorCount(counts[0]);
        record->setSecondErrorCount(counts[1]);
        record->setThirdErrorCount(counts[2]);
        record->setFourthErrorCount(counts[3]);
        record->setFifthErrorCount(counts[4]);
        record->setIsValid(valid);
        record->setCollectType(collectType);
    }

    int counts[5] = {-1, -1, -1, -1, -1};
    bool valid = false;
    int collectType = collectErrorRate;
};

// One screen as loaded: the record and its cabinets, values in place.
struct LoadedScreen
{
    // These pointers lead into the object tree of the payload, which keeps ownership. They are
    // valid only while its root lives.
    ScreenUnitModelData* screen = nullptr;
    QList<CabinetInScreenModelData*> cabinets;
};

// What a cabinet's readings are made of: the card model and, per card, the
// numbers of fans, supply channels and cable groups.
bool sameKind(const CabinetInScreenModelData* held, const CabinetInScreenModelData* loaded)
{
    if (held->getDeviceModelId() != loaded->getDeviceModelId())
        return false;
    const StatusModelDataSet* a = held->monitorData();
    const StatusModelDataSet* b = loaded->monitorData();
    // Both arrays name the four cards in the same order because they are compared by index. Two
    // fans held against three loaded on the hub, for example, make the cabinet another kind, and
    // the screens are then rebuilt instead of written in place.
    const MonitorDataModel* cardsA[] = {a->scannerData(), a->monitorCardData(), a->hubData(), a->smartModuleData()};
    const MonitorDataModel* cardsB[] = {b->scannerData(), b->monitorCardData(), b->hubData(), b->smartModuleData()};
    for (int i = 0; i < 4; ++i) {
        if (cardsA[i]->getListFanInfo().size() != cardsB[i]->getListFanInfo().size()
            || cardsA[i]->getListVoltageExp().size() != cardsB[i]->getListVoltageExp().size()
            || cardsA[i]->getListCableConnectModelData().size() != cardsB[i]->getListCableConnectModelData().size())
            return false;
    }
    return true;
}

// True when the loaded screens are the held ones: the same screens in the
// same order, each with the same cabinets (port, device, net port, connect
// index) in the same order and of the same kinds.
bool sameShape(const QList<ScreenUnitModelData*>& held, const QList<LoadedScreen>& loaded)
{
    if (held.size() != loaded.size())
        return false;
    // Screens and cabinets are paired by position and not searched for, so the same cabinets in
    // another order count as another shape. sameKind comes last and runs only for a pair whose
    // identity already matches.
    for (int s = 0; s < held.size(); ++s) {
        const ScreenUnitModelData* screen = held.at(s);
        const LoadedScreen& other = loaded.at(s);
        // A null held screen has no record to write into, so it forces the rebuild.
        if (!screen || screen->getStrScreenName() != other.screen->getStrScreenName())
            return false;
        const QList<CabinetInScreenModelData*> cabinets = screen->getListModelScanCardUnion();
        if (cabinets.size() != other.cabinets.size())
            return false;
        for (int c = 0; c < cabinets.size(); ++c) {
            const CabinetInScreenModelData* a = cabinets.at(c);
            const CabinetInScreenModelData* b = other.cabinets.at(c);
            if (a->getConnnectID() != b->getConnnectID() || a->getDeviceID() != b->getDeviceID()
                || a->getNetPortID() != b->getNetPortID() || a->getStrComName() != b->getStrComName()
                || !sameKind(a, b))
                return false;
        }
    }
    return true;
}

// The loaded values written into the held records, which keep their
// objects (and the order their screens sorted them in).
void writeInPlace(const QList<ScreenUnitModelData*>& held, const QList<LoadedScreen>& loaded)
{
    // Needs a preceding sameShape that returned true: the indexes into loaded are not checked
    // here, and neither is a held screen for null.
    for (int s = 0; s < held.size(); ++s) {
        ScreenUnitModelData* screen = held.at(s);
        const LoadedScreen& other = loaded.at(s);
        screen->setCheckValue(other.screen->getCheckValue());
        const QList<CabinetInScreenModelData*> cabinets = screen->getListModelScanCardUnion();
        // Assigning through the pointers keeps each cabinet at its address, so code that holds
        // such a pointer sees the new values.
        for (int c = 0; c < cabinets.size(); ++c)
            *cabinets.at(c) = *other.cabinets.at(c);
        // As a rebuilt screen: the statistics are derived again from the new values.
        const QList<MonitorStatisticsModelData*> statistics = screen->getListMonitorStatisticsModelData();
        // The screen's list is emptied before the old statistics are deleted, so it does not keep
        // pointers to freed objects.
        screen->setListMonitorStatisticsModelData({}, false);
        qDeleteAll(statistics);
    }
}

} // namespace

SerializeController::SerializeController()
    : QObject(nullptr)
{
}

QByteArray SerializeController::serializeConfigData()
{
    modelController->setMonitorConfigData(modelController->getMonitorConfigData());
    return writeCopy(modelController->getMonitorConfigData());
}

QByteArray SerializeController::serializeScreenData()
{
    return writeCopy(modelController->getScreenModeData());
}

QByteArray SerializeController::serializeSendCardData()
{
    return writeCopy(modelController->getSendCardModelData());
}

QByteArray SerializeController::serializeMonitorData()
{
    QObject root;
    return RecordText::compact(&root);
}

QByteArray SerializeController::serializeErrorRateData()
{
    return writeCopy(modelController->getErrorRateModelData());
}

QByteArray SerializeController::serializeHotBackupData()
{
    return writeCopy(modelController->getHotBackupModelData());
}

QByteArray SerializeController::serializeRefreshResultMode()
{
    return writeCopy(modelController->getRefreshResult());
}

// Sends the one current model, while deserializeAppointRefreshModel on the receiving side appends
// it to a list.
QByteArray SerializeController::serializeAppointRefreshModel()
{
    return writeCopy(modelController->getAppointRefreshModel());
}

QByteArray SerializeController::serializeDeviceInfo()
{
    // The entries themselves are lent to the root and taken back.
    QObject root;
    const QList<FirmwareVersionInfo*> entries = modelController->getListFirmwareVersionInfo();
    for (FirmwareVersionInfo* entry : entries)
        entry->prepareForSerializeData(&root);
    const QByteArray bytes = RecordText::compact(&root);
    // A QObject deletes its children when it is destroyed. Without this loop, root would take the
    // controller's own firmware entries with it on return. The programs are detached from their
    // entries as well, which leaves the records without parents.
    for (FirmwareVersionInfo* entry : entries) {
        entry->setParent(nullptr);
        for (ProgramModelData* program : entry->getListProgramInfo())
            program->setParent(nullptr);
    }
    return bytes;
}

QByteArray SerializeController::serializeUserConfigureInfo()
{
    // Its own preparation leaves its parent alone: the copy is hung below
    // the root here, its switches below it.
    QObject root;
    auto* copy = new UserConfigureInfo;
    *copy = *modelController->getUserConfigureInfo();
    copy->setParent(&root);
    copy->prepareForSerializeData(&root);
    return RecordText::compact(&root);
}

void SerializeController::deserializeConfigData(const QByteArray& payload)
{
    QObject root;
    if (!load(&root, payload, RecordFactories::configuration()))
        return;
    // The records found belong to the local root and die with it, so the setter gets a pointer
    // that is good only during the call. If a payload holds several, each is relinked and passed
    // on in turn.
    for (MonitorConfigData* config : RecordRelinker::find<MonitorConfigData>(&root, MONITOR_CONFIG_DATA_NAME)) {
        RecordRelinker::configuration(config);
        modelController->setMonitorConfigData(config);
    }
}

// Cmd_ScreenData arrives here with withErrorRate false, Cmd_ErrorRateData with true. When it is
// false, the receiving-card counts come from the cabinets already held and not from the payload,
// so a plain screen update does not wipe the last error reading.
void SerializeController::deserializeScreenData(const QByteArray& payload, bool withErrorRate)
{
    QObject root;
    if (!load(&root, payload, RecordFactories::screens(QStringLiteral("ScreenModelData"))))
        return;
    const QList<ScreenModelData*> models = RecordRelinker::find<ScreenModelData>(&root, QStringLiteral("ScreenModelData"));
    // A readable payload without a model also changes nothing, since this return comes before any
    // record is touched.
    if (models.isEmpty())
        return;

    // The receiving-card error counts of the previous model by cabinet
    // identity: the first match within a screen, a later screen's match
    // replacing it.
    QHash<QString, ErrorRateCounts> previous;
    // Gathered before the first write, because the old counts are gone once the held cabinets are
    // overwritten or replaced.
    if (!withErrorRate) {
        for (ScreenUnitModelData* screen : modelController->getScreenModeData()->getListScreenUnitModelData()) {
            QHash<QString, ErrorRateCounts> firstInScreen;
            for (CabinetInScreenModelData* cabinet : screen->getListModelScanCardUnion()) {
                const QString key = cabinetKey(cabinet);
                if (!firstInScreen.contains(key))
                    firstInScreen.insert(key, ErrorRateCounts(*cabinet->monitorData()->scannerMonitorData()->getErrorRateModelData()));
            }
            // If one cabinet has counts 3 and then 4 within the first screen and 9 in the second,
            // firstInScreen keeps 3 for the first screen, and insert then replaces it with 9.
            for (auto it = firstInScreen.cbegin(); it != firstInScreen.cend(); ++it)
                previous.insert(it.key(), it.value());
        }
    }

    for (ScreenModelData* model : models) {
        QList<LoadedScreen> loaded;
        for (ScreenUnitModelData* screen : RecordRelinker::find<ScreenUnitModelData>(model, QStringLiteral("ScreenUnitModelData"))) {
            LoadedScreen entry;
            entry.screen = screen;
            for (CabinetInScreenModelData* cabinet :
                 RecordRelinker::find<CabinetInScreenModelData>(screen, QStringLiteral("CabinetInScreenModelData"))) {
                // The loader leaves the readings in child sets of the cabinet. They are relinked
                // and given their error counts first and only then assigned to the cabinet's own
                // set; in the other order the own set would miss both steps.
                StatusModelDataSet* own = cabinet->getMonitorDataModel();
                for (StatusModelDataSet* set : RecordRelinker::find<StatusModelDataSet>(cabinet, QStringLiteral("StatusModelDataSet"))) {
                    RecordRelinker::cabinetSet(set, set, withErrorRate);
                    if (!withErrorRate
                        && !RecordRelinker::find<MonitorDataModel>(set, SCANNER_DATA_MODEL_NAME).isEmpty()) {
                        // Offline or new cabinets start unread.
                        ErrorRateModelData counts;
                        // A cabinet held with a first count of 7 and loaded as online gets 7
                        // again. Loaded as offline, or with a key that was not held before, it
                        // gets the values of a newly made ErrorRateModelData.
                        const auto kept = previous.constFind(cabinetKey(cabinet));
                        if (cabinet->getIsOnline() && kept != previous.constEnd())
                            kept->applyTo(&counts);
                        set->scannerMonitorData()->setErrorRateModelData(&counts);
                    }
                    *own = *set;
                }
                entry.cabinets.append(cabinet);
            }
            loaded.append(entry);
        }
        // A reading of the screens already held goes into their records; any
        // other shape replaces them.
        ScreenModelData* target = modelController->getScreenModeData();
        // Fetched again for each model, because the round before may have replaced the screens.
        const QList<ScreenUnitModelData*> held = target->getListScreenUnitModelData();
        if (sameShape(held, loaded)) {
            writeInPlace(held, loaded);
            continue;
        }
        QList<ScreenUnitModelData*> screens;
        for (LoadedScreen& entry : loaded) {
            // The screen's cabinets become copies of the loaded ones; the
            // loaded ones stay below the root, which frees them.
            QList<CabinetInScreenModelData*> copies = RecordLists::copies(entry.cabinets);
            entry.screen->setListModelScanCardUnion(copies);
            screens.append(entry.screen);
        }
        // The loaded screens go away with the root as well, so the controller is given copies.
        QList<ScreenUnitModelData*> copies = RecordLists::copies(screens);
        target->setListScreenUnitModelData(copies, true);
    }
}

void SerializeController::deserializeSendCardData(const QByteArray& payload)
{
    QObject root;
    if (!load(&root, payload, RecordFactories::sendCards()))
        return;
    // The send cards are relinked into a fresh record, not within the loaded one. It lives for one
    // round of the loop, so its address is good only during the setter call.
    for (SendCardModelData* model : RecordRelinker::find<SendCardModelData>(&root, SENDCARD_DATA_MODEL_NAME)) {
        SendCardModelData fresh;
        RecordRelinker::sendCards(model, &fresh);
        modelController->setSendCardModelData(&fresh);
    }
}

void SerializeController::deserializeDeviceInfo(const QByteArray& payload)
{
    QObject root;
    if (!load(&root, payload, RecordFactories::firmware()))
        return;
    // Unlike getInfoVaild, this replaces the whole list, and a readable payload without entries
    // sets an empty one. The loaded entries are freed with the root, so heap copies are collected.
    QList<FirmwareVersionInfo*> entries;
    for (FirmwareVersionInfo* entry : RecordRelinker::find<FirmwareVersionInfo>(&root, QStringLiteral("FirmwareVersionInfo"))) {
        auto* copy = new FirmwareVersionInfo;
        *copy = *entry;
        // The programs are looked up below the loaded entry, where the loader put them, and
        // copied, since the originals do not outlive this call.
        copy->setListProgramInfo(RecordLists::copies(
            RecordRelinker::find<ProgramModelData>(entry, QStringLiteral("ProgramModelData"))));
        entries.append(copy);
    }
    modelController->setListFirmwareVersionInfo(entries, false);
}

void SerializeController::deserializeErrorRateData(const QByteArray& payload)
{
    QObject root;
    if (!load(&root, payload, RecordFactories::errorRate()))
        return;
    for (ErrorRateModelData* record : RecordRelinker::find<ErrorRateModelData>(&root, QStringLiteral("ErrorRateModelData")))
        modelController->setErrorRateModelData(record);
}

void SerializeController::deserializeHotBackupData(const QByteArray& payload)
{
    // Here the record itself is the root of the load, so the links are found below it and have to
    // be set as its list before it is passed on.
    HotBackupModelData record;
    if (!load(&record, payload, RecordFactories::hotBackup()))
        return;
    const QList<BackInfoModelData*> links = RecordRelinker::find<BackInfoModelData>(&record, BACKINFO_DATA_MODEL_NAME);
    record.setListModelSendCardRedundancy(links);
    modelController->setHotBackupModelData(&record);
}

void SerializeController::deserializeRefreshResultMode(const QByteArray& payload)
{
    QObject root;
    if (!load(&root, payload, RecordFactories::refreshResult()))
        return;
    for (MonitorRefreshResultMode* record :
         RecordRelinker::find<MonitorRefreshResultMode>(&root, QStringLiteral("MonitorRefreshResultMode")))
        modelController->setRefreshResult(record);
}

void SerializeController::deserializeAppointRefreshModel(const QByteArray& payload)
{
    QObject root;
    if (!load(&root, payload, RecordFactories::appointRefresh()))
        return;
    // Received requests are added behind those already waiting; nothing here removes repeats, so
    // the same payload read twice gives two entries.
    QList<AppointRefreshModel*> list = modelController->getAppointRefreshList();
    list += RecordLists::copies(RecordRelinker::find<AppointRefreshModel>(&root, QStringLiteral("AppointRefreshModel")));
    modelController->setAppointRefreshList(list);
}

void SerializeController::deserializeUserConfigureInfo()
{
    deserializeUserConfigureInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/config/userConfigure.xml"));
}

void SerializeController::deserializeUserConfigureInfo(const QString& path)
{
    UserConfigureInfo record;
    // An empty text means that all steps so far succeeded, and each step runs only while it is
    // empty. The record reaches the controller in every case, so a failure also replaces switches
    // loaded earlier.
    QString why;
    QVector<UserSwitch> checked;
    QByteArray xml;
    // A FIFO or a device in its place is refused before it is opened.
    SafeFile::read(path, MaxUserConfigureBytes, &xml, &why);
    if (why.isEmpty())
        checkUserConfigure(xml, &checked, &why);
    if (why.isEmpty()) {
        // Works on the bytes already checked and not on the file again, so a change on disk
        // between the two readings has no effect.
        SerializeToXML reader;
        if (!reader.loadXml(&record, xml, RecordFactories::userConfigure()))
            why = QStringLiteral("the XML reader refused it");
    }
    if (why.isEmpty()) {
        QList<ConfigureProperty*> entries = RecordRelinker::find<ConfigureProperty>(&record, CONFIGURE_PROPERTY_NAME);
        record.setListConfigureProperty(entries);
        // What the loader made must be what the check read, entry for entry.
        const QList<ConfigureProperty*> loaded = record.getListConfigureProperty();
        // A different size leaves same false and skips the loop, which keeps the index within both
        // lists. Entries are compared by position, so a changed order counts as a difference.
        bool same = loaded.size() == checked.size();
        for (int i = 0; same && i < loaded.size(); ++i)
            same = loaded.at(i)->getConfigureType() == checked.at(i).id && loaded.at(i)->getIsOpen() == checked.at(i).open;
        if (!same)
            why = QStringLiteral("the loaded switches differ from the file's");
    }
    if (!why.isEmpty()) {
        // Half a file must not switch anything on: every feature stays off.
        qCWarning(lcStatusModel).noquote() << "the user configuration" << path << "is not used:" << why
                                           << "- every feature switch is off";
        // The load may already have put entries into the record before a later step failed, so the
        // list is emptied explicitly.
        QList<ConfigureProperty*> none;
        record.setListConfigureProperty(none);
    }
    modelController->setUserConfigureInfo(&record);
}

void SerializeController::deserializeDeviceScanCard()
{
    modelController->getLoadDeviceScanCard()->loadDevicesFromXML(QCoreApplication::applicationDirPath()
                                                                  + QStringLiteral("/receivingCard"));
}

// Overwrites the first held entry that stands for the same device, or appends a copy when there is
// none. The caller keeps its object either way.
void SerializeController::getInfoVaild(FirmwareVersionInfo* info)
{
    if (!info)
        return;
    QList<FirmwareVersionInfo*> list = modelController->getListFirmwareVersionInfo();
    for (FirmwareVersionInfo* entry : qAsConst(list)) {
        bool same = entry->getDeviceType() == info->getDeviceType() && entry->getIDeviceID() == info->getIDeviceID()
            && entry->getStrPortName() == info->getStrPortName();
        // Port and device number identify a sender; a scanner also needs its net port and connect
        // index. Scanners with connect index 5 and 6 on one sender stay two entries, while a
        // second report for index 5 overwrites the first. Other device types never match and are
        // always appended.
        if (entry->getDeviceType() == deviceTypeScanner)
            same = same && entry->getIConnectID() == info->getIConnectID()
                && entry->getINetPortID() == info->getINetPortID();
        else if (entry->getDeviceType() != deviceTypeSender)
            same = false;
        if (same) {
            // The caller may pass an entry taken from this very list, which then needs no copying.
            if (entry != info)
                *entry = *info;
            return;
        }
    }
    auto* copy = new FirmwareVersionInfo;
    *copy = *info;
    // list is a local copy of the controller's list, so the addition takes effect only through the
    // setter below.
    list.append(copy);
    modelController->setListFirmwareVersionInfo(list, false);
}

QByteArray SerializeController::serializeServerMonitorData(enum_socket_cmd_Type type)
{
    switch (type) {
    case Cmd_MonitorConfig:
        return serializeConfigData();
    case Cmd_MonitorData:
        return serializeMonitorData();
    // Both commands send the whole screen tree. The client tells them apart by the command alone
    // and takes the error counts from the payload only for Cmd_ErrorRateData.
    case Cmd_ScreenData:
    case Cmd_ErrorRateData:
        return serializeScreenData();
    case Cmd_SenderVersion:
    case Cmd_ScannerVersion:
    case Cmd_AllVersion:
        return serializeDeviceInfo();
    case Cmd_HotBackupData:
        return serializeHotBackupData();
    case Cmd_SendCardRefresh:
    case Cmd_SendCardData:
        return serializeSendCardData();
    case Cmd_RefreshResult:
        return serializeRefreshResultMode();
    case Cmd_UserConfigure:
        return serializeUserConfigureInfo();
    default:
        return QByteArray();
    }
}

QByteArray SerializeController::monitorClientPackSendRequest(enum_socket_cmd_Type type)
{
    switch (type) {
    case Cmd_MonitorConfig:
        return serializeConfigData();
    case Cmd_MonitorData:
        return serializeMonitorData();
    // In this direction the command carries a refresh request, not error counts;
    // deserializeServerMonitorData reads it accordingly.
    case Cmd_ErrorRateData:
        return serializeAppointRefreshModel();
    case Cmd_SenderVersion:
    case Cmd_ScannerVersion:
    case Cmd_AllVersion:
        return serializeDeviceInfo();
    case Cmd_ReconnectDevice:
    case Cmd_SendCardData:
        return serializeSendCardData();
    default:
        return QByteArray();
    }
}

void SerializeController::deserializeServerMonitorData(enum_socket_cmd_Type type, const QByteArray& payload)
{
    switch (type) {
    case Cmd_MonitorConfig:
        deserializeConfigData(payload);
        break;
    case Cmd_MonitorData:
        deserializeMonitorData(payload);
        break;
    case Cmd_ErrorRateData:
        deserializeAppointRefreshModel(payload);
        break;
    case Cmd_AllVersion:
        deserializeDeviceInfo(payload);
        break;
    case Cmd_HotBackupData:
        deserializeHotBackupData(payload);
        break;
    case Cmd_SendCardData:
        deserializeSendCardData(payload);
        break;
    // Commands not listed, among them Cmd_ScreenData and Cmd_RefreshResult, leave the records
    // untouched.
    default:
        break;
    }
}

void SerializeController::monitorClientDeserializeJsonData(enum_socket_cmd_Type type, const QByteArray& payload)
{
    switch (type) {
    case Cmd_MonitorConfig:
        deserializeConfigData(payload);
        // Runs after the new configuration is in the controller, and also when the payload was
        // refused, since deserializeConfigData does not report a result.
        modelController->restoreScreenConfigurations();
        break;
    case Cmd_MonitorData:
        deserializeMonitorData(payload);
        break;
    case Cmd_ScreenData:
        deserializeScreenData(payload, false);
        break;
    case Cmd_ErrorRateData:
        deserializeScreenData(payload, true);
        break;
    case Cmd_SenderVersion:
    case Cmd_ScannerVersion:
    case Cmd_AllVersion:
        deserializeDeviceInfo(payload);
        break;
    case Cmd_SendCardRefresh:
    case Cmd_SendCardData:
        deserializeSendCardData(payload);
        break;
    case Cmd_RefreshResult:
        deserializeRefreshResultMode(payload);
        break;
    default:
        break;
    }
}
