#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The batch list's style sheet, which the list and its rows both apply; read
// up to a stray NUL.
namespace MultiBatchListStyle {

inline QString read()
{
    QFile file(QStringLiteral(":/multibatchresource/style/multibatchinfolist.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

} // namespace MultiBatchListStyle
