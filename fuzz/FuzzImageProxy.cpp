/*
 * Each request is counted, copied into a reply marked ok, and completed by a signal emitted from
 * the package itself; only then is the package cleared, so a caller must not touch it after a true
 * return.
 */
#include "FuzzImageProxy.h"

#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

FuzzImageProxy::FuzzImageProxy(quint32 base, const QByteArray& image)
    : m_base(base), m_image(image)
{
}

bool FuzzImageProxy::SendRequestReadData(PackageRequestReadData* package)
{
    if (!package)
        return false;
    ++m_requests;
    const quint32 address = (quint32(package->getHighAddr()) << 16) | package->getLowAddr();
    // Signed 64-bit, so an address below the base gives a negative offset instead of wrapping, and
    // the reply stays all zeros.
    const qint64 offset = qint64(address) - qint64(m_base);
    const int length = int(qMin<unsigned int>(package->dataLength(), MaxReadLength));
    QByteArray bytes(length, '\0');
    if (offset >= 0 && offset < m_image.size()) {
        // mid() stops at the image's end: with 10 bytes, offset 8 and length 4, two bytes are
        // copied and two zeros remain.
        const QByteArray part = m_image.mid(int(offset), length);
        bytes.replace(0, part.size(), part);
    }
    auto* reply = new PackageRequestReadData(*package);
    reply->setData(bytes);
    reply->setDataLength(unsigned(bytes.size()));
    reply->setCommResult(CommResults::ok);
    emit package->CompleteRequestEvent(this, reply);
    PackageBase::clear(package);
    return true;
}

bool FuzzImageProxy::SendRequestWriteData(PackageRequestWriteData* package)
{
    if (!package)
        return false;
    ++m_requests;
    auto* reply = new PackageRequestWriteData(*package);
    reply->setCommResult(CommResults::ok);
    emit package->CompleteRequestEvent(this, reply);
    PackageBase::clear(package);
    return true;
}
