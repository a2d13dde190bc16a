// The cabinet library's index: the input is the index file, loaded by a
// fresh library (without delivered types), saved, and loaded once more,
// which must give the same entries.
#include "FuzzSupport.h"

#include "AppConstants.h"
#include "CabinetData.h"
#include "CabinetLibraryManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Entries keep the library's list order, so the comparison below also notices a changed order.
// Only factory, cabinet, width and height take part.
QStringList entriesOf(const CabinetLibraryManager& library)
{
    QStringList entries;
    for (const CabinetData* entry : library.getCabinetList())
        entries << entry->getFactory() + QLatin1Char('/') + entry->getCabinet() + QLatin1Char('/') +
                       QString::number(entry->getWidth()) + QLatin1Char('x') + QString::number(entry->getheight());
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir* scratch = new QTemporaryDir;
    const QString dataFolder = scratch->filePath(QStringLiteral("data"));
    const QString programFolder = scratch->filePath(QStringLiteral("program"));
    // Clears what the previous input left, its saved index included, so that each run depends on
    // its own bytes alone.
    QDir(dataFolder).removeRecursively();
    QDir().mkpath(dataFolder + AppConstants::CabinetsFolder);
    QDir().mkpath(programFolder);
    {
        // The inner block closes the file, which flushes it to disk before the library reads it.
        QFile file(dataFolder + AppConstants::CabinetsFolder + QLatin1Char('/') + AppConstants::CabinetManageFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(fuzz::bytesOf(data, size)) != qint64(size))
            return 0;
    }
    QStringList first;
    {
        // This library is destroyed before the second one is built on the same folders, so the
        // entries can pass between them only through the disk.
        CabinetLibraryManager library(dataFolder, programFolder);
        first = entriesOf(library);
        library.saveIndex();
    }
    CabinetLibraryManager again(dataFolder, programFolder);
    if (entriesOf(again) != first) {
        std::fprintf(stderr, "the saved index loads differently\n");
        std::abort();
    }
    return 0;
}
