#pragma once

// The kind of cabinet item the screen canvas creates (not the item's type() order).
enum enum_CabinetType {
    CabinetType_Base = 0,
    CabinetType_ErrorRate = 1,
    CabinetType_MonitorCard = 2,
    CabinetType_Fan = 3,
    CabinetType_PowerSupply = 4,
};
