#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The form of the about box: a close button, the logo place, the product's
// name and version, an empty content area and the notice line. Its texts are
// fixed; the close button reaches the dialog's on_closeBtn_clicked() by name.
class Ui_helpAboutDialog
{
public:
    void setupUi(QDialog* dialog);

    QWidget* layoutWidget = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QHBoxLayout* topHBoxLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QToolButton* closeBtn = nullptr;
    QHBoxLayout* topLogoHBoxLayout = nullptr;
    QLabel* logoLabel = nullptr;
    QVBoxLayout* topRightVBoxLayout = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QVBoxLayout* contentVBoxLayout = nullptr;
    QHBoxLayout* bottomHBoxLayout = nullptr;
    QLabel* CopyrightLabel = nullptr;
};
