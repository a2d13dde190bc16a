#include "OutPutCustomWidget.h"

#include "DeviceSendCardParas.h"
#include "ScalingParas.h"
#include "infoParas.h"
#include "outputParas.h"

#include <QLabel>
#include <QVBoxLayout>

OutPutCustomWidget::OutPutCustomWidget(QWidget* parent) : QFrame(parent)
{
    m_pLabel = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLabel);
    updateLanguage();
}

void OutPutCustomWidget::setDeviceParas(DeviceSendCardParas* paras)
{
    m_pParas = paras;
}

void OutPutCustomWidget::resetWindowToOutput()
{
    if (!m_pParas || !m_pParas->getOutputParas() || !m_pParas->getInfoParas())
        return;
    ScalingParas* scaling = m_pParas->getOutputParas()->getScalingParas();
    if (!scaling)
        return;
    scaling->setWindowRect(this, QRectF(0, 0, m_pParas->getInfoParas()->getResolutionWidth(),
                                        m_pParas->getInfoParas()->getResolutionHeight()));
}

void OutPutCustomWidget::updateLanguage()
{
    m_pLabel->setText(tr("在布局视图中调整输出窗口"));
}
