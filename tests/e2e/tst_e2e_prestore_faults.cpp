// The pre-stored picture's store end to end under faults on the
// communication server (card silent, refused hand-over, failure code,
// server killed): the rows of tst_e2e_prestore_fixture.h for that chain.

#include "tst_e2e_prestore_fixture.h"

class TestEndToEndPrestoreFaults : public PrestoreEndToEnd
{
    Q_OBJECT

private slots:
    void initTestCase() { setUp(); }
    void cleanupTestCase() { tearDown(); }
    void faultsEndWithOneFailure_data() { addFaultRows({QStringLiteral("store")}); }
    void faultsEndWithOneFailure() { runFault(); }
};

QTEST_MAIN(TestEndToEndPrestoreFaults)
#include "tst_e2e_prestore_faults.moc"
