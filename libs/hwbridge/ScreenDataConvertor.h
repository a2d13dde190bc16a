#pragma once

#include "hwbridge_export.h"

#include "CommonFunction.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

class CabinetInDevice;
class CabinetInfo;
class DeviceBaseInfo;
class OnePortLoadInfo;
class ScreenDataInEditZone;
class ScreenDataInSoftSpace;

// Translates between the screens the editor holds (ScreenDataInEditZone:
// one identity, its cabinets in screen coordinates, its origin on every
// device) and the screens every sending device stores (per device a list of
// ScreenDataInSoftSpace records). A screen spanning several devices becomes
// one stored screen per device under the same identity; reading back joins
// them by identity again. Stateless: every operation works on its arguments.
//
// Device map: device record -> that device's stored screens. A map filled
// here owns its keys, lists, screens and their records; free it with
// deleteObject.
//
// Stored positions are unsigned 16-bit offsets from the screen's origin on
// the device: a cabinet whose corner would land left of or above the origin,
// or beyond 65535, is refused rather than wrapped.
class HWBRIDGE_EXPORT ScreenDataConvertor
{
public:
    using DeviceMap = QMap<DeviceBaseInfo*, QList<ScreenDataInSoftSpace*>*>;

    // Largest number of cabinets a port-load screen may expand to.
    static constexpr int MaxGeneratedCabinets = CommonFunction::MaxPortLoadCabinets;

    ScreenDataConvertor();

    // "<communication port name>-<device index as a signed byte>", and a new
    // copy of the device in `copy` (the caller's); empty and null for no device.
    static QString getSavedDevInfoString(DeviceBaseInfo* device, DeviceBaseInfo*& copy);
    // Fills the cabinet from the stored record; the cabinet's device record
    // becomes the device with the stored DevID. A null origin is (0, 0).
    static void getCabinet(CabinetInDevice* stored, DeviceBaseInfo* device, QPoint* origin, CabinetInfo* cabinet);
#ifdef TESSMATE_MAIN_BUILD
    // Fills the stored record from the cabinet, its position (the corner
    // with the rotation undone) relative to the origin, rounded to the
    // nearest pixel (halves up). False, with a warning, when it does not fit
    // 16 bits (-32768..65535; a negative one is kept as its 16-bit pattern).
#else
    // Fills the stored record from the cabinet, its position (the corner
    // with the rotation undone) relative to the origin. False, with a
    // warning, when that position does not fit 0..65535.
#endif
    static bool getCabinet(CabinetInfo* cabinet, QPoint origin, CabinetInDevice* stored);
    // The point kept for a device equal to `device`; (0, 0) when none.
    static QPoint GetDevivePoint(QMap<DeviceBaseInfo*, QPoint>* points, DeviceBaseInfo* device);
    // Expands a port-load screen into its cabinets along each port's wiring
    // path (CommonFunction::expandPortLoadScreen); with a device (one that
    // rotates cabinets) they also take the port's rotation and the screen
    // becomes a cabinet screen. False, with the screen unchanged, for any
    // other screen or when one port load cannot be expanded.
    static bool parseCabinetsForSimplyScreen(ScreenDataInSoftSpace* screen, DeviceBaseInfo* device);
#ifdef TESSMATE_MAIN_BUILD
    // The main program reads the port records as the hardware screen
    // configuration writes them: each port walks its rows (columns) from
    // StartCabRow to EndCabRow (StartCabCol to EndCabCol) in either
    // direction, every line across the whole screen, reversing at every
    // line; a band whose start lies beyond its end in the walking direction
    // yields nothing. Also false, with the screen unchanged, when the ports
    // would make more than MaxGeneratedCabinets cabinets or positions
    // beyond 65535.
    //
    // Appends one generated cabinet at (row, column) of the screen's grid.
    static void createSimplyScreenCabinet(ScreenDataInSoftSpace* screen, int row, int column, int index,
                                          OnePortLoadInfo* port, DeviceBaseInfo* device);
#endif

#ifdef TESSMATE_MAIN_BUILD
    // Appends new edited screens (the caller's, with their cabinets) built
    // from the stored screens of every device, joined by identity; port-load
    // screens of the map are expanded in place. A screen's origin map holds
    // one entry: the device of its first cabinet with the origin of the
    // first record that brought cabinets. Then the names: a screen whose
    // first cabinet has no screen name becomes "Screen (S-n)"; every later
    // or earlier screen whose first cabinet shares a name with another gets
    // "<name>(S-n)"; one counter n serves the whole pass.
#else
    // Appends new edited screens (the caller's, with their cabinets) built
    // from the stored screens of every device; port-load screens of the map
    // are expanded in place. Every device of a screen gets its origin.
#endif
    static bool getScreenDataInEditZone(DeviceMap* deviceMap, QList<ScreenDataInEditZone*>* zones);
    // Cuts the edited screens into stored screens per online device and adds
    // them to the map. All or nothing: false, with the map unchanged, when a
    // cabinet cannot be stored.
    static bool getScreenDataInSoftSpace(QList<ScreenDataInEditZone*>* zones, DeviceMap* deviceMap);
    // The same for one new screen made of the cabinets, whatever their
    // devices' online state, with origin (0, 0).
    static bool getScreenCabinetDataInSoftSpace(QList<CabinetInfo*>* cabinets, DeviceMap* deviceMap);
    // Frees everything the map holds and empties it.
    static void deleteObject(DeviceMap* deviceMap);
};
