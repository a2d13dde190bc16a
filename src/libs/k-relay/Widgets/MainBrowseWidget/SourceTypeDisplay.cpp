#include "SourceTypeDisplay.h"

#include "CabinetButton.h"

#include <QPalette>
#include <QToolButton>
#include <QVBoxLayout>

namespace krelay {

SourceTypeDisplay::SourceTypeDisplay(const QString& normalImage, const QString& hoverImage,
                                     const QString& sourceName, QSize size, QWidget* parent)
    : QWidget(parent)
    , m_sourceName(sourceName)
    , m_normalImage(normalImage)
    , m_hoverImage(hoverImage)
    , m_size(size)
{
    m_imageButton = new QToolButton(this);
    m_imageButton->setFixedSize(m_size.width(), m_size.height() / 2);
    applyImageSheet();
    m_textButton = new CabinetButton(this, BtnPlainTool);
    // The text part's look by palette: 130 of these buttons make a page, and
    // a sheet each would be parsed 130 times.
    QPalette palette = m_textButton->palette();
    palette.setColor(QPalette::ButtonText, QColor(210, 210, 210));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(112, 112, 112));
    palette.setColor(QPalette::Button, Qt::transparent);
    m_textButton->setPalette(palette);
    m_textButton->setAutoRaise(true);
    QFont font = m_textButton->font();
    // Owned text: the font cache outlives the plug-in, whose literals go with its unload.
    font.setFamily(QString::fromLatin1("SimSun Arial"));
    m_textButton->setFont(font);
    fitName();
    connect(m_imageButton, &QToolButton::clicked, this, &SourceTypeDisplay::slot_imageBtnClicked);
    connect(m_textButton, &QToolButton::clicked, this, &SourceTypeDisplay::slot_textBtnClicked);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_imageButton, 0, Qt::AlignHCenter);
    layout->addWidget(m_textButton);
}

SourceTypeDisplay::~SourceTypeDisplay() = default;

void SourceTypeDisplay::applyImageSheet()
{
    m_imageButton->setStyleSheet(QStringLiteral("QToolButton{background:transparent;font:SimSun Arial;"
                                                "color:rgb(210,210,210);border-image:url(")
                                 + m_normalImage + QStringLiteral(");}QToolButton:hover{border-image:url(")
                                 + m_hoverImage + QStringLiteral(");}"));
    m_imageButton->setIconSize(QSize(m_size.width(), m_size.height() / 2));
}

void SourceTypeDisplay::setSourceName(const QString& name)
{
    m_sourceName = name;
    fitName();
}

void SourceTypeDisplay::fitName()
{
    // A name wider than the picture ("DualDVI1") widens the source: the
    // button centres its caption and would cut it at both ends.
    const int width = qMax(m_size.width(), m_textButton->fontMetrics().horizontalAdvance(m_sourceName) + 6);
    setFixedSize(width, m_size.height());
    m_textButton->setFixedSize(width, m_size.height() / 2);
    // Set after the size: the button elides its caption to its width.
    m_textButton->setText(m_sourceName);
}

void SourceTypeDisplay::setImagePath(const QString& normalImage, const QString& hoverImage)
{
    m_normalImage = normalImage;
    m_hoverImage = hoverImage;
    applyImageSheet();
}

void SourceTypeDisplay::slot_imageBtnClicked()
{
    emit signal_sourceTypeClicked();
}

void SourceTypeDisplay::slot_textBtnClicked()
{
    emit signal_sourceTypeClicked();
}

} // namespace krelay
