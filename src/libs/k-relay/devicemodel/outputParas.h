#pragma once

#include "ParasRecordBase.h"

namespace krelay {

class MosaicParas;
class PipParas;
class ScalingParas;

// The output of a device; owns its splicing, main-picture and second-picture
// records for its whole life (assignment copies values into them).
class KRELAY_EXPORT outputParas : public ParasRecordBase
{
    Q_OBJECT
    Q_PROPERTY(int PIPLayoutValue READ getPIPLayoutValue WRITE setPIPLayoutValueProperty)
    Q_PROPERTY(bool ShowPipParas MEMBER m_bShowPipParas)
    Q_PROPERTY(bool Sync MEMBER m_bSync)
    Q_PROPERTY(int HorOffset MEMBER m_iHorOffset)
    Q_PROPERTY(int VerOffset MEMBER m_iVerOffset)
    Q_PROPERTY(bool IsNeedToSend MEMBER m_bIsNeedToSend)

public:
    // Apply operations: each stores the value and asks the owner device to take it.
    void setSync(bool on);
    void setPIPLayoutValue(int layout);
    // The screen offset of the owner device (the DVI offsets, and the video
    // screen offset on devices with the video block); nothing is stored.
    void applyOffset(int x, int y);
    outputParas();
    explicit outputParas(DeviceSendCardParas* owner);
    ~outputParas() override;
    outputParas& operator=(const outputParas& other);
    void setParentAll(QObject* parent);
    // After a parameter-file read: picture records read as children give
    // their values to this record's own, which stay.
    Q_INVOKABLE void setup();

    MosaicParas* getMosaicParas() const { return m_pMosaicParas; }
    ScalingParas* getScalingParas() const { return m_pScalingParas; }
    PipParas* getPipParas() const { return m_pPipParas; }

    // 1 left top ... 7 horizontal.
    int getPIPLayoutValue() const { return m_iPIPLayoutValue; }
    bool isShowPipParas() const;
    // Stores show here and in the second picture; emits its sigParasChanged
    // with itself as sender and, when sender is this record, its
    // sigPIPParasChanged with this record as sender.
    void setShowPipParas(void* sender, bool show);
    bool isSync() const { return m_bSync; }
    int getHorOffset() const { return m_iHorOffset; }
    int getVerOffset() const { return m_iVerOffset; }
    void setHorOffset(int offset) { m_iHorOffset = offset; }
    void setVerOffset(int offset) { m_iVerOffset = offset; }
    bool isNeedToSend() const { return m_bIsNeedToSend; }
    void setNeedToSend(bool need) { m_bIsNeedToSend = need; }

private:
    void setPIPLayoutValueProperty(int value) { m_iPIPLayoutValue = value; }

    MosaicParas* m_pMosaicParas = nullptr;
    ScalingParas* m_pScalingParas = nullptr;
    PipParas* m_pPipParas = nullptr;
    int m_iPIPLayoutValue = 0;
    bool m_bShowPipParas = false;
    bool m_bSync = false;
    int m_iHorOffset = 0;
    int m_iVerOffset = 0;
    bool m_bIsNeedToSend = false;
};

} // namespace krelay
