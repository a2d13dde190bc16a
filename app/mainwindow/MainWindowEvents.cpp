// Window events: the keys the window handles itself, the filter on the
// workspace, the hover bar and the port-load summary, resizing, closing.

#include "MainWindow.h"
#include "MainWindowPrivate.h"
#include "PrestorePanelLink.h"

#include "CabinetMaintenance.h"
#include "KvTabWidget.h"
#include "PortLoadControls.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "TableWidgetEx.h"
#include "Ui_MainWindow.h"
#include "WidgetControllBoard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>

namespace {

// Builds the sheet for the port-load icon: a count of 0 gives the normal picture, 1 or more the
// warning. The two-argument arg() fills both places in one pass, and an empty background simply
// leaves that rule out.
QString warningLabelSheet(int overloaded, const QString& background)
{
    const QString image = overloaded > 0 ? QStringLiteral(":/Resource/Image/portLoad/icon_Warning_normal.png")
                                         : QStringLiteral(":/Resource/Image/portLoad/icon_right_normal.png");
    return QStringLiteral("QLabel{%1border-image: url(%2);}").arg(background, image);
}

} // namespace

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        SceneView* view = currentView();
        // Escape does not change the mode of a locked canvas. The key is not used up here: it
        // still goes to the picture panel and to the base class.
        if (view && !view->isEditDisabled())
            view->setSceneMode(SelectMode);
    }
    // Shift+F1 and Shift+H: the pre-stored picture panel's output window.
    d->m_prestoreLink->keyPressed(event);
    QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control) {
        if (ScreenScene* scene = currentScene()) {
            scene->updateSelection();
            scene->updateScreenData();
        }
    }
    QWidget::keyReleaseEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    // A resize can arrive before initPortLoadPanel() has made the controls. The 20 px allowance is
    // the same as there: a workspace 1000 px wide gives 980.
    if (d->m_pPortLoadControls)
        d->m_pPortLoadControls->setControlsWidth(d->m_pUi->frame_workspace->width() - 20);
    QWidget::resizeEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && d->m_pControlBoard)
        d->m_pControlBoard->setBoardVisible(false);
    Kv::Widgets::FramelessWindow::changeEvent(event);
}

// The save question, then the program goes back to the start window.
void MainWindow::closeEvent(QCloseEvent* event)
{
    closeProjectEvent(event);
    // The cards leave the maintenance mode with the window.
    if (event->isAccepted() && d->m_pMaintenance->isBeaconOn())
        setBeaconOnSelection(false);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Sees events of the widgets registered in initWindow(). The base call at the end returns
    // false, so those widgets still handle their events themselves.
    if (!d->m_pUi)
        return QObject::eventFilter(watched, event);
    const bool hoverBarPart = watched == d->m_pUi->frame_hoverBar || watched == d->m_pUi->label_question ||
                              watched == d->m_pUi->label_info;
    switch (event->type()) {
    case QEvent::Enter:
        // A negative count means there is no port-load result to paint yet, and the sheet from
        // initPortLoadPanel() with its own hover rules stays. From 0 on, this filter paints hover
        // and press itself, since warningLabelSheet() has no such states.
        if (watched == d->m_pUi->label_waining && d->m_overloadedPortCount >= 0)
            d->m_pUi->label_waining->setStyleSheet(
                warningLabelSheet(d->m_overloadedPortCount, QStringLiteral("background:rgb(80,80,80);")));
        if (watched == d->m_pUi->frame_hoverBar)
            d->m_pUi->frame_hoverBar->setStyleSheet(QStringLiteral("background:rgb(66,145,240);"));
        break;
    case QEvent::Leave:
        if (watched == d->m_pUi->label_waining && d->m_overloadedPortCount >= 0)
            d->m_pUi->label_waining->setStyleSheet(warningLabelSheet(d->m_overloadedPortCount, QString()));
        // Not tied to one widget: leaving any watched one, the workspace included, drops a line
        // that is being drawn.
        if (SceneView* view = currentView())
            view->cancelAddLine();
        if (watched == d->m_pUi->frame_hoverBar)
            d->m_pUi->frame_hoverBar->setStyleSheet(QStringLiteral("background:rgb(227,227,188);"));
        break;
    case QEvent::MouseButtonPress:
        if (hoverBarPart)
            d->m_hoverBarPressed = true;
        break;
    case QEvent::MouseButtonRelease:
        if (watched == d->m_pUi->label_waining && d->m_overloadedPortCount >= 0)
            d->m_pUi->label_waining->setStyleSheet(
                warningLabelSheet(d->m_overloadedPortCount, QStringLiteral("background:rgb(38,38,38);")));
        if (hoverBarPart) {
            // The refresh of the devices that the bar offers comes with the
            // device list; the press is spent either way.
            d->m_hoverBarPressed = false;
        }
        // A release on the icon, the count label or the hover bar's parts flips the bottom panel.
        // The workspace is left out, or every click there would open or close it.
        if (watched != d->m_pUi->frame_workspace)
            setBottomPanelShown(!d->m_bottomPanelShown);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
