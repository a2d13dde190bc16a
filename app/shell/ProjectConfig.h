#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class CabinetData;
class DeviceConfig;
class SceneConfig;

// The root record of a project: its name, folder, time and mode, and the
// lists the project reader fills. It owns the records of its cabinet type,
// screen and device lists; the fourth list only points to records.
class ProjectConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Project READ getProject WRITE setProject)
    Q_PROPERTY(QString Path READ getPath WRITE setPath)
    Q_PROPERTY(QDateTime UpdateTime READ getUpdateTime WRITE setUpdateTime)
    Q_PROPERTY(bool isOnline READ getisOnline WRITE setisOnline)

public:
    explicit ProjectConfig(QObject* parent = nullptr);
    ~ProjectConfig() override;

    QString getProject() const { return m_project; }
    void setProject(const QString& value);
    QString getPath() const { return m_path; }
    void setPath(const QString& value);
    QDateTime getUpdateTime() const { return m_updateTime; }
    void setUpdateTime(const QDateTime& value);
    bool getisOnline() const { return m_isOnline; }
    void setisOnline(bool value);

    QList<CabinetData*>& cabinetEntries() { return m_cabinetEntries; }
    QList<SceneConfig*>& screenEntries() { return m_screenEntries; }
    QList<DeviceConfig*>& deviceEntries() { return m_deviceEntries; }
    QList<QObject*>& otherEntries() { return m_otherEntries; }

private:
    QString m_project;
    QString m_path;
    QDateTime m_updateTime;
    bool m_isOnline = false;
    QList<CabinetData*> m_cabinetEntries;
    QList<SceneConfig*> m_screenEntries;
    QList<DeviceConfig*> m_deviceEntries;
    QList<QObject*> m_otherEntries;
};
