// The side panels' shrink and lock state and the ribbon's folding.

#include "MainWindow.h"

#include "MainWindowFrameWidgets.h"
#include "Ui_MainWindow.h"

#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {

QString arrowSheet(const QString& direction, const QString& background)
{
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
        m_pUi->frame_leftTable->show();
        m_frame->m_pLeftLockButton->show();
        m_pUi->frame_lefteShrink->setFixedWidth(16);
        m_pUi->frame_lefteShrink->hide();
        emit signal_shrinkChecked(false);
        m_leftPanelHidden = false;
        m_leftPanelShown = true;
        return;
    }
    m_pUi->pushButton_shrinkLeft->setStyleSheet(arrowSheet(QStringLiteral("right"), PanelBackground));
    m_pUi->frame_leftTable->hide();
    m_frame->m_pLeftLockButton->hide();
    m_pUi->frame_lefteShrink->setFixedWidth(16);
    m_pUi->frame_lefteShrink->show();
    m_leftPanelHidden = true;
    m_leftPanelShown = false;
    if (m_rightPanelHidden && m_bottomPanelHidden)
        emit signal_shrinkChecked(true);
}

void MainWindow::setRightPanelShown(bool show)
{
    if (show) {
        m_pUi->frame_rightButton->setFixedWidth(0);
        m_pUi->frame_rightButton->hide();
        m_pUi->frame_rightTable->show();
        emit signal_shrinkChecked(false);
        m_rightPanelHidden = false;
    } else {
        m_pUi->pushButton_shrinkRight->setStyleSheet(arrowSheet(QStringLiteral("left"), RightBackground));
        m_pUi->frame_rightTable->hide();
        m_pUi->frame_rightButton->setFixedWidth(16);
        m_pUi->frame_rightButton->show();
        m_rightPanelHidden = true;
    }
    m_rightPanelShown = show;
    if (m_leftPanelHidden && m_rightPanelHidden && m_bottomPanelHidden)
        emit signal_shrinkChecked(true);
}

void MainWindow::setBottomPanelShown(bool show)
{
    if (show) {
        m_pUi->pushButton_shrinkDown->setStyleSheet(arrowSheet(QStringLiteral("down"), PanelBackground));
        m_pUi->frame_presetWorkSpace->show();
        m_pUi->pushButton_downLock->show();
        emit signal_shrinkChecked(false);
        m_bottomPanelHidden = false;
    } else {
        m_pUi->pushButton_shrinkDown->setStyleSheet(arrowSheet(QStringLiteral("up"), PanelBackground));
        m_pUi->frame_presetWorkSpace->hide();
        m_pUi->pushButton_downLock->hide();
        m_bottomPanelHidden = true;
    }
    m_bottomPanelShown = show;
    if (m_leftPanelHidden && m_rightPanelHidden && m_bottomPanelHidden)
        emit signal_shrinkChecked(true);
}

void MainWindow::setLockImages(QPushButton* button, bool locked, const QString& background)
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
    setLockImages(m_frame->m_pLeftLockButton, locked, PanelBackground);
    m_leftPanelLocked = locked;
    if (!locked)
        setLeftPanelShown(false);
}

void MainWindow::setRightPanelLocked(bool locked)
{
    setLockImages(m_frame->m_pRightLockButton, locked, RightBackground);
    m_rightPanelLocked = locked;
    if (!locked)
        setRightPanelShown(false);
}

void MainWindow::setBottomPanelLocked(bool locked)
{
    setLockImages(m_pUi->pushButton_downLock, locked, PanelBackground);
    m_bottomPanelLocked = locked;
    if (!locked)
        setBottomPanelShown(false);
}

void MainWindow::slot_leftShrinkPushBtnClicked()
{
    setLeftPanelShown(!m_leftPanelShown);
}

void MainWindow::on_pushButton_shrinkLeft_clicked()
{
    slot_leftShrinkPushBtnClicked();
}

void MainWindow::slot_rightShrinkPushBtnClicked()
{
    setRightPanelShown(!m_rightPanelShown);
}

void MainWindow::on_pushButton_shrinkRight_clicked()
{
    slot_rightShrinkPushBtnClicked();
}

void MainWindow::on_pushButton_shrinkDown_clicked()
{
    setBottomPanelShown(!m_bottomPanelShown);
}

void MainWindow::slot_leftLockPushBtnClicked()
{
    setLeftPanelLocked(!m_leftPanelLocked);
}

void MainWindow::slot_rightLockPushBtnClicked()
{
    setRightPanelLocked(!m_rightPanelLocked);
}

void MainWindow::on_pushButton_downLock_clicked()
{
    setBottomPanelLocked(!m_bottomPanelLocked);
}

void MainWindow::slot_clickedInScene()
{
    if (!m_leftPanelLocked)
        setLeftPanelShown(false);
    if (!m_rightPanelLocked)
        setRightPanelShown(false);
    if (!m_bottomPanelLocked)
        setBottomPanelShown(false);
}

void MainWindow::setFoldImages(bool folded)
{
    const QString stem = folded ? QStringLiteral("btn_unfold") : QStringLiteral("btn_fold");
    m_pToolBarFoldButton->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/Resource/Image/toolbarControl/%1_normal.png);}"
                       "QToolButton:hover{border-image: url(:/Resource/Image/toolbarControl/%1_hover.png);}"
                       "QToolButton:pressed{border-image: url(:/Resource/Image/toolbarControl/%1_pressed.png);}")
            .arg(stem));
}

void MainWindow::slot_shrinkScence()
{
    if (!m_leftPanelShown && !m_rightPanelShown && !m_bottomPanelShown) {
        setLeftPanelShown(true);
        setRightPanelShown(true);
        m_pToolTabStack->show();
        setFoldImages(false);
        m_toolBarExpanded = true;
        return;
    }
    m_pToolTabStack->hide();
    setFoldImages(true);
    m_toolBarExpanded = false;
    if (m_leftPanelShown)
        setLeftPanelShown(false);
    if (m_rightPanelShown)
        setRightPanelShown(false);
    if (m_bottomPanelShown)
        setBottomPanelShown(false);
}

void MainWindow::slot_dealToolBarVisibilityEvent()
{
    m_toolBarExpanded = !m_toolBarExpanded;
    m_pToolTabStack->setVisible(m_toolBarExpanded);
    setFoldImages(!m_toolBarExpanded);
}

void MainWindow::on_toolButton_close_clicked()
{
    m_pUi->frame_hoverBar->hide();
}
