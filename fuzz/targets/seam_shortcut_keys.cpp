// The seam shortcut key texts as "config.cfg" keeps them (an edited file
// may hold anything): five lines, one per row. The key map built from them
// holds only codes of valid keys and only the actions before the first row
// it cannot build; texts that pass the full check give all five actions,
// and no two rows of them claim one key.
#include "FuzzSupport.h"

#include "KeyLineEditType.h"
#include "ShortcutKeyMap.h"
#include "ValidKeysData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static const ValidKeysData* keys = new ValidKeysData;
    const QMap<int, QString> all = keys->getAllValidKeys();
    fuzz::InputCursor input(data, size);
    QStringList texts = QString::fromUtf8(input.rest()).split(QLatin1Char('\n'));
    while (texts.size() < 5)
        texts << QString();

    const ShortcutKeyMap map = ShortcutKeyRules::build(texts, all);
    bool gap = false;
    for (int action = KeyModeSelect; action <= KeyClearAllSeams; ++action) {
        if (!map.contains(action)) {
            gap = true;
            continue;
        }
        if (gap)
            std::abort(); // an action after one that could not be built
        for (const QList<int>& codes : map.value(action))
            for (int code : codes)
                if (!all.contains(code))
                    std::abort();
    }

    const ShortcutKeyRules::CheckResult result = ShortcutKeyRules::check(texts, all);
    if (result.row >= 0)
        return 0;
    if (map.size() != 5)
        std::abort();
    for (int row = KeyModeSelect; row <= KeyClearAllSeams; ++row) {
        if (!ShortcutKeyRules::isUnique(row, texts.at(row), texts))
            std::abort();
        for (int other = row + 1; other <= KeyClearAllSeams; ++other)
            for (const QString& key : ShortcutKeyRules::claimedKeys(row, texts.at(row)))
                if (ShortcutKeyRules::claimedKeys(other, texts.at(other)).contains(key))
                    std::abort();
    }
    return 0;
}
