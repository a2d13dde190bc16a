#pragma once

// One row of a fault table for a writer driven in the test's own process
// (the fault library linked in): the use under one failing file call, then
// the next use without it. The old file stays whole or the new one is, a
// failure is said (never success), nothing else in the writer's folder
// changes, no temporary file is left, and the next use is a normal one.
#include "../fixtures/iofault/iofault.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <functional>

namespace faultrow {

inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below folder, by its name there, with its bytes.
inline QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(path.mid(folder.size() + 1), it.fileInfo().isDir() ? QByteArray("<folder>") : bytesOf(path));
    }
    return out;
}

struct Use
{
    bool done = false; // it said it was done, and it is
    bool failed = false; // it said that it failed
    QString said;
};

// A writer as the rows see it.
struct Writer
{
    QString folder; // compared before and after
    // What the n-th use needs in place first, made without the fault (may be empty).
    std::function<bool(int)> prepare;
    // The use, the n-th of the test (each use makes something new).
    std::function<Use(int)> use;
    // Whether a file of the folder that the use changed or added is whole:
    // the old content or a whole new one; anything else (a temporary, a
    // cut file) is not.
    std::function<bool(const QString& name, const QByteArray& bytes)> whole;
};

struct Fault
{
    const char* tag;
    const char* call;
    const char* code;
    const char* mode;
};

inline const Fault Faults[] = {
    {"EIO on open", "open", "EIO", "fail"},      {"EIO on read", "read", "EIO", "fail"},
    {"EIO on write", "write", "EIO", "fail"},    {"EIO on fsync", "fsync", "EIO", "fail"},
    {"EIO on close", "close", "EIO", "fail"},    {"EIO on rename", "rename", "EIO", "fail"},
    {"ENOSPC", "write", "ENOSPC", "fail"},       {"EFBIG", "write", "EFBIG", "fail"},
    {"short write", "write", "ENOSPC", "short"}, {"SIGXFSZ", "write", "EFBIG", "sigxfsz"},
};

// The columns call, code and mode, a row for each fault of the table; a
// writer that reads nothing first goes without the read fault.
inline void addFaultRows(bool withRead = true)
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    for (const Fault& fault : Faults) {
        if (withRead || qstrcmp(fault.call, "read") != 0)
            QTest::newRow(fault.tag) << QString::fromLatin1(fault.call) << QString::fromLatin1(fault.code)
                                     << QString::fromLatin1(fault.mode);
    }
}

// Compares the folder with what it held: a file gone, or one changed or
// added that is not whole, is named.
inline QString unwholeChanges(const Writer& writer, const QMap<QString, QByteArray>& before)
{
    QStringList wrong;
    const QMap<QString, QByteArray> after = contentsOf(writer.folder);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            wrong << QStringLiteral("gone: ") + it.key();
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value() && !writer.whole(it.key(), it.value()))
            wrong << QStringLiteral("not whole: %1 (%2 bytes)").arg(it.key()).arg(it.value().size());
    }
    return wrong.join(QStringLiteral("; "));
}

// One row: the use under the fault on the files matching pattern, then the
// next use without it.
inline void faultRow(const Writer& writer, const QString& pattern, const QString& call, const QString& code,
                     const QString& mode, int* uses)
{
    QVERIFY(!writer.prepare || writer.prepare(*uses));
    const QMap<QString, QByteArray> before = contentsOf(writer.folder);
    iofault_arm(QFile::encodeName(pattern).constData(), qPrintable(call), 1, qPrintable(code), qPrintable(mode));
    const Use faulted = writer.use((*uses)++);
    const bool played = iofault_played();
    iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
    QVERIFY2(played, qPrintable(QStringLiteral("the fault was not met: ") + faulted.said));
    QVERIFY2(
        faulted.done != faulted.failed,
        qPrintable(
            QStringLiteral("done %1, said failed %2: %3").arg(faulted.done).arg(faulted.failed).arg(faulted.said)));
    const QString changed = unwholeChanges(writer, before);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));

    QVERIFY(!writer.prepare || writer.prepare(*uses));
    const QMap<QString, QByteArray> between = contentsOf(writer.folder);
    const Use next = writer.use((*uses)++);
    QVERIFY2(next.done && !next.failed, qPrintable(next.said));
    const QString changedNext = unwholeChanges(writer, between);
    QVERIFY2(changedNext.isEmpty(), qPrintable(changedNext));
}
} // namespace faultrow
