#pragma once

#include "LoadProgramAccessor.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CabinetAdvanceInfoFrame;
class CabinetInfo;
class IPaxServerBaseProxy;
class JobHost;
class PortInfo;
class ScannerCardFileAccessor;
namespace Kv {
namespace NCDEFINE {
struct load_DeviceBase;
struct st_updataProcess;
enum en_Read_Dev_Type : int;
} // namespace NCDEFINE
namespace Load {
class NLoadprogram;
}
namespace ProgamRead {
class ProgramReadAccessor;
}
} // namespace Kv

// The receiving-card firmware actions of the cabinet pane's information
// frame: program versions (FPGA, then MCU), the program read-back into a
// package, the serial number with the smart modules, and the upgrade from
// a package folder. One runs at a time and ends with one status message.
// The monitor server's polling would interleave its reads with the
// transfers, so every action pauses it and resumes it at its one end,
// whatever that end is.
class FirmwareJob : public QObject
{
    Q_OBJECT

public:
    enum class Action { None, VersionRead, ProgramRead, SerialRead, Upgrade };

    // The panes the job reads besides its host: the cabinet pane's
    // information frame (rebuilt with the pane) and the project's folder,
    // where a read-back is offered to be saved.
    struct Panes
    {
        std::function<CabinetAdvanceInfoFrame*()> infoFrame;
        std::function<QString()> projectFolder;
    };

    FirmwareJob(JobHost& host, Panes panes, QObject* parent = nullptr);
    ~FirmwareJob() override;

    bool isBusy() const { return m_action != Action::None; }
    Action action() const { return m_action; }
    ScannerCardFileAccessor* cardAccessor() const { return m_pCardAccessor; }

    // One target per receiving card of the cabinets (its device, output
    // port and chain position), in the order first met: only the cards the
    // operator chose are written. Unwired cabinets add none.
    static QList<Kv::NCDEFINE::load_DeviceBase> upgradeTargets(const QList<CabinetInfo*>& cabinets);
    // Whether the cabinet's own receiving card can be addressed: it belongs
    // to a device and sits on one of its output ports at a chain position.
    static bool isAddressable(const CabinetInfo* cabinet);
    // The failed upgrade's message naming the cards that did not answer.
    static QString unansweredCardsText(const QList<const CabinetInfo*>& cards);
    // The failed upgrade's message naming the cards that answered with
    // another FPGA version than the package's.
    static QString staleCardsText(const QList<const CabinetInfo*>& cards, const QString& expected);
    // The refused upgrade's message naming the cards whose model could not
    // be read: nothing was sent.
    static QString unknownModelText(const QList<const CabinetInfo*>& cards);
    // The refused upgrade's message naming the package file at fault.
    static QString packageFaultText(const Kv::Load::LoadProgramAccessor::PackageCheck& check);
    // Every card named, as the cabinet pane shows its connection.
    static QString allCardNames(const QList<const CabinetInfo*>& cards);
    // The FPGA version a card reports after it took the package in folder:
    // that of the image the package writes at the card's FPGA information
    // block; empty when the package writes none there or it cannot be read.
    static QString packageFpgaVersion(const QString& folder);

    // The four actions on the current screen's selection.
    void readVersions();
    void readProgram();
    void readSerial();
    void upgradeSelection();
    void readScannerFirmware(CabinetInfo* cabinet);
    void upgradeScannerFirmware(const QList<CabinetInfo*>& cabinets);

    // Completions; a stale one (another action, another cabinet, an
    // accessor of an action stopped) is dropped.
    void completeReadProgramInfo(bool ok, CabinetInfo* cabinet, const QString& version, const QString& remark);
    void completedReadSerialNumber(bool ok, int serial, CabinetInfo* cabinet);
    void completedReadSmartLedNumber(bool ok, int rows, int columns);
    void completedReadSmartLedSerialNumber(bool ok, const QMap<int, QString>& serials);
    void readScannerFirmwareComplete(bool ok, Kv::NCDEFINE::en_Read_Dev_Type type);
    void readScannerFirmwareProcess(const Kv::NCDEFINE::st_updataProcess& process);
    void upgradeScannerFirmwareComplete(bool ok);
    void upgradeScannerFirmwareProcess(const Kv::NCDEFINE::st_updataProcess& process);

    // Stops what runs (the window closes): the pause ends with it.
    void stop();

signals:
    // The running action ended (its status message is shown).
    void actionFinished();

private:
    // The one selected cabinet of a single-cabinet action, or null after
    // the status message that refuses it.
    CabinetInfo* singleCabinet(const QString& noneText, const QString& severalText);
    // A read of the one selected cabinet's own card begun over the card
    // accessor (null without a link); false after the refusing message.
    bool beginCardRead(Action action, const QString& noneText, const QString& severalText);
    // Pauses the monitor server and marks the action running; its end
    // resumes the server exactly once.
    void begin(Action action, CabinetInfo* cabinet);
    void end();
    void finishVersionRead(bool ok);
    // The read-back of a card whose model is known: refused for a model without it.
    void readProgramOf(CabinetInfo* cabinet);
    // The model of each chosen card, read from the card one after the other
    // before anything is written (a new design does not know it yet).
    void readNextModel();
    void completedReadModel(bool ok, int modelId);
    // All models read: refuses unknown and other models, else loads.
    void modelsRead();
    // Loads the package folder into the next port's cards; a load that
    // does not start ends the upgrade with its message.
    void startNextPortLoad();
    // After a port's load: the program information of each of its cards,
    // one after the other, so that a card that took nothing is named.
    void verifyNextCard();
    void finishUpgrade(bool ok);
    // The upgrade's card at this address (one card, not all), or -1.
    int upgradeCardAt(const Kv::NCDEFINE::load_DeviceBase& address) const;
    void clearUpgradeCards();
    void releaseLoader();
    void finishSerialRead();
    // The action's one status message.
    void showOutcome(bool ok, const QString& success, const QString& failure);
    void hideWait();
    CabinetAdvanceInfoFrame* infoFrame() const;
    IPaxServerBaseProxy* proxy() const;
    ScannerCardFileAccessor* readyCardAccessor();

    JobHost& m_host;
    const Panes m_panes;
    Action m_action = Action::None;
    // Not the window's shared receiving-card accessor: a stopped action
    // deletes this one so that replies still due never reach the window,
    // and a new link's proxy brings a new one.
    ScannerCardFileAccessor* m_pCardAccessor = nullptr;
    Kv::ProgamRead::ProgramReadAccessor* m_pProgramReadAccessor = nullptr;
    Kv::Load::NLoadprogram* m_pLoader = nullptr;
    // One chosen card of an upgrade: a copy of its cabinet that addresses
    // it (owned), the design's cabinet, which learns the model read, its
    // target, and whether anything was written to it.
    struct UpgradeCard
    {
        CabinetInfo* copy = nullptr;
        QPointer<CabinetInfo> cabinet;
        Kv::NCDEFINE::load_DeviceBase target;
        bool written = false;
    };
    QList<UpgradeCard> m_upgradeCards;
    // The package folder with its ModuleID, the card whose model is being
    // read and those whose model could not be.
    QString m_packageFolder;
    QString m_packageModuleId;
    int m_modelCursor = -1;
    QList<const CabinetInfo*> m_unknownModels;
    // The ports still to load and the cards of the load running (indices
    // into m_upgradeCards), the card being checked and the cards that did
    // not answer.
    QList<QList<int>> m_pendingPorts;
    QList<int> m_loadingCards;
    QList<CabinetInfo*> m_cardsToVerify;
    CabinetInfo* m_pVerifyingCard = nullptr;
    QList<const CabinetInfo*> m_unansweredCards;
    // The FPGA version the package's image carries, as a card reports it
    // ("V" and four fields; empty when the package gives none), and the
    // cards that answered with another one after their load.
    QString m_expectedFpgaVersion;
    QList<const CabinetInfo*> m_staleCards;
    // What kept a load from sending, when its package changed meanwhile.
    QString m_failureText;
    QMetaObject::Connection m_cancelConnection;
    // The cabinet the action is about, and the copy of its record that the
    // accessor addresses (and that gathers the programs read), so that a
    // cabinet deleted meanwhile is never touched.
    QPointer<CabinetInfo> m_cabinet;
    // A read-back waits for its card's model.
    bool m_readBackModelPending = false;
    CabinetInfo* m_pCabinetCopy = nullptr;
    PortInfo* m_pPort = nullptr;
    bool m_serialOk = false;
};
