/*
 * Defines the value's constructors and defaulted copying; a copy is cheap because QString shares
 * its text until one side changes it.
 */
#include "ConnectEquipmentEventArgs.h"

ConnectEquipmentEventArgs::ConnectEquipmentEventArgs() = default;

ConnectEquipmentEventArgs::ConnectEquipmentEventArgs(const QString& portNam)
    : m_portNam(portNam)
{
}

ConnectEquipmentEventArgs::ConnectEquipmentEventArgs(const ConnectEquipmentEventArgs&) = default;
ConnectEquipmentEventArgs& ConnectEquipmentEventArgs::operator=(const ConnectEquipmentEventArgs&) = default;
ConnectEquipmentEventArgs::~ConnectEquipmentEventArgs() = default;
