/*
 * Reads a whole file in text mode, so line ends arrive as "\n", and cuts the bytes before decoding
 * them.
 */
#include "StyleHelper.h"

#include <QFile>

QString StyleHelper::readStyleFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QByteArray bytes = file.readAll();
    file.close();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}
