#include "app/folderlock.h"

#include "app/regularfile.h"

#include <QtDebug>

FolderLock::FolderLock() : m_lock(QString::fromLatin1(kFileName))
{
    // Only a dead owner makes a lock stale, however long the first copy has been running.
    m_lock.setStaleLockTime(0);
}

FolderLock::Outcome FolderLock::lock()
{
    // QLockFile reads an existing lock to find its owner; a FIFO of that name would block.
    const RegularFile::Kind kind = RegularFile(QString::fromLatin1(kFileName)).kind();
    if (kind != RegularFile::Kind::Missing && kind != RegularFile::Kind::Regular) {
        m_error =
            QStringLiteral("%1 is %2").arg(QLatin1String(kFileName), RegularFile::describe(kind));
    } else if (m_lock.tryLock(0)) {
        return Outcome::Locked;
    } else if (m_lock.error() == QLockFile::LockFailedError) {
        // A lock naming no owner was cut short while it was made; no copy holds it.
        qint64 pid = 0;
        QString host;
        QString application;
        if (!m_lock.getLockInfo(&pid, &host, &application) && m_lock.removeStaleLockFile() &&
            m_lock.tryLock(0))
            return Outcome::Locked;
        return Outcome::HeldElsewhere;
    } else {
        m_error = m_lock.error() == QLockFile::PermissionError
                      ? QStringLiteral("the folder allows no new file")
                      : QStringLiteral("the lock file cannot be made");
    }
    qWarning().noquote() << QStringLiteral("Could not lock the game folder (%1); a second copy "
                                           "started here would not be kept out.")
                                .arg(m_error);
    return Outcome::Unguarded;
}
