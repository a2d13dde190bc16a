/*
 * Supplies the rename captions to the shared name dialog and shows the batch's existing name,
 * keeping it for currentName().
 */
#include "RenameBatchItemDialog.h"

#include <QLineEdit>

RenameBatchItemDialog::RenameBatchItemDialog(QWidget* parent)
    : BatchNameDialog(parent, QStringLiteral("RenameBatchItemDialog"))
{
    retranslateUi();
}

void RenameBatchItemDialog::retranslateUi()
{
    setTexts(tr("批次重命名"), tr("重命名："));
}

void RenameBatchItemDialog::setBatchName(const QString& name)
{
    m_currentName = name;
    m_nameEdit->setText(name);
}
