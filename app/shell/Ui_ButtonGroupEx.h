#pragma once

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QWidget;

// The form of the cabinet strip: the frames of its buttons, the scroll area
// of the cabinet row and the title line below.
class Ui_ButtonGroupEx
{
public:
    void setupUi(QFrame* strip);

    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* mainLayout = nullptr;
    QFrame* leftBtnFrame = nullptr;
    QFrame* middleFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* middleLayout = nullptr;
    QFrame* addCabniateBtnFrame = nullptr;
    QFrame* addRowCabniateBtnFrame = nullptr;
    QFrame* scrollAreaFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QFrame* rightBtnFrame = nullptr;
    QHBoxLayout* subLayout = nullptr;
    QLabel* labelTitle = nullptr;
};
