#pragma once

#include "CabinetDrag.h"
#include "CabinetRelay.h"
#include "ChainLineRecords.h"
#include "ClipboardKeeper.h"
#include "DeviceEditMode.h"
#include "EditModeOrigin.h"
#include "EditorTypes.h"
#include "GeometryMacro.h"
#include "ItemOrder.h"
#include "LastLoad.h"
#include "LeverDrag.h"
#include "LineOrder.h"
#include "LocateBlink.h"
#include "PointerPress.h"
#include "RotationCentreKeeper.h"
#include "SceneMenus.h"
#include "SceneSelection.h"
#include "ScreenDocument.h"
#include "SelectionBatching.h"
#include "SelectionCache.h"
#include "WiringOperation.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "StructCabinet.h"

#include <QColor>
#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QSet>
#include <QSize>
#include <QString>
#include <QUuid>
#include <QVector>

#include <memory>

class CabinetControl;
class CabinetsSelectRectControl;
class ChainEditor;
class DeviceControl;
class GroupControl;
class LineControl;
class OpacityControl;
class QAction;
class QGraphicsSceneContextMenuEvent;
class QGraphicsSceneMouseEvent;
class QKeyEvent;
class QMenu;
class QPainter;
class QPainterPath;
class QTimer;
class QUndoStack;
class QWidget;
class RotationCenterControl;
class RotationControl;
class SceneInfo;

// The scene of one screen of a project: it shows the screen's document
// (ScreenDocument: the records, the undo stack) as cabinets, connection
// lines, groups and device frames, with the placement area, the selection
// move frame and the two context menus, and turns input into the document's
// undo commands.
//
// Ownership: the document lists every cabinet item the scene placed; the
// scene frees those still listed when it goes. An undo command that holds a
// cabinet out of the scene owns it and may free it; the scene then forgets
// it. The scene also owns the groups and the device frames (which the
// document lists too) and the clipboard clones. Commands never delete items
// that are in the scene. Teardown clears the undo stack first, so commands
// free what they hold while everything they point at still exists.
//
// The class is split by topic over several files; each block below names
// the file that implements it. State that one topic alone keeps lives in a
// small class of its own that the scene owns (the last block of members).
class ScreenScene : public QGraphicsScene, public SelectionBatching
{
    Q_OBJECT

public:
    // ---- ScreenScene.cpp: construction, state, accessors -----------------
    ScreenScene(unsigned char screenIndex, const QString& screenFilePath);
    ~ScreenScene() override;

    void initScene(const QString& screenFilePath);
    void loadInitialScreenFile(const QString& screenFilePath);

    unsigned char getScreenIndex() const { return m_document->screenIndex(); }
    QString getScreenName() const { return m_document->screenName(); }
    // Also the screen record's ScreenName and every cabinet's SCreenName.
    void setScreenName(const QString& name);
    QUuid getUuid() const { return m_document->uuid(); }
    void setUuid(const QUuid& uuid) { m_document->setUuid(uuid); }
    // The screen's document: its undo stack and its change announcement.
    ScreenDocument* document() const { return m_document; }
    // A name for a line item, for a reversal step that gives it new ends.
    LineId nameLine(LineControl* line);
    QUndoStack* getUndoStack() const { return m_document ? m_document->undoStack() : nullptr; }
    SceneInfo* getSceneInfo() const { return m_document->sceneInfo(); }
    SceneMode getMode() const { return m_sceneMode; }
    bool isEditDisabled() const { return m_sceneMode == PanMode; }
    bool isShowGrid() const { return m_showGrid; }
    bool isSnapToGrid() const { return m_snapToGrid; }
    bool isSnapToCabinet() const { return m_snapToCabinet; }
    bool isShowSendInfo() const { return m_showSendInfo; }
    bool isShowReciveInfo() const { return m_showReciveInfo; }
    bool isShowNetPortInfo() const { return m_showNetPortInfo; }
    bool isShowOnlineState() const { return m_showOnlineState; }
    bool isShowLines() const { return m_showLines; }
    bool isAutoLined() const { return m_autoLined; }
    bool isDeviceEditMode() const { return m_deviceEditMode; }
    bool isFrontView() const { return m_frontView; }
    double getViewScale() const { return m_viewScale; }
    void setAutoLined(bool on);
    void setMessageParent(QWidget* parent) { m_messageParent = parent; }
    QWidget* getMessageParent() const { return m_messageParent; }
    void setMaxCabinetNum(quint16 maxNum) { m_maxCabinetNum = maxNum; }
    quint16 getMaxCabinetNum() const { return m_maxCabinetNum; }
    quint16 getCabinetCount() const { return m_cabinetCount; }
    QList<QGraphicsItem*> getCopiedItems() const { return m_copiedItems; }
    void setCanvasInfoText(const QString& line1, const QString& line2, const QString& line3);
    QSize getCurrentResolution() const { return m_currentResolution; }
    qint16 getCurrentDeviceIndex() const { return m_currentDeviceIndex; }
    qint16 getCurrentPortIndex() const { return m_currentPortIndex; }
    DeviceBaseInfo* getCurrentDevice() const { return m_currentDevice; }
    StructCabinet getCurrentPortInfo() const { return m_currentPortInfo; }
    int getChainCounter() const { return m_document->getChainCounter(); }
    OpacityControl* getCanvasItem() const { return m_canvasItem; }
    CabinetsSelectRectControl* getSelectRectItem() const { return m_selectRectItem; }
    // Every cabinet item this scene placed that still exists (in the scene or
    // held out of it by an undo command), in placing order.
    QList<QGraphicsItem*> getCabinetItems() const { return m_document->getCabinetItems(); }
    // Cabinet items currently in the scene, in placing order (no scene walk).
    QList<CabinetControl*> cabinetsInScene() const;
    // QGraphicsScene::clearSelection with the same item changes and the same
    // one report; a large known selection is first cleared in address order.
    void clearSelection();
    // Every item of the scene in true stacking order, topmost first. (Without
    // an index, QGraphicsScene::items(order) ignores the order.)
    QList<QGraphicsItem*> itemsTopmostFirst() const;
    // update() of the whole scene.
    void redraw() { update(); }
    // Stops, disconnects and deletes the locate timer.
    void releaseBeaconTimer() { m_blink.releaseTimer(); }
    // Selection batches (nestable): while one is open, the selection changes
    // of a run of setSelected calls are reported once, when the last batch
    // closes (the view rebuilds its whole selection on each report).
    // Listeners that rebuild skip reports while isSelectionBatchOpen().
    void beginSelectionBatch() override;
    void endSelectionBatch() override;
    void selectionIs(const QList<QGraphicsItem*>& items) override;
    bool isSelectionBatchOpen() const { return m_selectionBatchDepth > 0; }
    // Frame batches (nestable): while one is open, every device frame of the
    // scene recomputes once when the last batch closes, not once per cabinet
    // that leaves or moves (an undo step taking a whole screen out).
    void beginFrameBatch();
    void endFrameBatch();

    // Line drawing of the add-line mode.
    void cancelAddLine();
    void endAddLine();
    // Bookkeeping when an undo command takes an item out of the screen.
    void removeItemNoUndo(QGraphicsItem* item, bool removeFromScene);
    // Lists a cabinet item in the document (it gets its record's id), once.
    void registerCabinetItem(QGraphicsItem* item);
    void detachCabinetFromDevice(QGraphicsItem* cabinet);
    // Connects a cabinet item's signals and slots to the scene's.
    void connectCabinetSignals(CabinetControl* cabinet);

    // Device frames and stacking order.
    QList<DeviceControl*> getDeviceControls() const { return m_document->deviceFrames(); }
    DeviceControl* getCurrDeviceControl();
    void setCurrDeviceControl(DeviceControl* frame) { m_currentDeviceControl = frame; }
    DeviceControl* findDeviceControl(DeviceBaseInfo* device) const { return m_document->findDeviceFrame(device); }
    bool hasDeviceControlFor(CabinetControl* cabinet) const
    {
        return DeviceEditMode::hasFrameFor(m_document->deviceFrames(), this, cabinet);
    }
    // A cabinet's lines lie one z step above it (ItemOrder::setZ).
    void setItemZValue(QGraphicsItem* item, double z) { ItemOrder::setZ(item, z, m_zStep); }
    // End of a cabinet drag: one undo step for the moved cabinets.
    void commitCabinetMove(const QPointF& from, const QPointF& to);

    // Background, grid and view scale.
    void setShowGrid(bool on);
    void setGridColor(const QColor& color);
    QColor getGridColor() const { return m_gridColor; }
    void applySnapToGrid(bool on);
    void applySnapToCabinet(bool on);
    void applyMoveStep(int step);
    void applyMoveWidth(int width);
    void applyMoveHeight(int height);
    int getMoveStep() const { return m_moveStep; }
    int getMoveWidth() const { return m_moveWidth; }
    int getMoveHeight() const { return m_moveHeight; }
    void setViewScale(double scale);
    void setFrontView(bool front);

    // Device frames of wired cabinets and the device edit mode.
    void addCabinetToDeviceFrame(QGraphicsItem* cabinet);
    void putItemIntoScene(QGraphicsItem* item, bool addToScene);
    void applyDeviceEditMode(DeviceControl* frame, bool enter);

    // Selection, chain highlighting and the current port.
    QList<QGraphicsItem*> getSelectedCabinetItems() const { return SceneSelection::cabinetItems(selectedItems()); }
    QList<CabinetInfo*> getSelectedCabinetInfos() const { return SceneSelection::records(selectedItems()); }
    QList<CabinetInfo*> getAllCabinetInfos() const { return SceneSelection::records(itemsTopmostFirst()); }
    void updateSelection();
    void selectPortCabinets(const StructCabinet& port);
    void setCurrentPortInfo(const StructCabinet& port, bool keepModeAndSelection);
    // The template of the next added cabinets; false (nothing stored) for a
    // maker or type name that could leave the cabinet folder.
    bool setAddCabinetInfo(const QString& factory, const QString& cabinetName, float physicalWidth,
                           float physicalHeight, float weight, int power, int voltage, float pixelPitch);
    QString getAddCabinetFilePath() const { return m_addCabinetFilePath; }
    QString getAddFactory() const { return m_addFactory; }
    QString getAddCabinetName() const { return m_addCabinetName; }

    // Sorting orders of item lists (strict less-than; equal keys not less).
    static bool lessByPort(CabinetControl* a, CabinetControl* b) { return ItemOrder::lessByPort(a, b); }
    static bool greaterByConnect(QGraphicsItem* a, QGraphicsItem* b) { return ItemOrder::greaterByConnect(a, b); }
    static bool lessByX(QGraphicsItem* a, QGraphicsItem* b) { return ItemOrder::lessByX(a, b); }
    static bool greaterByX(QGraphicsItem* a, QGraphicsItem* b) { return ItemOrder::greaterByX(a, b); }
    static bool lessByY(QGraphicsItem* a, QGraphicsItem* b) { return ItemOrder::lessByY(a, b); }
    static bool greaterByY(QGraphicsItem* a, QGraphicsItem* b) { return ItemOrder::greaterByY(a, b); }
    static bool lessByZ(QGraphicsItem* a, QGraphicsItem* b) { return ItemOrder::lessByZ(a, b); }

    // ---- ScreenSceneAdd.cpp: adding cabinets ------------------------------
    void setAddCabinetFlag(bool flag);
    void setAddCabinetSize(const QSize& size, int quota);
    void setAddHavedCabinet(const StructCabinet& entry, bool flag);
    QSize getAddCabinetSize() const { return m_addCabinetSize; }
    int getAddCabinetQuota() const { return m_addCabinetQuota; }
    bool isAddingReadBackCabinet() const { return m_addCabinetFlag; }
    // True (and cabinetCount unchanged) when adding would pass the limit; the
    // status bar then names the would-be count and the limit. 32-bit sums.
    bool isCabinetLimitExceeded(int adding);
    void recountCabinets();
    void setAddRowMode(bool on);
    void setCanvasItemVisible(bool on);
    void setAddModeActive(bool on);
    StructCabinet makeCurrentPortRecord() const;
    // Next free chain position of a port (highest Connect + 1); a pure query.
    int nextConnectIndex(CabinetControl* except, qint8 deviceIndex, qint8 port, const QString& portName) const;

    bool placeCabinetItem(CabinetControl* item, int x, int y, bool fromRecord, bool inBatch);
    bool addCabinetGrid(int rows, int columns, bool autoConnect, LineConnectType pattern, int x0, int y0);
    void addCabinetsInArea(const QPointF& press, const QPointF& current, bool commit);
    // Single click in add-cabinet mode at the release point.
    void addCabinetAtPoint(const QPointF& point);

    // ---- ScreenSceneFile.cpp: the screen file (ScreenFileReader/Writer) ---
    // False when the file could not be written (nothing half-written stays).
    // The file names the screen by its own name, in the screen record and in
    // every cabinet alike.
    bool saveScreenXml(const QString& path);
    // The same under the name the file is to keep: empty for a screen known
    // by its number, whatever title its tab shows.
    bool saveScreenXml(const QString& path, const QString& storedName);
    // Refuses a malformed, truncated or impossible file as a whole: the scene
    // stays as it was and lastLoadError() says why.
    bool loadScreenXml(const QString& path);
    QString lastLoadError() const { return m_lastLoad.error; }
    void loadCabinets(const QList<CabinetInfo*>& records, bool cabinetLoading = false);
    void addCabinetInfos(const QList<CabinetInfo*>& records);
    void restorePseudoPortCounter();
    void rebuildLinesFromRecords();
    QList<CabinetControl*> getLoadedCabinets() const { return m_lastLoad.cabinets; }
    QList<QGraphicsItem*> getLastAddedItems() const { return m_lastLoad.addedItems; }

    // ---- ScreenSceneWiring.cpp: chains, patterns, connecting --------------
    bool linkCabinets(CabinetControl* first, CabinetControl* second, bool targetCheck, bool keepNumbers);
    void sortByConnect(QList<QGraphicsItem*>& items) const;
    void setConnectLineType(LineConnectType type, const QList<QGraphicsItem*>& newItems = QList<QGraphicsItem*>());
    void connectCabinets(LineConnectType type, const QList<QGraphicsItem*>& newItems);
    QList<QGraphicsItem*> getOrderedCabinets() const { return m_lineOrder.cabinets; }

    // ---- ScreenScenePortLoad.cpp: port load and resolution check ----------
    void getPortCabinetItems(const QString& portName, quint8 deviceIndex, quint8 port, QList<QGraphicsItem*>& out);
    void getPortCabinetsCorners(int type, const StructCabinet& port, QPointF& start, QPointF& end);
    QList<QGraphicsItem*> filterCabinetsByPortLoad(const StructCabinet& port, QPointF start, QPointF end, int type,
                                                   const QList<QGraphicsItem*>& items);

    // ---- ScreenSceneChains.cpp: chain walks, line editing, reversal -------
    QList<QGraphicsItem*> getPreviousCabinets(QGraphicsItem* item);
    QList<QGraphicsItem*> getNextCabinets(QGraphicsItem* item);
    QGraphicsItem* getLastCabinetOfPort(QGraphicsItem* cabinet,
                                        const QList<QGraphicsItem*>& skip = QList<QGraphicsItem*>());
    void unlinkItem(QGraphicsItem* item, bool reversing, bool rewiring);
    void deleteCabinetItem(QGraphicsItem* item);
    void applyLineDeletion(QGraphicsItem* line, const QList<QGraphicsItem*>& stored, bool deleting, bool reversing,
                           bool rewiring, bool lineItself);
    void deleteSelectedLines();
    void revolveLine();

    // ---- ScreenSceneInput.cpp: (mouse and key overrides, protected) -------

    // ---- ScreenSceneMenus.cpp: menus and the selected-item list -----------
    void retranslateMenus();
    void updateContextMenuActions(QGraphicsItem* item);
    // The menu's zoom entries follow the view's zoom buttons.
    void setZoomActionsEnabled(bool zoomIn, bool zoomOut) { m_menus.setZoomEnabled(zoomIn, zoomOut); }
    void collectSelectedItems(bool keepSingle);
    // The selected items in the order they were selected (hides the
    // scene's own list, whose order follows the item addresses).
    QList<QGraphicsItem*> selectedItems() const { return m_selectionCache.selection(); }
    void selectArea(const QPainterPath& path);
    void setSelectAll();
    // What setSelectionArea does over an axis-parallel rectangle holding
    // every selectable item, in the same order; false, with nothing changed,
    // where the scene holds an item whose stacking it cannot tell.
    bool selectAllStacked(const QPainterPath& path);
    QList<QGraphicsItem*> getSelectedItemList() const { return m_selectedItems; }

    // ---- ScreenSceneMove.cpp: moving cabinets and device frames -----------
    void moveDeviceCabinets(const QPointF& offset, const QList<QGraphicsItem*>& cabinets);
    void setCabinetPos(double x, double y);
    void updateScreenData();
    QRectF getRotatedItemsRect(const QList<QGraphicsItem*>& items) const;
    // With announce false the caller announces the members' places itself.
    void refitGroup(GroupControl* group, bool announce = true);
    void moveSelectionByKey(int key);
    void prepareCabinetDrag(bool pressedOnCabinet, QGraphicsItem* pressedItem);

    // ---- ScreenSceneRotate.cpp: rotation of cabinets and groups ---------
    void attachRotationHandles(QGraphicsItem* item);
    void detachRotationHandles(QGraphicsItem* item);
    bool canRotateItems(const QList<QGraphicsItem*>& items) const;
    bool canRotateSelection() const;
    bool isSelectionReorientable() const;
    void reorientSelectedCabinets();
    void setCabinetRotationCenter(double x, double y);
    void reanchorCabinetRotation(CabinetControl* cabinet, RotationCenterControl* handle);
    void rotateItemAbout(QGraphicsItem* item, double angle, const QPointF& origin);
    void reanchorGroupRotation(GroupControl* group, RotationCenterControl* handle);
    void rotateSelectedCabinets(double angle, bool relative);
    void rotateSelectedGroups(double angle, bool relative);
    void rotateByLever(double step, bool revert);
    void applyRotatePoint(QGraphicsItem* item, enumRotatePoint point);
    // The items follow the document's turns of its records.
    void followDocumentTurns();
    void setCabinetRotatePoint(enumRotatePoint point);
    void setGroupRotatePoint(enumRotatePoint point);
    void setGroupRotationCenter(double x, double y);

    // ---- ScreenSceneGroups.cpp: groups ------------------------------------
    GroupControl* getGroupOfItem(QGraphicsItem* item) const { return m_document->getGroupOfItem(item); }
    void collectGroupOfItem(QGraphicsItem* item, QList<GroupControl*>& groups) const
    {
        m_document->collectGroupOfItem(item, groups);
    }
    bool isSelectionWholeGroup(GroupControl* group) const;
    bool isSelectionOutsideOneGroup() const;
    // (x, 0) sets X, (0, y) sets Y; both given sets both. A coordinate of 0
    // cannot be told from "unchanged" here: setSelectedGroupPosX/Y carry it.
    void setSelectedGroupPos(double x, double y);
    void setSelectedGroupPosX(double x);
    void setSelectedGroupPosY(double y);
    // False, with an information box, for a name some group already has.
    bool setSelectedGroupName(const QString& name);
    void setSelectedGroupColor(const QColor& color);
    void setGroup();
    void unGroup(QGraphicsItem* item);
    bool canUnGroup();
    bool collectSelectedGroups();
    void rebuildGroupsFromRecords();
    bool showSelectedGroupProperty();
    QList<GroupControl*> getGroups() const { return m_document->getGroups(); }

    // ---- ScreenSceneMove.cpp: alignment ----------------------------------
    void alignSelectedCabinets(CabinetAlignMentType type);

    // ---- ScreenSceneClipboard.cpp: clipboard and deletion ----------------
    // The clipboard holds clones that are never shown; the scene owns them.
    void copyCabinets();
    void receiveCopiedItems(const QList<QGraphicsItem*>& items);
    // Whether the clipboard already holds copies of these items (they are
    // the clipboard, or the list it was last received from); only the
    // pointer values are compared.
    bool holdsCopiesOf(const QList<QGraphicsItem*>& items) const;
    void cutCabinets();
    void pasteCabinets();
    // False when nothing was pasted (empty clipboard, cabinet limit).
    bool pasteCopiedItems();
    void deleteSomethings();
    void clearScreen();

    // ---- ScreenSceneDevice.cpp: drop, device replacement, edit mode, blink 
    void deleteDeviceCabinets(DeviceBaseInfo* device);
    void replaceDevice(DeviceBaseInfo* oldDevice, DeviceBaseInfo* newDevice);
    void releaseDeviceCabinets(signed char deviceIndex, const QString& portName);
    void keepDeviceCabinetsOrigin(DeviceControl* frame, bool enter);
    // locate blinking
    void startBeacon(const QList<QGraphicsItem*>& items) { m_blink.start(items); }
    void stopBeacon() { m_blink.stop(); }
    bool isBeaconRunning() const { return m_blink.isRunning(); }
    QList<CabinetControl*> getBeaconCabinets() const { return m_beaconCabinets; }

signals:
    void sendInfoVisableChanged(bool visible);
    void receiveInfoVisableChanged(bool visible);
    void netportInfoVisableChanged(bool visible);
    void onlineStateVisableChanged(bool visible);
    void changSceneMode(SceneMode mode);
    void restoreViewSignal();
    void enableViewSignal(bool enable);
    void setSnaptoGrid(bool on);
    void setSnaptoCabinet(bool on);
    void setMoveStep(int step);
    void setMoveWidth(int width);
    void setMoveHeight(int height);
    void showPropertySignal(const QColor& gridColor, bool editDisabled, int moveWidth, int moveHeight);
    void updateStatusBarMessage(const QString& text, bool error);
    void signal_shrinkageScence();
    void signal_actionSelectALLTriggered();
    void signal_actionFitInTriggered();
    void signal_actionZoomInTriggered();
    void signal_actionZoomOutTriggered();
    void signal_readScannerConfigFile(CabinetInfo* cabinet);
    void signal_readScannerFirmware(CabinetInfo* cabinet);
    void signal_sysLanguageChanged(void* sender, const QString& language);
    void cutItemsSignal();
    void signal_clearFocus();
    void addCabinetsSignal();
    void sceneHasChangedSignal(QObject* scene);
    void addHaveDeviceCabinet(const StructCabinet& entry);
    void HaveDeviceCabinetCountChanged();
    void AddDeviceControlSignal(DeviceControl* frame);
    void paraUpdateCabinets(const QList<CabinetInfo*>& cabinets);
    void signal_keySpaceOperate();
    void signal_itemCopied(const QList<QGraphicsItem*>& items);
    void signal_cabinetRoteted(double angle);
    void signal_showGroupProperty(GroupControl* group);
    void signal_viewScaleChanged(double scale);
    void signal_showMultipleGroupProperty(bool multiple);
    void signal_screenDataChanged();
    void signal_selectPortChanged(const StructCabinet& port);
    void signal_cabinetPaste();
    void signal_movingCabinets(bool moving);
    void signal_clickedInScene();
    void signal_opControlPosChanged(const QPointF& pos);
    void signal_cutItemsFlagChanged(bool cut);
    void signal_setViewDefaultCursor();
    void signal_setBeaconStatus(const QList<CabinetInfo*>& cabinets, bool on, BeaconStatus status);
    void signal_openCurrPortMapping(DeviceBaseInfo* device, uchar port);
    void signal_sendScannerFirmware(const QList<CabinetInfo*>& cabinets);
    void signal_cabinetsInDeviceChanged(DeviceControl* frame);
    void signal_enterEditMode(DeviceControl* frame, bool enter);
    void signal_editModeChanged(OperateDeviceItemStatus status);
    void signal_deviceSelectChanged(OperateDeviceItemStatus status);
    void signal_deviceOffsetChange(DeviceControl* frame);
    void signal_showProcessDlgMovingCabinets(bool show);
    void signal_getCurrDeviceResolution(DeviceBaseInfo* device);
    void signal_removeDeviceControl(const QString& screenName, const DeviceBaseInfo& device);

public slots:
    // ScreenScene.cpp
    void showProperty();
    void restoreView();
    void enableScene(bool enable);
    void showLineCtrl(bool show);
    void showSendInfo(bool show);
    void showReciveInfo(bool show);
    void showNetPortInfo(bool show);
    void slot_shrinkageScence();
    void slot_shrinkChecked(bool checked) { m_menus.setShrinkChecked(checked); }
    void showOnlineState(bool show);
    void setShowType(SceneShowType type);
    void setMode(SceneMode mode);
    void enterAddLineMode(QGraphicsItem* item);
    void undoStackChangedSlot(int index);
    void slot_cutItemChanged(bool cut);
    void slot_setCurrDeviceResolution(const QSize& resolution);
    void slot_readCabinetPara();
    void slot_readCabinetFirmware();
    void viewScaleChanged(double scale);
    void heightLight(QGraphicsItem* item);
    void bringToTop(DeviceControl* frame);
    void bringToTop();
    void sendToBottom();
    void updateDragStatus(QGraphicsItem* item, bool entered, int unused);
    void cabinetPosChanged();
    void slot_selectCabinetsInDevice(DeviceControl* frame);
    void slot_currDeviceMoved(DeviceControl* frame, QPointF displacement, QPointF p1, QPointF p2);

    // ScreenSceneChains.cpp
    void cabinetDelLineAction();

    // ScreenSceneMove.cpp
    void slot_deviceCtrlMoveing(QList<QGraphicsItem*> cabinets, QPointF offset, QPointF start, QPointF end,
                                bool isUndo);
    // With capture, each cabinet outside a group is read into it just before
    // it moves.
    void moveCabinets(QList<QGraphicsItem*> cabinets, QPointF offset, QPointF start, QPointF end, bool isUndo,
                      RotationCentreKeeper* capture = nullptr);
    // The items follow the document's moves of its records.
    void followDocumentMoves();
    void followDocumentGroups();
    void followDocumentGroupMaking();
    void followDocumentWiring();
    void followDocumentLines();
    // The line from one cabinet to the other in the scene, else null.
    LineControl* lineBetween(CabinetId start, CabinetId end) const;
    void followDocumentReversal();
    void followDocumentFrames();
    // ScreenSceneAdd.cpp: cabinets in and out of the screen.
    void followDocumentCabinets();

    // ScreenSceneRotate.cpp
    void slot_groupRotationCenterPosChanged(RotationCenterControl* centerControl, bool isMovingCenterManually);
    void slot_cabinetRotationCenterPosChanged(RotationCenterControl* centerControl, bool finished);

    // ScreenSceneGroups.cpp
    void cabinetSetGroupAction();
    void cabinetUnGroupAction();
    void slot_setGroupProperty(GroupControl* group);
    void slot_addCabinetsToGroup(bool checked);
    void groupCabinetHaveDBClick(QGraphicsItem* item);

    // ScreenSceneClipboard.cpp
    void deleteAllAction();
    void disposeDropEvent(QGraphicsItem* target, StructCabinet dropped);

    // ScreenSceneDevice.cpp
    void updateCabinetPara();
    void slot_enterEditMode(DeviceControl* frame, bool isSetting);
    void slot_beaconStatusChanged() { m_blink.step(); }
    void slot_startBeaconStatus() { m_blink.startSelected(selectedItems()); }
    void slot_stopBeaconStatus() { m_blink.stopSelected(selectedItems()); }
    void slot_sendCabinetFirmware();
    void slot_currDeviceModeChanged(OperateDeviceItemStatus status);

protected:
    // ScreenSceneMenus.cpp
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    // ScreenSceneInput.cpp
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    // ScreenScene.cpp
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    // ScreenSceneMenus.cpp: builds the menus and connects their entries
    // (called once by initScene).
    void createMenus();

    // ScreenScene.cpp
    void forgetCabinetObject(QObject* object);
    void moveCabinetToFrame(CabinetControl* cabinet, DeviceControl* frame);
    // Connects the scene's display broadcasts to every placed cabinet
    // (through CabinetRelay).
    void relayToCabinets();
    // Takes a cabinet out of its device frame, dropping a frame left empty.
    void leaveDeviceFrame(CabinetControl* cabinet, DeviceControl* frame);
    // Takes a device frame out of the scene's list and the scene, and frees it.
    void destroyDeviceFrame(DeviceControl* frame);
    // removeItem, with the toolkit's list of top-level items in insertion
    // order first.
    void takeOutOfScene(QGraphicsItem* item);

    // ScreenSceneAdd.cpp
    // A cabinet of the add template on the current port, counted against
    // the quota.
    CabinetControl* createCabinetOfCurrentType();
    // Gives a cabinet the scene's display and snap settings.
    void applyDisplaySettings(CabinetControl* item);

    // ScreenSceneFile.cpp (draft parse + take-over helpers live there)
    bool takeOverLoadedRecords(const QList<CabinetInfo*>& records, bool cabinetLoading);

    // ScreenSceneWiring.cpp, ScreenScenePortLoad.cpp, ScreenSceneChains.cpp
    // The chain edits of this screen's document and wiring operation.
    ChainEditor chainEditor();
    // Undoable form of applyCurrentPort.
    void assignCurrentPortUndoable(CabinetControl* cabinet);

    // ScreenSceneInput.cpp
    // Stores the mode before announcing it, so that a handler reads the new
    // mode after the announcement also when no view is connected.
    void requestMode(SceneMode mode);
    // Left press on a cabinet's centre mark (port assignment, line mode).
    void pressOnCentreMark(CabinetControl* cabinet);
    // Whether a cabinet already is on the scene's current port.
    bool isOnCurrentPort(CabinetControl* cabinet) const;
    // Drops the pending line without leaving the line mode.
    void abandonPendingLine();
    // The pending line passing over centre marks links cabinets.
    void sweepPendingLine(const QPointF& scenePos);
    void finishFrameDrag();

    // ScreenSceneMove.cpp
    QList<QGraphicsItem*> selectedCabinetItems() const;
    // moveSelectionByKey over a selection the caller has already read.
    void moveSelectionByKey(int key, const QList<QGraphicsItem*>& selection);
    // Device frames of the cabinets, each once, in the cabinets' order.
    static QList<DeviceControl*> framesOf(const QList<QGraphicsItem*>& cabinets);

    // ScreenSceneRotate.cpp (also the move of ScreenSceneMove.cpp)
    // The cabinet owning a rotation-centre handle, as attached; checked
    // against the live cabinets before use.
    CabinetControl* cabinetOfHandle(RotationCenterControl* handle) const;
    // cabinetOfHandle(handle) == cabinet for the cabinet's own handle, with
    // one lookup instead of two for a cabinet in the scene (hot in a move of
    // thousands).
    bool ownsHandle(CabinetControl* cabinet, RotationCenterControl* handle) const;

    // ScreenSceneGroups.cpp
    // Connects a group's two signals to slot_setGroupProperty, once.
    void connectGroupSignals(GroupControl* group);

    // ScreenSceneClipboard.cpp
    // Deletes a cabinet, or every cabinet of a group, through undo commands.
    void deleteItem(QGraphicsItem* item);

    // ScreenSceneDevice.cpp
    // An item entering the screen (a paste, an undo or redo) while a frame
    // is edited is frozen like those that were there when the edit began;
    // one entering after the edit ended is enabled again.
    void followDeviceEditMode(QGraphicsItem* item);
    // (ScreenScene.cpp) The record of the one selected cabinet; with more,
    // none and the refusal on the status bar.
    CabinetInfo* singleSelectedRecord(const QString& refusal);

    // ---- identity and records ----
    // The screen's records, its identity and its undo stack.
    ScreenDocument* m_document = nullptr;
    QWidget* m_messageParent = nullptr;

    // ---- mode and current port ----
    SceneMode m_sceneMode = SelectMode;
    SceneShowType m_showType = SceneShowNormal;
    DeviceBaseInfo* m_currentDevice = nullptr; // owned
    qint16 m_currentDeviceIndex = -1;
    qint16 m_currentPortIndex = -1;
    QSize m_currentResolution = QSize(1920, 1080);
    // The current port entry and the add template in one record (maker, name,
    // physical sizes, weight, power, voltage, pitch; cabinetCount = available).
    StructCabinet m_currentPortInfo;
    QString m_addCabinetFilePath;
    // Maker and type name of the add template (the record has no such fields).
    QString m_addFactory;
    QString m_addCabinetName;
    bool m_addCabinetFlag = false; // the template comes from read-back cabinets
    QSize m_addCabinetSize = QSize(-1, -1);
    int m_addCabinetQuota = -1; // -1 unlimited
    CabinetControl* m_lastAddedCabinet = nullptr;
    LineControl* m_reversingLine = nullptr;
    quint16 m_cabinetCount = 0;
    quint16 m_maxCabinetNum = 0;

    // ---- shared input state ----
    LineControl* m_pendingLine = nullptr;
    CabinetControl* m_lineStartCabinet = nullptr;
    CabinetControl* m_lineEndCabinet = nullptr;
    bool m_keyHeld = false;
    bool m_arrowKeysReleased = true;
    QPointF m_contextPos;
    bool m_deviceEditMode = false;
    DeviceControl* m_currentDeviceControl = nullptr;
    bool m_frontView = true;
    bool m_groupDoubleClicked = false;
    bool m_cutPending = false;
    bool m_cabinetRemoved = false;
    bool m_chainHeadRemoved = false;

    // ---- stacking and display ----
    double m_bottomZValue = 0.8;
    double m_topZValue = 1.5;
    int m_selectionBatchDepth = 0;
    int m_frameBatchDepth = 0;
    QList<QPointer<DeviceControl>> m_batchedFrames;
    bool m_selectionBatchChanged = false;
    double m_zStep = 0.00001;
    double m_viewScale = 1.0;
    bool m_showSendInfo = false;
    bool m_showReciveInfo = false;
    bool m_showNetPortInfo = false;
    bool m_showOnlineState = false;
    bool m_showLines = true;
    bool m_showGrid = false;
    bool m_gridVisibleAtScale = true;
    QColor m_gridColor;
    bool m_snapToGrid = false;
    bool m_snapToCabinet = false;
    int m_moveStep = 0;
    int m_moveWidth = 0;
    int m_moveHeight = 0;
    bool m_autoLined = false;
    int m_gridExtentMargin = 20;

    // ---- locate blink ----
    QList<CabinetControl*> m_beaconCabinets;
    LocateBlink m_blink{m_beaconCabinets};

    // ---- lists ----
    // The cabinets this scene placed are listed by the document, in placing
    // order; the scene owns them (see the class comment).
    QList<QGraphicsItem*> m_selectedItems;     // working selection list
    QList<QGraphicsItem*> m_copiedItems; // owning clipboard clones
    QSet<GroupControl*> m_selectedGroups; // groups holding selected cabinets
    QList<QGraphicsItem*> m_movingItems;       // cabinets of a drag
    // Owners of the cabinets' rotation-centre handles (cabinetOfHandle).
    QHash<RotationCenterControl*, CabinetControl*> m_handleOwners;
    // The toolkit's list of top-level items is in insertion order until the
    // next event-loop turn (takeOutOfScene).
    bool m_insertionOrderRestored = false;

    // ---- owned auxiliary objects ----
    OpacityControl* m_canvasItem = nullptr;
    CabinetsSelectRectControl* m_selectRectItem = nullptr;
    SceneMenus m_menus;

    // ---- topic state ----
    // Mutable: the const readers of the selection share it.
    mutable SelectionCache m_selectionCache{this};
    LastLoad m_lastLoad;
    WiringOperation m_wiring{m_document};
    CabinetRelay m_relay{m_document};
    LineOrder m_lineOrder;
    GeometryMacro m_geometryMacro{m_document};
    PointerPress m_press;
    CabinetDrag m_cabinetDrag;
    LeverDrag m_leverDrag;
    EditModeOrigin m_editModeOrigin;
    // Freed with the scene, after everything its destructor frees: half lines
    // and old clipboard clones that commands or other screens may still hold.
    ChainLineRecords m_lineRecords;
    ClipboardKeeper m_clipboard;
    // A deleted cabinet's place and turn's origin (its own coordinates),
    // while a step holds it out of the screen.
    struct HeldCabinet
    {
        QPointF position;
        QPointF rotationCentre;
    };
    QHash<CabinetId, HeldCabinet> m_heldCabinets;
};
