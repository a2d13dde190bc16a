#pragma once

#include "fwloader_export.h"

#include "IupdatCommand.h"

namespace Kv {
namespace NLoad {

// Waits WaitTime, asks the proxy to reconnect its controllers and succeeds
// when the device's port is listed again; otherwise tries again every
// WaitTime up to ExecuteTimes, then fails with code 6.
class FWLOADER_EXPORT SoftWareHandshake_Command : public IupdatCommand
{
    Q_OBJECT

public:
    void execute(const UpdateStep& step) override;
};

// The handshake after the last file only; before it the step ends at once
// with code 7.
class FWLOADER_EXPORT NoForceSoftWareHandshake_Command : public IupdatCommand
{
    Q_OBJECT

public:
    void execute(const UpdateStep& step) override;
};

} // namespace NLoad
} // namespace Kv
