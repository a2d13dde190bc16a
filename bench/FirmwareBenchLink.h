#pragma once

// The firmware benches' link: HalvServerProvider started as a process on a
// one-port rig of the given part size, and a client proxy registered to it.

#include "BenchServer.h"
#include "fixtures/FirmwareTestSupport.h"

#include "LinkSettings.h"
#include "PaxServerMessageProxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace FirmwareBench {

using namespace FirmwareTest;

const QString Port = QStringLiteral("COM3");
constexpr int ImageBytes = 4 * 1024 * 1024;

// A package of one whole 4 MiB FPGA image (header, data, check bytes) written
// to folder; the image, empty when the package could not be written.
inline QByteArray writeFpgaPackage(const QString& folder, const QByteArray& version, const char* name, int build)
{
    const QByteArray image = withCheck(programImage(ImageBytes - 256 - 2, version, name, build));
    Package package;
    File fpga{QStringLiteral("FPGA.dat"), QStringLiteral("FPGA_A"), false, false, false, {}};
    fpga.commands = {Command{QStringLiteral("StartSpecialPack"), 0, QString(), 0, 3000, 0, SpecialId},
                     Command{QStringLiteral("SendFileData"), DeviceFpgaArea, QString(), 0, 3000, 0, SpecialId},
                     Command{QStringLiteral("ProgramSave"), SaveRegister, QStringLiteral("0"), 0, 3000, 0, SpecialId,
                             true},
                     Command{QStringLiteral("EndSpecialPack"), 0, QString(), 0, 3000, 0, SpecialId}};
    package.files = {fpga};
    if (!writePackage(folder, package, {{QStringLiteral("FPGA.dat"), image}}))
        return {};
    return image;
}

class Link
{
public:
    bool open(const QString& folder, int part)
    {
        const QByteArray text = QStringLiteral(R"({ "server": { "enumerateMs": 20 },
          "models": { "sc": { "kind": "sender", "modelId": "0x0101", "ports": 2 } },
          "ports": [ { "name": "COM3", "maxPacket": %1, "devices": [ { "model": "sc" } ] } ] })")
                                    .arg(part)
                                    .toUtf8();
        m_title = QUuid::createUuid().toString(QUuid::WithoutBraces);
        LinkSettings::setServerWindowTitle(m_title);
        if (!m_server.start("firmware bench", folder, text, m_title))
            return false;
        m_proxy = std::make_unique<PaxServerMessageProxy>();
        m_proxy->Initalize();
        if (!m_proxy->Register(QString(), nullptr))
            return false;
        QElapsedTimer t;
        t.start();
        while (!m_proxy->EquipmentTable().contains(Port) && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return m_proxy->EquipmentTable().contains(Port);
    }

    ~Link()
    {
        if (m_proxy)
            m_proxy->Terminate();
        m_proxy.reset();
        m_server.stop();
    }

    PaxServerMessageProxy* proxy() const { return m_proxy.get(); }

private:
    QString m_title;
    BenchServer m_server;
    std::unique_ptr<PaxServerMessageProxy> m_proxy;
};

// A bench's own runtime and scratch folders, its package and the link; what
// failed is printed.
struct Setup
{
    bool open(const char* bench, const QByteArray& version, const char* name, int build, int part)
    {
        if (!runtime.isValid() || !files.isValid())
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("TMPDIR", QFile::encodeName(files.path()));
        package = files.filePath(QStringLiteral("package"));
        image = writeFpgaPackage(package, version, name, build);
        if (image.isEmpty()) {
            std::fprintf(stderr, "%s: the package could not be written\n", bench);
            return false;
        }
        if (!link.open(files.path(), part)) {
            std::fprintf(stderr, "%s: HalvServerProvider did not start or register\n", bench);
            return false;
        }
        return true;
    }

    QTemporaryDir runtime;
    QTemporaryDir files;
    QString package;
    QByteArray image;
    Link link; // last: the server ends before its folders go
};

} // namespace FirmwareBench
