#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The seven arguments the crash hook starts the reporter with, in order: the
// report path, the start time (seconds since the epoch, decimal), the
// application name, the application version, the argument text, the extra
// text and the path of the crashed executable.
struct FaultReportArguments
{
    static const int Count = 7;

    QString reportPath;
    QDateTime startTime;
    QString applicationName;
    QString applicationVersion;
    QString argumentsText;
    QString extraText;
    QString executablePath;

    // Fills the fields from arguments (without the program name). False,
    // with the reason in error, when they are not the seven the hook passes.
    bool parse(const QStringList& arguments, QString* error);

    static QString usage(const QString& programName);

    // The main program's translation for the language the user chose
    // ("Language" of the shared "Language.ini", a display name such as
    // "English(en)"), in langFolder; empty when that file is missing or no
    // language is stored, and the reporter then follows the system locale.
    static QString translationFile(const QString& languageIni, const QString& langFolder);
};
