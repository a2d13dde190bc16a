#pragma once

#include "devregistry_export.h"

#include <QObject>
#include <QString>

class QThread;
class QTimer;

// The monitor server's registration with the communication server. The
// link is the process-wide server proxy (InstanceServer); the registry moves
// it onto a thread of its own, so that its completions reach the pollers of
// the GUI thread through queued calls, starts it and registers.
//
// A registration that finds no server is tried again every retryMs() until
// it succeeds: the monitor server may come up before the communication
// server. Every successful registration asks the server to connect all
// controllers, which the proxy then reports (CompleteConnectAllController).
class DEVREGISTRY_EXPORT DevRegistry : public QObject
{
    Q_OBJECT

public:
    static DevRegistry* getInstance();
    // Ends the link (unregisters, stops the proxy's workers and its thread)
    // and deletes the registry.
    static void deleteInstance();

    // Starts the link and registers; on failure keeps trying in the
    // background. Returns whether the first registration succeeded.
    bool initProcess();
    // Stops every process of the current user whose executable's file name
    // is executableName; ".exe" is dropped, as program names here carry
    // none. Returns how many were stopped.
    int closeProcess(QString executableName);
    // Asks the communication server to connect all controllers again.
    bool reconnectdev();
    // Registers again (after a registration error); true on success. A
    // failure arms the background retries.
    bool reRegister();

    bool isRegistered() const;

    // TESSMATE_DEVREGISTRY_RETRY_MS, default 5000.
    static int retryMs();

signals:
    // A background retry has registered again.
    void signal_registered();

private:
    DevRegistry();
    ~DevRegistry() override;

    bool registerOnce();
    void retryRegistration();

    static DevRegistry* s_instance;
    QThread* m_linkThread = nullptr;
    QTimer* m_retry = nullptr;
    bool m_started = false;
};
