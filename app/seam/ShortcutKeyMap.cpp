/*
 * Checks shortcut texts and translates them into key codes, with plus joining the keys of a chord
 * and comma separating the entries of a row. Each text is found by its row number in a list, and
 * names are looked up in a map from code to name. check() runs the validity tests and isUnique()
 * over the rows, and isUnique() compares what claimedKeys() says each row occupies. build() does
 * not call check(); it stops at the first row it cannot use and returns what it has so far.
 */
#include "ShortcutKeyMap.h"

#include "KeyLineEditType.h"

#include <QSet>

namespace ShortcutKeyRules {

namespace {

// Looks a name up backwards, with 0 standing for not found, so code 0 cannot serve as a key. The
// empty text is refused whatever the map holds.
bool isName(const QString& name, const QMap<int, QString>& allKeys)
{
    return !name.isEmpty() && allKeys.key(name, 0) != 0;
}

// Unknown names are dropped, so the result can be shorter than the input.
QList<int> codesOf(const QStringList& names, const QMap<int, QString>& allKeys)
{
    QList<int> codes;
    for (const QString& name : names) {
        const int code = allKeys.key(name, 0);
        if (!name.isEmpty() && code != 0)
            codes << code;
    }
    return codes;
}

} // namespace

ShortcutKeyMap build(const QStringList& texts, const QMap<int, QString>& allKeys)
{
    ShortcutKeyMap map;
    // QStringList::value() gives an empty text for a missing row, so a short list ends the build
    // instead of reading past the end.
    const auto text = [&texts](int row) { return texts.value(row); };

    if (text(KeyModeSelect).isEmpty())
        return map;
    map[KeyModeSelect][0] = codesOf(text(KeyModeSelect).split(QLatin1Char('+')), allKeys);

    if (text(KeySeamSelect).isEmpty())
        return map;
    const QStringList directions = text(KeySeamSelect).split(QLatin1Char(','));
    if (directions.size() != 4)
        return map;
    QMap<int, QList<int>> selection;
    // With "W,S,A,D" slots 0 to 3 get one code each; an unknown name leaves its slot out and the
    // others keep their numbers.
    for (int i = 0; i < 4; ++i) {
        if (isName(directions.at(i), allKeys))
            selection[i] = {allKeys.key(directions.at(i))};
    }
    map[KeySeamSelect] = selection;

    if (text(KeySeamAdjust).isEmpty())
        return map;
    const QStringList chords = text(KeySeamAdjust).split(QLatin1Char(','));
    if (chords.size() != 2)
        return map;
    const QStringList increase = chords.at(0).split(QLatin1Char('+'));
    const QStringList decrease = chords.at(1).split(QLatin1Char('+'));
    if (increase.size() != 2 || decrease.size() != 2)
        return map;
    // If allKeys has these names, "Ctrl+Q,Ctrl+E" puts the codes of Ctrl and Q in slot 0 and those
    // of Ctrl and E in slot 1.
    map[KeySeamAdjust][0] = codesOf(increase, allKeys);
    map[KeySeamAdjust][1] = codesOf(decrease, allKeys);

    for (int row : {int(KeyClearSelectedSeam), int(KeyClearAllSeams)}) {
        if (!isName(text(row), allKeys))
            return map;
        map[row][0] = {allKeys.key(text(row))};
    }
    return map;
}

// Takes the first key of the first chord, so "Ctrl+Q,Ctrl+E" gives "Ctrl"; a first chord without a
// plus gives an empty text.
QString heldKey(const QString& seamAdjustText)
{
    const QString first = seamAdjustText.split(QLatin1Char(',')).value(0);
    if (!first.contains(QLatin1Char('+')))
        return QString();
    return first.section(QLatin1Char('+'), 0, 0);
}

QStringList claimedKeys(int row, const QString& text)
{
    QStringList keys;
    switch (row) {
    case KeySeamSelect:
        for (const QString& part : text.split(QLatin1Char(',')))
            if (!part.isEmpty())
                keys << part;
        break;
    case KeySeamAdjust: {
        const QString held = heldKey(text);
        if (!held.isEmpty())
            keys << held;
        break;
    }
    // The whole text counts as one unit here: a mode text "Ctrl+M" does not clash with a held
    // "Ctrl", but "Ctrl" alone does.
    default:
        if (!text.isEmpty())
            keys << text;
        break;
    }
    return keys;
}

// The candidate is passed apart from texts, so a text not yet stored can be tested; the row's own
// stored entry is skipped. Repeats inside the candidate go unnoticed here.
bool isUnique(int row, const QString& candidate, const QStringList& texts)
{
    const QStringList mine = claimedKeys(row, candidate);
    for (int other = KeyModeSelect; other <= KeyClearAllSeams; ++other) {
        if (other == row)
            continue;
        const QStringList theirs = claimedKeys(other, texts.value(other));
        for (const QString& key : mine)
            if (theirs.contains(key))
                return false;
    }
    return true;
}

bool isModeSelectKeyValid(const QString& text, const QMap<int, QString>& allKeys)
{
    if (text.isEmpty())
        return false;
    for (const QString& part : text.split(QLatin1Char('+')))
        if (!isName(part, allKeys))
            return false;
    return true;
}

bool isSeamSelectKeyValid(const QString& text, const QMap<int, QString>& allKeys)
{
    if (text.isEmpty())
        return false;
    // An empty part, as left by a trailing comma, is no name and fails the test.
    for (const QString& part : text.split(QLatin1Char(',')))
        if (!isName(part, allKeys))
            return false;
    return true;
}

bool isSeamAdjustKeyValid(const QString& text, const QMap<int, QString>& allKeys)
{
    if (text.isEmpty())
        return false;
    const QStringList chords = text.split(QLatin1Char(','));
    if (chords.size() < 2)
        return false;
    for (int i = 0; i < 2; ++i) {
        if (!chords.at(i).contains(QLatin1Char('+')))
            return false;
        for (const QString& part : chords.at(i).split(QLatin1Char('+')))
            if (!isName(part, allKeys))
                return false;
    }
    return true;
}

bool isSingleKeyValid(const QString& text, const QMap<int, QString>& allKeys)
{
    return isName(text, allKeys);
}

// Reports just the first failing row, in row order; a default CheckResult means that no row
// failed. The loop relies on the row values being consecutive.
CheckResult check(const QStringList& texts, const QMap<int, QString>& allKeys)
{
    const auto fail = [](int row, Failure failure) { return CheckResult{row, failure}; };
    for (int row = KeyModeSelect; row <= KeyClearAllSeams; ++row) {
        const QString text = texts.value(row);
        if (text.isEmpty())
            return fail(row, Failure::Empty);
        switch (row) {
        case KeyModeSelect:
            if (!isModeSelectKeyValid(text, allKeys))
                return fail(row, Failure::Invalid);
            if (!isUnique(row, text, texts))
                return fail(row, Failure::Repeated);
            break;
        case KeySeamSelect: {
            // Uniqueness comes before validity here, so an incomplete text that reuses another
            // row's key is reported as Repeated.
            if (!isUnique(row, text, texts))
                return fail(row, Failure::Repeated);
            const QStringList parts = text.split(QLatin1Char(','));
            if (parts.size() < 4 || parts.last().isEmpty() || !isSeamSelectKeyValid(text, allKeys))
                return fail(row, Failure::Invalid);
            // A set drops duplicates: "W,W,A,D" has four parts but three distinct ones.
            if (QSet<QString>(parts.cbegin(), parts.cend()).size() != parts.size())
                return fail(row, Failure::Repeated);
            break;
        }
        case KeySeamAdjust:
            if (!isSeamAdjustKeyValid(text, allKeys))
                return fail(row, Failure::Invalid);
            if (!isUnique(row, text, texts))
                return fail(row, Failure::Repeated);
            break;
        default:
            if (!isSingleKeyValid(text, allKeys))
                return fail(row, Failure::Invalid);
            if (!isUnique(row, text, texts))
                return fail(row, Failure::Repeated);
            break;
        }
    }
    return CheckResult{};
}

} // namespace ShortcutKeyRules
