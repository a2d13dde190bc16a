#pragma once

#include "BackInfo.h"
#include "DeviceBase.h"
#include "ResultDataOfDevice.h"
#include "ScanBoardMsg.h"
#include "SenderDataInfo.h"
#include "SourceFormatParam.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class CabinetInfo;
class DeviceCapability;
class DeviceBaseInfo;
class DeviceDataAdapter;
class DeviceLinkSupervisor;
class DevicePropertyData;
class DeviceRefreshRun;
class PackageBase;
class PortInfo;
class RequestLane;
class QTimer;
class ScannerAccessor;
class SendCardAccessor;
struct RequestReply;

// The device data adapter's card settings: the targets the panels choose,
// the sending-card setters of the first online target, the receiving-card
// commands to all targets, the cache the successful writes update, saving
// and the synchronisation control block.
class CardSettingsWriter : public QObject
{
    Q_OBJECT

public:
    CardSettingsWriter(DeviceDataAdapter* adapter, DeviceLinkSupervisor* link, const DeviceRefreshRun* run);

    // ---- targets ----
    void setListDeviceBase(const QList<DeviceBaseInfo*>& devices, const QList<PortInfo*>& ports,
                           const QList<CabinetInfo*>& cabinets);
    void setSysBackInfoList(const QList<BackInfo*>& records);
    QList<DeviceBase> buildWriteDeviceList() const;
    QList<BackInfo> getSysBackInfoList() const;
    DeviceBase currentWriteDevice() const;

    // ---- sending-card setters ----
    bool setSourceType(bool fixedSource, int videoSource);
    bool setAudioControlMode(int audioMode);
    bool setEDID(int videoSource, const SourceFormatParam& format);
    bool setIntercept(int videoSource, bool scalingOn, bool autoFullScreen, const QRect& inputCrop,
                      const QRect& outputWindow);
    bool setHue(int videoSource, int hue);
    bool setContrast(int videoSource, int contrast);
    bool setSaturation(int videoSource, int saturation);
    bool SetDviOffsetX(int offset);
    bool SetDviOffsetY(int offset);
    bool setVideoScreenOffset(const DeviceBaseInfo* device, short x, short y);

    // ---- receiving-card commands ----
    bool SendGlobalBrightness(int brightness);
    bool SendRBrightness(int value);
    bool SendGBrightness(int value);
    bool SendBBrightness(int value);
    bool SendALLBrightness(uchar value);
    bool SendenableBitCmd(int value);
    bool SendBitCrispViewCmd(int mode, int value);
    bool SendGammaValue(int gamma);
    bool SendGainValue(int redGain, int greenGain, int blueGain);
    bool sendColorTempValue(int temperature, int red, int green, int blue);
    bool SendSelfTestCmd(int pattern, int second, int third);
    bool SendMappingCmd(bool on);
    bool updateCorrectionState(int state);
    bool updateColorSwitchState(int state);

    // ---- saving ----
    void saveParametersToHW(const QList<DeviceBaseInfo*>& devices, const QList<CabinetInfo*>& cabinets);
    void saveParametersToHW(const QList<DeviceBaseInfo*>& senders, const QList<DeviceBaseInfo*>& wholeDevices,
                            const QList<PortInfo*>& ports, const QList<CabinetInfo*>& cabinets);
    // The receiving cards' save, to each cabinet's own card, or to the
    // targets a write went to (whole devices, output ports, cabinets).
    void sendScannerSaveCmd(const QList<CabinetInfo*>& cabinets);
    void sendScannerSaveCmd(const QList<DeviceBaseInfo*>& devices, const QList<PortInfo*>& ports,
                            const QList<CabinetInfo*>& cabinets);
    // False when nothing was sent. A reply that fails (or none in time)
    // comes back as a failed result with senderParamsSaved; a card that
    // took it is not reported.
    bool sendSaveFlashCommand(const DeviceBaseInfo* device);
    bool sendSyncControlInfo(const DeviceBaseInfo* device, bool enable, int first, int second);
    static void logSaveOutcome(PackageBase* package);

    // ---- from the result dispatch ----
    // A successful sending-card write updates the first online target's
    // source settings; a successful receiving-card write (kinds null: only
    // the colour switch and calibration state) the targets' card parameters.
    void updateSendCardWriteResult(const ResultOperationFlags& kinds);
    void updateScanBoardParamCacheOfTargets(const ResultOperationFlags* kinds);
    // A result of the sending-card accessor, once it is out: the end of an
    // EDID or source-type chain lets the setters that waited for it go.
    void sendCardResultArrived(const ResultOperationFlags& kinds);

private:
    // Whether a receiving-card command is a setting the cache follows (kept
    // as lastScanBoardMsg, sent with the hot-backup pairs) or a test pattern.
    enum class ReceivingCardCommand { Setting, Pattern };
    // The one value a cache-only update changes.
    enum class CacheOnlyField { None, CalibrationState, ColorSwitch };

    // The checks every setter makes: a link with devices, a capability of the
    // current write device. Null when a check fails.
    const DeviceCapability* writableCapability() const;
    // A setter's parameters, operation and target, as given.
    struct PendingSetter
    {
        SenderDataInfo set;
        void (SendCardAccessor::*operation)();
        DeviceBase address;
    };
    // Runs the setter, or queues it behind a running chain.
    bool startSendCardSetter(const SenderDataInfo& set, void (SendCardAccessor::*operation)());
    void runSendCardSetter(const PendingSetter& setter);
    void sendCardChainEnded();
    // Hue, contrast and saturation: one value of the picture and its source.
    bool setPictureValue(int videoSource, int32_t SenderDataInfo::*field, int value,
                         void (SendCardAccessor::*operation)());
    bool sendReceivingCardCommand(const ScanBoardMsg& message, void (ScannerAccessor::*operation)(ScanBoardMsg),
                                  ReceivingCardCommand kind);
    // The parameters of a card read back, which the gamma and gain commands
    // start from; null without a link or before any card was read.
    const ScanBoardMsg* readBackCard() const;
    void refreshScanBoardParamCache(const ResultOperationFlags* kinds, CacheOnlyField field);
    DevicePropertyData* propertyDataOf(const QString& portName, int deviceIndex) const;
    void saveSendCardParameters(const QList<DeviceBaseInfo*>& devices);
    void saveScanBoardParameters(const QList<DeviceBaseInfo*>& devices, const QList<CabinetInfo*>& cabinets,
                                 const QList<PortInfo*>& ports = {});
    // Save and sync control requests; the lane is created with the first one.
    bool sendCardOperationRequest(PackageBase* request, const QString& tag);
    void reportSaveOutcome(const RequestReply& reply);

    DeviceDataAdapter* m_adapter;
    DeviceLinkSupervisor* m_link;
    const DeviceRefreshRun* m_run;
    QList<DeviceBaseInfo*> m_onlineTargets;
    QList<PortInfo*> m_targetPorts;
    QList<CabinetInfo*> m_targetCabinets;
    ScanBoardMsg m_lastScanBoardMsg;
    SenderDataInfo m_sendCardData;
    QList<BackInfo*> m_backupRecords;
    RequestLane* m_cardLane = nullptr; // frees itself after the writer
    // An EDID or source-type chain runs; the setters given meanwhile wait.
    bool m_chainRunning = false;
    QList<PendingSetter> m_waitingSetters;
    QTimer* m_chainBound = nullptr;
};
