#ifndef TGPROTOCOLPARSER_H
#define TGPROTOCOLPARSER_H

#include "linkclient_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class PackageBase;
class PackageRequestReadData;
class PackageRequestReadFile;
class PackageRequestWriteData;
class PackageRequestWriteFile;

// The command catalogue: one builder per hardware command (register, length,
// payload) and one parser per reply layout. Stateless; every operation is a
// static member and may be called from any thread.
//
// Builders return a new package that the caller owns until the server proxy
// accepts it. A builder returns null when its arguments cannot make a valid
// command (a byte array shorter than the command's fixed length, an index
// outside the table it addresses); the reason goes to the warning output.
//
// The declarations are grouped by register area; each group is implemented
// in a source file of its own (TGProtocolParser<Area>.cpp).
class LINKCLIENT_EXPORT TGProtocolParser : public QObject
{
    Q_OBJECT

public:
    TGProtocolParser();
    ~TGProtocolParser() override;

    // ---- Frame -------------------------------------------------------------
    static bool IsPackageIntegrated(PackageRequestReadData* reply, int length);
    static unsigned int ParseData(PackageRequestReadData* reply, int* value);
    static unsigned int ParseBytes(PackageRequestReadData* reply, QByteArray* out);
    static void PatchDataWithoutUnLockCodes(QByteArray* data, int count, int value);
    static bool DeletcPackage(PackageBase* package);

    // ---- Port and cabinet data layouts -------------------------------------

    // ---- Video control of the sending card (0x13xx) ------------------------

    // ---- Device rename, factory reset, programs ----------------------------

    // ---- Receiving-card parameters -----------------------------------------

    // ---- Sending-card DVI, EDID and input ----------------------------------

    // ---- Port distribution and rotation ------------------------------------

    // ---- Receiving-card gamma tables, commands, mapping --------------------

    // ---- Video window, 3D, audio, backup, controller information -----------

    // ---- Software space, parameter saving, raw registers -------------------

    // ---- Screen configuration and port layout ------------------------------

    // ---- Redundancy, master/slave, link status -----------------------------

    // ---- DVI layout, input selection, signal state -------------------------

    // ---- Receiving-card mode, correction, colour, cabinet ------------------

    // ---- Sending-card picture options, input backup, U-disk playback -------

    // ---- Device backup and restore -----------------------------------------

    // ---- Video processors: scaling, window, mosaic -------------------------

    // ---- Video processors: input source, picture-in-picture ----------------

    // ---- Video processors: display, test pattern, preset, keys, audio ------

    // ---- Video processors: picture processing, system, network, panel ------
};

#endif // TGPROTOCOLPARSER_H
