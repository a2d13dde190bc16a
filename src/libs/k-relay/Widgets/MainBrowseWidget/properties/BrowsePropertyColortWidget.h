/*
 * Declares a pane whose four colour values share one structure: a Row of label, slider, spin box,
 * percent label and layout, kept in m_rows and addressed by RowIndex. The slots come in slider and
 * spin box pairs for each value, while the private helpers take the row as an argument. The
 * device, its colour record and its capability are held as plain pointers that start null.
 */
#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QSize>

// Pointers are all this header needs of these types, so they are named here and not included.
class DeviceCapability;
class LabelEx;
class PushButtonEx;
class QHBoxLayout;
class QLabel;
class QMouseEvent;
class SliderExMouse;
class SpinBoxEx;

namespace krelay {

class DeviceSendCardAssociateBase;
class colorParas;

// The colour tab: contrast, saturation, hue and sharpness as slider and spin
// box pairs. Online the values go to the device at "应用"; offline every
// change is stored in the current aggregate at once.
class KRELAY_EXPORT BrowsePropertyColortWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowsePropertyColortWidget(QWidget* parent = nullptr);
    ~BrowsePropertyColortWidget() override;

    void updateLanguage();
    void updateApplyButtonVisible();
    void setFrameSize(QSize size);

    // Tests and the gallery read the controls.
    SliderExMouse* slider(int row) const;
    SpinBoxEx* spinBox(int row) const;
    PushButtonEx* applyButton() const { return m_pApplyBtn; }
    PushButtonEx* defaultButton() const { return m_pResetBtn; }

signals:
    void signal_mousePressEvent(QMouseEvent* event);
    void signal_mouseReleaseEvent(QMouseEvent* event);
    void signal_mouseMoveEvent(QMouseEvent* event);

public slots:
    // The namespace is spelled out because moc records slot signatures as text, and string-based
    // connections compare that text.
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void slot_applayBtnClicked();
    void slot_hueSliderValueChanged(int value);
    void slot_hueSpinBoxValueChanged(int value);
    void slot_contrastSliderValueChanged(int value);
    void slot_contrastSpinBoxValueChanged(int value);
    void slot_saturationSliderValueChanged(int value);
    void slot_saturationSpinBoxValueChanged(int value);
    void slot_acuitySliderValueChanged(int value);
    void slot_acuitySpinBoxValueChanged(int value);
    void slot_resetBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Row
    {
        LabelEx* label = nullptr;
        SliderExMouse* slider = nullptr;
        SpinBoxEx* spin = nullptr;
        QLabel* percent = nullptr;
        QHBoxLayout* layout = nullptr;
    };
    // The values index m_rows and RowCount sizes it, so a new row belongs before RowCount.
    enum RowIndex { Contrast = 0, Saturation, Hue, Sharpness, RowCount };

    void initUI();
    void initRow(RowIndex index, int minimum, int maximum, bool percent);
    void refreshCapability();
    void loadFrom(colorParas* record);
    void storeOffline(RowIndex index, int value);
    void pair(RowIndex index, int value, bool fromSlider);

    // An invalid QSize, so it cannot be mistaken for a size that was set, not even 0 by 0.
    QSize m_size{-1, -1};
    Row m_rows[RowCount];
    QLabel* m_pLine = nullptr;
    PushButtonEx* m_pApplyBtn = nullptr;
    PushButtonEx* m_pResetBtn = nullptr;
    colorParas* m_pColorParas = nullptr;
    DeviceCapability* m_pCapability = nullptr;
};

} // namespace krelay
