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
    return {directionKeys[0], directionKeys[1], directionKeys[2], directionKeys[3]};
}

void SeamAdjustMainWidget::updateDirectionKeys()
{
    const QMap<int, QList<int>> selection = shortCutKeyMap.value(KeySeamSelect);
    for (int role = 0; role < 4; ++role) {
        const QList<int> keys = selection.value(role);
        if (!keys.isEmpty())
            directionKeys[role] = keys.first();
    }
}

void SeamAdjustMainWidget::updateAdjustKeys()
{
    const QMap<int, QList<int>> adjust = shortCutKeyMap.value(KeySeamAdjust);
    const QList<int> increase = adjust.value(0);
    if (increase.size() > 1) {
        increaseKeys[0] = increase.at(0);
        increaseKeys[1] = increase.at(1);
    }
    const QList<int> decrease = adjust.value(1);
    if (decrease.size() > 1) {
        decreaseKeys[0] = decrease.at(0);
        decreaseKeys[1] = decrease.at(1);
    }
}

void SeamAdjustMainWidget::slot_ShortCutKey()
{
    shortCutKeyDialog->initShortcutKeys();
    ModalSeam::exec(shortCutKeyDialog);
    shortCutKeyMap = shortCutKeyDialog->getShortcutKeyMap();
    keyNames = shortCutKeyDialog->getValidKeysData()->getAllValidKeys();
    updateDirectionKeys();
    updateAdjustKeys();
}

void SeamAdjustMainWidget::handOnDirectionKey(QKeyEvent* event)
{
    dashLineShown = false;
    slot_DashLine();
    setFocusPolicy(Qt::NoFocus);
    if (currentZoneView) {
        currentZoneView->setDirectionKeys(directionKeys[0], directionKeys[1], directionKeys[2], directionKeys[3]);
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

    const int eraseSelectedKey = shortCutKeyMap.value(KeyClearSelectedSeam).value(0).value(0);
    if (eraseSelectedKeysDown.size() == 1 && eraseSelectedKey != 0 && eraseSelectedKey == key) {
        if (eraseSelectedButton->isEnabled() && eraseSelectedReady) {
            eraseSelectedReady = false;
            eraseSelectedSeams(true);
        }
        directionKeysDown.removeAll(key);
        adjustKeysDown.removeAll(key);
        eraseSelectedKeysDown.clear();
    }
    const int eraseAllKey = shortCutKeyMap.value(KeyClearAllSeams).value(0).value(0);
    if (eraseAllKeysDown.size() == 1 && eraseAllKey != 0 && eraseAllKey == key) {
        if (brushButton->isEnabled() && eraseAllReady) {
            eraseAllReady = false;
            eraseAllSeams(true);
        }
        directionKeysDown.removeAll(key);
        adjustKeysDown.removeAll(key);
        eraseAllKeysDown.clear();
    }
    if ((increaseKeys[0] != 0 && key == increaseKeys[0]) || (decreaseKeys[0] != 0 && key == decreaseKeys[0])) {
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
    if (((increaseKeys[0] != 0 && key == increaseKeys[0]) || (decreaseKeys[0] != 0 && key == decreaseKeys[0]))
        && adjustReady) {
        dashLineShown = false;
        slot_DashLine();
    }

    // An empty mode chord is no shortcut.
    const QList<int> chord = shortCutKeyMap.value(KeyModeSelect).value(0);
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
        if (increaseKeys[0] != 0 && adjustKeysDown.at(0) == increaseKeys[0] && adjustKeysDown.at(1) == increaseKeys[1]) {
            adjustKeysDown.removeAll(Qt::Key_Up);
            step(adjustSpinBox->singleStep(), adjustSpinBox->maximum());
        } else if (decreaseKeys[0] != 0 && adjustKeysDown.at(0) == decreaseKeys[0]
                   && adjustKeysDown.at(1) == decreaseKeys[1]) {
            adjustKeysDown.removeAll(Qt::Key_Down);
            step(-adjustSpinBox->singleStep(), adjustSpinBox->minimum());
        }
        adjustKeysDown.removeAll(key);
    } else {
        adjustKeysDown.clear();
    }
    TessmateSpace::EdgelessDialog::keyReleaseEvent(event);
}
