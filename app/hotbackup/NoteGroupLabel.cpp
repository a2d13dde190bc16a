/*
 * Builds a row of a fixed-size symbol and a wrapping text; the setters change the stored value and
 * the child label together, so the getters match what is shown.
 */
#include "NoteGroupLabel.h"

#include "LabelEx.h"

#include <QHBoxLayout>
#include <QLabel>

NoteGroupLabel::NoteGroupLabel(const QString& imagePath, const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_imagePath(imagePath)
    , m_text(text)
{
    m_imageLabel = new QLabel(this);
    // A border image is stretched to the label's box, so a picture of another size still fills the
    // 22 by 18 pixels set next.
    m_imageLabel->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);}").arg(m_imagePath));
    m_imageLabel->setFixedSize(m_imageWidth, m_imageHeight);
    m_textLabel = new LabelEx(this);
    // The entry's width is fixed: a long text takes a second line of the
    // legend's height instead of being cut.
    m_textLabel->setWordWrap(true);
    m_textLabel->setText(m_text);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(m_spacing);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_imageLabel);
    row->addWidget(m_textLabel);
}

NoteGroupLabel::~NoteGroupLabel() = default;

void NoteGroupLabel::setImagePath(const QString& path)
{
    m_imagePath = path;
    m_imageLabel->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);}").arg(m_imagePath));
}

void NoteGroupLabel::setText(const QString& text)
{
    m_text = text;
    m_textLabel->setText(text);
}
