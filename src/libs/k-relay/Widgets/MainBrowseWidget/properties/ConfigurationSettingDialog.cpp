#include "ConfigurationSettingDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ConfigurationSettingDialog::ConfigurationSettingDialog(QWidget* parent) : QDialog(parent)
{
    m_pLabel = new QLabel(this);
    m_pBox = new QComboBox(this);
    for (const char* text : {"1x1", "1x2", "1x3", "2x1", "2x2", "3x1", "4x1"})
        m_pBox->addItem(QString::fromLatin1(text));
    m_pBox->setCurrentIndex(DefaultArrangement);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pLabel);
    row->addWidget(m_pBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    updateLanguage();
}

void ConfigurationSettingDialog::setParams(int links, int arrangement)
{
    m_iLinks = links;
    m_pBox->setCurrentIndex(arrangement >= 0 && arrangement < ArrangementCount ? arrangement : DefaultArrangement);
}

int ConfigurationSettingDialog::getArrangement() const
{
    return m_pBox->currentIndex();
}

void ConfigurationSettingDialog::updateLanguage()
{
    setWindowTitle(tr("排列方式"));
    m_pLabel->setText(tr("排列方式"));
}
