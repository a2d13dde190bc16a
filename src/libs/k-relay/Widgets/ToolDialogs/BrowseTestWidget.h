/*
 * Declares the self-test dialog, which works on one device at a time: setCurrentDevice takes the
 * capability and the parameter aggregate together, and the private helpers work with what was
 * stored. Each of the three parameters has a slider slot and a spin box slot, so that either
 * control can report an edit. Two further slots belong to the confirm and normal-display buttons,
 * and a third resets the test parameters.
 */
#pragma once

#include "ToolDialogFrame.h"

#include <QMap>
#include <QPair>

// Forward declarations suffice for the pointers used here, so a caller that works on a returned
// widget has to include that widget's header itself.
class ComboBoxEx;
class DeviceCapability;
class LabelEx;
class QComboBox;
class QFrame;
class SliderEx;
class SpinBoxEx;

namespace krelay {

// These four live in krelay, while the widget classes and DeviceCapability above are global. Moved
// to the other scope, a declaration would name a different, incomplete type.
class DeviceSendCardParas;
class controlParas;
class selfTestParas;
class selfTestParasPrylOther;

// Self test: a test picture with its brightness, spacing and speed (pattern
// mode, devices with the 0x0220 area) or one of ten fixed screens (simple
// mode), and "正常显示" back to normal display.
class KRELAY_EXPORT BrowseTestWidget : public ToolDialogFrame
{
    Q_OBJECT

public:
    explicit BrowseTestWidget(QWidget* parent = nullptr);
    ~BrowseTestWidget() override;

    void updateLanguage();
    void setCurrentDevice(DeviceCapability* capability, DeviceSendCardParas* paras);

    bool isPatternMode() const;
    QComboBox* testTypeList() const { return m_pTypeList; }
    ComboBoxEx* pictureList() const { return m_pPictureList; }
    SliderEx* slider(ToolDialogRules::TestParam param) const;
    SpinBoxEx* spinBox(ToolDialogRules::TestParam param) const;
    QFrame* parameterPanel() const { return m_pParamPanel; }
    QWidget* resetButton() const;

public slots:
    void slot_currentIndexChanged(int index);
    void slot_brightNessSliderValueChanged(int value);
    void slot_brightNessSpinBoxValueChanged(int value);
    void slot_spaceSliderValueChanged(int value);
    void slot_spaceSpinBoxValueChanged(int value);
    void slot_speedSliderValueChanged(int value);
    void slot_speedSpinBoxValueChanged(int value);
    void slot_confirmBtnClicked();
    void slot_normalBtnClicked();
    void slot_resetSelfTestPara();

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    // The three widgets of one parameter line, kept together so that setParamRowVisible can take
    // the whole line. The pointers are null until the row is built.
    struct ParamRow
    {
        LabelEx* label = nullptr;
        SliderEx* slider = nullptr;
        SpinBoxEx* spin = nullptr;
    };

    void initView();
    void initData();
    void updatePatternList(int index);
    void initTestTypeMap();
    bool isTestTypeSupported(int type) const;
    void initSelfTestModeMap();
    int currentTestType() const;
    void setParamRowVisible(ParamRow& row, bool visible);
    void fillSimpleList();

    DeviceCapability* m_pCapability = nullptr;
    DeviceSendCardParas* m_pParas = nullptr;
    selfTestParas* m_pSelfTest = nullptr;
    selfTestParasPrylOther* m_pSelfTestOther = nullptr;
    controlParas* m_pControl = nullptr;
    // QMap iterates by ascending key, not in the order of insertion, and inserting an existing key
    // replaces its value.
    QMap<int, QString> m_mapTestType;
    QMap<int, QPair<QString, QString>> m_mapPattern;
    QMap<int, QPair<QString, QString>> m_mapSelfTestMode;
    bool m_bTypeConnected = false;

    LabelEx* m_pTypeLabel = nullptr;
    QComboBox* m_pTypeList = nullptr;
    LabelEx* m_pPictureLabel = nullptr;
    ComboBoxEx* m_pPictureList = nullptr;
    LabelEx* m_pParamLabel = nullptr;
    PushButtonEx* m_pResetButton = nullptr;
    QFrame* m_pParamPanel = nullptr;
    // Valid indexes are 0 to 2.
    ParamRow m_rows[3];
    PushButtonEx* m_pNormalButton = nullptr;
    PushButtonEx* m_pConfirmButton = nullptr;
    PushButtonEx* m_pCancelButton = nullptr;
};

} // namespace krelay
