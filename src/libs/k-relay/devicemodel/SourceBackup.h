#pragma once

#include "k-relay_export.h"

#include <QObject>

namespace krelay {

// One pair of the input backup table, as two source types, in the order of
// the table's two code lists.
class KRELAY_EXPORT SourceBackup : public QObject
{
    Q_OBJECT

public:
    SourceBackup();
    SourceBackup(int first, int second);
    SourceBackup(const SourceBackup& other);
    SourceBackup& operator=(const SourceBackup& other);
    ~SourceBackup() override;

    int getFirstSource() const { return m_iFirst; }
    void setFirstSource(int type) { m_iFirst = type; }
    int getSecondSource() const { return m_iSecond; }
    void setSecondSource(int type) { m_iSecond = type; }

    bool operator==(const SourceBackup& other) const { return m_iFirst == other.m_iFirst && m_iSecond == other.m_iSecond; }

private:
    int m_iFirst = 0xFF;
    int m_iSecond = 0xFF;
};

} // namespace krelay
