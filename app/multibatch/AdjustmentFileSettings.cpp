#include "AdjustmentFileSettings.h"

#include "MultiBatchLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

const char* const AdjustmentFileSettings::FileName = "multibatch.ini";

namespace {

// The one place of the default value.
const char DefaultKey[] = "kestrupo";

QString& overrideKey()
{
    static QString key;
    return key;
}

QString configuredKey()
{
    if (!QCoreApplication::instance())
        return QLatin1String(DefaultKey);
    const QString path =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(AdjustmentFileSettings::FileName);
    if (!QFileInfo(path).isFile())
        return QLatin1String(DefaultKey);
    const QSettings settings(path, QSettings::IniFormat);
    const QString key = settings.value(QStringLiteral("lxy/adjustmentFileKey")).toString();
    const QByteArray latin = key.toLatin1();
    if (key.isEmpty())
        return QLatin1String(DefaultKey);
    if (key.size() != AdjustmentFileSettings::KeyLength || QString::fromLatin1(latin) != key) {
        // Never the value itself.
        qCWarning(lcMultiBatch) << AdjustmentFileSettings::FileName
                                << ": lxy/adjustmentFileKey is not 8 Latin-1 characters; the default is used";
        return QLatin1String(DefaultKey);
    }
    return key;
}

} // namespace

QString AdjustmentFileSettings::adjustmentFileKey()
{
    if (!overrideKey().isEmpty())
        return overrideKey();
    static const QString key = configuredKey();
    return key;
}

void AdjustmentFileSettings::setAdjustmentFileKey(const QString& key)
{
    overrideKey() = key;
}
