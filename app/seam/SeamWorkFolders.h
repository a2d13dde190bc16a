#pragma once

#include <QString>
#include <QStringList>

// The working folders of the seam window below the user's application
// data folder: "Seam" with "Send", "Model" and "HWData", private to the
// user (mode 0700). A folder that is a symbolic link, or that is not the
// user's own, is refused: nothing is read from it, written to it or
// deleted in it.
class SeamWorkFolders
{
public:
    // root: the folder that holds "Seam" (the application data folder
    // when empty).
    explicit SeamWorkFolders(const QString& root = QString());

    bool prepare();
    bool isUsable() const { return m_usable; }
    QString sendFolder() const { return m_seam + QStringLiteral("/Send"); }
    QString modelFolder() const { return m_seam + QStringLiteral("/Model"); }
    QString hwDataFolder() const { return m_seam + QStringLiteral("/HWData"); }
    QString seamFolder() const { return m_seam; }
    // The working file of a screen in a folder.
    static QString fileIn(const QString& folder, const QString& screenId);
    // The files of a folder (hidden ones too, no symbolic links); none when
    // the folder is refused.
    QStringList files(const QString& folder) const;
    // Whether a file may be read: a plain file, no link, in a usable folder.
    bool readable(const QString& path) const;

private:
    bool secure(const QString& folder) const;

    QString m_seam;
    bool m_usable = false;
};
