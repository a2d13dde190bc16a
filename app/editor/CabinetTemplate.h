#pragma once

#include <QString>

struct StructCabinet;

// The template of the cabinets the next additions make: the maker and type
// name, which become a file name under the project's cabinet folder, and
// the physical values the port record carries.
namespace CabinetTemplate {

// False for a name with a separator, "..", a drive colon or a control
// character: it would leave the cabinet folder.
bool isSafeName(const QString& name);
// Both names safe; refused ones are logged.
bool acceptNames(const QString& factory, const QString& cabinetName);
void setPhysical(StructCabinet& record, float width, float height, float weight, int power, int voltage,
                 float pixelPitch);

} // namespace CabinetTemplate
