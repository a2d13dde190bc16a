#pragma once

#include "fwloader_export.h"

#include "NCDefine.h"
#include "UpdateStep.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class IPaxServerBaseProxy;

namespace Kv {
namespace NLoad {
class DataPackage;
class DecryptedProgramFile;
class FileInfo;
class IupdatCommand;
} // namespace NLoad

namespace Load {

// The sequence of a firmware load: the package folder's description is read
// into a DataPackage, and its commands run one after the other, one command
// object per step: first the before-start commands (to the first port, all
// devices), then per file its commands (once to all devices of the first
// device's port for a broadcast file or a receiving-card package, else
// device by device in the order of falling device index), last the end
// commands. Every load ends with exactly one signal_upDataResult.
//
// Program files are decrypted into a private folder only (never beside the
// package) and removed again on every end; a file that cannot be decrypted,
// whose name leaves the package folder, or that is no whole program image
// with agreeing check bytes (DecryptedProgramFile::checkImage) fails the load
// before anything is sent, with code Load_FileOpenError, and lastProblem()
// names it. A description that cannot be read makes update() return 2.
// lastResultCode() tells how the last load ended.
//
// A receiving-card package goes to all cards of the port at once. Set to
// go card by card (setCardByCard) and with every device of the list naming
// one card (its output port and chain position given), each file's commands
// run card by card, each addressed to its card, and so do the before-start
// and end commands that write (the special packet requests and the
// handshakes, which address no card, go to the port once): cards that were
// not chosen are never written.
//
// Runs on the thread that owns it; the proxy is not owned.
class FWLOADER_EXPORT LoadProgramAccessor : public QObject
{
    Q_OBJECT

public:
    enum UpdateResult : int { FolderUnreadable = 1, NoDescription = 2, ModelMismatch = 3, Started = 4 };
    enum FilteredResult : int { FilteredRefused = 0, FilteredStarted = 1 };
    static constexpr int MinPartSize = 512;

    // What keeps a package folder from being loaded; fileName is the
    // description or program file concerned (as the description names it).
    struct PackageCheck
    {
        enum class Fault {
            None,
            FolderUnreadable,
            NoDescription,
            UnsafeFileName,
            MissingFile,
            UndecryptableFile,
            NotAnImage,
            CheckMismatch
        };
        Fault fault = Fault::None;
        QString fileName;
        QString detail; // for the log, in English
        QString moduleId; // the description's ModuleID, once it was read
        bool ok() const { return fault == Fault::None; }
    };
    // Reads the folder's description and checks every program file it
    // names as a load would, before anything is sent; nothing is kept.
    static PackageCheck checkPackage(const QString& dir);

    explicit LoadProgramAccessor(IPaxServerBaseProxy* proxy, QObject* parent = nullptr);
    ~LoadProgramAccessor() override;

    void setUpdataDevList(const QList<Kv::NCDEFINE::load_DeviceBase>& list);
    int update(const QString& dir);
    int update(const QString& dir, const QList<Kv::NCDEFINE::enum_ProgramType>& types);
    bool getFileInfo(const QString& dir, int& moduleId, QString& version);
    void exitLoad(bool exit);

    bool isRunning() const { return m_running; }
    // How the last load ended: the code of the step that ended it
    // (Load_StepDone and the like for success), Load_FileOpenError for a
    // program file that cannot be used, Load_Cancelled after exitLoad(true).
    Kv::NCDEFINE::en_load_Error_type lastResultCode() const { return m_lastCode; }
    // The package fault that kept the last load from sending; Fault::None
    // when it was none of those.
    const PackageCheck& lastProblem() const { return m_lastProblem; }
    // Whether every program file must be a whole program image (the
    // default); off, files of any form are sent as they are.
    void setCheckImages(bool on) { m_checkImages = on; }
    // Receiving cards named one by one are written one by one (see above);
    // off (the default), a receiving-card package goes to all of the port.
    void setCardByCard(bool on) { m_cardByCardAsked = on; }
    // The proxy's fast polling while a step runs (the default); off keeps
    // its normal polling throughout.
    void setFastPolling(bool on) { m_fastPolling = on; }
    // The device list in the order of the running load.
    const QList<Kv::NCDEFINE::load_DeviceBase>& deviceList() const { return m_devices; }

    // A ModuleID matches a model id when it reads as that number in
    // hexadecimal ("1A" is 26, an optional "0x" allowed), or, only when the
    // whole text is a decimal number, in decimal ("26" matches 38 and 26).
    static bool moduleIdMatches(const QString& moduleId, int modelId);
    // ModuleID read as hexadecimal; 0 when it does not read.
    static int moduleIdHex(const QString& moduleId);

signals:
    void signal_upDatePercent(Kv::NCDEFINE::ST_DATAPROCESS process);
    void signal_upDataResult(bool ok);

private slots:
    void onCommandEnd(bool ok, Kv::NCDEFINE::en_load_Error_type code);
    void onCommandPercent(Kv::NCDEFINE::ST_DATAPROCESS process);

private:
    // Steps 1-4 of a start: the folder, its description, the model check.
    int readPackage(const QString& dir);
    void startLoad(const QString& dir);
    void advance(bool ok, Kv::NCDEFINE::en_load_Error_type code);
    bool checkProgramFiles();
    static PackageCheck checkFile(const NLoad::FileInfo& file, const QString& dir, NLoad::DecryptedProgramFile& copy,
                                  bool checkImage);
    // A receiving-card load whose every device names one card.
    bool cardByCard() const;
    // The next command of a before-start or end list: once to the port, or
    // once per card for a card-by-card load.
    bool nextListCommand(const QList<NLoad::CommandConfig*>& commands, int& index);
    void discardCommand();
    void end(bool ok, Kv::NCDEFINE::en_load_Error_type code);
    void setHighSpeed(bool on);

    bool nextStep();
    bool nextBeforeCommand();
    bool nextDevice();
    bool nextFileCommand();
    bool nextEndCommand();
    void advanceFile();
    void runCommand(const NLoad::CommandConfig& config);
    void computePartSize();
    bool decryptCurrentFile();

    IPaxServerBaseProxy* m_proxy = nullptr;
    QList<Kv::NCDEFINE::load_DeviceBase> m_devices;
    std::unique_ptr<NLoad::DataPackage> m_package;
    NLoad::IupdatCommand* m_command = nullptr;
    // Discarded commands not deleted yet (they may be on the stack).
    QList<QPointer<NLoad::IupdatCommand>> m_discarded;
    // Calls from a command into this accessor now running.
    int m_fromCommand = 0;
    QList<Kv::NCDEFINE::load_DeviceBase> m_ports;
    qint64 m_updataAllFileLength = 0;
    // Decrypted length of every file, by file index, known before the first send.
    QMap<int, qint64> m_plainLengths;
    int m_fileIndex = 0;
    int m_deviceCursor = 0;
    int m_fileCommandIndex = 0;
    int m_beforeStartIndex = 0;
    int m_endIndex = 0;
    // The card of the before-start or end command running card by card.
    int m_listCursor = 0;
    int m_partSize = MinPartSize;
    std::unique_ptr<NLoad::FileInfo> m_currentFile;
    NLoad::UpdateStep m_stepTemplate;
    NLoad::CommandConfig m_currentConfig;
    Kv::NCDEFINE::load_DeviceBase m_currentAddress;
    int m_deviceKind = 0;
    QString m_packageFolder;
    std::unique_ptr<NLoad::DecryptedProgramFile> m_decrypted;
    int m_decryptedIndex = -1;
    bool m_broadcast = false;
    bool m_running = false;
    bool m_fastPolling = true;
    bool m_checkImages = true;
    bool m_cardByCardAsked = false;
    PackageCheck m_lastProblem;
    QMap<int, qint64> m_fileLengthTable;
    Kv::NCDEFINE::en_load_Error_type m_lastCode = Kv::NCDEFINE::Load_StepDone;
};

} // namespace Load
} // namespace Kv
