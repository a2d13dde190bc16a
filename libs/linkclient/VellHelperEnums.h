#ifndef VELLHELPERENUMS_H
#define VELLHELPERENUMS_H

// Plain enumerations of the shared helpers' signatures. Only the values
// travel (callers also pass values outside the named ones, which every
// helper accepts, hence the fixed underlying type: every int is a value),
// so the key names are local to this library.

// Input frame rates, in this order: 24, 25, 30, 48, 50, 60, 72, 85, 100, 120 Hz.
enum EquipFreType : int {
    EquipFre_24Hz = 0,
    EquipFre_25Hz = 1,
    EquipFre_30Hz = 2,
    EquipFre_48Hz = 3,
    EquipFre_50Hz = 4,
    EquipFre_60Hz = 5,
    EquipFre_72Hz = 6,
    EquipFre_85Hz = 7,
    EquipFre_100Hz = 8,
    EquipFre_120Hz = 9
};

// Low-grey lift of a gamma curve: 1 lifts by 2^(18 - depth), 2 by
// 2^(19 - depth); any other value leaves the lift off.
enum LowGrayQueryMode : int {
    LowGrayQuery_Off = 0,
    LowGrayQuery_Base18 = 1,
    LowGrayQuery_Base19 = 2
};

// 3 switches the low-grey lift on with the base 2^(18 - depth) whatever the
// low-grey mode; any other value leaves the choice to the mode.
enum GrayRealizeType : int {
    GrayRealize_ByMode = 0,
    GrayRealize_LowGrayLift = 3
};

// The program kinds an OmniB device can take.
enum ProgramType : int {
    ProgramType_Kind0 = 0,
    ProgramType_Kind2 = 2,
    ProgramType_Kind6 = 6
};

#endif // VELLHELPERENUMS_H
