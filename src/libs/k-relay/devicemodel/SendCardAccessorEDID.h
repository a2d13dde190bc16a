#pragma once

#include "k-relay_export.h"

#include "HardwareInteractBase.h"
#include "InputSourceParam.h"
#include "KRelayTagApply.h"
#include "ST_OperationRes.h"
#include "ST_TargetAddress.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

class DeviceCapability;
class PackageBase;
class QTimer;
class RequestLane;
struct RequestReply;

namespace krelay {

class DeviceSendCardParas;

// Reads, switches and writes the EDID of a video processor's inputs, with the
// splice arrangement of inputs fed by several DVI links and the input's bit
// depth. One request in flight; every step goes through the lane, and every
// operation ends exactly once with its own signal (read, switch or write),
// a failure reported first through signal_NotifyCompletedApply. Reads go to
// the current device (deviceIndex), writes to desAddr. A write sends the
// values it was started with: what its steps read (the blankings) lands in
// the device's record as well, but a device read that changes the record
// meanwhile changes nothing of what goes out.
class KRELAY_EXPORT SendCardAccessorEDID : public HardwareInteractBase
{
    Q_OBJECT

public:
    static constexpr int EdidTimeoutMs = 5000;
    static constexpr int StepTimeoutMs = 3000;
    static constexpr int SpliceWaitMs = 6000;
    static constexpr quint16 ModelCorvaT = 0x1105;
    static constexpr quint16 ModelCorvaU = 0x1103;

    explicit SendCardAccessorEDID(IPaxServerBaseProxy* proxy);
    ~SendCardAccessorEDID() override;

    void setTargetAddress(const ST_TargetAddress& target) { m_target = target; }
    ST_TargetAddress targetAddress() const { return m_target; }
    void setTagApply(enum_TagApply tag) { m_eCurrentTag = tag; }
    void setRollbackType(enum_RollbackType kind) { m_eCurrentRollback = kind; }
    void setDeviceParas(DeviceSendCardParas* paras);
    DeviceSendCardParas* deviceParas() const { return m_pParas; }

    void updateSourceEDID(int sourceType);
    void switchSourceEDID(int sourceType);
    // Writes values (the input's splices, bit depth and channel EDIDs).
    void writeSourceEDID(int sourceType, const InputSourceParam& values);
    // Writes what the device's record holds when the write starts.
    void writeSourceEDID(int sourceType);
    // Drops the running operation: its replies and the splice wait end nothing.
    void cancel();
    bool isRunning() const { return m_bRunning; }

    // Sources without an EDID of their own (VGA, SDI, CVBS, YPbPr, USB, HDBaseT).
    static bool isNoEdidSource(int sourceType);
    // The inputs whose switch ends without an EDID read (VGA, CVBS, YPbPr, SDI).
    static bool endsSwitchEarly(int sourceType);

signals:
    void signal_NotifyCompletedApply(krelay::ST_OperationRes result);
    void sig_compltedExcuteAdapterRollback(krelay::enum_TagApply tag, bool success);
    void sigCompletedSwitchSourceEDID(bool success);
    void sigCompletedReadSourceEDID(bool success);
    void sigCompletedWriteSourceEDID(bool success);
    void sigCompletedWriteSplices(bool success);

public slots:
    void slotWriteSplicesChannelDVIOne();
    void completedWriteSplices(bool success);

private:
    using Step = void (SendCardAccessorEDID::*)(const RequestReply&);

    void begin();
    void end(bool success);
    void notifyFailure(const QString& text);
    bool send(PackageBase* request, const QString& tag, Step step);
    DeviceCapability* capability() const;
    class inputParas* inputRecord() const;
    InputSourceParam* sourceRecord() const;
    // The values the running write sends; null when it has none.
    InputSourceParam* writeRecord() { return m_bWriteValues ? &m_writeValues : nullptr; }
    void startWrite(int sourceType);
    // The channel count of a source in the description; -1 when it has no entry.
    int entryCount(int sourceType) const;
    bool setsInput() const;
    quint16 modelId() const;
    int channelKey() const;

    void readSourceEDID(int sourceType);
    void readSelection();
    void restoreSelection(bool readSucceeded);
    void finish(bool success);
    void readMosaicSplices();
    void readSplices();
    void writeSenderSourceType();
    void readEDIDInfos();
    void writeEDIDBegin();
    void writeEDID();
    void readDataBits();
    void writeDataBits();
    void writeSplices();
    void writeSplicesChannelDVI();
    void writeSplicesChannelDVIOne();
    void startSplicesTimer();

    void completeReadMosaicSplices(const RequestReply& reply);
    void completedReadSplices(const RequestReply& reply);
    void completedReadSelection(const RequestReply& reply);
    void completedRestoreSelection(const RequestReply& reply);
    void completedwriteSenderSourceType(const RequestReply& reply);
    void completedReadEDIDInfos(const RequestReply& reply);
    void completedWriteEDIDBegin(const RequestReply& reply);
    void CompletedWriteEDID(const RequestReply& reply);
    void completedReadDataBits(const RequestReply& reply);
    void completedWriteDataBits(const RequestReply& reply);
    void completedWriteSplicesChannelDVI(const RequestReply& reply);
    void completedWriteSplicesChannelDVIOne(const RequestReply& reply);

    RequestLane* m_lane = nullptr;
    QTimer* m_pSplicesTimer = nullptr;
    int m_iCountDVI = 0;
    int m_iIndexDVI = 0;
    enum_TagApply m_eCurrentTag = Tag_None;
    enum_RollbackType m_eCurrentRollback = Rollback_None;
    QByteArray m_readEDID;
    QByteArray m_writeEDID;
    bool m_bWriteEDID = false;
    bool m_bSwitchEDID = false;
    bool m_bRunning = false;
    int m_iSourceType = 0xFF;
    // The device's source selection as last read or written (byte 45 of the splice block).
    unsigned char m_ucSelection = 0;
    // A read's: the selection the device had when the read began (known once
    // read), and whether the read has moved it since.
    unsigned char m_ucSelectionBefore = 0;
    bool m_bSelectionKnown = false;
    bool m_bSelectionMoved = false;
    bool m_bReadSucceeded = false;
    // A failure's read-back report, sent once the selection is back.
    bool m_bRollbackPending = false;
    ST_TargetAddress m_target;
    QPointer<DeviceSendCardParas> m_pParas;
    InputSourceParam m_writeValues;
    bool m_bWriteValues = false;
};

} // namespace krelay
