#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class DeviceBase;
class DeviceBaseInfo;
class DeviceDataAdapter;
class DeviceLinkSupervisor;
class DevicePropertyData;
class PackageBase;
class RequestLane;
class ScanBoardMsg;
class SenderDataInfo;

// The device data adapter's update run: every known sending device in turn,
// its base information, its source format, the coaxial-port state of one
// model and its receiving cards, read into the device's property data. Also
// the lone coaxial-port read of the screen-information publisher.
//
// The steps' results come through the adapter's result dispatch and
// receiving-card slots, which ask the run whether it awaits them.
class DeviceRefreshRun : public QObject
{
    Q_OBJECT

public:
    DeviceRefreshRun(DeviceDataAdapter* adapter, DeviceLinkSupervisor* link);
    ~DeviceRefreshRun() override;

    // Refused (the run going goes on) while a run is going.
    void updateAllDevice();
    bool isUpdating() const { return m_runActive; }
    // A lone read: stores the flag in the device's record, moves no run on.
    void readCoaxialportState(const DeviceBaseInfo* device);
    // Ends a run still going, its end signal included.
    void finishRun();

    // What the result dispatch asks: whether a result of the sending-card
    // accessor is the step awaited.
    bool awaitsBaseInfo() const { return m_runActive && m_runStep == RunStep::BaseInfo; }
    bool awaitsEdid() const { return m_runActive && m_runStep == RunStep::Edid; }
    // A failed receiving-card result, told while the walk is being started.
    void noteScannerFailure();
    void baseInfoReadSucceeded();
    void baseInfoReadFailed();
    void edidReadSucceeded();
    void edidReadFailed();
    // The EDID came, but its first detailed timing gives no refresh rate.
    void edidUnreadable();

    void CompleteOneDeviceScannerEventHandler();
    void CompleteReadOneScannerEventHandler(const ScanBoardMsg* set);
    void slot_CompletedOperDataForHW(void* token, PackageBase* package);

    // The parameters of the first receiving card read, the base of the gamma
    // and gain commands; null before any card was read.
    const ScanBoardMsg* receivingCardBaseMessage() const { return m_receivingCardBaseMessage; }

private:
    enum class RunStep { None, BaseInfo, EdidBank, Edid, Coaxial, ReceivingCards };

    void updateNextDevice();
    void readSourceInfoOfDevice(int model, const QString& portName, int deviceIndex);
    void readEDIDOfDevice(int model, const QString& portName, int deviceIndex);
    // The EDID read of the set, through the sending-card accessor.
    void startEdidRead(const DeviceBase& address, const SenderDataInfo& set);
    // A device whose EDID window the source-type register selects: the
    // register is read, and the EDID only when it already names the
    // source; a refresh never switches it.
    void readEdidBank(const DeviceBase& address, const SenderDataInfo& set);
    void edidBankRead(quint64 run, PackageBase* package, const DeviceBase& address, const SenderDataInfo& set);
    void edidBankStepFailed();
    void readReceivingCardsOfDevice(int model, const QString& portName, int deviceIndex);
    int updatePortCountOfModel(int model, const QString& portName, int deviceIndex);
    void storeReadScanBoardMsg(const ScanBoardMsg& set);
    void readReceivingCardsOfCurrentDevice();
    DevicePropertyData* propertyDataOfCurrentDevice();
    // Whether a step sent for run belongs to the run going: late completions
    // of an ended run (a link closed under it) are dropped.
    bool isCurrentRunStep(quint64 run) const;
    // A step that cannot be sent fails from the event loop, as a reply would.
    void failStepLater(RunStep step, void (DeviceRefreshRun::*failed)());
    // The coaxial-port read of device; run 0 is a lone read that never moves a run on.
    void startCoaxialRead(const DeviceBaseInfo* device, quint64 run);
    void coaxialReadDone(quint64 run);
    void coaxialStepFailed() { coaxialReadDone(m_run); }

    DeviceDataAdapter* m_adapter;
    DeviceLinkSupervisor* m_link;
    ScanBoardMsg* m_receivingCardBaseMessage = nullptr;
    DeviceBaseInfo* m_currentDevice = nullptr;
    int m_updateIndex = 0;

    // The number of the run going (0: none), of the last run started, and
    // the step whose result is awaited. A start during a run is refused: the
    // running run's end signal answers it.
    quint64 m_run = 0;
    quint64 m_lastRun = 0;
    bool m_runActive = false;
    RunStep m_runStep = RunStep::None;
    // Set while the receiving-card walk is being started: a refusal is
    // reported at once, and no end of the walk follows it.
    bool m_scannerStarting = false;
    bool m_scannerStartRefused = false;

    // Coaxial-port reads in flight, by the token their completion carries.
    struct CoaxialRead
    {
        quint64 run = 0;
        QString deviceKey;
    };
    QHash<quintptr, CoaxialRead> m_coaxialReads;
    quintptr m_lastCoaxialRead = 0;
    RequestLane* m_coaxialLane = nullptr; // frees itself after the run
    RequestLane* m_edidBankLane = nullptr; // the same
};
