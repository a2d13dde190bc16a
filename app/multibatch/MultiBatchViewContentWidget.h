#pragma once

#include "MultiBatchAreaRules.h"
#include "MultiBatchAreaStates.h"

#include <QFrame>
#include <QList>
#include <QRect>
#include <QSet>
#include <QUuid>
#include <QVector>

#include <memory>
#include <vector>

class CabinetInfo;
class LampPanelInfo;
class MultiBatchGraphicsItem;
class MultiBatchGraphicsScene;
class MultiBatchGraphicsView;
class QAction;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;
class ScanBoardSelectedAreaInfo;
class SingleBatchData;

// One screen's page of the multi-batch window: its cabinets in a zoomable
// view, where the operator marks the selected batch's sample and apply
// areas, whole cabinets or cells of one cabinet's detail view. The areas
// live in the batch model; the page keeps no copy.
class MultiBatchViewContentWidget : public QFrame
{
    Q_OBJECT

public:
    explicit MultiBatchViewContentWidget(QWidget* parent = nullptr);
    ~MultiBatchViewContentWidget() override;

    void setCabinets(const QList<CabinetInfo*>& cabinets);
    void setScreenName(const QString& name) { m_screenName = name; }
    QString screenName() const { return m_screenName; }
    void setAdjustmentStarted(bool started) { m_adjustmentStarted = started; }
    // For a run already under way: the area buttons give way to a notice and
    // no area operation is offered.
    void setRunningMode();
    bool isRunningMode() const { return m_runningMode; }
    void resetToScreenView() { showScreenView(); }
    void clearItemSelection();
    void updateAllItemAreaStates();

    void showScreenView();
    void setAddToSampleAreaEnabled(bool enabled, bool onScreenScene);
    void setRemoveSampleAreaEnabled(bool enabled, bool onScreenScene);
    void setAddToApplyAreaEnabled(bool enabled, bool onScreenScene);
    void setRemoveApplyAreaEnabled(bool enabled, bool onScreenScene);
    QList<ScanBoardSelectedAreaInfo*> getAreasOfScreen(const QList<ScanBoardSelectedAreaInfo*>& areas) const;
    QList<ScanBoardSelectedAreaInfo*> getAreasOfCabinet(CabinetInfo* cabinet,
                                                        const QList<ScanBoardSelectedAreaInfo*>& areas) const;
    void createAreaCells(int areaWidth, int areaHeight, int cabinetWidth, int cabinetHeight);
    QList<QRect> getAreaRects(QList<ScanBoardSelectedAreaInfo*> areas, bool adjustedOnly) const;
    void showBatchAreaStates(SingleBatchData* batch, int sampleState, int applyState);
    void refreshSelectedBatchAreas();
    void refreshAllAreaStates();
    // refreshAllAreaStates() and then updateAllItemAreaStates(), in one walk
    // over the areas and one over the items; the items end as after both.
    void refreshAllStates();
    void updateItemAreaState(MultiBatchGraphicsItem* item, CabinetInfo* cabinet);
    void zoomIn() { slot_zoominToolButtonClicked(); }
    void retranslateUi();

    // For the window and tests.
    MultiBatchGraphicsScene* screenScene() const { return m_screenScene; }
    MultiBatchGraphicsScene* detailScene() const { return m_detailScene; }
    MultiBatchGraphicsView* screenView() const { return m_screenView; }
    MultiBatchGraphicsView* detailView() const { return m_detailView; }
    bool isScreenView() const { return m_isScreenView; }
    double zoomLevel() const { return m_zoomLevel; }
    double currentScale() const { return m_currentScale; }
    CabinetInfo* detailCabinet() const { return m_detailCabinet; }
    MultiBatchGraphicsItem* detailItem() const { return m_detailItem; }
    QList<QPushButton*> areaButtons() const;
    QToolButton* zoomInButton() const { return m_zoomIn; }
    QToolButton* zoomOutButton() const { return m_zoomOut; }
    QToolButton* restoreButton() const { return m_restore; }
    QToolButton* returnButton() const { return m_return; }
    QSpinBox* widthSpinBox() const { return m_wSpin; }
    QSpinBox* heightSpinBox() const { return m_hSpin; }
    QString receiveCardText() const;
    // Whether a cabinet item still opens the detail view on a double-click.
    bool opensDetail(MultiBatchGraphicsItem* item) const;

signals:
    void signal_selectArea(QList<QRect> rects);

public slots:
    void slot_selectAllToolButtonClicked();
    void slot_zoominToolButtonClicked();
    void slot_zoomoutToolButtonClicked();
    void slot_zoomToFitToolButtonClicked();
    void slot_restoreToolButtonClicked();
    void slot_startTimer();
    void slot_stopTimer();
    void slot_returnToolButtonClicked();
    void slot_wSpinBoxEditingFinished();
    void slot_hSpinBoxEditingFinished();
    void slot_addToSmapleAreaClicked();
    void slot_removeSampleAreaClicked();
    void slot_addToApplyAreaClicked();
    void slot_removeApplyAreaClicked();
    void slot_itemDoubleClick(MultiBatchGraphicsItem* item, CabinetInfo* cabinet);
    void slot_itemSelected();

private:
    // The areas of the selected and of the other batches by card, built once per refresh.
    struct AreaIndexes
    {
        MultiBatchAreaRules::AreaIndex samples;
        MultiBatchAreaRules::AreaIndex applies;
        MultiBatchAreaRules::AreaIndex others;
    };
    AreaIndexes areaIndexes() const;
    // Target states of the drawn samples, the drawn applies and the adjusted ones of both.
    void paintAreaStates(const QList<const QList<ScanBoardSelectedAreaInfo*>*>& samples,
                         const QList<const QList<ScanBoardSelectedAreaInfo*>*>& applies,
                         const QVector<int>& targetStates);
    // Several such groups (of distinct target states) in one pass over the items.
    struct AreaGroup
    {
        QList<const QList<ScanBoardSelectedAreaInfo*>*> samples;
        QList<const QList<ScanBoardSelectedAreaInfo*>*> applies;
        QVector<int> targetStates;
    };
    void paintAreaStates(const QVector<AreaGroup>& groups);
    void updateItemAreaState(MultiBatchGraphicsItem* item, CabinetInfo* cabinet, const AreaIndexes& indexes);
    void initToolBar();
    void initAreaSizeBar();
    void initViews();
    MultiBatchGraphicsView* currentView() const;
    MultiBatchGraphicsScene* currentScene() const;
    void applyZoom();
    void updateZoomControls();
    void rereadSelectedBatch();
    QList<SingleBatchData*> otherBatches() const;
    void setOperations(bool addToSample, bool addToApply, bool removeSample, bool removeApply, bool onScreenScene);
    void setDetailForwarding(MultiBatchGraphicsItem* item, bool forwarded);
    void addArea(bool sample);
    void removeAreas(bool sample);
    bool anyAreaOnCabinet(CabinetInfo* cabinet) const;
    void updateSpinBoxesForDetail();
    QList<MultiBatchGraphicsItem*> selectedItems() const;

    QFrame* m_toolBar = nullptr;
    QFrame* m_areaSizeBar = nullptr;
    MultiBatchGraphicsView* m_screenView = nullptr;
    MultiBatchGraphicsScene* m_screenScene = nullptr;
    MultiBatchGraphicsView* m_detailView = nullptr;
    MultiBatchGraphicsScene* m_detailScene = nullptr;
    double m_zoomLevel = 1.0;
    double m_currentScale = 1.0;
    QTimer* m_zoomInTimer = nullptr;
    QTimer* m_zoomOutTimer = nullptr;
    bool m_isScreenView = true;
    CabinetInfo* m_detailCabinet = nullptr;
    MultiBatchGraphicsItem* m_detailItem = nullptr;
    QUuid m_selectedUuid;
    SingleBatchData* m_selectedBatch = nullptr;
    QString m_screenName;
    bool m_adjustmentStarted = false;
    bool m_runningMode = false;
    MultiBatchAreaStates m_areaStates;
    // The cells of the grid shown; the items refer to them.
    std::vector<std::unique_ptr<LampPanelInfo>> m_cells;

    QToolButton* m_return = nullptr;
    QLabel* m_returnSplit = nullptr;
    QToolButton* m_zoomIn = nullptr;
    QToolButton* m_zoomOut = nullptr;
    QToolButton* m_fit = nullptr;
    QToolButton* m_restore = nullptr;
    QToolButton* m_selectAll = nullptr;
    QAction* m_selectAllAction = nullptr;
    QPushButton* m_addSample = nullptr;
    QPushButton* m_removeSample = nullptr;
    QPushButton* m_addApply = nullptr;
    QPushButton* m_removeApply = nullptr;
    QLabel* m_runningLabel = nullptr;
    QLabel* m_receiveCardLabel = nullptr;
    QLabel* m_receiveCardValue = nullptr;
    QLabel* m_xValue = nullptr;
    QLabel* m_yValue = nullptr;
    QLabel* m_wValue = nullptr;
    QLabel* m_hValue = nullptr;
    QLabel* m_areaSizeLabel = nullptr;
    QSpinBox* m_wSpin = nullptr;
    QSpinBox* m_hSpin = nullptr;
};
