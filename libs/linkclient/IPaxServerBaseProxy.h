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
#include <QSharedPointer>
#include <QString>

class PackageRequestReadData;
class PackageRequestReadFile;
class PackageRequestReadMemData;
class PackageRequestWriteData;
class PackageRequestWriteFile;
class PackageRequestWriteMemData;
class SpecialPackageRequest;

// The equipment table: communication port name to what the server knows of
// its controllers. A copy shares the entries and keeps them alive, so a
// reader on another thread may go on reading while the proxy refills.
using EquipmentTableMap = QMap<QString, QSharedPointer<EquipmentInfo>>;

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

    // A copy of the table; an entry is never changed once it is in the table
    // (a refill makes new ones), so a copy reads the table as it was.
    EquipmentTableMap EquipmentTable() const;
    // Replaces the map; entries another copy still holds stay valid.
    void setEquipmentTable(const EquipmentTableMap& table);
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
    // Registers with the communication server; the first argument is not
    // used. False when the server did not answer; serverVersion, when given,
    // gets the version the server reported.
    virtual bool Register(QString clientName, QString* serverVersion) = 0;
    virtual bool UnRegister() = 0;
    // Whether the proxy's own end of the link (its message window) is up, so
    // that registering can be tried.
    virtual bool hasLinkWindow() const = 0;
    // Bulk sends let a proxy that paces its workers poll without sleeping; a
    // proxy without such pacing ignores it.
    virtual void IsHighSpeed(bool on);

    // Every send either takes the request and completes it exactly once
    // later, or refuses it (false) and never completes it. The special packet
    // calls answer at once: result gets the server's answer when the request
    // reached the server, and stays untouched otherwise.
    virtual bool ConnectController() = 0;
    virtual bool ConnectController(QString port) = 0;
    virtual bool SendRequestReadData(PackageRequestReadData* package) = 0;
    virtual bool SendRequestReadFile(PackageRequestReadFile* package) = 0;
    virtual bool SendRequestReadMemData(PackageRequestReadMemData* package) = 0;
    virtual bool SendRequestWriteData(PackageRequestWriteData* package) = 0;
    virtual bool SendRequestWriteFile(PackageRequestWriteFile* package) = 0;
    virtual bool SendRequestWriteMemData(PackageRequestWriteMemData* package) = 0;
    virtual bool CancelServerAllSend() = 0;
    virtual bool CancelServerSend(QString port) = 0;
    virtual bool SendStartRequestSpecialPacke(SpecialPackageRequest* request, int* result) = 0;
    virtual bool SendEndRequestSpecialPacke(SpecialPackageRequest* request, int* result) = 0;
    virtual bool SendRequestOrder(SpecialPackageRequest* request) = 0;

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
    EquipmentTableMap m_equipmentTable;

private:
    bool m_isRegisted = false;
    int m_handshakeInterval = 0;
    void* m_equimentObject = nullptr;
    QString m_serverVer;
};

#endif // IPAXSERVERBASEPROXY_H
