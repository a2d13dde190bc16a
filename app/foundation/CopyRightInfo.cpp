/*
 * Holds the about-box texts and the custom flag as independent fields; setting a text does not
 * turn the flag on.
 */
#include "CopyRightInfo.h"

// Starts as not custom with empty texts, so a reader that fills nothing leaves a record that can
// be told by its flag.
CopyRightInfo::CopyRightInfo(QObject* parent)
    : QObject(parent)
    , m_iSCustom(false)
    , m_softName(QString())
    , m_versioin(QString())
    , m_company(QString())
    , m_copyRight(QString())
    , m_url(QString())
{
    setObjectName(QStringLiteral("CopyRightInfo"));
}

CopyRightInfo::~CopyRightInfo() = default;

void CopyRightInfo::setISCustom(bool value)
{
    if (m_iSCustom != value)
        m_iSCustom = value;
}

void CopyRightInfo::setSoftName(const QString& value)
{
    if (m_softName != value)
        m_softName = value;
}

void CopyRightInfo::setVersioin(const QString& value)
{
    if (m_versioin != value)
        m_versioin = value;
}

void CopyRightInfo::setCompany(const QString& value)
{
    if (m_company != value)
        m_company = value;
}

void CopyRightInfo::setCopyRight(const QString& value)
{
    if (m_copyRight != value)
        m_copyRight = value;
}

void CopyRightInfo::setUrl(const QString& value)
{
    if (m_url != value)
        m_url = value;
}
