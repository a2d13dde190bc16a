#pragma once

#include "ParasRecordBase.h"

#include <QRectF>

namespace krelay {

// The main picture: the cut of the input it shows, the window it lies in on
// the output and the offset of the whole picture. Setters store and signal
// only a changed value; the signals carry the object that made the change.
// GUI thread only: no accessor takes the lock.
class KRELAY_EXPORT ScalingParas : public ParasRecordBase
{
    Q_OBJECT
    Q_PROPERTY(int ScalingMode READ getScalingMode WRITE setScalingModeProperty)
    Q_PROPERTY(int m_iScreenOffsetX MEMBER m_iScreenOffsetX)
    Q_PROPERTY(int m_iScreenOffsetY MEMBER m_iScreenOffsetY)
    Q_PROPERTY(int m_iInputCutWidth MEMBER m_iInputCutWidth)
    Q_PROPERTY(int m_iInputCutHeight MEMBER m_iInputCutHeight)
    Q_PROPERTY(int m_iInputCutOffsetX MEMBER m_iInputCutOffsetX)
    Q_PROPERTY(int m_iInputCutOffsetY MEMBER m_iInputCutOffsetY)
    Q_PROPERTY(int m_iWindowWidth MEMBER m_iWindowWidth)
    Q_PROPERTY(int m_iWindowHeight MEMBER m_iWindowHeight)
    Q_PROPERTY(int m_iWindowOffsetX MEMBER m_iWindowOffsetX)
    Q_PROPERTY(int m_iWindowOffsetY MEMBER m_iWindowOffsetY)
    Q_PROPERTY(bool IsApplyOtherOpen MEMBER m_bIsApplyOtherOpen)

public:
    // Asks the owner device to take the record's scaling values.
    void applyScalingParas();
    // Stores the flag and asks the owner device to apply the scaling to the other outputs.
    void applyToOthers(bool on);
    ScalingParas();
    explicit ScalingParas(DeviceSendCardParas* owner);
    ~ScalingParas() override;
    ScalingParas& operator=(const ScalingParas& other);

    int getScalingMode() const { return m_iScalingMode; }
    // Emits sigParasChanged, then sigPIPParasChanged.
    void setScalingMode(void* sender, int value);
    int getScreenOffsetX() const { return m_iScreenOffsetX; }
    void setScreenOffsetX(void* sender, int value);
    int getScreenOffsetY() const { return m_iScreenOffsetY; }
    void setScreenOffsetY(void* sender, int value);
    int getInputCutWidth() const { return m_iInputCutWidth; }
    void setInputCutWidth(void* sender, int value);
    int getInputCutHeight() const { return m_iInputCutHeight; }
    void setInputCutHeight(void* sender, int value);
    int getInputCutOffsetX() const { return m_iInputCutOffsetX; }
    void setInputCutOffsetX(void* sender, int value);
    int getInputCutOffsetY() const { return m_iInputCutOffsetY; }
    void setInputCutOffsetY(void* sender, int value);
    int getWindowWidth() const { return m_iWindowWidth; }
    void setWindowWidth(void* sender, int value);
    int getWindowHeight() const { return m_iWindowHeight; }
    void setWindowHeight(void* sender, int value);
    int getWindowOffsetX() const { return m_iWindowOffsetX; }
    void setWindowOffsetX(void* sender, int value);
    int getWindowOffsetY() const { return m_iWindowOffsetY; }
    void setWindowOffsetY(void* sender, int value);
    bool isApplyOtherOpen() const { return m_bIsApplyOtherOpen; }
    void setApplyOtherOpen(bool open) { m_bIsApplyOtherOpen = open; }

    QRectF getWindowRect() const;
    // Stores the four values cut toward zero when any differs; one sigPIPParasChanged.
    void setWindowRect(void* sender, QRectF rect);

signals:
    void sigParasChanged(void* sender);
    void sigPIPParasChanged(void* pSender);

private:
    void setScalingModeProperty(int value) { m_iScalingMode = value; }
    void store(int& field, int value, void* sender, bool pip);

    int m_iScalingMode = 1;
    int m_iScreenOffsetX = 0;
    int m_iScreenOffsetY = 0;
    int m_iInputCutWidth = 64;
    int m_iInputCutHeight = 48;
    int m_iInputCutOffsetX = 0;
    int m_iInputCutOffsetY = 0;
    int m_iWindowWidth = 128;
    int m_iWindowHeight = 128;
    int m_iWindowOffsetX = 0;
    int m_iWindowOffsetY = 0;
    bool m_bIsApplyOtherOpen = false;
};

} // namespace krelay
