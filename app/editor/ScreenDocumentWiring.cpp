// The wiring of the document's records as one operation keeps and settles
// it (see WiringState.h).

#include "ScreenDocument.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "WiringState.h"

#include <vector>

namespace {

// The placed cabinets as listed, then the records no item shows, leaving
// out null slots and those skip names.
template<typename Skip>
QVector<CabinetWiringState> collectWiring(const ScreenDocument& document, quint64 serial,
                                          const QList<QGraphicsItem*>& placed, const QVector<CabinetId>& own, Skip skip)
{
    QVector<CabinetWiringState> states;
    states.reserve(placed.size() + own.size());
    SharedDevices devices;
    for (QGraphicsItem* item : placed) {
        // Only cabinets are listed.
        const auto* cabinet = static_cast<const CabinetControl*>(item);
        const CabinetId id = cabinet ? cabinet->recordIdIn(serial) : 0;
        if (!id || skip(id))
            continue;
        const CabinetInfo* record = cabinet->getCabinetInfo();
        if (!record)
            continue;
        CabinetWiringState state = takeWiringState(id, *record, devices);
        if (DeviceControl* frame = cabinet->getDeviceControl()) {
            const DeviceBaseInfo* framed = frame->getDeviceBaseInfo();
            state.frameDevice = framed ? framed->getDeviceID() : -1;
            state.framePort = framed ? framed->getCommPortName() : QString();
        }
        states.append(state);
    }
    for (CabinetId id : own) {
        const CabinetInfo* record = document.cabinetRecord(id);
        if (record && !skip(id))
            states.append(takeWiringState(id, *record, devices));
    }
    return states;
}

} // namespace

QVector<CabinetWiringState> ScreenDocument::takeWiringSnapshot() const
{
    return collectWiring(*this, m_serial, m_cabinetItems, m_ownRecords, [](CabinetId) { return false; });
}

QVector<CabinetWiringState> ScreenDocument::takeWiringSnapshotBesides(const QVector<CabinetWiringState>& settled) const
{
    // Keys are dense: a bit each, no set of a whole screen to make and free.
    std::vector<bool> marked(static_cast<size_t>(m_lastCabinetKey) + 1, false);
    for (const CabinetWiringState& state : settled) {
        if (state.cabinet <= m_lastCabinetKey)
            marked[static_cast<size_t>(state.cabinet)] = true;
    }
    return collectWiring(*this, m_serial, m_cabinetItems, m_ownRecords,
                         [&marked](CabinetId id) { return marked[static_cast<size_t>(id)]; });
}

bool ScreenDocument::applyWiring(const CabinetWiringState& state)
{
    const CabinetEntry entry = m_records.value(state.cabinet);
    if (!entry.record)
        return false;
    if (DeviceControl* frame = entry.item ? entry.item->getDeviceControl() : nullptr) {
        const DeviceBaseInfo* device = frame->getDeviceBaseInfo();
        if (!device || device->getDeviceID() != state.frameDevice || device->getCommPortName() != state.framePort)
            emit deviceFrameQuit(state.cabinet);
    }
    writeWiringState(state, *entry.record);
    if (state.frameDevice != CabinetWiringState::NoFrame && !inDeviceFrame(state.cabinet)) {
        joinDeviceFrame(state.cabinet);
        writeWiringState(state, *entry.record); // joining a frame takes the frame's offsets
    }
    return true;
}

void ScreenDocument::settleWiring(WiringChange& change, bool undoing)
{
    const QVector<CabinetWiringState>& target = undoing ? change.before : change.after;
    QVector<CabinetId> settled;
    settled.reserve(target.size());
    for (const CabinetWiringState& state : target) {
        if (applyWiring(state))
            settled.append(state.cabinet);
    }
    // Records the operation left alone, touched on the way by its steps.
    const QVector<CabinetWiringState> scratch = std::move(change.scratch);
    change.scratch.clear();
    if (!scratch.isEmpty()) {
        // Cabinets the operation placed are out of the screen after its undo.
        // Only the other records are read again, none at all when the
        // operation settled every one.
        const QVector<CabinetWiringState> now = takeWiringSnapshotBesides(change.after);
        if (!now.isEmpty()) {
            QHash<CabinetId, int> kept;
            kept.reserve(scratch.size());
            for (int i = 0; i < scratch.size(); ++i)
                kept.insert(scratch.at(i).cabinet, i);
            for (const CabinetWiringState& state : now) {
                const auto it = kept.constFind(state.cabinet);
                if (it != kept.constEnd() && !scratch.at(it.value()).sameAs(state)
                    && applyWiring(scratch.at(it.value())))
                    settled.append(state.cabinet);
            }
        }
    }
    setChainCounter(undoing ? change.counterBefore : change.counterAfter);
    emit wiringSettled(settled);
}
