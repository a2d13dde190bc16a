// A cabinet type file (".rcfgx") as the library reads it: the input is the
// archive, unpacked into the library's private folder and its pixel size
// read; what is refused leaves no file behind and no entry in the library.
#include "FuzzSupport.h"

#include "CabinetData.h"
#include "CabinetLibraryManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir* scratch = new QTemporaryDir;
    static CabinetLibraryManager* library =
        new CabinetLibraryManager(scratch->filePath(QStringLiteral("data")), scratch->filePath(QStringLiteral("program")));
    const QString typeFile = scratch->filePath(QStringLiteral("input.rcfgx"));
    {
        QFile file(typeFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(fuzz::bytesOf(data, size)) != qint64(size))
            return 0;
    }
    const int entries = library->getCabinetList().size();
    const bool read = library->readCabinetSize(typeFile);
    const CabinetData* size_ = library->getCurrentCabinetData();
    if (read && (size_->getWidth() < 0 || size_->getheight() < 0)) {
        std::fprintf(stderr, "a read size is negative\n");
        std::abort();
    }
    // Nothing of the archive stays unpacked, and reading adds no entry.
    const QStringList files = library->extractToTempFolder(typeFile);
    const QString folder = files.isEmpty() ? QString() : QFileInfo(files.first()).absolutePath() + QLatin1Char('/');
    for (const QString& path : files) {
        if (!QFileInfo(path).absoluteFilePath().startsWith(folder) || path.contains(QLatin1String("/../"))) {
            std::fprintf(stderr, "an entry left the working folder: %s\n", qPrintable(path));
            std::abort();
        }
    }
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
    if (library->getCabinetList().size() != entries) {
        std::fprintf(stderr, "reading a type file changed the library\n");
        std::abort();
    }
    return 0;
}
