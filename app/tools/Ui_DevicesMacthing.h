#pragma once

#include <QCoreApplication>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The form of the device matching dialog: the headings of the file side and
// the online side over a scrolling column of per-port rows.
class Ui_DevicesMacthing
{
    Q_DECLARE_TR_FUNCTIONS(DevicesMacthing)

public:
    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);

    QHBoxLayout* horizontalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* label_4 = nullptr;
    QFrame* frame_up = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QWidget* widget = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_addContent = nullptr;
    QLabel* label_3 = nullptr;
};
