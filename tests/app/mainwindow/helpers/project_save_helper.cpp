// Opens the project archive given as its argument and saves it over itself
// again and again, saying "saving" before each save, until it is killed.
// The archive test kills it half-way through a save. Any question is
// answered through the modal transcript the test names.

#include "MainWindow.h"
#include "SystemConfigManager.h"
#include "fixtures/ModalTranscript.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ModalTranscript::installFromEnvironment();
    if (argc < 2)
        return 2;
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir config;
    SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), config.path());
    MainWindow window(nullptr);
    if (!window.loadProjectArchive(QString::fromLocal8Bit(argv[1])))
        return 3;
    for (int round = 0; round < 1000; ++round) {
        std::printf("saving\n");
        std::fflush(stdout);
        if (!window.saveProjectFile())
            return 4;
    }
    return 0;
}
