/*
 * Lays out a title followed by load boxes, with a stretch that keeps them to the left.
 * createInfos() adds boxes, updateInfos() writes new numbers into the existing ones by position,
 * and the two width methods size the row from a box count or from a given width. m_infos and the
 * layout hold the same boxes in the same order, so adding and removing must change both.
 */
#include "PortRowLineItemInfos.h"

#include "LabelEx.h"
#include "PortLoadInfo.h"

#include <QHBoxLayout>

namespace {

// The width of a box before any width is given to it.
constexpr int kConstructionBoxWidth = 195;
// Room the row keeps beside its four boxes.
constexpr int kRowMargin = 64;
// Must agree with PortLoadContent::PortsPerRow, or the boxes would not share the row's width
// evenly.
constexpr int kBoxesPerRow = 4;

} // namespace

PortRowLineItemInfos::PortRowLineItemInfos(QWidget* parent)
    : QFrame(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(10, 0, 0, 0);
    m_title = new LabelEx(this);
    m_title->setFixedSize(75, 12);
    m_layout->addWidget(m_title);
    m_layout->addStretch(0);
    setFixedHeight(12);
    setStyleSheet(QStringLiteral("QFrame#PortLoadingInfos{background:rgb(255,69,69);}"
                                 "QLabel{background:rgb(48,50,56); color:rgb(230,230,230);font: SimSun Arial;}"));
}

PortRowLineItemInfos::~PortRowLineItemInfos()
{
    clearInfos();
}

void PortRowLineItemInfos::setTitle(const QString& title)
{
    m_title->setText(title);
}

QString PortRowLineItemInfos::title() const
{
    return m_title->text();
}

void PortRowLineItemInfos::createInfos(const QList<PortLoadData>& entries)
{
    for (const PortLoadData& entry : entries) {
        auto* info = new PortLoadInfo(this);
        // The cast drops the fraction, so a capacity below 1 counts as no capacity and shows "--".
        info->setLoad(entry.load, int(entry.capacity));
        m_layout->insertWidget(m_layout->count() - 1, info);
        m_infos.append(info);
    }
}

void PortRowLineItemInfos::updateInfos(const QList<PortLoadData>& entries)
{
    // Surplus entries are ignored, and boxes without an entry keep their last load.
    const int count = qMin(m_infos.size(), entries.size());
    for (int i = 0; i < count; ++i)
        m_infos.at(i)->setLoad(entries.at(i).load, int(entries.at(i).capacity));
}

void PortRowLineItemInfos::setMaxInfoCount(int count)
{
    m_maxInfoCount = count;
    // Four boxes of 195 pixels give 75 + 4 * (195 + 10) + 20 = 915.
    const int boxWidth = m_infos.isEmpty() ? kConstructionBoxWidth : m_infos.first()->width();
    setFixedWidth(m_title->width() + count * (boxWidth + m_layout->spacing()) + 20);
}

void PortRowLineItemInfos::setRowWidth(int width)
{
    setFixedWidth(width);
    // A row of 664 pixels gives each box (664 - 64) / 4 = 150; the box then applies its own
    // limits.
    for (PortLoadInfo* info : qAsConst(m_infos))
        info->setInfoWidth((width - kRowMargin) / kBoxesPerRow);
}

void PortRowLineItemInfos::removeInfoAt(int index)
{
    if (index < 0 || index >= m_infos.size())
        return;
    PortLoadInfo* info = m_infos.takeAt(index);
    m_layout->removeWidget(info);
    delete info;
}

void PortRowLineItemInfos::clearInfos()
{
    while (!m_infos.isEmpty())
        removeInfoAt(0);
}
