// Writes one command into a shared command file, from a process of its own:
//   cfgsentinel_writer <path> <text>     exit 0 written, 1 refused, 2 usage
//   cfgsentinel_writer --monitor <text>  into the monitor server's command file
#include "ConfigFile.h"
#include "MonitorConfig.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString path = args.at(1) == QLatin1String("--monitor") ? MonitorConfig::getMonitorConfigFilePath()
                                                                   : args.at(1);
    return ConfigFile::writeText(path, args.at(2)) ? 0 : 1;
}
