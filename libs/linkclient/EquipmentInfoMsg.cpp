/*
 * Defines the defaulted special members, so a copy is independent of its source.
 */
#include "EquipmentInfoMsg.h"

EquipmentInfoMsg::EquipmentInfoMsg() = default;
EquipmentInfoMsg::EquipmentInfoMsg(const EquipmentInfoMsg&) = default;
EquipmentInfoMsg& EquipmentInfoMsg::operator=(const EquipmentInfoMsg&) = default;
EquipmentInfoMsg::~EquipmentInfoMsg() = default;
