// The main of a fuzz target built without libFuzzer: runs every input file
// given, and every file of every folder given, through the target once, so
// that the corpus and the kept crash inputs replay under the sanitizers of
// an ordinary build. Arguments starting with "-" (libFuzzer options) are
// ignored.
#include "FuzzSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

QStringList inputsOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return {path};
    QStringList files;
    const QDir dir(path);
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        files.append(dir.filePath(name));
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    // libFuzzer runs the empty input first; so does the replay.
    LLVMFuzzerTestOneInput(nullptr, 0);
    int count = 1;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        if (!QFileInfo::exists(argument)) {
            std::fprintf(stderr, "%s: no input at %s\n", argv[0], argv[i]);
            return 2;
        }
        for (const QString& file : inputsOf(argument)) {
            QFile input(file);
            if (!input.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot read %s\n", argv[0], qPrintable(file));
                return 2;
            }
            const QByteArray bytes = input.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
            ++count;
        }
    }
    std::printf("%s: %d inputs replayed\n", argv[0], count);
    return 0;
}
