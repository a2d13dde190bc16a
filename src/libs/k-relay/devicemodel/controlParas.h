#pragma once

#include "ParasRecordBase.h"

namespace krelay {

// What the device shows: sources, their signals and the display mode (0 normal, 1 lock, 2 blank).
class KRELAY_EXPORT controlParas : public ParasRecordBase
{
    Q_OBJECT

public:
    // Apply operations: each asks the owner device to take the value.
    void switchMainSource(int source);
    void switchBackSource(int source);
    void setDisplayMode(int mode, ApplyToDevice);
    controlParas();
    explicit controlParas(DeviceSendCardParas* owner);
    ~controlParas() override;

    int getMainScreenSource() const;
    void setMainScreenSource(int value);
    int getBackScreenSource() const { return m_iBackScreenSource; }
    void setBackScreenSource(int value);
    bool getMainSourceSignal() const;
    void setMainSourceSignal(bool value);
    bool getBackSourceSignal() const;
    void setBackSourceSignal(bool value);
    bool getMainUsbSignal() const;
    void setMainUsbSignal(bool value);
    bool getBackUsbSignal() const;
    void setBackUsbSignal(bool value);
    int getDisplayMode() const;
    void setDisplayMode(int value);

private:

    int m_iMainScreenSource = 0;
    int m_iBackScreenSource = 0;
    bool m_bMainSourceSignal = false;
    bool m_bBackSourceSignal = false;
    bool m_bMainUsbSignal = false;
    bool m_bBackUsbSignal = false;
    int m_iDisplayMode = 0;
};

} // namespace krelay
