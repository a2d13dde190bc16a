/*
 * Defines the defaulted special members; copying an entry copies every field.
 */
#include "EquipmentInfo.h"

EquipmentInfo::EquipmentInfo() = default;
EquipmentInfo::EquipmentInfo(const EquipmentInfo&) = default;
EquipmentInfo& EquipmentInfo::operator=(const EquipmentInfo&) = default;
EquipmentInfo::~EquipmentInfo() = default;
