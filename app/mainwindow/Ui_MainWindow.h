#pragma once

class QAction;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The fixed skeleton of the main window: the ribbon strip, the left, centre
// and right columns, the hover bar, the port-load area and the status strip.
// It holds no logic; the window fills its empty containers.
class Ui_MainWindow
{
public:
    void setupUi(QMainWindow* MainWindow);
    void retranslateUi(QMainWindow* MainWindow);

    QAction* action_communicationSettings = nullptr;
    QAction* action_accountSettings = nullptr;
    QAction* action_languageSettings = nullptr;
    QAction* action_userManuals = nullptr;
    QAction* action_about = nullptr;
    QWidget* monitorHub = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QWidget* widget_statusBar = nullptr;
    QGridLayout* gridLayout_status = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* frame_left = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QFrame* frame_leftTable = nullptr;
    QFrame* frame_lefteShrink = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QPushButton* pushButton_shrinkLeft = nullptr;
    QHBoxLayout* horizontalLayout_center = nullptr;
    QFrame* frame_center = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame_hoverBar = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QLabel* label_question = nullptr;
    QLabel* label_info = nullptr;
    QToolButton* toolButton_close = nullptr;
    QFrame* frame_workspace = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QFrame* frame_preset = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frame_upbutton = nullptr;
    QGridLayout* gridLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QLabel* label_beyondCount = nullptr;
    QPushButton* pushButton_downLock = nullptr;
    QLabel* label_waining = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;
    QPushButton* pushButton_shrinkDown = nullptr;
    QFrame* frame_presetWorkSpace = nullptr;
    QGridLayout* gridLayout_loadInfoSpace = nullptr;
    QScrollArea* scrollArea_loadPortInfo = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QGridLayout* gridLayout_loadportinfo = nullptr;
    QFrame* frame_loadPortInfo = nullptr;
    QSpacerItem* verticalSpacer_3 = nullptr;
    QFrame* frame_right = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QFrame* frame_rightButton = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QSpacerItem* verticalSpacer_4 = nullptr;
    QPushButton* pushButton_shrinkRight = nullptr;
    QFrame* frame_rightTable = nullptr;
    QFrame* frame_tools = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QMenuBar* menuBar = nullptr;
};
