/*
 * Formats the message once and keeps it as UTF-8 bytes, so the pointer from what() stays valid
 * while the exception lives.
 */
#include "NullDomNodeException.h"

NullDomNodeException::NullDomNodeException(const QString& function, const QString& error)
    : m_message(QStringLiteral("NullDomNodeException: func: %1(); error: %2").arg(function, error).toUtf8())
{
}

const char* NullDomNodeException::what() const noexcept
{
    return m_message.constData();
}
