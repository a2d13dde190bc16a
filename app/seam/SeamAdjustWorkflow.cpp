// What the seam window does once built: the screens' objects, the value
// reaching the cards, solidify, load, close the adjustment, correction type,
// gamma, erase, selection and the test pattern's switches.

#include "SeamAdjustMainWidget.h"

#include "AdjustRectZone.h"
#include "KeyLineEditType.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustValue.h"
#include "SeamDataControl.h"
#include "SeamDataPreviewer.h"
#include "SeamDataWidget.h"
#include "SeamDetailFrame.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamSlider.h"
#include "SeamSpinBox.h"
#include "SpliteCabinetFrame.h"

#include "CardAnswerCheck.h"
#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "CustomMegBox.h"
#include "Dialog_Processing.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "TableWidgetEx.h"
#include "TestScreenDialog.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {
const QColor FailureColour(237, 69, 69);
// Compared with a strict greater-than: six seams show no busy message, seven do.
constexpr int BusyMessageTargets = SeamAdjustSession::BusyMessageTargets;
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
    // Centred on this window: with the window at x 100 and 1100 wide, a dialog 300 wide goes to
    // 100 + 400 = 500.
    processingDialog->move(x() + (width() - processingDialog->width()) / 2,
                           y() + (height() - processingDialog->height()) / 2);
}

void SeamAdjustMainWidget::hideWait()
{
    // May be called when no wait is up: slot_SendFinish calls it after real-time sends too, which
    // show none.
    if (processingDialog->isVisible())
        processingDialog->hide();
}

void SeamAdjustMainWidget::showRedMessage(const QString& text)
{
    if (!currentPreviewer)
        return;
    SeamDataWidget* window = currentPreviewer->getSeamDataWidget();
    // The loading sign goes off with every failure text, so this also ends a busy display that
    // showBlackLoadingMessage began.
    window->setLoadingVisible(false);
    window->setMessageColor(FailureColour);
    window->showMessage(text);
}

void SeamAdjustMainWidget::showBlackLoadingMessage(const QString& text)
{
    if (!currentPreviewer)
        return;
    SeamDataWidget* window = currentPreviewer->getSeamDataWidget();
    // The sign stays on until another message, clearMessage or a finish slot switches it off;
    // nothing here times out.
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
    // Bars value input while a send, an erase or the opening of the cards runs. The callers
    // disable only after a command has started, because it is the end of that command that enables
    // the controls again.
    adjustSlider->setEnabled(enabled);
    adjustSpinBox->setEnabled(enabled);
    midValueLabel->setEnabled(enabled);
    brushButton->setEnabled(enabled);
    eraseSelectedButton->setEnabled(enabled);
}

void SeamAdjustMainWidget::setPanelValue(double value)
{
    // Shows a value without applying it: with both widgets blocked, no slot on their signals runs
    // and nothing goes to the cards. The slider takes thousandths, so 0.985 is shown as 985.
    const QSignalBlocker sliderBlock(adjustSlider);
    const QSignalBlocker spinBlock(adjustSpinBox);
    adjustSlider->setValue(SeamAdjustValue::sliderPosition(value));
    adjustSpinBox->setValue(value);
}

// --- opening -----------------------------------------------------------------

void SeamAdjustMainWidget::initScreens(QList<ScreenDataInEditZone*>* screenList)
{
    setPanelValue(SeamAdjustValue::Neutral);
    {
        // Blocked, so that this reset does not run the mode switch. The box is checked without a
        // block further down, when the previewers that take the mode exist.
        const QSignalBlocker block(realTimeSendCheck);
        realTimeSendCheck->setChecked(false);
    }
    screenPositionCombo->setCurrentIndex(0);
    m_session->resetPattern();
    setShowButtonStyle(true);
    seamDetailFrame->setSelectAllChecked(false);
    sendButton->setVisible(true);

    if (screenList)
        m_session->takeScreens(*screenList);
    // Set before the build loop, since the working copies are loaded as the screens are built.
    m_session->setLoadWorkingCopies(askLoadLocalFiles());

    if (m_session->isBlank()) {
        // A blank session gets one empty tab and no model, control or previewer, which is why the
        // slots test for these before using them.
        addScreenView(0, QString());
    } else {
        for (int i = 0; i < m_session->screenCount(); ++i)
            buildScreen(i);
        // addScreenView makes each new screen the current one, so with three screens the session
        // stands at 2 after the loop. Tab, session and previewer are brought back to 0 together.
        screenTabWidget->setCurrentIndex(0);
        m_session->setCurrent(0);
        currentPreviewer = previewers.value(0);
        for (SeamDataPreviewer* previewer : qAsConst(previewers))
            previewer->updateLanguage();
        if (currentPreviewer)
            currentPreviewer->showAdjustWidget(true, false);
        keepClearOfTestOutput();
        // Connected after the tabs are added and the first is chosen, so that neither runs the
        // slot while screens are still being built.
        connect(screenTabWidget, &QTabWidget::currentChanged, this, &SeamAdjustMainWidget::slot_ScreenTabIndexChange);
        slot_DashLine();
        realTimeSendCheck->setChecked(true);
        if (currentZoneView())
            currentZoneView()->setSelectTwoSides(1);
    }

    m_session->setSelectMode(0);
    if (currentZoneView())
        currentZoneView()->setSelectMode(0);
    selectAllButton->setChecked(true);
    twoSideButton->setChecked(true);
    stepFstButton->setChecked(true);

    show();

    // Told before the cards are touched; the screens start from their cabinets.
    const QStringList refused = m_session->takeRefusedWorkingCopies();
    if (!refused.isEmpty())
        inform(tr("本地屏体亮暗线数据文件有误，未加载：") + QLatin1Char('\n') + refused.join(QLatin1Char('\n')),
               tr("确定"));

    // Zero means no control started, so the failure is told at once and the value controls are not
    // disabled.
    if (m_session->initialize() == 0) {
        // Reported: later replies say nothing more.
        if (m_session->takeInitFailure())
            inform(tr("初始化失败！"), tr("确定"));
    } else {
        // Opening switches the cards' correction on (chroma): the combo
        // shows what was written.
        const QSignalBlocker block(correctionTypeCombo);
        correctionTypeCombo->setCurrentIndex(1);
        // No value goes out while the cards are being opened.
        setValueControlsEnabled(false);
        // The session's flag holds back the key steps, the disabled widgets hold back the panel.
        // The handler of signal_openingEnded releases both once every opening is over.
        m_session->setAdjustReady(false);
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
    // Views are appended in screen order, so that the place in zoneViews, the tab index and the
    // session's screen index stay equal. The tab title counts from one: index 0 is shown as 1.
    zoneViews << view;
    m_session->setCurrent(zoneViews.size() - 1);
    view->setShortcutKeys(m_keys.bindings().map().value(KeySeamSelect));
}

void SeamAdjustMainWidget::buildScreen(int index)
{
    SeamAdjustDataModel* model = m_session->buildModel(index);
    addScreenView(index, m_session->screenIdOf(index));
    SeamRectZoneViewWidget* view = zoneViews.last();
    // The model is wired to the view before buildControl, when its zones are made; connected
    // later, the view would miss the signals for the zones added.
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
    // One detail frame serves the models of all screens, so slot_ScreenTabIndexChange has to clear
    // it when another screen is shown.
    connect(model, &SeamAdjustDataModel::signal_seamSetTarget, seamDetailFrame, &SeamDetailFrame::slot_seamSetTarget);
    connect(model, &SeamAdjustDataModel::signal_seamCancelTarget, seamDetailFrame,
            &SeamDetailFrame::slot_seamCancelTarget);
    connect(model, &SeamAdjustDataModel::signal_adjustDataChanged, seamDetailFrame,
            &SeamDetailFrame::slot_adjustDataChange);
    connect(model, &SeamAdjustDataModel::signal_seamSetTarget, this, &SeamAdjustMainWidget::selectionChanged);
    connect(model, &SeamAdjustDataModel::signal_seamCancelTarget, this, &SeamAdjustMainWidget::selectionChanged);

    SeamDataControl* control = m_session->buildControl(index);
    view->refreshZoneItems();
    using W = SeamAdjustMainWidget;
    // These signals carry the control that sent them. The slots for sending and solidifying turn
    // it into a screen index, because another tab may be shown by the time the command ends.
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
    connect(control, &SeamDataControl::signal_heldFactorsRead, this, [this](QObject* sender, bool ok) {
        // The factors are taken for a hidden screen too; only the panel and the message are kept
        // to the screen shown.
        const int screen = m_session->takeHeldFactors(sender);
        if (screen < 0 || screen != m_session->current())
            return;
        // The selection shows what its card holds.
        double value = 1.0;
        // If nothing is selected any more, the panel keeps its value. A failed read passes through
        // here as well, so the panel is brought up to date before the failure is told.
        if (m_session->selectedValue(&value))
            setPanelValue(value);
        if (!ok)
            showRedMessage(tr("提示：读取接收卡的边缝系数失败，请输入调节值。"));
    });
    connect(control, &SeamDataControl::signal_commandEnded, this, [this](QObject* sender) {
        // What a read cut short by this command had read, and the read of
        // a selection made while it ran.
        if (m_session->takeHeldFactors(sender) == m_session->current()) {
            // Goes out after the factors already read were taken, and before stepping is worked
            // out, since that depends both on known factors and on whether a read is running.
            m_session->readPendingHeld(sender);
            updateStepping();
        }
    });
    connect(control, &SeamDataControl::signal_openingEnded, this, [this](QObject* sender) {
        if (m_session->openingEnded(sender) == m_session->current())
            updateStepping();
        // The value controls come back when every opening is over.
        if (m_session->isOpeningOver()) {
            // With two screens opening, the first to end leaves the controls disabled and the
            // second enables them. A failed opening counts as over too, so one bad screen does not
            // lock the panel.
            m_session->setAdjustReady(true);
            setValueControlsEnabled(true);
        }
    });

    // Appended once per screen, so its index is the screen's: the tab slot and slot_SendFinish
    // look previewers up by it.
    previewers << new SeamDataPreviewer(model);
}

void SeamAdjustMainWidget::updateScreenNames(const QMap<QString, QString>& names)
{
    for (SeamRectZoneViewWidget* view : qAsConst(zoneViews)) {
        // Names are keyed by screen id. A screen without an entry keeps the title it has.
        const auto it = names.constFind(view->getScreenId());
        if (it == names.cend())
            continue;
        const int tab = screenTabWidget->indexOf(view);
        if (tab >= 0)
            screenTabWidget->setTabText(tab, it.value());
    }
}

void SeamAdjustMainWidget::updateStepping()
{
    // To be called after whatever can change the answer: a new selection, a tab change, a finished
    // read, the end of a command or of an opening.
    adjustSpinBox->setSteppingAllowed(m_session->canStepSelected());
}

void SeamAdjustMainWidget::selectionChanged()
{
    // Until the new selection's factors are known, nothing steps.
    adjustSpinBox->setSteppingAllowed(false);
    if (m_selectionRead)
        return;
    // Gathers a burst into one read. Selecting eight seams emits eight signals: the first sets
    // this flag and starts the timer, the other seven return above. The zero timeout runs the read
    // from the event loop, after the code that changes the selection has returned.
    m_selectionRead = true;
    QTimer::singleShot(0, this, &SeamAdjustMainWidget::readSelectedFactors);
}

void SeamAdjustMainWidget::readSelectedFactors()
{
    // Cleared before the read, so that a selection changed from here on queues a read of its own.
    m_selectionRead = false;
    m_session->readSelectedHeld();
    updateStepping();
}

void SeamAdjustMainWidget::slot_ScreenTabIndexChange(int index)
{
    // A tab widget reports -1 when no tab is left, and the tab of a blank session has no
    // previewer.
    if (index < 0 || index >= previewers.size())
        return;
    // The session moves first, as updateStepping and currentModel ask about its current screen.
    // currentPreviewer still points to the old screen until that one's pattern has been hidden.
    m_session->setCurrent(index);
    updateStepping();
    if (currentPreviewer)
        currentPreviewer->showAdjustWidget(false, currentPreviewer->isExtendedDisplay());
    currentPreviewer = previewers.value(index);
    // The new screen's pattern appears only if the pattern is switched on; its own choice of
    // display is kept.
    if (currentPreviewer && m_session->isPatternShown())
        currentPreviewer->showAdjustWidget(true, currentPreviewer->isExtendedDisplay());
    keepClearOfTestOutput();
    seamDetailFrame->clearDetail();
    // A screen is entered with nothing selected. Previewer, view and model are each told, since
    // each has a selection of its own to clear.
    if (currentPreviewer)
        currentPreviewer->cancelAllTarget();
    if (currentZoneView())
        currentZoneView()->clearLineSelection();
    if (SeamAdjustDataModel* model = m_session->currentModel())
        model->cancelAllTarget(true);
}

// --- initialisation replies --------------------------------------------------

void SeamAdjustMainWidget::slot_initFinish(QObject* sender, bool ok)
{
    // The session has taken the answer; the window tells a failure.
    if (m_session->indexOfControl(sender) < 0)
        return;
    // One report per opening, however many cards failed.
    if (!ok && m_session->takeInitFailure())
        inform(tr("初始化失败！"), tr("确定"));
}

void SeamAdjustMainWidget::slot_uninitFinish(QObject*, bool) {}

// --- the value ---------------------------------------------------------------

void SeamAdjustMainWidget::slot_AdjustSliderValueChange(int position)
{
    if (!m_session->currentModel())
        return;
    if (realTimeSendCheck->isChecked()) {
        // In real time the spin box follows the drag silently, so the positions passed on the way
        // are not sent. The value goes out once, from slot_AdjustSliderMouseRelease.
        const QSignalBlocker block(adjustSpinBox);
        adjustSpinBox->setValue(SeamAdjustValue::valueAt(position));
        return;
    }
    {
        const QSignalBlocker block(adjustSlider);
        // Stopping at 1003 moves the slider on to 1005. Without the block this setValue would
        // enter the slot again.
        adjustSlider->setValue(SeamAdjustValue::snappedPosition(position));
    }
    const QSignalBlocker block(adjustSpinBox);
    // Taken back from the slider and not from position, so that the box shows the snapped value:
    // 1.005 for a drag to 1003.
    adjustSpinBox->setValue(SeamAdjustValue::valueAt(adjustSlider->value()));
}

void SeamAdjustMainWidget::slot_AdjustSliderMouseRelease()
{
    if (!m_session->currentModel())
        return;
    // Without real time the slider has already been snapped when it is read here.
    applyValue(SeamAdjustValue::valueAt(adjustSlider->value()), true);
}

void SeamAdjustMainWidget::slot_AdjustSpinValueChange(double value)
{
    applyValue(value, false);
}

void SeamAdjustMainWidget::applyValue(double value, bool fromSlider)
{
    if (!m_session->currentModel())
        return;
    if (!m_session->hasTargetSeams()) {
        // No send follows that could set the flag at its end; left unset, it would bar the next
        // step from the keys.
        m_session->setAdjustReady(true);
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
        // Only the widget that was not used is moved, and silently, so that the two do not set
        // each other off. A spin box value of 0.985 puts the slider at 985.
        const QSignalBlocker sliderBlock(adjustSlider);
        const QSignalBlocker spinBlock(adjustSpinBox);
        if (fromSlider)
            adjustSpinBox->setValue(value);
        else
            adjustSlider->setValue(SeamAdjustValue::sliderPosition(value));
        // The value goes onto the selected seams before any send, and also when real time is off;
        // slot_Send can then take it to the cards later.
        if (m_session->applyToTargets(value) > BusyMessageTargets)
            showBlackLoadingMessage(tr("提示：正在发送，请稍候。"));
        if (realTime && m_session->currentControl()) {
            // Used up by the slot_DashLine that follows: the frame is hidden for this redraw, and
            // the toggle keeps its state for the next one.
            m_session->hideDashLineOnce();
            slot_DashLine();
            started = m_session->sendSelected(value);
        }
    }
    // Written whether or not a send started, since the file holds the adjusted zones and not what
    // the cards took.
    m_session->writeZoneFile();
    if (started) {
        // Disabled only when a queue is running, because slot_SendFinish is what enables them
        // again.
        setValueControlsEnabled(false);
    } else if (realTime) {
        // Reached when the queue did not start or the screen has no control. No end of a send is
        // coming, so the flag is set back here.
        m_session->setAdjustReady(true);
        showRedMessage(tr("提示：发送失败。"));
    }
}

void SeamAdjustMainWidget::slot_AutoMoveSliderToMid(QString)
{
    // Not blocked, unlike setPanelValue: going back to 1.0 is an adjustment, so the slots on the
    // spin box's signal are meant to run.
    adjustSpinBox->setValue(SeamAdjustValue::Neutral);
}

void SeamAdjustMainWidget::slot_adjustValue(double value)
{
    // The view reports a value to be shown. Through the blocked setters it is not applied a second
    // time.
    setPanelValue(value);
}

void SeamAdjustMainWidget::slot_ModifyValueToAllLine(double value)
{
    if (!m_session->currentModel() || !m_session->currentControl())
        return;
    // Reaches the seams already adjusted as well as the selected ones. The send below goes out
    // whatever the real-time box says.
    m_session->applyToAll(value);
    m_session->hideDashLineOnce();
    slot_DashLine();
    const bool started = m_session->sendSelected(value);
    m_session->writeZoneFile();
    if (started)
        setValueControlsEnabled(false);
}

void SeamAdjustMainWidget::setPrecision(int button)
{
    const SeamAdjustValue::Step step = SeamAdjustValue::precisionStep(button);
    // Both steps are the same amount in two units: the third button (index 2) gives 0.01 for the
    // spin box and 10 thousandths for the slider.
    adjustSpinBox->setSingleStep(step.spin);
    adjustSlider->setSingleStep(step.slider);
    QToolButton* const buttons[4] = {stepFstButton, stepSecButton, stepThirButton, stepFourButton};
    // button has to be 0 to 3, as the four slots below pass it.
    buttons[button]->setChecked(true);
}

void SeamAdjustMainWidget::slot_stepFstClicked()
{
    setPrecision(0);
}

void SeamAdjustMainWidget::slot_stepSecClicked()
{
    setPrecision(1);
}

void SeamAdjustMainWidget::slot_stepThirClicked()
{
    setPrecision(2);
}

void SeamAdjustMainWidget::slot_stepFourClicked()
{
    setPrecision(3);
}

void SeamAdjustMainWidget::slot_CheckModeChange(int state)
{
    // A partially checked box stands for neither mode and changes nothing.
    if (!currentPreviewer || (state != Qt::Unchecked && state != Qt::Checked))
        return;
    stepFstButton->setChecked(true);
    const SeamAdjustValue::Step step = SeamAdjustValue::realTimeModeStep();
    // Set after the first button is checked, because the steps of the mode are not quite that
    // button's: the slider moves by 10, where setPrecision(0) gives 5, and the spin box by 0.005
    // in both. Clicking a precision button replaces them.
    adjustSlider->setSingleStep(step.slider);
    adjustSpinBox->setSingleStep(step.spin);
    for (SeamDataPreviewer* previewer : qAsConst(previewers))
        previewer->setRealTimeSendMode(state == Qt::Checked);
    sendButton->setVisible(state == Qt::Unchecked);
}

// --- sending -----------------------------------------------------------------

void SeamAdjustMainWidget::slot_Send()
{
    if (!m_session->currentModel() || !m_session->currentControl())
        return;
    // A full send shows the wait dialog however few seams there are, and slot_SendFinish takes it
    // down. If the queue does not start, nothing is locked.
    if (m_session->sendAll(adjustSpinBox->value())) {
        setValueControlsEnabled(false);
        showWait(tr("正在发送请稍候。"));
    }
}

void SeamAdjustMainWidget::slot_SendFinish(QObject* sender, bool ok)
{
    // The screen is the sending control's, whichever tab is shown now.
    const int screen = m_session->indexOfControl(sender);
    // Ends real-time sends, those of slot_ModifyValueToAllLine and full sends alike. The flag, the
    // controls and the wait are released before the result is looked at, so that a failed send
    // leaves the panel usable.
    m_session->setAdjustReady(true);
    setValueControlsEnabled(true);
    hideWait();
    // A control the session does not know gives -1, for which value() returns the previewer shown.
    SeamDataPreviewer* previewer = previewers.value(screen, currentPreviewer);
    if (ok) {
        // The same limit as in applyValue: only the busy message of a large send is taken down.
        if (previewer && m_session->targetCount() > BusyMessageTargets) {
            previewer->getSeamDataWidget()->setMessageVisible(false);
            previewer->getSeamDataWidget()->setLoadingVisible(false);
        }
        seamDetailFrame->setSelectAllChecked(false);
        // A failed send leaves the saved copy as it was.
        if (screen >= 0)
            m_session->writeSavedCopy(screen);
    } else if (previewer) {
        SeamDataWidget* window = previewer->getSeamDataWidget();
        if (m_session->targetCount() > BusyMessageTargets) {
            window->setMessageVisible(false);
            window->setLoadingVisible(false);
        }
        window->setLoadingVisible(false);
        window->setMessageColor(FailureColour);
        window->showMessage(tr("提示：发送失败。"));
    }
    // Kept until after the copy is written and the messages are set, so that the session still
    // names the sending screen up to here.
    m_session->sendEnded();
    // Gives the keyboard back to the window, whose shortcut keys would otherwise go to a widget of
    // the panel.
    setFocus();
}

// --- solidifying -------------------------------------------------------------

void SeamAdjustMainWidget::slot_Solid()
{
    if (!m_session->currentModel() || !m_session->currentControl() || !ask(tr("是否固化？")))
        return;
    solidify(false);
}

void SeamAdjustMainWidget::slot_SolidToUser()
{
    if (!m_session->currentModel() || !m_session->currentControl() || !ask(tr("是否固化至用户区？")))
        return;
    solidify(true);
}

void SeamAdjustMainWidget::solidify(bool toUserArea)
{
    // Shown before the start and left up when the start succeeds; the finish slot hides it. Only a
    // failed start has to take it down here.
    showWait(tr("正在固化请稍候。"));
    if (!m_session->solidify(toUserArea)) {
        hideWait();
        inform(tr("固化失败。"), tr("关闭"));
    }
}

void SeamAdjustMainWidget::slot_SolidToFactory()
{
    if (!m_session->currentModel() || !m_session->currentControl() || !ask(tr("是否固化至工厂区？")))
        return;
    showWait(tr("正在固化至工厂区，请稍候。"));
    // Works as solidify does, but ends in slot_saveToFactoryFinished.
    if (!m_session->solidifyToFactory()) {
        hideWait();
        inform(tr("固化至工厂区失败！"), tr("关闭"));
    }
}

QString SeamAdjustMainWidget::unansweredCardsText(const QStringList& cards)
{
    // The names are filled in last: arg() replaces the lowest marker still in the text, so a name
    // containing a per cent sign and a digit is not taken for one.
    return tr("固化失败：%1张接收卡未应答（%2）").arg(cards.size()).arg(CardAnswerCheck::namesText(cards));
}

void SeamAdjustMainWidget::slot_SolidFinish(QObject* sender, bool ok)
{
    using Outcome = SeamAdjustSession::SolidifyOutcome;
    // Copied now, because the callback may run much later, after the cards were asked, and the
    // session's flag follows the latest request.
    const bool toUser = m_session->wasToUserArea();
    m_session->finishSolidify(m_session->indexOfControl(sender), ok,
                              [this, toUser](Outcome outcome, const QStringList& unanswered) {
                                  // Hidden in the callback and not when the slot is entered, so
                                  // that the wait also covers the time in which the cards are
                                  // asked.
                                  hideWait();
                                  if (outcome == Outcome::Stored)
                                      inform(toUser ? tr("固化至用户区成功！") : tr("固化成功！"), tr("关闭"));
                                  else if (outcome == Outcome::CardsUnanswered)
                                      inform(unansweredCardsText(unanswered), tr("关闭"));
                                  else
                                      inform(tr("固化失败。"), tr("关闭"));
                              });
}

void SeamAdjustMainWidget::slot_saveToFactoryFinished(QObject* sender, bool ok)
{
    using Outcome = SeamAdjustSession::SolidifyOutcome;
    // A factory save passes the same check of each card as in slot_SolidFinish; only the texts for
    // success and plain failure differ.
    m_session->finishSolidify(m_session->indexOfControl(sender), ok,
                              [this](Outcome outcome, const QStringList& unanswered) {
                                  hideWait();
                                  if (outcome == Outcome::Stored)
                                      inform(tr("固化至工厂区成功！"), tr("关闭"));
                                  else if (outcome == Outcome::CardsUnanswered)
                                      inform(unansweredCardsText(unanswered), tr("关闭"));
                                  else
                                      inform(tr("固化至工厂区失败！"), tr("关闭"));
                              });
}

// --- loading an area back, closing the adjustment, correction type, gamma ---

void SeamAdjustMainWidget::slot_RecoverToFactory()
{
    SeamDataControl* control = m_session->currentControl();
    if (!control)
        return;
    // The wait comes up only after a successful start, because it is the finish slot that takes it
    // down. slot_RecoverToUser follows the same order.
    if (!control->recoverToFactory()) {
        inform(tr("加载工厂区失败！"), tr("确定"));
        return;
    }
    showWait(tr("正在加载工厂区，请稍候。"));
}

void SeamAdjustMainWidget::slot_RecoverToUser()
{
    SeamDataControl* control = m_session->currentControl();
    if (!control)
        return;
    if (!control->recoverToUser()) {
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
    SeamDataControl* control = m_session->currentControl();
    if (!m_session->currentModel() || !control)
        return;
    showWait(tr("正在关闭调节，请稍候。"));
    // The wait is already up at this point, so a failed start has to hide it before the message is
    // shown.
    if (!control->closeAdjust()) {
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
    const QByteArray type = SeamAdjustValue::correctionType(index);
    SeamDataControl* control = m_session->currentControl();
    // An unknown index such as -1 gives an empty array and nothing is sent. Index 0 does send: its
    // array holds one zero byte, so its size is 1 and it is not empty.
    if (type.isEmpty() || !m_session->currentModel() || !control)
        return;
    // Tells only that the command did not start; a bad answer from the cards is told by
    // slot_correctionOnFinished.
    if (!control->correctionOn(type))
        inform(tr("切换校正类型失败！"), tr("关闭"));
}

void SeamAdjustMainWidget::slot_correctionOnFinished(QObject*, bool ok)
{
    if (!ok)
        inform(tr("切换校正类型失败！"), tr("关闭"));
}

void SeamAdjustMainWidget::slot_GammaCheckedChange(int state)
{
    // A partially checked box leaves the session's setting alone.
    if (state == Qt::Checked || state == Qt::Unchecked)
        m_session->setGammaEnabled(state == Qt::Checked);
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

void SeamAdjustMainWidget::askSecondPress(int key, const QString& action)
{
    const SeamKeyBindings& keys = m_keys.bindings();
    // A key without a name gets no hint.
    if (keys.hasName(key))
        showBlackMessage(tr("提示：再次点击") + keys.nameOf(key) + action);
}

void SeamAdjustMainWidget::eraseSelectedSeams(bool fromKeyboard)
{
    // With no seam adjusted and none selected there is nothing to erase. The flag is set back so
    // that the key is not barred.
    if (!m_session->hasAdjustedSeams() && !m_session->hasTargetSeams()) {
        m_session->setEraseSelectedReady(true);
        return;
    }
    if (fromKeyboard) {
        // On the keyboard a second press takes the place of the question box. The first press ends
        // here with the ready flag set, as otherwise the second would be turned away.
        if (!m_keys.secondEraseSelectedPress()) {
            askSecondPress(m_keys.bindings().eraseSelectedKey(), tr("清除选中边缝效果。"));
            m_session->setEraseSelectedReady(true);
            return;
        }
        if (!currentPreviewer)
            return;
    } else if (!ask(tr("是否清除选中边缝效果？"))) {
        m_session->setEraseSelectedReady(true);
        return;
    }
    clearMessage();
    if (m_session->targetCount() > BusyMessageTargets)
        showBlackLoadingMessage(tr("提示：正在清除选中边缝效果，请稍候。"));
    eraseSelectedStep();
}

void SeamAdjustMainWidget::eraseSelectedStep()
{
    if (!m_session->currentControl()) {
        m_session->setEraseSelectedReady(true);
        return;
    }
    // Started before anything is dropped: if it does not start, the lines and the adjustments are
    // still as they were and the erase can be tried again.
    if (!m_session->eraseSelected()) {
        showRedMessage(tr("提示：清除选中边缝效果失败。"));
        m_session->setEraseSelectedReady(true);
        return;
    }
    // With the erase under way the values are let go: first in the view, then in the session, then
    // on the panel, which returns to 1.0.
    currentZoneView()->resetSelectedLines();
    m_session->dropSelectedAdjustments();
    setPanelValue(SeamAdjustValue::Neutral);
    slot_updateDashLine();
    // Enabled again by slot_eraseSelectSeamEffectFinished.
    setValueControlsEnabled(false);
}

void SeamAdjustMainWidget::eraseAllSeams(bool fromKeyboard)
{
    // Unlike eraseSelectedSeams, this does not stop when no seam is adjusted: the cards can hold
    // factors that were not given in this run.
    if (!m_session->currentModel() || !currentPreviewer || !m_session->currentControl()) {
        m_session->setEraseAllReady(true);
        return;
    }
    if (fromKeyboard) {
        if (!m_keys.secondEraseAllPress()) {
            askSecondPress(m_keys.bindings().eraseAllKey(), tr("清除所有边缝效果。"));
            m_session->setEraseAllReady(true);
            return;
        }
    } else if (!ask(tr("是否清除所有边缝效果？"))) {
        m_session->setEraseAllReady(true);
        return;
    }
    clearMessage();
    eraseAllStep();
}

void SeamAdjustMainWidget::eraseAllStep()
{
    // The same order as in eraseSelectedStep: the command first, and only once it has started the
    // view, the adjustments and the panel.
    if (!m_session->eraseAll()) {
        showRedMessage(tr("提示：清除所有边缝效果失败。"));
        m_session->setEraseAllReady(true);
        return;
    }
    currentZoneView()->clearAllAdjusted();
    m_session->dropAllAdjustments();
    setPanelValue(SeamAdjustValue::Neutral);
    currentZoneView()->setAllLinesAdjustValue(SeamAdjustValue::Neutral);
    slot_updateDashLine();
    setValueControlsEnabled(false);
}

void SeamAdjustMainWidget::slot_eraseSeamEffectFinished(QObject*, bool ok)
{
    // Released on failure too, so that neither the key nor the panel stays locked.
    m_session->setEraseAllReady(true);
    setValueControlsEnabled(true);
    if (!ok)
        showRedMessage(tr("提示：清除所有边缝效果失败！"));
}

void SeamAdjustMainWidget::slot_eraseSelectSeamEffectFinished(QObject*, bool ok)
{
    // Set before the test for a previewer, since the key must be freed even when there is nowhere
    // to show a message.
    m_session->setEraseSelectedReady(true);
    setValueControlsEnabled(true);
    if (!currentPreviewer)
        return;
    // Takes down the busy message a large erase put up, so that after a success no text is left.
    clearMessage();
    if (!ok)
        showRedMessage(tr("提示：清除选中边缝效果失败！"));
}

// --- selection ---------------------------------------------------------------

void SeamAdjustMainWidget::slot_Erase()
{
    SeamAdjustDataModel* model = m_session->currentModel();
    if (!model || !currentPreviewer)
        return;
    // Clears the selection only: despite the slot's name, no erase command goes to the cards from
    // here.
    currentPreviewer->cancelAllTarget();
    currentZoneView()->clearLineSelection();
    model->cancelAllTarget(true);
    seamDetailFrame->clearDetail();
}

void SeamAdjustMainWidget::slot_clearSelectItems()
{
    SeamAdjustDataModel* model = m_session->currentModel();
    if (!model || !currentPreviewer)
        return;
    // The view itself raised this signal, so unlike slot_Erase this does not clear its line
    // selection again.
    currentPreviewer->cancelAllTarget();
    model->cancelAllTarget(true);
    seamDetailFrame->clearDetail();
}

void SeamAdjustMainWidget::changeSelectMode(int mode)
{
    SeamAdjustDataModel* model = m_session->currentModel();
    if (!model)
        return;
    m_session->setSelectMode(mode);
    // The mode is shared, so every view takes it. The selection is cancelled on the shown screen
    // alone; the other screens lose theirs when their tab is opened.
    for (SeamRectZoneViewWidget* view : qAsConst(zoneViews))
        view->setSelectMode(mode);
    if (currentPreviewer)
        currentPreviewer->cancelAllTarget();
    currentZoneView()->cancelLineTargets();
    model->cancelAllTarget(true);
    seamDetailFrame->clearDetail();
    // The three comparisons give one button the checked look: for mode 1 the column button has it
    // and the other two take their hover style.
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
    // Given to all views, so that the choice holds when the tab changes.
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
    // Remembered first, because the flags are switched off in between; numbers that were hidden
    // stay hidden. Session and previewer are changed together, as slot_ScreenNumberShow toggles
    // from the session's flag.
    const bool numbers = currentPreviewer && currentPreviewer->isNumberShown();
    if (numbers) {
        m_session->setNumbersShown(false);
        currentPreviewer->setNumberShown(false);
    }
    // Has to run before this method returns: callers pass lambdas that hold their local columns
    // and rows by reference.
    change();
    if (numbers) {
        m_session->setNumbersShown(true);
        currentPreviewer->setNumberShown(true);
    }
}

bool SeamAdjustMainWidget::splitAsked(int& columns, int& rows)
{
    // On this window, centred on it: on the test pattern it would sit on the
    // LED screen, where nobody answers it, and hold this window's keys.
    auto* dialog = new SpliteCabinetFrame(this);
    const bool accepted = ModalSeam::exec(dialog) == 1;
    // Read before the dialog is deleted. Both are written on a refusal as well, so callers have to
    // go by the return value.
    columns = dialog->getColCount();
    rows = dialog->getRowCount();
    delete dialog;
    return accepted;
}

void SeamAdjustMainWidget::slot_SelectCabinet()
{
    SeamAdjustDataModel* model = m_session->currentModel();
    if (!model)
        return;
    withNumbersOff([this, model] {
        // A split into 1 by 1 takes back earlier splits: each cabinet is one zone again.
        model->splitAllCabinets(1, 1);
        currentZoneView()->clearLineSelection();
        model->cancelAllTarget(true);
        seamDetailFrame->clearDetail();
        if (currentPreviewer) {
            // Zero is the base from which slot_spliteSingleCabinet raises these maxima.
            currentPreviewer->maxSplitRows = 0;
            currentPreviewer->maxSplitColumns = 0;
        }
    });
    // Opens the way for slot_SelectPanel and slot_spliteSingleCabinet again, both of which refuse
    // in panel mode.
    m_session->setPanelMode(false);
}

void SeamAdjustMainWidget::slot_SelectPanel()
{
    SeamAdjustDataModel* model = m_session->currentModel();
    if (!model || !currentPreviewer || m_session->isPanelMode())
        return;
    int columns = 1;
    int rows = 1;
    // Refusing the dialog leaves the split, the selection and the mode untouched.
    if (!splitAsked(columns, rows))
        return;
    withNumbersOff([&] {
        model->splitAllCabinets(columns, rows);
        currentZoneView()->clearLineSelection();
        model->cancelAllTarget(true);
        seamDetailFrame->clearDetail();
        // Assigned and not raised, since all cabinets now have this same split and older maxima no
        // longer count.
        currentPreviewer->maxSplitRows = rows;
        currentPreviewer->maxSplitColumns = columns;
    });
    m_session->setPanelMode(true);
}

void SeamAdjustMainWidget::slot_spliteSingleCabinet(AdjustRectZone* zone)
{
    SeamAdjustDataModel* model = m_session->currentModel();
    if (m_session->isPanelMode() || !currentPreviewer || !model || !zone)
        return;
    int columns = 1;
    int rows = 1;
    if (!splitAsked(columns, rows))
        return;
    withNumbersOff([&] {
        model->splitCabinet(zone->getCabinetInfo(), columns, rows);
        // The maxima cover cabinets split differently. From 0, a split into 2 columns and 3 rows
        // followed by one into 4 columns and 1 row leaves 3 rows and 4 columns, although no
        // cabinet has that split.
        currentPreviewer->maxSplitRows = qMax(currentPreviewer->maxSplitRows, rows);
        currentPreviewer->maxSplitColumns = qMax(currentPreviewer->maxSplitColumns, columns);
    });
}

// --- the test pattern and the panel -----------------------------------------

void SeamAdjustMainWidget::slot_DashLine()
{
    if (!m_session->currentModel())
        return;
    // Toggled once, ahead of the loop: every call changes the state, so one call per previewer
    // would leave the screens out of step.
    const bool shown = m_session->toggleDashLine();
    for (SeamDataPreviewer* previewer : qAsConst(previewers))
        previewer->setDashLineShown(shown);
}

void SeamAdjustMainWidget::slot_updateDashLine()
{
    // Forced off so that the toggle turns it on: the frame shows at once, whatever its state was.
    // If hideDashLineOnce is pending, this redraw uses it up and hides the frame instead.
    m_session->setDashLineShown(false);
    slot_DashLine();
}

void SeamAdjustMainWidget::slot_ScreenNumberShow()
{
    if (!m_session->currentModel() || !currentPreviewer)
        return;
    m_session->setNumbersShown(!m_session->areNumbersShown());
    currentPreviewer->setNumberShown(m_session->areNumbersShown());
}

void SeamAdjustMainWidget::toggleSeamDataScreen()
{
    const bool shown = !m_session->isPatternShown();
    // Kept in the session because slot_ScreenTabIndexChange consults it before it shows the next
    // screen's pattern.
    m_session->setPatternShown(shown);
    setShowButtonStyle(shown);
    if (currentPreviewer)
        currentPreviewer->showAdjustWidget(shown, currentPreviewer->isExtendedDisplay());
    keepClearOfTestOutput();
}

void SeamAdjustMainWidget::slot_ShowSeamDataScreenWidget()
{
    if (!m_session->currentModel())
        return;
    toggleSeamDataScreen();
}

void SeamAdjustMainWidget::slot_ScreenPositionChange(int index)
{
    if (!m_session->currentModel() || !currentPreviewer)
        return;
    // The second argument chooses the extended display: index 0 shows the pattern without it,
    // index 1 on it. Another index returns before anything moves.
    if (index == 0)
        currentPreviewer->showAdjustWidget(true, false);
    else if (index == 1)
        currentPreviewer->showAdjustWidget(true, true);
    else
        return;
    keepClearOfTestOutput();
    setFocus();
}

void SeamAdjustMainWidget::slot_ScreenColorChange(int index)
{
    // Read by the combo's index, so the order has to be that of its entries, 0 red to 3 white. The
    // index is checked before the table is read.
    static const int colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    if (!m_session->currentModel() || !currentPreviewer || index < 0 || index > 3)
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
    // The minimum is changed before the size: a widget cannot be resized below its minimum, so
    // with 660 still in force the shrink to 210 would stop at 660.
    setMinimumSize(size);
    resize(size);
    for (QWidget* widget : {static_cast<QWidget*>(screenTabWidget), static_cast<QWidget*>(seamDetailFrame),
                            static_cast<QWidget*>(detailBottomLine), static_cast<QWidget*>(tabBottomLine)})
        widget->setVisible(!hide);
}

void SeamAdjustMainWidget::slot_hideColorTipWidget(bool hide)
{
    colorTipWidget->setVisible(!hide);
    // slot_Hide switches this line too, so whichever of the two ran last decides whether it shows.
    detailBottomLine->setVisible(!hide);
}

void SeamAdjustMainWidget::slot_HideQorvy()
{
    // Leaves the plain solidify button in place of the area buttons. The button hidden first is
    // the hide button itself, and nothing here brings the five back.
    for (QWidget* widget : {static_cast<QWidget*>(hideQorvyButton), static_cast<QWidget*>(solidToUserButton),
                            static_cast<QWidget*>(solidToFactoryButton), static_cast<QWidget*>(recoverToFactoryButton),
                            static_cast<QWidget*>(recoverToUserButton)})
        widget->hide();
    solidButton->show();
}

void SeamAdjustMainWidget::slot_updateUndoRedo() {}
