#pragma once

#include <QList>
#include <QObject>

class AddColorRestoreInfo;
class RGBCIE;

// The checks the colour gamut panel and dialog run on their two colour
// sets before a matrix is made, and the clean-up of their record lists.
// Class-level operations only.
class ColourGamutCommonFunction : public QObject
{
    Q_OBJECT

public:
    // Which corners of the target are tested.
    enum TestMode { RedCorner = 0, GreenCorner = 1, BlueCorner = 2, AllCorners = 3 };

    explicit ColourGamutCommonFunction(QObject* parent = nullptr);

    // False for a missing or incomplete set, and for an original whose
    // primaries lie on one line (every point would count as inside it).
    // Modes other than 0-3 test nothing and answer true.
    static bool isTargetInsideOriginal(const RGBCIE* original, const RGBCIE* target, int mode);
    // False for a missing or incomplete set, or primaries on one line.
    static bool isWhiteInsideGamut(const RGBCIE* set);
    // Deletes every record, first to last; always answers an empty list.
    static QList<AddColorRestoreInfo*> deleteAll(QList<AddColorRestoreInfo*> records);
};
