#pragma once

#include "BatchNameDialog.h"

// Asks for a new name of an existing batch, which may keep its own.
class RenameBatchItemDialog : public BatchNameDialog
{
    Q_OBJECT

public:
    explicit RenameBatchItemDialog(QWidget* parent = nullptr);

    // Stored as the current name and shown.
    void setBatchName(const QString& name);
    QString currentBatchName() const { return m_currentName; }
    void retranslateUi();

protected:
    const QString* currentName() const override { return &m_currentName; }

private:
    QString m_currentName;
};
