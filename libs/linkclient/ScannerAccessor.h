#ifndef SCANNERACCESSOR_H
#define SCANNERACCESSOR_H

#include "linkclient_export.h"

#include "BackInfo.h"
#include "DeviceBase.h"
#include "DeviceInfo.h"
#include "HardwareInteractBase.h"
#include "PackageEnums.h"
#include "ResultDataOfDevice.h"
#include "ScanBoardMsg.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <cstdint>
#include <functional>

class PackageRequestReadData;
class PackageRequestWriteData;
class QEventLoop;
class RequestLane;
struct RequestReply;

// The receiving-card accessor: reads the parameters of receiving cards,
// one card or a walk over every card of every port, and writes parameter
// sets to a list of targets and their hot-backup partners.
//
// Every request goes through the accessor's request lane, which ties each
// completion to the step that sent it and gives up on a proxy that never
// completes a request, so nothing stalls a chain or a send. A request that
// could not be sent ends its step like a failed reply, from the event loop.
//
// One read chain and one send at a time: a second one started while the
// first runs (for example from a slot inside the send's wait) is refused
// with a failure result. Save commands (sendScannerSaveCmd) form a batch of
// their own and are never refused.
class LINKCLIENT_EXPORT ScannerAccessor : public HardwareInteractBase
{
    Q_OBJECT
    Q_DISABLE_COPY(ScannerAccessor)

public:
    static constexpr int RequestTimeoutMs = 3000;
    // Cabinet base information is read only for this receiving-card model.
    static constexpr uint32_t CabinetInfoModelId = 0x4509;
    // How long after the last save command the completion signal follows
    // (times LinkSettings::timeScale()).
    static constexpr int SaveSettleMs = 1000;

    ScannerAccessor();
    explicit ScannerAccessor(IPaxServerBaseProxy* proxy);
    ~ScannerAccessor() override;

    // ---- Reading ------------------------------------------------------------
    void setDeviceMsg(const DeviceInfo& info);
    uint32_t DeviceMsg() const { return deviceInfoWord; }

    // Starts a read chain: one card, or (readAllScanners) every card of every
    // port from port 0 card 0. The chain ends with CompleteAllScannerEventHandler
    // unless a single-card read succeeds (then CompleteReadScannerEventHandler
    // alone). A refused start is reported through OnNotifyCompletedEvent.
    void ReadCurrentDeviceOfScanner(DeviceBase device);

    // The single requests of the chain; false when nothing was sent (the
    // failure is then reported and the chain ended, from the event loop).
    bool ReadOneScanner(DeviceBase device);
    bool readScannerBoardModelIDData(DeviceBase device);
    bool readScannerBoardAngleData(DeviceBase device);
    bool readCorrectionTypeData(DeviceBase device);
    bool readColorRestoreSwitch(DeviceBase device);
    bool readCabinetBaseInfo(DeviceBase device);
    bool sendCabinetBaseInfoFlag(DeviceBase device);

    // Next port of the device (card 0); false on the last port.
    bool GetReadNextAddr(DeviceBase* device) const;
    ScanBoardMsg getReadData() const;
    // Fraction code of the cabinet record: 1-9 tenths, 10-99 hundredths,
    // 100-255 thousandths, 0 nothing.
    static float convertInttoFloat(unsigned char code);
    void setColorTempRGBValue(int red, int green, int blue);

    // ---- Writing ------------------------------------------------------------
    void setWriteDeviceList(const QList<DeviceBase>& devices);
    void setSysBackupInfoList(const QList<BackInfo>& pairs);

    // Each clears the send flags of its copy, raises its own and sends.
    void SendGlobalBrightness(ScanBoardMsg set);
    void SendALLBrightness(ScanBoardMsg set);
    void SendRBrightness(ScanBoardMsg set);
    void SendGBrightness(ScanBoardMsg set);
    void SendBBrightness(ScanBoardMsg set);
    void SendGammaValue(ScanBoardMsg set);
    void SendGainValue(ScanBoardMsg set);
    void sendColorTempValue(ScanBoardMsg set);
    void SendSelfTestCmd(ScanBoardMsg set);
    void SendMappingCmd(ScanBoardMsg set);
    void SendenableBitCmd(ScanBoardMsg set);
    void SendBitCrispViewCmd(ScanBoardMsg set);
    void SaveScanBoardParameter();

    // Sends the flagged writes to every target and reports once, after all
    // replies: success with the flags of every operation sent, or one
    // failure that names every operation that failed (partnerFailed when a
    // hot-backup copy was among them).
    void SendData(const ScanBoardMsg& set);
    void SendOneData(DeviceBase target, ResultDataOfDevice* result, ScanBoardMsg set);

    // Save command of one card; `last` closes the batch: once every save of
    // the batch has completed, a failure (if any) is reported and
    // signal_scannerSaveParamCompleted follows after SaveSettleMs.
    void sendScannerSaveCmd(DeviceBase device, bool last);
    bool GetBackupDeviceInfo(DeviceBase device, DeviceBase* backup) const;
    // Level -6..6 -> (level byte, strength).
    static QMap<int, QPair<int, int>> getCrispViewMap();

    // Single writes (with their hot-backup copies where the card has a partner).
    void SendGlobalBright(DeviceBase target, const ScanBoardMsg& set);
    void SendRBright(DeviceBase target, const ScanBoardMsg& set);
    void SendGBright(DeviceBase target, const ScanBoardMsg& set);
    void SendBBright(DeviceBase target, const ScanBoardMsg& set);
    void SendGamma(DeviceBase target, const ScanBoardMsg& set);
    void SendGammaTable(DeviceBase target, const ScanBoardMsg& set);
    void SendGaim(DeviceBase target, const ScanBoardMsg& set);
    void sendColorTemp(DeviceBase target, const ScanBoardMsg& set);
    void sendColorTempRedData(DeviceBase target, const ScanBoardMsg& set);
    void sendColorTempGreenData(DeviceBase target, const ScanBoardMsg& set);
    void sendColorTempBlueData(DeviceBase target, const ScanBoardMsg& set);
    void SendSaveCmd(DeviceBase target);
    void SendSelfTestCmdValue(DeviceBase target, const ScanBoardMsg& set);
    void SetMapping(DeviceBase target, const ScanBoardMsg& set);
    void setBitMode(DeviceBase target, const ScanBoardMsg& set);
    void setCrispView(DeviceBase target, const ScanBoardMsg& set);

    // The state of the current send.
    bool isDone() const { return doneFlag; }
    bool isFailed() const { return failedFlag; }
    bool isReading() const { return m_readBusy; }
    bool isSending() const { return m_sendBusy; }

    // The tag texts, as the requests carry them.
    static const QString TagReadScannerBase;
    static const QString TagWriteGlobalBrightness;
    static const QString TagWriteRedBrightness;
    static const QString TagWriteGreenBrightness;
    static const QString TagWriteBlueBrightness;
    static const QString TagWriteGamma;
    static const QString TagWriteRedGammaTableData;
    static const QString TagWriteConfigRegister;
    static const QString TagSaveScanBoardParameters;
    static const QString TagSelfTest;
    static const QString TagLockMode;
    static const QString TagKillMode;
    static const QString TagWriteScanerMapping;
    static const QString TagScannerBoardModelId;
    static const QString TagScannerBoardAngle;
    static const QString TagScannerBoardCorrection;
    static const QString TagWriteCabinetBaseInfoFlag;
    static const QString TagReadCabinetBaseInfo;
    static const QString TagWriteColorTempRedData;
    static const QString TagWriteColorTempVRedData;
    static const QString TagWriteColorTempGreenData;
    static const QString TagWriteColorTempBlueData;
    static const QString TagScannerBoardColourGamut;
    // Appended to the tag of a write's hot-backup copy.
    static const QString BackupTagSuffix;

signals:
    // One card has been read; `set` lives only while the signal is emitted.
    void CompleteReadScannerEventHandler(void* sender, ScanBoardMsg* set);
    void CompleteAllScannerEventHandler(void* sender);
    void signal_scannerSaveParamCompleted(void* sender);

private:
    enum class Kind { Read, CabinetFlag, Write, Save };
    // What became of one request.
    struct Outcome
    {
        QString tag;
        AckResults ack = 0;
        CommResults comm = CommResults::ok;
        PackageResults pack = PackageResults::ok;
        QByteArray data;
        bool sent = true;
        bool ok() const { return sent && ack == 0 && comm == CommResults::ok && pack == PackageResults::ok; }
    };
    // The step a request was sent for, as its handler needs it.
    struct Step
    {
        Kind kind = Kind::Read;
        quint64 send = 0;    // the send it belongs to (writes)
        bool ofSend = false; // sent while that send ran: it waits for this step
        int flag = -1;       // operation flag (writes)
        bool partner = false;
        // Success marks the send done (all but the gamma value write).
        bool marksDone = true;
    };
    // A failed write of the current send.
    struct Failure
    {
        Outcome outcome;
        int flag = -1;
        bool partner = false;
    };

    void construct();

    // ---- requests ----
    bool sendRead(PackageRequestReadData* request, const QString& tag);
    bool sendWriteRequest(PackageRequestWriteData* request, Kind kind, const QString& tag, int flag, bool partner,
                          bool marksDone);
    void stepDone(const Step& step, const RequestReply& reply);
    static Outcome outcomeOf(const RequestReply& reply, bool withData);
    static Outcome notSent(const QString& tag);

    // ---- read chain ----
    void readStep(const Outcome& outcome);
    void cabinetFlagStep(const Outcome& outcome);
    void decodeBlock(const QByteArray& block);
    void decodeCabinetInfo(const QByteArray& record, ScanBoardMsg* set) const;
    void nextPort();
    // Emits the finished card and goes on with the next one.
    void finishCard(ScanBoardMsg set);
    void endReadChain();
    void abortReadChain(const Outcome& outcome, bool isWrite, int flag);

    // ---- writes ----
    // Builds one write for an address and a tag.
    using WriteBuilder = std::function<PackageRequestWriteData*(const DeviceBase& address, const QString& tag)>;
    // One write to the target and, when `backup`, its copy to the partner.
    void sendWrite(const DeviceBase& target, const WriteBuilder& build, const QString& tag, int flag, bool backup,
                   bool marksDone = true);
    void writeStep(const Step& step, const Outcome& outcome);
    void recordFailure(const Outcome& outcome, int flag, bool partner);
    void refuseSend(const ScanBoardMsg& set);
    void reportFailure(const Outcome& outcome, bool isWrite, int flag, bool partner = false);
    static void applyOutcome(ResultDataOfDevice* result, const Outcome& outcome);
    static QList<int> operationFlags(const ScanBoardMsg& set);
    static QByteArray gammaTableOf(const ScanBoardMsg& set);

    // ---- save batch ----
    void saveStep(const Outcome& outcome);
    void checkSaveBatch();

    uint32_t deviceInfoWord = 0;
    DeviceBase currentDevice;
    ScanBoardMsg lastWriteSet;
    QList<DeviceBase> writeDeviceList;
    QList<BackInfo> backupInfoList;
    bool doneFlag = false;
    bool failedFlag = false;
    ScanBoardMsg readResult;
    int colorTempRed = 0;
    int colorTempGreen = 0;
    int colorTempBlue = 0;
    bool notifySaveDone = false;

    RequestLane* m_lane = nullptr; // frees itself after the accessor

    bool m_readBusy = false;

    bool m_sendBusy = false;
    quint64 m_send = 0;
    int m_writesTried = 0;
    int m_writesOut = 0; // writes of the current send whose step has not ended
    QList<Failure> m_failures;
    QEventLoop* m_sendLoop = nullptr;

    int m_savesOut = 0;
    bool m_saveFailed = false;
    Outcome m_saveFailure;
};

#endif // SCANNERACCESSOR_H
