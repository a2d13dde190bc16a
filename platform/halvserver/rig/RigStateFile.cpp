#include "RigStateFile.h"

#include "RigJson.h"
#include "RigTopology.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "SafeFile.h"

namespace {
constexpr int Format = 1;
}

RigStateFile::Snapshot RigStateFile::snapshot(const RigTopology& topology)
{
    Snapshot stores;
    const QVector<RigTarget> targets = topology.targets();
    stores.reserve(targets.size());
    for (const RigTarget& target : targets) {
        if (const RigStore* store = topology.store(target))
            stores.append(qMakePair(target, *store));
    }
    return stores;
}

QByteArray RigStateFile::serialise(const QByteArray& fingerprint, const Snapshot& stores)
{
    QJsonObject targets;
    for (const auto& entry : stores) {
        const RigStore& store = entry.second;
        if (!(store.ram.isBlank() && store.flash.isBlank() && store.factory.isBlank()))
            targets.insert(entry.first.toString(), store.toJson());
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), Format);
    root.insert(QStringLiteral("fingerprint"), QString::fromLatin1(fingerprint));
    root.insert(QStringLiteral("targets"), targets);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool RigStateFile::write(const QString& path, const QByteArray& content, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile's commit() does not see a failed final flush: a full disk
    // would leave an empty state file and report success.
    QString why;
    if (!SafeFile::write(path, content, &why)) {
        RigJson::fail(error, QStringLiteral("cannot write the rig state: %1").arg(why));
        return false;
    }
    return true;
}

bool RigStateFile::read(const QString& path, const QByteArray& fingerprint, RigTopology* topology, QString* error,
                        bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    // A FIFO or a link to a device in the file's place must not hold the
    // server's start.
    QByteArray bytes;
    QString why;
    const SafeFile::ReadStatus status = SafeFile::read(path, MaxBytes, &bytes, &why);
    if (status != SafeFile::ReadStatus::Ok) {
        if (unreadable)
            *unreadable = status == SafeFile::ReadStatus::Unreadable;
        RigJson::fail(error, QStringLiteral("no rig state: %1").arg(why));
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject root = doc.object();
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()
        || root.value(QStringLiteral("format")).toInt() != Format) {
        RigJson::fail(error, QStringLiteral("rig state %1 is broken").arg(path));
        return false;
    }
    if (root.value(QStringLiteral("fingerprint")).toString().toLatin1() != fingerprint) {
        RigJson::fail(error, QStringLiteral("rig state %1 belongs to another description").arg(path));
        return false;
    }
    QVector<QPair<RigTarget, RigStore>> stores;
    const QJsonObject targets = root.value(QStringLiteral("targets")).toObject();
    for (auto it = targets.begin(); it != targets.end(); ++it) {
        RigTarget target;
        RigStore store;
        QString why;
        if (!RigTarget::parse(it.key(), &target, &why) || !RigStore::fromJson(it.value().toObject(), &store, &why)) {
            RigJson::fail(error, QStringLiteral("rig state %1: %2: %3").arg(path, it.key(), why));
            return false;
        }
        const bool exists = target.isCard()
                                ? topology->store(target) != nullptr
                                : target.device < topology->deviceCount(topology->portIndex(target.port));
        if (!exists) {
            RigJson::fail(error, QStringLiteral("rig state %1: no target %2 in the rig").arg(path, it.key()));
            return false;
        }
        stores.append(qMakePair(target, store));
    }
    // Spaces the file does not list were blank when it was written.
    for (const RigTarget& target : topology->targets())
        *topology->store(target, false) = RigStore();
    for (const auto& entry : stores) {
        *topology->store(entry.first, true) = entry.second;
    }
    return true;
}
