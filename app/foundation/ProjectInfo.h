/*
 * Declares a two-property record that SystemConfigManager uses only while the settings file is
 * read or written; in between, the same data lives in the map of SystemConfig.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One recently used project in the user configuration.
class ProjectInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ProjectPath READ getProjectPath WRITE setProjectPath)
    Q_PROPERTY(QDateTime UpdateTime READ getUpdateTime WRITE setUpdateTime)

public:
    explicit ProjectInfo(QObject* parent = nullptr);
    ~ProjectInfo() override;

    QString getProjectPath() const { return m_projectPath; }
    void setProjectPath(const QString& value);
    QDateTime getUpdateTime() const { return m_updateTime; }
    void setUpdateTime(const QDateTime& value);

private:
    QString m_projectPath;
    // Holds the construction time until set.
    QDateTime m_updateTime;
};
