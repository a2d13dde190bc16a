/*
 * Builds a frame in which a row of tools sits above a thin line and a caption, with a vertical
 * separator to the right of them. The constructor creates all the parts once, so the setters use
 * them without a null test and only switch text or visibility. Tools are added later to the row
 * that is already laid out.
 */
#include "CommomToolWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CommomToolWidget::CommomToolWidget(QWidget* parent)
    : QFrame(parent)
{
    initUI();
    setContentsMargins(0, 0, 0, 0);
    setObjectName(QStringLiteral("CommomToolWidget"));
}

CommomToolWidget::~CommomToolWidget() = default;

void CommomToolWidget::initUI()
{
    m_toolLayout = new QHBoxLayout;
    m_toolLayout->setSpacing(10);
    m_toolLayout->setContentsMargins(0, 10, 0, 10);

    m_captionLayout = new QHBoxLayout;
    m_captionLayout->setContentsMargins(0, 4, 0, 4);

    m_hLine = new QLabel(this);
    m_hLine->setObjectName(QStringLiteral("CommomToolWidgetHLine"));
    m_hLine->setFixedHeight(1);
    m_hLine->setStyleSheet(
        QStringLiteral("QLabel{border-image:url(:/Resource/Image/commentToolWidget/gradationHLineLarge.png);}"));
    // Hidden explicitly, as are the separator and the caption: a child that was never hidden would
    // appear together with its parent. A hidden line takes no height in the column.
    m_hLine->hide();

    m_vLine = new QLabel(this);
    m_vLine->setObjectName(QStringLiteral("CommomToolWidgetVLine"));
    m_vLine->setFixedWidth(1);
    m_vLine->setStyleSheet(QStringLiteral("QLabel{border-image:url(:/Resource/Image/commentToolWidget/line_v.png);}"));
    m_vLine->hide();

    m_captionLabel = new QLabel(this);
    m_captionLabel->setObjectName(QStringLiteral("CommomToolWidgetCaption"));
    m_captionLabel->setStyleSheet(QStringLiteral("font:12px; color:rgb(167,167,167);"));
    m_captionLabel->hide();
    m_captionLayout->addWidget(m_captionLabel, 0, Qt::AlignHCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_toolLayout);
    column->addWidget(m_hLine);
    column->addLayout(m_captionLayout);

    // The outer layout sets the column beside the separator. While the separator is hidden,
    // neither its one pixel of width nor the spacing of 10 in front of it is used.
    auto* frameLayout = new QHBoxLayout(this);
    frameLayout->setContentsMargins(10, 0, 0, 0);
    frameLayout->setSpacing(10);
    frameLayout->addLayout(column);
    frameLayout->addWidget(m_vLine);
}

void CommomToolWidget::addWidget(QWidget* widget)
{
    // Top-aligned: a button whose caption takes two lines keeps its picture in
    // the row of the others'.
    m_toolLayout->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignTop);
}

void CommomToolWidget::setCaptionText(const QString& text)
{
    m_captionLabel->setText(text);
}

void CommomToolWidget::setCaptionVisible(bool visible)
{
    m_captionLabel->setVisible(visible);
}

void CommomToolWidget::setHLineVisible(bool visible)
{
    m_hLine->setVisible(visible);
}

void CommomToolWidget::setVLineVisible(bool visible)
{
    m_vLine->setVisible(visible);
}
