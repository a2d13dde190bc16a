#pragma once

class QFrame;
class QGridLayout;
class QScrollArea;
class QWidget;

// The form of the drop-down board's framed panel: the triangle frame on top
// and the scroll area of the cabinet copies below.
class Ui_ShapeWidget
{
public:
    void setupUi(QWidget* widget);

    QGridLayout* gridLayout = nullptr;
    QFrame* topFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QFrame* triggleFrame = nullptr;
    QFrame* scrollAreaFrame = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
};
