#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// Something other than a regular file at a name the game reads, for the tests that it is
// left alone:
//   "link"      a symbolic link to `target`, a file holding kTargetContent
//   "dangling"  a symbolic link to `target`, which does not exist
//   "fifo"      a FIFO, which blocks whoever opens it to read
//   "folder"    an empty folder
//   "device"    a character device node like /dev/zero (root only)
// False when it cannot be made here.
struct NonFile
{
    static constexpr const char* kTargetContent = "the player's own lines\n";

    static bool make(const QString& kind, const QString& path, const QString& target)
    {
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("link") || kind == QLatin1String("dangling")) {
            if (kind == QLatin1String("link")) {
                QFile file(target);
                if (!file.open(QIODevice::WriteOnly) || file.write(kTargetContent) < 0)
                    return false;
            }
            return QFile::link(target, path);
        }
        if (kind == QLatin1String("fifo"))
            return ::mkfifo(name.constData(), 0644) == 0;
        if (kind == QLatin1String("folder"))
            return QDir().mkdir(path);
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    }

    // What lstat sees of a name, to show that it was not replaced.
    struct Identity
    {
        mode_t mode = 0;
        ino_t inode = 0;
        dev_t device = 0;
        bool operator==(const Identity&) const = default;
    };
    static Identity identity(const QString& path)
    {
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return {};
        return {status.st_mode, status.st_ino, status.st_rdev};
    }
};
