#pragma once

#include "hwbridge_export.h"

#include <QList>
#include <QMap>
#include <QObject>

class CabinetInfo;
class DeviceBaseInfo;

// Remembers, per sending device, the cabinets last sent to it and the
// picture start written with them, so that a later send writes only what
// changed. One process-wide object, used on the GUI thread only.
//
// A device handed in is never kept: it is matched against the kept copies
// by DeviceBaseInfo::operator== (model id, port name, device index), and
// every store keeps copies of the device and of the cabinets, so callers
// may free theirs right after any call.
//
// The main program's build (TESSMATE_MAIN_BUILD) compares angles and
// positions with small tolerances and treats angles near 0 or 360 as
// unrotated; this build compares exactly.
class HWBRIDGE_EXPORT ChangeCabinetManager : public QObject
{
public:
    enum CabinetChangeType {
        CabinetChange_Added = 0,   // no reference yet, or more cabinets than it
        CabinetChange_Removed = 1, // fewer cabinets than the reference
        CabinetChange_Moved = 2,   // an integer position differs
        CabinetChange_Rewired = 3, // a chain position, a port's cabinets or a cabinet's size differ
        CabinetChange_Rotated = 4, // an angle, or a rotated cabinet's centre, differs
        CabinetChange_None = 5
    };

    using PortGroups = QMap<unsigned char, QMap<unsigned short, CabinetInfo*>*>;

    static ChangeCabinetManager* getInstance();
    static void deleteInstance();
    ~ChangeCabinetManager() override;

    // How the device's cabinets differ from its reference; appends the
    // cabinets found changed (the caller's pointers) to `changed`. Changes
    // nothing here.
    int checkCabinetChange(DeviceBaseInfo* device, QList<CabinetInfo*> cabinets, QList<CabinetInfo*>& changed);
    // Whether the device's reference held a rotated cabinet when it was stored.
    bool hasRotatedCabinet(DeviceBaseInfo* device);
    // Makes copies of the cabinets the device's reference.
    void setDeviceCabinets(DeviceBaseInfo* device, QList<CabinetInfo*> cabinets);
    void setDeviceOffset(DeviceBaseInfo* device, int x, int y);
    // setDeviceCabinets for every entry; other devices keep their references.
    void setDeviceCabinetMap(QMap<DeviceBaseInfo*, QList<CabinetInfo*>> map);
    // The offset last stored for the device; false (x, y untouched) when none.
    bool getDeviceOffset(DeviceBaseInfo* device, int* x, int* y) const;

    // The code of the last difference found, ports ascending, positions
    // 0..n-1 of each current port; the differing current cabinets are
    // appended to `changed`. A port whose cabinet count, chain positions or
    // cabinet sizes differ lists all its current cabinets (code 3).
    static int compareCabinetGroups(const PortGroups& reference, const PortGroups& current,
                                    QList<CabinetInfo*>& changed);
    // current against reference; either may be null.
    static int compareCabinet(CabinetInfo* current, CabinetInfo* reference);

private:
    struct Offset
    {
        int x = 0;
        int y = 0;
    };

    ChangeCabinetManager();
    DeviceBaseInfo* findDevice(DeviceBaseInfo* device) const;
    // Takes ownership of the key and the cabinet copies.
    void addDeviceCabinets(DeviceBaseInfo* key, const QList<CabinetInfo*>& copies);
    void removeDevice(DeviceBaseInfo* device);
    void clear();

    QMap<DeviceBaseInfo*, QList<CabinetInfo*>> deviceCabinetMap;
    QMap<DeviceBaseInfo*, Offset*> deviceOffsetMap;
    QMap<DeviceBaseInfo*, bool> deviceRotationMap;

    static ChangeCabinetManager* s_instance;
};
