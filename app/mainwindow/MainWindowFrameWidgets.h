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
// scroll areas and the heights the colour page is laid out with. All
// widgets are owned by their parents in the window.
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
    QFrame* m_pCorrectionTypeFrame = nullptr;
    QLabel* m_pCorrectionTypeLabel = nullptr;
    int m_colorAdjustFrameHeight = 269;
    int m_brightnessPanelHeight = 144;
    int m_colourGamutHeight = 133;
    int m_gainPanelHeight = 187;
    int m_recvParamPanelHeight = 105;
    int m_correctionTypeFrameHeight = 81;
    int m_propertyBaseHeight = 0;
    StatusBarWidget* m_pStatusBarWidget = nullptr;
    QLabel* m_pStatusMessageLabel = nullptr;
};
