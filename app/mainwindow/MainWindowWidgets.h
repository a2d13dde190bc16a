#pragma once

#include <QList>
#include <QStringList>

class AddCabinetsDialog;
class CabinetButton;
class CabinetPropertyFrame;
class CanvasPropertyFrame;
class ColourPage;
class ComboBoxEx;
class DeviceToolWidget;
class Drawer;
class EditToolWidget;
class GraphicalHotBackup;
class HelpToolWidget;
class HotBackUpDialog;
class HotBackUpGuiderWidget;
class HotBackupPortStates;
class KvTabBar;
class KvTabWidget;
class MonitorWidget;
class MultiBatchJob;
class SeamWindowJob;
class PortLoadControls;
class ProjectConfig;
class ProjectToolWidget;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QToolButton;
class QUndoGroup;
class QWidget;
class TableWidgetEx;
class ToolMenuWidget;
class Ui_MainWindow;
class WidgetControllBoard;
namespace monitorhub {
class MonitorHub;
}

struct MainWindowPrivate;

// The main window's widgets and windows with the state tests read, for the
// tests and the gallery: a view over the window's state, taken from MainWindow::widgets() and valid while
// the window lives.
class MainWindowWidgets
{
public:
    explicit MainWindowWidgets(const MainWindowPrivate& d);

    Ui_MainWindow* ui() const;
    KvTabWidget* toolTabWidget() const;
    QStackedWidget* toolTabStack() const;
    QToolButton* toolBarFoldButton() const;
    ProjectToolWidget* projectToolWidget() const;
    DeviceToolWidget* deviceToolWidget() const;
    MultiBatchJob* multiBatchJob() const;
    SeamWindowJob* seamWindowJob() const;
    EditToolWidget* editToolWidget() const;
    MonitorWidget* monitorWidget() const;
    HelpToolWidget* helpToolWidget() const;
    ToolMenuWidget* toolMenuWidget() const;
    KvTabWidget* leftTabWidget() const;
    KvTabWidget* rightTabWidget() const;
    KvTabBar* rightTabBar() const;
    TableWidgetEx* screenTabWidget() const;
    CabinetPropertyFrame* cabinetPropertyFrame() const;
    CanvasPropertyFrame* canvasPropertyFrame() const;
    QWidget* propertyTabContent() const;
    QWidget* colourTabContent() const;
    QScrollArea* advanceScrollArea() const;
    ComboBoxEx* languageCombo() const;
    ComboBoxEx* testDisplayCombo() const;
    ComboBoxEx* viewCombo() const;
    ComboBoxEx* correctionTypeCombo() const;
    ColourPage* colourPage() const;
    QList<CabinetButton*> lineButtons() const;
    WidgetControllBoard* controlBoard() const;
    CabinetButton* addOfflineDevicesButton() const;
    CabinetButton* clearOfflineDevicesButton() const;
    Drawer* deviceDrawer() const;
    PortLoadControls* portLoadControls() const;
    AddCabinetsDialog* addCabinetsDialog() const;
    QTimer* statusBarTimer() const;
    QTimer* cabinetUpdateTimer() const;
    QUndoGroup* undoGroup() const;
    ProjectConfig* projectConfig() const;
    GraphicalHotBackup* graphicalHotBackup() const;
    HotBackUpDialog* hotBackUpDialog() const;
    HotBackUpGuiderWidget* hotBackUpGuider() const;

    bool isHotBackupWriting() const;
    QStringList loadedPortKeys() const;
    HotBackupPortStates portLinkStates() const;
    bool hasNonGraphicalBackup() const;

    // Null until the Monitor tab was first chosen.
    monitorhub::MonitorHub* monitorHub() const;

private:
    const MainWindowPrivate& m_d;
};
