#pragma once

#include "fwloader_export.h"

#include "IupdatCommand.h"

namespace Kv {
namespace NLoad {

// The file transfer: the decrypted program file in parts of the part size,
// one part in flight, to Address plus the sent offset (or always to Address
// when the file's address is fixed). The last part is tagged
// SendFileDataEnd_Tag; its successful reply ends the step. Every part is
// followed by a progress record.
class FWLOADER_EXPORT SendFileData_Command : public IupdatCommand
{
    Q_OBJECT

public:
    // Larger program files are refused rather than read into memory.
    static constexpr qint64 MaxFileLength = qint64(1) << 30;

    void execute(const UpdateStep& step) override;

    // Share of the file sent, 0 to 100, in 64-bit integer arithmetic; an
    // empty file counts as sent whole.
    static double percentOf(qint64 sent, qint64 length);
};

} // namespace NLoad
} // namespace Kv
