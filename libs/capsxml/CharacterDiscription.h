#pragma once

#include "capsxml_export.h"

#include <QObject>

// Geometry and byte layout of the characters of on-screen text. Never read
// from a capability file: every model uses these values.
class CAPSXML_EXPORT CharacterDiscription : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int threshold MEMBER threshold)
    Q_PROPERTY(int nameFontPointSize MEMBER nameFontPointSize)
    Q_PROPERTY(int charWidth MEMBER charWidth)
    Q_PROPERTY(int charHeight MEMBER charHeight)
    Q_PROPERTY(int charByteSequenceType MEMBER charByteSequenceType WRITE setCharByteSequenceType)
    Q_PROPERTY(int highLowBitsType MEMBER highLowBitsType WRITE setHighLowBitsType)
    Q_PROPERTY(int byteDataType MEMBER byteDataType WRITE setByteDataType)

public:
    CharacterDiscription();
    CharacterDiscription& operator=(const CharacterDiscription& other);

    void setCharByteSequenceType(int type);
    void setHighLowBitsType(int type);
    void setByteDataType(int type);

    int threshold = 10;
    int nameFontPointSize = 9;
    int charWidth = 14;
    int charHeight = 24;
    int charByteSequenceType = 4;
    int highLowBitsType = 3;
    int byteDataType = 0;
};
