#include "OutPutSecondScreenWidget.h"

#include "DeviceSendCardParas.h"
#include "KRelayPanelSupport.h"
#include "outputParas.h"

#include "CheckBoxEx.h"

#include <QVBoxLayout>

OutPutSecondScreenWidget::OutPutSecondScreenWidget(QWidget* parent) : QFrame(parent)
{
    m_pShowBox = new CheckBoxEx(this);
    m_pShowBox->setFixedWidth(200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 0, 0);
    layout->addWidget(m_pShowBox);
    connect(m_pShowBox, &QAbstractButton::clicked, this, &OutPutSecondScreenWidget::signals_cutCheckedClicked);
    updateLanguage();
}

void OutPutSecondScreenWidget::setDeviceParas(DeviceSendCardParas* paras)
{
    m_pParas = paras;
    if (paras && paras->getOutputParas())
        m_pShowBox->setChecked(paras->getOutputParas()->isShowPipParas());
}

void OutPutSecondScreenWidget::savePipParas()
{
    if (KRelayPanelSupport::isOnline())
        return;
    DeviceSendCardParas* current = KRelayPanelSupport::currentParas();
    if (current && current->getOutputParas())
        current->getOutputParas()->setShowPipParas(this, m_pShowBox->isChecked());
}

void OutPutSecondScreenWidget::updateLanguage()
{
    m_pShowBox->setText(tr("启用副画面"));
}
