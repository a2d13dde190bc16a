// The multi-batch faults at the adjustment start, a slider upload and Apply,
// over the server process (the rows: tst_e2e_multibatch_faultrows.h).

#include "tst_e2e_multibatch_faultrows.h"

namespace {

class StartSliderApply : public TestEndToEndMultiBatchFaults
{
public:
    StartSliderApply()
        : TestEndToEndMultiBatchFaults({QStringLiteral("start"), QStringLiteral("slider"), QStringLiteral("apply")})
    {
    }
};

} // namespace

QTEST_MAIN(StartSliderApply)
#include "moc_tst_e2e_multibatch_faultrows.cpp"
