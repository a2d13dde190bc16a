/*
 * Shows a small frameless wait window with an animation, a text or percentage and, on request, a
 * Cancel button. The setProcessValue overloads write the label and pass the cancel flag to
 * setShowOrHideCancelButtonFormSize, which grows or shrinks the window around its base height. The
 * dialog does not stop any work itself: it emits cancelClicked and leaves the rest to whoever is
 * connected. Since reject does nothing, the owner ends the wait by calling hide.
 */
#include "Dialog_Processing.h"

#include <CustomMegBox.h>
#include <PushButtonEx.h>

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QToolButton>
#include <QVBoxLayout>

Dialog_Processing::Dialog_Processing(QWidget* parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Dialog_Processing"));
    resize(131, 70);
    setStyleSheet(QString());
    m_pButtonFrame = new QFrame(this);
    m_pButtonFrame->setObjectName(QStringLiteral("frame_buttonContain"));
    // The frame is in no layout, so its position is set by hand here and again when the button is
    // shown.
    m_pButtonFrame->setGeometry(50, 30, 70, 30);
    m_pButtonFrame->setFrameShape(QFrame::StyledPanel);
    m_pButtonFrame->setFrameShadow(QFrame::Raised);

    m_pMovieLabel = new QLabel(this);
    m_pTextLabel = new QLabel(this);
    resize(260, 100);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);
    setContentsMargins(0, 0, 0, 0);
    m_pTextLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font: SimSun Arial;"));

    // The movie has no parent: it is freed with the dialog below.
    m_pMovie = new QMovie(QStringLiteral(":/Resource/Images/process/wait.gif"));
    m_pMovieLabel->setMovie(m_pMovie);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 10, 0, 10);
    layout->addWidget(m_pMovieLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_pTextLabel, 0, Qt::AlignCenter);
    layout->addStretch();

    setStyleSheet(QStringLiteral(
        "background-color: rgb(56,58,63);font: SimSun Arial;color:rgb(230,230,230);font: SimSun Arial;"));

    m_pCancelButton = new PushButtonEx(m_pButtonFrame);
    m_pCancelButton->setObjectName(QStringLiteral("ActivedPushButton"));
    // The monitoring window's style sheet picks the button out by its class.
    m_pCancelButton->setProperty("class", QStringLiteral("Active"));
    m_pCancelButton->setGeometry(0, 0, m_pButtonFrame->width(), m_pButtonFrame->height());
    m_pCancelButton->setText(tr("取消"));
    connect(m_pCancelButton, &QPushButton::clicked, this, &Dialog_Processing::slot_pushButton_Cancel_clicked);

    // Taken after the final resize, so it is 100, the height without the Cancel button.
    m_baseHeight = height();
    m_pButtonFrame->hide();
}

Dialog_Processing::~Dialog_Processing()
{
    delete m_pMovie;
}

Dialog_Processing* Dialog_Processing::createForWindow(QWidget* page)
{
    // Uses the page's top-level window as parent, so that the window modality blocks that window;
    // a null page gives a dialog without a parent.
    return new Dialog_Processing(page ? page->window() : nullptr);
}

void Dialog_Processing::setProcessValue(QString text, bool showCancel)
{
    m_pTextLabel->setText(text);
    setShowOrHideCancelButtonFormSize(showCancel);
}

void Dialog_Processing::setProcessValue(int value, bool showCancel)
{
    m_processValue = value;
    m_pTextLabel->setText(QString::number(value) + QStringLiteral("%"));
    setShowOrHideCancelButtonFormSize(showCancel);
}

void Dialog_Processing::setProcessValue(int value, QString text, bool showCancel)
{
    m_processValue = value;
    // A text "Loading" with value 40 becomes "Loading (40%)". Passing false first folds the Cancel
    // button away, so the next call places it again for the new width instead of returning early.
    setTextLabelValue(text + QStringLiteral(" (") + QString::number(value) + QStringLiteral("%)"), false);
    setShowOrHideCancelButtonFormSize(showCancel);
}

void Dialog_Processing::setTextLabelValue(QString text, bool showCancel)
{
    // Measured with the label's own sheet applied, and never by the
    // animation's label: that one is laid out only once the dialog shows,
    // so the first wait of a run came out narrower than every later one.
    m_pTextLabel->ensurePolished();
    const int textWidth = QFontMetrics(m_pTextLabel->font()).horizontalAdvance(text);
    resize(textWidth + TextMargin, height());
    m_pTextLabel->setText(text);
    setShowOrHideCancelButtonFormSize(showCancel);
}

void Dialog_Processing::setShowOrHideCancelButtonFormSize(bool show)
{
    // Returns when nothing changes, so the button is not moved on repeated progress updates.
    if (show == m_cancelShown)
        return;
    if (show) {
        // With a base height of 100 and a frame of 70 by 30 the window becomes 140 high. At a
        // width of 260 the frame sits at (180, 100), which leaves 10 pixels to the right and
        // below.
        resize(width(), m_pButtonFrame->height() + m_baseHeight + 10);
        m_pButtonFrame->setGeometry(width() - m_pButtonFrame->width() - 10, m_baseHeight, m_pButtonFrame->width(),
                                    m_pButtonFrame->height());
        m_pButtonFrame->show();
    } else {
        resize(width(), m_baseHeight);
        m_pButtonFrame->hide();
    }
    m_cancelShown = show;
}

double Dialog_Processing::processValue() const
{
    return m_processValue;
}

void Dialog_Processing::setCloseButtonVisible(bool visible)
{
    // The button is made on the first request to show it, so a dialog that never asks for one has
    // a null pointer here.
    if (!m_pCloseButton) {
        if (!visible)
            return;
        m_pCloseButton = new QToolButton(this);
        m_pCloseButton->setStyleSheet(QStringLiteral(
            "QToolButton{border-image:url(:/Resource/Images/globalResource/titletbarbutton/btn_close_normal.png);}"
            "QToolButton:pressed{border-image:url(:/Resource/Images/globalResource/titletbarbutton/"
            "btn_close_pressed.png);}"
            "QToolButton:hover{border-image:url(:/Resource/Images/globalResource/titletbarbutton/"
            "btn_close_hover.png);}"));
        m_pCloseButton->setFixedSize(14, 14);
        connect(m_pCloseButton, &QToolButton::clicked, this, &Dialog_Processing::giveUp);
    }
    // Placed from the current width, so call this after the text has set the size. The 14 pixel
    // button ends 5 pixels from the right edge.
    m_pCloseButton->move(width() - 19, 5);
    m_pCloseButton->setVisible(visible);
}

bool Dialog_Processing::isCloseButtonShown() const
{
    // isHidden() looks at the button's own state, so this is right even while the dialog is not on
    // screen; isVisible() would be false then.
    return m_pCloseButton && !m_pCloseButton->isHidden();
}

// Cancels without asking. Directly connected slots run while the dialog is still shown.
void Dialog_Processing::giveUp()
{
    emit cancelClicked();
    hide();
}

void Dialog_Processing::hide()
{
    QWidget::hide();
    m_pButtonFrame->hide();
    // Resets the flag along with the height; if it stayed true, the next request for the button
    // would return early and leave its frame hidden.
    if (m_cancelShown)
        setShowOrHideCancelButtonFormSize(false);
}

// Left empty so that Escape or a close request cannot end the wait while work goes on.
void Dialog_Processing::reject() {}

void Dialog_Processing::updateLanguage()
{
    m_pCancelButton->setText(tr("取消"));
}

QString Dialog_Processing::text() const
{
    return m_pTextLabel->text();
}

void Dialog_Processing::slot_pushButton_Cancel_clicked()
{
    // 1 is the OK button. The dialog stays open after a yes, as the receiver of the signal decides
    // when to hide it.
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否取消当前操作?"), tr("是"), tr("否")) == 1)
        emit cancelClicked();
}

void Dialog_Processing::keyPressEvent(QKeyEvent* event)
{
    // Applies when the option is on and Escape is pressed without modifiers; otherwise the base
    // class gets the key and ends in the empty reject().
    if (m_escapeCancels && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        giveUp();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Dialog_Processing::showEvent(QShowEvent* event)
{
    // The animation runs just while the dialog is shown; hideEvent stops it.
    m_pMovie->start();
    QDialog::showEvent(event);
}

void Dialog_Processing::hideEvent(QHideEvent* event)
{
    m_pMovie->stop();
    QDialog::hideEvent(event);
}
