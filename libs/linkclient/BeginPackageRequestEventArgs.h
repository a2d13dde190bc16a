#ifndef BEGINPACKAGEREQUESTEVENTARGS_H
#define BEGINPACKAGEREQUESTEVENTARGS_H

#include "linkclient_export.h"

#include <QObject>

// Argument type of the proxy's begin-request signal, which nothing emits.
class LINKCLIENT_EXPORT BeginPackageRequestEventArgs : public QObject
{
    Q_OBJECT

public:
    BeginPackageRequestEventArgs();
    ~BeginPackageRequestEventArgs() override;

    qint32 value() const { return m_value; }
    void setValue(qint32 value) { m_value = value; }

private:
    qint32 m_value = 0;
};

#endif // BEGINPACKAGEREQUESTEVENTARGS_H
