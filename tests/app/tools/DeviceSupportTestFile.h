#pragma once

// Writes a device-support file with the given entries into a test folder.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline QString writeDeviceSupportFile(const QTemporaryDir& dir, const QByteArray& body)
{
    const QString path = dir.filePath(QStringLiteral("deviceSupport.xml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n" + body + "</Root>\n");
    return path;
}
