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

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {
void addOnce(QList<int>& keys, int key)
{
    if (!keys.contains(key))
        keys << key;
}
} // namespace

QList<int> SeamAdjustMainWidget::directionKeyList() const
{
    return keyBindings.directionKeys();
}

void SeamAdjustMainWidget::takeShortcutKeys()
{
    keyBindings.set(shortCutKeyDialog->getShortcutKeyMap(), shortCutKeyDialog->getValidKeysData()->getAllValidKeys());
}

void SeamAdjustMainWidget::slot_ShortCutKey()
{
    shortCutKeyDialog->initShortcutKeys();
    ModalSeam::exec(shortCutKeyDialog);
    takeShortcutKeys();
}

void SeamAdjustMainWidget::handOnDirectionKey(QKeyEvent* event)
{
    dashLineShown = false;
    slot_DashLine();
    setFocusPolicy(Qt::NoFocus);
    if (currentZoneView) {
        currentZoneView->setDirectionKeys(keyBindings.directionKey(0), keyBindings.directionKey(1),
                                          keyBindings.directionKey(2), keyBindings.directionKey(3));
        currentZoneView->setViewFocus();
        currentZoneView->handleKeyPress(event);
    }
    directionKeysDown.clear();
}

void SeamAdjustMainWidget::slot_setViewSceneFocus(QKeyEvent* event)
{
    if (!currentZoneView || !event)
        return;
    currentZoneView->setViewFocus();
    if (directionKeyList().contains(event->key()))
        handOnDirectionKey(event);
}

void SeamAdjustMainWidget::enterAdministratorMode()
{
    solidButton->hide();
    for (QWidget* widget : {static_cast<QWidget*>(solidToUserButton), static_cast<QWidget*>(solidToFactoryButton),
                            static_cast<QWidget*>(recoverToFactoryButton), static_cast<QWidget*>(recoverToUserButton),
                            static_cast<QWidget*>(hideQorvyButton)})
        widget->show();
}

void SeamAdjustMainWidget::keyPressEvent(QKeyEvent* event)
{
    // A held key repeats presses: chords and steps count once.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    const int key = event->key();
    const bool shiftOnly = event->modifiers() == Qt::ShiftModifier;
    if (shiftOnly && key == Qt::Key_H && currentPreviewer) {
        toggleSeamDataScreen();
    } else if (shiftOnly && key == Qt::Key_E && currentPreviewer) {
        const int index = nextScreenPosition ? 1 : 0;
        slot_ScreenPositionChange(index);
        screenPositionCombo->setCurrentIndex(index);
        nextScreenPosition = !nextScreenPosition;
    } else if (shiftOnly && key == Qt::Key_F1 && currentPreviewer) {
        currentPreviewer->setHintVisible(!currentPreviewer->isHintVisible());
    }
    setFocus();

    // A modifier held for a capital letter is no letter of the word.
    const bool modifierKey = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
        || key == Qt::Key_Meta || key == Qt::Key_CapsLock;
    if (!accessWord.isEmpty() && !modifierKey) {
        const int expected = accessWord.at(accessWordIndex).toUpper().unicode();
        if ((key & 0xFFFF) == expected) {
            if (++accessWordIndex >= accessWord.size()) {
                enterAdministratorMode();
                accessWordIndex = 0;
            }
        } else {
            accessWordIndex = 0;
        }
    }

    addOnce(chordKeys, key);
    addOnce(adjustKeysDown, key);
    addOnce(directionKeysDown, key);
    addOnce(eraseAllKeysDown, key);
    addOnce(eraseSelectedKeysDown, key);

    if (directionKeysDown.size() == 1 && directionKeyList().contains(key))
        handOnDirectionKey(event);

    const int eraseSelectedKey = keyBindings.eraseSelectedKey();
    if (eraseSelectedKeysDown.size() == 1 && eraseSelectedKey != 0 && eraseSelectedKey == key) {
        if (eraseSelectedButton->isEnabled() && eraseSelectedReady) {
            eraseSelectedReady = false;
            eraseSelectedSeams(true);
        }
        directionKeysDown.removeAll(key);
        adjustKeysDown.removeAll(key);
        eraseSelectedKeysDown.clear();
    }
    const int eraseAllKey = keyBindings.eraseAllKey();
    if (eraseAllKeysDown.size() == 1 && eraseAllKey != 0 && eraseAllKey == key) {
        if (brushButton->isEnabled() && eraseAllReady) {
            eraseAllReady = false;
            eraseAllSeams(true);
        }
        directionKeysDown.removeAll(key);
        adjustKeysDown.removeAll(key);
        eraseAllKeysDown.clear();
    }
    if (keyBindings.startsStep(key)) {
        dashLineOffPending = true;
        slot_DashLine();
    }
    TessmateSpace::EdgelessDialog::keyPressEvent(event);
}

void SeamAdjustMainWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    const int key = event->key();
    if (keyBindings.startsStep(key) && adjustReady) {
        dashLineShown = false;
        slot_DashLine();
    }

    // An empty mode chord is no shortcut.
    const QList<int> chord = keyBindings.modeChord();
    if (!chord.isEmpty() && chordKeys == chord) {
        if (panelMode)
            slot_SelectCabinet();
        else
            slot_SelectPanel();
    }
    chordKeys.clear();

    directionKeysDown.removeAll(key);
    eraseAllKeysDown.removeAll(key);
    eraseSelectedKeysDown.removeAll(key);

    if (adjustKeysDown.size() >= 2) {
        const auto step = [this](double delta, double limit) {
            if (!adjustReady)
                return;
            adjustReady = false;
            const double before = adjustSpinBox->value();
            if (qFuzzyCompare(before, limit)) {
                adjustReady = true;
                dashLineShown = false;
                slot_DashLine();
                return;
            }
            adjustSpinBox->setValue(before + delta);
        };
        const int up = keyBindings.increaseKey(0);
        const int down = keyBindings.decreaseKey(0);
        if (up != 0 && adjustKeysDown.at(0) == up && adjustKeysDown.at(1) == keyBindings.increaseKey(1)) {
            adjustKeysDown.removeAll(Qt::Key_Up);
            step(adjustSpinBox->singleStep(), adjustSpinBox->maximum());
        } else if (down != 0 && adjustKeysDown.at(0) == down && adjustKeysDown.at(1) == keyBindings.decreaseKey(1)) {
            adjustKeysDown.removeAll(Qt::Key_Down);
            step(-adjustSpinBox->singleStep(), adjustSpinBox->minimum());
        }
        adjustKeysDown.removeAll(key);
    } else {
        adjustKeysDown.clear();
    }
    TessmateSpace::EdgelessDialog::keyReleaseEvent(event);
}
