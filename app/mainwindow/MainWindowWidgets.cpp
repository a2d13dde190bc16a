#include "MainWindowWidgets.h"

#include "MainWindowPrivate.h"
#include "HotBackupEntries.h"

MainWindowWidgets::MainWindowWidgets(const MainWindowPrivate& d)
    : m_d(d)
{
}

Ui_MainWindow* MainWindowWidgets::ui() const
{
    return m_d.m_pUi;
}

KvTabWidget* MainWindowWidgets::toolTabWidget() const
{
    return m_d.m_pToolTabWidget;
}

QStackedWidget* MainWindowWidgets::toolTabStack() const
{
    return m_d.m_pToolTabStack;
}

QToolButton* MainWindowWidgets::toolBarFoldButton() const
{
    return m_d.m_pToolBarFoldButton;
}

ProjectToolWidget* MainWindowWidgets::projectToolWidget() const
{
    return m_d.m_pProjectToolWidget;
}

DeviceToolWidget* MainWindowWidgets::deviceToolWidget() const
{
    return m_d.m_pDeviceToolWidget;
}

MultiBatchJob* MainWindowWidgets::multiBatchJob() const
{
    return const_cast<MultiBatchJob*>(&m_d.m_multiBatchJob);
}

EditToolWidget* MainWindowWidgets::editToolWidget() const
{
    return m_d.m_pEditToolWidget;
}

MonitorWidget* MainWindowWidgets::monitorWidget() const
{
    return m_d.m_pMonitorWidget;
}

HelpToolWidget* MainWindowWidgets::helpToolWidget() const
{
    return m_d.m_pHelpToolWidget;
}

ToolMenuWidget* MainWindowWidgets::toolMenuWidget() const
{
    return m_d.m_pToolMenuWidget;
}

KvTabWidget* MainWindowWidgets::leftTabWidget() const
{
    return m_d.m_pLeftTabWidget;
}

KvTabWidget* MainWindowWidgets::rightTabWidget() const
{
    return m_d.m_pRightTabWidget;
}

KvTabBar* MainWindowWidgets::rightTabBar() const
{
    return m_d.m_pRightTabBar;
}

TableWidgetEx* MainWindowWidgets::screenTabWidget() const
{
    return m_d.m_pScreenTabWidget;
}

CabinetPropertyFrame* MainWindowWidgets::cabinetPropertyFrame() const
{
    return m_d.m_pCabinetPropertyFrame;
}

CanvasPropertyFrame* MainWindowWidgets::canvasPropertyFrame() const
{
    return m_d.m_pCanvasPropertyFrame;
}

QWidget* MainWindowWidgets::propertyTabContent() const
{
    return m_d.m_pPropertyTabContent;
}

QWidget* MainWindowWidgets::colourTabContent() const
{
    return m_d.m_pColourTabContent;
}

QScrollArea* MainWindowWidgets::advanceScrollArea() const
{
    return m_d.m_pAdvanceScrollArea;
}

ComboBoxEx* MainWindowWidgets::languageCombo() const
{
    return m_d.m_pLanguageCombo;
}

ComboBoxEx* MainWindowWidgets::testDisplayCombo() const
{
    return m_d.m_pTestDisplayCombo;
}

ComboBoxEx* MainWindowWidgets::viewCombo() const
{
    return m_d.m_pViewCombo;
}

ColourPage* MainWindowWidgets::colourPage() const
{
    return m_d.m_pColourPage;
}

ComboBoxEx* MainWindowWidgets::correctionTypeCombo() const
{
    return m_d.m_pColourPage ? m_d.m_pColourPage->correctionTypeCombo() : nullptr;
}

QList<CabinetButton*> MainWindowWidgets::lineButtons() const
{
    return m_d.m_pLineButtons;
}

WidgetControllBoard* MainWindowWidgets::controlBoard() const
{
    return m_d.m_pControlBoard;
}

CabinetButton* MainWindowWidgets::addOfflineDevicesButton() const
{
    return m_d.m_pAddOfflineDevicesButton;
}

CabinetButton* MainWindowWidgets::clearOfflineDevicesButton() const
{
    return m_d.m_pClearOfflineDevicesButton;
}

Drawer* MainWindowWidgets::deviceDrawer() const
{
    return m_d.m_pDeviceDrawer;
}

PortLoadControls* MainWindowWidgets::portLoadControls() const
{
    return m_d.m_pPortLoadControls;
}

AddCabinetsDialog* MainWindowWidgets::addCabinetsDialog() const
{
    return m_d.m_pAddCabinetsDialog;
}

QTimer* MainWindowWidgets::statusBarTimer() const
{
    return m_d.m_pStatusBarTimer;
}

QTimer* MainWindowWidgets::cabinetUpdateTimer() const
{
    return m_d.m_pCabinetUpdateTimer;
}

QUndoGroup* MainWindowWidgets::undoGroup() const
{
    return m_d.m_pUndoGroup;
}

ProjectConfig* MainWindowWidgets::projectConfig() const
{
    return m_d.m_pProjectConfig;
}

GraphicalHotBackup* MainWindowWidgets::graphicalHotBackup() const
{
    return m_d.m_pGraphicalHotBackup;
}

HotBackUpDialog* MainWindowWidgets::hotBackUpDialog() const
{
    return m_d.m_pHotBackUpDialog;
}

HotBackUpGuiderWidget* MainWindowWidgets::hotBackUpGuider() const
{
    return m_d.m_pHotBackUpGuiderWidget;
}

monitorhub::MonitorHub* MainWindowWidgets::monitorHub() const
{
    return m_d.m_pMonitorHub;
}

bool MainWindowWidgets::isHotBackupWriting() const
{
    return m_d.m_hotBackupJob->isWriting();
}

QStringList MainWindowWidgets::loadedPortKeys() const
{
    return m_d.m_loadedPortKeys;
}

HotBackupPortStates MainWindowWidgets::portLinkStates() const
{
    return m_d.m_hotBackupJob->portStates();
}

bool MainWindowWidgets::hasNonGraphicalBackup() const
{
    return HotBackupEntries::hasNonGraphical(m_d.m_deviceList, m_d.m_pBackup->records());
}

SeamWindowJob* MainWindowWidgets::seamWindowJob() const
{
    return const_cast<SeamWindowJob*>(&m_d.m_seamWindowJob);
}
