#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class AdjustRectZone;
class CabinetAdjustKeeper;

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

    static bool saveRectZones(const QList<AdjustRectZone*>& zones, QByteArray& json);
    static bool saveKeepers(const QList<CabinetAdjustKeeper*>& keepers, QByteArray& json);
    static bool loadRectZones(const QByteArray& json, QList<AdjustRectZone*>& zones);
    // False, with no keeper, when a rectangle holds a value the window never
    // writes (isWritableRect).
    static bool loadKeepers(const QByteArray& json, QList<CabinetAdjustKeeper*>& keepers);
    // A factor and a rectangle that the card can take as the window sends them.
    static bool isWritableRect(float factor, qint64 x, qint64 y, qint64 width, qint64 height);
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
