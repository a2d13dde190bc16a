/*
 * Turns key presses in a shortcut field into key names and sends them out for judgement instead of
 * typing them. keyPressEvent picks a capture method by the field's row. That method looks the key
 * up in the key tables and emits either a candidate text or a tip. A candidate is not shown until
 * setKeyJudgement is called with a valid verdict, while keys in the edit table also go through to
 * QLineEdit.
 */
#include "LineEdit.h"

#include <QKeyEvent>

LineEdit::LineEdit(const QString& text, KeyLineEditType type, int maxKeyCount, QWidget* parent)
    : QLineEdit(parent)
    , m_maxKeyCount(maxKeyCount)
    , m_editType(type)
{
    setLook(Look::Normal);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setText(text);
    m_unsupportedTip = tr("提示：不支持此键作为快捷键.");
    m_repeatedTip = tr("提示：此键重复设置.");
}

QString LineEdit::styleFor(Look look)
{
    const char* colour = look == Look::Passed  ? "rgb(210,210,210)"
                         : look == Look::Error ? "rgb(237,69,69)"
                                               : "rgb(230,230,230)";
    return QStringLiteral("background:transparent;border-width:0;border-style:outset;color:%1;font:SimSun Arial;")
        .arg(QLatin1String(colour));
}

void LineEdit::setLook(Look look)
{
    m_look = look;
    setStyleSheet(styleFor(look));
}

void LineEdit::setKeyJudgement(bool valid, const QString& text)
{
    // A refused candidate leaves the shown text and the look as they were; the answer is the
    // repeated-key tip alone.
    if (!valid) {
        emit signal_keyTips(m_repeatedTip);
        return;
    }
    clear();
    setText(text);
    setLook(Look::Normal);
    // The empty tip replaces whichever one was sent before.
    emit signal_keyTips(QString());
}

void LineEdit::mousePressEvent(QMouseEvent* event)
{
    setReadOnly(false);
    // enterEvent sets the focus policy to NoFocus, so a click alone would not give the field the
    // keyboard.
    setFocus(Qt::OtherFocusReason);
    emit signal_lineEditPress();
    QLineEdit::mousePressEvent(event);
}

void LineEdit::mouseMoveEvent(QMouseEvent* event)
{
    emit signal_lineEditMove();
    QLineEdit::mouseMoveEvent(event);
}

void LineEdit::enterEvent(QEvent* event)
{
    setReadOnly(false);
    setFocusPolicy(Qt::NoFocus);
    QLineEdit::enterEvent(event);
}

void LineEdit::fallback(int key)
{
    // An edit key is not an error: it only resets the look, and keyPressEvent then lets QLineEdit
    // carry it out.
    if (m_editKeys.contains(key))
        setLook(Look::Normal);
    else
        emit signal_keyTips(m_unsupportedTip);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    switch (m_editType) {
    case KeyModeSelect:
        captureModeSelect(key, shift, ctrl, alt);
        break;
    case KeySeamSelect:
        captureSeamSelect(key, shift, ctrl, alt);
        break;
    case KeySeamAdjust:
        captureSeamAdjust(key);
        break;
    case KeyClearSelectedSeam:
    case KeyClearAllSeams:
        captureSingle(key);
        break;
    }
    // Backspace and Delete edit the text as in any line edit.
    if (m_editKeys.contains(key))
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void LineEdit::captureModeSelect(int key, bool shift, bool ctrl, bool alt)
{
    // A modifier pressed by itself is no shortcut yet, so it goes to fallback even when the table
    // of all keys lists it.
    if (!m_allKeys.contains(key) || m_modifierKeys.contains(key)) {
        fallback(key);
        return;
    }
    const QString name = m_allKeys.value(key);
    QStringList names;
    if (shift && alt && !ctrl) {
        emit signal_keyTips(m_unsupportedTip);
        return;
    }
    if (shift && !ctrl && !alt && (key == Qt::Key_F1 || key == Qt::Key_E || key == Qt::Key_H)) {
        // Shift+F1, Shift+E and Shift+H are fixed keys of the seam window.
        emit signal_keyTips(m_unsupportedTip);
        return;
    }
    // The order of the names depends on the combination: all three give Shift+Ctrl+Alt, while Ctrl
    // with Shift gives Ctrl+Shift. Text compared with these candidates must use the same order.
    if (shift && ctrl && alt)
        names << QStringLiteral("Shift") << QStringLiteral("Ctrl") << QStringLiteral("Alt");
    else {
        if (ctrl)
            names << QStringLiteral("Ctrl");
        if (shift)
            names << QStringLiteral("Shift");
        if (alt)
            names << QStringLiteral("Alt");
    }
    names << name;
    emit signal_judgetKeyIsValid(KeyModeSelect, names.join(QLatin1Char('+')));
}

void LineEdit::captureSeamSelect(int key, bool shift, bool ctrl, bool alt)
{
    if (shift || ctrl || alt || m_modifierKeys.contains(key)) {
        emit signal_keyTips(m_unsupportedTip);
        return;
    }
    const QString shown = text();
    int count = 0;
    QStringList parts;
    if (!shown.isEmpty()) {
        parts = shown.split(QLatin1Char(','));
        // A trailing comma makes split return an empty last part, which is no key: "A,B," gives
        // three parts but a count of 2.
        count = parts.size() - (parts.last().isEmpty() ? 1 : 0);
    }
    if (!m_allKeys.contains(key)) {
        fallback(key);
        return;
    }
    const QString name = m_allKeys.value(key);
    // A full list is not extended: the candidate is the new key alone, so a valid verdict starts
    // the list over.
    if (count >= m_maxKeyCount) {
        emit signal_judgetKeyIsValid(KeySeamSelect, name + QLatin1Char(','));
        return;
    }
    m_keyText = name;
    if (parts.contains(name)) {
        emit signal_keyTips(m_repeatedTip);
        return;
    }
    QString candidate;
    // The comma marks that another key may follow, so the last place gets none. With a maximum of
    // 3, pressing A, B and C offers "A,", then "A,B,", then "A,B,C".
    if (shown.isEmpty())
        candidate = name + QLatin1Char(',');
    else if (count < m_maxKeyCount - 1)
        candidate = shown + name + QLatin1Char(',');
    else
        candidate = shown + name;
    emit signal_judgetKeyIsValid(KeySeamSelect, candidate);
}

void LineEdit::captureSeamAdjust(int key)
{
    // Up and Down are the second half of both shortcuts built below, so an arrow key cannot be the
    // held one.
    if (m_arrowKeys.contains(key)) {
        emit signal_keyTips(m_unsupportedTip);
        return;
    }
    if (!m_allKeys.contains(key)) {
        fallback(key);
        return;
    }
    const QString held = m_allKeys.value(key);
    // One key press yields a pair: a key named W gives "W+Up,W+Down".
    emit signal_judgetKeyIsValid(KeySeamAdjust, held + QStringLiteral("+Up,") + held + QStringLiteral("+Down"));
}

void LineEdit::captureSingle(int key)
{
    if (!m_functionKeys.contains(key)) {
        fallback(key);
        return;
    }
    m_keyText = m_functionKeys.value(key);
    // Two rows share this method, so the field's own type tells the receiver which one is meant.
    emit signal_judgetKeyIsValid(m_editType, m_keyText);
}
