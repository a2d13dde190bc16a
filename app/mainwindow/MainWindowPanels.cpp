// The side panels' shrink and lock state and the ribbon's folding.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "MainWindowFrameWidgets.h"
#include "Ui_MainWindow.h"

#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Shows, hides and locks the left, right and bottom panels and folds the ribbon. Button and scene
// slots all end in the three set...PanelShown methods, which switch the frames, swap the arrow
// pictures and update the state flags. Each panel has a shown flag and an opposite hidden flag
// that must change together, because the toggles read the first and the test for "all panels
// hidden" reads the second. signal_shrinkChecked tells listeners true when the last panel has gone
// and false when one is shown.
QString arrowSheet(const QString& direction, const QString& background)
{
    // The two-argument arg() fills every %1 and %2 in one pass, so the three button states share
    // one direction and one background.
    return QStringLiteral("QPushButton{background:%2;border-image: url(:/Resource/Image/shrink/arrow_%1_normal.png);}"
                          "QPushButton:hover{background:%2;border-image: url(:/Resource/Image/shrink/arrow_%1_hover.png);}"
                          "QPushButton:pressed{background:%2;border-image: "
                          "url(:/Resource/Image/shrink/arrow_%1_pressed.png);}")
        .arg(direction, background);
}

const QString PanelBackground = QStringLiteral("rgb(48,50,56)");
const QString RightBackground = QStringLiteral("rgb(36,36,43)");

} // namespace

void MainWindow::setLeftPanelShown(bool show)
{
    if (show) {
        d->m_pUi->frame_leftTable->show();
        d->m_frame->m_pLeftLockButton->show();
        d->m_pUi->frame_lefteShrink->setFixedWidth(16);
        d->m_pUi->frame_lefteShrink->hide();
        // This goes out before the flags below change, so a directly connected slot that asks
        // isLeftPanelShown() still gets the old answer. The right and bottom panels do the same.
        emit signal_shrinkChecked(false);
        d->m_leftPanelHidden = false;
        d->m_leftPanelShown = true;
        return;
    }
    // The arrow is set only on hiding, because the strip that carries it is itself hidden while
    // the panel is shown.
    d->m_pUi->pushButton_shrinkLeft->setStyleSheet(arrowSheet(QStringLiteral("right"), PanelBackground));
    d->m_pUi->frame_leftTable->hide();
    d->m_frame->m_pLeftLockButton->hide();
    d->m_pUi->frame_lefteShrink->setFixedWidth(16);
    d->m_pUi->frame_lefteShrink->show();
    d->m_leftPanelHidden = true;
    d->m_leftPanelShown = false;
    // The panel's own flag has just been set, so testing the other two is enough. Hiding a panel
    // that is already hidden sends the signal again.
    if (d->m_rightPanelHidden && d->m_bottomPanelHidden)
        emit signal_shrinkChecked(true);
}

void MainWindow::setRightPanelShown(bool show)
{
    if (show) {
        d->m_pUi->frame_rightButton->setFixedWidth(0);
        d->m_pUi->frame_rightButton->hide();
        d->m_pUi->frame_rightTable->show();
        emit signal_shrinkChecked(false);
        d->m_rightPanelHidden = false;
    } else {
        d->m_pUi->pushButton_shrinkRight->setStyleSheet(arrowSheet(QStringLiteral("left"), RightBackground));
        d->m_pUi->frame_rightTable->hide();
        d->m_pUi->frame_rightButton->setFixedWidth(16);
        d->m_pUi->frame_rightButton->show();
        d->m_rightPanelHidden = true;
    }
    d->m_rightPanelShown = show;
    if (d->m_leftPanelHidden && d->m_rightPanelHidden && d->m_bottomPanelHidden)
        emit signal_shrinkChecked(true);
}

void MainWindow::setBottomPanelShown(bool show)
{
    if (show) {
        d->m_pUi->pushButton_shrinkDown->setStyleSheet(arrowSheet(QStringLiteral("down"), PanelBackground));
        d->m_pUi->frame_presetWorkSpace->show();
        d->m_pUi->pushButton_downLock->show();
        // Port loads left pending are worked off when the panel opens. Update passes true and the
        // other pending kind false; the pending state is not reset here.
        if (d->m_portLoadsPending != MainWindowPrivate::PortLoadsPending::None)
            updatePortLoads(d->m_portLoadsPending == MainWindowPrivate::PortLoadsPending::Update);
        emit signal_shrinkChecked(false);
        d->m_bottomPanelHidden = false;
    } else {
        // Unlike the side panels, the bottom one hides no strip of its own, so its arrow has to be
        // swapped in both directions.
        d->m_pUi->pushButton_shrinkDown->setStyleSheet(arrowSheet(QStringLiteral("up"), PanelBackground));
        d->m_pUi->frame_presetWorkSpace->hide();
        d->m_pUi->pushButton_downLock->hide();
        d->m_bottomPanelHidden = true;
    }
    d->m_bottomPanelShown = show;
    if (d->m_leftPanelHidden && d->m_rightPanelHidden && d->m_bottomPanelHidden)
        emit signal_shrinkChecked(true);
}

static void setLockImages(QPushButton* button, bool locked, const QString& background)
{
    const QString stem = locked ? QStringLiteral("lock") : QStringLiteral("free");
    button->setStyleSheet(
        QStringLiteral("QPushButton{background:%2;border-image: url(:/Resource/Image/shrink/%1_normal.png);}"
                       "QPushButton:hover{background:%2;border-image: url(:/Resource/Image/shrink/%1_hover.png);}"
                       "QPushButton:pressed{background:%2;border-image: url(:/Resource/Image/shrink/%1_pressed.png);}")
            .arg(stem, background));
}

void MainWindow::setLeftPanelLocked(bool locked)
{
    setLockImages(d->m_frame->m_pLeftLockButton, locked, PanelBackground);
    d->m_leftPanelLocked = locked;
    // Unlocking hides the panel at once, while locking only changes the picture and the flag and
    // does not bring a hidden panel back. The right and bottom locks work the same way.
    if (!locked)
        setLeftPanelShown(false);
}

void MainWindow::setRightPanelLocked(bool locked)
{
    setLockImages(d->m_frame->m_pRightLockButton, locked, RightBackground);
    d->m_rightPanelLocked = locked;
    if (!locked)
        setRightPanelShown(false);
}

void MainWindow::setBottomPanelLocked(bool locked)
{
    setLockImages(d->m_pUi->pushButton_downLock, locked, PanelBackground);
    d->m_bottomPanelLocked = locked;
    if (!locked)
        setBottomPanelShown(false);
}

void MainWindow::slot_leftShrinkPushBtnClicked()
{
    setLeftPanelShown(!d->m_leftPanelShown);
}

void MainWindow::on_pushButton_shrinkLeft_clicked()
{
    slot_leftShrinkPushBtnClicked();
}

void MainWindow::slot_rightShrinkPushBtnClicked()
{
    setRightPanelShown(!d->m_rightPanelShown);
}

void MainWindow::on_pushButton_shrinkRight_clicked()
{
    slot_rightShrinkPushBtnClicked();
}

void MainWindow::on_pushButton_shrinkDown_clicked()
{
    setBottomPanelShown(!d->m_bottomPanelShown);
}

void MainWindow::slot_leftLockPushBtnClicked()
{
    setLeftPanelLocked(!d->m_leftPanelLocked);
}

void MainWindow::slot_rightLockPushBtnClicked()
{
    setRightPanelLocked(!d->m_rightPanelLocked);
}

void MainWindow::on_pushButton_downLock_clicked()
{
    setBottomPanelLocked(!d->m_bottomPanelLocked);
}

void MainWindow::slot_clickedInScene()
{
    // A click in the scene clears away the unlocked panels without asking whether they are shown.
    // With all three already hidden and unlocked, signal_shrinkChecked(true) goes out three times,
    // so its receivers must bear repeats.
    if (!d->m_leftPanelLocked)
        setLeftPanelShown(false);
    if (!d->m_rightPanelLocked)
        setRightPanelShown(false);
    if (!d->m_bottomPanelLocked)
        setBottomPanelShown(false);
}

void MainWindowPrivate::setFoldImages(bool folded)
{
    // The picture shows what a click will do, not the present state: a folded ribbon gets the
    // unfold picture.
    const QString stem = folded ? QStringLiteral("btn_unfold") : QStringLiteral("btn_fold");
    m_pToolBarFoldButton->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/Resource/Image/toolbarControl/%1_normal.png);}"
                       "QToolButton:hover{border-image: url(:/Resource/Image/toolbarControl/%1_hover.png);}"
                       "QToolButton:pressed{border-image: url(:/Resource/Image/toolbarControl/%1_pressed.png);}")
            .arg(stem));
}

void MainWindow::slot_shrinkScence()
{
    // The ribbon's own state plays no part in this choice. If only the bottom panel is shown, the
    // first call hides it and folds the ribbon; the next brings back the left and right panels and
    // the ribbon, but not the bottom panel.
    if (!d->m_leftPanelShown && !d->m_rightPanelShown && !d->m_bottomPanelShown) {
        setLeftPanelShown(true);
        setRightPanelShown(true);
        d->m_pToolTabStack->show();
        d->setFoldImages(false);
        d->m_toolBarExpanded = true;
        return;
    }
    d->m_pToolTabStack->hide();
    d->setFoldImages(true);
    d->m_toolBarExpanded = false;
    // Locks are not consulted here, unlike on a click in the scene: a locked panel is hidden too
    // and keeps its locked flag.
    if (d->m_leftPanelShown)
        setLeftPanelShown(false);
    if (d->m_rightPanelShown)
        setRightPanelShown(false);
    if (d->m_bottomPanelShown)
        setBottomPanelShown(false);
}

void MainWindow::slot_dealToolBarVisibilityEvent()
{
    // The flag is flipped first, since the two lines below derive the visibility and the picture
    // from it.
    d->m_toolBarExpanded = !d->m_toolBarExpanded;
    d->m_pToolTabStack->setVisible(d->m_toolBarExpanded);
    d->setFoldImages(!d->m_toolBarExpanded);
}

void MainWindow::on_toolButton_close_clicked()
{
    d->m_pUi->frame_hoverBar->hide();
}

bool MainWindow::isLeftPanelShown() const
{
    return d->m_leftPanelShown;
}

bool MainWindow::isRightPanelShown() const
{
    return d->m_rightPanelShown;
}

bool MainWindow::isBottomPanelShown() const
{
    return d->m_bottomPanelShown;
}

bool MainWindow::isLeftPanelLocked() const
{
    return d->m_leftPanelLocked;
}

bool MainWindow::isRightPanelLocked() const
{
    return d->m_rightPanelLocked;
}

bool MainWindow::isBottomPanelLocked() const
{
    return d->m_bottomPanelLocked;
}

bool MainWindow::isToolBarExpanded() const
{
    return d->m_toolBarExpanded;
}
