/*
 * Builds the seam folder paths, creates the folders, and lists or vets files in them. prepare()
 * has to succeed first: until then m_usable is false, so files() returns an empty list and
 * readable() returns false. After that both still repeat the folder check on each call, because a
 * folder can be replaced after prepare().
 */
#include "SeamWorkFolders.h"

#include "SeamLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

SeamWorkFolders::SeamWorkFolders(const QString& root)
{
    const QString base = root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : root;
    m_seam = base + QStringLiteral("/Seam");
}

QString SeamWorkFolders::fileIn(const QString& folder, const QString& screenId)
{
    return folder + QLatin1Char('/') + screenId + QStringLiteral(".saj");
}

bool SeamWorkFolders::secure(const QString& folder) const
{
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir())
        return false;
    return info.ownerId() == uint(::getuid());
}

bool SeamWorkFolders::prepare()
{
    // Cleared first so that an early return also cancels an earlier success.
    m_usable = false;
    const QString base = QFileInfo(m_seam).path();
    if (!QDir().mkpath(base))
        return false;
    const QFile::Permissions privateMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // The seam folder comes first because mkdir() creates a single level and the other three lie
    // inside it.
    for (const QString& folder : {m_seam, sendFolder(), modelFolder(), hwDataFolder()}) {
        const QFileInfo info(folder);
        if (info.isSymLink()) {
            qCWarning(lcSeam).noquote() << "seam working folder refused, it is a symbolic link:" << folder;
            return false;
        }
        if (!info.exists() && !QDir().mkdir(folder))
            return false;
        // Looks at the folder afresh, now that it may have just been created, and before its
        // permissions are changed.
        if (!secure(folder)) {
            qCWarning(lcSeam).noquote() << "seam working folder refused, it is not the user's own:" << folder;
            return false;
        }
        QFile::setPermissions(folder, privateMode);
    }
    m_usable = true;
    return true;
}

QStringList SeamWorkFolders::files(const QString& folder) const
{
    if (!m_usable || !secure(folder) || !secure(m_seam))
        return {};
    QStringList paths;
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System, QDir::Unsorted);
    for (const QFileInfo& entry : entries)
        paths << entry.filePath();
    return paths;
}

bool SeamWorkFolders::readable(const QString& path) const
{
    const QFileInfo info(path);
    return m_usable && secure(info.path()) && !info.isSymLink() && info.isFile();
}
