#include "WidgetContent.h"

#include <QAbstractButton>
#include <QHBoxLayout>

WidgetContent::WidgetContent(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(10);
    m_layout->addStretch();
}

WidgetContent::~WidgetContent() = default;

void WidgetContent::setButtonList(const QList<QWidget*>& buttons)
{
    if (buttons != m_buttons) {
        m_buttons = buttons;
    }
    layoutButtons();
}

QList<QWidget*> WidgetContent::getButtonList() const
{
    return m_buttons;
}

void WidgetContent::connectButton(QWidget* button)
{
    button->setFocusPolicy(Qt::NoFocus);
    if (auto* clickable = qobject_cast<QAbstractButton*>(button)) {
        connect(clickable, &QAbstractButton::clicked, this, &WidgetContent::on_buttonClicked, Qt::UniqueConnection);
    }
}

void WidgetContent::layoutButtons()
{
    if (m_buttons.isEmpty()) {
        setFixedSize(m_emptyWidth, m_emptyHeight);
        return;
    }
    for (QWidget* button : qAsConst(m_buttons)) {
        m_layout->insertWidget(m_layout->count() - 1, button);
        connectButton(button);
    }
    // The row keeps the width of its buttons so that the strip can scroll.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
}

void WidgetContent::appendButton(QWidget* button)
{
    if (!button) {
        return;
    }
    m_buttons.append(button);
    m_layout->addWidget(button);
    connectButton(button);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
}

void WidgetContent::removeButton(int index)
{
    if (index < 0 || index >= m_buttons.size()) {
        return;
    }
    delete m_buttons.takeAt(index);
}

void WidgetContent::deleteAllButtons()
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
}

void WidgetContent::on_buttonClicked()
{
    emit notifyShpeWidgetHide();
}
