// Where a screen's canvas items live: made one after another they lie at
// rising addresses without overlapping (the unindexed scene keeps them
// sorted by address, and a whole screen taken out must stay linear), and
// the memory of items that have gone goes back to the system, however they
// were deleted.

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "ItemArena.h"
#include "LineControl.h"
#include "RotationCenterControl.h"

#include <QFile>
#include <QGraphicsScene>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

struct Made
{
    const void* at;
    std::size_t size;
    const char* kind;
};

// The cabinet's own parts in the order its constructor makes them.
void recordCabinet(CabinetControl* cabinet, QVector<Made>& made)
{
    made.append({cabinet, sizeof(CabinetControl), "cabinet"});
    for (QGraphicsItem* child : cabinet->childItems()) {
        if (child->type() == CabinetCenterControl::Type)
            made.append({child, sizeof(CabinetCenterControl), "centre mark"});
    }
    made.append({cabinet->getRotationCenterControl(), sizeof(RotationCenterControl), "rotation handle"});
}

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (::sysconf(_SC_PAGESIZE) / 1024) : -1;
}

} // namespace

class EditorItemArenaTest : public QObject
{
    Q_OBJECT

private slots:
    void itemsLieInTheOrderMade();
    void goneItemsGiveTheirMemoryBack();
};

void EditorItemArenaTest::itemsLieInTheOrderMade()
{
    // A few hundred cabinets and the lines between them fill several blocks.
    QGraphicsScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    QVector<Made> made;
    CabinetControl* previous = nullptr;
    QList<QGraphicsItem*> top;
    for (int i = 0; i < 400; ++i) {
        auto* cabinet = new CabinetControl(0, nullptr);
        cabinet->setPos(i * 20, 0);
        recordCabinet(cabinet, made);
        scene.addItem(cabinet);
        top << cabinet;
        if (previous) {
            auto* line = new LineControl(previous, cabinet);
            made.append({line, sizeof(LineControl), "line"});
            scene.addItem(line);
            top << line;
        }
        previous = cabinet;
    }
    if (!ItemArena::holds(made.first().at))
        QSKIP("items come from the general heap in this build (address sanitizer)");
    for (int i = 0; i < made.size(); ++i) {
        const Made& m = made.at(i);
        QVERIFY2(ItemArena::holds(m.at), m.kind);
        QVERIFY2(quintptr(m.at) % alignof(std::max_align_t) == 0, m.kind);
        if (i > 0) {
            const Made& before = made.at(i - 1);
            QVERIFY2(static_cast<const char*>(before.at) + before.size <= static_cast<const char*>(m.at),
                     qPrintable(QStringLiteral("item %1 (%2) does not lie after item %3 (%4)")
                                    .arg(i)
                                    .arg(QLatin1String(m.kind))
                                    .arg(i - 1)
                                    .arg(QLatin1String(before.kind))));
        }
    }
    // Taken out newest first, as an undo of everything does, and deleted
    // through the toolkit's base class.
    for (int i = top.size() - 1; i >= 0; --i) {
        scene.removeItem(top.at(i));
        delete top.at(i);
    }
    QVERIFY(scene.items().isEmpty());
    // Addresses are not handed out twice: the next item lies after them all.
    auto* next = new LineControl(nullptr, nullptr);
    QVERIFY(static_cast<const void*>(next) > made.last().at);
    delete next;
}

void EditorItemArenaTest::goneItemsGiveTheirMemoryBack()
{
    // Round after round of a screen made and deleted. Each round's items take
    // about 4 MiB of their own; the first round also settles the general
    // heap, and the rounds after it must not grow the program.
    {
        const std::unique_ptr<CabinetControl> probe(new CabinetControl(0, nullptr));
        if (!ItemArena::holds(probe.get()))
            QSKIP("items come from the general heap in this build (address sanitizer)");
    }
    long settledKb = -1;
    long growthKb = 0;
    for (int round = 0; round < 10; ++round) {
        QVector<CabinetControl*> cabinets;
        cabinets.reserve(5000);
        for (int i = 0; i < 5000; ++i)
            cabinets << new CabinetControl(0, nullptr);
        QVector<LineControl*> lines;
        for (int i = 1; i < cabinets.size(); ++i)
            lines << new LineControl(cabinets.at(i - 1), cabinets.at(i));
        // Half deleted as objects, half as items, in different orders.
        for (int i = 0; i < lines.size(); ++i) {
            if (i % 2)
                delete static_cast<QObject*>(lines.at(i));
            else
                delete static_cast<QGraphicsItem*>(lines.at(i));
        }
        for (int i = cabinets.size() - 1; i >= 0; --i)
            delete static_cast<QGraphicsItem*>(cabinets.at(i));
        const long nowKb = residentKb();
        QVERIFY(nowKb > 0);
        if (round == 0)
            settledKb = nowKb;
        else
            growthKb = qMax(growthKb, nowKb - settledKb);
    }
    qInfo("resident growth over nine more rounds of 5,000 cabinets and their lines: %ld KiB", growthKb);
    QVERIFY2(growthKb < 2 * 1024, qPrintable(QString::number(growthKb)));
}

QTEST_MAIN(EditorItemArenaTest)
#include "tst_editor_itemarena.moc"
