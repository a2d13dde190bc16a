/*
 * Builds the status line's frame once, in the constructor; the getters then only hand out the two
 * areas, which stay owned by this widget.
 */
#include "StatusBarWidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>

StatusBarWidget::StatusBarWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBarWidget"));
    resize(1350, 46);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QHBoxLayout;
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    m_left = new QWidget(this);
    m_left->setObjectName(QStringLiteral("widget_left"));
    // Equal minimum and maximum widths pin both areas, so only the spacer between them gives way:
    // at the initial 1350 pixels, 1350 - 1000 - 336 leaves it 14.
    m_left->setMinimumWidth(1000);
    m_left->setMaximumWidth(1000);
    m_right = new QWidget(this);
    m_right->setObjectName(QStringLiteral("widget_right"));
    m_right->setMinimumWidth(336);
    m_right->setMaximumWidth(336);
    inner->addWidget(m_left);
    inner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addWidget(m_right);
    outer->addLayout(inner);
}

StatusBarWidget::~StatusBarWidget() = default;

QWidget* StatusBarWidget::getLeftWidget() const
{
    return m_left;
}

QWidget* StatusBarWidget::getRightWidget() const
{
    return m_right;
}
