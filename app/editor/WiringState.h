#pragma once

#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class CabinetControl;
class DeviceBaseInfo;
class DeviceControl;
class QGraphicsItem;
class ScreenDocument;

// The wiring of one cabinet as the scene shows it: the whole device record,
// port, chain position, receiving-card model, device offsets and the device
// frame holding it. A wiring operation keeps these for the cabinets it
// changed, so that its undo and redo give back exactly what was there, also
// where the single steps of the operation would not.
struct CabinetWiringState
{
    QPointer<CabinetControl> cabinet;
    std::shared_ptr<const DeviceBaseInfo> device;  // shared by equal records
    signed char port = -1;
    unsigned short connect = 0xFFFF;
    int modelId = -1;
    int offsetX = 0;
    int offsetY = 0;
    int frameDevice = NoFrame;  // device id of the frame holding the cabinet
    QString framePort;          // and its communication port: a replaced
                                // device may keep the index on another port

    static constexpr int NoFrame = -1000;

    // Every value, the device record field by field (its == compares three).
    bool sameAs(const CabinetWiringState& other) const;
};

// The wiring of every given cabinet, equal device records sharing one copy.
QVector<CabinetWiringState> takeWiringStates(const QList<QGraphicsItem*>& items);

// What one wiring operation changed: the states before and after of the
// cabinets that differ, the pseudo-port counter, and a scratch snapshot of
// the whole screen taken just before an undo or redo runs its steps.
struct WiringChange
{
    QVector<CabinetWiringState> before;  // cabinets that existed before
    QVector<CabinetWiringState> after;   // also those the operation placed
    int counterBefore = -1;
    int counterAfter = -1;
    QVector<CabinetWiringState> scratch;
    bool recorded = false;  // the operation has run once
};

// Putting cabinets back into kept states. Taking a cabinet out of a device
// frame (which may drop the frame) is the scene's, through leaveFrame.
namespace WiringSettling {

using LeaveFrame = std::function<void(CabinetControl*, DeviceControl*)>;

// A cabinet's wiring and frame membership as the state keeps them.
void apply(ScreenDocument& document, const CabinetWiringState& state, const LeaveFrame& leaveFrame);

// The cabinets of one operation in their state before (undoing) or after
// it, the other cabinets as the scratch snapshot had them, and the
// pseudo-port counter.
void settle(ScreenDocument& document, WiringChange& change, bool undoing, const LeaveFrame& leaveFrame);

} // namespace WiringSettling
