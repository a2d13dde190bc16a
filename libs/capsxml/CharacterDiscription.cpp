/*
 * Copies the text layout values between records and stores the three layout codes that are written
 * through properties.
 */
#include "CharacterDiscription.h"

CharacterDiscription::CharacterDiscription() = default;

// Copies only the seven values; the QObject parent and object name stay as they were.
CharacterDiscription& CharacterDiscription::operator=(const CharacterDiscription& other)
{
    if (this == &other)
        return *this;
    threshold = other.threshold;
    nameFontPointSize = other.nameFontPointSize;
    charWidth = other.charWidth;
    charHeight = other.charHeight;
    charByteSequenceType = other.charByteSequenceType;
    highLowBitsType = other.highLowBitsType;
    byteDataType = other.byteDataType;
    return *this;
}

// Stores any int without a range check, as do the two setters below.
void CharacterDiscription::setCharByteSequenceType(int type)
{
    charByteSequenceType = type;
}

void CharacterDiscription::setHighLowBitsType(int type)
{
    highLowBitsType = type;
}

void CharacterDiscription::setByteDataType(int type)
{
    byteDataType = type;
}
