#include "WidgetWithScrollEx.h"

#include "ControlsLog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace Ui {

class WidgetWithScrollEx
{
public:
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* mainLayout = nullptr;
    QFrame* leftBtnFrame = nullptr;
    QFrame* middleFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* middleLayout = nullptr;
    QFrame* scrollAreaFrame = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QFrame* rightBtnFrame = nullptr;

    static QFrame* plainFrame(QWidget* parent, const char* name)
    {
        auto* frame = new QFrame(parent);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Plain);
        frame->setLineWidth(0);
        return frame;
    }

    void setupUi(QFrame* root)
    {
        root->setObjectName(QStringLiteral("WidgetWithScrollEx"));
        root->resize(225, 73);
        root->setStyleSheet(QString());
        root->setFrameShape(QFrame::NoFrame);
        root->setFrameShadow(QFrame::Plain);
        root->setLineWidth(0);

        gridLayout = new QGridLayout(root);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);

        mainLayout = new QHBoxLayout();
        mainLayout->setObjectName(QStringLiteral("mainLayout"));
        mainLayout->setSpacing(0);
        mainLayout->setContentsMargins(0, 0, 0, 0);

        leftBtnFrame = plainFrame(root, "leftBtnFrame");
        leftBtnFrame->setFixedSize(16, 16);
        mainLayout->addWidget(leftBtnFrame);

        middleFrame = plainFrame(root, "middleFrame");
        gridLayout_2 = new QGridLayout(middleFrame);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setSpacing(0);
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        middleLayout = new QHBoxLayout();
        middleLayout->setObjectName(QStringLiteral("middleLayout"));
        middleLayout->setSpacing(0);

        scrollAreaFrame = plainFrame(middleFrame, "scrollAreaFrame");
        gridLayout_3 = new QGridLayout(scrollAreaFrame);
        gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
        gridLayout_3->setSpacing(0);
        gridLayout_3->setContentsMargins(0, 0, 0, 0);

        scrollArea = new QScrollArea(scrollAreaFrame);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        scrollArea->setMinimumSize(0, 0);
        scrollArea->setMaximumSize(16777215, 16777215);
        scrollArea->setStyleSheet(QString());
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setFrameShadow(QFrame::Plain);
        scrollArea->setLineWidth(0);
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
        scrollArea->setWidgetResizable(false);
        scrollArea->setAlignment(Qt::AlignCenter);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(0, 0, 403, 77);
        gridLayout_4 = new QGridLayout(scrollAreaWidgetContents);
        gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
        gridLayout_4->setContentsMargins(0, 0, 0, 0);
        scrollArea->setWidget(scrollAreaWidgetContents);

        gridLayout_3->addWidget(scrollArea, 0, 0, 1, 1);
        middleLayout->addWidget(scrollAreaFrame);
        gridLayout_2->addLayout(middleLayout, 0, 0, 1, 1);
        mainLayout->addWidget(middleFrame);

        rightBtnFrame = plainFrame(root, "rightBtnFrame");
        rightBtnFrame->setFixedSize(16, 16);
        mainLayout->addWidget(rightBtnFrame);

        gridLayout->addLayout(mainLayout, 0, 0, 1, 1);

        retranslateUi(root);
    }

    void retranslateUi(QFrame* root)
    {
        root->setWindowTitle(QCoreApplication::translate("WidgetWithScrollEx", "Frame"));
    }
};

} // namespace Ui

WidgetWithScrollEx::WidgetWithScrollEx(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::WidgetWithScrollEx)
{
    ui->setupUi(this);
    createScrollButton();
    initControls();
    initStyle();
}

WidgetWithScrollEx::~WidgetWithScrollEx()
{
    delete m_leftButton;
    delete m_rightButton;
    delete m_leftCover;
    delete m_rightCover;
    delete ui;
}

void WidgetWithScrollEx::createScrollButton()
{
    m_leftButton = new QToolButton(ui->leftBtnFrame);
    m_leftButton->setGeometry(ui->leftBtnFrame->rect());
    m_leftButton->setStyleSheet(QStringLiteral(
        "QToolButton{border-image: url(:/Resource/Images/globalResource/drawer/btn_Left_normal.png);}"
        "QToolButton:pressed{border-image: url(:/Resource/Images/globalResource/drawer/btn_Left_pressed.png);}"));
    connect(m_leftButton, &QToolButton::clicked, this, &WidgetWithScrollEx::on_leftClicked);

    m_rightButton = new QToolButton(ui->rightBtnFrame);
    m_rightButton->setGeometry(ui->rightBtnFrame->rect());
    m_rightButton->setStyleSheet(QStringLiteral(
        "QToolButton{border-image: url(:/Resource/Images/globalResource/drawer/btn_Right_normal.png);}"
        "QToolButton:pressed{border-image: url(:/Resource/Images/globalResource/drawer/btn_Right_pressed.png);}"));
    connect(m_rightButton, &QToolButton::clicked, this, &WidgetWithScrollEx::on_rightClicked);

    m_leftCover = new QLabel(ui->leftBtnFrame);
    m_leftCover->setGeometry(ui->leftBtnFrame->rect());
    m_rightCover = new QLabel(ui->rightBtnFrame);
    m_rightCover->setGeometry(ui->rightBtnFrame->rect());
}

void WidgetWithScrollEx::initControls()
{
    QScrollBar* bar = ui->scrollArea->horizontalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &WidgetWithScrollEx::on_rangChanged);
    m_rangeMin = bar->minimum();
    m_rangeMax = bar->maximum();
    m_position = bar->sliderPosition();
    m_step = 74;
    setLeftButtonVisible(false);
    setRightButtonVisible(false);
}

void WidgetWithScrollEx::initStyle()
{
    setStyleSheet(QStringLiteral("#WidgetWithScrollEx{border:none; background-color:rgb(69,69,69);}"));
}

void WidgetWithScrollEx::addWidget(QWidget* widget)
{
    if (!widget) {
        qCWarning(lcControls, "WidgetWithScrollEx::addWidget: null content ignored");
        return;
    }
    ui->scrollArea->setWidget(widget);
    ui->scrollArea->setFixedSize(138, 69);
    if (widget->width() <= ui->scrollArea->width())
        return;
    // A wider row starts at its left end.
    setLeftButtonVisible(false);
    setRightButtonVisible(true);
}

void WidgetWithScrollEx::removeWidget()
{
    delete ui->scrollArea->takeWidget();
}

void WidgetWithScrollEx::setLeftButtonVisible(bool visible)
{
    m_leftButton->setVisible(visible);
    m_leftCover->setVisible(!visible);
}

void WidgetWithScrollEx::setRightButtonVisible(bool visible)
{
    m_rightButton->setVisible(visible);
    m_rightCover->setVisible(!visible);
}

int WidgetWithScrollEx::scrollSingleStepValue() const
{
    return m_step;
}

void WidgetWithScrollEx::setScrollSingleStepValue(int step)
{
    m_step = step;
}

void WidgetWithScrollEx::on_rangChanged(int min, int max)
{
    m_rangeMin = min;
    m_rangeMax = max;
}

void WidgetWithScrollEx::on_rightClicked()
{
    setLeftButtonVisible(true);
    QScrollBar* bar = ui->scrollArea->horizontalScrollBar();
    const int current = bar->sliderPosition();
    if (m_step < m_rangeMax - current) {
        m_position += m_step;
    } else {
        m_position += m_rangeMax - current;
        setRightButtonVisible(false);
    }
    bar->setSliderPosition(m_position);
}

void WidgetWithScrollEx::on_leftClicked()
{
    setRightButtonVisible(true);
    QScrollBar* bar = ui->scrollArea->horizontalScrollBar();
    const int current = bar->sliderPosition();
    if (m_step < current - m_rangeMin) {
        m_position -= m_step;
    } else {
        m_position += m_rangeMin - current;
        setLeftButtonVisible(false);
    }
    bar->setSliderPosition(m_position);
}
