#ifndef COMPLETEPACKAGEREQUESTEVENTARGS_H
#define COMPLETEPACKAGEREQUESTEVENTARGS_H

#include "linkclient_export.h"

#include <QObject>

class PackageBase;

// Argument of the proxy's broadcast-reply signal. It lives only while the
// signal is delivered and does not own the reply package; receivers copy
// what they need.
class LINKCLIENT_EXPORT CompletePackageRequestEventArgs : public QObject
{
    Q_OBJECT

public:
    CompletePackageRequestEventArgs();
    ~CompletePackageRequestEventArgs() override;

    PackageBase* package() const { return m_package; }
    void setPackage(PackageBase* package) { m_package = package; }

private:
    PackageBase* m_package = nullptr;
};

#endif // COMPLETEPACKAGEREQUESTEVENTARGS_H
