#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A small file of the game folder (vpdata.dat and the like) that is read and written only
// while its name holds a regular file or nothing. A symbolic link is never followed and a
// FIFO, device or folder of that name is never opened, so no other file can be clobbered
// through the name and no read or write can block.
//
//   RegularFile file(QStringLiteral("vpdata.dat"));
//   if (const auto bytes = file.read(4096)) ...            // the first 4096 bytes at most
//   if (!file.write(bytes)) qWarning() << file.errorString();
//   file.removeLeftovers(looksLikeMine);                    // at start-up, under the lock
class RegularFile
{
public:
    // What a name holds, as lstat sees it.
    enum class Kind
    {
        Missing,
        Regular,
        SymbolicLink,
        Fifo,
        Folder,
        Device,
        Socket,
    };

    // The largest leftover temporary that removeLeftovers looks into.
    static constexpr qint64 kLeftoverLimit = 4096;

    explicit RegularFile(QString path);

    const QString& path() const { return m_path; }
    Kind kind() const;
    // What a kind other than Missing and Regular is called: "a symbolic link", "a FIFO".
    static QString describe(Kind kind);

    // At most `limit` bytes from the start of the file; ask for one more than you accept to
    // tell a file that is too long. Empty when the name holds no regular file or it cannot
    // be read; errorString() says why.
    std::optional<QByteArray> read(qint64 limit);

    // Replaces the file whole by `content`: written to a temporary beside it, synced,
    // closed and renamed over it, each step checked, so a full disk or a kill leaves the
    // old file as it was. When the folder refuses the temporary but the file itself can be
    // written, it is rewritten in place (wroteInPlace()). A name holding anything but a
    // regular file is left alone. False when the content did not reach the disk;
    // errorString() says why.
    bool write(QByteArrayView content);
    // The same without the fallback: the file is replaced whole or not at all, and a folder
    // that refuses the temporary fails the write (a copy for the player, such as an
    // exported strategy card, whose old version must stay whole).
    bool replace(QByteArrayView content);
    bool wroteInPlace() const { return m_wroteInPlace; }
    QString errorString() const { return m_error; }

    // Removes what an interrupted write left beside the file, and only that: regular files
    // of this user, named the file's name, a dot and the six random letters and digits of a
    // temporary (mixing upper and lower case, unlike a word such as "backup"), at most
    // kLeftoverLimit bytes long, whose content `isOurs` recognises as the start of what
    // the writer writes. Returns the names removed.
    QStringList removeLeftovers(const std::function<bool(QByteArrayView)>& isOurs) const;

    // Whether `suffix` is one that a temporary of this writer (or of Qt's QSaveFile, which
    // earlier versions wrote with) can carry.
    static bool isTemporarySuffix(QStringView suffix);

private:
    bool fail(const QString& why);
    bool failWithErrno(int error);
    bool writeThroughTemporary(QByteArrayView content, bool inPlaceAllowed);
    bool writeInPlace(QByteArrayView content);

    QString m_path;
    QString m_error;
    bool m_wroteInPlace = false;
};
