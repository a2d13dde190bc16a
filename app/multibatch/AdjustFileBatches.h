#pragma once

#include <QList>
#include <QString>

class ColorGamutInfo;
class SingleBatchData;

// The batches a correction started from an adjustment file begins with,
// built aside from the batch model so that a refused file changes nothing.
class AdjustFileBatches
{
public:
    // One batch per key of the file's state records, in key order, each with
    // a fresh UUID, the key as index, the file's name, its coefficient result
    // in the three result sets, its state record and measured primaries.
    // Empty (with the reason) for a file without batches or one lacking a
    // name, a coefficient result or a state record for a key; the caller owns
    // what it gets.
    static QList<SingleBatchData*> build(const ColorGamutInfo& info, QString* why = nullptr);
};
