/*
 * Maps XML element names to functions that create an empty record for each, with one map per kind
 * of colour file. The three builders differ in their container elements and share the colour sets
 * that all of them nest. Each call returns a fresh map, so a caller may alter its own.
 */
#include "ColourRecordFactory.h"

#include "AddColorRestoreInfo.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "CIEValue.h"
#include "ColorAdjustInfoList.h"
#include "ColorBrightInfo.h"
#include "ColorRestoreInfo.h"
#include "ColorRestoreInfoList.h"
#include "ColorTempSegmentList.h"
#include "ColorTempTable.h"
#include "FactorySettingValue.h"
#include "ProfessorSettingParameter.h"
#include "RGBCIE.h"

namespace {
// Gives every record type the same function signature, so that pointers to it fit one map. T must
// derive from QObject and be constructible without arguments; the new object has no parent, so
// whoever calls this must take ownership.
template <typename T>
QObject* create()
{
    return new T;
}

// The keys are matched as text against element names, so their spelling is part of the file
// format: "OriganalCIE" and "TagetCIE" must stay as they are.
void addColourSets(Serializer::ObjectFactory& factory)
{
    factory.insert(QStringLiteral("OriganalCIE"), &create<RGBCIE>);
    factory.insert(QStringLiteral("TagetCIE"), &create<RGBCIE>);
    for (const char* name : {"RLed", "GLed", "BLed", "WLed"})
        factory.insert(QString::fromLatin1(name), &create<CIEValue>);
}
} // namespace

Serializer::ObjectFactory ColourRecordFactory::gamutFile()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("ArrayOfColorRestoreInfoList"), &create<ArrayOfColorRestoreInfoList>);
    factory.insert(QStringLiteral("ColorRestoreInfoList"), &create<ColorRestoreInfoList>);
    factory.insert(QStringLiteral("AddColorRestoreInfo"), &create<AddColorRestoreInfo>);
    addColourSets(factory);
    return factory;
}

Serializer::ObjectFactory ColourRecordFactory::expertFile()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("ProfessorSettingParameter"), &create<ProfessorSettingParameter>);
    factory.insert(QStringLiteral("FactorySettingValue"), &create<FactorySettingValue>);
    factory.insert(QStringLiteral("ColorTempTable"), &create<ColorTempTable>);
    factory.insert(QStringLiteral("ColorAdjustInfoList"), &create<ColorAdjustInfoList>);
    factory.insert(QStringLiteral("ColorRestoreInfoList"), &create<ColorRestoreInfoList>);
    factory.insert(QStringLiteral("ColorBrightInfo"), &create<ColorBrightInfo>);
    factory.insert(QStringLiteral("ColorTempSegmentList"), &create<ColorTempSegmentList>);
    factory.insert(QStringLiteral("AddColorRestoreInfo"), &create<AddColorRestoreInfo>);
    // A further element name for the same record type as "OriganalCIE", registered for this kind
    // of file only.
    factory.insert(QStringLiteral("OriganalRGBCIE"), &create<RGBCIE>);
    addColourSets(factory);
    return factory;
}

Serializer::ObjectFactory ColourRecordFactory::defaultData()
{
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("ColorRestoreInfo"), &create<ColorRestoreInfo>);
    addColourSets(factory);
    return factory;
}
