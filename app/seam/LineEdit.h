/*
 * Declares a line edit that captures shortcuts for one row of a dialog. The owner fills the key
 * tables, listens for candidates and answers through setKeyJudgement, which puts an accepted text
 * in the field.
 */
#pragma once

#include "KeyLineEditType.h"

#include <QLineEdit>
#include <QMap>
#include <QString>

// A key field of the shortcut key dialog: it takes no typed text but turns
// key presses into key names and offers them to the dialog for judgement.
class LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum class Look { Normal, Passed, Error };

    // maxKeyCount limits only the comma-separated list of the KeySeamSelect row.
    LineEdit(const QString& text, KeyLineEditType type, int maxKeyCount, QWidget* parent);

    // The tables map Qt key codes to the names shown. They start empty, so they must be filled
    // before a key can be captured.
    void setAllKeys(const QMap<int, QString>& keys) { m_allKeys = keys; }
    void setModifierKeys(const QMap<int, QString>& keys) { m_modifierKeys = keys; }
    void setFunctionKeys(const QMap<int, QString>& keys) { m_functionKeys = keys; }
    void setArrowKeys(const QMap<int, QString>& keys) { m_arrowKeys = keys; }
    void setEditKeys(const QMap<int, QString>& keys) { m_editKeys = keys; }

    void setKeyJudgement(bool valid, const QString& text);
    void setLook(Look look);
    Look look() const { return m_look; }
    KeyLineEditType editType() const { return m_editType; }
    // The last single key name noted by the KeySeamSelect row or a clear row, not the whole field;
    // it is set before the verdict is known.
    QString keyText() const { return m_keyText; }

    static QString styleFor(Look look);

signals:
    void signal_keyTips(QString tip);
    // Carries the complete text proposed for the field, not just the key pressed.
    void signal_judgetKeyIsValid(KeyLineEditType type, QString text);
    void signal_lineEditMove();
    void signal_lineEditPress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    void fallback(int key);
    void captureModeSelect(int key, bool shift, bool ctrl, bool alt);
    void captureSeamSelect(int key, bool shift, bool ctrl, bool alt);
    void captureSeamAdjust(int key);
    void captureSingle(int key);

    QString m_keyText;
    int m_maxKeyCount = 1;
    KeyLineEditType m_editType = KeyModeSelect;
    QString m_unsupportedTip;
    QString m_repeatedTip;
    Look m_look = Look::Normal;
    QMap<int, QString> m_allKeys;
    QMap<int, QString> m_modifierKeys;
    QMap<int, QString> m_functionKeys;
    QMap<int, QString> m_arrowKeys;
    QMap<int, QString> m_editKeys;
};
