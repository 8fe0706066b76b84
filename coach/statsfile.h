#pragma once

#include "coach/coachfigures.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <map>
#include <optional>

// vpstats.json: the coach's lifetime figures of each game, by the game's command name
// ("jacks"), looked up in the working directory beside vpdata.dat.
class StatsFile
{
public:
    static constexpr const char* kDefaultName = "vpstats.json";
    // Far more than four games' figures take; a larger file is not the coach's.
    static constexpr qint64 kReadLimit = 64 * 1024;

    using Figures = std::map<QString, CoachFigures>;

    explicit StatsFile(QString fileName = QString::fromLatin1(kDefaultName));

    const QString& fileName() const { return m_fileName; }
    // Where a damaged file is kept: the name with ".bad" after it.
    QString badName() const { return m_fileName + QStringLiteral(".bad"); }

    // The stored figures; none when there is no file. A file that is damaged, too large or
    // not the coach's is renamed to badName() (replacing an older one), one line goes to
    // standard error, and no figures are returned, so that the figures start afresh.
    Figures read() const;
    // Replaces the file whole, written beside it and renamed over it. False when it could
    // not be written; the old file then stays as it was.
    bool write(const Figures& figures) const;

    // The figures a file's content holds; empty unless it is exactly what write() writes.
    static std::optional<Figures> parse(QByteArrayView content);
    static QByteArray serialize(const Figures& figures);

private:
    QString m_fileName;
};
