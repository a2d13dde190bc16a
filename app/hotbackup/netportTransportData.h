#pragma once

#include "BackInfo.h"

#include <QList>
#include <QObject>
#include <QStringList>

// The one store of the port links the hot-backup editor is drawing, and of
// the keys of the ports that carry cabinets (HotBackupGeometry::portKey),
// which never serve as a backup. Links equal in all fields but GUID are
// kept once. GUI thread only.
class netportTransportData : public QObject
{
    Q_OBJECT

public:
    static netportTransportData* getInstance();
    // Tests start from an empty store; the instance stays the same.
    static void resetForTests();

    QList<BackInfo> getBackInfoList() const { return m_backInfoList; }
    void setBackInfoList(const QList<BackInfo>& links);
    // Appends unless an equal link is held; announces the change either way.
    void addBackInfo(const BackInfo& link);
    void clearBackInfo();
    QStringList getLoadedPortList() const { return m_loadedPortList; }
    // Announces nothing.
    void setLoadedPortList(const QStringList& keys);
    bool isLoadedPort(const QString& key) const { return m_loadedPortList.contains(key); }

    static bool sameLink(const BackInfo& a, const BackInfo& b);

signals:
    void signal_backInfoChanged();

private:
    netportTransportData() = default;

    QList<BackInfo> m_backInfoList;
    QStringList m_loadedPortList;
};
