/*
 * Turns the request into one comma-separated text and reads such a text back into the fields.
 */
#include "SpecialPackageRequest.h"

#include <QStringList>

SpecialPackageRequest::SpecialPackageRequest() = default;

SpecialPackageRequest::SpecialPackageRequest(int id, ushort timeOut)
    : m_id(id)
    , m_timeOut(timeOut)
{
}

SpecialPackageRequest::~SpecialPackageRequest() = default;

QString SpecialPackageRequest::MakePackage() const
{
    return QString::number(m_id) + QLatin1Char(',') + QString::number(m_timeOut) + QLatin1Char(',') + m_strData;
}

bool SpecialPackageRequest::UnPackage(QString text)
{
    // Empty parts are kept so that "7,500," still yields three pieces and passes the count check.
    const QStringList pieces = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (pieces.size() < m_partCount)
        return false;
    bool ok = false;
    const int id = pieces.at(0).toInt(&ok, 10);
    // A piece that is no int becomes 0; the call still returns true.
    m_id = ok ? id : 0;
    const uint timeOut = pieces.at(1).toUInt(&ok, 10);
    m_timeOut = static_cast<ushort>(ok ? timeOut : 0u);
    m_strData = pieces.at(2);
    return true;
}
