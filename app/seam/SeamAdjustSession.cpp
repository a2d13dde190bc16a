/*
 * Keeps private copies of the chosen screens and runs the seam adjustment on them: opening,
 * reading held factors, sending, erasing, solidifying and closing. For a screen index,
 * buildModel() comes first and buildControl() second, because the queue works on the model;
 * initialize() then starts the queues. Values go into the model's zones or through the queue to
 * the cards, while JSON working copies on disk let a later session resume. Replies come back with
 * the control as sender, and indexOfControl() turns that into a screen. Most editing calls act on
 * the current screen, and the sent, solidified and saved flags decide what closing asks.
 */
#include "SeamAdjustSession.h"

#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "CardName.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamCabinetKey.h"
#include "SeamDataControl.h"
#include "SeamDataSerializer.h"
#include "SeamLog.h"
#include "SeamWorkFolders.h"

#include "CabinetInfo.h"
#include "CardAnswerCheck.h"
#include "DeviceBaseInfo.h"
#include "ScreenDataInEditZone.h"

#include "SafeFile.h"
#include "SignalWait.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

// Owns everything reached through its pointers. The model and control stay null until buildModel()
// and buildControl() fill them, so the code that uses them tests for null first.
struct SeamAdjustSession::Screen
{
    QUuid screenId;
    // The keys are owned copies and the values are the positions taken from the source screen. The
    // map is ordered by pointer address, so its iteration order means nothing.
    QMap<DeviceBaseInfo*, QPoint> devices;
    QList<CabinetInfo*> cabinets;
    SeamAdjustDataModel* model = nullptr;
    SeamDataControl* control = nullptr;
    // Set from whether a send started, not from whether the cards took it; a send that fails later
    // has to be taken back through setSent().
    bool sent = false;
    // Set as soon as solidifying starts and withdrawn by finishSolidify() when the write failed or
    // a card did not answer.
    bool solidified = false;
    bool saved = false;
    bool opening = false; // its opening started
    // Raised by readSelectedHeld() when the queue is busy with other work, and consumed by
    // readPendingHeld().
    bool heldPending = false; // a read of the selection waits for the control

    ~Screen()
    {
        // The control and the model go before the cabinets they point to.
        delete control;
        delete model;
        qDeleteAll(cabinets);
        qDeleteAll(devices.keys());
    }
};

SeamAdjustSession::SeamAdjustSession(const QString& root, QObject* parent)
    : QObject(parent)
    , m_folders(std::make_unique<SeamWorkFolders>(root))
{
    // The result is not looked at here; the methods that write working copies ask isUsable()
    // before they touch a folder.
    m_folders->prepare();
}

SeamAdjustSession::~SeamAdjustSession()
{
    // The records are held by raw pointer, so they would leak if the list simply went out of
    // scope.
    release();
}

// --- screens -----------------------------------------------------------------

void SeamAdjustSession::takeScreens(const QList<ScreenDataInEditZone*>& screens)
{
    // Records are appended to those already held, so release() has to come first when a new choice
    // of screens is to replace the old one.
    for (const ScreenDataInEditZone* source : screens) {
        if (!source)
            continue;
        // Devices and cabinets are copied one by one, so the session keeps working on its own
        // objects when the source list changes or is freed.
        auto* record = new Screen;
        record->screenId = source->uuid;
        for (auto it = source->devicePoints.cbegin(); it != source->devicePoints.cend(); ++it)
            if (it.key())
                record->devices.insert(new DeviceBaseInfo(*it.key()), it.value());
        for (const CabinetInfo* cabinet : source->cabinets)
            if (cabinet)
                record->cabinets << new CabinetInfo(*cabinet);
        m_screens << record;
    }
}

bool SeamAdjustSession::isBlank() const
{
    // One screen without cabinets counts as blank, but two such screens do not.
    return m_screens.isEmpty() || (m_screens.size() == 1 && m_screens.first()->cabinets.isEmpty());
}

bool SeamAdjustSession::hasWorkingCopies() const
{
    if (!m_folders->isUsable())
        return false;
    // Only the model folder is looked at, so a screen with nothing but a sent or hardware copy
    // does not count. The file name without its last suffix must equal the screen's uuid text.
    for (const QString& file : m_folders->files(m_folders->modelFolder())) {
        const QString base = QFileInfo(file).completeBaseName();
        for (const Screen* record : m_screens)
            if (base == record->screenId.toString())
                return true;
    }
    return false;
}

// Leaves the screen without a control, so buildControl() has to follow before anything can be
// sent. Zone pointers taken from the earlier model are invalid afterwards.
SeamAdjustDataModel* SeamAdjustSession::buildModel(int index)
{
    Screen* record = screen(index);
    if (!record)
        return nullptr;
    // A queue never outlives the model it reads.
    delete record->control;
    record->control = nullptr;
    delete record->model;
    record->model = new SeamAdjustDataModel(record->cabinets, record->devices);
    return record->model;
}

// Needs the model from buildModel() and returns null without it. Calling it again replaces the
// queue but keeps the model, whose zones are set anew.
SeamDataControl* SeamAdjustSession::buildControl(int index)
{
    Screen* record = screen(index);
    if (!record || !record->model)
        return nullptr;
    SeamAdjustDataModel* model = record->model;
    const QString screenId = record->screenId.toString();
    QList<AdjustRectZone*> zones;
    QList<CabinetAdjustKeeper*> sent;
    QList<CabinetAdjustKeeper*> saved;
    if (m_loadWorkingCopies) {
        QString why;
        // A missing file leaves the reason empty and is no refusal, so the next copy is still
        // read. Once a reason is set, the remaining files are skipped and what was read so far is
        // freed below.
        zones = readZoneFile(index, &why);
        if (why.isEmpty())
            sent = readKeeperFile(SeamWorkFolders::fileIn(m_folders->sendFolder(), screenId), index, &why);
        if (why.isEmpty())
            saved = readKeeperFile(SeamWorkFolders::fileIn(m_folders->hwDataFolder(), screenId), index, &why);
        if (!why.isEmpty()) {
            // The three copies are one state of the screen's cards: a part
            // of it would show or rewrite what the cards never held.
            qCWarning(lcSeam).noquote() << "the working copies of screen" << screenId << "were refused:" << why;
            m_refusedWorkingCopies << why;
            qDeleteAll(zones);
            zones.clear();
            qDeleteAll(sent);
            sent.clear();
            qDeleteAll(saved);
            saved.clear();
        }
    }
    // An empty list stands for no file, a refused file or loading switched off; in each case the
    // model makes its own starting zones.
    if (!zones.isEmpty())
        model->setRectZoneList(zones);
    else
        model->resetRectZones();

    // Both copies are created even when nothing was read, so the queue has a place for what it
    // sends and saves.
    auto* sentModel = new SeamAdjustDataSentModel(sent, model);
    auto* savedModel = new SeamAdjustHWDataSaveModel(saved, model);
    // The keepers read belong to their copy (also those merged into another
    // of the same cabinet), and go with it.
    for (CabinetAdjustKeeper* keeper : qAsConst(sent))
        keeper->setParent(sentModel);
    for (CabinetAdjustKeeper* keeper : qAsConst(saved))
        keeper->setParent(savedModel);
    delete record->control;
    auto* control = new SeamDataControl(model, sentModel, savedModel, m_proxy);
    record->control = control;
    // Each step of the initialisation says whether the screen is ready.
    connect(control, &SeamDataControl::signal_initializeFinished, this,
            [control](QObject*, bool ok) { control->setInitialized(ok); });
    return control;
}

void SeamAdjustSession::release()
{
    // The running card check goes first: its callback would otherwise report for a screen index
    // that no longer exists.
    delete m_solidCheck;
    m_solidCheck = nullptr;
    qDeleteAll(m_screens);
    m_screens.clear();
    m_current = 0;
    // Loading working copies is switched off again, so it has to be requested anew before the next
    // buildControl() if the files are to be read.
    m_loadWorkingCopies = false;
    m_refusedWorkingCopies.clear();
}

QString SeamAdjustSession::screenIdOf(int index) const
{
    // The uuid text also names the screen's working copy files, so its form must stay the same
    // between runs or the files are no longer found.
    const Screen* record = screen(index);
    return record ? record->screenId.toString() : QString();
}

SeamAdjustDataModel* SeamAdjustSession::model(int index) const
{
    const Screen* record = screen(index);
    return record ? record->model : nullptr;
}

SeamDataControl* SeamAdjustSession::control(int index) const
{
    const Screen* record = screen(index);
    return record ? record->control : nullptr;
}

int SeamAdjustSession::indexOfControl(QObject* control) const
{
    // The null test matters: a screen without a control holds a null pointer too, and would
    // otherwise match a null sender.
    for (int i = 0; i < m_screens.size(); ++i)
        if (control && m_screens.at(i)->control == control)
            return i;
    return -1;
}

bool SeamAdjustSession::hasAdjustedSeams() const
{
    // Looks at the current screen alone; closeChecks() makes the same test over all screens.
    if (SeamAdjustDataModel* shown = currentModel())
        for (const AdjustRectZone* zone : shown->getRectZoneList())
            if (!zone->getAdjustSeamList().isEmpty())
                return true;
    return false;
}

bool SeamAdjustSession::hasTargetSeams() const
{
    if (SeamAdjustDataModel* shown = currentModel())
        for (const AdjustRectZone* zone : shown->getRectZoneList())
            if (!zone->getTargetSeamList().isEmpty())
                return true;
    return false;
}

bool SeamAdjustSession::isSent(int index) const
{
    const Screen* record = screen(index);
    return record && record->sent;
}

bool SeamAdjustSession::isSolidified(int index) const
{
    const Screen* record = screen(index);
    return record && record->solidified;
}

bool SeamAdjustSession::isSaved(int index) const
{
    const Screen* record = screen(index);
    return record && record->saved;
}

void SeamAdjustSession::setSent(int index, bool sent)
{
    if (Screen* record = screen(index))
        record->sent = sent;
}

void SeamAdjustSession::setSolidified(int index, bool solidified)
{
    if (Screen* record = screen(index))
        record->solidified = solidified;
}

void SeamAdjustSession::setSaved(int index, bool saved)
{
    if (Screen* record = screen(index))
        record->saved = saved;
}

// --- opening -----------------------------------------------------------------

int SeamAdjustSession::initialize()
{
    // Lets takeInitFailure() return true once more for this new round.
    m_initReplies = 0;
    int started = 0;
    for (Screen* record : qAsConst(m_screens)) {
        // A screen without a control, or whose control refuses to start, is marked as not opening,
        // so isOpeningOver() does not wait for it.
        record->opening = record->control && record->control->initialize();
        if (record->opening)
            ++started;
    }
    return started;
}

// True as well when no opening started at all, since such records are passed over.
bool SeamAdjustSession::isOpeningOver() const
{
    for (const Screen* record : qAsConst(m_screens))
        if (record->opening && record->control && !record->control->hasOpened())
            return false;
    return true;
}

namespace {

// The selected edges and corners of the zones whose factor is neither
// known from the card nor given in this run.
QVector<SeamDataControl::HeldFactor> unknownTargets(SeamAdjustDataModel* model)
{
    // Gives at most one entry per zone and seam type, however many targets the type has. A null
    // model gives an empty list, which callers read as nothing left to ask.
    QVector<SeamDataControl::HeldFactor> unknown;
    if (!model)
        return unknown;
    for (AdjustRectZone* zone : model->getRectZoneList()) {
        const QList<SeamAdjustDataInLine*> targets = zone->getTargetSeamList();
        if (targets.isEmpty())
            continue;
        // One bit per seam type. For type 2 the mask is 1 << 2 = 4, so a second target of type 2
        // in the same zone finds the bit set and is skipped. Eight bits hold types 0 to 7 and no
        // more.
        quint8 seen = 0;
        for (const SeamAdjustDataInLine* target : targets) {
            const auto type = target->Type;
            if ((seen & (1u << type)) || zone->isHeldKnown(type))
                continue;
            seen |= quint8(1u << type);
            // A value already in the zone's adjust list, typed or loaded, makes the card's own
            // factor unnecessary.
            bool valued = false;
            for (const SeamAdjustDataInLine* seam : zone->getAdjustSeamList())
                valued = valued || seam->Type == type;
            if (!valued)
                unknown.append(SeamDataControl::HeldFactor{zone, int(type), 1.0f});
        }
    }
    return unknown;
}

} // namespace

// Returns true only when a read was started now. False covers nothing to read, a read put off
// until the queue is free, and a queue that would not start.
bool SeamAdjustSession::readSelectedHeld()
{
    Screen* record = screen(m_current);
    if (!record || !record->control || !record->model)
        return false;
    SeamDataControl* queue = record->control;
    // Factors that have already arrived are taken into the model first, so that they are not asked
    // for a second time.
    takeHeldFactors(queue);
    record->heldPending = false;
    const QVector<SeamDataControl::HeldFactor> unknown = unknownTargets(record->model);
    if (unknown.isEmpty())
        return false;
    // Another kind of work holds the queue, so the wish is noted and readPendingHeld() repeats it
    // later. A held read already running does not stop the new request.
    if (queue->isBusy() && !queue->isReadingHeld()) {
        record->heldPending = true;
        return false;
    }
    const bool started = queue->readHeldFactors(unknown);
    // Edges with nothing to read are settled at once.
    takeHeldFactors(queue);
    return started;
}

bool SeamAdjustSession::readPendingHeld(QObject* sender)
{
    const int index = indexOfControl(sender);
    const Screen* record = screen(index);
    // When the sender is not the current screen, its pending mark stays set and is honoured once
    // that screen is current again. A control that is still busy keeps the mark as well.
    if (index != m_current || !record || !record->heldPending || !record->control || record->control->isBusy())
        return false;
    return readSelectedHeld();
}

// A step is relative to the present factor, so it has to wait while a selected edge's factor is
// unknown. Without a control there is nothing to wait for, and stepping is allowed.
bool SeamAdjustSession::canStepSelected() const
{
    const Screen* record = screen(m_current);
    if (!record || !record->control)
        return true;
    return !record->control->isReadingHeld() && unknownTargets(record->model).isEmpty();
}

bool SeamAdjustSession::isReadingSelected() const
{
    const Screen* record = screen(m_current);
    // A read that is still waiting for the queue counts as reading, so the two states look the
    // same to the caller.
    return record && record->control && (record->control->isReadingHeld() || record->heldPending);
}

int SeamAdjustSession::openingEnded(QObject* sender)
{
    return indexOfControl(sender);
}

// Moves the factors read by the queue into the model. Returns the screen's index even when nothing
// had arrived, and -1 when the sender is not a control of this session or its screen has no model.
int SeamAdjustSession::takeHeldFactors(QObject* sender)
{
    const int index = indexOfControl(sender);
    SeamDataControl* queue = control(index);
    SeamAdjustDataModel* shown = model(index);
    if (!queue || !shown)
        return -1;
    const QVector<SeamDataControl::HeldFactor> taken = queue->takeHeldFactors();
    if (taken.isEmpty())
        return index;
    const QList<AdjustRectZone*> list = shown->getRectZoneList();
    // The zones may have been replaced since the read was asked for. The pointer is therefore
    // compared with the model's present zones before it is used, and an entry for a vanished zone
    // is dropped.
    const QSet<AdjustRectZone*> zones(list.cbegin(), list.cend());
    QList<AdjustRectZone*> changed;
    QSet<AdjustRectZone*> marked;
    for (const SeamDataControl::HeldFactor& held : taken) {
        if (!zones.contains(held.zone))
            continue;
        const auto type = static_cast<SeamAdjustDataInLine::SeamType>(held.seamType);
        // Marked before the factor is looked at: a card holding 1.0 is known too, and
        // unknownTargets() must not ask for it again.
        held.zone->setHeldKnown(type);
        // A factor of 1.0 is no correction, so no seam is added and the zone does not count as
        // adjusted.
        if (qFuzzyCompare(held.factor, 1.0f))
            continue;
        bool valued = false;
        for (const SeamAdjustDataInLine* seam : held.zone->getAdjustSeamList())
            valued = valued || seam->Type == type;
        // A value of this run (typed meanwhile, or a working copy loaded) stays.
        if (valued)
            continue;
        // The held factor becomes a seam over the whole edge: a reading of 1.2 gives one seam from
        // 0 to wholeEdgeEnd(type) with 1.2. A second entry for the same type then finds it and is
        // skipped.
        held.zone->appendAdjustSeams({new SeamAdjustDataInLine(type, 0, held.zone->wholeEdgeEnd(type), held.factor)});
        if (!marked.contains(held.zone)) {
            marked.insert(held.zone);
            changed << held.zone;
        }
    }
    // Signals go out after all factors are in place, once per zone, so a zone with two changed
    // edges is announced once and listeners see its final state.
    for (AdjustRectZone* zone : qAsConst(changed))
        emit zone->signal_adjustDataChanged(zone);
    return index;
}

bool SeamAdjustSession::selectedValue(double* value) const
{
    SeamAdjustDataModel* shown = currentModel();
    if (!shown)
        return false;
    // The first target of the first zone that has one speaks for the whole selection. If several
    // adjust seams share its type, the last one wins: 1.1 followed by 1.2 gives 1.2. Without a
    // selection the output is left untouched.
    for (const AdjustRectZone* zone : shown->getRectZoneList()) {
        if (zone->getTargetSeamList().isEmpty())
            continue;
        const SeamAdjustDataInLine* target = zone->getTargetSeamList().first();
        *value = 1.0;
        for (const SeamAdjustDataInLine* seam : zone->getAdjustSeamList())
            if (seam->Type == target->Type)
                *value = double(seam->AdjustValue);
        return true;
    }
    return false;
}

bool SeamAdjustSession::takeInitFailure()
{
    // The first call after initialize() returns true and later ones false, so several failing
    // screens can lead to a single message.
    if (m_initReplies != 0)
        return false;
    m_initReplies = 1;
    return true;
}

// --- the value -----------------------------------------------------------------

int SeamAdjustSession::applyToTargets(double value)
{
    SeamAdjustDataModel* shown = currentModel();
    if (!shown)
        return 0;
    shown->applyValueToTargets(float(value));
    // Counted anew over all zones of the current screen; without a model the earlier count stays
    // and 0 is returned.
    m_targets = 0;
    for (const AdjustRectZone* zone : shown->getRectZoneList())
        m_targets += zone->getTargetSeamList().size();
    return m_targets;
}

bool SeamAdjustSession::sendSelected(double value)
{
    if (!currentControl())
        return false;
    // The saved copy stays for every road, the slider's included: the write
    // puts the new factor in place of the held one, and an emptied copy
    // would lose the cabinet's other rectangles.
    setSolidified(m_current, false);
    return send(value, &SeamDataControl::applySelectedSeamData);
}

bool SeamAdjustSession::sendAll(double value)
{
    return send(value, &SeamDataControl::applyAllSeamData);
}

bool SeamAdjustSession::send(double value, bool (SeamDataControl::*apply)())
{
    SeamDataControl* queue = currentControl();
    if (!queue)
        return false;
    // The value has to be in the queue before the apply call, which takes no argument of its own.
    queue->setCurrentAdjustValue(value);
    const bool started = (queue->*apply)();
    setSent(m_current, started);
    // Remembers which screen the running send belongs to, as the current screen may change before
    // the reply. A send that did not start leaves the earlier index in place.
    if (started)
        m_sendingScreen = m_current;
    return started;
}

void SeamAdjustSession::applyToAll(double value)
{
    SeamAdjustDataModel* shown = currentModel();
    if (!shown)
        return;
    shown->resetAllAdjustSeams(float(value));
    // The targets carry the value too, or the records would write 1.0.
    shown->applyValueToTargets(float(value));
}

// --- erasing -----------------------------------------------------------------

bool SeamAdjustSession::eraseSelected()
{
    // Starts the work on the cards and leaves the zones alone; dropSelectedAdjustments() is the
    // separate step that removes the values from the model and rewrites its file.
    SeamDataControl* queue = currentControl();
    return queue && queue->eraseSelectedSeamEffect();
}

void SeamAdjustSession::dropSelectedAdjustments()
{
    // Only the selected seams go back to 1.0; the others stay on the cards
    // and in the model.
    if (SeamAdjustDataModel* shown = currentModel())
        for (AdjustRectZone* zone : shown->getRectZoneList())
            zone->removeTargetAdjustSeams();
    writeZoneFile();
}

bool SeamAdjustSession::eraseAll()
{
    SeamDataControl* queue = currentControl();
    return queue && queue->eraseAllSeamEffect();
}

void SeamAdjustSession::dropAllAdjustments()
{
    if (SeamAdjustDataModel* shown = currentModel())
        shown->resetAllSeamData(false);
    writeZoneFile();
}

// --- solidifying -----------------------------------------------------------------

bool SeamAdjustSession::solidify(bool toUserArea)
{
    SeamDataControl* queue = currentControl();
    if (!queue)
        return false;
    // The flag follows the start of the write; finishSolidify() settles it once the result is
    // known.
    const bool started = queue->saveToFlash();
    setSolidified(m_current, started);
    m_solidRequested = started;
    m_solidToUserArea = toUserArea;
    return started;
}

bool SeamAdjustSession::solidifyToFactory()
{
    SeamDataControl* queue = currentControl();
    if (!queue)
        return false;
    const bool started = queue->saveToFactory();
    setSolidified(m_current, started);
    return started;
}

void SeamAdjustSession::finishSolidify(int screen, bool ok,
                                       std::function<void(SolidifyOutcome, const QStringList&)> done)
{
    // Stored needs both a successful write and no unanswered card. Otherwise the flag set at the
    // start is withdrawn, and the outcome tells a failed write from a write after which some cards
    // were silent.
    const auto report = [this, screen, ok, done](const QStringList& unanswered) {
        if (ok && unanswered.isEmpty()) {
            storeSolidified(screen);
            done(SolidifyOutcome::Stored, unanswered);
            return;
        }
        setSolidified(screen, false);
        done(ok ? SolidifyOutcome::CardsUnanswered : SolidifyOutcome::Failed, unanswered);
    };
    // After a failed write the cards are not asked. If no check could be started, the report runs
    // at once with an empty list, so a successful write then counts as stored. In these cases done
    // is called before this method returns.
    if (!ok || !askCards(screen, report))
        report({});
}

bool SeamAdjustSession::askCards(int index, std::function<void(const QStringList&)> done)
{
    SeamDataControl* queue = control(index);
    if (!queue)
        return false;
    // A check still running is dropped, and its callback is not called any more.
    delete m_solidCheck;
    m_solidCheck = new CardAnswerCheck(queue->serverProxy(), this);
    connect(m_solidCheck, &CardAnswerCheck::finished, this, [this, done](const QStringList& unanswered) {
        // The check is still emitting its signal here, so it may not be deleted directly. The
        // member is cleared before done runs, which leaves done free to start another check or
        // release the session.
        m_solidCheck->deleteLater();
        m_solidCheck = nullptr;
        done(unanswered);
    });
    if (m_solidCheck->start(queue->cabinets()))
        return true;
    // False tells the caller that done will not be called from here and that it has to report by
    // itself.
    delete m_solidCheck;
    m_solidCheck = nullptr;
    return false;
}

void SeamAdjustSession::storeSolidified(int index)
{
    SeamDataControl* queue = control(index);
    if (!queue)
        return;
    const QString screenId = screenIdOf(index);
    // Without usable folders the files are skipped, yet the copy in memory is still cleared and
    // the flag still set.
    if (m_folders->isUsable()) {
        QByteArray json;
        if (SeamDataSerializer::saveKeepers(queue->getSeamAdjustDataSentModel()->getKeeperList(), json))
            writeWorkingCopy(json, SeamWorkFolders::fileIn(m_folders->sendFolder(), screenId));
        // Only this screen's copy of the hardware data is done with.
        QFile::remove(SeamWorkFolders::fileIn(m_folders->hwDataFolder(), screenId));
    }
    // Cleared together with its file, so that memory and disk agree that nothing is waiting to be
    // solidified.
    queue->getSeamAdjustHWDataSaveModel()->clear();
    setSolidified(index, true);
}

// --- gamma -------------------------------------------------------------------

void SeamAdjustSession::setGammaEnabled(bool enabled)
{
    m_gammaEnabled = enabled;
    for (const Screen* record : qAsConst(m_screens)) {
        if (!record->control)
            continue;
        // Switching on is written to every control, ready or not, while switching off goes only to
        // screens whose initialisation succeeded.
        if (enabled)
            record->control->writeGammaTable(true);
        else if (record->control->isInitialized())
            record->control->writeGammaTable(false);
    }
}

// --- the test pattern ------------------------------------------------------

void SeamAdjustSession::resetPattern()
{
    m_patternShown = true;
    m_numbersShown = false;
    m_dashLineShown = false;
    m_dashLineOffPending = false;
}

bool SeamAdjustSession::toggleDashLine()
{
    // A pending switch-off uses up one call: it returns false and leaves the shown state as it
    // was. Otherwise calls alternate, giving true, false, true from a hidden line.
    if (m_dashLineOffPending) {
        m_dashLineOffPending = false;
        return false;
    }
    m_dashLineShown = !m_dashLineShown;
    return m_dashLineShown;
}

// --- working copies ----------------------------------------------------------

QStringList SeamAdjustSession::takeRefusedWorkingCopies()
{
    QStringList refused;
    // Swapping empties the member, so each refusal is handed out once.
    refused.swap(m_refusedWorkingCopies);
    return refused;
}

QList<AdjustRectZone*> SeamAdjustSession::readZoneFile(int index, QString* why)
{
    // An empty result has two meanings: with why set the file was refused, without it there was no
    // file or no zone in it. The caller owns the zones returned.
    QList<AdjustRectZone*> zones;
    const QString path = SeamWorkFolders::fileIn(m_folders->modelFolder(), screenIdOf(index));
    if (!m_folders->readable(path))
        return zones;
    QByteArray json;
    QString name;
    QString error;
    if (!SeamDataSerializer::readSajFile(path, json, name, &error)) {
        *why = path + QStringLiteral(": ") + error;
        return zones;
    }
    QList<AdjustRectZone*> loaded;
    if (!SeamDataSerializer::loadRectZones(json, loaded, &error)) {
        // Loading may have produced some zones before it failed, and they are freed here.
        qDeleteAll(loaded);
        *why = path + QStringLiteral(": ") + error;
        return zones;
    }
    // A zone is taken only for a cabinet of this screen (by its identity)
    // and inside it; its addressing is the current cabinet's, never the
    // file's.
    const QList<CabinetInfo*> cabinets = model(index) ? model(index)->getCabinetList() : QList<CabinetInfo*>();
    for (AdjustRectZone* zone : qAsConst(loaded)) {
        const CabinetInfo* fromFile = zone->getCabinetInfo();
        const CabinetInfo* current = nullptr;
        for (const CabinetInfo* cabinet : cabinets) {
            // An empty identity matches nothing, or two cabinets without one would be taken for
            // the same.
            if (fromFile && !cabinet->getStrUuid().isEmpty() && cabinet->getStrUuid() == fromFile->getStrUuid()) {
                current = cabinet;
                break;
            }
        }
        // The size limits come from the screen's present cabinet, so a zone that fitted an
        // earlier, larger cabinet is refused.
        const QString refused = current
                                    ? SeamDataSerializer::zoneRefusal(*zone, current->getWidth(), current->getHeight())
                                    : tr("调节分区 %1 的箱体 %2 不在该屏上。")
                                          .arg(zone->getRectNum(), fromFile ? fromFile->getStrUuid() : QString());
        if (!refused.isEmpty()) {
            // The loaded list still holds the zones already passed on, so this one call frees them
            // all and the result list is only emptied.
            qDeleteAll(loaded); // the zones taken so far with them
            zones.clear();
            *why = path + QStringLiteral(": ") + refused;
            return zones;
        }
        zone->setCabinetInfo(current);
        zones << zone;
    }
    // Left empty on purpose, so that buildControl() lets the model make its starting zones instead
    // of the filling below.
    if (zones.isEmpty())
        return zones;
    // A cabinet the file has no zone for (new since) gets its whole zone, or
    // it could not be selected at all.
    for (int i = 0; i < cabinets.size(); ++i) {
        // Each uncovered cabinet gets one zone of its full size, numbered by its place in the
        // list: the third cabinet, i = 2, gets "3". A cabinet without an identity counts as
        // uncovered.
        CabinetInfo* cabinet = cabinets.at(i);
        bool covered = false;
        for (const AdjustRectZone* zone : qAsConst(zones))
            covered = covered
                      || (!cabinet->getStrUuid().isEmpty()
                          && zone->getCabinetInfo()->getStrUuid() == cabinet->getStrUuid());
        if (!covered)
            zones << new AdjustRectZone(cabinet, 0, 0, int(cabinet->getWidth()), int(cabinet->getHeight()),
                                        QString::number(i + 1));
    }
    return zones;
}

QList<CabinetAdjustKeeper*> SeamAdjustSession::readKeeperFile(const QString& path, int index, QString* why) const
{
    QList<CabinetAdjustKeeper*> keepers;
    if (!m_folders->readable(path))
        return keepers;
    QByteArray json;
    QString name;
    QString error;
    if (!SeamDataSerializer::readSajFile(path, json, name, &error)
        || !SeamDataSerializer::loadWorkingCopy(json, keepers, &error)) {
        // Covers both a file that could not be read and one that failed halfway through loading,
        // where some keepers already exist.
        qDeleteAll(keepers);
        keepers.clear();
        *why = path + QStringLiteral(": ") + error;
        return keepers;
    }
    // The copies address a card by its wiring: each keeper must be a
    // cabinet of this screen and its rectangles inside that cabinet.
    const QList<CabinetInfo*> cabinets = model(index) ? model(index)->getCabinetList() : QList<CabinetInfo*>();
    for (const CabinetAdjustKeeper* keeper : qAsConst(keepers)) {
        const CabinetInfo* current = nullptr;
        for (const CabinetInfo* cabinet : cabinets) {
            // Matched by the wiring key, unlike the zones, which are matched by the cabinet's
            // uuid.
            if (SeamCabinetKey::sameKey(cabinet, keeper->getCabinetInfo())) {
                current = cabinet;
                break;
            }
        }
        QString refused;
        if (!current) {
            refused = tr("箱体 %1 不在该屏上。").arg(SeamCabinetKey::make(keeper->getCabinetInfo()));
        } else {
            for (const AdjustRectData& rect : keeper->rects()) {
                // Factor and rectangle are checked together against the present cabinet size. The
                // first refusal ends the loop, and one bad rectangle drops the whole file.
                refused = SeamDataSerializer::rectRefusal(double(rect.AdjustValue), rect.X, rect.Y, rect.Width,
                                                          rect.Height, current->getWidth(), current->getHeight());
                if (!refused.isEmpty())
                    break;
            }
        }
        if (!refused.isEmpty()) {
            qDeleteAll(keepers);
            keepers.clear();
            *why = path + QStringLiteral(": ") + refused;
            return keepers;
        }
    }
    return keepers;
}

void SeamAdjustSession::writeZoneFile()
{
    SeamAdjustDataModel* shown = currentModel();
    if (!shown || !m_folders->isUsable())
        return;
    // Serialised in full before the file is touched, so a failure here leaves the previous copy as
    // it was.
    QByteArray json;
    if (!SeamDataSerializer::saveRectZones(shown->getRectZoneList(), json))
        return;
    writeWorkingCopy(json, SeamWorkFolders::fileIn(m_folders->modelFolder(), screenIdOf(m_current)));
}

void SeamAdjustSession::writeSavedCopy(int index)
{
    // Stores the rectangles waiting to be solidified; storeSolidified() removes this file once
    // they are.
    SeamDataControl* queue = control(index);
    if (!queue || !m_folders->isUsable())
        return;
    QByteArray json;
    if (!SeamDataSerializer::saveKeepers(queue->getSeamAdjustHWDataSaveModel()->getKeeperList(), json))
        return;
    writeWorkingCopy(json, SeamWorkFolders::fileIn(m_folders->hwDataFolder(), screenIdOf(index)));
}

void SeamAdjustSession::writeWorkingCopy(const QByteArray& json, const QString& path)
{
    // A working copy is written whole or not at all.
    QString why;
    if (SeamDataSerializer::writeSajFile(json, path, &why)) {
        m_workingCopyFailing = false;
        return;
    }
    // One signal per run of failures: fail, fail, success, fail gives two. The flag is shared by
    // all kinds of working copy, and it is set before the signal so that a slot which writes again
    // does not repeat it.
    const bool first = !m_workingCopyFailing;
    m_workingCopyFailing = true;
    if (first)
        emit workingCopyFailed(why);
}

QString SeamAdjustSession::sentCopyOf(int index) const
{
    const QString screenId = screenIdOf(index);
    // Searches the folder's listing, so the path returned is that of a file that was there; an
    // empty string means none.
    for (const QString& file : m_folders->files(m_folders->sendFolder()))
        if (QFileInfo(file).completeBaseName() == screenId)
            return file;
    return QString();
}

SeamAdjustSession::ExportResult SeamAdjustSession::exportSentCopy(int screen, const QString& target, QString* why)
{
    // Two things are required: the file on disk, whose bytes are exported unchanged, and at least
    // one rectangle in the sent copy in memory. If either is missing, the reason text stays
    // untouched.
    const QString source = sentCopyOf(screen);
    if (source.isEmpty())
        return ExportResult::NoSentCopy;
    // A sent copy without a rectangle holds no seam: the restore would
    // refuse a file of it.
    bool seams = false;
    if (const SeamDataControl* queue = control(screen); queue && queue->getSeamAdjustDataSentModel())
        for (const CabinetAdjustKeeper* keeper : queue->getSeamAdjustDataSentModel()->getKeeperList())
            seams = seams || !keeper->rects().isEmpty();
    if (!seams)
        return ExportResult::NoSentCopy;
    QByteArray bytes;
    // The target is written only after the source was read completely, so a failed read does not
    // touch an existing target file.
    if (SafeFile::read(source, SeamDataSerializer::MaxFileSize, &bytes, why) != SafeFile::ReadStatus::Ok
        || !SafeFile::write(target, bytes, why))
        return ExportResult::Failed;
    return ExportResult::Exported;
}

void SeamAdjustSession::removeWorkingCopies()
{
    if (!m_folders->isUsable())
        return;
    // Clears the files of all screens in these two folders, also those not open in this session.
    // The hardware data folder is left alone.
    for (const QString& folder : {m_folders->sendFolder(), m_folders->modelFolder()})
        for (const QString& file : m_folders->files(folder))
            QFile::remove(file);
}

// --- closing -----------------------------------------------------------------

QList<SeamAdjustSession::CloseCheck> SeamAdjustSession::closeChecks(bool realTime) const
{
    QList<CloseCheck> checks;
    // Every screen is looked at, the shown one first.
    QList<int> order;
    // The current index may refer to no screen, for instance after release(), and is then left
    // out.
    if (screen(m_current))
        order << m_current;
    for (int i = 0; i < m_screens.size(); ++i)
        if (i != m_current)
            order << i;
    for (int index : qAsConst(order)) {
        const Screen* record = m_screens.at(index);
        // In real time mode a screen gives at most one question, and whether values are still
        // unsent is not asked.
        if (realTime) {
            if (record->sent && !record->solidified)
                checks << CloseCheck{index, CloseQuestion::SolidifyWhere};
            continue;
        }
        bool adjusted = false;
        if (record->model)
            for (const AdjustRectZone* zone : record->model->getRectZoneList())
                adjusted = adjusted || !zone->getAdjustSeamList().isEmpty();
        // The tests are independent. Sent but not solidified gives NotSolidified alone, while a
        // screen with adjustments that is solidified but neither sent nor saved gives both NotSent
        // and NotSaved.
        if (adjusted && !record->sent)
            checks << CloseCheck{index, CloseQuestion::NotSent};
        if (record->sent && !record->solidified)
            checks << CloseCheck{index, CloseQuestion::NotSolidified};
        if (record->solidified && !record->saved)
            checks << CloseCheck{index, CloseQuestion::NotSaved};
    }
    return checks;
}

int SeamAdjustSession::writeBackGamma(int timeoutMs, const std::function<void()>& waiting)
{
    return writeBackAll(timeoutMs, waiting).late;
}

QStringList SeamAdjustSession::writeBackGammaTables(int timeoutMs)
{
    QStringList names;
    // One failing control contributes all cards of its cabinets, because the result is known per
    // control and not per card.
    for (const SeamDataControl* control : writeBackAll(timeoutMs, {}).notWritten)
        appendCardNames(names, control->cabinets());
    return names;
}

SeamAdjustSession::WriteBack SeamAdjustSession::writeBackAll(int timeoutMs, const std::function<void()>& waiting)
{
    // A control ends up in notWritten in one of three ways: the write did not start, it answered
    // with failure, or it gave no answer in time. Screens that were not initialised appear
    // nowhere.
    WriteBack out;
    QList<SeamDataControl*> pending;
    for (const Screen* record : qAsConst(m_screens)) {
        if (!record->control || !record->control->isInitialized())
            continue;
        if (record->control->recoverInitialize())
            pending << record->control;
        else
            out.notWritten << record->control;
    }
    if (pending.isEmpty())
        return out;
    // Which cards answered, and how: the wait below counts only the answers.
    QObject answers;
    // The local QObject is the context of the connections below, which capture locals by
    // reference. They end with it when this method returns, so a late answer cannot reach
    // variables that are gone.
    QList<SeamDataControl*> answered;
    for (SeamDataControl* control : qAsConst(pending)) {
        connect(control, &SeamDataControl::signal_writeGammaTableFinished, &answers,
                [&answered, &out, control](QObject*, bool ok) {
                    // Only the first answer of a control counts; a repeated signal must not list
                    // it twice.
                    if (answered.contains(control))
                        return;
                    answered << control;
                    if (!ok)
                        out.notWritten << control;
                });
    }
    out.late = SignalWait::waitForAll(pending, &SeamDataControl::signal_writeGammaTableFinished, timeoutMs, [&waiting] {
        if (waiting)
            waiting();
        return true;
    });
    // Adds the silent ones after the wait. Of three pending controls, with one success, one
    // failure and one without an answer, notWritten gains two.
    for (SeamDataControl* control : qAsConst(pending)) {
        if (!answered.contains(control))
            out.notWritten << control;
    }
    return out;
}
