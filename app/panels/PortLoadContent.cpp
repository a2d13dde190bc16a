#include "PortLoadContent.h"

#include "PortRowLineItemInfos.h"

#include <QVBoxLayout>

PortLoadContent::PortLoadContent(QWidget* parent)
    : QFrame(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(8);
    m_layout->addStretch(10);
    setFixedWidth(782);
    setStyleSheet(QStringLiteral("QFrame#PortLoadContent{background:rgb(48,50,56);}"));
}

PortLoadContent::~PortLoadContent()
{
    clearRows();
}

QString PortLoadContent::rowTitle(int row) const
{
    return m_portText + QLatin1Char(' ') + m_ranges.value(row);
}

void PortLoadContent::createRows(const QList<PortLoadData>& entries)
{
    const int n = entries.size();
    if (n < 1)
        return;
    const int rows = (n + PortsPerRow - 1) / PortsPerRow;
    int largest = 0;
    PortRowLineItemInfos* last = nullptr;
    for (int r = 0; r < rows; ++r) {
        const QList<PortLoadData> group = entries.mid(r * PortsPerRow, PortsPerRow);
        auto* row = new PortRowLineItemInfos(this);
        m_ranges.append(QStringLiteral("%1-%2").arg(r * PortsPerRow + 1).arg(r * PortsPerRow + group.size()));
        row->setTitle(rowTitle(m_ranges.size() - 1));
        row->createInfos(group);
        largest = qMax(largest, group.size());
        row->setMaxInfoCount(largest);
        m_layout->insertWidget(m_layout->count() - 1, row);
        m_rows.append(row);
        last = row;
    }
    const int s = m_layout->spacing();
    setFixedSize(last->width(), 2 * s * m_rows.size() + s + 10);
}

void PortLoadContent::updateRows(const QList<PortLoadData>& entries)
{
    for (int r = 0; r < m_rows.size(); ++r) {
        const QList<PortLoadData> group = entries.mid(r * PortsPerRow, PortsPerRow);
        if (group.isEmpty())
            break;
        m_rows.at(r)->updateInfos(group);
    }
}

void PortLoadContent::setPortText(const QString& word)
{
    m_portText = word;
    for (int r = 0; r < m_rows.size(); ++r)
        m_rows.at(r)->setTitle(rowTitle(r));
}

void PortLoadContent::setContentWidth(int width)
{
    setFixedWidth(width);
    for (PortRowLineItemInfos* row : qAsConst(m_rows))
        row->setRowWidth(width);
}

void PortLoadContent::removeRowAt(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    PortRowLineItemInfos* row = m_rows.takeAt(index);
    m_ranges.removeAt(index);
    m_layout->removeWidget(row);
    delete row;
}

void PortLoadContent::clearRows()
{
    while (!m_rows.isEmpty())
        removeRowAt(0);
}
