#include "FirmwareTexts.h"

#include "NCDefine.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cmath>

namespace {

int truncatedPercent(double percent)
{
    // A broken record must not print a huge or undefined number.
    if (!std::isfinite(percent))
        return 0;
    return int(qBound(0.0, percent, 100.0));
}

// In the window's translation context, where its other firmware texts are.
QString progressText(const char* format, const Kv::NCDEFINE::st_updataProcess& process)
{
    return QCoreApplication::translate("MainWindow", format)
        .arg(process.fileCount)
        .arg(process.currentFileIndex + 1)
        .arg(truncatedPercent(process.percent));
}

} // namespace

namespace FirmwareTexts {

QString readBackProgressText(const Kv::NCDEFINE::st_updataProcess& process)
{
    return progressText(QT_TRANSLATE_NOOP("MainWindow", "固件程序共%1个文件，当前回读第%2个，回读进度：%3%"), process);
}

QString upgradeProgressText(const Kv::NCDEFINE::st_updataProcess& process)
{
    return progressText(QT_TRANSLATE_NOOP("MainWindow", "固件程序共%1个文件，当前升级第%2个，升级进度：%3%"), process);
}

QString serialNumberText(bool ok, int serial)
{
    if (!ok)
        return QStringLiteral("----");
    // The card holds 32 unsigned bits; a negative int is a high serial.
    return QString::number(quint32(serial), 16).toUpper();
}

} // namespace FirmwareTexts
