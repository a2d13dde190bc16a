// The colorimeter list "ColorimeterConfig.xml" that ships beside the
// program: the input is the file. Whatever it holds, the list ends with
// entries that have a name and a precision within 0..1, at most the
// allowed number, and the same file reads the same list again.
#include "FuzzSupport.h"

#include "Colorimeter.h"
#include "OriginalValueDefalutSetting.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

QList<QPair<QString, double>> entries(const OriginalValueDefalutSetting& setting)
{
    QList<QPair<QString, double>> out;
    for (const Colorimeter* c : setting.getColorimeterList())
        out << qMakePair(c->getColorimeterName(), c->getPrecisionValue());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    QLoggingCategory::setFilterRules(QStringLiteral("tessmate.*=false"));
    static QTemporaryDir* scratch = new QTemporaryDir;
    const QString path = scratch->filePath(QStringLiteral("ColorimeterConfig.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(fuzz::bytesOf(data, size)) != qint64(size))
            return 0;
    }
    OriginalValueDefalutSetting first;
    first.load(path);
    const auto list = entries(first);
    if (list.size() > OriginalValueDefalutSetting::MaxColorimeters) {
        std::fprintf(stderr, "too many colorimeters\n");
        std::abort();
    }
    for (const auto& e : list) {
        if (e.first.trimmed().isEmpty() || !std::isfinite(e.second) || e.second < 0 || e.second > 1) {
            std::fprintf(stderr, "an entry the list must leave out\n");
            std::abort();
        }
    }
    OriginalValueDefalutSetting second;
    second.load(path);
    if (entries(second) != list) {
        std::fprintf(stderr, "the same file reads differently\n");
        std::abort();
    }
    return 0;
}
