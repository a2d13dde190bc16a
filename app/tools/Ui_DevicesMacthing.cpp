/*
 * Builds the widgets and layouts of the device matching form and stores them in public members,
 * which the dialog then uses directly. setupUi() has to run once before anything else, since all
 * the members are null until then; it calls retranslateUi() itself, and that method can be called
 * again after a language change. The widgets belong to the form through Qt's parent chain, so
 * nothing here is deleted by hand.
 */
#include "Ui_DevicesMacthing.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The line is the label's background, two pixels high; it carries no text. The object name comes
// in as Latin-1 characters.
QLabel* lineLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedHeight(2);
    label->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    return label;
}

} // namespace

void Ui_DevicesMacthing::setupUi(QWidget* form)
{
    // A name the caller has already given is kept, so style rules written for it go on matching.
    if (form->objectName().isEmpty()) {
        form->setObjectName(QStringLiteral("DevicesMacthing"));
    }
    form->resize(779, 284);
    form->setStyleSheet(QString());

    horizontalLayout_3 = new QHBoxLayout(form);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    // Created without a parent: addLayout() below hands it to the outer layout. The inner layouts
    // are treated the same way.
    verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    label_4 = lineLabel(form, "label_4");
    verticalLayout_2->addWidget(label_4);

    frame_up = new QFrame(form);
    frame_up->setObjectName(QStringLiteral("frame_up"));
    frame_up->setStyleSheet(QString());
    frame_up->setFrameShape(QFrame::StyledPanel);
    frame_up->setFrameShadow(QFrame::Raised);
    frame_up->setLineWidth(0);
    horizontalLayout_2 = new QHBoxLayout(frame_up);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label = new QLabel(frame_up);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230);font: SimSun Arial;"));
    label_2 = new QLabel(frame_up);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230);font: SimSun Arial;"));
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(label_2);
    verticalLayout->addLayout(horizontalLayout);

    widget = new QWidget(frame_up);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setStyleSheet(QString());
    gridLayout_2 = new QGridLayout(widget);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(widget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("border:0;"));
    scrollArea->setLineWidth(0);
    // The content widget follows the width of the view, so the geometry set below is only its
    // starting size.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 737, 203);
    // This is the column that takes the rows. It has to be installed before setWidget(), or the
    // scroll area would not show the content properly.
    verticalLayout_addContent = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout_addContent->setObjectName(QStringLiteral("verticalLayout_addContent"));
    verticalLayout_addContent->setSpacing(18);
    verticalLayout_addContent->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer pushes the rows to the top. A row has to be inserted before it; one
    // appended after it would end up at the bottom.
    verticalLayout_addContent->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // From here the scroll area owns the content widget, which was created without a parent.
    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout_2->addWidget(scrollArea, 0, 0);
    verticalLayout->addWidget(widget);
    horizontalLayout_2->addLayout(verticalLayout);
    verticalLayout_2->addWidget(frame_up);

    label_3 = lineLabel(form, "label_3");
    verticalLayout_2->addWidget(label_3);
    horizontalLayout_3->addLayout(verticalLayout_2);

    retranslateUi(form);
    // Connects slots named on_<object>_<signal> by the object names of the form's children, so it
    // can only run once they are all created and named.
    QMetaObject::connectSlotsByName(form);
}

void Ui_DevicesMacthing::retranslateUi(QWidget* form)
{
    form->setWindowTitle(tr("匹配设备"));
    label_4->setText(QString());
    label->setText(tr("离线设备"));
    label_2->setText(tr("在线设备"));
    label_3->setText(QString());
}
