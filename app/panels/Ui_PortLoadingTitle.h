#pragma once

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpacerItem;

// The form of one device item of the port-load drawer: the open/close
// arrow and the title above the frame that holds the port rows.
class Ui_PortLoadingTitle
{
public:
    void setupUi(QFrame* PortLoadingTitle);
    void retranslateUi(QFrame* PortLoadingTitle);

    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_shrik = nullptr;
    QLabel* label_title = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QFrame* frame_content = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
};
