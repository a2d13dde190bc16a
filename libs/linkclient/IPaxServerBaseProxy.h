#ifndef IPAXSERVERBASEPROXY_H
#define IPAXSERVERBASEPROXY_H

#include "linkclient_export.h"

#include "BeginPackageRequestEventArgs.h"
#include "CompletePackageRequestEventArgs.h"
#include "ConnectEquipmentEventArgs.h"
#include "EquipmentInfo.h"
#include "EventArgs.h"
#include "NotifyRegisterErrorEventArgs.h"

#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

class PackageRequestReadData;
class PackageRequestReadFile;
class PackageRequestReadMemData;
class PackageRequestWriteData;
class PackageRequestWriteFile;
class PackageRequestWriteMemData;
class SpecialPackageRequest;

// The link to the communication server as every hardware road sees it.
// Signal records live only while the signal is delivered: a receiver copies
// what it needs. A receiver on another thread than the proxy's therefore
// connects with Qt::BlockingQueuedConnection (or reads nothing but the
// fact), never with a plain queued connection.
class LINKCLIENT_EXPORT IPaxServerBaseProxy : public QObject
{
    Q_OBJECT

public:
    explicit IPaxServerBaseProxy(QObject* parent = nullptr);
    ~IPaxServerBaseProxy() override;

    // The table's entries belong to the proxy and are valid only until the
    // table next changes; the copy points to the same entries.
    QMap<QString, EquipmentInfo*> EquipmentTable() const;
    // Replaces the map; the entries of the old one are not deleted.
    void setEquipmentTable(const QMap<QString, EquipmentInfo*>& table);
    bool IsRegisted() const { return m_isRegisted; }
    void setIsRegisted(bool registered) { m_isRegisted = registered; }
    int HandshakeServerProviderInterval() const { return m_handshakeInterval; }
    void setHandshakeServerProviderInterval(int interval) { m_handshakeInterval = interval; }
    void* EquimentObject() const { return m_equimentObject; }
    void setEquimentObject(void* object) { m_equimentObject = object; }
    QString ServerVer() const { return m_serverVer; }
    void setServerVer(const QString& version) { m_serverVer = version; }

    virtual void Initalize();
    virtual void Terminate();
    virtual bool ConnectController();
    virtual bool ConnectController(QString port);
    virtual bool SendRequestReadData(PackageRequestReadData* package);
    virtual bool SendRequestReadFile(PackageRequestReadFile* package);
    virtual bool SendRequestReadMemData(PackageRequestReadMemData* package);
    virtual bool SendRequestWriteData(PackageRequestWriteData* package);
    virtual bool SendRequestWriteFile(PackageRequestWriteFile* package);
    virtual bool SendRequestWriteMemData(PackageRequestWriteMemData* package);
    virtual bool CancelServerAllSend();
    virtual bool CancelServerSend(QString port);
    virtual bool SendStartRequestSpecialPacke(SpecialPackageRequest* request, int* result);
    virtual bool SendEndRequestSpecialPacke(SpecialPackageRequest* request, int* result);
    virtual bool SendRequestOrder(SpecialPackageRequest* request);

    // Emit the matching signal with sender and the address of the record.
    void CallBackBroadcastBeginRequestEvent(void* sender, BeginPackageRequestEventArgs& args);
    void CallBackBroadcastRecvedReplyEvent(void* sender, CompletePackageRequestEventArgs& args);
    void CallBackNotifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs& args);
    void CallBackBeginConnectEquipment(void* sender, ConnectEquipmentEventArgs& args);
    void CallBackCompleteConnectEquipment(void* sender, ConnectEquipmentEventArgs& args);
    void CallBackBeginConnectAllController(void* sender, EventArgs& args);
    void CallBackCompleteConnectAllController(void* sender, EventArgs& args);
    void CallBackEquipmentChangeEvent(void* sender, EventArgs& args);

signals:
    void BroadcastBeginRequestEvent(void* sender, BeginPackageRequestEventArgs* args);
    void BroadcastRecvedReplyEvent(void* sender, CompletePackageRequestEventArgs* args);
    void NotifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);
    void BeginConnectEquipment(void* sender, ConnectEquipmentEventArgs* args);
    void CompleteConnectEquipment(void* sender, ConnectEquipmentEventArgs* args);
    void BeginConnectAllController(void* sender, EventArgs* args);
    void CompleteConnectAllController(void* sender, EventArgs* args);
    void EquipmentChangeEvent(void* sender, EventArgs* args);

protected:
    // The equipment table and its lock; recursive, as a refill empties the
    // table while it holds the lock.
    mutable QRecursiveMutex m_tableMutex;
    QMap<QString, EquipmentInfo*> m_equipmentTable;

private:
    bool m_isRegisted = false;
    int m_handshakeInterval = 0;
    void* m_equimentObject = nullptr;
    QString m_serverVer;
};

#endif // IPAXSERVERBASEPROXY_H
