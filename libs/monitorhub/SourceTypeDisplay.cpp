/*
 * Stacks two tool buttons of half the height: the upper one shows the picture through a style
 * sheet, the lower one carries the name. The paths are kept in members, and applyImages writes
 * them into the sheet again when they change.
 */
#include "SourceTypeDisplay.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace monitorhub {

SourceTypeDisplay::SourceTypeDisplay(QString image, QString hoverImage, QString name, int width, int height,
                                     QWidget* parent)
    : QWidget(parent)
    , m_image(image)
    , m_hoverImage(hoverImage)
    , m_width(width)
    , m_height(height)
{
    setFixedSize(width, height);
    m_imageBtn = new QToolButton(this);
    m_imageBtn->setFixedSize(width, height / 2);
    // applyImages reads the stored paths and size and writes to the button, so both must be there
    // first.
    applyImages();
    m_textBtn = new QToolButton(this);
    m_textBtn->setText(name);
    m_textBtn->setEnabled(false);
    // A name, not a button: no panel behind it.
    m_textBtn->setAutoRaise(true);
    m_textBtn->setFixedSize(width, height / 2);
    m_textBtn->setStyleSheet(QStringLiteral("background:transparent;font:SimSun Arial;color:rgb(210,210,210);"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_imageBtn);
    layout->addWidget(m_textBtn);
}

void SourceTypeDisplay::setImagePath(QString image, QString hoverImage)
{
    m_image = image;
    m_hoverImage = hoverImage;
    applyImages();
}

QString SourceTypeDisplay::name() const
{
    return m_textBtn->text();
}

// border-image stretches the picture over the whole button, and the :hover rule swaps it without
// an event handler here.
void SourceTypeDisplay::applyImages()
{
    m_imageBtn->setStyleSheet(
        QStringLiteral("QToolButton{background:transparent;font:SimSun Arial;color:rgb(210,210,210);border-image:url(")
        + m_image + QStringLiteral(");}QToolButton:hover{border-image:url(") + m_hoverImage + QStringLiteral(");}"));
    m_imageBtn->setIconSize(QSize(m_width, m_height / 2));
}

} // namespace monitorhub
