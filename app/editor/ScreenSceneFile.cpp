// The scene's side of the screen file (its items as records for the writer,
// a read draft's records as items), and the other two roads by which cabinet
// records become items without the user placing them.
#include "ScreenScene.h"

#include "CabinetControl.h"
#include "LineControl.h"
#include "SceneInfo.h"
#include "ScreenFileDraft.h"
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
    if (path.isEmpty())
        return false;
    ScreenFileDraft draft;
    if (!ScreenFileRecords::read(path, &draft, &m_lastLoad.error)) {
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
    setScreenName(ScreenFileRecords::loadedName(draft.records, draft.screenName, false));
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
    m_lastLoad.cabinets
        = ScreenFileRecords::makeCabinets(records, true, [this](CabinetControl* item, const CabinetInfo* record) {
              placeCabinetItem(item, record->getPositionX(), record->getPositionY(), true, true);
          });
    return true;
}

void ScreenScene::loadCabinets(const QList<CabinetInfo*>& records, bool cabinetLoading)
{
    if (records.isEmpty())
        return;
    takeOverLoadedRecords(records, cabinetLoading);
    // Records that name their screen name it; records without a name (a new
    // design's block) take the name the screen has.
    setScreenName(ScreenFileRecords::loadedName(records, m_document->screenName(), true));
    rebuildGroupsFromRecords();
    rebuildLinesFromRecords();
    m_sceneMode = SelectMode;
    emit changSceneMode(SelectMode);
}

void ScreenScene::addCabinetInfos(const QList<CabinetInfo*>& records)
{
    if (records.isEmpty())
        return;
    // The count as the screen stands, whoever calls: cabinets undone or
    // deleted since the last press in add mode no longer count.
    recountCabinets();
    if (isCabinetLimitExceeded(records.size()))
        return;
    m_wiring.begin();
    m_lastLoad.addedItems.clear();
    ScreenFileRecords::makeCabinets(records, false, [this](CabinetControl* item, const CabinetInfo* record) {
        placeCabinetItem(item, record->getPositionX(), record->getPositionY(), false, false);
        applyRotatePoint(item, RotateCenter);
        m_lastLoad.addedItems.append(item);
    });
    m_wiring.end();
    m_sceneMode = SelectMode;
    emit changSceneMode(SelectMode);
}

void ScreenScene::restorePseudoPortCounter()
{
    const QList<CabinetControl*> cabinets
        = m_lastLoad.cabinets.isEmpty() ? ScreenFileRecords::cabinetsAmong(itemsTopmostFirst()) : m_lastLoad.cabinets;
    int counter = 0;
    if (ScreenFileRecords::pseudoPortCounter(cabinets, &counter))
        m_document->setChainCounter(counter);
}

void ScreenScene::rebuildLinesFromRecords()
{
    // The line links itself to both cabinets.
    const auto links = ScreenFileRecords::chainLinks(m_lastLoad.cabinets);
    for (const auto& link : links)
        putItemIntoScene(new LineControl(link.first, link.second), true);
}
