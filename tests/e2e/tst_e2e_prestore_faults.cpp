// The pre-stored picture's store, and the settings sent before their save,
// end to end under faults on the communication server (card silent, refused
// hand-over, failure code, server killed): the rows of
// tst_e2e_prestore_fixture.h for them.

#include "tst_e2e_prestore_fixture.h"

class TestEndToEndPrestoreFaults : public PrestoreEndToEnd
{
    Q_OBJECT

private slots:
    void initTestCase() { setUp(); }
    void cleanupTestCase() { tearDown(); }
    void faultsEndWithOneFailure_data() { addFaultRows({QStringLiteral("store"), QStringLiteral("settings")}); }
    void faultsEndWithOneFailure() { runFault(); }
};

QTEST_MAIN(TestEndToEndPrestoreFaults)
#include "tst_e2e_prestore_faults.moc"
