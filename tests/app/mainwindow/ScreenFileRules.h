/*
 * Checks a saved project archive by unpacking it to a temporary folder, listing the screen entries
 * of its project file and reading each screen file those entries point to. The form of the file
 * name decides which set of rules applies, and entry flags, screen name and cabinet records are
 * then held against it. Breaches are collected as text rather than stopping at the first, so one
 * run reports on every entry.
 */
#pragma once

// What every screen file of a saved project keeps, read back through the
// editor's own reader: an unnamed screen is "SceneInfo_<n>.xml" with screen
// number n, no ScreenName and an empty SCreenName in every cabinet; a named
// one is "SceneInfo_<name>R.xml" with that name as ScreenName and as every
// cabinet's SCreenName, and its entry says so. Never a mix.

#include "ProjectArchive.h"
#include "ProjectSession.h"
#include "ScreenFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace screenfilerules {

// One SceneConfig element of the project file; a flag whose element is missing stays false.
struct Entry
{
    QString path;
    bool removed = false;
    bool renamed = false;
};

// A file that does not open gives an empty list; broken XML gives the entries completed before the
// error.
inline QList<Entry> screenEntries(const QString& projectFile)
{
    QList<Entry> entries;
    QFile file(projectFile);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    Entry entry;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        // Starts afresh, so a path or flag missing from this element is not carried over from the
        // one before.
        if (xml.isStartElement() && xml.name() == QLatin1String("SceneConfig"))
            entry = Entry();
        else if (xml.isStartElement() && xml.name() == QLatin1String("Path"))
            entry.path = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("IsRemoved"))
            entry.removed = xml.readElementText() == QLatin1String("true");
        else if (xml.isStartElement() && xml.name() == QLatin1String("IsRenamed"))
            entry.renamed = xml.readElementText() == QLatin1String("true");
        else if (xml.isEndElement() && xml.name() == QLatin1String("SceneConfig"))
            entries.append(entry);
    }
    return entries;
}

// One line per broken rule; empty when the archive keeps them all.
inline QStringList breaches(const QString& archive)
{
    QTemporaryDir folder;
    QStringList files;
    if (!folder.isValid() || ProjectArchive::extract(archive, folder.path(), &files) != ProjectArchive::Error::None)
        return {QStringLiteral("the archive does not open")};
    QString projectFile;
    // If several files end in .kdcfg the last one counts. If none does, the path stays empty,
    // opening it fails, and the missing entries are reported below.
    for (const QString& file : qAsConst(files)) {
        if (file.endsWith(QLatin1String(".kdcfg")))
            projectFile = QFileInfo(file).isAbsolute() ? file : folder.filePath(file);
    }
    const QList<Entry> entries = screenEntries(projectFile);
    if (entries.isEmpty())
        return {QStringLiteral("no screen entry in ") + projectFile};
    // Anchored at both ends: "SceneInfo_12.xml" is unnamed with number 12, while a screen named
    // "12" has "SceneInfo_12R.xml" and does not match.
    static const QRegularExpression unnamed(QStringLiteral("^SceneInfo_(\\d+)\\.xml$"));
    QStringList found;
    for (const Entry& entry : entries) {
        ScreenFileDraft draft;
        QString why;
        // A file that cannot be read gives one line, and the check goes on with the next entry.
        if (!ScreenFileReader::readFile(folder.filePath(entry.path), &draft, &why)) {
            found << entry.path + QStringLiteral(": ") + why;
            continue;
        }
        // Stays empty for an unnamed screen, so the two comparisons after the branches then demand
        // empty names.
        QString name;
        const QRegularExpressionMatch number = unnamed.match(entry.path);
        if (number.hasMatch()) {
            if (entry.renamed)
                found << entry.path + QStringLiteral(": the entry of an unnamed screen says renamed");
            if (!draft.hasScreenIndex || draft.screenIndex != number.captured(1).toInt())
                found << entry.path + QStringLiteral(": screen number %1").arg(draft.screenIndex);
        } else {
            name = draft.screenName;
            if (!entry.renamed || entry.removed)
                found << entry.path + QStringLiteral(": the entry of a named screen says not renamed");
            // Builds the file name again from the name inside the file, with the session's own
            // function, and compares it with the entry's path.
            if (name.isEmpty() || ProjectSession::screenFileName(0, name, true) != entry.path)
                found << entry.path + QStringLiteral(": the file names its screen \"%1\"").arg(name);
        }
        // Tells something only for an unnamed screen; for a named one, name was just taken from
        // this same field.
        if (draft.screenName != name)
            found << entry.path + QStringLiteral(": ScreenName \"%1\"").arg(draft.screenName);
        // Stops at the first cabinet that differs, counted from 1 in the message, so a large
        // screen adds one line and not thousands.
        for (int i = 0; i < draft.records.size(); ++i) {
            if (draft.records.at(i)->getScreenName() != name) {
                found << entry.path + QStringLiteral(": cabinet %1 has SCreenName \"%2\"")
                                          .arg(i + 1)
                                          .arg(draft.records.at(i)->getScreenName());
                break;
            }
        }
    }
    return found;
}

} // namespace screenfilerules
