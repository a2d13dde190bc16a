/*
 * Judges a batch name by check, turns the verdict into a text by message, and joins both in
 * accept, which shows a box only for a refusal.
 */
#include "BatchNameRules.h"

#include "CustomMegBox.h"

#include <QRegularExpression>

BatchNameRules::Verdict BatchNameRules::check(const QString& text, const QStringList& names, const QString* currentName)
{
    if (text.trimmed().isEmpty())
        return Empty;
    // The comparison is exact and case-sensitive: "a1" is free beside "A1".
    if (names.contains(text) && !(currentName && text == *currentName))
        return Taken;
    // Compiled once and kept. One listed character anywhere refuses the name; spaces, "-" and "_"
    // are not listed and pass.
    static const QRegularExpression special(
        QStringLiteral("[`~!@#$%^&*()+=|{}':;',\\[\\].<>/?~！@#￥%……&*（）——+|{}【】‘；：”“’。，、？]"));
    if (special.match(text).hasMatch())
        return SpecialCharacters;
    return Accepted;
}

QString BatchNameRules::message(Verdict verdict)
{
    switch (verdict) {
    case Empty:
        return tr("名称不能为空。");
    case Taken:
        return tr("输入的名称已存在。");
    case SpecialCharacters:
        return tr("名称不能包含特殊字符。");
    case Accepted:
        break;
    }
    return QString();
}

bool BatchNameRules::accept(QWidget* parent, const QString& text, const QStringList& names, const QString* currentName)
{
    const Verdict verdict = check(text, names, currentName);
    if (verdict == Accepted)
        return true;
    CustomMegBox::waringMessageBox(parent, tr("提示"), message(verdict), tr("确定"));
    return false;
}
