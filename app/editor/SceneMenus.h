#pragma once

#include "EditorTypes.h"

#include <QList>

class CabinetControl;
class DeviceBaseInfo;
class GroupControl;
class QAction;
class QGraphicsItem;
class QMenu;
class QObject;

// The scene's two context menus and their entries: building them, their
// texts and which entries a right click offers. The actions are children of
// the object given to build(); the menus are widgets and cannot be, so
// destroy() frees them (and their submenus with them). Which slot an entry
// triggers is the scene's business.
class SceneMenus
{
public:
    // Creates the actions, with the texts of the current language; the
    // menus wait for the first right click (ensureMenus).
    void build(QObject* actionParent);
    // Both menus with their entries, the dark style sheet and the texts of
    // now, made once: a screen that is never right-clicked makes and styles
    // no menu widgets.
    void ensureMenus();
    bool isBuilt() const { return actProperty != nullptr; }
    void destroy();
    void retranslate();

    // The scene menu's states for a click on empty canvas.
    void showSceneState(bool pasteAllowed, bool panMode, bool showLines, bool sendInfo, bool reciveInfo,
                        bool netPortInfo);
    // The cabinet menu's states for the selected cabinets; true when the
    // add-to-group submenu is offered and is to be filled (listGroups).
    bool showCabinetState(const QList<QGraphicsItem*>& cabinets, DeviceBaseInfo* currentDevice, bool canGroup,
                          bool canUnGroup, bool deviceEditMode, bool anyGroup);
    // Fills the add-to-group submenu, one entry per group with its colour;
    // the caller connects the entries.
    QList<QAction*> listGroups(const QList<GroupControl*>& groups);
    // The entries that the scene's mode allows before any menu opens.
    void enableForMode(SceneMode mode);
    void setZoomEnabled(bool zoomIn, bool zoomOut);
    void setShrinkChecked(bool checked);
    // "Canvas 1:1" is offered away from that scale.
    void followScale(double scale);
    // The cabinet a click on a device frame is about: the first selected
    // cabinet among the items under the click, or the first one whose centre
    // mark is hit; null for the scene menu.
    static CabinetControl* cabinetUnderFrame(const QList<QGraphicsItem*>& under);

    // Null until ensureMenus().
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
