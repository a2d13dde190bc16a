/*
 * Stacks two transparent labels and keeps the cabinet's numbers beside them. The name lives only
 * in its label, while the size is held as numbers and its label is written once, in the
 * constructor.
 */
#include "TreeItem.h"

#include <QLabel>
#include <QVBoxLayout>

TreeItem::TreeItem(const QString& name, int width, int height, QWidget* parent)
    : QWidget(parent)
    , m_width(width)
    , m_height(height)
{
    m_nameLabel = new QLabel(name, this);
    m_nameLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_nameLabel->setStyleSheet(QStringLiteral("font:SimSun Arial;color: rgb(230,230,230);"));
    // A width of 500 and a height of 1000 read "500x1000".
    m_sizeLabel = new QLabel(tr("%1x%2").arg(width).arg(height), this);
    m_sizeLabel->setAttribute(Qt::WA_TranslucentBackground);
    // Readable also on the hovered row's lighter ground (4.5:1).
    m_sizeLabel->setStyleSheet(QStringLiteral("font:SimSun Arial;color: rgb(176,176,176);"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_sizeLabel);
    setAutoFillBackground(false);
}

TreeItem::~TreeItem() = default;

void TreeItem::setName(const QString& name)
{
    m_nameLabel->setText(name);
}

QString TreeItem::getName() const
{
    return m_nameLabel->text();
}

QSize TreeItem::getCabinetSize() const
{
    return QSize(m_width, m_height);
}

void TreeItem::setNameStyleSheet(const QString& styleSheet)
{
    // Tests for null, not for empty: an empty but non-null text goes through and removes the
    // label's own style.
    if (!styleSheet.isNull()) {
        m_nameLabel->setStyleSheet(styleSheet);
    }
}

void TreeItem::setSizeStyleSheet(const QString& styleSheet)
{
    if (!styleSheet.isNull()) {
        m_sizeLabel->setStyleSheet(styleSheet);
    }
}

void TreeItem::setCabinetData(CabinetData* data)
{
    // Only the pointer is kept, so the entry must outlive every use made of it through this row.
    m_data = data;
}

CabinetData* TreeItem::getCabinetData() const
{
    return m_data;
}
