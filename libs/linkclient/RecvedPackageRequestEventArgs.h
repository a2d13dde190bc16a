#ifndef RECVEDPACKAGEREQUESTEVENTARGS_H
#define RECVEDPACKAGEREQUESTEVENTARGS_H

#include "linkclient_export.h"
#include "PackageBase.h"

#include <QObject>

// Holds one package by value; getter and setter copy it.
class LINKCLIENT_EXPORT RecvedPackageRequestEventArgs : public QObject
{
    Q_OBJECT

public:
    RecvedPackageRequestEventArgs();
    ~RecvedPackageRequestEventArgs() override;

    PackageBase package() const { return m_package; }
    void setPackage(const PackageBase& package) { m_package = package; }

private:
    PackageBase m_package;
};

#endif // RECVEDPACKAGEREQUESTEVENTARGS_H
