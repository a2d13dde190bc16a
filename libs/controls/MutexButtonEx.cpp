/*
 * Places checkable buttons side by side by hand, without a layout, and leaves it to one exclusive
 * QButtonGroup to keep at most one of them checked.
 */
#include "MutexButtonEx.h"

#include <QAbstractButton>
#include <QButtonGroup>

MutexButtonEx::MutexButtonEx(QWidget* parent)
    : QFrame(parent)
{
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);}"));
}

MutexButtonEx::~MutexButtonEx() = default;

void MutexButtonEx::setButtonWidth(int width)
{
    m_buttonWidth = width;
}

void MutexButtonEx::setButtonHeight(int height)
{
    m_buttonHeight = height;
}

void MutexButtonEx::setButtonSpacing(int spacing)
{
    m_spacing = spacing;
}

// Takes the button over as a child; null is ignored. It gets the measures set so far, and buttons
// already in the row keep theirs.
void MutexButtonEx::addButton(QAbstractButton* button)
{
    if (!button) {
        return;
    }
    const int existing = m_group->buttons().size();
    button->setParent(this);
    button->setCheckable(true);
    // With width 38 and spacing 2 the third button starts at x 80.
    button->setGeometry(existing * (m_buttonWidth + m_spacing), 0, m_buttonWidth, m_buttonHeight);
    m_group->addButton(button);
    const int count = existing + 1;
    setFixedSize(count * m_buttonWidth + count - m_spacing, m_buttonHeight);
    button->show();
}

QButtonGroup* MutexButtonEx::buttonGroup() const
{
    return m_group;
}
