#pragma once

#include "NCDefine.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class IPaxServerBaseProxy;
class RequestLane;
struct RequestReply;

namespace Kv {
namespace NLoad {
class DataPackage;
}

namespace ProgamRead {

// The read state of one program, and the user token of its requests.
class commReadSt : public QObject
{
    Q_OBJECT

public:
    explicit commReadSt(int programType) : QObject(), programType(programType) {}

    quint32 totalLength = 0;
    quint32 currentLength = 0;
    int programType = 0;
};

// Reads the MCU and the FPGA program of one receiving card back, part by
// part, and writes them as a firmware package the loader can install:
// T/V<MCU version>/<B>_MCU.dat and <B>_FPGA.dat (encrypted images, each the
// bytes read plus two check bytes) and a Config.xml made from the program's
// package template. One request is in flight at a time.
//
// A read-back ends with exactly one signal_notifyResult: true with
// Read_Dev_All once the package is written; false with the program's type
// when a read fails, is refused, stays unanswered, comes back short or
// announces a program larger than a program area; false with Read_Dev_All
// when the package cannot be written (what it wrote is removed again), and
// before anything is read when the package template lists no file for the
// MCU or the FPGA program.
// High-speed polling of the proxy is on while a program is read and off
// after every end.
class ProgramReadAccessor : public QObject
{
    Q_OBJECT

public:
    enum ProgramType : int { ProgramMCU = 0, ProgramFPGA = 1 };
    // The code of each program in the progress record.
    enum ProgramCode : int { CodeMCU = 1, CodeFPGA = 6, CodeOther = 12 };

    static constexpr int HeaderLength = 256;
    static constexpr int RemarkOffset = 8;
    static constexpr int DefaultPartSize = 256;
    static constexpr int RequestTimeout = 3000;
    static constexpr quint32 McuStartAddress = 0x09000000;
    static constexpr quint32 FpgaStartAddress = 0x08000000;
    // The FPGA area ends where the MCU area begins, 16 MiB on: no program
    // data of a receiving card is longer, and a header that announces more
    // is not a program header.
    static constexpr quint32 ProgramAreaSize = McuStartAddress - FpgaStartAddress;
    static constexpr quint32 MaxProgramLength = ProgramAreaSize - HeaderLength;
    static constexpr quint16 CheckSeed = 0x5555;

    explicit ProgramReadAccessor(IPaxServerBaseProxy* proxy);
    ~ProgramReadAccessor() override;

    // Ignored while a read-back runs.
    void startReadProgram(QString path, int moduleId, Kv::NCDEFINE::load_DeviceBase device, QString fileName);
    bool isRunning() const { return m_running; }

    // The package template; by default CfgTemplate/Config.xml in the
    // program's folder.
    QString templatePath() const { return m_templatePath; }
    void setTemplatePath(const QString& path) { m_templatePath = path; }

    // The 256-byte header: the data length L that follows it (total =
    // L + 256), the version as four decimal numbers and the remark up to
    // the first zero byte. False, outputs untouched, for fewer than 256 bytes.
    static bool parseProgramHeader(const QByteArray& bytes, quint64* total, QString* version, QString* remark);
    // 0x5555 plus the sum of the bytes, low 16 bits, low byte first.
    static QByteArray checkBytes(const QByteArray& image);
    static QString fileLabel(int programType);
    static quint32 startAddress(int programType);
    static int programCode(int programType);

    // The template into package (defaults when it cannot be read).
    static bool loadPackageTemplate(Kv::NLoad::DataPackage* package, const QString& path);
    static bool savePackage(Kv::NLoad::DataPackage* package, const QString& path);

signals:
    void signal_notifyResult(bool success, Kv::NCDEFINE::en_Read_Dev_Type type);
    void signal_notifyProcess(Kv::NCDEFINE::st_updataProcess process);

private:
    void completedReadCmdNotifyEvent(const RequestReply& reply);

    void readNextProgram();
    void sendReadRequest(commReadSt* state, const QString& tag, int length);
    // The current program is complete: store its image and go on.
    void finishProgram();
    void reportProgress();
    // Emits; the last thing a step does.
    void failProgram(const QString& why);
    void finish(bool success, Kv::NCDEFINE::en_Read_Dev_Type type);
    // The package template into m_package; false, with why, when it lists
    // no file for any of the programs read.
    bool loadTemplate(QString* why);
    bool writeProgramPackage(QString* why);
    void setHighSpeed(bool on);
    QString where() const;

    const QString m_readStartTag = QStringLiteral("readPackData_Start");
    const QString m_readDataTag = QStringLiteral("readPackData_Temp");
    const QString m_readEndTag = QStringLiteral("readData_end");

    IPaxServerBaseProxy* m_proxy = nullptr;
    RequestLane* m_lane = nullptr;
    quint8 m_deviceIndex = 0xFF;
    quint8 m_portIndex = 0xFF;
    quint16 m_scannerIndex = 0xFFFF;
    QString m_commPortName;
    int m_devModelId = 0;
    int m_currentType = 0;
    QList<int> m_programTypes;
    int m_currentIndex = 0;
    int m_partSize = DefaultPartSize;
    int m_moduleId = 0;
    QString m_fileName;
    QString m_targetPath;
    QByteArray m_readBuffer;
    QString m_mcuVersion;
    QMap<int, QByteArray> m_programs;
    std::unique_ptr<Kv::NLoad::DataPackage> m_package;
    std::unique_ptr<commReadSt> m_state;
    // Length and tag of the read in flight.
    int m_askedLength = 0;
    QString m_templatePath;
    bool m_running = false;
};

} // namespace ProgamRead
} // namespace Kv
