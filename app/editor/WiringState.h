#pragma once

#include "RecordIds.h"

#include <QString>
#include <QVector>

#include <memory>

class CabinetInfo;
class DeviceBaseInfo;

// The wiring of one cabinet record: the whole device record, port, chain
// position, receiving-card model, device offsets and the device frame
// holding it. A wiring operation keeps these for the cabinets it changed,
// so that its undo and redo give back exactly what was there, also where
// the single steps of the operation would not.
struct CabinetWiringState
{
    CabinetId cabinet = 0;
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

// A screen holds few distinct device records: the states of one snapshot
// share their copies.
using SharedDevices = QVector<std::shared_ptr<const DeviceBaseInfo>>;
// The record's wiring (the frame's fields left to the caller) and back.
CabinetWiringState takeWiringState(CabinetId id, const CabinetInfo& record, SharedDevices& devices);
void writeWiringState(const CabinetWiringState& state, CabinetInfo& record);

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
