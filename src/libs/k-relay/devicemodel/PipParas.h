#pragma once

#include "ParasRecordBase.h"

#include <QRectF>

namespace krelay {

class outputParas;

// The second picture: its window on the output, the crop of its input and
// its transparency. Setters always store and signal, with the object that
// made the change. GUI thread only: no accessor takes the lock.
class KRELAY_EXPORT PipParas : public ParasRecordBase
{
    Q_OBJECT
    Q_PROPERTY(bool ShowPipParas MEMBER m_bShowPipParas)
    Q_PROPERTY(int ipTransparency MEMBER m_iIpTransparency)
    Q_PROPERTY(int IPWindowWidth MEMBER m_iIPWindowWidth)
    Q_PROPERTY(int IPWindowHeight MEMBER m_iIPWindowHeight)
    Q_PROPERTY(int IPWindowOffsetX MEMBER m_iIPWindowOffsetX)
    Q_PROPERTY(int IPWindowOffsetY MEMBER m_iIPWindowOffsetY)
    Q_PROPERTY(bool PIPCropDisabl MEMBER m_bPIPCropDisabl)
    Q_PROPERTY(int PIPCropWidth MEMBER m_iPIPCropWidth)
    Q_PROPERTY(int PIPCropHeight MEMBER m_iPIPCropHeight)
    Q_PROPERTY(int PIPCropOffsetX MEMBER m_iPIPCropOffsetX)
    Q_PROPERTY(int PIPCropOffsetY MEMBER m_iPIPCropOffsetY)

public:
    // Asks the owner device to take the record's second-picture values.
    void applyPipParas();
    // Asks the selected device to swap the main and the second picture.
    static void swapMainAndBack();
    PipParas();
    explicit PipParas(DeviceSendCardParas* owner);
    ~PipParas() override;
    PipParas& operator=(const PipParas& other);

    int getIpTransparency() const { return m_iIpTransparency; }
    void setIpTransparency(void* pSender, int value);
    int getIPWindowWidth() const { return m_iIPWindowWidth; }
    void setIPWindowWidth(void* pSender, int value);
    int getIPWindowHeight() const { return m_iIPWindowHeight; }
    void setIPWindowHeight(void* pSender, int value);
    int getIPWindowOffsetX() const { return m_iIPWindowOffsetX; }
    void setIPWindowOffsetX(void* pSender, int value);
    int getIPWindowOffsetY() const { return m_iIPWindowOffsetY; }
    void setIPWindowOffsetY(void* pSender, int value);
    bool getPIPCropDisabl() const { return m_bPIPCropDisabl; }
    void setPIPCropDisabl(void* pSender, bool value);
    int getPIPCropWidth() const { return m_iPIPCropWidth; }
    void setPIPCropWidth(void* pSender, int value);
    int getPIPCropHeight() const { return m_iPIPCropHeight; }
    void setPIPCropHeight(void* pSender, int value);
    int getPIPCropOffsetX() const { return m_iPIPCropOffsetX; }
    void setPIPCropOffsetX(void* pSender, int value);
    int getPIPCropOffsetY() const { return m_iPIPCropOffsetY; }
    void setPIPCropOffsetY(void* pSender, int value);

    QRectF getIPWindowRect() const;
    // Always stores (cut toward zero) and emits sigPIPParasChanged.
    void setIPWindowRect(void* pSender, QRectF const& rect);

signals:
    void sigParasChanged(void* pSender);
    void sigPIPParasChanged(void* pSender);

private:
    friend class outputParas;

    bool m_bShowPipParas = false;
    int m_iIpTransparency = 0;
    int m_iIPWindowWidth = 128;
    int m_iIPWindowHeight = 128;
    int m_iIPWindowOffsetX = 0;
    int m_iIPWindowOffsetY = 0;
    bool m_bPIPCropDisabl = false;
    int m_iPIPCropWidth = 64;
    int m_iPIPCropHeight = 48;
    int m_iPIPCropOffsetX = 0;
    int m_iPIPCropOffsetY = 0;
};

} // namespace krelay
