#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class AdjustRectZone;
class CabinetAdjustKeeper;
class SeamAdjustDataInLine;

// The seam file (".saj"): a big-endian container (magic 0xA0B0C0D0,
// version 123, the file's base name at writing with its zero byte, then a
// compact JSON text) holding either a screen's zones with their seams or
// the corrected rectangles of cabinets.
//
// Files come from other installations and other users, so the reader
// checks every length against what is left and refuses, with a message,
// a file that is cut short, is no seam file, has another version, is
// larger than MaxFileSize or carries a name that is no plain name.
class SeamDataSerializer : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 Magic = qint32(0xA0B0C0D0);
    static constexpr qint32 Version = 123;
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
    static constexpr int MaxNameSize = 1024;

    explicit SeamDataSerializer(QObject* parent = nullptr);

    // The card's positions and sizes are 16-bit.
    static constexpr qint64 CardPositions = 0x10000;

    static bool saveRectZones(const QList<AdjustRectZone*>& zones, QByteArray& json);
    static bool saveKeepers(const QList<CabinetAdjustKeeper*>& keepers, QByteArray& json);
    // False, with no zone, when a seam holds a value the window never writes
    // (seamRefusal against the card's range); why (when given) says which.
    // The zones' places are the reader's to check against its cabinets.
    static bool loadRectZones(const QByteArray& json, QList<AdjustRectZone*>& zones, QString* why = nullptr);
    static bool loadKeepers(const QByteArray& json, QList<CabinetAdjustKeeper*>& keepers);
    // The window's working copy of what the cards hold: loadKeepers, and
    // false, with no keeper, when a rectangle holds a value the window never
    // writes (isWritableRect); why (when given) says which.
    static bool loadWorkingCopy(const QByteArray& json, QList<CabinetAdjustKeeper*>& keepers, QString* why = nullptr);

    // Why a factor and a rectangle cannot go to a card as the window sends
    // them, inside a cabinet of that size (the card's whole range when none
    // is given): a factor without a coefficient both ways
    // (SeamAreaRecord::isWritableFactor), an empty rectangle, or one that
    // leaves the cabinet. Empty when they can.
    static QString rectRefusal(double factor, qint64 x, qint64 y, qint64 width, qint64 height,
                               qint64 cabinetWidth = CardPositions, qint64 cabinetHeight = CardPositions);
    static bool isWritableRect(float factor, qint64 x, qint64 y, qint64 width, qint64 height,
                               qint64 cabinetWidth = CardPositions, qint64 cabinetHeight = CardPositions);
    // The rectangle a zone's seam covers in its cabinet, in 64 bits: a
    // file's indices may be anything. False for a seam of no known type.
    static bool seamArea(const AdjustRectZone& zone, const SeamAdjustDataInLine& seam, qint64* x, qint64* y,
                         qint64* width, qint64* height);
    // rectRefusal of an adjust seam's factor and rectangle.
    static QString seamRefusal(const AdjustRectZone& zone, const SeamAdjustDataInLine& seam,
                               qint64 cabinetWidth = CardPositions, qint64 cabinetHeight = CardPositions);
    // Why a zone cannot be written to a cabinet of that size: the zone is
    // empty or leaves the cabinet, or one of its adjust seams is refused.
    // Empty when it can.
    static QString zoneRefusal(const AdjustRectZone& zone, qint64 cabinetWidth, qint64 cabinetHeight);
    // True when the file was read; the text replaces json and the stored
    // name is appended to name. On false, error (when given) says why.
    static bool readSajFile(const QString& path, QByteArray& json, QString& name, QString* error = nullptr);
    // Replaces the file at once (SafeFile): true when it was written whole.
    static bool writeSajFile(const QByteArray& json, const QString& path, QString* error = nullptr);
    // The container's bytes for a name and a text, as writeSajFile writes them.
    static QByteArray container(const QString& name, const QByteArray& json);
    // Reads a container from bytes; the same checks as readSajFile.
    static bool parseContainer(const QByteArray& bytes, QByteArray& json, QString& name, QString* error = nullptr);
};
