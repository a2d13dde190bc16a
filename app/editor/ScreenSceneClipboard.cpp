// The clipboard and deletion.
// Not built yet: these change nothing and answer "no"; their menu actions stay disabled.
#include "ScreenScene.h"

// ---- clipboard and deletion ----------------------------------------------------------

void ScreenScene::copyCabinets() {}
void ScreenScene::receiveCopiedItems(const QList<QGraphicsItem*>&) {}
void ScreenScene::cutCabinets() {}
void ScreenScene::pasteCabinets() {}
void ScreenScene::pasteCopiedItems() {}
void ScreenScene::sortCopiedItems() {}
void ScreenScene::deleteSomethings() {}
void ScreenScene::clearScreen() {}
void ScreenScene::cabinetCopyAction() {}
void ScreenScene::cabinetCutAction() {}
void ScreenScene::cabinetDeleteAction() {}
void ScreenScene::pasteAction() {}
void ScreenScene::deleteAllAction() {}
