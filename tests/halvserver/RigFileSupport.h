#pragma once

// A rig description file read for a server started elsewhere: its blobs are
// named relative to the description's folder, so they are made absolute.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace RigFileSupport {

// folder ends with "/". False when the file cannot be read.
inline bool readWithBlobPaths(const QString& folder, const QString& name, QJsonObject* rig)
{
    QFile file(folder + name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *rig = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray blobs;
    for (const QJsonValue v : rig->value(QStringLiteral("blobs")).toArray()) {
        QJsonObject blob = v.toObject();
        if (blob.contains(QStringLiteral("file")))
            blob.insert(QStringLiteral("file"), folder + blob.value(QStringLiteral("file")).toString());
        blobs.append(blob);
    }
    rig->insert(QStringLiteral("blobs"), blobs);
    return true;
}

// A rig of the folder with absolute blob paths, enumerating every
// enumerateMs; empty when the file cannot be read.
inline QByteArray textWithBlobPaths(const QString& folder, const QString& name, int enumerateMs)
{
    QJsonObject rig;
    if (!readWithBlobPaths(folder, name, &rig))
        return QByteArray();
    QJsonObject server = rig.value(QStringLiteral("server")).toObject();
    server.insert(QStringLiteral("enumerateMs"), enumerateMs);
    rig.insert(QStringLiteral("server"), server);
    return QJsonDocument(rig).toJson();
}

} // namespace RigFileSupport
