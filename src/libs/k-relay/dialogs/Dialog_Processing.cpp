/*
 * Shows a small frameless wait window with an animation, a text and an optional close button. The
 * animation is started by the show event and stopped by the hide event. A click on the button and
 * the Escape key lead to the same cancel slot, which emits cancelClicked and hides the window. The
 * widgets and the movie are children of the dialog and are deleted with it.
 */
#include "Dialog_Processing.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QToolButton>
#include <QVBoxLayout>

Dialog_Processing::Dialog_Processing(QWidget* parent)
    : QDialog(parent)
{
    setFixedSize(450, 130);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);
    setContentsMargins(0, 0, 0, 0);
    setObjectName(QStringLiteral("Dialog_Processing"));
    setStyleSheet(QStringLiteral(
        "Dialog_Processing{background-color:rgb(56,58,63);color:rgb(230,230,230);font:SimSun Arial;}"));
    m_pMovieLabel = new QLabel(this);
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));
    m_pMovie = new QMovie(QStringLiteral(":/resource/image/loading/wait.gif"), QByteArray(), this);
    m_pMovieLabel->setMovie(m_pMovie);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pMovieLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_pTextLabel, 0, Qt::AlignCenter);
    m_pPanel = new QFrame(this);
    m_pPanel->setFrameShape(QFrame::StyledPanel);
    m_pPanel->setFrameShadow(QFrame::Raised);
    m_pPanel->setGeometry(50, 30, 70, 30);
    m_iHeight = height();
    m_pPanel->hide();
    m_pCloseButton = new QToolButton(this);
    const QString close = QStringLiteral(":/resource/image/menu/Btn_main_closed.png");
    m_pCloseButton->setStyleSheet(
        QStringLiteral("QToolButton{border-image:url(%1);font:SimSun Arial;}QToolButton:pressed{border-image:url(%2);}"
                       "QToolButton:hover{border-image:url(%3);}")
            .arg(close, close, close));
    m_pCloseButton->setFixedSize(14, 14);
    // In the 450 wide window this gives x = 431, which leaves 5 pixels to the right of the 14 wide
    // button.
    m_pCloseButton->move(width() - 19, 5);
    connect(m_pCloseButton, &QToolButton::clicked, this, &Dialog_Processing::on_pushButton_Cancel_clicked);
    m_pCloseButton->hide();
}

Dialog_Processing::~Dialog_Processing() = default;

void Dialog_Processing::setTextLabelValue(QString text, bool showPanel)
{
    m_pTextLabel->setText(text);
    setShowOrHideCancelButtonFormSize(showPanel);
}

void Dialog_Processing::setShowOrHideCancelButtonFormSize(bool show)
{
    // A repeated request changes nothing, so setTextLabelValue() can be called for each new text
    // with the same flag.
    if (show == m_bPanelShown)
        return;
    if (show) {
        m_pPanel->move(width() - 10 - m_pPanel->width(), m_iHeight);
        m_pPanel->show();
    } else {
        m_pPanel->hide();
    }
    m_bPanelShown = show;
}

void Dialog_Processing::setCancelButtonVisible(bool visible)
{
    m_pCloseButton->setVisible(visible);
}

QString Dialog_Processing::text() const
{
    return m_pTextLabel->text();
}

bool Dialog_Processing::isCancelButtonShown() const
{
    // isHidden() tells whether the button itself was hidden, so the answer holds even while the
    // dialog is not on screen; isVisible() would be false then.
    return !m_pCloseButton->isHidden();
}

bool Dialog_Processing::isMovieRunning() const
{
    return m_pMovie->state() == QMovie::Running;
}

void Dialog_Processing::on_pushButton_Cancel_clicked()
{
    // Emitted before hiding, so directly connected slots run before the dialog goes away.
    emit cancelClicked();
    hide();
}

void Dialog_Processing::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        on_pushButton_Cancel_clicked();
    // Accepting without calling QDialog keeps its own Escape and Enter handling from running and
    // stops keys from going on to the parent.
    event->accept();
}

void Dialog_Processing::showEvent(QShowEvent* event)
{
    m_pMovie->start();
    QDialog::showEvent(event);
}

void Dialog_Processing::hideEvent(QHideEvent* event)
{
    // A stopped movie begins again at its first frame on the next show.
    m_pMovie->stop();
    QDialog::hideEvent(event);
}
