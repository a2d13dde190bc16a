/*
 * Screens maker and type names and copies physical values into a port record. The two jobs share
 * no state: setPhysical checks no names, so a caller runs acceptNames itself.
 */
#include "CabinetTemplate.h"

#include "EditorLog.h"
#include "StructCabinet.h"

namespace CabinetTemplate {

bool isSafeName(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':'))
        || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        // Control characters include tab and line breaks.
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool acceptNames(const QString& factory, const QString& cabinetName)
{
    if (isSafeName(factory) && isSafeName(cabinetName))
        return true;
    // One warning carries both names, whichever of them failed.
    qCWarning(lcEditor) << "cabinet template refused: unsafe maker or type name" << factory << cabinetName;
    return false;
}

// Overwrites just these six fields, unchecked; the rest of the record keeps its values.
void setPhysical(StructCabinet& record, float width, float height, float weight, int power, int voltage,
                 float pixelPitch)
{
    record.cabinetsize = width;
    record.cabinetHsize = height;
    record.cabinetweight = weight;
    record.cabinetpower = power;
    record.cabinetVoltage = voltage;
    record.cabinetPointspace = pixelPitch;
}

} // namespace CabinetTemplate
