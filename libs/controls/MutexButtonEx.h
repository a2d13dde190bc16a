/*
 * Declares a frame that puts its buttons at computed positions and leaves exclusivity to a
 * QButtonGroup.
 */
#pragma once

#include "tessmatecontrols_export.h"

#include <QFrame>

class QAbstractButton;
class QButtonGroup;

// A compact row of mutually exclusive toggle buttons.
class TESSMATECONTROLS_EXPORT MutexButtonEx : public QFrame
{
    Q_OBJECT

public:
    explicit MutexButtonEx(QWidget* parent = nullptr);
    ~MutexButtonEx() override;

    // Set the three measures before addButton(), which reads them; a later change moves nothing
    // already placed.
    void setButtonWidth(int width);
    void setButtonHeight(int height);
    void setButtonSpacing(int spacing);
    void addButton(QAbstractButton* button);
    QButtonGroup* buttonGroup() const;

private:
    QButtonGroup* m_group = nullptr;
    int m_buttonWidth = 38;
    int m_buttonHeight = 26;
    int m_spacing = 0;
};
