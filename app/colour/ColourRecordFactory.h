#pragma once

#include "Serializer.h"

// The serializer's object factories of the colour gamut files: the element
// names each reader knows, and the record each creates (without parent,
// with its defaults).
class ColourRecordFactory
{
public:
    // "colourGamut.xml".
    static Serializer::ObjectFactory gamutFile();
    // The expert colour file (".fcg").
    static Serializer::ObjectFactory expertFile();
    // The default gamut data file.
    static Serializer::ObjectFactory defaultData();
};
