#include "BrowseFnKeysWidget.h"

#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "FnParas.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "ToolDialogApply.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace krelay {

BrowseFnKeysWidget::BrowseFnKeysWidget(QWidget* parent)
    : ToolDialogFrame(ToolDialogRules::Dialog::FnKeys, parent)
{
    setObjectName(QStringLiteral("BrowseFnKeysWidget"));
    body()->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    m_pPrompt = new QLabel(body());
    // The radios elide to their width when the text is set: the width first.
    for (int code = 0; code < 4; ++code) {
        m_pChoices[code] = new RadioButtonEx(body());
        // At least the design's width, more for a longer caption.
        m_pChoices[code]->setMinimumWidth(150);
    }
    m_pChoices[0]->setChecked(true);
    auto* first = new QHBoxLayout;
    first->setSpacing(40);
    first->setContentsMargins(35, 0, 0, 0);
    first->addWidget(m_pChoices[0]);
    first->addWidget(m_pChoices[1]);
    first->addStretch();
    auto* second = new QHBoxLayout;
    second->setSpacing(40);
    second->setContentsMargins(35, 0, 0, 0);
    second->addWidget(m_pChoices[2]);
    second->addWidget(m_pChoices[3]);
    second->addStretch();
    auto* layout = new QVBoxLayout(body());
    layout->setSpacing(0);
    layout->setContentsMargins(40, 30, 40, 0);
    layout->addWidget(m_pPrompt);
    layout->addSpacing(30);
    layout->addLayout(first);
    layout->addSpacing(15);
    layout->addLayout(second);
    layout->addStretch();

    m_pConfirmButton = addBottomButton(tr("确定"), true);
    m_pCancelButton = addBottomButton(tr("取消"), false);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &BrowseFnKeysWidget::slot_confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::close);
    updateLanguage();
}

BrowseFnKeysWidget::~BrowseFnKeysWidget() = default;

void BrowseFnKeysWidget::updateLanguage()
{
    setTitleText(tr("Fn键配置"));
    m_pPrompt->setText(tr("将Fn键配置为:"));
    m_pChoices[1]->setText(tr("锁定"));
    m_pChoices[0]->setText(tr("黑屏"));
    m_pChoices[2]->setText(tr("正常显示"));
    m_pChoices[3]->setText(tr("开启双画面"));
    m_pConfirmButton->setText(tr("确定"));
    m_pCancelButton->setText(tr("取消"));
    fitWidth(spec().width);
}

RadioButtonEx* BrowseFnKeysWidget::choiceButton(int code) const
{
    return code >= 0 && code < 4 ? m_pChoices[code] : nullptr;
}

int BrowseFnKeysWidget::checkedCode() const
{
    for (int code = 0; code < 4; ++code) {
        if (m_pChoices[code]->isChecked())
            return code;
    }
    return -1;
}

void BrowseFnKeysWidget::setCurrentDevice(DeviceSendCardParas* paras)
{
    if (!paras || !paras->getFnParas())
        return;
    m_pParas = paras;
    const int code = paras->getFnParas()->getFnFunction();
    if (code >= 0 && code < 4)
        m_pChoices[code]->setChecked(true);
}

void BrowseFnKeysWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    if (handle)
        setCurrentDevice(handle->getParas());
}

void BrowseFnKeysWidget::slot_confirmClicked()
{
    const int code = checkedCode();
    if (m_pParas && m_pParas->getFnParas() && code >= 0) {
        m_pParas->getFnParas()->setFnFunction(code);
        ToolDialogApply::setFnKeyFunction(m_pParas, code);
    }
    accept();
}

} // namespace krelay
