#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// The keys that may be used as seam shortcuts, with their display names:
// all of them, and the modifier, function, arrow and edit keys apart.
class ValidKeysData : public QObject
{
    Q_OBJECT

public:
    ValidKeysData();

    QMap<int, QString> getAllValidKeys() const { return m_allKeys; }
    QMap<int, QString> getModifierKeys() const { return m_modifierKeys; }
    QMap<int, QString> getFunctionKeys() const { return m_functionKeys; }
    QMap<int, QString> getArrowKeys() const { return m_arrowKeys; }
    QMap<int, QString> getEditKeys() const { return m_editKeys; }

    // The code of a name of the table of all keys, 0 when there is none.
    int codeOf(const QString& name) const;

private:
    QMap<int, QString> m_allKeys;
    QMap<int, QString> m_modifierKeys;
    QMap<int, QString> m_functionKeys;
    QMap<int, QString> m_arrowKeys;
    QMap<int, QString> m_editKeys;
};
