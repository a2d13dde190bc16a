/*
 * Builds a panel of two rows, a thin strip carrying the triangle frame and a scroll area filling
 * the rest. All parts belong to the given widget, which must not be null and should be set up
 * once.
 */
#include "Ui_ShapeWidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QScrollArea>

void Ui_ShapeWidget::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty()) {
        widget->setObjectName(QStringLiteral("ShapeWidget"));
    }
    widget->resize(377, 270);
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    topFrame = new QFrame(widget);
    topFrame->setObjectName(QStringLiteral("topFrame"));
    topFrame->setFixedHeight(8);
    topFrame->setFrameShape(QFrame::NoFrame);
    topFrame->setLineWidth(0);
    gridLayout_2 = new QGridLayout(topFrame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    triggleFrame = new QFrame(topFrame);
    triggleFrame->setObjectName(QStringLiteral("triggleFrame"));
    // Narrower than its strip, the frame is centred by the layout: at 377 wide it starts near x =
    // (377 - 20) / 2 = 178.
    triggleFrame->setMaximumSize(20, 8);
    triggleFrame->setFrameShape(QFrame::NoFrame);
    triggleFrame->setLineWidth(0);
    gridLayout_2->addWidget(triggleFrame, 0, 0);
    gridLayout->addWidget(topFrame, 0, 0);
    scrollAreaFrame = new QFrame(widget);
    scrollAreaFrame->setObjectName(QStringLiteral("scrollAreaFrame"));
    scrollAreaFrame->setFocusPolicy(Qt::NoFocus);
    scrollAreaFrame->setFrameShape(QFrame::NoFrame);
    scrollAreaFrame->setLineWidth(0);
    gridLayout_3 = new QGridLayout(scrollAreaFrame);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(0);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(scrollAreaFrame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFocusPolicy(Qt::WheelFocus);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setLineWidth(0);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    // The contents keep their own size, so code that fills them must also resize them; bars appear
    // once they outgrow the viewport. The initial 375 by 260 fits the 377 by 262 left under the
    // 8-pixel strip.
    scrollArea->setWidgetResizable(false);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 375, 260);
    scrollAreaWidgetContents->setFocusPolicy(Qt::StrongFocus);
    // The scroll area now owns the contents. Setting another widget deletes this one, after which
    // scrollAreaWidgetContents must not be used.
    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout_3->addWidget(scrollArea, 0, 0);
    gridLayout->addWidget(scrollAreaFrame, 1, 0);
}
