// The scene's side of the screen file (its items as records for the writer,
// a read draft's records as items), and the other two roads by which cabinet
// records become items without the user placing them.
#include "ScreenScene.h"

#include "CabinetControl.h"
#include "EditorLog.h"
#include "LineControl.h"
#include "SceneInfo.h"
#include "ScreenFileReader.h"
#include "ScreenFileRecords.h"

// ---- writing ------------------------------------------------------------------------

bool ScreenScene::saveScreenXml(const QString& path)
{
    return saveScreenXml(path, m_document->screenName());
}

bool ScreenScene::saveScreenXml(const QString& path, const QString& storedName)
{
    return ScreenFileRecords::save(path, m_document->sceneInfo()->getScnenIndex(), storedName,
                                   m_document->placingSlots().size(), itemsTopmostFirst());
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
    const QString recordsName = ScreenFileRecords::lastRecordName(draft.records, &anyRecord);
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
        CabinetControl* item = ScreenFileRecords::cabinetFromRecord(record);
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
    const QString recordsName = ScreenFileRecords::lastRecordName(records, &anyRecord);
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
        CabinetControl* item = ScreenFileRecords::cabinetFromRecord(record);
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
            if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
                cabinets.append(cabinet);
            }
        }
    }
    int counter = 0;
    if (ScreenFileRecords::pseudoPortCounter(cabinets, &counter)) {
        m_document->setChainCounter(counter);
    }
}

void ScreenScene::rebuildLinesFromRecords()
{
    // The line links itself to both cabinets.
    const auto links = ScreenFileRecords::chainLinks(m_lastLoad.cabinets);
    for (const auto& link : links) {
        putItemIntoScene(new LineControl(link.first, link.second), true);
    }
}
