// The language combo box and the retranslation of every area of the window.

#include "MainWindow.h"
#include "ColourPage.h"
#include "ExportModels.h"
#include "MainWindowPrivate.h"
#include "PrestorePanelLink.h"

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
#include "MonitorHub.h"
#include "MonitorWidget.h"
#include "ParametricUpdate.h"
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

static bool isKnownLanguage(const QString& name)
{
    for (const char* known : LanguageNames) {
        if (name == QString::fromUtf8(known))
            return true;
    }
    return false;
}

void MainWindow::fillLanguageCombo(const QStringList& names)
{
    const QSignalBlocker blocker(d->m_pLanguageCombo);
    d->m_pLanguageCombo->clear();
    for (const QString& name : names) {
        if (isKnownLanguage(name))
            d->m_pLanguageCombo->addImageItem(QString(), name);
    }
    if (d->m_pLanguageCombo->count() > 0)
        d->m_pLanguageCombo->setCurrentIndex(0);
    d->m_pLanguageCombo->setStyleSheet(d->m_globalStyleSheet);
}

void MainWindow::selectLanguageItem(const QString& name)
{
    const QSignalBlocker blocker(d->m_pLanguageCombo);
    bool offered = false;
    for (int i = 0; i < d->m_pLanguageCombo->count(); ++i) {
        if (d->m_pLanguageCombo->getItemText(i) == name) {
            d->m_pLanguageCombo->setCurrentIndex(i);
            offered = true;
        }
    }
    // A language the choice does not offer (set in the language file) leaves
    // no entry chosen: the entry of the language before would take no pick.
    if (!offered)
        d->m_pLanguageCombo->setCurrentIndex(-1);
}

void MainWindow::slot_languageChange(int index)
{
    if (d->m_pLanguageCombo->count() == 0 || index < 0 || index >= d->m_pLanguageCombo->count())
        return;
    const QString language = d->m_pLanguageCombo->getItemText(index);
    d->m_pSystemConfig->setLangType(language);
    emit signal_languageChanged(this, language);
}

void MainWindow::updateLanguage()
{
    // 1: the form.
    d->m_pUi->retranslateUi(this);
    // 2, 3: the combo boxes of the device and edit pages.
    QStringList patterns;
    for (const char* text : TestPatternTexts)
        patterns.append(tr(text));
    relabel(d->m_pTestDisplayCombo, patterns);
    relabel(d->m_pViewCombo, {tr("正视图"), tr("背视图")});
    // 4, 5: the side tabs.
    d->m_pLeftTabWidget->setTabText(0, tr("设备"));
    d->m_pRightTabWidget->setTabText(0, d->m_pCanvasPropertyFrame && d->m_pCanvasPropertyFrame->isVisibleTo(d->m_pPropertyTabContent)
                                         ? tr("画布")
                                         : tr("属性"));
    d->m_pRightTabWidget->setTabText(1, tr("颜色"));
    if (d->m_pRightTabWidget->count() > 2)
        d->m_pRightTabWidget->setTabText(2, tr("高级"));
    // 7, 11: the device buttons; 8: the status bar.
    d->m_pClearOfflineDevicesButton->setToolTip(tr("清除所有设备"));
    d->m_pAddOfflineDevicesButton->setToolTip(tr("添加设备"));
    // Nothing to say yet: the first progress line takes the empty place.
    d->showStatusLine(QString(), false, StatusLineRule::Kind::Progress);
    // 9: owned panes and dialogs.
    if (d->m_pCanvasPropertyFrame)
        d->m_pCanvasPropertyFrame->retranslateUI();
    if (d->m_pCabinetPropertyFrame)
        d->m_pCabinetPropertyFrame->retranslateUI();
    if (d->m_pAddCabinetsDialog)
        d->m_pAddCabinetsDialog->retranslateUi();
    // 10: every screen.
    for (SceneView* view : qAsConst(d->m_sceneViews)) {
        view->retranslateUi();
        view->getScreenScene()->retranslateMenus();
        view->updateScaleText();
    }
    // 12, 13: the port-load summary and its drawer.
    d->m_pUi->label_beyondCount->setText(d->m_overloadedPortCount < 1
                                          ? tr("带载正常")
                                          : QString::number(d->m_overloadedPortCount) + tr("个输出口超出带载"));
    if (d->m_pPortLoadControls)
        d->m_pPortLoadControls->setPortText(tr("输出口"));
    // 14: the cabinet board.
    d->m_pControlBoard->setTitleText(tr("箱体管理"));
    d->m_pControlBoard->setAddCabinetsToolTip(tr("导入"));
    d->m_pControlBoard->setAddRowCabinetsToolTip(tr("批量添加"));
    // 15: dialogs and ribbon pages.
    if (ParametricUpdate* update = d->m_sendJob.parametricUpdate())
        update->updateLanguage();
    if (d->m_pAlignmentDialog)
        d->m_pAlignmentDialog->retranslate();
    for (Dialog_Processing* dialog : {d->m_pProcessingDialog, d->m_pSaveProcessingDialog, d->m_pDetachedProcessingDialog}) {
        if (dialog)
            dialog->updateLanguage();
    }
    d->m_seamWindowJob.retranslateUi();
    d->m_exportModels->updateLanguage();
    d->m_pDeviceToolWidget->updateLanguage();
    d->m_pEditToolWidget->updateLanguage();
    d->m_pHelpToolWidget->updateLanguage();
    d->m_pMonitorWidget->updateLanguage();
    // 17: the monitoring window.
    if (d->m_pMonitorHub)
        d->m_pMonitorHub->updateLanguage();
    d->m_pProjectToolWidget->updateLanguage();
    d->m_pToolMenuWidget->updateLanguage();
    fitToolPages();
    // 16: the ribbon's tabs, four offline and five online.
    const QStringList tabs = d->m_pToolTabWidget->count() >= 5
                                 ? QStringList{tr("工程"), tr("设备"), tr("编辑"), tr("监控"), tr("帮助")}
                                 : QStringList{tr("工程"), tr("设备"), tr("编辑"), tr("帮助")};
    for (int i = 0; i < tabs.size() && i < d->m_pToolTabWidget->count(); ++i)
        d->m_pToolTabWidget->setTabText(i, tabs.at(i));
    // 20: the title bar's buttons.
    d->m_pTitleBar->setTitleButtonToolTip(Kv::Widgets::TitleBar::MinimizeButton, tr("最小化"));
    d->m_pTitleBar->setTitleButtonToolTip(Kv::Widgets::TitleBar::MaximizeButton, tr("最大化"));
    d->m_pTitleBar->setTitleButtonToolTip(Kv::Widgets::TitleBar::CloseButton, tr("关闭"));
    d->m_pTitleBar->setTitleButtonToolTip(Kv::Widgets::TitleBar::RestoreButton, tr("向下还原"));
    // 21: the correction-type row.
    if (d->m_pColourPage) {
        d->m_pColourPage->updateLanguage();
        relabel(d->m_pColourPage->correctionTypeCombo(), {tr("关闭校正"), tr("色度校正"), tr("亮度校正")});
    }
    // The actions that wait for their work keep saying so.
    disableLaterActions();
    // 22: the pre-stored picture panel, the multi-batch start dialog and correction window.
    d->m_prestoreLink->updateLanguage();
    d->m_multiBatchJob.retranslateUi();
    d->m_textsOnline = int(d->m_isOnline);
}
