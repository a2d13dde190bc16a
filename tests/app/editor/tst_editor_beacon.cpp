// Locating cabinets: the blink on the canvas and the statuses that tell the
// main window when locating starts, changes and stops; and the two cabinet
// requests (parameter update, firmware) that carry records out.

#include "EditorTestSupport.h"

#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace editortest;

namespace {

// Calls the locate slots of a ScreenScene directly and reads back the reports it sends through
// signal_setBeaconStatus, which a QSignalSpy records. Before each test a fresh scene gets a row of
// four cabinets wired to one device, and the spy is attached after that. Blink steps are mostly
// made by calling slot_beaconStatusChanged by hand, so the results do not hang on timing. Reports
// are compared as sets of record pointers, which leaves the order of the records open. The
// firmware request is checked in the same way with a spy of its own.
const QSize Cell(100, 100);

// One recorded report. The set alone would hide repeats: a list of A, B, A gives two records but a
// count of 3, so both are kept.
struct Status
{
    QSet<CabinetInfo*> records;
    int count = 0; // records listed, repeats included
    bool on = false;
    BeaconStatus status = BeaconStarted;
};

// Unpacks report i in the order the signal carries its arguments: record list, on flag, status.
// The index must be below spy.count(), so the tests check the count first or rely on a known
// sequence of calls.
Status statusAt(const QSignalSpy& spy, int i)
{
    const QList<QVariant> args = spy.at(i);
    const QList<CabinetInfo*> list = args.at(0).value<QList<CabinetInfo*>>();
    return Status{QSet<CabinetInfo*>(list.cbegin(), list.cend()), list.size(), args.at(1).toBool(),
                  args.at(2).value<BeaconStatus>()};
}

QSet<CabinetInfo*> recordsOf(const QList<CabinetControl*>& cabinets)
{
    QSet<CabinetInfo*> out;
    for (CabinetControl* c : cabinets)
        out.insert(c->getCabinetInfo());
    return out;
}

// Clears the old selection first, because the locate and firmware slots work on whatever is
// selected in the scene.
void select(ScreenScene* scene, const QList<CabinetControl*>& cabinets)
{
    scene->clearSelection();
    for (CabinetControl* c : cabinets)
        c->setSelected(true);
}

} // namespace

class TestEditorBeacon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startStartAgainStop();
    void blinkStepsInStep();
    void startByList_data();
    void startByList();
    void startByListWithoutCabinetEndsRunningLocate();
    void stopSelected_data();
    void stopSelected();
    void stopWithoutStart();
    void sceneDestroyedWhileBlinking();
    void releasedTimerStillReports();
    void lastLocatingCabinetFreed();

    void firmwareForSelectedCabinets();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ScreenScene> m_scene;
    QList<CabinetControl*> m_row;
    std::unique_ptr<QSignalSpy> m_spy;
};

void TestEditorBeacon::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loadModels(m_dir.filePath(QStringLiteral("Devices")));
    // QSignalSpy stores arguments as QVariant, which needs these two types known to the meta-type
    // system before the first spy is made in init().
    qRegisterMetaType<QList<CabinetInfo*>>();
    qRegisterMetaType<BeaconStatus>();
}

void TestEditorBeacon::init()
{
    m_scene = makeScene();
    const DeviceBaseInfo d = device();
    m_row = placeRow(m_scene.get(), 4, Cell, QPoint(0, 0), &d, 0);
    // Attached after the row is placed, so index 0 is the first report a test itself causes.
    m_spy = std::make_unique<QSignalSpy>(m_scene.get(), &ScreenScene::signal_setBeaconStatus);
}

void TestEditorBeacon::cleanup()
{
    // The spy goes before the scene it listens to. The row holds plain pointers that dangle once
    // the scene is gone; clearing the list does not follow them.
    m_spy.reset();
    m_scene.reset();
    m_row.clear();
}

void TestEditorBeacon::startStartAgainStop()
{
    select(m_scene.get(), m_row.mid(0, 2));
    m_scene->slot_startBeaconStatus();
    QCOMPARE(m_spy->count(), 1);
    Status s = statusAt(*m_spy, 0);
    QCOMPARE(s.status, BeaconStarted);
    QVERIFY(s.on);
    QCOMPARE(s.records, recordsOf(m_row.mid(0, 2)));
    QVERIFY(m_scene->isBeaconRunning());

    // Again, with one cabinet more: nothing is listed twice.
    select(m_scene.get(), m_row.mid(0, 3));
    m_scene->slot_startBeaconStatus();
    s = statusAt(*m_spy, 1);
    QCOMPARE(s.status, BeaconChanged);
    QVERIFY(s.on);
    // The second report names the full set of three, not just the cabinet that joined.
    QCOMPARE(s.records, recordsOf(m_row.mid(0, 3)));
    QCOMPARE(m_scene->getBeaconCabinets().size(), 3);

    // One step by hand lights the cabinets; without it the check after the stop that none is lit
    // would pass trivially.
    m_scene->slot_beaconStatusChanged();
    QVERIFY(m_row.at(0)->isBeaconStatus());
    m_scene->stopBeacon();
    s = statusAt(*m_spy, 2);
    QCOMPARE(s.status, BeaconStopped);
    QVERIFY(!s.on);
    QCOMPARE(s.records, recordsOf(m_row.mid(0, 3)));
    QVERIFY(!m_scene->isBeaconRunning());
    QVERIFY(m_scene->getBeaconCabinets().isEmpty());
    for (CabinetControl* c : m_row)
        QVERIFY(!c->isBeaconStatus());

    // After a stop the next start is a start again.
    m_scene->slot_startBeaconStatus();
    QCOMPARE(statusAt(*m_spy, 3).status, BeaconStarted);
    // Started, changed, stopped, started: four reports in total, so the blink step in between sent
    // none. The selection of three is still in force for the last start.
    QCOMPARE(m_spy->count(), 4);
}

void TestEditorBeacon::blinkStepsInStep()
{
    // Cabinet 0 is listed twice on purpose. If a step toggled per list entry, it would flip twice
    // and stay dark; the loop below demands that it follows the same lit, dark, lit phases as
    // cabinet 1.
    m_scene->startBeacon({m_row.at(0), m_row.at(1), m_row.at(0)});
    QCOMPARE(m_scene->getBeaconCabinets().size(), 3); // listed twice
    for (const bool phase : {true, false, true}) {
        m_scene->slot_beaconStatusChanged();
        QCOMPARE(m_row.at(0)->isBeaconStatus(), phase);
        QCOMPARE(m_row.at(1)->isBeaconStatus(), phase);
        QVERIFY(!m_row.at(2)->isBeaconStatus());
    }
    // The timer drives the steps.
    QTRY_VERIFY_WITH_TIMEOUT(!m_row.at(0)->isBeaconStatus(), 30000);
    // The loop ended with a lit phase and no further step was made by hand, so the wait above can
    // only be met by a timer tick that turns cabinet 0 dark.
    m_scene->stopBeacon();
    QCOMPARE(statusAt(*m_spy, m_spy->count() - 1).count, 3);
    QVERIFY(!m_row.at(0)->isBeaconStatus());
}

void TestEditorBeacon::startByList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("running");
    // The list built for this row has a line between the two cabinets. Lines are skipped, hence 2
    // listed out of three items.
    QTest::newRow("two cabinets") << QStringLiteral("two") << 2 << true;
    QTest::newRow("a line only") << QStringLiteral("line") << 0 << false;
    QTest::newRow("nothing") << QString() << 0 << false;
}

void TestEditorBeacon::startByList()
{
    QFETCH(QString, list);
    QFETCH(int, listed);
    QFETCH(bool, running);
    QList<QGraphicsItem*> items;
    if (list == QLatin1String("two"))
        items << m_row.at(1) << m_row.at(0)->getOutLineItem() << m_row.at(2);
    else if (list == QLatin1String("line"))
        items << m_row.at(0)->getOutLineItem();

    m_scene->startBeacon(items);
    // Even a list without cabinets is reported once, as started with the flag on, while
    // isBeaconRunning() stays false. A receiver cannot take the started report as proof that
    // something blinks.
    QCOMPARE(m_spy->count(), 1);
    const Status s = statusAt(*m_spy, 0);
    QCOMPARE(s.status, BeaconStarted);
    QVERIFY(s.on);
    QCOMPARE(s.count, listed);
    QCOMPARE(m_scene->getBeaconCabinets().size(), listed);
    QCOMPARE(m_scene->isBeaconRunning(), running);
}

// A start by a list without cabinets while others locate: the others are
// not left frozen in their locate look, and the main window hears the end.
void TestEditorBeacon::startByListWithoutCabinetEndsRunningLocate()
{
    m_scene->startBeacon({m_row.at(0), m_row.at(1)});
    m_scene->slot_beaconStatusChanged();
    QVERIFY(m_row.at(0)->isBeaconStatus());

    m_scene->startBeacon({m_row.at(0)->getOutLineItem()});
    // Three reports in this order: the first start with two records, the second start with none,
    // then the stop that names the two cabinets which had been locating.
    QCOMPARE(m_spy->count(), 3);
    Status s = statusAt(*m_spy, 1);
    QCOMPARE(s.status, BeaconStarted);
    QCOMPARE(s.count, 0);
    s = statusAt(*m_spy, 2);
    QCOMPARE(s.status, BeaconStopped);
    QCOMPARE(s.records, recordsOf(m_row.mid(0, 2)));
    QVERIFY(!m_scene->isBeaconRunning());
    QVERIFY(m_scene->getBeaconCabinets().isEmpty());
    QVERIFY(!m_row.at(0)->isBeaconStatus());
}

void TestEditorBeacon::stopSelected_data()
{
    // The numbers are indexes into m_row. The status column is an int, so the enum is cast here
    // and again at the comparison.
    QTest::addColumn<QList<int>>("blinking");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("left");
    QTest::newRow("two of three") << QList<int>{0, 1, 2} << QList<int>{0, 2} << int(BeaconChanged) << 1;
    QTest::newRow("the last one") << QList<int>{1} << QList<int>{1} << int(BeaconStopped) << 0;
    // With nothing selected the outcome depends on what still locates: a changed report with an
    // empty list if one blinks, a stopped report if none does.
    QTest::newRow("nothing selected, others blink") << QList<int>{1} << QList<int>{} << int(BeaconChanged) << 1;
    QTest::newRow("nothing selected, none blinks") << QList<int>{} << QList<int>{} << int(BeaconStopped) << 0;
    QTest::newRow("a selected cabinet that did not blink")
        << QList<int>{0} << QList<int>{3} << int(BeaconChanged) << 1;
}

void TestEditorBeacon::stopSelected()
{
    QFETCH(QList<int>, blinking);
    QFETCH(QList<int>, selected);
    QFETCH(int, status);
    QFETCH(int, left);
    QList<CabinetControl*> blink;
    for (int i : blinking)
        blink << m_row.at(i);
    QList<CabinetControl*> chosen;
    for (int i : selected)
        chosen << m_row.at(i);
    // Skipped when no cabinet is to blink, so that row reaches the stop without a start before it.
    if (!blink.isEmpty()) {
        select(m_scene.get(), blink);
        m_scene->slot_startBeaconStatus();
        m_scene->slot_beaconStatusChanged(); // all of them lit
    }
    select(m_scene.get(), chosen);
    // Drops the start report, which makes index 0 the report of the stop under test.
    m_spy->clear();

    m_scene->slot_stopBeaconStatus();
    QCOMPARE(m_spy->count(), 1);
    const Status s = statusAt(*m_spy, 0);
    QCOMPARE(int(s.status), status);
    QVERIFY(!s.on);
    // The report lists what was selected, not what really left the locate. In the last row cabinet
    // 3 is reported although only cabinet 0 blinked, and cabinet 0 goes on.
    QCOMPARE(s.records, recordsOf(chosen));
    QCOMPARE(m_scene->getBeaconCabinets().size(), left);
    QCOMPARE(m_scene->isBeaconRunning(), left > 0);
    for (CabinetControl* c : chosen)
        QVERIFY(!c->isBeaconStatus());
    for (CabinetControl* c : m_scene->getBeaconCabinets())
        QVERIFY(c->isBeaconStatus()); // still lit until the next step
}

void TestEditorBeacon::stopWithoutStart()
{
    // Stopping an idle scene is still reported, with an empty record list.
    m_scene->stopBeacon();
    QCOMPARE(m_spy->count(), 1);
    const Status s = statusAt(*m_spy, 0);
    QCOMPARE(s.status, BeaconStopped);
    QCOMPARE(s.count, 0);
    QVERIFY(!m_scene->isBeaconRunning());
}

// The scene's end also ends a running locate, while every record still
// lives (a receiver may read them); the timer goes with the scene.
void TestEditorBeacon::sceneDestroyedWhileBlinking()
{
    QList<CabinetInfo*> reported;
    // A raw pointer is needed because unique_ptr::reset() clears its stored pointer before it
    // deletes, so m_scene.get() would be null inside the handler.
    ScreenScene* scene = m_scene.get();
    // Starts as true, so the final check also fails if the stop report never arrives.
    bool blinking = true;
    connect(scene, &ScreenScene::signal_setBeaconStatus, this,
            [&reported, &blinking, scene](const QList<CabinetInfo*>& records, bool, BeaconStatus status) {
                if (status != BeaconStopped)
                    return;
                blinking = scene->isBeaconRunning();
                for (CabinetInfo* r : records)
                    reported << r;
                // Read while the scene goes down.
                for (CabinetInfo* r : records)
                    QVERIFY(r->getWidth() == 100);
            });
    m_scene->startBeacon({m_row.at(0), m_row.at(3)});
    const QSet<CabinetInfo*> expected = recordsOf({m_row.at(0), m_row.at(3)});
    m_spy.reset();
    m_scene.reset();
    // Compares addresses alone; the records themselves must not be read any more once the scene is
    // gone.
    QCOMPARE(QSet<CabinetInfo*>(reported.cbegin(), reported.cend()), expected);
    QCOMPARE(reported.size(), 2);
    // No tick reaches the freed scene: its timer stood still before the end
    // went out, and went with it; nothing left queued may touch it either.
    QVERIFY(!blinking);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TestEditorBeacon::releasedTimerStillReports()
{
    // Without its timer the scene must still send all three reports: a start by selection, a start
    // by list and a stop.
    m_scene->releaseBeaconTimer();
    select(m_scene.get(), {m_row.at(0)});
    m_scene->slot_startBeaconStatus();
    m_scene->startBeacon({m_row.at(1)});
    m_scene->stopBeacon();
    QCOMPARE(m_spy->count(), 3);
    QCOMPARE(statusAt(*m_spy, 0).status, BeaconStarted);
    QCOMPARE(statusAt(*m_spy, 2).status, BeaconStopped);
    QVERIFY(!m_scene->isBeaconRunning());
}

// A locating cabinet that is freed (its undone addition dropped from the
// stack) leaves the list; when none is left the next step ends the locate.
void TestEditorBeacon::lastLocatingCabinetFreed()
{
    m_scene->setAddCabinetSize(Cell, -1);
    m_scene->addCabinetAtPoint(QPointF(1000, 1000));
    QCOMPARE(m_scene->getUndoStack()->count(), 1);
    QPointer<CabinetControl> added = m_scene->cabinetsInScene().last();
    QVERIFY(!m_row.contains(added));
    m_scene->startBeacon({added.data()});
    // Undo takes the cabinet out of the scene but the command keeps it alive. Pushing the next
    // addition makes QUndoStack delete the undone command, and the cabinet with it.
    m_scene->getUndoStack()->undo();
    m_scene->addCabinetAtPoint(QPointF(2000, 2000)); // drops the undone step
    QVERIFY(added.isNull());
    QVERIFY(m_scene->getBeaconCabinets().isEmpty());
    // The freed cabinet has left the list at once, yet the locate still counts as running. The
    // step below finds the list empty and reports the stop.
    QVERIFY(m_scene->isBeaconRunning());

    m_spy->clear();
    m_scene->slot_beaconStatusChanged();
    QCOMPARE(m_spy->count(), 1);
    QCOMPARE(statusAt(*m_spy, 0).status, BeaconStopped);
    QVERIFY(!m_scene->isBeaconRunning());
}

void TestEditorBeacon::firmwareForSelectedCabinets()
{
    QSignalSpy firmware(m_scene.get(), &ScreenScene::signal_sendScannerFirmware);
    m_scene->slot_sendCabinetFirmware();
    QCOMPARE(firmware.count(), 0);

    select(m_scene.get(), m_row.mid(0, 3));
    // Selects a line beside the three cabinets: four selected items, but just three records may go
    // out.
    m_row.at(0)->getOutLineItem()->setSelected(true);
    m_scene->slot_sendCabinetFirmware();
    QCOMPARE(firmware.count(), 1);
    const QList<CabinetInfo*> sent = firmware.first().first().value<QList<CabinetInfo*>>();
    QCOMPARE(sent.size(), 3);
    QCOMPARE(QSet<CabinetInfo*>(sent.cbegin(), sent.cend()), recordsOf(m_row.mid(0, 3)));
}

QTEST_MAIN(TestEditorBeacon)
#include "tst_editor_beacon.moc"
