// The language combo box and the retranslation of every area of the window.

#include "MainWindow.h"

#include "Dialog_Processing.h"
#include "MainWindowFrameWidgets.h"

#include "AddCabinetsDialog.h"
#include "CabinetButton.h"
#include "CabinetPropertyFrame.h"
#include "CabinetsAlignmentDialog.h"
#include "CanvasPropertyFrame.h"
#include "ComboBoxEx.h"
#include "ComboboxItem.h"
#include "DeviceToolWidget.h"
#include "EditToolWidget.h"
#include "HelpToolWidget.h"
#include "KvTabWidget.h"
#include "MonitorWidget.h"
#include "PortLoadControls.h"
#include "ProjectToolWidget.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "SystemConfig.h"
#include "ToolMenuWidget.h"
#include "Ui_MainWindow.h"
#include "WidgetControllBoard.h"

#include <kvwidgets/TitleBar.h>

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QScrollArea>

namespace {

const char* const LanguageNames[] = {"中文(zh-cn)", "English(en)", "français(fr)",
                                     "Deutsch(de)", "español(es)", "русский(ru)"};

const char* const TestPatternTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "正常显示"), QT_TRANSLATE_NOOP("MainWindow", "红色"),
    QT_TRANSLATE_NOOP("MainWindow", "绿色"),     QT_TRANSLATE_NOOP("MainWindow", "蓝色"),
    QT_TRANSLATE_NOOP("MainWindow", "白色"),     QT_TRANSLATE_NOOP("MainWindow", "横线"),
    QT_TRANSLATE_NOOP("MainWindow", "竖线"),     QT_TRANSLATE_NOOP("MainWindow", "斜线"),
    QT_TRANSLATE_NOOP("MainWindow", "256灰度"),  QT_TRANSLATE_NOOP("MainWindow", "老化"),
    QT_TRANSLATE_NOOP("MainWindow", "冻结画面"), QT_TRANSLATE_NOOP("MainWindow", "黑屏"),
};

// Relabels the picture items of a combo box through their item widgets.
void relabel(ComboBoxEx* combo, const QStringList& texts)
{
    if (!combo)
        return;
    QListWidget* list = combo->getPListWidget();
    const QList<QListWidgetItem*> items = combo->getWidgetItemList();
    for (int i = 0; i < items.size() && i < texts.size(); ++i) {
        if (auto* widget = list ? qobject_cast<ComboboxItem*>(list->itemWidget(items.at(i))) : nullptr)
            widget->setText(texts.at(i));
    }
    // The picture combos draw their caption themselves: the model's row text
    // stays as added, else the plain combo paints it over the picture.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->currentIndex());
}

} // namespace

bool MainWindow::isKnownLanguage(const QString& name)
{
    for (const char* known : LanguageNames) {
        if (name == QString::fromUtf8(known))
            return true;
    }
    return false;
}

void MainWindow::fillLanguageCombo(const QStringList& names)
{
    const QSignalBlocker blocker(m_pLanguageCombo);
    m_pLanguageCombo->clear();
    for (const QString& name : names) {
        if (isKnownLanguage(name))
            m_pLanguageCombo->addImageItem(QString(), name);
    }
    if (m_pLanguageCombo->count() > 0)
        m_pLanguageCombo->setCurrentIndex(0);
    m_pLanguageCombo->setStyleSheet(m_globalStyleSheet);
}

void MainWindow::selectLanguageItem(const QString& name)
{
    const QSignalBlocker blocker(m_pLanguageCombo);
    for (int i = 0; i < m_pLanguageCombo->count(); ++i) {
        if (m_pLanguageCombo->getItemText(i) == name)
            m_pLanguageCombo->setCurrentIndex(i);
    }
}

void MainWindow::slot_languageChange(int index)
{
    if (m_pLanguageCombo->count() == 0 || index < 0 || index >= m_pLanguageCombo->count())
        return;
    const QString language = m_pLanguageCombo->getItemText(index);
    m_pSystemConfig->setLangType(language);
    emit signal_languageChanged(this, language);
}

void MainWindow::updateLanguage()
{
    // 1: the form.
    m_pUi->retranslateUi(this);
    // 2, 3: the combo boxes of the device and edit pages.
    QStringList patterns;
    for (const char* text : TestPatternTexts)
        patterns.append(tr(text));
    relabel(m_pTestDisplayCombo, patterns);
    relabel(m_pViewCombo, {tr("正视图"), tr("背视图")});
    // 4, 5: the side tabs.
    m_pLeftTabWidget->setTabText(0, tr("设备"));
    m_pRightTabWidget->setTabText(0, m_pCanvasPropertyFrame && m_pCanvasPropertyFrame->isVisibleTo(m_pPropertyTabContent)
                                         ? tr("画布")
                                         : tr("属性"));
    m_pRightTabWidget->setTabText(1, tr("颜色"));
    if (m_pRightTabWidget->count() > 2)
        m_pRightTabWidget->setTabText(2, tr("高级"));
    // 7, 11: the device buttons; 8: the status bar.
    m_pClearOfflineDevicesButton->setToolTip(tr("清除所有设备"));
    m_pAddOfflineDevicesButton->setToolTip(tr("添加设备"));
    setStatusBarMsg(tr("状态栏"), false);
    // 9: owned panes and dialogs.
    if (m_pCanvasPropertyFrame)
        m_pCanvasPropertyFrame->retranslateUI();
    if (m_pCabinetPropertyFrame)
        m_pCabinetPropertyFrame->retranslateUI();
    if (m_pAddCabinetsDialog)
        m_pAddCabinetsDialog->retranslateUi();
    // 10: every screen.
    for (SceneView* view : qAsConst(m_sceneViews)) {
        view->retranslateUi();
        view->getScreenScene()->retranslateMenus();
        view->updateScaleText();
    }
    // 12, 13: the port-load summary and its drawer.
    m_pUi->label_beyondCount->setText(m_overloadedPortCount < 1
                                          ? tr("带载正常")
                                          : QString::number(m_overloadedPortCount) + tr("个输出口超出带载"));
    if (m_pPortLoadControls)
        m_pPortLoadControls->setPortText(tr("输出口"));
    // 14: the cabinet board.
    m_pControlBoard->setTitleText(tr("箱体管理"));
    m_pControlBoard->setAddCabinetsToolTip(tr("导入"));
    m_pControlBoard->setAddRowCabinetsToolTip(tr("批量添加"));
    // 15: dialogs and ribbon pages.
    if (m_pAlignmentDialog)
        m_pAlignmentDialog->retranslate();
    for (Dialog_Processing* dialog : {m_pProcessingDialog, m_pSaveProcessingDialog, m_pDetachedProcessingDialog}) {
        if (dialog)
            dialog->updateLanguage();
    }
    m_pDeviceToolWidget->updateLanguage();
    m_pEditToolWidget->updateLanguage();
    m_pHelpToolWidget->updateLanguage();
    m_pMonitorWidget->updateLanguage();
    m_pProjectToolWidget->updateLanguage();
    m_pToolMenuWidget->updateLanguage();
    // 16: the ribbon's tabs, four offline and five online.
    const QStringList tabs = m_pToolTabWidget->count() >= 5
                                 ? QStringList{tr("工程"), tr("设备"), tr("编辑"), tr("监控"), tr("帮助")}
                                 : QStringList{tr("工程"), tr("设备"), tr("编辑"), tr("帮助")};
    for (int i = 0; i < tabs.size() && i < m_pToolTabWidget->count(); ++i)
        m_pToolTabWidget->setTabText(i, tabs.at(i));
    // 20: the title bar's buttons.
    m_pTitleBar->setTitleButtonToolTip(Kv::Widgets::TitleBar::MinimizeButton, tr("最小化"));
    m_pTitleBar->setTitleButtonToolTip(Kv::Widgets::TitleBar::MaximizeButton, tr("最大化"));
    m_pTitleBar->setTitleButtonToolTip(Kv::Widgets::TitleBar::CloseButton, tr("关闭"));
    m_pTitleBar->setTitleButtonToolTip(Kv::Widgets::TitleBar::RestoreButton, tr("向下还原"));
    // 21: the correction-type row.
    m_frame->m_pCorrectionTypeLabel->setText(tr("校正类型"));
    relabel(m_pCorrectionTypeCombo, {tr("关闭校正"), tr("色度校正"), tr("亮度校正")});
    // The actions that wait for their work keep saying so.
    disableLaterActions();
    enableMaintenanceActions();
}
