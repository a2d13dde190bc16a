#pragma once

#include <QCoreApplication>

class QDialog;
class QFrame;
class QGridLayout;
class QLabel;
class QSpacerItem;

// The form of the advanced input settings dialog: rows of empty placeholder
// frames into which the dialog puts its own controls, and a bottom bar with
// the places of OK and Cancel.
class Ui_AdvancedSettingsDialog
{
    Q_DECLARE_TR_FUNCTIONS(AdvancedSettingsDialog)

public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QFrame* frame_top = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QFrame* frame_currentsource = nullptr;
    QFrame* frame_comBoxCurrentSource = nullptr;
    QFrame* frame_labelCurrentSource = nullptr;
    QFrame* frame_refreshrate = nullptr;
    QFrame* frame_comboBoxRefresh = nullptr;
    QFrame* frame_labelRefresh = nullptr;
    QFrame* frame_resoution = nullptr;
    QFrame* frame_ComboBoxResolution = nullptr;
    QFrame* frame_labelResolution = nullptr;
    QFrame* frame_sourcetype = nullptr;
    QFrame* frame_labelSourceType = nullptr;
    QFrame* frame_comboBoxSourceType = nullptr;
    QFrame* frame_labelArrangement = nullptr;
    QFrame* frame_comboBoxArrangement = nullptr;
    QFrame* frame_adeep = nullptr;
    QFrame* frame_comboBoxAdeep = nullptr;
    QFrame* frame_labelAdeep = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QFrame* frame_selected = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QFrame* frame_normal = nullptr;
    QFrame* frame_custom = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QFrame* frame_bottom = nullptr;
    QFrame* frame_ok = nullptr;
    QFrame* frame_cancel = nullptr;
    QLabel* label = nullptr;
};
