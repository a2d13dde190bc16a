/*
 * Supplies the wording and the key handling for a batch's name on top of the general name dialog.
 */
#include "AddBatchItemDialog.h"

#include <QKeyEvent>
#include <QLineEdit>

AddBatchItemDialog::AddBatchItemDialog(QWidget* parent)
    : BatchNameDialog(parent, QStringLiteral("AddBatchItemDialog"))
{
    retranslateUi();
}

void AddBatchItemDialog::retranslateUi()
{
    setTexts(tr("批次名称"), tr("批次名称："));
}

void AddBatchItemDialog::setBatchName(const QString& name)
{
    m_nameEdit->setText(name);
}

void AddBatchItemDialog::keyPressEvent(QKeyEvent* event)
{
    // The main and the keypad Enter have different key codes, so both are tested.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        slot_confirmBtnClicked();
    BatchNameDialog::keyPressEvent(event);
}
