/*
 * Scrolls a content widget sideways with a button at each end and passes clicks on its add buttons
 * on as signals. setContentWidget() records the content's width, which decides whether the right
 * button shows at first and whether a click also emits notifyShpeWidgetHide(). The scroll bar
 * reports its range to on_getScrollerRange(), and the two scroll handlers use that range to tell a
 * full step from the last, shorter one. Each end holds a button and a placeholder label of the
 * same size, and the code swaps them so that one of the two is shown.
 */
#include "ButtonGroupEx.h"

#include "CabinetButton.h"
#include "Ui_ButtonGroupEx.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

ButtonGroupEx::ButtonGroupEx(QWidget* parent)
    : QFrame(parent)
    , m_ui(new Ui_ButtonGroupEx)
{
    // The form must be set up first: the buttons below are children of its frames and copy the
    // frames' sizes.
    m_ui->setupUi(this);

    m_left = new CabinetButton(m_ui->leftBtnFrame, BtnPlainTool);
    m_left->setGeometry(0, 0, m_ui->leftBtnFrame->width(), m_ui->leftBtnFrame->height());
    m_left->setProperty("isCabinateWidgetLeftBtn", true);
    m_right = new CabinetButton(m_ui->rightBtnFrame, BtnPlainTool);
    m_right->setGeometry(0, 0, m_ui->rightBtnFrame->width(), m_ui->rightBtnFrame->height());
    m_right->setProperty("isCabinateWidgetRightBtn", true);
    m_leftPlaceholder = new QLabel(m_ui->leftBtnFrame);
    m_leftPlaceholder->setGeometry(m_left->geometry());
    m_rightPlaceholder = new QLabel(m_ui->rightBtnFrame);
    m_rightPlaceholder->setGeometry(m_right->geometry());
    // Touches both buttons and both placeholders, so it can run only after the four are made.
    // There is no content yet, hence nothing to scroll.
    resetScrollButtons(false);
    connect(m_left, &QToolButton::clicked, this, &ButtonGroupEx::on_leftClicked);
    connect(m_right, &QToolButton::clicked, this, &ButtonGroupEx::on_rightClicked);

    m_addCabinet = new CabinetButton(m_ui->addCabniateBtnFrame, BtnAddCabinet);
    m_addCabinet->setGeometry(0, 0, m_ui->addCabniateBtnFrame->width(), m_ui->addCabniateBtnFrame->height());
    m_addCabinet->setCabinetAddNormalBgColor(QColor(44, 46, 52));
    m_addCabinet->setCabinetAddDisabledBgColor(QColor(44, 46, 52));
    connect(m_addCabinet, &QToolButton::clicked, this, &ButtonGroupEx::on_addCabnicate);

    m_addRow = new CabinetButton(m_ui->addRowCabniateBtnFrame, BtnPlainTool);
    m_ui->addRowCabniateBtnFrame->setStyleSheet(QStringLiteral("border:none;"));
    m_addRow->setGeometry(0, 0, m_ui->addRowCabniateBtnFrame->width(), m_ui->addRowCabniateBtnFrame->height());
    m_addRow->setProperty("isAddRowCabnicateBtn", true);
    connect(m_addRow, &QToolButton::clicked, this, &ButtonGroupEx::slot_addRowCabnicate);

    m_position = m_ui->scrollArea->horizontalScrollBar()->sliderPosition();
    m_step = 54;
    m_ui->labelTitle->setStyleSheet(QStringLiteral("background:rgb(62,65,72);color:rgb(230,230,230);font:SimSun Arial;"));
    // m_rangeMin and m_rangeMax stay 0 until the bar first reports a range, so this has to be
    // connected before content is set.
    connect(m_ui->scrollArea->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &ButtonGroupEx::on_getScrollerRange);
    setStyleSheet(QStringLiteral("#ButtonGroupEx{border-radius:5px;border:1px solid rgb(78,80,96);"
                                 "background-color:rgb(44,46,52);}#scrollArea{background-color:rgb(44,46,52);}"));
    setMouseTracking(true);
}

ButtonGroupEx::~ButtonGroupEx()
{
    // The buttons and placeholders are children of frames in this widget and are destroyed with
    // it; the form object has no parent and is freed by hand.
    delete m_ui;
}

// Takes the row to scroll. The scroll area becomes the owner of the content and deletes the widget
// it held before, so a caller must not keep using the old one. Null only makes this class forget
// its content and sets the recorded width to 0; the scroll area is not touched.
void ButtonGroupEx::setContentWidget(QWidget* content)
{
    m_content = content;
    if (!content) {
        m_contentWidth = 0;
        return;
    }
    content->setStyleSheet(QStringLiteral(".QWidget{background:rgb(44,46,52);}.QWidget:disabled{background:rgb(44,46,52);}"));
    m_ui->scrollArea->setWidget(content);
    // Read after setWidget(), which gives a content without an explicit size its size hint. The
    // width is recorded once: content that grows later has to be set again to be counted.
    m_contentWidth = content->width();
    resetScrollButtons(m_ui->scrollArea->width() < m_contentWidth);
}

void ButtonGroupEx::setTitleText(const QString& title)
{
    m_ui->labelTitle->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(62,65,72);border:0px;color:rgb(230,230,230);font:SimSun Arial;}"
                       "QLabel:disabled{border:0px;color:rgb(168,172,178);font:SimSun Arial;}"));
    m_ui->labelTitle->setText(title);
}

void ButtonGroupEx::setAddCabinetsToolTip(const QString& toolTip)
{
    m_addCabinet->setToolTip(toolTip);
}

void ButtonGroupEx::setAddRowCabinetsToolTip(const QString& toolTip)
{
    m_addRow->setToolTip(toolTip);
}

void ButtonGroupEx::setAddCabinetButtonVisible(bool visible)
{
    m_ui->addCabniateBtnFrame->setVisible(visible);
    m_addCabinet->setVisible(visible);
    // No layout keeps the button at its frame's size, so it is fitted again whenever it is shown.
    if (visible) {
        m_addCabinet->setGeometry(0, 0, m_ui->addCabniateBtnFrame->width(), m_ui->addCabniateBtnFrame->height());
    }
}

void ButtonGroupEx::setAddRowCabinetButtonVisible(bool visible)
{
    m_ui->addRowCabniateBtnFrame->setVisible(visible);
    m_addRow->setVisible(visible);
    if (visible) {
        m_addRow->setGeometry(0, 0, m_ui->addRowCabniateBtnFrame->width(), m_ui->addRowCabniateBtnFrame->height());
    }
}

void ButtonGroupEx::setGroupEnabled(bool enabled)
{
    m_addCabinet->setEnabled(enabled);
    m_addRow->setEnabled(enabled);
    m_ui->labelTitle->setEnabled(enabled);
    m_left->setEnabled(enabled);
    m_right->setEnabled(enabled);
    // Content is optional, so the group can be enabled or disabled before a row is set.
    if (m_content) {
        m_content->setEnabled(enabled);
    }
}

void ButtonGroupEx::resetScrollButtons(bool scrollable)
{
    m_left->hide();
    m_leftPlaceholder->show();
    m_right->setVisible(scrollable);
    m_rightPlaceholder->setVisible(!scrollable);
}

bool ButtonGroupEx::isContentWiderThanView() const
{
    // Strictly wider: content of exactly the view's width needs no scrolling and counts as
    // fitting.
    return m_contentWidth > m_ui->scrollArea->width();
}

int ButtonGroupEx::getScrollAreaWidth() const
{
    return m_ui->scrollArea->width();
}

CabinetButton* ButtonGroupEx::leftButton() const
{
    return m_left;
}

CabinetButton* ButtonGroupEx::rightButton() const
{
    return m_right;
}

CabinetButton* ButtonGroupEx::addCabinetButton() const
{
    return m_addCabinet;
}

CabinetButton* ButtonGroupEx::addRowButton() const
{
    return m_addRow;
}

QLabel* ButtonGroupEx::titleLabel() const
{
    return m_ui->labelTitle;
}

int ButtonGroupEx::scrollPosition() const
{
    return m_position;
}

void ButtonGroupEx::on_leftClicked()
{
    m_right->show();
    m_rightPlaceholder->hide();
    QScrollBar* bar = m_ui->scrollArea->horizontalScrollBar();
    // What is left to the start of the range. With a step of 54, a bar at 200 goes to 146, 92 and
    // 38; the next click finds 38 left, moves by just that to 0 and swaps the left button for its
    // placeholder.
    const int distance = bar->sliderPosition() - m_rangeMin;
    if (distance > m_step) {
        m_position -= m_step;
    } else {
        m_position -= distance;
        m_left->hide();
        m_leftPlaceholder->show();
    }
    bar->setSliderPosition(m_position);
    if (isContentWiderThanView()) {
        emit notifyShpeWidgetHide();
    }
}

void ButtonGroupEx::on_rightClicked()
{
    m_left->show();
    m_leftPlaceholder->hide();
    QScrollBar* bar = m_ui->scrollArea->horizontalScrollBar();
    // Mirrors on_leftClicked() at the other end: in a range of 0 to 200 the clicks lead from 0 to
    // 54, 108 and 162, and the last one adds the remaining 38 and hides the right button.
    const int distance = m_rangeMax - bar->sliderPosition();
    if (distance > m_step) {
        m_position += m_step;
    } else {
        m_position += distance;
        m_right->hide();
        m_rightPlaceholder->show();
    }
    bar->setSliderPosition(m_position);
    if (isContentWiderThanView()) {
        emit notifyShpeWidgetHide();
    }
}

void ButtonGroupEx::on_getScrollerRange(int minimum, int maximum)
{
    m_rangeMin = minimum;
    m_rangeMax = maximum;
}

void ButtonGroupEx::on_addCabnicate()
{
    // Emitted before the width test, so a directly connected slot that sets new content is already
    // counted in it.
    emit signal_addCabinetsClicked();
    if (isContentWiderThanView()) {
        emit notifyShpeWidgetHide();
    }
}

void ButtonGroupEx::slot_addRowCabnicate()
{
    emit signal_addRowCabinetsClicked();
    if (isContentWiderThanView()) {
        emit notifyShpeWidgetHide();
    }
}
