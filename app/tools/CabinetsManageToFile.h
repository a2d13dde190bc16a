#pragma once

#include <QDateTime>
#include <QObject>

// Root of the cabinet library index; its children are the library's entries.
class CabinetsManageToFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime UpdateTime READ getUpdateTime WRITE setUpdateTime)

public:
    explicit CabinetsManageToFile(QObject* parent = nullptr);
    ~CabinetsManageToFile() override;

    QDateTime getUpdateTime() const { return m_updateTime; }
    void setUpdateTime(const QDateTime& value);

private:
    QDateTime m_updateTime;
};
