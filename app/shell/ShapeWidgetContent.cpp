#include "ShapeWidgetContent.h"

#include <QAbstractButton>
#include <QGridLayout>

#include <algorithm>

ShapeWidgetContent::ShapeWidgetContent(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(10, 10, 0, 10);
    m_layout->setSpacing(10);
    setFocusPolicy(Qt::NoFocus);
}

ShapeWidgetContent::~ShapeWidgetContent() = default;

void ShapeWidgetContent::setColumnCount(int count)
{
    m_columns = std::max(1, count);
}

int ShapeWidgetContent::getColumnCount() const
{
    return m_columns;
}

void ShapeWidgetContent::setButtonList(const QList<QWidget*>& buttons)
{
    if (buttons != m_buttons) {
        m_buttons = buttons;
    }
    layoutButtons();
}

QList<QWidget*> ShapeWidgetContent::getButtonList() const
{
    return m_buttons;
}

void ShapeWidgetContent::layoutButtons()
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        QWidget* button = m_buttons.at(i);
        m_layout->addWidget(button, i / m_columns, i % m_columns);
        button->setFocusPolicy(Qt::ClickFocus);
        if (auto* clickable = qobject_cast<QAbstractButton*>(button)) {
            connect(clickable, &QAbstractButton::clicked, this, &ShapeWidgetContent::on_itemClicked,
                    Qt::UniqueConnection);
        }
    }
    const int rows = (m_buttons.size() + m_columns - 1) / m_columns;
    int width = 0;
    for (int i = 0; i < std::min(m_columns, static_cast<int>(m_buttons.size())); ++i) {
        width += m_buttons.at(i)->width();
    }
    width += (m_columns - 1) * m_layout->spacing() + 10 + 0;
    int height = 0;
    for (int i = 0; i < std::min(rows, static_cast<int>(m_buttons.size())); ++i) {
        height += m_buttons.at(i)->height();
    }
    height += (rows - 1) * m_layout->spacing() + 10 + 10;
    resize(width, height);
}

void ShapeWidgetContent::on_itemClicked()
{
    const int index = m_buttons.indexOf(qobject_cast<QWidget*>(sender()));
    if (index >= 0) {
        emit sigClickedIndex(index);
    }
}
