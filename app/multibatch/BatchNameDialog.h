#pragma once

#include "EdgelessDialog.h"

#include <QStringList>

class LabelEx;
class QLineEdit;
class QPushButton;

// What the add and rename dialogs of a batch name share: the name row, the
// two buttons and the check of the batch name rules on OK.
class BatchNameDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    static constexpr int MaxNameLength = 32;

    QString batchName() const;
    void setBatchNameList(const QStringList& names);
    QStringList batchNameList() const { return m_names; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* cancelDialogButton() const { return m_cancel; }

public slots:
    void slot_confirmBtnClicked();

protected:
    // A current name makes it the rename form: a batch may keep its own name.
    BatchNameDialog(QWidget* parent, const QString& objectName);
    void initUi();
    void setTexts(const QString& title, const QString& label);
    virtual const QString* currentName() const { return nullptr; }

    QLineEdit* m_nameEdit = nullptr;

private:
    LabelEx* m_label = nullptr;
    QPushButton* m_confirm = nullptr;
    QPushButton* m_cancel = nullptr;
    QStringList m_names;
};
