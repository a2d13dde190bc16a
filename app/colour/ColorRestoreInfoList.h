#pragma once

#include <QList>
#include <QObject>
#include <QString>

class AddColorRestoreInfo;

// The gamut entries of one screen, in button order; the list owns them.
class ColorRestoreInfoList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ScreenName READ getScreenName WRITE setScreenName)

public:
    explicit ColorRestoreInfoList(QObject* parent = nullptr);
    ColorRestoreInfoList(const ColorRestoreInfoList& other);
    ColorRestoreInfoList& operator=(const ColorRestoreInfoList& other);
    ~ColorRestoreInfoList() override;

    QString getScreenName() const { return m_screenName; }
    void setScreenName(const QString& name) { m_screenName = name; }
    // Still owned by the list.
    QList<AddColorRestoreInfo*> getAddColorRestoreInfos() const { return m_entries; }
    // Frees the current entries and keeps copies of the given ones.
    void setAddColorRestoreInfos(const QList<AddColorRestoreInfo*>& entries);
    // Takes ownership.
    void appendAddColorRestoreInfo(AddColorRestoreInfo* entry);

    void attachTo(QObject* parent);
    void setParentTree(QObject* parent) { attachTo(parent); }

private:
    void clearEntries();

    QString m_screenName;
    QList<AddColorRestoreInfo*> m_entries;
};
