/*
 * Builds the alignment dialog's widgets in code and gives them their first texts. setupUi places
 * three blocks at fixed positions (title row, separator, button frame), then calls retranslateUi,
 * which needs the title label and all the buttons to exist already. Every widget has a Qt parent
 * that deletes it, so the form's pointers own nothing. Object names are set before slots are
 * connected, because that connection goes by name.
 */
#include "Ui_CabinetsAlignmentDialog.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

namespace {

// The fixed size stops the grid from stretching a button, and the parent owns the result. The name
// must be plain Latin-1 and match what on_<name>_<signal> slots and style sheets use.
QPushButton* alignButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(34, 34);
    return button;
}

} // namespace

void Ui_CabinetsAlignmentDialog::setupUi(QDialog* dialog)
{
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty()) {
        dialog->setObjectName(QStringLiteral("CabinetsAlignmentDialog"));
    }
    dialog->resize(304, 86);
    dialog->setMinimumSize(304, 86);
    // The height is fixed at 86, while the width may grow from 304 to 321. The blocks are placed
    // by setGeometry, so they do not follow that growth.
    dialog->setMaximumSize(321, 86);
    dialog->setStyleSheet(QString());

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(5, 30, 294, 2);
    label->setFixedHeight(2);
    label->setStyleSheet(QStringLiteral("background:rgb(8,7,12);"));
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    // The frame starts where the separator ends (30 + 2 = 32) and fills the dialog's height: 32 +
    // 54 = 86.
    frame->setGeometry(5, 32, 294, 54);
    frame->setFixedSize(294, 54);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    gridLayout_2 = new QGridLayout(frame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(6, 5, 6, 0);
    // Creation order sets the default Tab order, and it differs from the column order given below.
    pushButton_horcenter = alignButton(frame, "pushButton_horcenter");
    pushButton_top = alignButton(frame, "pushButton_top");
    pushButton_vercenter = alignButton(frame, "pushButton_vercenter");
    pushButton_right = alignButton(frame, "pushButton_right");
    pushButton_bottom = alignButton(frame, "pushButton_bottom");
    pushButton_left = alignButton(frame, "pushButton_left");
    gridLayout_2->addWidget(pushButton_top, 0, 0);
    gridLayout_2->addWidget(pushButton_vercenter, 0, 1);
    gridLayout_2->addWidget(pushButton_bottom, 0, 2);
    gridLayout_2->addWidget(pushButton_left, 0, 3);
    gridLayout_2->addWidget(pushButton_horcenter, 0, 4);
    gridLayout_2->addWidget(pushButton_right, 0, 5);

    layoutWidget = new QWidget(dialog);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(10, 6, 291, 22);
    horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // Equal expanding spacers on both sides keep the title midway between the row's left edge and
    // the close button.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    lbTitle = new QLabel(layoutWidget);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    lbTitle->setMaximumSize(150, 20);
    lbTitle->setMargin(1);
    horizontalLayout->addWidget(lbTitle);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButton_close = new QToolButton(layoutWidget);
    toolButton_close->setObjectName(QStringLiteral("toolButton_close"));
    toolButton_close->setFixedSize(30, 20);
    toolButton_close->setIconSize(QSize(30, 20));
    toolButton_close->setStyleSheet(QStringLiteral("background-color:transparent;"));
    horizontalLayout->addWidget(toolButton_close);

    layoutWidget->raise();
    label->raise();
    frame->raise();

    retranslateUi(dialog);
    // Runs last, since it finds child widgets by object name and would miss any made later.
    QMetaObject::connectSlotsByName(dialog);
}

// Calling this again puts the placeholder title back, so a caller's own title has to be set
// afterwards.
void Ui_CabinetsAlignmentDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    lbTitle->setText(QStringLiteral("TextLabel"));
    toolButton_close->setText(QString());
    for (QPushButton* button : {pushButton_top, pushButton_vercenter, pushButton_bottom, pushButton_left,
                                pushButton_horcenter, pushButton_right}) {
        button->setText(QString());
    }
}
