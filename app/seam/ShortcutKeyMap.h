#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Action (KeyLineEditType) -> entry -> the Qt key codes of that entry, in
// the order written ("1+Up" gives Key_1, Key_Up).
using ShortcutKeyMap = QMap<int, QMap<int, QList<int>>>;

// The rules of the five key texts without any widget: the key map built
// from them, the judgement of a captured candidate and the full check.
// A "key" below is a name of the table of all valid keys.
namespace ShortcutKeyRules {

enum class Failure { None, Empty, Invalid, Repeated };

struct CheckResult
{
    int row = -1; // the first failing row, -1 when all pass
    Failure failure = Failure::None;
};

// Builds the map; an action that cannot be built ends the building (it and
// every later action have no entry).
ShortcutKeyMap build(const QStringList& texts, const QMap<int, QString>& allKeys);

// The part before the first "+" of the first entry of row 2's text.
QString heldKey(const QString& seamAdjustText);

// The single keys a row claims: row 0 its whole text, row 1 its entries,
// row 2 its held key, rows 3 and 4 their text. Two rows may never claim
// one key.
QStringList claimedKeys(int row, const QString& text);

// Whether the candidate for a row conflicts with none of the other rows'
// texts (texts holds the five current texts).
bool isUnique(int row, const QString& candidate, const QStringList& texts);

bool isModeSelectKeyValid(const QString& text, const QMap<int, QString>& allKeys);
bool isSeamSelectKeyValid(const QString& text, const QMap<int, QString>& allKeys);
bool isSeamAdjustKeyValid(const QString& text, const QMap<int, QString>& allKeys);
bool isSingleKeyValid(const QString& text, const QMap<int, QString>& allKeys);

// The full check of the five rows in order; stops at the first failure.
CheckResult check(const QStringList& texts, const QMap<int, QString>& allKeys);

} // namespace ShortcutKeyRules
