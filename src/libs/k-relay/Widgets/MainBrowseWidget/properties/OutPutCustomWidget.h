#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QPointer>

class LabelEx;
class SpinBoxEx;

namespace krelay {

class DeviceSendCardParas;
class ScalingParas;
class controlParas;
class infoParas;
class inputParas;

// The custom scaling of the main picture: the cut of its input and its
// window on the output, in the device's ScalingParas. Online it edits the
// bound record, offline the adapter's current device; sending is the
// holding panel's business. Loading never writes.
class KRELAY_EXPORT OutPutCustomWidget : public QFrame
{
    Q_OBJECT

public:
    explicit OutPutCustomWidget(QWidget* parent = nullptr);
    ~OutPutCustomWidget() override;

    void initData(ScalingParas* scaling, infoParas* info, controlParas* control, inputParas* input);
    // The aggregate's records in one call.
    void setDeviceParas(DeviceSendCardParas* paras);
    // Output window := the whole output (position first), each change as an edit.
    void resetOutputWindow();
    void resetWindowToOutput() { resetOutputWindow(); }
    void updateLanguage();

    ScalingParas* target() const;

    SpinBoxEx* cutWidthBox() const { return m_pCutW; }
    SpinBoxEx* cutHeightBox() const { return m_pCutH; }
    SpinBoxEx* cutXBox() const { return m_pCutX; }
    SpinBoxEx* cutYBox() const { return m_pCutY; }
    SpinBoxEx* widthBox() const { return m_pWinW; }
    SpinBoxEx* heightBox() const { return m_pWinH; }
    SpinBoxEx* xBox() const { return m_pWinX; }
    SpinBoxEx* yBox() const { return m_pWinY; }

public slots:
    void slot_cutWidthValueChanged(int value);
    void slot_cutHeightValueChanged(int value);
    void slot_cutXValueChanged(int value);
    void slot_cutYValueChanged(int value);
    void slot_sizeWidthValueChanged(int value);
    void slot_sizeHeightValueChanged(int value);
    void slot_posXValueChanged(int value);
    void slot_posYValueChanged(int value);
    void slotParasChanged(void* sender);

private:
    void load();
    void updateRanges();
    bool writing() const { return m_pSender == this; }

    QPointer<ScalingParas> m_pBound;
    QPointer<ScalingParas> m_pConnected;
    QPointer<infoParas> m_pInfo;
    QPointer<controlParas> m_pControl;
    QPointer<inputParas> m_pInput;
    double m_dLimitW = 0;
    double m_dLimitH = 0;
    double m_dInputW = 0;
    double m_dInputH = 0;
    void* m_pSender = nullptr;

    LabelEx* m_pCutLabel = nullptr;
    LabelEx* m_pSizeLabel = nullptr;
    LabelEx* m_pPosLabel = nullptr;
    SpinBoxEx* m_pCutW = nullptr;
    SpinBoxEx* m_pCutH = nullptr;
    SpinBoxEx* m_pCutX = nullptr;
    SpinBoxEx* m_pCutY = nullptr;
    SpinBoxEx* m_pWinW = nullptr;
    SpinBoxEx* m_pWinH = nullptr;
    SpinBoxEx* m_pWinX = nullptr;
    SpinBoxEx* m_pWinY = nullptr;
};

} // namespace krelay
