// The user configuration "config.cfg": the input is the file, loaded by a
// fresh manager and saved; what was saved loads and saves again to the
// same bytes (the settings never drift through a save).
#include "FuzzSupport.h"

#include "SystemConfigManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray loadAndSave(const QString& folder)
{
    SystemConfigManager::deleteInstance();
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    if (!manager->loadSystemConfig(QStringLiteral("config.cfg"), folder) || !manager->saveSystemConfig()) {
        std::fprintf(stderr, "the settings do not load or save\n");
        std::abort();
    }
    QFile saved(folder + QStringLiteral("/config.cfg"));
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir* scratch = new QTemporaryDir;
    // A fresh folder each time: a damaged file is set aside beside it.
    const QString folder = scratch->filePath(QStringLiteral("Datas"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        QFile file(folder + QStringLiteral("/config.cfg"));
        if (!file.open(QIODevice::WriteOnly) || file.write(fuzz::bytesOf(data, size)) != qint64(size))
            return 0;
    }
    const QByteArray first = loadAndSave(folder);
    if (loadAndSave(folder) != first) {
        std::fprintf(stderr, "the saved settings load differently\n");
        std::abort();
    }
    SystemConfigManager::deleteInstance();
    return 0;
}
