// The crash reporter: started by the crash hook of a program that ended
// abnormally, shows the report and where it lies.

#include "FaultReportArguments.h"
#include "FaultReportDialog.h"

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
    // The main program's translations beside it, in the user's language: the
    // crashed program cannot say which language it ran in.
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("Tessmate"), QStringLiteral("_"),
                        QCoreApplication::applicationDirPath() + QStringLiteral("/Lang")))
        app.installTranslator(&translator);
    FaultReportDialog dialog(report, text);
    if (check)
        QTimer::singleShot(0, &dialog, &QDialog::accept);
    dialog.exec();
    return 0;
}
