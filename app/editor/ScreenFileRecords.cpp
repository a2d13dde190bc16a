/*
 * Turns the records of a loaded draft into cabinet items and writes cabinet items back out as a
 * screen file. Loading starts at read, which fills the draft; its records then go through
 * makeCabinets, and loadedName picks the screen's name from them. Once the cabinets exist,
 * pseudoPortCounter and chainLinks work from the port and chain numbers in their own records. The
 * functions keep no state between calls.
 */
#include "ScreenFileRecords.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "EditorLog.h"
#include "ScreenFileDraft.h"
#include "ScreenFileReader.h"
#include "ScreenFileWriter.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace ScreenFileRecords {

namespace {

// Chain position of a cabinet that is in no chain; it is also the largest quint16, which matters
// where chainLinks adds one.
constexpr quint16 Unconnected = 0xFFFF;

// Gives null for an item of another kind, so callers use it as a filter on mixed scene lists.
CabinetControl* asCabinet(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CabinetControl*>(item);
}

quint16 connectOf(const CabinetControl* cabinet)
{
    return cabinet->getCabinetInfo()->getUnConnectID();
}

} // namespace

CabinetControl* cabinetFromRecord(const CabinetInfo* record)
{
    auto* item = new CabinetControl(0, const_cast<CabinetInfo*>(record));
    // The record's copy keeps its defaults here; a screen file must not
    // turn every voltage into 220.
    ScreenFileDraft::copyUncopiedFields(item->getCabinetInfo(), record);
    item->setWidth(record->getWidth());
    item->setHeight(record->getHeight());
    if (CabinetCenterControl* centre = item->getCabinetCenterControl()) {
        centre->setCabinetSize(record->getWidth(), record->getHeight());
    }
    return item;
}

// Null records are skipped, so the result can be shorter than the input and its indexes need not
// match. The items are allocated here and not freed here.
QList<CabinetControl*> makeCabinets(const QList<CabinetInfo*>& records, bool bottomUp,
                                    const std::function<void(CabinetControl*, const CabinetInfo*)>& place)
{
    QList<CabinetControl*> made;
    for (int n = 0; n < records.size(); ++n) {
        const CabinetInfo* record = records.at(bottomUp ? records.size() - 1 - n : n);
        if (!record)
            continue;
        CabinetControl* item = cabinetFromRecord(record);
        place(item, record);
        // With three records and bottomUp, items are made and placed as 2, 1, 0; prepending turns
        // the list back into 0, 1, 2.
        if (bottomUp)
            made.prepend(item);
        else
            made.append(item);
    }
    return made;
}

// An empty name in the last record still wins: "A" followed by "" gives "". Hence the separate
// flag, which tells that apart from having no record.
QString lastRecordName(const QList<CabinetInfo*>& records, bool* any)
{
    QString name;
    *any = false;
    for (const CabinetInfo* record : records) {
        if (record) {
            name = record->getScreenName();
            *any = true;
        }
    }
    return name;
}

bool read(const QString& path, ScreenFileDraft* draft, QString* error)
{
    QString why;
    // The error text is written only on failure; on success the caller's string keeps its old
    // value.
    if (ScreenFileReader::readFile(path, draft, &why))
        return true;
    *error = QCoreApplication::translate("ScreenScene", "屏幕文件无法加载：") + why;
    qCWarning(lcEditor).noquote() << "screen file" << path << "refused:" << why;
    return false;
}

QString loadedName(const QList<CabinetInfo*>& records, const QString& otherwise, bool emptyIsNone)
{
    bool any = false;
    const QString name = lastRecordName(records, &any);
    // If the last record's name is empty, the result is empty too, unless emptyIsNone is set,
    // which gives the fallback.
    return any && !(emptyIsNone && name.isEmpty()) ? name : otherwise;
}

QList<CabinetControl*> cabinetsAmong(const QList<QGraphicsItem*>& items)
{
    QList<CabinetControl*> cabinets;
    for (QGraphicsItem* item : items) {
        if (CabinetControl* cabinet = asCabinet(item))
            cabinets.append(cabinet);
    }
    return cabinets;
}

bool save(const QString& path, int screenIndex, const QString& name, int expectedCount,
          const QList<QGraphicsItem*>& items)
{
    ScreenFileWriter writer(screenIndex, name, expectedCount);
    for (QGraphicsItem* item : items) {
        CabinetControl* cabinet = asCabinet(item);
        if (!cabinet) {
            continue;
        }
        CabinetInfo* own = cabinet->getCabinetInfo();
        // The corner goes in as a separate argument, so the live record in the scene keeps its own
        // position.
        writer.addCabinet(*own, CommonFunction::getCabinetsRectRegionWithoutRotation({own}).topLeft());
    }
    QString why;
    if (!ScreenFileWriter::saveFile(path, writer.bytes(), &why)) {
        qCWarning(lcEditor) << "cannot write screen file" << path << ":" << why;
        return false;
    }
    return true;
}

bool pseudoPortCounter(const QList<CabinetControl*>& cabinets, int* counter)
{
    if (cabinets.isEmpty()) {
        return false;
    }
    // The first cabinet's port number is the starting value whatever its chain position; after
    // that only unconnected cabinets can raise it. Starting at 3, unconnected ports 5 and 2 give
    // 5.
    int value = cabinets.first()->getCabinetInfo()->getUnPortID();
    for (CabinetControl* cabinet : cabinets) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        if (info->getUnConnectID() == Unconnected && info->getUnPortID() > value) {
            value = info->getUnPortID();
        }
    }
    *counter = value;
    return true;
}

QList<QPair<CabinetControl*, CabinetControl*>> chainLinks(const QList<CabinetControl*>& cabinets)
{
    QList<QPair<CabinetControl*, CabinetControl*>> links;
    // By device and output port, each run in ascending chain position.
    QList<QString> order;
    QHash<QString, QList<CabinetControl*>> runs;
    for (CabinetControl* cabinet : cabinets) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        const DeviceBaseInfo* device = info->getDeviceInfo();
        const QString key = QStringLiteral("%1|%2|%3")
                                .arg(device->getCommPortName())
                                .arg(int(device->getDeviceID()))
                                .arg(int(info->getUnPortID()));
        if (!runs.contains(key)) {
            order.append(key);
        }
        runs[key].append(cabinet);
    }
    for (const QString& key : qAsConst(order)) {
        QList<CabinetControl*>& run = runs[key];
        // Stable, so cabinets sharing a position keep their input order and the first of them is
        // the one indexed below.
        std::stable_sort(run.begin(), run.end(),
                         [](const CabinetControl* a, const CabinetControl* b) { return connectOf(a) < connectOf(b); });
        // Position -> first cabinet holding it, so that following a chain is
        // linear; every step goes one position up, so no walk can loop.
        QHash<quint16, CabinetControl*> byPosition;
        for (CabinetControl* cabinet : qAsConst(run)) {
            const quint16 connect = connectOf(cabinet);
            if (!byPosition.contains(connect)) {
                byPosition.insert(connect, cabinet);
            }
        }
        // Starts at the lowest position. Positions 0, 1, 1, 2, 4 give the links 0-1 and 1-2: the
        // second 1 is passed over, and 4 stays unlinked because 3 is absent.
        CabinetControl* a = run.first();
        for (int step = 0; a && step < run.size(); ++step) {
            const quint16 connect = connectOf(a);
            CabinetControl* b = connect == Unconnected ? nullptr : byPosition.value(quint16(connect + 1), nullptr);
            // Position 0xFFFE plus one equals the unconnected mark, so the lookup can find an
            // unconnected cabinet; this test keeps it from being linked.
            if (b && connectOf(b) != Unconnected) {
                links.append(qMakePair(a, b));
            }
            a = b; // a chain ends at its first gap
        }
    }
    return links;
}

} // namespace ScreenFileRecords
