#pragma once

#include "tessmatecontrols_export.h"

#include "EdgelessDialog.h"

class QButtonGroup;
class QLabel;
class QSpinBox;
class QToolButton;
class SliderEx;

// Chooses the full-screen test colour (red, green, blue, white) and its
// brightness while seams are adjusted; reports both by signals.
class TESSMATECONTROLS_EXPORT TestScreenDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    // Colour ids of the four buttons.
    enum Colour : int { Red = 0, Green = 1, Blue = 2, White = 3 };

    explicit TestScreenDialog(QWidget* parent = nullptr);
    ~TestScreenDialog() override;

    void updateLanguage();

    QButtonGroup* colourGroup() const;
    SliderEx* slider() const;
    QSpinBox* spinBox() const;

signals:
    void signal_buttonClicked(int id);
    void signal_valueChange(int value);

public slots:
    void slot_buttonGroupClicked(int id);
    void slot_sliderReleased();
    void slot_sliderValueChanged(int value);
    void slot_editingFinished();
    void slot_spinboxValueChanged(int value);

private:
    QLabel* m_line = nullptr;
    QButtonGroup* m_group = nullptr;
    QLabel* m_brightnessLabel = nullptr;
    SliderEx* m_slider = nullptr;
    QSpinBox* m_spinBox = nullptr;
};
