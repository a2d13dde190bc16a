/*
 * Supplies the adjustment file key from one of two sources: a key set at run time comes first,
 * otherwise the settings are asked once.
 */
#include "AdjustmentFileSettings.h"

#include "MultiBatchLog.h"
#include "StoredSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

const char* const AdjustmentFileSettings::FileName = "multibatch.ini";

namespace {

QString& overrideKey()
{
    static QString key;
    return key;
}

QString configuredKey()
{
    // Without an application object the settings are not read and the fallback key serves.
    if (!QCoreApplication::instance())
        return QString::fromLatin1(StoredSettings::AdjustmentFileKey.fallback);
    QString why;
    const QString key = StoredSettings::text(StoredSettings::AdjustmentFileKey, QString(), &why);
    if (!why.isEmpty())
        qCWarning(lcMultiBatch).noquote() << why << "; the default key is used";
    return key;
}

} // namespace

QString AdjustmentFileSettings::adjustmentFileKey()
{
    if (!overrideKey().isEmpty())
        return overrideKey();
    // Kept for the life of the program, so a later change to the settings needs a restart.
    static const QString key = configuredKey();
    return key;
}

void AdjustmentFileSettings::setAdjustmentFileKey(const QString& key)
{
    overrideKey() = key;
}
