// The scene's side of the screen file (its items as records for the writer,
// a read draft's records as items), and the other two roads by which cabinet
// records become items without the user placing them.
#include "ScreenScene.h"

#include "CabinetCenterControl.h"
#include "CabinetControl.h"
#include "CommonFunction.h"
#include "EditorLog.h"
#include "LineControl.h"
#include "SceneInfo.h"
#include "ScreenFileReader.h"
#include "ScreenFileWriter.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr quint16 Unconnected = 0xFFFF;

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return qgraphicsitem_cast<CabinetControl*>(item);
}

// A cabinet item made from a record, with the values the record's copy
// and assignment leave out (supply voltage, model id, port name).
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

// The name the records give their screen: the last one's, as each names it
// in turn; `any` tells whether there was a record at all.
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

} // namespace

// ---- records and items ---------------------------------------------------------------

// ---- writing ------------------------------------------------------------------------

bool ScreenScene::saveScreenXml(const QString& path)
{
    return saveScreenXml(path, m_document->screenName());
}

bool ScreenScene::saveScreenXml(const QString& path, const QString& storedName)
{
    ScreenFileWriter writer(m_document->sceneInfo()->getScnenIndex(), storedName, m_document->placingSlots().size());
    // One record per cabinet, topmost first, at its corner with the rotation undone.
    const QList<QGraphicsItem*> all = itemsTopmostFirst();
    for (QGraphicsItem* item : all) {
        CabinetControl* cabinet = asCabinet(item);
        if (!cabinet) {
            continue;
        }
        CabinetInfo* own = cabinet->getCabinetInfo();
        writer.addCabinet(*own, CommonFunction::getCabinetsRectRegionWithoutRotation({own}).topLeft());
    }
    QString why;
    if (!ScreenFileWriter::saveFile(path, writer.bytes(), &why)) {
        qCWarning(lcEditor) << "cannot write screen file" << path << ":" << why;
        return false;
    }
    return true;
}

// ---- reading ---------------------------------------------------------------------------

bool ScreenScene::loadScreenXml(const QString& path)
{
    m_lastLoad.error.clear();
    if (path.isEmpty()) {
        return false;
    }
    ScreenFileDraft draft;
    QString why;
    if (!ScreenFileReader::readFile(path, &draft, &why)) {
        m_lastLoad.error = tr("屏幕文件无法加载：") + why;
        qCWarning(lcEditor).noquote() << "screen file" << path << "refused:" << why;
        emit updateStatusBarMessage(m_lastLoad.error, true);
        return false;
    }

    const int index = draft.hasScreenIndex ? draft.screenIndex : int(m_document->screenIndex());

    // Taken over from here on.
    m_document->setScreenIndex(static_cast<unsigned char>(index));
    m_document->sceneInfo()->setScnenIndex(index);
    takeOverLoadedRecords(draft.records, false);
    // Each record names the screen in turn, the last one's name stands; the
    // screen record, the scene and every cabinet then carry that one name,
    // also where an older file disagreed with itself.
    bool anyRecord = false;
    const QString recordsName = lastRecordName(draft.records, &anyRecord);
    setScreenName(anyRecord ? recordsName : draft.screenName);
    restorePseudoPortCounter();
    rebuildGroupsFromRecords();
    rebuildLinesFromRecords();
    updateScreenData();
    return true;
}

bool ScreenScene::takeOverLoadedRecords(const QList<CabinetInfo*>& records, bool)
{
    // Records come topmost first (as saveScreenXml writes them), and an item
    // placed later lies above: placing them from the last one up gives back
    // the stacking order the file was saved with.
    m_lastLoad.cabinets.clear();
    QList<CabinetControl*> placed;
    for (int i = records.size() - 1; i >= 0; --i) {
        CabinetInfo* record = records.at(i);
        if (!record) {
            continue;
        }
        CabinetControl* item = cabinetFromRecord(record);
        placeCabinetItem(item, record->getPositionX(), record->getPositionY(), true, true);
        placed.prepend(item);
    }
    m_lastLoad.cabinets = placed;
    return true;
}

void ScreenScene::loadCabinets(const QList<CabinetInfo*>& records, bool cabinetLoading)
{
    if (records.isEmpty()) {
        return;
    }
    takeOverLoadedRecords(records, cabinetLoading);
    // Records that name their screen name it; records without a name (a new
    // design's block) take the name the screen has.
    bool anyRecord = false;
    const QString recordsName = lastRecordName(records, &anyRecord);
    setScreenName(recordsName.isEmpty() ? m_document->screenName() : recordsName);
    rebuildGroupsFromRecords();
    rebuildLinesFromRecords();
    m_sceneMode = SelectMode;
    emit changSceneMode(SelectMode);
}

void ScreenScene::addCabinetInfos(const QList<CabinetInfo*>& records)
{
    if (records.isEmpty()) {
        return;
    }
    // The count as the screen stands, whoever calls: cabinets undone or
    // deleted since the last press in add mode no longer count.
    recountCabinets();
    if (isCabinetLimitExceeded(records.size())) {
        return;
    }
    m_wiring.begin();
    m_lastLoad.addedItems.clear();
    for (CabinetInfo* record : records) {
        if (!record) {
            continue;
        }
        CabinetControl* item = cabinetFromRecord(record);
        placeCabinetItem(item, record->getPositionX(), record->getPositionY(), false, false);
        applyRotatePoint(item, RotateCenter);
        m_lastLoad.addedItems.append(item);
    }
    m_wiring.end();
    m_sceneMode = SelectMode;
    emit changSceneMode(SelectMode);
}

void ScreenScene::restorePseudoPortCounter()
{
    QList<CabinetControl*> cabinets = m_lastLoad.cabinets;
    if (cabinets.isEmpty()) {
        const QList<QGraphicsItem*> all = itemsTopmostFirst();
        for (QGraphicsItem* item : all) {
            if (CabinetControl* cabinet = asCabinet(item)) {
                cabinets.append(cabinet);
            }
        }
    }
    if (cabinets.isEmpty()) {
        return;
    }
    int counter = cabinets.first()->getCabinetInfo()->getUnPortID();
    for (CabinetControl* cabinet : qAsConst(cabinets)) {
        const CabinetInfo* info = cabinet->getCabinetInfo();
        if (info->getUnConnectID() == Unconnected && info->getUnPortID() > counter) {
            counter = info->getUnPortID();
        }
    }
    m_document->setChainCounter(counter);
}

void ScreenScene::rebuildLinesFromRecords()
{
    if (m_lastLoad.cabinets.isEmpty()) {
        return;
    }
    // By device and output port, each run in ascending chain position.
    QList<QString> order;
    QHash<QString, QList<QGraphicsItem*>> runs;
    for (CabinetControl* cabinet : qAsConst(m_lastLoad.cabinets)) {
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
        QList<QGraphicsItem*>& run = runs[key];
        std::stable_sort(run.begin(), run.end(), &ScreenScene::lessByConnect);
        // Position -> first cabinet holding it, so that following a chain is
        // linear; every step goes one position up, so no walk can loop.
        QHash<quint16, CabinetControl*> byPosition;
        for (QGraphicsItem* item : qAsConst(run)) {
            CabinetControl* cabinet = asCabinet(item);
            const quint16 connect = cabinet->getCabinetInfo()->getUnConnectID();
            if (!byPosition.contains(connect)) {
                byPosition.insert(connect, cabinet);
            }
        }
        CabinetControl* a = asCabinet(run.first());
        for (int step = 0; a && step < run.size(); ++step) {
            const quint16 connect = a->getCabinetInfo()->getUnConnectID();
            CabinetControl* b = connect == Unconnected ? nullptr : byPosition.value(quint16(connect + 1), nullptr);
            if (b && b->getCabinetInfo()->getUnConnectID() != Unconnected) {
                // The line links itself to both cabinets.
                putItemIntoScene(new LineControl(a, b), true);
            }
            a = b; // a chain ends at its first gap
        }
    }
}
