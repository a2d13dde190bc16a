#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// Reading helpers shared by the description, fault and state parsers. Numbers
// may be JSON numbers or strings ("0x..." hexadecimal or decimal), byte blobs
// hex strings; every failure names where it happened.
namespace RigJson {

bool parseNumberText(const QString& text, qint64* out);
bool toInteger(const QJsonValue& value, qint64* out);

// Reads key of object into *out; an absent key gives def. False with *error
// set when the value is not an integer in [min, max].
bool integer(const QJsonObject& object, const QString& key, qint64 def, qint64 min, qint64 max,
             qint64* out, const QString& where, QString* error);
bool boolean(const QJsonObject& object, const QString& key, bool def, bool* out,
             const QString& where, QString* error);
bool text(const QJsonObject& object, const QString& key, const QString& def, QString* out,
          const QString& where, QString* error);

// Hex digits, optionally separated by white space.
bool hexBytes(const QString& text, QByteArray* out);
QString spacedHex(const QByteArray& bytes, int maxBytes = -1);

void warnUnknownKeys(const QJsonObject& object, const QStringList& known, const QString& where);
QString fail(QString* error, const QString& message);

} // namespace RigJson
