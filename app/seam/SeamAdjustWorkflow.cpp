// What the seam window does once built: the screens' objects, the value
// reaching the cards, solidify, load, close the adjustment, correction type,
// gamma, erase, selection and the test pattern's switches.

#include "SeamAdjustMainWidget.h"

#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "KeyLineEditType.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustDataSentModel.h"
#include "SeamAdjustHWDataSaveModel.h"
#include "SeamDataControl.h"
#include "SeamDataPreviewer.h"
#include "SeamDataWidget.h"
#include "SeamDetailFrame.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamSlider.h"
#include "SeamSpinBox.h"
#include "SeamWorkFolders.h"
#include "SpliteCabinetFrame.h"

#include "CabinetInfo.h"
#include "CardAnswerCheck.h"
#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "CustomMegBox.h"
#include "DeviceBaseInfo.h"
#include "Dialog_Processing.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "ScreenDataInEditZone.h"
#include "TableWidgetEx.h"
#include "TestScreenDialog.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace {
const QColor FailureColour(237, 69, 69);
constexpr int BusyMessageTargets = 6;
} // namespace

// --- helpers ---------------------------------------------------------------

bool SeamAdjustMainWidget::ask(const QString& text)
{
    // Only an explicit "是" goes on: a box closed from its title bar is "no".
    return CustomMegBox::questionMessageBox(this, tr("提示"), text, tr("是"), tr("否")) == 1;
}

void SeamAdjustMainWidget::inform(const QString& text, const QString& button)
{
    CustomMegBox::informationMessageBox(this, tr("提示"), text, button);
}

void SeamAdjustMainWidget::showWait(const QString& text)
{
    processingDialog->setTextLabelValue(text, false);
    processingDialog->showNormal();
    processingDialog->move(x() + (width() - processingDialog->width()) / 2,
                           y() + (height() - processingDialog->height()) / 2);
}

void SeamAdjustMainWidget::hideWait()
{
    if (processingDialog->isVisible())
        processingDialog->hide();
}

void SeamAdjustMainWidget::showRedMessage(const QString& text)
{
    if (!currentPreviewer)
        return;
    SeamDataWidget* window = currentPreviewer->getSeamDataWidget();
    window->setLoadingVisible(false);
    window->setMessageColor(FailureColour);
    window->showMessage(text);
}

void SeamAdjustMainWidget::showBlackLoadingMessage(const QString& text)
{
    if (!currentPreviewer)
        return;
    SeamDataWidget* window = currentPreviewer->getSeamDataWidget();
    window->setLoadingVisible(true);
    window->setMessageColor(QColor(0, 0, 0));
    window->showMessage(text);
}

void SeamAdjustMainWidget::showBlackMessage(const QString& text)
{
    if (!currentPreviewer)
        return;
    SeamDataWidget* window = currentPreviewer->getSeamDataWidget();
    window->setLoadingVisible(false);
    window->setMessageColor(QColor(0, 0, 0));
    window->showMessage(text);
}

void SeamAdjustMainWidget::clearMessage()
{
    if (!currentPreviewer)
        return;
    SeamDataWidget* window = currentPreviewer->getSeamDataWidget();
    window->setLoadingVisible(false);
    window->setMessageVisible(false);
}

void SeamAdjustMainWidget::setValueControlsEnabled(bool enabled)
{
    adjustSlider->setEnabled(enabled);
    adjustSpinBox->setEnabled(enabled);
    midValueLabel->setEnabled(enabled);
    brushButton->setEnabled(enabled);
    eraseSelectedButton->setEnabled(enabled);
}

void SeamAdjustMainWidget::setPanelValue(double value)
{
    const QSignalBlocker sliderBlock(adjustSlider);
    const QSignalBlocker spinBlock(adjustSpinBox);
    adjustSlider->setValue(qRound(value * 1000));
    adjustSpinBox->setValue(value);
}

int SeamAdjustMainWidget::indexOfControl(QObject* sender) const
{
    for (int i = 0; i < controls.size(); ++i)
        if (controls.at(i) == sender)
            return i;
    return -1;
}

QString SeamAdjustMainWidget::screenIdOf(int screen) const
{
    SeamRectZoneViewWidget* view = zoneViews.value(screen);
    return view ? view->getScreenId() : QString();
}

bool SeamAdjustMainWidget::hasAdjustedSeams() const
{
    if (!currentModel)
        return false;
    for (const AdjustRectZone* zone : currentModel->getRectZoneList())
        if (!zone->getAdjustSeamList().isEmpty())
            return true;
    return false;
}

bool SeamAdjustMainWidget::hasTargetSeams() const
{
    if (!currentModel)
        return false;
    for (const AdjustRectZone* zone : currentModel->getRectZoneList())
        if (!zone->getTargetSeamList().isEmpty())
            return true;
    return false;
}

// --- opening -----------------------------------------------------------------

void SeamAdjustMainWidget::initScreens(QList<ScreenDataInEditZone*>* screenList)
{
    {
        const QSignalBlocker sliderBlock(adjustSlider);
        const QSignalBlocker spinBlock(adjustSpinBox);
        adjustSlider->setValue(1000);
        adjustSpinBox->setValue(1.0);
    }
    {
        const QSignalBlocker block(realTimeSendCheck);
        realTimeSendCheck->setChecked(false);
    }
    screenPositionCombo->setCurrentIndex(0);
    seamDataScreenShown = true;
    dashLineShown = false;
    dashLineOffPending = false;
    zoneNumberShown = false;
    setShowButtonStyle(true);
    seamDetailFrame->setSelectAllChecked(false);
    sendButton->setVisible(true);
    initReplies = 0;

    if (screenList) {
        for (const ScreenDataInEditZone* screen : qAsConst(*screenList)) {
            if (!screen)
                continue;
            auto* record = new SeamScreenRecord;
            record->screenId = screen->uuid;
            for (auto it = screen->devicePoints.cbegin(); it != screen->devicePoints.cend(); ++it)
                if (it.key())
                    record->devices.insert(new DeviceBaseInfo(*it.key()), it.value());
            for (const CabinetInfo* cabinet : screen->cabinets)
                if (cabinet)
                    record->cabinets << new CabinetInfo(*cabinet);
            screens->append(record);
        }
    }

    loadLocalFiles = askLoadLocalFiles();

    if (screens->isEmpty() || (screens->size() == 1 && screens->first()->cabinets.isEmpty())) {
        addScreenView(0, QString());
    } else {
        for (int i = 0; i < screens->size(); ++i)
            buildScreen(i);
        screenTabWidget->setCurrentIndex(0);
        currentZoneView = zoneViews.value(0);
        currentModel = models.value(0);
        currentControl = controls.value(0);
        currentPreviewer = previewers.value(0);
        for (SeamDataPreviewer* previewer : qAsConst(previewers))
            previewer->updateLanguage();
        if (currentPreviewer)
            currentPreviewer->showAdjustWidget(true, false);
        connect(screenTabWidget, &QTabWidget::currentChanged, this, &SeamAdjustMainWidget::slot_ScreenTabIndexChange);
        slot_DashLine();
        realTimeSendCheck->setChecked(true);
        if (currentZoneView)
            currentZoneView->setSelectTwoSides(1);
    }

    selectMode = 0;
    if (currentZoneView)
        currentZoneView->setSelectMode(0);
    selectAllButton->setChecked(true);
    twoSideButton->setChecked(true);
    stepFstButton->setChecked(true);

    show();

    initPending = 0;
    for (SeamDataControl* control : qAsConst(controls))
        if (control->initialize())
            ++initPending;
    if (initPending == 0) {
        inform(tr("初始化失败！"), tr("确定"));
        initReplies = 1; // reported: later replies say nothing more
    } else {
        // Opening switches the cards' correction on (chroma): the combo
        // shows what was written.
        const QSignalBlocker block(correctionTypeCombo);
        correctionTypeCombo->setCurrentIndex(1);
    }
}

void SeamAdjustMainWidget::addScreenView(int index, const QString& screenId)
{
    auto* view = new SeamRectZoneViewWidget(screenId, this);
    view->setObjectName(QStringLiteral("SeamRectZoneViewWidget"));
    view->setStyleSheet(QStringLiteral("#SeamRectZoneViewWidget{background:rgb(119,119,119); border:0px;}"));
    screenTabWidget->addTab(view, tr("屏幕") + QString::number(index + 1));
    connect(view, &SeamRectZoneViewWidget::signal_resetmainActionState, this,
            &SeamAdjustMainWidget::slot_updateUndoRedo);
    connect(view, &SeamRectZoneViewWidget::signal_clearSelectItems, this, &SeamAdjustMainWidget::slot_clearSelectItems);
    connect(view, &SeamRectZoneViewWidget::signal_dashLine, this, &SeamAdjustMainWidget::slot_updateDashLine);
    zoneViews << view;
    currentZoneView = view;
    view->setShortcutKeys(keyBindings.map().value(KeySeamSelect));
}

void SeamAdjustMainWidget::buildScreen(int index)
{
    SeamScreenRecord* record = screens->at(index);
    auto* model = new SeamAdjustDataModel(record->cabinets, record->devices);
    models << model;
    const QString screenId = record->screenId.toString();
    addScreenView(index, screenId);
    SeamRectZoneViewWidget* view = zoneViews.last();
    connect(model, &SeamAdjustDataModel::signal_RectZoneAdded, view, &SeamRectZoneViewWidget::slot_addCabinetItem);
    connect(model, &SeamAdjustDataModel::signal_rectZoneRemovedAll, view,
            &SeamRectZoneViewWidget::slot_rectZoneRemovedAll);
    connect(model, &SeamAdjustDataModel::signal_rectZoneRemoved, view, &SeamRectZoneViewWidget::slot_rectZoneRemoved);
    connect(model, &SeamAdjustDataModel::signal_adjustDataChanged, view,
            &SeamRectZoneViewWidget::slot_adjustDataChange);
    connect(view, &SeamRectZoneViewWidget::signal_doubleClickRectZoneItem, this,
            &SeamAdjustMainWidget::slot_spliteSingleCabinet);
    connect(view, &SeamRectZoneViewWidget::signal_modifyValueToLine, this,
            &SeamAdjustMainWidget::slot_ModifyValueToAllLine);
    connect(view, &SeamRectZoneViewWidget::signal_adjustValue, this, &SeamAdjustMainWidget::slot_adjustValue);
    connect(model, &SeamAdjustDataModel::signal_seamSetTarget, seamDetailFrame, &SeamDetailFrame::slot_seamSetTarget);
    connect(model, &SeamAdjustDataModel::signal_seamCancelTarget, seamDetailFrame,
            &SeamDetailFrame::slot_seamCancelTarget);
    connect(model, &SeamAdjustDataModel::signal_adjustDataChanged, seamDetailFrame,
            &SeamDetailFrame::slot_adjustDataChange);

    QList<AdjustRectZone*> zones;
    if (loadLocalFiles)
        zones = readZoneFile(screenId, index);
    if (!zones.isEmpty())
        model->setRectZoneList(zones);
    else
        model->resetRectZones();
    view->refreshZoneItems();

    QList<CabinetAdjustKeeper*> sent;
    QList<CabinetAdjustKeeper*> saved;
    if (loadLocalFiles) {
        sent = readKeeperFile(SeamWorkFolders::fileIn(m_folders->sendFolder(), screenId));
        saved = readKeeperFile(SeamWorkFolders::fileIn(m_folders->hwDataFolder(), screenId));
    }
    auto* sentModel = new SeamAdjustDataSentModel(sent, model);
    auto* savedModel = new SeamAdjustHWDataSaveModel(saved, model);
    // The keepers read belong to their copy (also those merged into another
    // of the same cabinet), and go with it.
    for (CabinetAdjustKeeper* keeper : qAsConst(sent))
        keeper->setParent(sentModel);
    for (CabinetAdjustKeeper* keeper : qAsConst(saved))
        keeper->setParent(savedModel);
    auto* control = new SeamDataControl(model, sentModel, savedModel, m_proxy);
    if (m_clock)
        control->setClock(m_clock);
    controls << control;
    using W = SeamAdjustMainWidget;
    connect(control, &SeamDataControl::signal_applyFinished, this, &W::slot_SendFinish);
    connect(control, &SeamDataControl::signal_eraseSeamEffectFinished, this, &W::slot_eraseSeamEffectFinished);
    connect(control, &SeamDataControl::signal_eraseSelectSeamEffectFinished, this,
            &W::slot_eraseSelectSeamEffectFinished);
    connect(control, &SeamDataControl::signal_saveToFlashFinished, this, &W::slot_SolidFinish);
    connect(control, &SeamDataControl::signal_saveToFactoryFinished, this, &W::slot_saveToFactoryFinished);
    connect(control, &SeamDataControl::signal_recoverToFactoryFinished, this, &W::slot_recoverToFactoryFinished);
    connect(control, &SeamDataControl::signal_recoverToUserFinished, this, &W::slot_recoverToUserFinished);
    connect(control, &SeamDataControl::signal_correctionOnFinished, this, &W::slot_correctionOnFinished);
    connect(control, &SeamDataControl::signal_closeAdjustFinished, this, &W::slot_closeAdjustFinished);
    connect(control, &SeamDataControl::signal_initializeFinished, this, &W::slot_initFinish);
    connect(control, &SeamDataControl::signal_recoverInitializeFinished, this, &W::slot_uninitFinish);

    previewers << new SeamDataPreviewer(model);
}

void SeamAdjustMainWidget::updateScreenNames(const QMap<QString, QString>& names)
{
    for (SeamRectZoneViewWidget* view : qAsConst(zoneViews)) {
        const auto it = names.constFind(view->getScreenId());
        if (it == names.cend())
            continue;
        const int tab = screenTabWidget->indexOf(view);
        if (tab >= 0)
            screenTabWidget->setTabText(tab, it.value());
    }
}

void SeamAdjustMainWidget::setCurrent(int index)
{
    currentModel = models.value(index);
    currentControl = controls.value(index);
    currentZoneView = zoneViews.value(index);
}

void SeamAdjustMainWidget::slot_ScreenTabIndexChange(int index)
{
    if (index < 0 || index >= previewers.size())
        return;
    setCurrent(index);
    if (currentPreviewer)
        currentPreviewer->showAdjustWidget(false, currentPreviewer->isExtendedDisplay());
    currentPreviewer = previewers.value(index);
    if (currentPreviewer && seamDataScreenShown)
        currentPreviewer->showAdjustWidget(seamDataScreenShown, currentPreviewer->isExtendedDisplay());
    seamDetailFrame->clearDetail();
    if (currentPreviewer)
        currentPreviewer->cancelAllTarget();
    if (currentZoneView)
        currentZoneView->clearLineSelection();
    if (currentModel)
        currentModel->cancelAllTarget(true);
}

// --- initialisation replies --------------------------------------------------

void SeamAdjustMainWidget::slot_initFinish(QObject* sender, bool ok)
{
    const int index = indexOfControl(sender);
    if (index < 0)
        return;
    controls.at(index)->setInitialized(ok);
    if (!ok && initReplies == 0) {
        // One report per opening, however many cards failed.
        initReplies = 1;
        inform(tr("初始化失败！"), tr("确定"));
    }
}

void SeamAdjustMainWidget::slot_uninitFinish(QObject*, bool) {}

// --- the value ---------------------------------------------------------------

void SeamAdjustMainWidget::slot_AdjustSliderValueChange(int position)
{
    if (!currentModel)
        return;
    if (realTimeSendCheck->isChecked()) {
        const QSignalBlocker block(adjustSpinBox);
        adjustSpinBox->setValue(position / 1000.0);
        return;
    }
    int tens = position / 10;
    int rest = position % 10;
    if (rest >= 1 && rest <= 4) {
        rest = 5;
    } else if (rest >= 6) {
        rest = 0;
        ++tens;
    }
    const int snapped = 10 * tens + rest;
    {
        const QSignalBlocker block(adjustSlider);
        adjustSlider->setValue(snapped);
    }
    const QSignalBlocker block(adjustSpinBox);
    adjustSpinBox->setValue(adjustSlider->value() / 1000.0);
}

void SeamAdjustMainWidget::slot_AdjustSliderMouseRelease()
{
    if (!currentModel)
        return;
    applyValue(adjustSlider->value() / 1000.0, true);
}

void SeamAdjustMainWidget::slot_AdjustSpinValueChange(double value)
{
    applyValue(value, false);
}

void SeamAdjustMainWidget::applyValue(double value, bool fromSlider)
{
    if (!currentModel)
        return;
    if (!hasTargetSeams()) {
        adjustReady = true;
        showRedMessage(tr("提示：没有可调节的边。"));
        return;
    }
    if (currentPreviewer) {
        currentPreviewer->getSeamDataWidget()->setLoadingVisible(false);
        currentPreviewer->getSeamDataWidget()->setMessageColor(FailureColour);
    }
    bool started = false;
    const bool realTime = realTimeSendCheck->isChecked();
    {
        const QSignalBlocker sliderBlock(adjustSlider);
        const QSignalBlocker spinBlock(adjustSpinBox);
        if (fromSlider)
            adjustSpinBox->setValue(value);
        else
            adjustSlider->setValue(qRound(value * 1000));
        currentModel->applyValueToTargets(float(value));
        targetLineCount = 0;
        for (const AdjustRectZone* zone : currentModel->getRectZoneList())
            targetLineCount += zone->getTargetSeamList().size();
        if (targetLineCount > BusyMessageTargets)
            showBlackLoadingMessage(tr("提示：正在发送，请稍候。"));
        if (realTime && currentControl) {
            dashLineOffPending = true;
            slot_DashLine();
            // The saved copy stays for every road, the slider's included:
            // the write puts the new factor in place of the held one, and
            // an emptied copy would lose the cabinet's other rectangles.
            currentControl->setCurrentAdjustValue(value);
            started = currentControl->applySelectedSeamData();
            currentZoneView->setSent(started);
            currentZoneView->setSolidified(false);
        }
    }
    writeZoneFile();
    if (started) {
        sendingScreen = models.indexOf(currentModel);
        setValueControlsEnabled(false);
    } else if (realTime) {
        adjustReady = true;
        showRedMessage(tr("提示：发送失败。"));
    }
}

void SeamAdjustMainWidget::slot_AutoMoveSliderToMid(QString)
{
    adjustSpinBox->setValue(1.0);
}

void SeamAdjustMainWidget::slot_adjustValue(double value)
{
    setPanelValue(value);
}

void SeamAdjustMainWidget::slot_ModifyValueToAllLine(double value)
{
    if (!currentModel || !currentControl)
        return;
    currentModel->resetAllAdjustSeams(float(value));
    // The targets carry the value too, or the records would write 1.0.
    currentModel->applyValueToTargets(float(value));
    dashLineOffPending = true;
    slot_DashLine();
    currentControl->setCurrentAdjustValue(value);
    const bool started = currentControl->applySelectedSeamData();
    currentZoneView->setSent(started);
    currentZoneView->setSolidified(false);
    writeZoneFile();
    if (started) {
        sendingScreen = models.indexOf(currentModel);
        setValueControlsEnabled(false);
    }
}

void SeamAdjustMainWidget::slot_stepFstClicked()
{
    adjustSpinBox->setSingleStep(0.005);
    adjustSlider->setSingleStep(5);
    stepFstButton->setChecked(true);
}

void SeamAdjustMainWidget::slot_stepSecClicked()
{
    adjustSpinBox->setSingleStep(0.001);
    adjustSlider->setSingleStep(1);
    stepSecButton->setChecked(true);
}

void SeamAdjustMainWidget::slot_stepThirClicked()
{
    adjustSpinBox->setSingleStep(0.01);
    adjustSlider->setSingleStep(10);
    stepThirButton->setChecked(true);
}

void SeamAdjustMainWidget::slot_stepFourClicked()
{
    adjustSpinBox->setSingleStep(0.002);
    adjustSlider->setSingleStep(2);
    stepFourButton->setChecked(true);
}

void SeamAdjustMainWidget::slot_CheckModeChange(int state)
{
    if (!currentPreviewer || (state != Qt::Unchecked && state != Qt::Checked))
        return;
    stepFstButton->setChecked(true);
    adjustSlider->setSingleStep(10);
    adjustSpinBox->setSingleStep(0.005);
    for (SeamDataPreviewer* previewer : qAsConst(previewers))
        previewer->setRealTimeSendMode(state == Qt::Checked);
    sendButton->setVisible(state == Qt::Unchecked);
}

// --- sending -----------------------------------------------------------------

void SeamAdjustMainWidget::slot_Send()
{
    if (!currentModel || !currentControl)
        return;
    currentControl->setCurrentAdjustValue(adjustSpinBox->value());
    const bool started = currentControl->applyAllSeamData();
    currentZoneView->setSent(started);
    if (started) {
        sendingScreen = models.indexOf(currentModel);
        setValueControlsEnabled(false);
        showWait(tr("正在发送请稍候。"));
    }
}

void SeamAdjustMainWidget::slot_SendFinish(QObject* sender, bool ok)
{
    // The screen is the sending control's, whichever tab is shown now.
    const int screen = indexOfControl(sender);
    adjustReady = true;
    setValueControlsEnabled(true);
    hideWait();
    SeamDataPreviewer* previewer = previewers.value(screen, currentPreviewer);
    if (ok) {
        if (previewer && targetLineCount > BusyMessageTargets) {
            previewer->getSeamDataWidget()->setMessageVisible(false);
            previewer->getSeamDataWidget()->setLoadingVisible(false);
        }
        seamDetailFrame->setSelectAllChecked(false);
        if (screen >= 0)
            writeSavedCopyFile(screen);
    } else if (previewer) {
        SeamDataWidget* window = previewer->getSeamDataWidget();
        if (targetLineCount > BusyMessageTargets) {
            window->setMessageVisible(false);
            window->setLoadingVisible(false);
        }
        window->setLoadingVisible(false);
        window->setMessageColor(FailureColour);
        window->showMessage(tr("提示：发送失败。"));
    }
    sendingScreen = -1;
    setFocus();
}

// --- solidifying -------------------------------------------------------------

void SeamAdjustMainWidget::slot_Solid()
{
    if (!currentModel || !currentControl || !ask(tr("是否固化？")))
        return;
    showWait(tr("正在固化请稍候。"));
    const bool started = currentControl->saveToFlash();
    currentZoneView->setSolidified(started);
    solidRequested = started;
    solidToUserArea = false;
    if (!started) {
        hideWait();
        inform(tr("固化失败。"), tr("关闭"));
    }
}

void SeamAdjustMainWidget::slot_SolidToUser()
{
    if (!currentModel || !currentControl || !ask(tr("是否固化至用户区？")))
        return;
    showWait(tr("正在固化请稍候。"));
    const bool started = currentControl->saveToFlash();
    currentZoneView->setSolidified(started);
    solidRequested = started;
    solidToUserArea = true;
    if (!started) {
        hideWait();
        inform(tr("固化失败。"), tr("关闭"));
    }
}

void SeamAdjustMainWidget::slot_SolidToFactory()
{
    if (!currentModel || !currentControl || !ask(tr("是否固化至工厂区？")))
        return;
    showWait(tr("正在固化至工厂区，请稍候。"));
    const bool started = currentControl->saveToFactory();
    currentZoneView->setSolidified(started);
    if (!started) {
        hideWait();
        inform(tr("固化至工厂区失败！"), tr("关闭"));
    }
}

bool SeamAdjustMainWidget::askCardsAfterSolidify(int screen, std::function<void(const QStringList&)> done)
{
    SeamDataControl* control = controls.value(screen);
    if (!control)
        return false;
    delete m_solidCheck;
    m_solidCheck = new CardAnswerCheck(control->serverProxy(), this);
    connect(m_solidCheck, &CardAnswerCheck::finished, this, [this, done](const QStringList& unanswered) {
        m_solidCheck->deleteLater();
        m_solidCheck = nullptr;
        done(unanswered);
    });
    if (m_solidCheck->start(control->cabinets()))
        return true;
    delete m_solidCheck;
    m_solidCheck = nullptr;
    return false;
}

void SeamAdjustMainWidget::storeSolidifiedDataOf(int screen)
{
    if (screen < 0)
        return;
    const int shown = models.indexOf(currentModel);
    setCurrent(screen);
    storeSolidifiedData();
    setCurrent(shown);
}

QString SeamAdjustMainWidget::unansweredCardsText(const QStringList& cards)
{
    return tr("固化失败：%1张接收卡未应答（%2）").arg(cards.size()).arg(CardAnswerCheck::namesText(cards));
}

void SeamAdjustMainWidget::slot_SolidFinish(QObject* sender, bool ok)
{
    const int screen = indexOfControl(sender);
    // The save went to all cards at once and is answered by whichever is
    // there: each card is asked before the save counts.
    const bool toUser = solidToUserArea;
    const auto report = [this, screen, ok, toUser](const QStringList& unanswered) {
        hideWait();
        if (ok && unanswered.isEmpty()) {
            storeSolidifiedDataOf(screen);
            inform(toUser ? tr("固化至用户区成功！") : tr("固化成功！"), tr("关闭"));
        } else {
            inform(ok ? unansweredCardsText(unanswered) : tr("固化失败。"), tr("关闭"));
        }
    };
    if (!ok || !askCardsAfterSolidify(screen, report))
        report({});
}

void SeamAdjustMainWidget::slot_saveToFactoryFinished(QObject* sender, bool ok)
{
    const int screen = indexOfControl(sender);
    const auto report = [this, screen, ok](const QStringList& unanswered) {
        hideWait();
        if (ok && !unanswered.isEmpty())
            inform(unansweredCardsText(unanswered), tr("关闭"));
        else
            reportFactorySolidify(screen, ok);
    };
    if (!ok || !askCardsAfterSolidify(screen, report))
        report({});
}

void SeamAdjustMainWidget::reportFactorySolidify(int screen, bool ok)
{
    if (ok) {
        storeSolidifiedDataOf(screen);
        inform(tr("固化至工厂区成功！"), tr("关闭"));
    } else {
        inform(tr("固化至工厂区失败！"), tr("关闭"));
    }
}

// --- loading an area back, closing the adjustment, correction type, gamma ---

void SeamAdjustMainWidget::slot_RecoverToFactory()
{
    if (!currentControl)
        return;
    if (!currentControl->recoverToFactory()) {
        inform(tr("加载工厂区失败！"), tr("确定"));
        return;
    }
    showWait(tr("正在加载工厂区，请稍候。"));
}

void SeamAdjustMainWidget::slot_RecoverToUser()
{
    if (!currentControl)
        return;
    if (!currentControl->recoverToUser()) {
        inform(tr("加载用户区失败！"), tr("确定"));
        return;
    }
    showWait(tr("正在加载用户区，请稍候。"));
}

void SeamAdjustMainWidget::slot_recoverToFactoryFinished(QObject*, bool ok)
{
    // The result the cards gave, not that the packages were handed over.
    hideWait();
    inform(ok ? tr("加载工厂区成功！") : tr("加载工厂区失败！"), tr("确定"));
}

void SeamAdjustMainWidget::slot_recoverToUserFinished(QObject*, bool ok)
{
    hideWait();
    inform(ok ? tr("加载用户区成功！") : tr("加载用户区失败！"), tr("确定"));
}

void SeamAdjustMainWidget::slot_CloseAdjust()
{
    if (!currentModel || !currentControl)
        return;
    showWait(tr("正在关闭调节，请稍候。"));
    if (!currentControl->closeAdjust()) {
        hideWait();
        inform(tr("关闭调节失败！"), tr("关闭"));
    }
}

void SeamAdjustMainWidget::slot_closeAdjustFinished(QObject*, bool ok)
{
    if (!ok)
        inform(tr("关闭调节失败！"), tr("关闭"));
    hideWait();
}

void SeamAdjustMainWidget::slot_CorrectionTypeChange(int index)
{
    static const char values[3] = {0x00, 0x01, 0x03};
    if (index < 0 || index > 2 || !currentModel || !currentControl)
        return;
    if (!currentControl->correctionOn(QByteArray(1, values[index])))
        inform(tr("切换校正类型失败！"), tr("关闭"));
}

void SeamAdjustMainWidget::slot_correctionOnFinished(QObject*, bool ok)
{
    if (!ok)
        inform(tr("切换校正类型失败！"), tr("关闭"));
}

void SeamAdjustMainWidget::slot_GammaCheckedChange(int state)
{
    if (state == Qt::Checked) {
        gammaEnabled = true;
        for (SeamDataControl* control : qAsConst(controls))
            control->writeGammaTable(true);
    } else if (state == Qt::Unchecked) {
        gammaEnabled = false;
        for (SeamDataControl* control : qAsConst(controls))
            if (control->isInitialized())
                control->writeGammaTable(false);
    }
}

// --- erasing -----------------------------------------------------------------

void SeamAdjustMainWidget::slot_eraseSelectSeamEffect()
{
    eraseSelectedSeams(false);
}

void SeamAdjustMainWidget::slot_Brush()
{
    eraseAllSeams(false);
}

void SeamAdjustMainWidget::eraseSelectedSeams(bool fromKeyboard)
{
    if (!hasAdjustedSeams() && !hasTargetSeams()) {
        eraseSelectedReady = true;
        return;
    }
    if (fromKeyboard) {
        if (eraseSelectedPresses == 0) {
            eraseSelectedPresses = 1;
            const int key = keyBindings.eraseSelectedKey();
            if (keyBindings.hasName(key))
                showBlackMessage(tr("提示：再次点击") + keyBindings.nameOf(key) + tr("清除选中边缝效果。"));
            eraseSelectedReady = true;
            return;
        }
        if (!currentPreviewer)
            return;
        eraseSelectedPresses = 0;
    } else if (!ask(tr("是否清除选中边缝效果？"))) {
        eraseSelectedReady = true;
        return;
    }
    clearMessage();
    if (targetLineCount > BusyMessageTargets)
        showBlackLoadingMessage(tr("提示：正在清除选中边缝效果，请稍候。"));
    eraseSelectedStep();
}

void SeamAdjustMainWidget::eraseSelectedStep()
{
    if (!currentControl) {
        eraseSelectedReady = true;
        return;
    }
    if (!currentControl->eraseSelectedSeamEffect()) {
        showRedMessage(tr("提示：清除选中边缝效果失败。"));
        eraseSelectedReady = true;
        return;
    }
    currentZoneView->resetSelectedLines();
    // Only the selected seams go back to 1.0; the others stay on the cards
    // and in the model.
    for (AdjustRectZone* zone : currentModel->getRectZoneList())
        zone->removeTargetAdjustSeams();
    writeZoneFile();
    setPanelValue(1.0);
    dashLineShown = false;
    slot_DashLine();
    setValueControlsEnabled(false);
}

void SeamAdjustMainWidget::eraseAllSeams(bool fromKeyboard)
{
    if (!currentModel || !currentPreviewer || !currentControl) {
        eraseAllReady = true;
        return;
    }
    if (fromKeyboard) {
        if (eraseAllPresses == 0) {
            eraseAllPresses = 1;
            const int key = keyBindings.eraseAllKey();
            if (keyBindings.hasName(key))
                showBlackMessage(tr("提示：再次点击") + keyBindings.nameOf(key) + tr("清除所有边缝效果。"));
            eraseAllReady = true;
            return;
        }
        eraseAllPresses = 0;
    } else if (!ask(tr("是否清除所有边缝效果？"))) {
        eraseAllReady = true;
        return;
    }
    clearMessage();
    eraseAllStep();
}

void SeamAdjustMainWidget::eraseAllStep()
{
    if (!currentControl->eraseAllSeamEffect()) {
        showRedMessage(tr("提示：清除所有边缝效果失败。"));
        eraseAllReady = true;
        return;
    }
    currentZoneView->clearAllAdjusted();
    currentModel->resetAllSeamData(false);
    writeZoneFile();
    setPanelValue(1.0);
    currentZoneView->setAllLinesAdjustValue(1.0);
    dashLineShown = false;
    slot_DashLine();
    setValueControlsEnabled(false);
}

void SeamAdjustMainWidget::slot_eraseSeamEffectFinished(QObject*, bool ok)
{
    eraseAllReady = true;
    setValueControlsEnabled(true);
    if (!ok)
        showRedMessage(tr("提示：清除所有边缝效果失败！"));
}

void SeamAdjustMainWidget::slot_eraseSelectSeamEffectFinished(QObject*, bool ok)
{
    eraseSelectedReady = true;
    setValueControlsEnabled(true);
    if (!currentPreviewer)
        return;
    clearMessage();
    if (!ok)
        showRedMessage(tr("提示：清除选中边缝效果失败！"));
}

// --- selection ---------------------------------------------------------------

void SeamAdjustMainWidget::slot_Erase()
{
    if (!currentModel || !currentPreviewer)
        return;
    currentPreviewer->cancelAllTarget();
    currentZoneView->clearLineSelection();
    currentModel->cancelAllTarget(true);
    seamDetailFrame->clearDetail();
}

void SeamAdjustMainWidget::slot_clearSelectItems()
{
    if (!currentModel || !currentPreviewer)
        return;
    currentPreviewer->cancelAllTarget();
    currentModel->cancelAllTarget(true);
    seamDetailFrame->clearDetail();
}

void SeamAdjustMainWidget::changeSelectMode(int mode)
{
    if (!currentModel)
        return;
    selectMode = mode;
    for (SeamRectZoneViewWidget* view : qAsConst(zoneViews))
        view->setSelectMode(mode);
    if (currentPreviewer)
        currentPreviewer->cancelAllTarget();
    currentZoneView->cancelLineTargets();
    currentModel->cancelAllTarget(true);
    seamDetailFrame->clearDetail();
    selectAllButton->setStyleSheet(mode == 0 ? selectAllCheckedStyle : selectAllHoverStyle);
    selectColButton->setStyleSheet(mode == 1 ? selectColCheckedStyle : selectColHoverStyle);
    selectRowButton->setStyleSheet(mode == 2 ? selectRowCheckedStyle : selectRowHoverStyle);
}

void SeamAdjustMainWidget::slot_SelectAll()
{
    changeSelectMode(0);
}

void SeamAdjustMainWidget::slot_SelectCol()
{
    changeSelectMode(1);
}

void SeamAdjustMainWidget::slot_SelectRow()
{
    changeSelectMode(2);
}

void SeamAdjustMainWidget::slot_SelectOneSideClicked()
{
    for (SeamRectZoneViewWidget* view : qAsConst(zoneViews))
        view->setSelectTwoSides(0);
}

void SeamAdjustMainWidget::slot_SelectTwoSideClicked()
{
    for (SeamRectZoneViewWidget* view : qAsConst(zoneViews))
        view->setSelectTwoSides(1);
}

void SeamAdjustMainWidget::withNumbersOff(const std::function<void()>& change)
{
    const bool numbers = currentPreviewer && currentPreviewer->isNumberShown();
    if (numbers) {
        zoneNumberShown = false;
        currentPreviewer->setNumberShown(false);
    }
    change();
    if (numbers) {
        zoneNumberShown = true;
        currentPreviewer->setNumberShown(true);
    }
}

bool SeamAdjustMainWidget::splitAsked(int& columns, int& rows)
{
    QWidget* parent = currentPreviewer ? static_cast<QWidget*>(currentPreviewer->getSeamDataWidget()) : this;
    auto* dialog = new SpliteCabinetFrame(parent);
    dialog->move(parent->pos());
    const bool accepted = ModalSeam::exec(dialog) == 1;
    columns = dialog->getColCount();
    rows = dialog->getRowCount();
    delete dialog;
    return accepted;
}

void SeamAdjustMainWidget::slot_SelectCabinet()
{
    if (!currentModel)
        return;
    withNumbersOff([this] {
        currentModel->splitAllCabinets(1, 1);
        currentZoneView->clearLineSelection();
        currentModel->cancelAllTarget(true);
        seamDetailFrame->clearDetail();
        if (currentPreviewer) {
            currentPreviewer->maxSplitRows = 0;
            currentPreviewer->maxSplitColumns = 0;
        }
    });
    panelMode = false;
}

void SeamAdjustMainWidget::slot_SelectPanel()
{
    if (!currentModel || !currentPreviewer || panelMode)
        return;
    int columns = 1;
    int rows = 1;
    if (!splitAsked(columns, rows))
        return;
    withNumbersOff([&] {
        currentModel->splitAllCabinets(columns, rows);
        currentZoneView->clearLineSelection();
        currentModel->cancelAllTarget(true);
        seamDetailFrame->clearDetail();
        currentPreviewer->maxSplitRows = rows;
        currentPreviewer->maxSplitColumns = columns;
    });
    panelMode = true;
}

void SeamAdjustMainWidget::slot_spliteSingleCabinet(AdjustRectZone* zone)
{
    if (panelMode || !currentPreviewer || !currentModel || !zone)
        return;
    int columns = 1;
    int rows = 1;
    if (!splitAsked(columns, rows))
        return;
    withNumbersOff([&] {
        currentModel->splitCabinet(zone->getCabinetInfo(), columns, rows);
        currentPreviewer->maxSplitRows = qMax(currentPreviewer->maxSplitRows, rows);
        currentPreviewer->maxSplitColumns = qMax(currentPreviewer->maxSplitColumns, columns);
    });
}

// --- the test pattern and the panel -----------------------------------------

void SeamAdjustMainWidget::slot_DashLine()
{
    if (!currentModel)
        return;
    if (dashLineOffPending) {
        for (SeamDataPreviewer* previewer : qAsConst(previewers))
            previewer->setDashLineShown(false);
        dashLineOffPending = false;
        return;
    }
    dashLineShown = !dashLineShown;
    for (SeamDataPreviewer* previewer : qAsConst(previewers))
        previewer->setDashLineShown(dashLineShown);
}

void SeamAdjustMainWidget::slot_updateDashLine()
{
    dashLineShown = false;
    slot_DashLine();
}

void SeamAdjustMainWidget::slot_ScreenNumberShow()
{
    if (!currentModel || !currentPreviewer)
        return;
    zoneNumberShown = !zoneNumberShown;
    currentPreviewer->setNumberShown(zoneNumberShown);
}

void SeamAdjustMainWidget::toggleSeamDataScreen()
{
    seamDataScreenShown = !seamDataScreenShown;
    setShowButtonStyle(seamDataScreenShown);
    if (currentPreviewer)
        currentPreviewer->showAdjustWidget(seamDataScreenShown, currentPreviewer->isExtendedDisplay());
}

void SeamAdjustMainWidget::slot_ShowSeamDataScreenWidget()
{
    if (!currentModel)
        return;
    toggleSeamDataScreen();
}

void SeamAdjustMainWidget::slot_ScreenPositionChange(int index)
{
    if (!currentModel || !currentPreviewer)
        return;
    if (index == 0)
        currentPreviewer->showAdjustWidget(true, false);
    else if (index == 1)
        currentPreviewer->showAdjustWidget(true, true);
    else
        return;
    setFocus();
}

void SeamAdjustMainWidget::slot_ScreenColorChange(int index)
{
    static const int colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    if (!currentModel || !currentPreviewer || index < 0 || index > 3)
        return;
    currentPreviewer->setScreenColor(colours[index]);
}

void SeamAdjustMainWidget::slot_valueChange(int level)
{
    if (currentPreviewer)
        currentPreviewer->setGrayLevel(level);
}

void SeamAdjustMainWidget::slot_testScreenBtnClicked()
{
    ModalSeam::exec(testScreenDialog);
}

void SeamAdjustMainWidget::slot_Hide()
{
    const bool hide = hideButton->isChecked();
    const QSize size = hide ? QSize(1100, 210) : QSize(1100, 660);
    setMinimumSize(size);
    resize(size);
    for (QWidget* widget : {static_cast<QWidget*>(screenTabWidget), static_cast<QWidget*>(seamDetailFrame),
                            static_cast<QWidget*>(detailBottomLine), static_cast<QWidget*>(tabBottomLine)})
        widget->setVisible(!hide);
}

void SeamAdjustMainWidget::slot_hideColorTipWidget(bool hide)
{
    colorTipWidget->setVisible(!hide);
    detailBottomLine->setVisible(!hide);
}

void SeamAdjustMainWidget::slot_HideQorvy()
{
    for (QWidget* widget : {static_cast<QWidget*>(hideQorvyButton), static_cast<QWidget*>(solidToUserButton),
                            static_cast<QWidget*>(solidToFactoryButton), static_cast<QWidget*>(recoverToFactoryButton),
                            static_cast<QWidget*>(recoverToUserButton)})
        widget->hide();
    solidButton->show();
}

void SeamAdjustMainWidget::slot_updateUndoRedo() {}
