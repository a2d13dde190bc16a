#pragma once

#include "k-relay_export.h"

#include "ST_OperationRes.h"

#include <QFrame>

class CheckBoxEx;
class DeviceCapability;
class PushButtonEx;
class QLabel;
class SpinBoxEx;

namespace krelay {

class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class OutPutMainScreenWidget;
class OutPutSecondScreenWidget;
class SpliceShowWidget;

// The output tab: splicing, the main picture, the second picture and the
// video source sync; a model of DeviceType 0 has only a picture offset.
// "副画面" unchecked online offers an apply that switches the second
// picture off on the device; offline the switch goes to the current device.
class KRELAY_EXPORT BrowsePropertyOutputWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowsePropertyOutputWidget(QWidget* parent = nullptr);
    ~BrowsePropertyOutputWidget() override;

    void updateLanguage();
    void updateApplyButtonVisible();
    // The second picture's controls into its record; nothing is sent.
    void saveScreenParas();

    CheckBoxEx* spliceBox() const { return m_pSpliceBox; }
    SpliceShowWidget* spliceWidget() const { return m_pSplice; }
    OutPutMainScreenWidget* mainScreenWidget() const { return m_pMain; }
    OutPutSecondScreenWidget* secondScreenWidget() const { return m_pSecond; }
    CheckBoxEx* syncBox() const { return m_pSyncBox; }
    CheckBoxEx* secondBox() const { return m_pSecondBox; }
    PushButtonEx* secondApplyButton() const { return m_pSecondApply; }
    QFrame* offsetFrame() const { return m_pOffsetFrame; }
    SpinBoxEx* horOffset() const { return m_pHorOffset; }
    SpinBoxEx* verOffset() const { return m_pVerOffset; }

public slots:
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void slot_spliceShowChecked(bool checked);
    void slot_syncChecked(bool checked);
    void slot_secondScreenCheckBoxClicked();
    void slot_secondScreenApplyBtnClicked();
    void slot_offsetApplyClicked();
    void slot_operationResult(krelay::ST_OperationRes result);

private:
    void setSectionsVisible(bool visible);
    bool secondSupported() const;
    void showSecondSection();
    void adjustHeight();
    DeviceSendCardParas* edited() const;

    DeviceSendCardParas* m_pParas = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    CheckBoxEx* m_pSpliceBox = nullptr;
    SpliceShowWidget* m_pSplice = nullptr;
    QLabel* m_pLine1 = nullptr;
    OutPutMainScreenWidget* m_pMain = nullptr;
    QLabel* m_pLine2 = nullptr;
    CheckBoxEx* m_pSecondBox = nullptr;
    OutPutSecondScreenWidget* m_pSecond = nullptr;
    PushButtonEx* m_pSecondApply = nullptr;
    CheckBoxEx* m_pSyncBox = nullptr;
    QFrame* m_pOffsetFrame = nullptr;
    QLabel* m_pOffsetLabel = nullptr;
    SpinBoxEx* m_pHorOffset = nullptr;
    SpinBoxEx* m_pVerOffset = nullptr;
    PushButtonEx* m_pOffsetApply = nullptr;
};

} // namespace krelay
