#ifndef MBIREGISTORRULE_H
#define MBIREGISTORRULE_H

#include <QtGlobal>

// What tells the MBI and DM13H register layouts apart. s below is the 6-bit
// field of a gain (gain >> 2).
struct MbiRegistorRule
{
    enum WordForm {
        ShiftedBy0,  // word = s; read (word & 0x3F) x 4
        ShiftedBy1,  // word = (s << 1) | 0xC400; read ((word >> 1) & 0x3F) x 4
        ShiftedBy4,  // word = (s << 4) | constantBits; read ((word >> 4) & 0x3F) x 4
        TwoBitCode,  // word = 2-bit current code of the gain (four-step chips)
        AllZero      // every word 0, whatever the gains; nothing to read back
    };
    enum StepTable {
        NoTable,
        ThirdsTable,     // 64 steps, 0.125 .. 1.938462 with a jump at step 32
        ThirtySecondsTable, // 64 steps of 1/32
        FourStepTable    // 0.125, 0.25, 0.375, 1.0
    };

    quint16 mask;
    WordForm form;
    quint16 constantBits;
    StepTable table;
    int defaultStep;
};

#endif // MBIREGISTORRULE_H
