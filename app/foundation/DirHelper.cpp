/*
 * Creates single folders and deletes whole trees, going depth first because rmdir removes only an
 * empty folder.
 */
#include "DirHelper.h"

#include "FoundationLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool DirHelper::createDir(const QString& path)
{
    QDir dir(path);
    if (dir.exists())
        return false;
    return QDir().mkdir(path);
}

bool DirHelper::deleteDir(const QString& path)
{
    QDir dir(path);
    if (!dir.exists())
        return true;
    QString folder = QDir::toNativeSeparators(path);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();

    // A failure is remembered but does not stop the loop, so the remaining entries are still
    // removed.
    bool ok = true;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Drives | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString entryPath = folder + entry.fileName();
        // The link test comes first because isDir() is also true for a link to a folder, and
        // recursion would then empty the link's target.
        if (entry.isSymLink() || !entry.isDir()) {
            // Windows refuses to delete a read-only file, so write permission is set first.
            QFile::setPermissions(entryPath, QFile::WriteOwner);
            if (!QFile::remove(entryPath)) {
                qCDebug(lcFoundation) << "remove file" << entryPath << " faild!";
                ok = false;
            }
        } else if (!deleteDir(entryPath)) {
            ok = false;
        }
    }
    if (!QDir().rmdir(folder)) {
        qCDebug(lcFoundation) << "remove dir" << folder << " faild!";
        return false;
    }
    return ok;
}
