/*
 * Builds the widgets of one title item on a frame the caller supplies: a row with a small
 * fixed-size label and a title label, a content frame under it, and an expanding spacer at the
 * bottom. setupUi creates the parts, stores them in the members and then calls retranslateUi,
 * which needs both labels to exist. The widgets are children of the given frame, so they are
 * deleted with it.
 */
#include "Ui_PortLoadingTitle.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSpacerItem>

void Ui_PortLoadingTitle::setupUi(QFrame* PortLoadingTitle)
{
    // A name the caller has already given the frame is kept, so style sheets or lookups by that
    // name go on working.
    if (PortLoadingTitle->objectName().isEmpty())
        PortLoadingTitle->setObjectName(QStringLiteral("PortLoadingTitle"));
    PortLoadingTitle->resize(344, 84);
    PortLoadingTitle->setFrameShape(QFrame::StyledPanel);
    PortLoadingTitle->setFrameShadow(QFrame::Raised);
    PortLoadingTitle->setLineWidth(0);

    gridLayout = new QGridLayout(PortLoadingTitle);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(12);
    label_shrik = new QLabel(PortLoadingTitle);
    label_shrik->setObjectName(QStringLiteral("label_shrik"));
    label_shrik->setMinimumSize(16, 16);
    label_shrik->setMaximumSize(16, 16);
    horizontalLayout->addWidget(label_shrik);
    label_title = new QLabel(PortLoadingTitle);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setMinimumSize(300, 16);
    label_title->setMaximumSize(16777215, 16);
    label_title->setSizeIncrement(0, 0);
    horizontalLayout->addWidget(label_title);
    horizontalSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    gridLayout->addLayout(horizontalLayout, 0, 0, 1, 1);

    frame_content = new QFrame(PortLoadingTitle);
    frame_content->setObjectName(QStringLiteral("frame_content"));
    frame_content->setFrameShape(QFrame::StyledPanel);
    frame_content->setFrameShadow(QFrame::Raised);
    frame_content->setLineWidth(0);
    gridLayout->addWidget(frame_content, 1, 0, 1, 1);

    // Takes the spare height, so the title row and the content stay at the top of a taller frame.
    verticalSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(verticalSpacer, 2, 0, 1, 1);

    retranslateUi(PortLoadingTitle);
    QMetaObject::connectSlotsByName(PortLoadingTitle);
}

void Ui_PortLoadingTitle::retranslateUi(QFrame* PortLoadingTitle)
{
    // Empties both labels, so a title has to be set after setupUi, and again after any later call
    // of this method.
    PortLoadingTitle->setWindowTitle(QString());
    label_shrik->setText(QString());
    label_title->setText(QString());
}
