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

// The program a read-back result is about.
enum en_Read_Dev_Type : int {
    Read_Dev_MCU = 0,
    Read_Dev_FPGA = 1,
    Read_Dev_All = 0xFFFF
};

// Makes the three types usable in queued connections; may be called often.
FWLOADER_EXPORT void registerMetaTypes();

} // namespace NCDEFINE
} // namespace Kv

Q_DECLARE_METATYPE(Kv::NCDEFINE::load_DeviceBase)
Q_DECLARE_METATYPE(Kv::NCDEFINE::st_updataProcess)
Q_DECLARE_METATYPE(Kv::NCDEFINE::en_Read_Dev_Type)
