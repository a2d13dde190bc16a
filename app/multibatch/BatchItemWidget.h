#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <QUuid>

#include <functional>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QToolButton;
class RenameBatchItemDialog;

// One row of the batch list: show check box, name, fix and delete buttons
// and a menu with Delete and Rename. It keeps its own copy of the batch's
// states and reports every action by a signal; it never touches the model.
class BatchItemWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int RowWidth = 243;
    static constexpr int RowHeight = 40;
    static constexpr int SelectDelayMs = 200;
    // Runs the context menu at a global position; tests answer it without a
    // modal loop. Returns the chosen action or null.
    using MenuRunner = std::function<QAction*(QMenu*, const QPoint&)>;
    static MenuRunner setMenuRunner(MenuRunner runner);

    explicit BatchItemWidget(QWidget* parent = nullptr);
    ~BatchItemWidget() override;

    void setBatchName(const QString& name);
    QString batchName() const { return m_batchName; }
    QUuid uuid() const { return m_uuid; }
    void setUuid(const QUuid& uuid) { m_uuid = uuid; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setFixed(bool fixed);
    bool isFixed() const { return m_fixed; }
    void setFixBtnVisible(bool visible);
    void setDelBtnDisabled(bool disabled);
    void setLocked(bool locked) { m_locked = locked; }
    bool isLocked() const { return m_locked; }
    bool isEditing() const { return m_editing; }
    void setBatchNameList(const QStringList& names);
    void retranslateUi();

    QLineEdit* lineEdit() const { return m_lineEdit; }
    QCheckBox* checkBox() const { return m_checkBox; }
    QToolButton* fixButton() const { return m_fixButton; }
    QToolButton* delButton() const { return m_delButton; }
    QMenu* menu() const { return m_menu; }
    RenameBatchItemDialog* renameDialog() const { return m_renameDialog; }
    // The line edit's widths without and with the two buttons.
    static int nameWidth(bool withButtons);

signals:
    void signal_selectedCurrentItem(BatchItemWidget* item);
    void signal_fixBtnClicked(BatchItemWidget* item);
    void signal_delBtnClicked(BatchItemWidget* item);
    void signal_checkBoxClicked(BatchItemWidget* item);
    void signal_batchItemNameChanged(QString name, BatchItemWidget* item);
    void signal_batchItemsName(BatchItemWidget* item);

public slots:
    void slot_fixBtnClicked();
    void slot_delBtnClicked();
    void slot_checkBoxClicked();
    void slot_lineEditReturnPressed();
    void slot_delActionTriggered();
    void slot_renameActionTriggered();
    void slot_lineEditDoubleClickTimeOut();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initWidgets();
    void initMenu();
    void setLook(const QString& look);
    void refreshStyle();

    QUuid m_uuid;
    QString m_batchName;
    bool m_selected = false;
    bool m_checked = false;
    bool m_fixed = false;
    bool m_locked = false;
    bool m_doubleClicked = false;
    bool m_editing = false;
    QStringList m_names;
    QString m_styleSheet;
    QCheckBox* m_checkBox = nullptr;
    QLineEdit* m_lineEdit = nullptr;
    QToolButton* m_fixButton = nullptr;
    QToolButton* m_delButton = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_delAction = nullptr;
    QAction* m_renameAction = nullptr;
    RenameBatchItemDialog* m_renameDialog = nullptr;
};
