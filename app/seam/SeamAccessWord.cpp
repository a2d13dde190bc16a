#include "SeamAccessWord.h"

#include <QSettings>

namespace SeamAccessWord {

QString settingsKey()
{
    return QStringLiteral("Seam/AccessWord");
}

QString defaultWord()
{
    return QStringLiteral("Qorvy");
}

QString configured()
{
    const QString word = QSettings().value(settingsKey()).toString().trimmed();
    return word.isEmpty() ? defaultWord() : word;
}

} // namespace SeamAccessWord
