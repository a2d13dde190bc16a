/*
 * Reads and writes the access word through one StoredSettings entry, so path, key, fallback and
 * value come from the same record.
 */
#include "SeamAccessWord.h"

#include "StoredSettings.h"

namespace SeamAccessWord {

QString settingsPath()
{
    return StoredSettings::path(StoredSettings::SeamAccessWord);
}

QString settingsKey()
{
    return QString::fromLatin1(StoredSettings::SeamAccessWord.key);
}

QString defaultWord()
{
    return QString::fromUtf8(StoredSettings::SeamAccessWord.fallback);
}

QString configured()
{
    return StoredSettings::text(StoredSettings::SeamAccessWord);
}

bool store(const QString& word)
{
    // Outer whitespace is dropped, so a word of spaces alone is stored as empty.
    return StoredSettings::write(StoredSettings::SeamAccessWord, word.trimmed());
}

} // namespace SeamAccessWord
