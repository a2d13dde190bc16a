#include "ValidKeysData.h"

ValidKeysData::ValidKeysData()
{
    for (int i = 0; i < 12; ++i)
        m_functionKeys.insert(Qt::Key_F1 + i, QStringLiteral("F%1").arg(i + 1));
    m_modifierKeys = {{Qt::Key_Alt, QStringLiteral("Alt")},
                      {Qt::Key_Shift, QStringLiteral("Shift")},
                      {Qt::Key_Control, QStringLiteral("Ctrl")}};
    m_arrowKeys = {{Qt::Key_Left, QStringLiteral("Left")},
                   {Qt::Key_Up, QStringLiteral("Up")},
                   {Qt::Key_Right, QStringLiteral("Right")},
                   {Qt::Key_Down, QStringLiteral("Down")}};
    m_editKeys = {{Qt::Key_Backspace, QStringLiteral("Backspace")},
                  {Qt::Key_Delete, QStringLiteral("Delete")},
                  {Qt::Key_Enter, QStringLiteral("Enter")}};

    m_allKeys = m_functionKeys;
    for (int i = 0; i <= 9; ++i)
        m_allKeys.insert(Qt::Key_0 + i, QString::number(i));
    m_allKeys.insert(Qt::Key_Asterisk, QStringLiteral("*"));
    for (int i = 0; i < 26; ++i)
        m_allKeys.insert(Qt::Key_A + i, QString(QChar('A' + i)));
    m_allKeys.insert(Qt::Key_Minus, QStringLiteral("-"));
    m_allKeys.insert(Qt::Key_Slash, QStringLiteral("/"));
    for (auto it = m_modifierKeys.cbegin(); it != m_modifierKeys.cend(); ++it)
        m_allKeys.insert(it.key(), it.value());
    for (auto it = m_arrowKeys.cbegin(); it != m_arrowKeys.cend(); ++it)
        m_allKeys.insert(it.key(), it.value());
}

int ValidKeysData::codeOf(const QString& name) const
{
    return m_allKeys.key(name, 0);
}
