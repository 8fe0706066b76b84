#include "app/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kSuffixLength = 6;
constexpr int kTemporaryAttempts = 100;

// Opened without following a link and without waiting for a writer or a device.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

RegularFile::Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return RegularFile::Kind::Regular;
    if (S_ISLNK(mode))
        return RegularFile::Kind::SymbolicLink;
    if (S_ISFIFO(mode))
        return RegularFile::Kind::Fifo;
    if (S_ISDIR(mode))
        return RegularFile::Kind::Folder;
    if (S_ISSOCK(mode))
        return RegularFile::Kind::Socket;
    return RegularFile::Kind::Device;
}

bool isUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}
bool isLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString randomSuffix()
{
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    do {
        suffix.clear();
        for (int i = 0; i < kSuffixLength; ++i)
            suffix += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(62)]);
    } while (!RegularFile::isTemporarySuffix(suffix));
    return suffix;
}

// Writes all of `data` at the file offset, retrying short writes and interruptions.
bool writeAll(int fd, QByteArrayView data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, size_t(data.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no failure of the write.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool closeChecked(int fd)
{
    // After close fails the descriptor is gone; retrying could close another one.
    return ::close(fd) == 0 || errno == EINTR;
}
} // namespace

RegularFile::RegularFile(QString path) : m_path(std::move(path))
{
}

RegularFile::Kind RegularFile::kind() const
{
    struct stat status;
    if (::lstat(QFile::encodeName(m_path).constData(), &status) != 0)
        return Kind::Missing;
    return kindOf(status.st_mode);
}

QString RegularFile::describe(Kind kind)
{
    switch (kind) {
    case Kind::Missing:
        return QStringLiteral("missing");
    case Kind::Regular:
        return QStringLiteral("a file");
    case Kind::SymbolicLink:
        return QStringLiteral("a symbolic link");
    case Kind::Fifo:
        return QStringLiteral("a FIFO");
    case Kind::Folder:
        return QStringLiteral("a folder");
    case Kind::Device:
        return QStringLiteral("a device");
    case Kind::Socket:
        return QStringLiteral("a socket");
    }
    return QString();
}

bool RegularFile::isTemporarySuffix(QStringView suffix)
{
    if (suffix.size() != kSuffixLength)
        return false;
    bool upper = false;
    bool lower = false;
    for (QChar c : suffix) {
        if (!isUpper(c) && !isLower(c) && !isDigit(c))
            return false;
        upper = upper || isUpper(c);
        lower = lower || isLower(c);
    }
    return upper && lower;
}

bool RegularFile::fail(const QString& why)
{
    m_error = why;
    return false;
}

bool RegularFile::failWithErrno(int error)
{
    return fail(QString::fromStdString(std::generic_category().message(error)));
}

std::optional<QByteArray> RegularFile::read(qint64 limit)
{
    m_error.clear();
    const Kind found = kind();
    if (found == Kind::Missing) {
        failWithErrno(ENOENT);
        return std::nullopt;
    }
    if (found != Kind::Regular) {
        fail(QStringLiteral("it is %1").arg(describe(found)));
        return std::nullopt;
    }

    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | kOpenFlags);
    if (fd < 0) {
        failWithErrno(errno);
        return std::nullopt;
    }
    // Replaced between the look and the open: still only a regular file is read.
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        fail(QStringLiteral("it is not a file"));
        return std::nullopt;
    }

    QByteArray content;
    content.resize(qsizetype(qMin<qint64>(limit, qMax<qint64>(status.st_size, 0))));
    qsizetype done = 0;
    while (done < limit) {
        if (done == content.size())
            content.resize(qsizetype(qMin<qint64>(limit, done + 4096)));
        const ssize_t got = ::read(fd, content.data() + done, size_t(content.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            failWithErrno(error);
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(fd);
    content.truncate(done);
    return content;
}

bool RegularFile::write(QByteArrayView content)
{
    return writeThroughTemporary(content, true);
}

bool RegularFile::replace(QByteArrayView content)
{
    return writeThroughTemporary(content, false);
}

bool RegularFile::writeThroughTemporary(QByteArrayView content, bool inPlaceAllowed)
{
    m_error.clear();
    m_wroteInPlace = false;
    const QByteArray path = QFile::encodeName(m_path);
    struct stat target;
    const bool exists = ::lstat(path.constData(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode))
        return fail(QStringLiteral("it is %1").arg(describe(kindOf(target.st_mode))));

    // Created new and exclusive, so no link or other file of that name is ever written.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryAttempts && fd < 0; ++attempt) {
        temporary = path + '.' + randomSuffix().toLatin1();
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        if (inPlaceAllowed && exists && (error == EACCES || error == EPERM || error == EROFS))
            return writeInPlace(content);
        return failWithErrno(error);
    }
    // The replacement keeps the player's permissions of the file it replaces.
    if (exists)
        ::fchmod(fd, target.st_mode & 07777);

    bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    int error = errno;
    if (!closeChecked(fd) && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.constData(), path.constData()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.constData());
        return failWithErrno(error);
    }
    syncFolder(QFile::encodeName(QFileInfo(m_path).absolutePath()));
    return true;
}

bool RegularFile::writeInPlace(QByteArrayView content)
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | kOpenFlags);
    if (fd < 0)
        return failWithErrno(errno);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("it is not a file"));
    }
    // The new content first, then the old tail cut off: a kill in between leaves the new
    // first line in front of old bytes, never an empty file.
    bool written =
        writeAll(fd, content) && ::ftruncate(fd, off_t(content.size())) == 0 && ::fsync(fd) == 0;
    int error = errno;
    if (!closeChecked(fd) && written) {
        written = false;
        error = errno;
    }
    if (!written)
        return failWithErrno(error);
    m_wroteInPlace = true;
    return true;
}

QStringList RegularFile::removeLeftovers(const std::function<bool(QByteArrayView)>& isOurs) const
{
    const QFileInfo info(m_path);
    const QDir folder = info.absoluteDir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    QStringList removed;
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!name.startsWith(prefix) || !isTemporarySuffix(QStringView(name).mid(prefix.size())))
            continue;
        const QString path = folder.filePath(name);
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
            status.st_size > kLeftoverLimit)
            continue;
        const std::optional<QByteArray> content = RegularFile(path).read(kLeftoverLimit + 1);
        if (content && content->size() <= kLeftoverLimit && isOurs(*content) &&
            ::unlink(QFile::encodeName(path).constData()) == 0)
            removed.append(name);
    }
    return removed;
}
