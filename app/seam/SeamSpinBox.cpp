/*
 * Turns a double spin box into an entry field that reads and writes numbers in C notation, or
 * shows dashes when m_showValue is off. The base class calls validate(), valueFromText() and
 * textFromValue() as the operator types and commits, so the three have to agree on one format. Key
 * presses are sorted first: arrows leave by signal, Enter may add a signal for an unchanged value,
 * and other keys go to the base class.
 */
#include "SeamSpinBox.h"

#include <QKeyEvent>
#include <QLineEdit>

SeamSpinBox::SeamSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    applyStyleSheet();
    setContextMenuPolicy(Qt::NoContextMenu);
}

void SeamSpinBox::setStyleColor1(const QColor& colour) { m_styleColor1 = colour; applyStyleSheet(); }
void SeamSpinBox::setStyleColor2(const QColor& colour) { m_styleColor2 = colour; applyStyleSheet(); }
void SeamSpinBox::setStyleColor3(const QColor& colour) { m_styleColor3 = colour; applyStyleSheet(); }
void SeamSpinBox::setStyleColor4(const QColor& colour) { m_styleColor4 = colour; applyStyleSheet(); }
void SeamSpinBox::setStyleSize(int size) { m_styleSize = size; applyStyleSheet(); }

void SeamSpinBox::applyStyleSheet()
{
    const QString images = QStringLiteral(":/Resource/Images/globalResource/spinbox/");
    QString sheet = QStringLiteral(
        "QDoubleSpinBox{background:rgb(31,31,31);selection-background-color:rgb(100,102,113);"
        "selection-color:rgb(230,230,230);color:rgb(230,230,230);font:\"SimSun Arial\";"
        "border:1px solid rgb(11,11,11);border-radius:2px;height:20px;}"
        "QDoubleSpinBox:hover,QSpinBox:hover{background:rgb(31,31,31);color:rgb(255,255,255);"
        "border:1px solid rgb(255,255,255);}"
        "QDoubleSpinBox:pressed,QSpinBox:pressed{background:rgb(31,31,31);color:rgb(255,255,255);"
        "border:1px solid rgb(230,112,7);}"
        "QDoubleSpinBox:disabled,QSpinBox:disabled{background:rgb(43,43,43);color:rgb(76,76,76);"
        "border:1px solid rgb(29,29,32);}");
    // The arg() call binds to this literal alone and replaces each %1 with the resource folder, so
    // the trailing slash in images matters: "%1up_normal.png" ends up as
    // ".../spinbox/up_normal.png".
    sheet += QStringLiteral("QDoubleSpinBox::up-button,QSpinBox::up-button{border-image:url(%1up_normal.png);height:10px;}"
                            "QDoubleSpinBox::up-button:hover,QSpinBox::up-button:hover{border-image:url(%1up_hover.png);}"
                            "QDoubleSpinBox::up-button:pressed,QSpinBox::up-button:pressed{border-image:url(%1up_pressed.png);}"
                            "QDoubleSpinBox::up-button:disabled,QSpinBox::up-button:disabled{border-image:url(%1up_disabled.png);}"
                            "QDoubleSpinBox::down-button,QSpinBox::down-button{border-image:url(%1down_normal.png);"
                            "margin-bottom:0px;height:10px;}"
                            "QDoubleSpinBox::down-button:hover,QSpinBox::down-button:hover{border-image:url(%1down_hover.png);}"
                            "QDoubleSpinBox::down-button:pressed,QSpinBox::down-button:pressed{border-image:url(%1down_pressed.png);}"
                            "QDoubleSpinBox::down-button:disabled,QSpinBox::down-button:disabled{"
                            "border-image:url(%1down_disabled.png);}")
                 .arg(images);
    setStyleSheet(sheet);
}

// Parses in the C locale so that "12.5" means the same under a locale that writes a decimal comma.
// Text that is no number, or a hidden value, yields 0.0.
double SeamSpinBox::valueFromText(const QString& text) const
{
    if (!m_showValue)
        return 0.0;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? value : 0.0;
}

QString SeamSpinBox::textFromValue(double value) const
{
    if (!m_showValue)
        return QStringLiteral("---");
    // QString::number ignores the locale and writes no group separators: 1234.5 with two decimals
    // gives "1234.50".
    return QString::number(value, 'f', decimals());
}

// With the value hidden every text passes, otherwise "---" would be rejected. The input is parsed
// whole, so a prefix or suffix set on the box would make it Invalid.
QValidator::State SeamSpinBox::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    if (!m_showValue)
        return QValidator::Acceptable;
    const QString text = input.trimmed();
    if (text.isEmpty() || text == QLatin1String("."))
        return QValidator::Intermediate;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return QValidator::Invalid;
    // Counts the digits after the point: "12.345" has its dot at 2 and a size of 6, so 6 - 2 - 1 =
    // 3, too many for two decimals.
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0 && text.size() - dot - 1 > decimals())
        return QValidator::Invalid;
    // Out of range is Intermediate rather than Invalid, so a 1 can be typed on the way to 15 when
    // the minimum is 10.
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SeamSpinBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_Left && key <= Qt::Key_Down) {
        emit signal_setViewSceneFocus(event);
        return;
    }
    // Without keyboard tracking Enter reports a value only when it changed.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_showValue && !keyboardTracking()) {
        QString text = lineEdit()->text();
        int pos = lineEdit()->cursorPosition();
        // Worked out before the base class handles Enter, since that may rewrite text and value.
        // Both sides are formatted to the box's decimals: with a value of 12.5 and two decimals,
        // "12.5" and "12.50" both count as the same.
        const bool same
            = validate(text, pos) == QValidator::Acceptable
              && QString::number(valueFromText(text), 'f', decimals()) == QString::number(value(), 'f', decimals());
        QAbstractSpinBox::keyPressEvent(event);
        if (same)
            emit signal_sameValueCommitted(value());
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SeamSpinBox::setSteppingAllowed(bool allowed)
{
    m_steppingAllowed = allowed;
    // Repaints because the step buttons are drawn enabled or disabled according to stepEnabled().
    update();
}

QAbstractSpinBox::StepEnabled SeamSpinBox::stepEnabled() const
{
    return m_steppingAllowed ? QDoubleSpinBox::stepEnabled() : StepNone;
}
