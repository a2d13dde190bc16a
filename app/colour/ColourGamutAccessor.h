#pragma once

#include "DeviceBase.h"
#include "HardwareInteractBase.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class CabinetInfo;
class ColorRestoreInfo;
class DeviceBaseInfo;
class IPaxServerBaseProxy;
class PackageBase;
class PortInfo;
class RequestLane;
struct RequestReply;

// The hardware road of colour restore, three kinds of run on the receiving
// cards, each ending in exactly one result signal:
//  - read: one cabinet's switch byte (0x02000130), then its 256-byte colour
//    restore record (0x12009000) into colorRestoreInfo();
//  - send: the 10-byte matrix-and-enable record, then the 256-byte record,
//    to every target, all handed over at once;
//  - save: the receiving cards' save-parameters command to every target.
// A send or save reports true only when every request of the run
// succeeded; a refused, failed or unanswered request fails the run, which
// still reports once all its requests have ended. Every request goes
// through the accessor's RequestLane, at most MaxInFlight at a time, in
// order.
//
// One read at a time; a send or save is refused while another send or save
// runs. GUI thread only.
class ColourGamutAccessor : public HardwareInteractBase
{
    Q_OBJECT

public:
    static constexpr int RequestTimeoutMs = 3000;
    static constexpr int RecordSize = 256;
    static constexpr int MatrixRecordSize = 10;
    static constexpr unsigned char AllPorts = 0xFF;
    static constexpr unsigned short AllCards = 0xFFFF;
    static constexpr char SwitchOn = 0x02;
    static constexpr char SwitchOff = char(0xFF);
    // Requests of a send or save run out at once; the rest wait their turn,
    // so that a long target list is not timed out in the link's queue.
    static constexpr int MaxInFlight = 8;

    // Called with true when a send or save run starts and with false when it
    // has ended, whatever the ending: the main window holds the monitoring
    // pause meanwhile. Process-wide, set once by the main window.
    using RunHook = std::function<void(bool running)>;
    static void setRunHook(RunHook hook);

    explicit ColourGamutAccessor(IPaxServerBaseProxy* proxy);
    ~ColourGamutAccessor() override;

    // One target per device (every port, every card), per port (every
    // card) and per cabinet, in this order; null entries and cabinets
    // without a device are skipped.
    void setListDeviceBase(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports, QList<CabinetInfo*> cabinets);
    QList<DeviceBase> targets() const { return deviceBaseList; }

    // False for a null cabinet, one without a device, or while a read runs;
    // otherwise whether the first request was taken (a refusal still ends
    // with signal_completedReadColorRestoreSwitch(false)).
    bool readColorRestore(CabinetInfo* cabinet);
    // False for a null info or while a send or save runs. An empty target
    // list reports false at once (queued).
    bool sendColorRestore(ColorRestoreInfo* info, bool enable);
    // False while a send or save runs; an empty target list reports false
    // (queued) and returns false.
    bool saveScanBoardParameters();
    bool isBusy() const { return m_readRunning || m_runKind != RunKind::None; }

    bool isColorRestoreEnabled() const { return switchOn; }
    void setColorRestoreEnabled(bool on) { switchOn = on; }
    // The accessor's own record: the caller neither frees nor keeps it
    // beyond the accessor.
    ColorRestoreInfo* colorRestoreInfo() const { return restoreInfo; }
    // Copies the values of info into the accessor's own record.
    void setColorRestoreInfo(ColorRestoreInfo* info);

    static ushort makeWord(uchar low, uchar high);

    // The 256-byte record into restoreInfo (a missing byte reads 0).
    void parseColorRestoreInfo(const QByteArray& data);
    // The 256-byte record of info; empty for null. Values are rounded to the
    // nearest unit of their field and clamped to it.
    static QByteArray buildColorRestoreInfoData(const ColorRestoreInfo* info);
    // The 10-byte matrix-and-enable record: the enable byte, then the LOW
    // BYTE ONLY of matrix words 0, 1, 2, 4, 5, 6, 8, 9 and 10 (so a
    // coefficient of 1.0, word 0x0100, goes out as 0x00). This is the
    // record's layout as the cards define it; missing words leave 0xFF.
    static QByteArray buildMatrixAndEnableRecord(const ColorRestoreInfo* info, bool enable);

    QString switchTag() const { return tagSwitch; }
    QString infoTag() const { return tagInfo; }

signals:
    void signal_completedReadColorRestoreSwitch(void* sender, bool success);
    void signal_completedReadColorRestoreInfo(void* sender, bool success);
    // Declared for the callers' connections; the matrix writes report
    // through the send run's signal.
    void signal_completedSendSetColorRestoreMatrixAndEnable(void* sender, bool success);
    void signal_completedSendSetColorRestoreInfo(void* sender, bool success);
    void signal_completedSaveScanBoardParameters(void* sender, bool success);

public slots:
    void slot_completedReadColorRestoreSwitch(void* token, PackageBase* package);
    void slot_completedReadColorRestoreInfo(void* token, PackageBase* package);
    void slot_completedSendSetColorRestoreMatrixAndEnable(void* token, PackageBase* package);
    void slot_completedSendSetColorRestoreInfo(void* token, PackageBase* package);
    void slot_completedSaveScanBoardParameters(void* token, PackageBase* package);

private:
    enum class RunKind { None, Send, Save };

    bool readColorRestoreSwitch(const DeviceBase& target);
    bool readColorRestoreInfo(const DeviceBase& target);
    using StepSlot = void (ColourGamutAccessor::*)(void*, PackageBase*);
    void sendStep(PackageBase* package, const QString& tag, StepSlot slot);
    void handOver(PackageBase* package, const QString& tag, StepSlot slot);
    void pumpWaiting();
    void readSwitchDone(const RequestReply& reply);
    void readInfoDone(const RequestReply& reply);
    void startRun(RunKind kind, int requests);
    void runStepDone(bool success);
    void finishRun();
    void reportEmptyRun(RunKind kind);

    bool switchOn = false;
    // The address of the cabinet being read, copied when the read starts.
    DeviceBase currentCabinet;
    ColorRestoreInfo* restoreInfo = nullptr;
    QList<DeviceBase> deviceBaseList;
    bool matrixSucceeded = true;
    bool saveSucceeded = true;

    const QString tagSwitch = QStringLiteral("scannerColorRestoreSwitch");
    const QString tagInfo = QStringLiteral("scannerColorRestoreInfo");
    const QString tagMatrix = QStringLiteral("SetColorRestoreMatrixAndEnable");
    const QString tagSendInfo = QStringLiteral("scannerSendColorRestoreInfo");
    const QString tagSendInfoLast = QStringLiteral("scannerSendColorRestoreInfo_complete");
    const QString tagSave = QStringLiteral("scannerSaveColorRestoreInfo");
    const QString tagSaveLast = QStringLiteral("scannerSaveColorRestoreInfo_complete");

    RequestLane* m_readLane = nullptr;
    RequestLane* m_runLane = nullptr;
    bool m_readRunning = false;
    RunKind m_runKind = RunKind::None;
    int m_runPending = 0;
    struct WaitingStep
    {
        PackageBase* package;
        QString tag;
        StepSlot slot;
    };
    QList<WaitingStep> m_waiting;
    int m_inFlight = 0;
    bool m_runFailed = false;
    // The outcome of the step whose slot is running (the slots see only the
    // package).
    bool m_stepSucceeded = false;

    static RunHook s_runHook;
};
