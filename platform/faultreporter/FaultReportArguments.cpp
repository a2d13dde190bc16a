#include "FaultReportArguments.h"

bool FaultReportArguments::parse(const QStringList& arguments, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (arguments.size() != Count)
        return fail(QStringLiteral("expected %1 arguments, got %2").arg(Count).arg(arguments.size()));
    if (arguments.at(0).isEmpty())
        return fail(QStringLiteral("the report path is empty"));
    bool ok = false;
    const qint64 seconds = arguments.at(1).toLongLong(&ok);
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
