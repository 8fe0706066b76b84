#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A 64 KB tmpfs of its own for one test, to show what a full disk does. Mounting needs
// root (CI runs as root); without it, or where mounting is not allowed, isMounted() is
// false and whyNot() says so for the test's skip message.
class TinyFilesystem
{
public:
    TinyFilesystem()
    {
        if (!m_mountPoint.isValid()) {
            m_whyNot = QStringLiteral("No folder to mount a tiny filesystem on.");
        } else if (::geteuid() != 0) {
            m_whyNot = QStringLiteral("Mounting a tiny filesystem needs root.");
        } else if (::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", 0,
                           "size=64k,mode=0755") != 0) {
            m_whyNot = QStringLiteral("Could not mount a tiny filesystem: %1.")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
        } else {
            m_mounted = true;
        }
    }
    ~TinyFilesystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
    }
    TinyFilesystem(const TinyFilesystem&) = delete;
    TinyFilesystem& operator=(const TinyFilesystem&) = delete;

    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_mountPoint.path(); }

    // Fills every free block with a file of zeros; true once a write is refused for want of
    // space.
    bool fill() const
    {
        const QByteArray filler = QFile::encodeName(path() + QStringLiteral("/filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, '\0');
        ssize_t written = 0;
        do {
            written = ::write(fd, block.constData(), size_t(block.size()));
        } while (written > 0);
        const bool full = written < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
    QString m_whyNot;
};
