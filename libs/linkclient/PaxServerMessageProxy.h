#ifndef PAXSERVERMESSAGEPROXY_H
#define PAXSERVERMESSAGEPROXY_H

#include "linkclient_export.h"

#include "IPaxServerBaseProxy.h"
#include "LinkMessageTypes.h"

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>

class MessageClient;
class MsgThread;
class NotifyStruct;
class PackageBase;
class WndPackageBase;

// The link to the communication server over window messages.
//
// A send operation turns the package into its request line at once, records
// it as pending and queues the line; the send tick sends one queued command
// per tick; replies from the server are queued by the message window and the
// notify tick matches each to its pending request by serial number (newest
// first) and emits the request's CompleteRequestEvent with a separate reply
// package, then deletes the request. All ticks, notifications and
// completions run on the proxy's thread; the workers only pace them.
//
// Every accepted request is completed exactly once:
// - by the server's reply;
// - locally with commResult timeout when the reply is overdue (the package's
//   time-out, at least LinkSettings::timeoutFloorMs(), plus
//   LinkSettings::timeoutMarginMs(), counted from the send);
// - locally with packResult sendError when the line could not be sent;
// - locally with commResult forcedCancel when Register() or Terminate()
//   drops it, and additionally packResult messageDisconnect when the server
//   window changed after it was sent.
class LINKCLIENT_EXPORT PaxServerMessageProxy : public IPaxServerBaseProxy
{
    Q_OBJECT

public:
    enum PackageType : int { textPackage = 0, bytePackage = 1 };
    // Selects the baud rate of SendChangebaudRate: 1 is 1048576 baud, every
    // other value 115200.
    enum ServerComBaudRateType : int { baudRate115200 = 0, baudRate1048576 = 1 };

    PaxServerMessageProxy();
    PaxServerMessageProxy(PackageType form, bool option);
    // Stops the workers if Terminate() has not, closes the message window
    // and frees every queued command, reply and pending request (without a
    // completion: nobody is left to tell).
    ~PaxServerMessageProxy() override;

    void Initalize() override;
    void Terminate() override;
    // The first argument is not used. Waits for the server's answer at most
    // LinkSettings::registerPasses() passes of registerPassMs(), processing
    // the calling thread's events.
    bool Register(QString clientName, QString* serverVersion) override;
    bool UnRegister() override;
    // The message window exists and has its handle.
    bool hasLinkWindow() const override;
    bool isRegisted() const { return m_registered.load(); }
    void setBRegisted(bool registered) { m_registered.store(registered); }
    QString ServerVer() const;
    EquipmentTableMap equipmentTable() const { return EquipmentTable(); }
    PackageType packageType() const { return m_packageType.load(); }
    void setPackageType(const PackageType& form) { m_packageType.store(form); }

    bool ConnectController() override;
    bool ConnectController(QString port) override;
    bool CancelServerAllSend() override;
    bool CancelServerSend(QString port) override;
    bool SendRequestReadData(PackageRequestReadData* package) override;
    bool SendRequestReadFile(PackageRequestReadFile* package) override;
    bool SendRequestReadMemData(PackageRequestReadMemData* package) override;
    bool SendRequestWriteData(PackageRequestWriteData* package) override;
    bool SendRequestWriteFile(PackageRequestWriteFile* package) override;
    bool SendRequestWriteMemData(PackageRequestWriteMemData* package) override;
    bool SendStartRequestSpecialPacke(SpecialPackageRequest* request, int* result) override;
    bool SendEndRequestSpecialPacke(SpecialPackageRequest* request, int* result) override;
    bool SendRequestOrder(SpecialPackageRequest* request) override;
    bool SendChangebaudRate(QString port, ServerComBaudRateType type);
    void IsHighSpeed(bool on) override;
    bool DeletcPackage(PackageBase* package);
    bool MatchRequest(uint serial, WndPackageBase* record);

    // Equipment table text.
    bool ParseEquipmentTable(QString text);
    static bool GetInfo(QString line, QString* value);
    void ClearEquipmentTable();

    // Message protocol.
    bool SendCommand(MessageIDs id, QString text);
    bool ReceivedMessage(int type, QString text, QByteArray bytes);
    void CheckServerRestart();
    // The server's process has ended (its process watch said so, before any
    // handshake could): the registration and the equipment table go now, and
    // what waits for its answer fails on the proxy's own thread. Any thread.
    void serverProcessEnded();
    void OnNotifyRegisterErr(void* sender, NotifyRegisterErrorEventArgs* args);
    void OnBeginConnectEquipment(void* sender, ConnectEquipmentEventArgs* args);
    void OnCompleteConnectEquipment(void* sender, QString port);
    void OnBeginConnectAllController(void* sender, EventArgs* args);
    void OnCompleteConnectAllControllerr(void* sender, EventArgs* args);
    void OnEquipmentChangeEvent(void* sender, EventArgs* args);
    void OnBroadcastRecvedReply(void* sender, CompletePackageRequestEventArgs* args);

    // Queues and packages. A package the text form refuses (tag or path
    // holding "," or an escape sequence) gets an empty text and is not
    // queued: SendPackageMessage returns false.
    bool SendPackageMessage(PackageBase* package);
    void ParseSendPackageInfo(PackageBase* package, MessageIDs* id, QString* text);
    // Never null. A line that does not decode gives a package marked
    // packResult parseFailure, with the base fields the line has.
    PackageBase* ParseCompleteRequest(QString text, NotifyTypes type);
    void ParsePackageInfo(PackageBase* package, NotifyTypes* type, QString* text);

    // The message window, once Initalize() has created it.
    MessageClient* messageClient() const { return m_client; }
    int pendingRequestCount() const;

public slots:
    void OnReceiveMessage(QByteArray bytes);
    void TimeOut(bool last);
    void SendThreadFun(bool last);
    void NotifyThreadFun(bool last);

protected:
    bool event(QEvent* event) override;

private:
    enum class Failure { TimedOut, SendFailed, Cancelled, ServerChanged };

    bool acceptsSends() const;
    bool queuePackage(PackageBase* package, const char* operation);
    void wakeWorker(MsgThread* PaxServerMessageProxy::*worker);
    void tickDone(MsgThread* PaxServerMessageProxy::*worker, bool moreWork);
    void releaseWorkers();
    // Empties the three queues; returns the packages of the pending records.
    QList<PackageBase*> emptyQueues();
    void setServerVersion(const QString& version);
    void lostRegistration();
    template <typename Record>
    void post(QEvent::Type type, Record* record);

    void sendOneCommand();
    void handleQueuedReplies();
    void handleReply(NotifyStruct* reply);
    void failOverdueRequests();
    PackageBase* takePendingBySerial(int serial);
    bool takePendingPackage(PackageBase* package);
    PackageBase* decodeReply(const QString& text, int type, bool* decoded, bool* serialKnown);
    void completeRequest(PackageBase* request, PackageBase* reply);
    void failRequest(PackageBase* request, Failure failure);
    // On the proxy's thread: at once when called there, else posted.
    void failRequests(QList<PackageBase*> requests, Failure failure);

    std::atomic<bool> m_registered{false};
    std::atomic<PackageType> m_packageType{textPackage};
    bool m_option = true;
    mutable QMutex m_versionMutex;
    QString m_serverVersion;

    MessageClient* m_client = nullptr;
    // The workers; the pointers are guarded because Terminate() and
    // IsHighSpeed() may run on another thread than the ticks.
    QMutex m_workerMutex;
    MsgThread* m_notifyWorker = nullptr;
    MsgThread* m_sendWorker = nullptr;
    MsgThread* m_handshakeWorker = nullptr;
    std::atomic<bool> m_notifyStop{false};
    // A call of handleQueuedReplies is posted and has not started yet.
    std::atomic<bool> m_replyDrainPosted{false};
    std::atomic<bool> m_sendStop{false};
    std::atomic<int> m_missCount{0};

    // One lock per queue; none is ever held with another, nor while sending
    // or emitting.
    mutable QMutex m_commandMutex;
    QList<NotifyStruct*> m_commands;
    mutable QMutex m_pendingMutex;
    QList<WndPackageBase*> m_pending;
    mutable QMutex m_replyMutex;
    QList<NotifyStruct*> m_replies;
};

#endif // PAXSERVERMESSAGEPROXY_H
