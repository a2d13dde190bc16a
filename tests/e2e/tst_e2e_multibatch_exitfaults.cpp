// The multi-batch faults at Solid and at the exit pass of the window's
// close, over the server process (the rows: tst_e2e_multibatch_faultrows.h).

#include "tst_e2e_multibatch_faultrows.h"

namespace {

class SolidAndExit : public TestEndToEndMultiBatchFaults
{
public:
    SolidAndExit()
        : TestEndToEndMultiBatchFaults({QStringLiteral("solid"), QStringLiteral("exit")})
    {
    }
};

} // namespace

QTEST_MAIN(SolidAndExit)
#include "moc_tst_e2e_multibatch_faultrows.cpp"
