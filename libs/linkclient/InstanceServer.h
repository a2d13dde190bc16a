#ifndef INSTANCESERVER_H
#define INSTANCESERVER_H

#include "linkclient_export.h"

#include <QObject>

class PaxServerMessageProxy;

// The process-wide server proxy. It lives until the process ends; only
// destroying an InstanceServer object (nothing does) destroys it.
class LINKCLIENT_EXPORT InstanceServer : public QObject
{
    Q_OBJECT

public:
    InstanceServer();
    ~InstanceServer() override;

    // Created on the first call, from whichever thread; the same object
    // afterwards. It belongs to the thread of that first call.
    static PaxServerMessageProxy* getInstance();
    // Deletes the process-wide proxy, if there is one, in the calling thread;
    // the next getInstance() creates a new one. The caller has terminated the
    // proxy and stopped the thread it lives in.
    static void deleteInstance();
};

#endif // INSTANCESERVER_H
