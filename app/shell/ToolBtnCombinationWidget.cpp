/*
 * Lays buttons out from the left in the order they are added and turns each click into that
 * button's position in the list. The layout and m_buttons grow together, and the stretch added in
 * the constructor stays last.
 */
#include "ToolBtnCombinationWidget.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>

ToolBtnCombinationWidget::ToolBtnCombinationWidget(QWidget* parent)
    : QFrame(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(30);
    m_layout->addStretch();
}

ToolBtnCombinationWidget::~ToolBtnCombinationWidget() = default;

void ToolBtnCombinationWidget::addButton(QAbstractButton* button)
{
    if (!button) {
        return;
    }
    if (m_buttons.isEmpty()) {
        // count() - 1 is the slot just before the stretch: with one button and the stretch, the
        // next pair goes in at 1.
        m_layout->insertWidget(m_layout->count() - 1, button);
    } else {
        auto* separator = new QLabel(this);
        separator->setFixedSize(1, m_separatorHeight);
        separator->setStyleSheet(QStringLiteral("background:rgb(61,71,77)"));
        auto* pair = new QHBoxLayout;
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(30);
        pair->addWidget(separator);
        pair->addWidget(button);
        m_layout->insertLayout(m_layout->count() - 1, pair);
    }
    m_buttons.append(button);
    connect(button, &QAbstractButton::clicked, this, &ToolBtnCombinationWidget::slot_btnClicked);
}

QList<QAbstractButton*> ToolBtnCombinationWidget::getButtonList() const
{
    return m_buttons;
}

void ToolBtnCombinationWidget::slot_btnClicked()
{
    // Called other than by a signal, sender() is null; null is never in the list, so nothing is
    // emitted.
    const int index = m_buttons.indexOf(qobject_cast<QAbstractButton*>(sender()));
    if (index >= 0) {
        emit signal_btnIndexClicked(index);
    }
}
