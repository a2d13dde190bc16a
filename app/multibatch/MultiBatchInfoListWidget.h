/*
 * Declares a frame that shows batches as rows and reports to the rest of the window through
 * signals. User actions arrive as slots, and those about one row carry that row's pointer. Private
 * helpers build the title, scroll area and button parts, add or clear rows, and keep the
 * select-all look. The row list holds the order, while names sit in a separate map keyed by the
 * same pointers.
 */
#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QUuid>

// Only pointers are used below, so these declarations suffice; code that calls into a row or the
// dialog must include its header.
class AddBatchItemDialog;
class BatchItemWidget;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The batch list: the only place where batches are created, named, removed,
// chosen as the current batch and switched on for display. Rows and model
// batches are linked by UUID alone.
class MultiBatchInfoListWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int ListWidth = 243;

    explicit MultiBatchInfoListWidget(QWidget* parent = nullptr);
    ~MultiBatchInfoListWidget() override;

    void requestRectListShow();
    void setBatchOperationsDisabled(bool disabled);
    bool isCurrentItemEditing() const;
    QStringList otherBatchNames() const;
    void loadRunningBatches();
    void reloadBatchItems();
    void retranslateUi();

    // Returns a copy of the list, though the pointers in it are the live rows. Changing the copy
    // leaves the widget's own list alone.
    QList<BatchItemWidget*> rows() const { return m_rows; }
    AddBatchItemDialog* addDialog() const { return m_addDialog; }
    QToolButton* addButton() const { return m_addButton; }
    QToolButton* resetButton() const { return m_resetButton; }
    QToolButton* selectAllButton() const { return m_selectAllButton; }
    QWidget* contentFrame() const { return m_content; }

signals:
    void signal_updateItemColorValue();
    void signal_useIsFixUpdateParamWidget(bool fixed);
    void signal_updateAreaState();
    void signal_updateAdjustValue();
    void signal_rectListShow();

public slots:
    void slot_addBtnClicked();
    void slot_resetBtnClicked();
    void slot_selectAllBtnClicked();
    void slot_selectedCurrentItem(BatchItemWidget* item);
    void slot_fixBtnClicked(BatchItemWidget* item);
    void slot_delBtnClicked(BatchItemWidget* item);
    void slot_checkBoxClicked(BatchItemWidget* item);
    void slot_batchItemNameChanged(QString name, BatchItemWidget* item);
    void slot_batchItemsName(BatchItemWidget* item);

private:
    void initUi();
    void initTitleFrame();
    void initContentArea();
    void initSplitLine();
    void initButtonFrame();
    void initDefaultBatchItems();
    BatchItemWidget* addBatchItem(const QString& name, bool existing, const QUuid& uuid);
    void clearBatchItems();
    void takeLastRow();
    void connectRow(BatchItemWidget* row);
    void resizeContent();
    bool isMixed() const;
    void setSelectAllLook(bool allSelected);
    void updateSelectAllButton();
    void ensureCurrentItem();
    void makeCurrent(BatchItemWidget* row);
    void writeDisplay(BatchItemWidget* row);
    void rowsFromModel();

    QList<BatchItemWidget*> m_rows;
    // Iterating this map follows pointer values, not the order on screen; use m_rows for that. A
    // deleted row must leave both containers.
    QMap<BatchItemWidget*, QString> m_names;
    // Null until it is set, so a caller of addDialog() has to check.
    AddBatchItemDialog* m_addDialog = nullptr;
    bool m_allSelected = false;
    QString m_styleSheet;
    int m_nextNumber = 3;

    QFrame* m_titleFrame = nullptr;
    QLabel* m_titleLabel = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QFrame* m_content = nullptr;
    QVBoxLayout* m_rowLayout = nullptr;
    QLabel* m_splitLine = nullptr;
    QFrame* m_buttonFrame = nullptr;
    QToolButton* m_addButton = nullptr;
    QToolButton* m_resetButton = nullptr;
    QToolButton* m_selectAllButton = nullptr;
};
