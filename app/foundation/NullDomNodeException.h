#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Thrown by the XML readers when an expected node is missing.
class NullDomNodeException : public std::exception
{
public:
    NullDomNodeException(const QString& function, const QString& error);
    const char* what() const noexcept override;

private:
    QByteArray m_message;
};
