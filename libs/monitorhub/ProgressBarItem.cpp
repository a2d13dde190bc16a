#include "ProgressBarItem.h"

#include <LabelEx.h>

#include <QHBoxLayout>
#include <QProgressBar>

namespace monitorhub {

ProgressBarItem::ProgressBarItem(QWidget* parent)
    : QFrame(parent)
{
    m_name = new LabelEx(this);
    // The name takes its caption's width, at least the design's.
    m_name->setMinimumWidth(50);
    m_value = new QLabel(this);
    // At least the design's width, more for a longer unit ("об/мин").
    m_value->setMinimumWidth(80);
    m_value->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_bar = new QProgressBar(this);
    m_bar->setMinimumSize(90, 12);
    m_bar->setTextVisible(false);
    m_bar->setOrientation(Qt::Horizontal);
    m_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    // Apart: the name, its value and the bar do not run into each other.
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_name);
    layout->addWidget(m_value);
    layout->addWidget(m_bar);
}

ProgressBarItem::~ProgressBarItem()
{
    delete m_name.data();
    delete m_value.data();
    delete m_bar.data();
}

void ProgressBarItem::setValueVisible(bool visible)
{
    m_value->setVisible(visible);
}

void ProgressBarItem::releaseParts()
{
    for (QWidget* part : {static_cast<QWidget*>(m_name.data()), static_cast<QWidget*>(m_value.data()),
                          static_cast<QWidget*>(m_bar.data())}) {
        if (part)
            part->setParent(nullptr);
    }
}

} // namespace monitorhub
