#ifndef NOTIFYREGISTERERROREVENTARGS_H
#define NOTIFYREGISTERERROREVENTARGS_H

#include "linkclient_export.h"

#include <QMetaType>
#include <QString>

// Why the link to the communication server failed: "ServerProviderChanged",
// "HandShakeServerProviderErr" or "3" (the server refused the client).
class LINKCLIENT_EXPORT NotifyRegisterErrorEventArgs
{
public:
    NotifyRegisterErrorEventArgs();
    explicit NotifyRegisterErrorEventArgs(const QString& errInfo);
    NotifyRegisterErrorEventArgs(const NotifyRegisterErrorEventArgs& other);
    NotifyRegisterErrorEventArgs& operator=(const NotifyRegisterErrorEventArgs& other);
    ~NotifyRegisterErrorEventArgs();

    QString ErrInfo() const { return m_errInfo; }
    void setErrInfo(const QString& errInfo) { m_errInfo = errInfo; }

private:
    QString m_errInfo;
};

Q_DECLARE_METATYPE(NotifyRegisterErrorEventArgs*)

#endif // NOTIFYREGISTERERROREVENTARGS_H
