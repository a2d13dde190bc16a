#include "FileAccess.h"

#include "SerializerLogging.h"

#include <QFile>
#include <QSaveFile>

bool FileAccess::write(const QString& file, const QByteArray& bytes)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        qCWarning(lcSerializer) << "cannot write" << file << ":" << out.errorString();
        return false;
    }
    // commit() does not look at a failed flush of the write buffer (a full
    // disk, a file size limit) and would put a short file in place.
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        qCWarning(lcSerializer) << "cannot write" << file << ":" << out.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        qCWarning(lcSerializer) << "cannot write" << file << ":" << out.errorString();
        return false;
    }
    return true;
}

bool FileAccess::read(const QString& file, QByteArray* bytes)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcSerializer) << "cannot read" << file << ":" << in.errorString();
        return false;
    }
    *bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        qCWarning(lcSerializer) << "cannot read" << file << ":" << in.errorString();
        return false;
    }
    return true;
}
