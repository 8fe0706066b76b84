#pragma once

#include "app/money.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// vpdata.dat: the running win/loss amount between runs, one line of invariant decimal
// text ending in CR LF, looked up in the working directory. Read and written only while
// the name holds a regular file or nothing (see RegularFile).
class DataFile
{
public:
    static constexpr const char* kDefaultName = "vpdata.dat";
    // Appended to the name of an unreadable file that the recovery keeps.
    static constexpr const char* kKeptSuffix = ".bad";
    // Only the start of the file is looked at, so a huge or binary file cannot stall start-up.
    static constexpr qint64 kReadLimit = 4096;

    explicit DataFile(QString fileName = QString::fromLatin1(kDefaultName));

    // The stored amount, after the temporaries that an interrupted write left behind are
    // removed. A missing or damaged file is re-created holding 0, and 0 is returned
    // whether or not that write succeeds. A damaged file is first kept beside it as
    // vpdata.dat.bad, replacing an older copy, so its amount can be mended by hand. When
    // the name holds something else (a link, a FIFO, a folder), or a file that cannot be
    // read (no permission, an I/O error), 0 is returned and it is left untouched: it is
    // not written for the rest of the run, as told once on standard error.
    Money readAmount();
    // Replaces the file whole. When it cannot be written the old file stays as it was, one
    // warning goes to standard error and false is returned; errorString() says why.
    bool writeAmount(Money amount);
    QString errorString() const { return m_error; }
    // What the name held when a read or write last found something other than a regular
    // file ("a symbolic link"), empty otherwise. It is told on standard error once; the
    // writes that find it again fail without a further warning.
    QString foundInstead() const { return m_foundInstead; }
    // Why the last read could not read the file ("Permission denied"), empty when it could.
    QString unreadable() const { return m_unreadable; }

    // The first field of the file's content: leading blanks skipped, ending at the first
    // comma or at the end of the line. Empty when it is not an amount the game can hold.
    static std::optional<Money> parseFirstField(QByteArrayView content);
    // Whether `content` is what writeAmount writes, or the start of it: the shape of the
    // temporary that an interrupted write leaves.
    static bool isWrittenLineStart(QByteArrayView content);

private:
    bool writeLine(const QByteArray& text);
    void keepUnreadable();
    // Notes what the name holds when it is no regular file; true when it is one or missing.
    bool holdsFileOrNothing();

    QString m_fileName;
    QString m_error;
    QString m_foundInstead;
    QString m_unreadable;
    bool m_toldFoundInstead = false;
    bool m_toldInPlace = false;
};
