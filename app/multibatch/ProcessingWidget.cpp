/*
 * Stacks an animated label over a text label in a frameless dialog and lets the dialog's own show
 * and hide events run the animation. The constructor builds both labels and the movie;
 * setProcessingText then sizes the window and fills in the text. Whoever shows or hides the dialog
 * thereby starts or stops the movie.
 */
#include "ProcessingWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace Tessmate {
namespace MultiBatchUtils {

ProcessingWidget::ProcessingWidget(QWidget* parent)
    : QDialog(parent)
    , m_movieLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
{
    resize(InitialWidth, InitialHeight);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);
    setContentsMargins(0, 0, 0, 0);
    m_textLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font: SimSun Arial;"));

    // QLabel does not take ownership of its movie, so the dialog is made the parent and deletes
    // it.
    m_movie = new QMovie(QStringLiteral(":/multibatchresource/image/multiBatchUtils/wait.gif"), QByteArray(), this);
    m_movieLabel->setMovie(m_movie);
    // The first frame stands still until the window shows: a hidden wait
    // window costs no repaints.
    m_movie->jumpToFrame(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_movieLabel, 0, Qt::AlignCenter);
    layout->addWidget(m_textLabel, 0, Qt::AlignCenter);

    setStyleSheet(QStringLiteral(
        "background-color: rgb(56,58,63);font: SimSun Arial;color:rgb(230,230,230);font: SimSun Arial;"));
}

ProcessingWidget::~ProcessingWidget() = default;

// With a text 120 pixels wide and an animation label of 100 the result is 120 + 210 - 100 = 230.
int ProcessingWidget::widthFor(const QString& text, const QFont& labelFont, int animationLabelWidth)
{
    return QFontMetrics(labelFont).horizontalAdvance(text) + TextAllowance - animationLabelWidth;
}

void ProcessingWidget::setProcessingText(const QString& text)
{
    resize(widthFor(text, m_movieLabel->font(), m_movieLabel->width()), height());
    m_textLabel->setText(text);
}

void ProcessingWidget::hideProcessing()
{
    hide();
}

QString ProcessingWidget::processingText() const
{
    return m_textLabel->text();
}

bool ProcessingWidget::isAnimating() const
{
    return m_movie->state() == QMovie::Running;
}

void ProcessingWidget::showEvent(QShowEvent* event)
{
    m_movie->start();
    QDialog::showEvent(event);
}

void ProcessingWidget::hideEvent(QHideEvent* event)
{
    // After a stop, the next show starts again from the first frame.
    m_movie->stop();
    QDialog::hideEvent(event);
}

} // namespace MultiBatchUtils
} // namespace Tessmate
