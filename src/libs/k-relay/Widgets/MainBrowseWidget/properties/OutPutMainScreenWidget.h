/*
 * Lays out a Qt frame that edits one device's scaling settings, with one radio for each mode and
 * rows for offset, size and position. The device comes in through setDeviceParas, and the radio
 * and Apply slots are public, so other objects can connect to them as well.
 */
#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QPointer>

// These widget classes are global, while the record classes further down belong to krelay; a
// forward declaration moved across the namespace line would name a different type.
class CheckBoxEx;
class PushButtonEx;
class QLabel;
class RadioButtonEx;
class SpinBoxEx;

class QGridLayout;

namespace krelay {

class DeviceSendCardParas;
class OutPutCustomWidget;
class ScalingParas;

// The main picture section: scaling off, custom or automatic full screen,
// the output size and position and, without scaling, the picture offset
// inside the output (its range from the input and output sizes).
class KRELAY_EXPORT OutPutMainScreenWidget : public QFrame
{
    Q_OBJECT

public:
    // The values run from 0 to 2 without a gap, matching the three slots of m_pRadios.
    enum Mode { ScalingOff = 0, ScalingCustom = 1, ScalingFull = 2 };

    explicit OutPutMainScreenWidget(QWidget* parent = nullptr);

    void setDeviceParas(DeviceSendCardParas* paras);
    void refresh();
    void updateOffsetRange();
    void updateOffsetRangeOffline();
    void updateLanguage();
    void updateApplyButtonVisible();

    RadioButtonEx* modeRadio(Mode mode) const;
    SpinBoxEx* offsetX() const { return m_pOffsetX; }
    SpinBoxEx* offsetY() const { return m_pOffsetY; }
    CheckBoxEx* applyAllBox() const { return m_pApplyAll; }
    PushButtonEx* applyButton() const { return m_pApplyBtn; }

signals:
    void signals_radioBtnClicked();

public slots:
    void slot_zoomDisEnableRadioClicked();
    void slot_zoomCustomRadioClicked();
    void slot_zoomFullRadioClicked();
    void slot_applyBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeRadios();
    void showRows(Mode mode);
    void setMode(Mode mode);
    ScalingParas* edited() const;

    // QPointer turns null when the device object is deleted, so the panel does not own it and has
    // to test it before use.
    QPointer<DeviceSendCardParas> m_pParas;
    QLabel* m_pTitle = nullptr;
    RadioButtonEx* m_pRadios[3] = {};
    QGridLayout* m_pRadioGrid = nullptr;
    QLabel* m_pOffsetLabel = nullptr;
    SpinBoxEx* m_pOffsetX = nullptr;
    SpinBoxEx* m_pOffsetY = nullptr;
    QFrame* m_pOffsetRow = nullptr;
    QLabel* m_pSizeLabel = nullptr;
    QLabel* m_pSizeValue = nullptr;
    QFrame* m_pSizeRow = nullptr;
    QLabel* m_pPosLabel = nullptr;
    QLabel* m_pPosValue = nullptr;
    QFrame* m_pPosRow = nullptr;
    OutPutCustomWidget* m_pCustom = nullptr;
    CheckBoxEx* m_pApplyAll = nullptr;
    PushButtonEx* m_pApplyBtn = nullptr;
};

} // namespace krelay
