/*
 * Checks the reporter's command line and turns it into fields, and finds the translation file that
 * matches the stored language name.
 */
#include "FaultReportArguments.h"

#include "StoredSettings.h"

#include <QFileInfo>

bool FaultReportArguments::parse(const QStringList& arguments, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The count must match exactly, so the caller removes an option such as --check first.
    if (arguments.size() != Count)
        return fail(QStringLiteral("expected %1 arguments, got %2").arg(Count).arg(arguments.size()));
    if (arguments.at(0).isEmpty())
        return fail(QStringLiteral("the report path is empty"));
    bool ok = false;
    const qint64 seconds = arguments.at(1).toLongLong(&ok);
    // An empty text, trailing letters or a negative number is refused. The fields are filled only
    // after the checks, so a failed parse leaves them as they were.
    if (!ok || seconds < 0)
        return fail(QStringLiteral("the start time is not a number of seconds: \"%1\"").arg(arguments.at(1)));

    reportPath = arguments.at(0);
    startTime = QDateTime::fromSecsSinceEpoch(seconds);
    applicationName = arguments.at(2);
    applicationVersion = arguments.at(3);
    argumentsText = arguments.at(4);
    extraText = arguments.at(5);
    executablePath = arguments.at(6);
    return true;
}

QString FaultReportArguments::usage(const QString& programName)
{
    return QStringLiteral("usage: %1 [--check] <report path> <start time, seconds since 1970> <application name>"
                          " <application version> <argument text> <extra text> <executable path>\n"
                          "Shows the crash report of a program that ended abnormally. --check closes the"
                          " window as soon as it is shown.\n").arg(programName);
}

QString FaultReportArguments::translationFile(const QString& languageIni, const QString& langFolder)
{
    if (!QFileInfo(languageIni).isFile())
        return QString();
    const QString name = StoredSettings::text(StoredSettings::Language, languageIni);
    // "中文(zh-cn)" -> "zh_CN", "English(en)" -> "en".
    const int open = name.lastIndexOf(QLatin1Char('('));
    // The last brackets count, so a name may hold others before them.
    const int close = name.lastIndexOf(QLatin1Char(')'));
    // Covers a name without brackets, brackets in the wrong order and an empty pair: in "X()" open
    // is 1 and close is 2, which is not beyond open + 1.
    if (open < 0 || close <= open + 1)
        return QString();
    QStringList parts = name.mid(open + 1, close - open - 1).split(QLatin1Char('-'));
    parts[0] = parts[0].toLower();
    for (int i = 1; i < parts.size(); ++i)
        parts[i] = parts[i].toUpper();
    // "English(en)" gives "Tessmate_en.qm" in langFolder.
    const QString file
        = langFolder + QStringLiteral("/Tessmate_") + parts.join(QLatin1Char('_')) + QStringLiteral(".qm");
    return QFileInfo(file).isFile() ? file : QString();
}
