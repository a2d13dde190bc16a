// The seam window's keyboard: the configured shortcut keys, the fixed
// Shift keys of the test pattern and the access word of the administrator
// mode.

#include "SeamAdjustMainWidget.h"

#include "KeyLineEditType.h"
#include "SeamDataPreviewer.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamShortCutKeyDialog.h"
#include "SeamSpinBox.h"
#include "ValidKeysData.h"

#include "ComboBoxEx.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"

#include "SeamAdjustValue.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Works on a copy of the bindings and sets it back whole. The dialog's map must be filled by
// initShortcutKeys before this reads it.
void SeamAdjustMainWidget::takeShortcutKeys()
{
    SeamKeyBindings bindings = m_keys.bindings();
    bindings.set(shortCutKeyDialog->getShortcutKeyMap(), shortCutKeyDialog->getValidKeysData()->getAllValidKeys());
    m_keys.setBindings(bindings);
}

void SeamAdjustMainWidget::slot_ShortCutKey()
{
    shortCutKeyDialog->initShortcutKeys();
    ModalSeam::exec(shortCutKeyDialog);
    // Read again however the dialog was closed, since the result of exec is not looked at.
    takeShortcutKeys();
}

// Passes a direction key to the current zone view. The four configured keys are set on the view
// just before the event, so a change made in the key dialog takes effect at the next press.
// directionHandled is called even without a view.
void SeamAdjustMainWidget::handOnDirectionKey(QKeyEvent* event)
{
    slot_updateDashLine();
    setFocusPolicy(Qt::NoFocus);
    if (SeamRectZoneViewWidget* view = currentZoneView()) {
        const SeamKeyBindings& keys = m_keys.bindings();
        view->setDirectionKeys(keys.directionKey(0), keys.directionKey(1), keys.directionKey(2), keys.directionKey(3));
        view->setViewFocus();
        view->handleKeyPress(event);
    }
    m_keys.directionHandled();
}

// The slider and the spin box signal here with the key they received: the focus moves to the view,
// and a direction key is acted on there as well.
void SeamAdjustMainWidget::slot_setViewSceneFocus(QKeyEvent* event)
{
    if (!currentZoneView() || !event)
        return;
    currentZoneView()->setViewFocus();
    if (directionKeyList().contains(event->key()))
        handOnDirectionKey(event);
}

// Shows the buttons initBottomWidget hid, apart from closeAdjustButton. isAdministratorMode reads
// the mode back from solidToUserButton, so that button must be among those shown.
void SeamAdjustMainWidget::enterAdministratorMode()
{
    solidButton->hide();
    for (QWidget* widget : {static_cast<QWidget*>(solidToUserButton), static_cast<QWidget*>(solidToFactoryButton),
                            static_cast<QWidget*>(recoverToFactoryButton), static_cast<QWidget*>(recoverToUserButton),
                            static_cast<QWidget*>(hideQorvyButton)})
        widget->show();
}

bool SeamAdjustMainWidget::typedIntoBox() const
{
    QWidget* focus = QApplication::focusWidget();
    // isAncestorOf is false for a widget in another window, so a box in a dialog of its own does
    // not count.
    return focus && isAncestorOf(focus) && (qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QLineEdit*>(focus));
}

void SeamAdjustMainWidget::keyPressEvent(QKeyEvent* event)
{
    // Keys typed into a box are text, no shortcuts: the box keeps the focus
    // (and the text typed so far), and its Enter goes to no button.
    if (typedIntoBox()) {
        event->accept();
        return;
    }
    // A held key repeats presses: chords and steps count once.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    const int key = event->key();
    // An exact comparison: Ctrl+Shift+H, for example, does not match.
    const bool shiftOnly = event->modifiers() == Qt::ShiftModifier;
    if (shiftOnly && key == Qt::Key_H && currentPreviewer) {
        toggleSeamDataScreen();
    } else if (shiftOnly && key == Qt::Key_E && currentPreviewer) {
        const int index = m_keys.nextScreenPosition();
        slot_ScreenPositionChange(index);
        screenPositionCombo->setCurrentIndex(index);
    } else if (shiftOnly && key == Qt::Key_F1 && currentPreviewer) {
        currentPreviewer->setHintVisible(!currentPreviewer->isHintVisible());
    }
    setFocus();

    // The Shift keys above are reported to m_keys too. One press can set several of the marks, and
    // each is acted on in turn.
    const SeamKeyState::Press press = m_keys.press(key);
    if (press.administrator)
        enterAdministratorMode();
    if (press.direction)
        handOnDirectionKey(event);
    if (press.eraseSelected && eraseSelectedButton->isEnabled() && m_session->isEraseSelectedReady()) {
        // The ready mark is taken away before erasing, so pressing the chord again does nothing
        // until the mark is set anew.
        m_session->setEraseSelectedReady(false);
        eraseSelectedSeams(true);
    }
    if (press.eraseAll && brushButton->isEnabled() && m_session->isEraseAllReady()) {
        m_session->setEraseAllReady(false);
        eraseAllSeams(true);
    }
    if (press.stepKey) {
        m_session->hideDashLineOnce();
        slot_DashLine();
    }
    TessmateSpace::EdgelessDialog::keyPressEvent(event);
}

void SeamAdjustMainWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (typedIntoBox()) {
        event->accept();
        return;
    }
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    // Mode chords and steps act on release, not on press. The mode chord switches between panel
    // and cabinet mode whether or not the session is ready for an adjustment.
    const SeamKeyState::Release release = m_keys.release(event->key());
    if (release.stepKey && m_session->isAdjustReady()) {
        slot_updateDashLine();
    }
    if (release.modeChord) {
        if (m_session->isPanelMode())
            slot_SelectCabinet();
        else
            slot_SelectPanel();
    }
    if (release.step != 0 && m_session->isAdjustReady() && !m_session->canStepSelected()) {
        // Nothing to step from yet: a step would write over what the cards
        // hold.
        showRedMessage(tr("提示：接收卡的边缝系数未知，请输入调节值。"));
        slot_updateDashLine();
    } else if (release.step != 0 && m_session->isAdjustReady()) {
        // Cleared before setValue, because the spin box emits valueChanged from within that call
        // and the connected slot runs at once.
        m_session->setAdjustReady(false);
        double after = 0.0;
        if (SeamAdjustValue::chordStep(adjustSpinBox->value(), release.step, adjustSpinBox->singleStep(), after)) {
            adjustSpinBox->setValue(after);
        } else {
            // No value was set, so no valueChanged will follow; the ready mark is given back here,
            // otherwise the next step would be refused.
            m_session->setAdjustReady(true);
            slot_updateDashLine();
        }
    }
    TessmateSpace::EdgelessDialog::keyReleaseEvent(event);
}
