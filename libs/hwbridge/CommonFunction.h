#pragma once

#include "hwbridge_export.h"

#include "BackInfo.h"
#include "DeviceBase.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSize>

class CabinetInfo;
class DeviceBaseInfo;
class ScreenDataInSoftSpace;

// Static helpers on lists of cabinets: turning a point, bounding rectangles
// and zones, grouping by output port and chain position, port loads, the
// release of what these helpers hand out, and lookups in device lists and
// hot-backup pairs. Angles are in degrees unless a name says radians.
//
// The port-load walk turns a screen of ScrType Simply (a regular grid of
// equal cabinets, described by the rectangle and wiring of every output
// port) into its cabinets, chain by chain along each port's serpentine path.
//
// Port group map: output port -> a newly allocated map chain position ->
// cabinet; the caller frees it with deleteCabinetGroupByPort (the cabinets
// stay whoever's they were).
//
// The main program compiles this source too (TESSMATE_MAIN_BUILD, see
// HwBridgeBuild.h). Its build answers the four model questions from its
// device-support configuration, so their definitions here belong to this
// library only, and its rotated-ports grouping ignores angles within 0.0001
// of 0 or 360 where this build counts every angle that is not exactly 0.
class HWBRIDGE_EXPORT CommonFunction : public QObject
{
public:
    using PortGroups = QMap<unsigned char, QMap<unsigned short, CabinetInfo*>*>;

    // What the port-load walk does with a port load it cannot expand: a null
    // record, a rectangle that ends before it starts, an unknown line type,
    // cabinets without width or height, positions beyond 65535, or more
    // cabinets than the screen's grid (at most MaxPortLoadCabinets) holds
    // with the ports before it.
    enum class BadPortLoad {
        SkipPort,    // that port yields no cabinet, the others are walked
        RefuseScreen // the screen is left as stored
    };
    // A sending card addresses 16 output ports of 1024 receiving cards: no
    // port-load screen expands to more cabinets.
    static constexpr int MaxPortLoadCabinets = 16 * 1024;

    CommonFunction();

    // Replaces the cabinets of a port-load screen with the ones its first
    // PortCols x PortRows port loads describe (outer count PortCols), each
    // port's numbered from 0. With a device the cabinets also take their
    // port's rotation and the screen becomes a cabinet screen (Complex).
    // False, with the screen unchanged, for a null screen, a screen of
    // another type, and (RefuseScreen) a bad port load.
    static bool expandPortLoadScreen(ScreenDataInSoftSpace* screen, const DeviceBaseInfo* device,
                                     BadPortLoad badPortLoad);

    // The point turned about the centre (positive angles turn clockwise on a
    // screen whose y grows downwards).
    static QPointF calculatePositionAfterRotation(const QPointF& point, const QPointF& centre,
                                                  const double& radians);
    // Bounding rectangle of the turned outlines; (-1, -1, 0, 0) for none.
    static QRectF getCabinetsRectRegion(QList<CabinetInfo*> cabinets);
    // Bounding rectangle with every cabinet's rotation undone about its
    // rotation centre; null for none. Minimum starts at 30000, maximum at 0.
    static QRectF getCabinetsRectRegionWithoutRotation(QList<CabinetInfo*> cabinets);
    // The same, ignoring rotation.
    static QRectF getCabinetsRectRegionNormal(QList<CabinetInfo*> cabinets);
    // Origin and size (truncated) of the two rectangles above; always true.
    static bool getZone(QList<CabinetInfo*>* cabinets, QPointF& origin, QSize& size);
    static bool getZoneNormal(QList<CabinetInfo*>* cabinets, QPointF& origin, QSize& size);

    // A chain position taken twice on a port files the later cabinet under
    // 0xFFFE, the next such one of the call under 0xFFFD, and so on.
    static PortGroups getCabinetGroupByPort(QList<CabinetInfo*> cabinets);
    // Also lists, once each in first-seen order, the ports holding a rotated cabinet.
    static PortGroups getCabinetGroupByPort(QList<CabinetInfo*> cabinets, QList<unsigned char>& rotatedPorts);
    static PortGroups getCabinetGroupByPort(QList<CabinetInfo*> cabinets, bool& anyRotated);
    // Frees the inner maps (not the cabinets) and empties the map.
    static void deleteCabinetGroupByPort(PortGroups& groups);
    static void deleteCabinetGroupByPort(PortGroups&& groups);

    // Load of every port: its zone, or for a port with a rotated cabinet the
    // rows of up to 1023 pixels the cards are laid out in. The sizes are the caller's.
    static QMap<unsigned char, QSize*> getAllPortLoadSizeByCabinet(PortGroups groups);
    // Loaded pixels of one port (its load copied out), 0 with load untouched when absent.
    static int getPortLoading(QMap<unsigned char, QSize*> loads, int port, QSize& load);

    // Hand every cabinet to deferred deletion and empty the containers (a
    // map's lists are deleted).
    static void deleteCabinetList(QList<CabinetInfo*>& cabinets);
    static void deleteCabinetList(QList<CabinetInfo*>&& cabinets);
    static void deleteCabinetMap(QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>& map);
    static void deleteCabinetMap(QMap<DeviceBaseInfo*, QList<CabinetInfo*>*>&& map);

    // A device with the address's port name and index (indexes compared as bytes).
    static bool deviceIsExit(QList<DeviceBaseInfo*> devices, DeviceBase address);
    // The backup partner of a master address; slave is written only when
    // one is found.
    static bool getBackupDeviceInfo(DeviceBase master, DeviceBase* slave, QList<BackInfo> pairs);
    static QList<BackInfo> getDeviceBackupInfo(QList<BackInfo*> pairs);
    // The devices that are the slave device of a pair (port name and index
    // both match), each once, in the order first met.
    static QList<DeviceBaseInfo*> getSlvDeviceList(QMap<QString, QList<BackInfo*>*> pairs,
                                                   QList<DeviceBaseInfo*> devices);

    // Model questions; this library answers them from built-in lists, the
    // main build from its device-support configuration.
    static bool isDeviceSurpportRotation(int modelId);
    static bool isScannerSurpportRotation(int modelId);
    static bool isScannerSurpportFirmwareRead(int modelId);
#ifdef TESSMATE_MAIN_BUILD
    // Whether a sending card has coaxial outputs; only the main build knows.
    static bool isSendcardSurpportCoaxial(int modelId);
#endif
    static QList<DeviceBaseInfo*> getSupportSyncDevice(QList<DeviceBaseInfo*> devices);

    static constexpr double Pi = 3.141592653589793;
};
