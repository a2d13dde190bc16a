// The project archive, opened through the main window's own open. The input
// is an archive (starting "PK") or the texts of the entries the open parses,
// separated by NUL bytes in the order of kEntries, which the target packs.
// A project that opens is saved and opened again, as the user's next save
// and open would: the window must never write an archive it then refuses.
// The window lives for the whole run, so each open also closes the project
// opened before.
#include "FuzzSupport.h"

#include "MainWindow.h"
#include "ModalSeam.h"
#include "SystemConfigManager.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

const char* const kEntries[] = {"p.kdcfg", "SceneInfo_1.xml", "Device/Device_0.xml", "BackInfo.xml",
                                "colorcfg.xml"};

struct OpenRig
{
    QTemporaryDir folder;
    MainWindow* window = nullptr;
};

OpenRig& openRig()
{
    static OpenRig* rig = [] {
        fuzz::silenceMessages();
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        QStandardPaths::setTestModeEnabled(true);
        // Lives until the process ends, as the fuzzer never returns.
        new QApplication(argc, argv);
        // Every message box is answered at once: nothing may wait offscreen.
        ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });
        auto* made = new OpenRig;
        SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), made->folder.path());
        made->window = new MainWindow(nullptr);
        return made;
    }();
    return *rig;
}

bool writeArchive(const QString& path, const QByteArray& input)
{
    if (input.startsWith("PK")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(input) == input.size();
    }
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const QList<QByteArray> parts = input.split('\0');
    for (int i = 0; i < parts.size() && i < int(std::size(kEntries)); ++i) {
        if (parts.at(i).isEmpty())
            continue;
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(kEntries[i]))))
            return false;
        entry.write(parts.at(i));
        entry.close();
    }
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OpenRig& rig = openRig();
    const QString archive = rig.folder.filePath(QStringLiteral("fuzz.srcx"));
    QFile::remove(archive);
    if (!writeArchive(archive, fuzz::bytesOf(data, size)))
        return 0;
    if (rig.window->loadProjectArchive(archive) && rig.window->saveProjectFile() &&
        !rig.window->loadProjectArchive(archive)) {
        std::fprintf(stderr, "the saved project does not open: %s\n", qPrintable(rig.window->lastProjectError()));
        std::abort();
    }
    fuzz::settle();
    return 0;
}
