#include "Ui_AdvancedSettingsDialog.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSpacerItem>

namespace {

const char kRowStyle[] = "background-color: rgb(69, 69, 69);";

QFrame* plainFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QFrame* rowFrame(QWidget* parent, const char* name)
{
    QFrame* frame = plainFrame(parent, name);
    frame->setMinimumSize(0, 40);
    frame->setMaximumSize(16777215, 40);
    frame->setStyleSheet(QString::fromLatin1(kRowStyle));
    return frame;
}

QFrame* placeholder(QWidget* row, const char* name, int x, int y, int width, int height)
{
    QFrame* frame = plainFrame(row, name);
    frame->setGeometry(x, y, width, height);
    return frame;
}

} // namespace

void Ui_AdvancedSettingsDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AdvancedSettingsDialog"));
    dialog->resize(512, 332);
    dialog->setStyleSheet(QStringLiteral("background-color: rgb(56, 56, 56);"));

    frame_top = plainFrame(dialog, "frame_top");
    frame_top->setGeometry(0, 0, 512, 280);
    frame_top->setMinimumSize(0, 280);
    frame_top->setMaximumSize(16777215, 280);
    frame_top->setStyleSheet(QString::fromLatin1(kRowStyle));
    gridLayout_4 = new QGridLayout(frame_top);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(0);
    gridLayout_4->setContentsMargins(0, 24, 0, 0);
    gridLayout_3 = new QGridLayout;
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(0);

    frame_currentsource = rowFrame(frame_top, "frame_currentsource");
    frame_comBoxCurrentSource = placeholder(frame_currentsource, "frame_comBoxCurrentSource", 130, 4, 136, 31);
    frame_labelCurrentSource = placeholder(frame_currentsource, "frame_labelCurrentSource", 30, 4, 91, 31);
    frame_refreshrate = rowFrame(frame_top, "frame_refreshrate");
    frame_comboBoxRefresh = placeholder(frame_refreshrate, "frame_comboBoxRefresh", 130, 4, 136, 31);
    frame_labelRefresh = placeholder(frame_refreshrate, "frame_labelRefresh", 30, 4, 91, 31);
    frame_resoution = rowFrame(frame_top, "frame_resoution");
    frame_ComboBoxResolution = placeholder(frame_resoution, "frame_ComboBoxResolution", 130, 4, 136, 31);
    frame_labelResolution = placeholder(frame_resoution, "frame_labelResolution", 30, 4, 91, 31);
    frame_sourcetype = rowFrame(frame_top, "frame_sourcetype");
    frame_labelSourceType = placeholder(frame_sourcetype, "frame_labelSourceType", 30, 4, 91, 31);
    frame_comboBoxSourceType = placeholder(frame_sourcetype, "frame_comboBoxSourceType", 130, 4, 136, 31);
    frame_labelArrangement = placeholder(frame_sourcetype, "frame_labelArrangement", 292, 4, 61, 31);
    frame_comboBoxArrangement = placeholder(frame_sourcetype, "frame_comboBoxArrangement", 352, 4, 136, 31);
    frame_adeep = rowFrame(frame_top, "frame_adeep");
    frame_comboBoxAdeep = placeholder(frame_adeep, "frame_comboBoxAdeep", 130, 4, 136, 31);
    frame_labelAdeep = placeholder(frame_adeep, "frame_labelAdeep", 30, 6, 91, 31);
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

    frame_selected = rowFrame(frame_top, "frame_selected");
    gridLayout_6 = new QGridLayout(frame_selected);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    gridLayout_6->setSpacing(0);
    gridLayout_6->setContentsMargins(40, 0, 0, 0);
    gridLayout_5 = new QGridLayout;
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_5->setSpacing(0);
    frame_normal = plainFrame(frame_selected, "frame_normal");
    frame_normal->setMinimumSize(100, 0);
    frame_normal->setMaximumSize(100, 16777215);
    gridLayout_5->addWidget(frame_normal, 0, 0);
    frame_custom = plainFrame(frame_selected, "frame_custom");
    frame_custom->setMinimumSize(100, 0);
    frame_custom->setMaximumSize(100, 16777215);
    gridLayout_5->addWidget(frame_custom, 0, 1);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_5->addItem(horizontalSpacer, 0, 2);
    gridLayout_6->addLayout(gridLayout_5, 0, 0);

    gridLayout_3->addWidget(frame_selected, 0, 0);
    gridLayout_3->addWidget(frame_sourcetype, 1, 0);
    gridLayout_3->addWidget(frame_currentsource, 2, 0);
    gridLayout_3->addWidget(frame_resoution, 3, 0);
    gridLayout_3->addWidget(frame_refreshrate, 4, 0);
    gridLayout_3->addWidget(frame_adeep, 5, 0);
    gridLayout_3->addItem(verticalSpacer, 6, 0);
    gridLayout_4->addLayout(gridLayout_3, 0, 0);

    frame_bottom = plainFrame(dialog, "frame_bottom");
    frame_bottom->setGeometry(0, 280, 512, 52);
    frame_bottom->setMinimumSize(0, 52);
    frame_bottom->setMaximumSize(16777215, 52);
    frame_bottom->setStyleSheet(QString::fromLatin1(kRowStyle));
    frame_ok = placeholder(frame_bottom, "frame_ok", 306, 12, 70, 30);
    frame_ok->setStyleSheet(QString());
    frame_cancel = placeholder(frame_bottom, "frame_cancel", 412, 12, 70, 30);
    frame_cancel->setStyleSheet(QString());
    label = new QLabel(frame_bottom);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 0, 512, 2);
    label->setStyleSheet(QStringLiteral("background-color: rgb(56, 56, 56);"));

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_AdvancedSettingsDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("高级"));
}
