#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One screen entry of a project. The creation time is kept beside the
// properties and is not stored.
class SceneConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Path READ getPath WRITE setPath)
    Q_PROPERTY(bool IsRemoved READ getIsRemoved WRITE setIsRemoved)
    Q_PROPERTY(bool IsRenamed READ getIsRenamed WRITE setIsRenamed)
    // The identity the screen is sent to the hardware with (braced text).
    Q_PROPERTY(QString UUID READ getUUID WRITE setUUID)

public:
    QDateTime createdAt() const { return m_createdAt; }

    explicit SceneConfig(QObject* parent = nullptr);
    ~SceneConfig() override;

    QString getPath() const { return m_path; }
    void setPath(const QString& value);
    bool getIsRemoved() const { return m_isRemoved; }
    void setIsRemoved(bool value);
    bool getIsRenamed() const { return m_isRenamed; }
    void setIsRenamed(bool value);
    QString getUUID() const { return m_uuid; }
    void setUUID(const QString& value);

private:
    QDateTime m_createdAt = QDateTime::currentDateTime();
    QString m_path;
    bool m_isRemoved;
    bool m_isRenamed;
    QString m_uuid;
};
