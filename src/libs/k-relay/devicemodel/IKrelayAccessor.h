#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"
#include "HardwareInteractBase.h"
#include "KRelayTagApply.h"
#include "ST_DeviceAddress.h"
#include "ST_OperationRes.h"
#include "SourceBackup.h"

#include <QList>

namespace krelay {

class DeviceSendCardParas;
class InputSourceParam;
class MirrorFlipParas;
class MosaicParas;
class PipParas;
class ScalingParas;
class propertyParas;
class selfTestParas;
class selfTestParasPrylOther;
class thresholdParas;

// What the apply road needs of the plug-in's device accessor, so that tests
// can script it. One operation at a time: the caller sets tag, read-back mode
// and address, starts one operation and waits for its end.
//
// Contract: every operation ends exactly once, never inside the call that
// started it: with sig_compltedExcuteAdapter(tag, ok) for a write, with
// sig_compltedExcuteAdapterRollback(tag, ok) for a read-back. A failure is
// reported first through signal_NotifyCompletedApply; during a read-back its
// text is that of the read-back mode. An operation this accessor does not
// offer yet ends as an unsupported failure.
class KRELAY_EXPORT IKrelayAccessor : public HardwareInteractBase
{
    Q_OBJECT

public:
    explicit IKrelayAccessor(IPaxServerBaseProxy* proxy);
    ~IKrelayAccessor() override;

    virtual void setTagApply(enum_TagApply tag);
    virtual void setReadBackMode(int mode);
    virtual void setDeviceAddress(const ST_DeviceAddress& address);
    enum_TagApply tagApply() const { return m_eTagApply; }
    int readBackMode() const { return m_iReadBackMode; }
    ST_DeviceAddress deviceAddress() const { return m_deviceAddress; }
    bool isReadingBack() const { return m_bReadingBack; }

    // Drops whatever the running operation still waits for: its replies and
    // timers end nothing any more. Called when the apply worker gives up.
    virtual void cancelOperation();

    // ---- operations of the apply road (one per tag) ----
    virtual void setVideoAllParas(unsigned char contrast, unsigned char acutance, unsigned char saturation, short hue,
                                  int brightness);
    virtual void switchMainSource(int source);
    virtual void switchBackSource(int source);
    virtual void setDisplayControl(int mode);
    virtual void loadTemplate(int preset);
    virtual void saveTemplate(int preset);
    virtual void deleteTemplate(int preset);
    virtual void setThresholdParas(thresholdParas* paras);
    virtual void setFnKey(int function);
    virtual void writeSourceBackup(QList<SourceBackup> list);
    virtual void setADC();
    virtual void setVGAAuto();
    virtual void setDeInterlace(bool on);
    virtual void setSmartGrey(bool on);
    virtual void set3DDenoise(int level);
    virtual void set3DModel(int mode);
    virtual void setLeftFirstThenRight(bool leftFirst);
    virtual void setChannelEffect(int effect);
    virtual void setHardwareLCDLock(bool lock);
    virtual void setZeroFrameDelay(int delay);
    virtual void setMosaicParas(MosaicParas* paras);
    virtual void applyScalingParas(ScalingParas* paras);
    virtual void setScalingToOthers(bool on);
    virtual void applyPipParas(PipParas* paras);
    virtual void setCascadeModeOfDVI(int mode);
    virtual void setHDEnable(int dataBits);
    virtual void setDviSelectMode(int type);
    // values: the input's record as the operator set it (the setting's own
    // copy); null: the device's record as it is when the write starts.
    virtual void writeSourceEDID(int source, const InputSourceParam* values);
    virtual void switchSourceEDID(int source);
    virtual void setVolume(unsigned char volume);
    virtual void setVoiceEnable(bool on);
    virtual void setVoiceMode(int mode);
    virtual void setVideoSync(bool on);
    virtual void setPIPLayout(unsigned char layout);
    virtual void set3DEnable(bool on);
    virtual void setSelfTest(selfTestParas* paras);
    virtual void setSelfTestOther(selfTestParasPrylOther* paras);
    virtual void refreshDevice(DeviceSendCardParas* paras);
    virtual void resetDevice();
    virtual void updateFirmware(const DeviceBaseInfo& device);
    virtual void connectAllControllers();
    virtual void saveAllParas();
    virtual void swapWindows();
    virtual void setUDiskPlayControl(int operation);
    virtual void setUDiskPlaySound(bool on);
    virtual void setUDiskPlayVolume(unsigned char volume);
    virtual void setUDiskPlayRoundMode(int mode);
    virtual void setUDiskInterface(int port);
    virtual void renameDevice(propertyParas* paras);
    virtual void setMirrorFlip(MirrorFlipParas* paras);
    virtual void startOneKeyBackup(bool start);
    virtual void restoreSystemConfig(int choice);
    virtual void writeAllParas();

    // ---- read-backs after a successful write ----
    virtual void readBackAll();
    virtual void readBackMainPicture();
    virtual void readBackSecondPicture();
    virtual void readBackSourceEDID();

    // A failure report (nothing for success). During a read-back the text is
    // that of the read-back mode; while the server is not there, its absence.
    void notifyOperationResult(enum_TagApply tag, const QString& message, bool success, bool notify);
    // Why nothing reaches the devices when it is the communication server's
    // doing (empty while the server is there).
    virtual QString serverAbsence() const { return QString(); }

signals:
    void signal_NotifyCompletedApply(krelay::ST_OperationRes result);
    void sig_compltedExcuteAdapter(krelay::enum_TagApply tag, bool success);
    void sig_compltedExcuteAdapterRollback(krelay::enum_TagApply tag, bool success);

protected:
    // Ends the running write with a failure of the given text, from the
    // event loop (never inside the call).
    void failLater(const QString& message);
    void unsupported(const char* operation);
    void unsupportedReadBack(const char* operation);
    // Marks a read-back running / ends it with its one end signal.
    void beginReadBack() { m_bReadingBack = true; }
    void endReadBack(bool success);
    // Ends a write with its one end signal.
    void endOperation(bool success);

    enum_TagApply m_eTagApply = Tag_None;
    int m_iReadBackMode = Rollback_None;
    ST_DeviceAddress m_deviceAddress;
    bool m_bReadingBack = false;
    // Raised by cancelOperation: posted ends of an older operation are dropped.
    quint64 m_uGeneration = 1;
};

} // namespace krelay
