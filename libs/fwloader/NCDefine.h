#pragma once

#include "fwloader_export.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Types shared by the firmware operations and their callers; plain values,
// copied by value and passed in signals.
namespace Kv {
namespace NCDEFINE {

// The address of one device of a firmware operation; 0xFF and 0xFFFF
// address every device, port or card.
struct load_DeviceBase
{
    quint8 deviceIndex = 0xFF;
    quint8 portIndex = 0xFF;
    quint16 scannerIndex = 0xFFFF;
    QString commPortName;
    int modelId = 0;
};

// Progress of a firmware operation.
struct st_updataProcess
{
    int fileCount = 0;
    int currentFileIndex = 0;
    double percent = 0.0;
    int programType = 0;
    int reserved = 0;
    bool broadcast = false;
    int deviceIndex = 0;
};
typedef st_updataProcess ST_DATAPROCESS;

// The program type of a package file, from its FileLabel.
enum enum_ProgramType : int {
    Program_MCU = 0,
    Program_FPGA_A = 3,
    Program_ImageLib = 7,
    Program_FPGA_B = 11,
    Program_Other = 12
};

// "MCU", "FPGA_A", "FPGA_B", "ImageLib" (exact, case-sensitive); any other
// label is Program_Other.
FWLOADER_EXPORT enum_ProgramType programTypeOfLabel(const QString& fileLabel);

// How a step of a firmware load ended; also the code of a whole load's end.
enum en_load_Error_type : int {
    Load_Cancelled = 1,         // the load was cancelled (the loader's own code)
    Load_FileOpenError = 3,     // a program file could not be opened or decrypted
    Load_RequestFailed = 4,     // a request failed, was refused or stayed unanswered
    Load_ResetWaitDone = 5,     // the step ended after the wait that follows a reset or restart
    Load_StepDone = 6,          // the step ended normally (also the reconnect handshake's result)
    Load_SkippedBeforeLast = 7, // the step only runs after the last file
    Load_SpecialStart = 9,      // result of a special packet start request
    Load_SpecialEnd = 10        // result of a special packet end request
};

// The program a read-back result is about.
enum en_Read_Dev_Type : int {
    Read_Dev_MCU = 0,
    Read_Dev_FPGA = 1,
    Read_Dev_All = 0xFFFF
};

// Makes the types usable in queued connections; may be called often.
FWLOADER_EXPORT void registerMetaTypes();

} // namespace NCDEFINE
} // namespace Kv

Q_DECLARE_METATYPE(Kv::NCDEFINE::load_DeviceBase)
Q_DECLARE_METATYPE(Kv::NCDEFINE::st_updataProcess)
Q_DECLARE_METATYPE(Kv::NCDEFINE::en_Read_Dev_Type)
Q_DECLARE_METATYPE(Kv::NCDEFINE::en_load_Error_type)
Q_DECLARE_METATYPE(Kv::NCDEFINE::enum_ProgramType)
