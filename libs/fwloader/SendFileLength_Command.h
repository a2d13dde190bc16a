#pragma once

#include "fwloader_export.h"

#include "IupdatCommand.h"

namespace Kv {
namespace NLoad {

// Tells the device the lengths of the load: four 4-byte little-endian
// writes, one after the other without waiting: Address + 4 <- 0, Address <-
// the total of all files, Address + 4 <- the length of the files before this
// one, Address + 12 <- this file's length. Only the third decides: its
// failure fails the step. The step ends once all four have answered, so a
// late failure of the third is never missed.
class FWLOADER_EXPORT SendFileLength_Command : public IupdatCommand
{
    Q_OBJECT

public:
    void execute(const UpdateStep& step) override;

protected:
    void slot_cmdNotifyEvent(const RequestReply& reply) override;

private:
    int m_repliesLeft = 0;
    bool m_offsetFailed = false;
};

} // namespace NLoad
} // namespace Kv
