/*
 * Describes each chip model by one constant rule and hands that rule, with the chip type, to the
 * shared base class. The models therefore differ in data alone, and a change to a model is an edit
 * of its row. Rows with equal values are still separate constants, so an edit reaches one model
 * only.
 */
#include "MbiChipRegistors.h"

namespace {

using R = MbiRegistorRule;

// mask, word form, constant word bits, step table, default step
const R ruleMBI5030 = {0x03F0, R::ShiftedBy4, 0x0000, R::ThirdsTable, 42};
// 0xC03F is bits 0 to 5, where an unshifted six-bit value lies, plus bits 14 and 15. MBI5039 has
// the same values.
const R ruleMBI5036 = {0xC03F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
// 0x037E is bits 1 to 6, where a six-bit value shifted by one lies, plus bits 8 and 9.
const R ruleMBI5040 = {0x037E, R::ShiftedBy1, 0x0000, R::ThirtySecondsTable, 32};
// The constant 0x0400 is bit 10, just above the mask's bits 4 to 9, so the two do not overlap.
const R ruleMBI5042 = {0x03F0, R::ShiftedBy4, 0x0400, R::ThirdsTable, 43};
// The same values recur for MBI5034, MBI5051, MBI5052, MBI5053, MBI5151, MBI5152, MBI5153, MBI5155
// and MBI5252.
const R ruleMBI5050 = {0x003F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
// 0x03F4 adds bit 2 to the usual bits 4 to 9. Step table and default step are those of MBI5040.
const R ruleDM13H = {0x03F4, R::ShiftedBy4, 0x0000, R::ThirtySecondsTable, 32};
const R ruleMBI5034 = {0x003F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
// The one row without a step table; its default step is 0 and its mask holds only bits 14 and 15.
const R ruleMBI5037 = {0xC000, R::AllZero, 0x0000, R::NoTable, 0};
const R ruleMBI5039 = {0xC03F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
// Two mask bits allow four codes, 0 to 3, in line with the four-step table and a default step of
// 3.
const R ruleMBI5224 = {0x0003, R::TwoBitCode, 0x0000, R::FourStepTable, 3};
const R ruleMBI5051 = {0x003F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
const R ruleMBI5052 = {0x003F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
const R ruleMBI5053 = {0x003F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
// 0x8400 sets bits 15 and 10, where MBI5042 sets bit 10 alone; both lie outside the mask. MBI5045
// has the same values.
const R ruleMBI5042B = {0x03F0, R::ShiftedBy4, 0x8400, R::ThirdsTable, 43};
const R ruleMBI5045 = {0x03F0, R::ShiftedBy4, 0x8400, R::ThirdsTable, 43};
const R ruleMBI5152 = {0x003F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
const R ruleMBI5151 = {0x003F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
const R ruleMBI5153 = {0x003F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
const R ruleMBI5155 = {0x003F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
const R ruleMBI5252 = {0x003F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};
// Differs from MBI5030 only in the default step, 43 instead of 42. MBIA043 and MBI5041B repeat
// these values.
const R ruleMBI5043 = {0x03F0, R::ShiftedBy4, 0x0000, R::ThirdsTable, 43};
const R ruleMBIA043 = {0x03F0, R::ShiftedBy4, 0x0000, R::ThirdsTable, 43};
const R ruleMBI5041B = {0x03F0, R::ShiftedBy4, 0x0000, R::ThirdsTable, 43};
// 0x3C3F is bits 0 to 5 plus bits 10 to 13.
const R ruleMBI5038 = {0x3C3F, R::ShiftedBy0, 0x0000, R::ThirdsTable, 43};

} // namespace

// Type and rule are passed on side by side, and nothing here checks that they belong together; the
// caller must give the type that fits the class. The same holds for the constructors below.
ChipMBI5030RegistorConfig::ChipMBI5030RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5030)
{
}

ChipMBI5036RegistorConfig::ChipMBI5036RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5036)
{
}

ChipMBI5040RegistorConfig::ChipMBI5040RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5040)
{
}

ChipMBI5042RegistorConfig::ChipMBI5042RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5042)
{
}

ChipMBI5050RegistorConfig::ChipMBI5050RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5050)
{
}

ChipDM13HRegistorConfig::ChipDM13HRegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleDM13H)
{
}

ChipMBI5034RegistorConfig::ChipMBI5034RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5034)
{
}

ChipMBI5037RegistorConfig::ChipMBI5037RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5037)
{
}

ChipMBI5039RegistorConfig::ChipMBI5039RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5039)
{
}

ChipMBI5224RegistorConfig::ChipMBI5224RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5224)
{
}

ChipMBI5051RegistorConfig::ChipMBI5051RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5051)
{
}

ChipMBI5052RegistorConfig::ChipMBI5052RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5052)
{
}

ChipMBI5053RegistorConfig::ChipMBI5053RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5053)
{
}

ChipMBI5042BRegistorConfig::ChipMBI5042BRegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5042B)
{
}

ChipMBI5045RegistorConfig::ChipMBI5045RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5045)
{
}

ChipMBI5152RegistorConfig::ChipMBI5152RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5152)
{
}

ChipMBI5151RegistorConfig::ChipMBI5151RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5151)
{
}

ChipMBI5153RegistorConfig::ChipMBI5153RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5153)
{
}

ChipMBI5155RegistorConfig::ChipMBI5155RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5155)
{
}

ChipMBI5252RegistorConfig::ChipMBI5252RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5252)
{
}

ChipMBI5043RegistorConfig::ChipMBI5043RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5043)
{
}

ChipMBIA043RegistorConfig::ChipMBIA043RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBIA043)
{
}

ChipMBI5041BRegistorConfig::ChipMBI5041BRegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5041B)
{
}

ChipMBI5038RegistorConfig::ChipMBI5038RegistorConfig(VellEnumDefine::ChipType type)
    : MbiFamilyRegistorConfig(type, ruleMBI5038)
{
}
