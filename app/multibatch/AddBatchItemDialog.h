#pragma once

#include "BatchNameDialog.h"

// Asks for the name of a new batch.
class AddBatchItemDialog : public BatchNameDialog
{
    Q_OBJECT

public:
    explicit AddBatchItemDialog(QWidget* parent = nullptr);

    void setBatchName(const QString& name);
    void retranslateUi();

protected:
    // Return and Enter check the name, then go on to the dialog's own handling.
    void keyPressEvent(QKeyEvent* event) override;
};
