/*
 * Declares the two values of a screen record as Qt properties, so they can be read and written by
 * name.
 */
#pragma once

#include <QObject>
#include <QString>

// The root record of one screen file.
class SceneInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ScnenIndex READ getScnenIndex WRITE setScnenIndex)
    Q_PROPERTY(QString ScreenName READ getScreenName WRITE setScreenName)

public:
    explicit SceneInfo(QObject* parent = nullptr);
    ~SceneInfo() override;

    int getScnenIndex() const { return m_scnenIndex; }
    void setScnenIndex(int value);
    QString getScreenName() const { return m_screenName; }
    void setScreenName(const QString& value);

private:
    // Is -1 in a new record; the setter accepts any number.
    int m_scnenIndex;
    QString m_screenName;
};
