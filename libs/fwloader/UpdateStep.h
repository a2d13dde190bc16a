#pragma once

#include "fwloader_export.h"

#include "CommandConfig.h"

#include <QtGlobal>

namespace Kv {
namespace NLoad {

// The step record a firmware command is started with; copied by value.
struct FWLOADER_EXPORT UpdateStep
{
    static constexpr int ReportedProgramType = 12;

    // Total length of the decrypted program files of the load.
    qint64 updataAllFileLength = 0;
    // Length of the files before the current one; a file-data command adds
    // each part it sends.
    qint64 currentSendFileLength = 0;
    int fileCount = 0;
    int currentFileIndex = 0;
    int programType = ReportedProgramType;
    CommandConfig config;
};

} // namespace NLoad
} // namespace Kv
