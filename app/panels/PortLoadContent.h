#pragma once

#include "PortLoadData.h"

#include <QFrame>
#include <QList>
#include <QStringList>

class PortRowLineItemInfos;
class QVBoxLayout;

// The port rows of one sending device, four ports to a row.
class PortLoadContent : public QFrame
{
public:
    explicit PortLoadContent(QWidget* parent = nullptr);
    ~PortLoadContent() override;

    void createRows(const QList<PortLoadData>& entries);
    void updateRows(const QList<PortLoadData>& entries);
    void setPortText(const QString& word);
    void setContentWidth(int width);
    void removeRowAt(int index);
    void clearRows();

    QList<PortRowLineItemInfos*> rows() const { return m_rows; }

    static constexpr int PortsPerRow = 4;

private:
    // The title of a row: the caption word and its port range.
    QString rowTitle(int row) const;

    QVBoxLayout* m_layout = nullptr;
    QList<PortRowLineItemInfos*> m_rows;
    QStringList m_ranges; // "first-last" of each row, as created
    QString m_portText;
};
