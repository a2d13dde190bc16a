#pragma once

#include "k-relay_export.h"

#include "KRelayTagApply.h"
#include "ResultDataBase.h"

#include <array>

namespace krelay {

// The result record of the accessor's write steps: one completion flag per
// step and the operation's tag.
class KRELAY_EXPORT ResultDataOfDeviceSender : public ResultDataBase
{
public:
    static constexpr int StepCount = 63;
    // Flags of the DVI offset writes ("m_writeDviOffsetX", "m_writeDviOffsetY").
    static constexpr int StepDviOffsetX = 4;
    static constexpr int StepDviOffsetY = 5;

    ResultDataOfDeviceSender();
    ~ResultDataOfDeviceSender() override;

    std::array<bool, StepCount> m_bStepDone{};
    enum_TagApply m_eTagResult = enum_TagApply(0);
};

} // namespace krelay
