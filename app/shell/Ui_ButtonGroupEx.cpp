/*
 * Builds the widget tree of the cabinet strip in one pass and publishes its parts as plain
 * pointers. The grid's first row holds an end frame, the middle part and another end frame; its
 * second row holds the title. Every widget ends up under the strip, which deletes them, so the
 * pointers are valid only as long as the strip lives.
 */
#include "Ui_ButtonGroupEx.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace {

// Makes a frame that draws no border; its object name lets style sheets and findChild() address
// it.
QFrame* plainFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    return frame;
}

} // namespace

// Meant for one call per strip, which must not be null: a widget takes only one top-level layout,
// so a second call could not install its grid.
void Ui_ButtonGroupEx::setupUi(QFrame* strip)
{
    // A name the caller has already given is kept, so style rules that select by it still match.
    if (strip->objectName().isEmpty()) {
        strip->setObjectName(QStringLiteral("ButtonGroupEx"));
    }
    strip->resize(439, 99);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setFrameShadow(QFrame::Plain);
    strip->setLineWidth(0);

    gridLayout = new QGridLayout(strip);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout = new QHBoxLayout;
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    // -1 leaves the left and right margins unset, at Qt's default; only top and bottom are fixed
    // at 0.
    mainLayout->setContentsMargins(-1, 0, -1, 0);

    leftBtnFrame = plainFrame(strip, "leftBtnFrame");
    leftBtnFrame->setFixedSize(16, 16);
    middleFrame = plainFrame(strip, "middleFrame");
    gridLayout_2 = new QGridLayout(middleFrame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    middleLayout = new QHBoxLayout;
    middleLayout->setObjectName(QStringLiteral("middleLayout"));
    middleLayout->setSpacing(6);
    addCabniateBtnFrame = plainFrame(middleFrame, "addCabniateBtnFrame");
    addCabniateBtnFrame->setFixedSize(40, 40);
    // Not made by plainFrame(), which would take away the raised panel border this one has.
    addRowCabniateBtnFrame = new QFrame(middleFrame);
    addRowCabniateBtnFrame->setObjectName(QStringLiteral("addRowCabniateBtnFrame"));
    addRowCabniateBtnFrame->setFixedSize(40, 40);
    addRowCabniateBtnFrame->setFrameShape(QFrame::StyledPanel);
    addRowCabniateBtnFrame->setFrameShadow(QFrame::Raised);
    scrollAreaFrame = plainFrame(middleFrame, "scrollAreaFrame");
    horizontalLayout = new QHBoxLayout(scrollAreaFrame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(scrollAreaFrame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scrollArea->setMinimumSize(0, 0);
    // Alpha 0 lets the ground behind show through. Without a selector the rule also reaches the
    // child widgets, unless they carry a style of their own.
    scrollArea->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setLineWidth(0);
    // Hiding the bars does not disable them: the row can still be scrolled by setting their values
    // from code.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    // The contents follow the viewport's size, so the 311 by 69 set below is only a starting size.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 311, 69);
    scrollArea->setWidget(scrollAreaWidgetContents);
    horizontalLayout->addWidget(scrollArea);
    // With both button frames shown, the scroll area starts 40 + 6 + 40 + 6 = 92 pixels into the
    // middle frame.
    middleLayout->addWidget(addCabniateBtnFrame);
    middleLayout->addWidget(addRowCabniateBtnFrame);
    middleLayout->addWidget(scrollAreaFrame);
    gridLayout_2->addLayout(middleLayout, 0, 0);
    rightBtnFrame = plainFrame(strip, "rightBtnFrame");
    rightBtnFrame->setFixedSize(16, 16);
    mainLayout->addWidget(leftBtnFrame);
    mainLayout->addWidget(middleFrame);
    mainLayout->addWidget(rightBtnFrame);
    gridLayout->addLayout(mainLayout, 0, 0);

    subLayout = new QHBoxLayout;
    subLayout->setObjectName(QStringLiteral("subLayout"));
    subLayout->setSpacing(0);
    subLayout->setContentsMargins(-1, 0, -1, 0);
    labelTitle = new QLabel(strip);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    // With no margin or spacing in the grid, a strip 99 high leaves 99 - 20 = 79 pixels for the
    // row above.
    labelTitle->setFixedHeight(20);
    labelTitle->setStyleSheet(QStringLiteral("background-color:rgb(62,65,72);"));
    labelTitle->setAlignment(Qt::AlignCenter);
    labelTitle->setMargin(0);
    subLayout->addWidget(labelTitle);
    gridLayout->addLayout(subLayout, 1, 0);

}
