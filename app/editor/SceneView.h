#pragma once

#include "EditorTypes.h"
#include "StructCabinet.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

class CabinetInfo;
class DeviceBaseInfo;
class DeviceControl;
class GraphicsView;
class QAction;
class QGraphicsItem;
class QLabel;
class QTimer;
class QToolButton;
class QUndoGroup;
class ScreenScene;

// The editor widget of one screen: a small tool bar above a GraphicsView that
// shows the screen's ScreenScene. It owns the scene, zooms and mirrors the
// picture, keeps the tool bar in step with the scene and relays the scene's
// signals to the main window.
class SceneView : public QFrame
{
    Q_OBJECT

public:
    // screenFilePath: the screen file the scene loads; empty for a new screen.
    SceneView(quint8 screenIndex, const QString& screenFilePath, quint8 flag);
    ~SceneView() override;

    ScreenScene* getScreenScene() const;
    GraphicsView* getGraphicsView() const;

    // Zoom: the scale is e^(zoomLevel / 50).
    void zoomIn(int step);
    void zoomOut(int step);
    void zoomTofit();
    double getZoomLevel() const;
    double getZoomScale() const;
    // A fit that would enlarge past 1:1 uses 0.6 while this is set.
    bool isFitLimited() const;
    void setFitLimited(bool limited);

    // 1 back view (mirrored left to right), anything else the front view.
    void setViewModel(int model);
    int getViewModel() const;
    bool isFrontView() const;

    // Wires the current port's cabinets in a pattern; mirrored in back view.
    void setConnectLineType(LineConnectType type);

    void Undo(int steps);
    void Redo(int steps);

    void updateToolButtonState();
    void retranslateUi();
    // Rewrites the zoom read-out over the picture and passes the scale to the scene.
    void updateScaleText();
    QString getScaleText() const;

    // No cabinet item in the scene (its placement area and selection frame do not count).
    bool isSceneEmpty() const;
    bool isEditDisabled() const;
    QList<CabinetInfo*> getSceneCabinets() const;
    QList<CabinetInfo*> getSceneSelectedCabients() const;
    // The scene's frame of the device with the same type, communication port and index.
    DeviceControl* deviceControl(DeviceBaseInfo* device) const;
    OperateDeviceItemStatus getOperateButtonState() const;

public slots:
    // The viewport takes its mode's cursor again (a device frame's hand
    // would otherwise outlive the pointer leaving the view over it).
    void slot_setDefaultCursor();
    void setShowGrid(bool show);
    void setSnapToGrid(bool snap);
    void setSnapToCabinet(bool snap);
    void setMoveStep(int step);
    void setMoveWidth(int width);
    void setMoveHeight(int height);
    void setGridColor(QColor color);
    void setShowCabinetSendInfo(bool show);
    void setShowCabinetReciveInfo(bool show);
    void setShowCabinetPortInfo(bool show);
    void setShowOnlineState(bool show);
    void setAutoLined(bool autoLined);
    void setCabinetPos(QPointF pos);
    void setCabinetRotation(double angle);
    void setCabinetRotateType(enumRotatePoint point);
    void setAddCabinetSize(QSize size, int quota);
    void setAddCabinetSize(QSize size);
    void setAddCabinetInfo(QString factory, QString cabinetName, float cabinetsize, float cabinetHsize,
                           float cabinetweight, int cabinetpower, int cabinetVoltage, float cabinetPointspace);
    void setAddHavedCabinet(bool flag, StructCabinet cabinet);
    void setAddCabinetFlag(bool flag);
    void setSelecteAll();
    void deleteSomethings();
    QList<QGraphicsItem*> copyCabinets();
    void pasteCabinets(QList<QGraphicsItem*> items);
    void setGroup();
    void unGroup();
    void deleteLine();
    void revolveLine();
    void cancelAddLine();
    void releaseDeviceCabinets(quint8 deviceIndex, QString portName);
    void setAllCabinetsOnline(bool online);
    void setAddRowFlag(bool flag);

    void restoreView();
    void setEnableView(bool disabled);
    void setSceneMode(SceneMode mode);
    void sceneSelectedChangedEvent();
    void sceneShowInfoChanged(bool show);
    void sceneAddCabinet();
    void showSceneProperty(QColor gridColor, bool editDisabled, int gridWidth, int gridHeight);
    void getCabinetsForUpdatingPara(QList<CabinetInfo*> cabinets);
    void canUndoSlot(bool canUndo);
    void canRedoSlot(bool canRedo);
    void slot_enterEditMode(DeviceControl* device, bool editing);
    void slot_keySpaceOperate();
    void slot_clearFocus();
    void slot_cabinetPaste();
    void slot_enterEditOperateSceneBtnState(OperateDeviceItemStatus status);
    void slot_devChangeOperateSceneBtnState(OperateDeviceItemStatus status);

    void slot_undoToolButtonClicked();
    void slot_redoToolButtonClicked();
    void slot_zoominToolButtonClicked();
    void slot_zoomoutToolButtonClicked();
    void slot_zoomToFitToolButtonClicked();
    void slot_restoreToolButtonClicked();
    void slot_copyToolButtonClicked();
    void slot_pasteToolButtonClicked();
    void slot_selectAllToolButtonClicked();
    void slot_deleteToolButtonClicked();
    void slot_setGroupToolButtonClicked();
    void slot_unGroupToolButtonClicked();
    void slot_alignmentToolButtonClicked();
    void slot_operateSceneBtnClicked();
    void slot_startTimer();
    void slot_stopTimer();

protected:
    bool event(QEvent* event) override;

signals:
    void scaleChanged(double scale = 1.0);
    void updateMainAction();
    void cancelAddCabinetMode();
    void sceneProperty(QColor gridColor, bool editDisabled, int gridWidth, int gridHeight);
    void selectedChanged(QObject* view, QList<DeviceBaseInfo*> devices, QList<CabinetInfo*> cabinets);
    void setCutItems(QList<QGraphicsItem*> items);
    void updateCabinetsPara(QList<CabinetInfo*> cabinets);
    void updateStatusBarMessage(QString text, bool error);
    void signal_copyToolButtonClicked();
    void signal_pasteToolButtonClicked();
    void signal_alignmentToolButtonClicked();
    void signal_deviceEnterEditMode(DeviceControl* device, bool editing);
    void signal_operateSceneBtnClicked(OperateDeviceItemStatus status);

private:
    void buildToolBar();
    QToolButton* addToolButton(const char* objectName);
    void connectScene();
    void applyZoom();
    void setOperateButtonLook(OperateDeviceItemStatus status);
    void placeCurrentDeviceLabels();

    GraphicsView* m_graphicsView = nullptr;
    ScreenScene* m_screenScene = nullptr;
    double m_zoomLevel = 1.0;
    double m_zoomScale = 1.0;
    int m_fitMargin = 200;
    int m_fitMaxSize = 3000;
    int m_viewModel = 0;
    bool m_allSelected = false;
    bool m_canUndo = false;
    bool m_canRedo = false;
    bool m_fitLimited = true;
    QList<QGraphicsItem*> m_selectedCabinetItems;
    QList<CabinetInfo*> m_selectedCabinetInfos;
    QLabel* m_scaleLabel = nullptr;
    bool m_addRowFlag = false;
    QUndoGroup* m_undoGroup = nullptr;
    QFrame* m_toolBarFrame = nullptr;
    OperateDeviceItemStatus m_operateButtonState = OperateOffset;
    bool m_deviceEditing = false;
    QTimer* m_zoomInTimer = nullptr;
    QTimer* m_zoomOutTimer = nullptr;
    QString m_styleSheet;
    bool m_styleApplied = false;

    QToolButton* m_undoButton = nullptr;
    QToolButton* m_redoButton = nullptr;
    QToolButton* m_zoomInButton = nullptr;
    QToolButton* m_zoomOutButton = nullptr;
    QToolButton* m_zoomToFitButton = nullptr;
    QToolButton* m_restoreButton = nullptr;
    QToolButton* m_copyButton = nullptr;
    QToolButton* m_pasteButton = nullptr;
    QToolButton* m_selectAllButton = nullptr;
    QToolButton* m_deleteButton = nullptr;
    QToolButton* m_setGroupButton = nullptr;
    QToolButton* m_unGroupButton = nullptr;
    QToolButton* m_alignmentButton = nullptr;
    QToolButton* m_operateButton = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_selectAllAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;
};
