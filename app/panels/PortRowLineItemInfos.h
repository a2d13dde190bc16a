/*
 * Declares a row that owns its boxes and addresses them by position, left to right.
 */
#pragma once

#include "PortLoadData.h"

#include <QFrame>
#include <QList>

class LabelEx;
class PortLoadInfo;
class QHBoxLayout;

// One row of up to four port load boxes behind a title ("<word> 1-4").
class PortRowLineItemInfos : public QFrame
{
    Q_OBJECT

public:
    explicit PortRowLineItemInfos(QWidget* parent = nullptr);
    ~PortRowLineItemInfos() override;

    void setTitle(const QString& title);
    QString title() const;
    // Appends to the boxes already there; clearInfos() first replaces them.
    void createInfos(const QList<PortLoadData>& entries);
    void updateInfos(const QList<PortLoadData>& entries);
    void setMaxInfoCount(int count);
    void setRowWidth(int width);
    // Deletes the box, so pointers taken from infos() go stale; an index out of range is ignored.
    void removeInfoAt(int index);
    void clearInfos();

    QList<PortLoadInfo*> infos() const { return m_infos; }

private:
    QList<PortLoadInfo*> m_infos;
    QHBoxLayout* m_layout = nullptr;
    LabelEx* m_title = nullptr;
    int m_maxInfoCount = 0;
};
