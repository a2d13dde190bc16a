/*
 * Builds a clickable row from a picture and a caption and reports a click on it with the row's
 * data. The constructor makes both labels and lays them out; later setters update the stored
 * values and, for text and color, the caption too. A press sets a flag, and the release that
 * follows emits showContent with the picture, caption and index.
 */
#include "ComboboxItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVariant>

#include "DefineCommonData.h"
#include "LabelEx.h"

ComboboxItem::ComboboxItem(QWidget* parent, QPixmap picture, QString text, int index)
    : QWidget(parent)
    , m_picture(picture)
    , m_index(index)
    , m_text(text)
{
    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setPixmap(picture);
    m_pictureLabel->setFixedSize(picture.size());
    m_pictureLabel->setAttribute(Qt::WA_TranslucentBackground);

    m_captionLabel = new LabelEx(this);
    m_captionLabel->setText(text);
    m_captionLabel->setAttribute(Qt::WA_TranslucentBackground);
    // Needs the caption label to exist, since it writes that label's sheet.
    setTextStyle();

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(5);
    m_layout->setContentsMargins(5, 5, 5, 5);
    m_layout->addWidget(m_pictureLabel);
    m_layout->addWidget(m_captionLabel);
}

void ComboboxItem::setText(const QString& text)
{
    m_text = text;
    m_captionLabel->setText(text);
}

QString ComboboxItem::text() const
{
    return m_text;
}

void ComboboxItem::setPixMap(const QPixmap& picture)
{
    m_picture = picture;
}

QPixmap ComboboxItem::pixMap() const
{
    return m_picture;
}

void ComboboxItem::setIndex(int index)
{
    m_index = index;
}

int ComboboxItem::index() const
{
    return m_index;
}

void ComboboxItem::setFontColor(const QColor& color)
{
    m_fontColor = color;
    setTextStyle();
}

QColor ComboboxItem::fontColor() const
{
    return m_fontColor;
}

void ComboboxItem::setTextStyle()
{
    // With the default color this gives "color:#e6e6e6;font: SimSun Arial;", and it replaces the
    // caption's whole sheet.
    m_captionLabel->setStyleSheet(QStringLiteral("color:") + fromColorToStr(m_fontColor)
                                  + QStringLiteral(";font: ") + DefineCommonData::getNormalFont() + QLatin1Char(';'));
}

QString ComboboxItem::fromColorToStr(QColor color) const
{
    return QVariant(color).toString();
}

void ComboboxItem::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    m_pressed = true;
}

void ComboboxItem::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    // Only a press that started on this item chooses it.
    if (!m_pressed)
        return;
    // Cleared before the signal, so connected slots find the item ready for another press.
    m_pressed = false;
    emit showContent(m_picture, m_captionLabel->text(), m_index);
}
