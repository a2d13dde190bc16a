#pragma once

class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The form of the cabinet alignment dialog: a title row, a separator and six
// alignment buttons.
class Ui_CabinetsAlignmentDialog
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QLabel* label = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QPushButton* pushButton_horcenter = nullptr;
    QPushButton* pushButton_top = nullptr;
    QPushButton* pushButton_vercenter = nullptr;
    QPushButton* pushButton_right = nullptr;
    QPushButton* pushButton_bottom = nullptr;
    QPushButton* pushButton_left = nullptr;
    QWidget* layoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* lbTitle = nullptr;
    QToolButton* toolButton_close = nullptr;
};
