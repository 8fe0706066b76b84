#pragma once

#include "app/money.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// vpdata.dat: the running win/loss amount between runs, one line of invariant decimal
// text ending in CR LF, looked up in the working directory.
class DataFile
{
public:
    static constexpr const char* kDefaultName = "vpdata.dat";
    // Appended to the name of an unreadable file that the recovery keeps.
    static constexpr const char* kKeptSuffix = ".bad";
    // Only the start of the file is looked at, so a huge or binary file cannot stall start-up.
    static constexpr qint64 kReadLimit = 4096;

    explicit DataFile(QString fileName = QString::fromLatin1(kDefaultName));

    // The stored amount. A missing or unreadable file is re-created holding 0, and 0 is
    // returned whether or not that write succeeds. An unreadable file is first kept beside
    // it as vpdata.dat.bad, replacing an older copy, so its amount can be mended by hand.
    Money readAmount() const;
    // Replaces the file whole. When it cannot be written the old file stays as it was, one
    // warning goes to standard error and false is returned.
    bool writeAmount(Money amount) const;

    // The first field of the file's content: leading blanks skipped, ending at the first
    // comma or at the end of the line. Empty when it is not an amount the game can hold.
    static std::optional<Money> parseFirstField(QByteArrayView content);

private:
    bool writeLine(const QByteArray& text) const;
    void keepUnreadable() const;

    QString m_fileName;
};
