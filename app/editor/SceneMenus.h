#pragma once

class QAction;
class QMenu;

// The scene's two context menus and their entries. The actions are children
// of the scene; the scene frees the two menus (and their submenus with them).
struct SceneMenus
{
    QMenu* sceneMenu = nullptr;
    QMenu* cabinetMenu = nullptr;
    QMenu* cabinetInfoMenu = nullptr; // child of the scene menu
    QMenu* addToGroupMenu = nullptr; // child of the cabinet menu

    QAction* actProperty = nullptr;
    QAction* actRestoreView = nullptr;
    QAction* actDisableEdit = nullptr;
    QAction* actShowLines = nullptr;
    QAction* actSendInfo = nullptr;
    QAction* actReciveInfo = nullptr;
    QAction* actNetPortInfo = nullptr;
    QAction* actPaste = nullptr;
    QAction* actShrink = nullptr;
    QAction* actSelectAll = nullptr;
    QAction* actFitIn = nullptr;
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actCut = nullptr;
    QAction* actCopy = nullptr;
    QAction* actGroup = nullptr;
    QAction* actUnGroup = nullptr;
    QAction* actDelete = nullptr;
    QAction* actDelLine = nullptr;
    QAction* actClear = nullptr;
    QAction* actToTop = nullptr;
    QAction* actToBottom = nullptr;
    QAction* actUpdatePara = nullptr;
    QAction* actReadPara = nullptr;
};
