#pragma once

#include "ToolDialogFrame.h"

class QLabel;
class RadioButtonEx;

namespace krelay {

class DeviceSendCardAssociateBase;
class DeviceSendCardParas;

// What the device's Fn key does: black screen, lock, normal display or
// dual picture.
class KRELAY_EXPORT BrowseFnKeysWidget : public ToolDialogFrame
{
    Q_OBJECT

public:
    explicit BrowseFnKeysWidget(QWidget* parent = nullptr);
    ~BrowseFnKeysWidget() override;

    void updateLanguage();
    // The device of the next run; its stored choice is shown at once.
    void setCurrentDevice(DeviceSendCardParas* paras);
    RadioButtonEx* choiceButton(int code) const;
    int checkedCode() const;

public slots:
    void slot_confirmClicked();
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);

private:
    DeviceSendCardParas* m_pParas = nullptr;
    QLabel* m_pPrompt = nullptr;
    RadioButtonEx* m_pChoices[4] = {nullptr, nullptr, nullptr, nullptr};
    PushButtonEx* m_pConfirmButton = nullptr;
    PushButtonEx* m_pCancelButton = nullptr;
};

} // namespace krelay
