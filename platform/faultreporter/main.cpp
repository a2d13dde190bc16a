// The crash reporter: started by the crash hook of a program that ended
// abnormally, shows the report and where it lies.

#include "FaultReportArguments.h"
#include "FaultReportDialog.h"
#include "KRelaySharedFiles.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Checked before the toolkit starts: a wrong call needs no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const bool check = !arguments.isEmpty() && arguments.first() == QLatin1String("--check");
    if (check)
        arguments.removeFirst();

    FaultReportArguments report;
    QString error;
    if (!report.parse(arguments, &error)) {
        std::fprintf(stderr, "faultreporter: %s\n%s", qPrintable(error),
                     qPrintable(FaultReportArguments::usage(QStringLiteral("faultreporter"))));
        return 2;
    }
    QString text;
    if (!FaultReportDialog::readReport(report.reportPath, &text, &error)) {
        std::fprintf(stderr, "faultreporter: %s\n", qPrintable(error));
        return 1;
    }

    QApplication app(argc, argv);
    // The main program's translations beside it, in the language the user
    // chose there, else the system's.
    const QString langFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/Lang");
    const QString chosen = FaultReportArguments::translationFile(KRelaySharedFiles::languageIniPath(), langFolder);
    QTranslator translator;
    if (chosen.isEmpty() ? translator.load(QLocale(), QStringLiteral("Tessmate"), QStringLiteral("_"), langFolder)
                         : translator.load(chosen))
        app.installTranslator(&translator);
    FaultReportDialog dialog(report, text);
    if (check)
        QTimer::singleShot(0, &dialog, &QDialog::accept);
    dialog.exec();
    return 0;
}
