#ifndef WNDPACKAGEBASE_H
#define WNDPACKAGEBASE_H

#include "linkclient_export.h"

#include <QDeadlineTimer>
#include <QObject>

class PackageBase;

// The proxy's record of one pending request: the request package (not
// owned), a window handle (always none) and the moment after which the
// proxy stops waiting for the server's reply (forever until the request
// has been sent).
class LINKCLIENT_EXPORT WndPackageBase : public QObject
{
public:
    WndPackageBase();
    WndPackageBase(int windowHandle, PackageBase* package);
    WndPackageBase(const WndPackageBase& other);
    WndPackageBase& operator=(const WndPackageBase& other);
    ~WndPackageBase() override;

    PackageBase* package() const { return m_package; }
    void setPackage(PackageBase* package) { m_package = package; }
    int windowHandle() const { return m_windowHandle; }
    void setWindowHandle(int handle) { m_windowHandle = handle; }
    QDeadlineTimer deadline() const { return m_deadline; }
    void setDeadline(QDeadlineTimer deadline) { m_deadline = deadline; }

private:
    PackageBase* m_package = nullptr;
    int m_windowHandle = 0;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
};

#endif // WNDPACKAGEBASE_H
