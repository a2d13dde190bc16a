#pragma once

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QVBoxLayout;
class QWidget;
class StatusBarWidget;

// The main window's frame parts that its build steps make and only the
// frame, the side panels and the status bar touch again: title-bar buttons,
// the drawer's page, the panels' lock and shrink buttons, the property
// scroll areas. All widgets are owned by their parents in the window.
struct MainWindowFrameWidgets
{
    QStatusBar* m_pStatusBar = nullptr;
    QWidget* m_pMinButton = nullptr;
    QWidget* m_pMaxButton = nullptr;
    QWidget* m_pRestoreButton = nullptr;
    QWidget* m_pCloseButton = nullptr;
    QFrame* m_pMainFrame = nullptr;
    QScrollArea* m_pDeviceDrawerScrollArea = nullptr;
    QVBoxLayout* m_pDeviceDrawerLayout = nullptr;
    QWidget* m_pDeviceDrawerPage = nullptr;
    QPushButton* m_pLeftLockButton = nullptr;
    QPushButton* m_pLeftShrinkButton = nullptr;
    QFrame* m_pOfflineDeviceBar = nullptr;
    QPushButton* m_pRightLockButton = nullptr;
    QPushButton* m_pRightShrinkButton = nullptr;
    QScrollArea* m_pPropertyScrollArea = nullptr;
    QScrollArea* m_pColourScrollArea = nullptr;
    int m_propertyBaseHeight = 0;
    StatusBarWidget* m_pStatusBarWidget = nullptr;
    QLabel* m_pStatusMessageLabel = nullptr;
};
