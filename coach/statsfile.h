#pragma once

#include "coach/coachfigures.h"
#include "coach/drill/drillrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// vpstats.json: the coach's lifetime figures of each game and paytable schedule, by the
// game's command name for its own paytable ("jacks") and CoachSchedule::statsKey for the
// others ("jacks@800,50,25,9,6,4,3,2,1"), and the drill's record of each game, looked up in
// the working directory beside vpdata.dat. Read and written only
// while the name holds a regular file or nothing (see RegularFile).
class StatsFile
{
public:
    static constexpr const char* kDefaultName = "vpstats.json";
    // The most that one confusion of the drill takes in the file, its words at their
    // longest in the widest characters.
    static constexpr qint64 kConfusionBytes = 1024;
    // The same of a mistake waiting for its card.
    static constexpr qint64 kWaitingBytes = 512;
    // The most that the figures of one game and schedule take, and how many schedules of a
    // game the file may hold: the library's and the player's own, at most.
    static constexpr qint64 kFiguresBytes = 1024;
    static constexpr qint64 kMostSchedules = 40;
    // Far more than four games' figures and drills take; a larger file is not the coach's.
    static constexpr qint64 kReadLimit = 64 * 1024 + 4 * kMostSchedules * kFiguresBytes +
                                         4 * DrillRecord::kMostConfusions * kConfusionBytes +
                                         4 * DrillRecord::kMostWaiting * kWaitingBytes;

    using Figures = std::map<QString, CoachFigures>;
    using Drills = std::map<QString, DrillRecord>;
    // The whole file: the figures and the drill's records, by game.
    struct Stored
    {
        Figures figures;
        Drills drills;
        bool operator==(const Stored&) const = default;
    };

    explicit StatsFile(QString fileName = QString::fromLatin1(kDefaultName));

    const QString& fileName() const { return m_fileName; }
    // Where a damaged file is kept: the name with ".bad" after it.
    QString badName() const { return m_fileName + QStringLiteral(".bad"); }

    // The stored figures, after the temporaries that an interrupted write left behind are
    // removed; none when there is no file. A file that is damaged, too large or not the
    // coach's is renamed to badName() (replacing an older one), one line goes to standard
    // error, and no figures are returned, so that the figures start afresh. A game whose
    // figures are out of range (beyond what the reader takes) is reset alone: the whole
    // file is kept as badName(), and the other games' figures are returned and written
    // back at once. A name that
    // holds anything but a file (a link, a FIFO, a folder) is told of and left alone. A
    // file that cannot be read (no permission, an I/O error) is no damage: it is told of,
    // left where it is, and write() refuses to replace it for the rest of the run; so is a
    // damaged one that cannot be kept as badName() (a folder or a link of that name).
    // Each of these leaves a notice() for the player.
    Figures read() { return readStored().figures; }
    // The same with the drill's records.
    Stored readStored();
    // Replaces the file whole: written beside it, synced and renamed over it. False when
    // the figures did not reach the disk, errorString() saying why; the old file then stays
    // as it was.
    bool write(const Figures& figures, const Drills& drills = {});
    QString errorString() const { return m_error; }
    // Why write() refuses for the rest of the run, empty when it does not: the last read
    // could not read the file ("Permission denied"), or found it damaged and could not
    // keep it as badName(), so that it is the only copy of what it holds.
    QString leftAlone() const { return m_leftAlone; }
    // What the player is to be told of the last read, empty when the file read as it is
    // (or is missing): that it could not be read and why, and what the coach does about it.
    QString notice() const { return m_notice; }

    // The figures a file's content holds; empty unless it is exactly what write() writes.
    static std::optional<Figures> parse(QByteArrayView content);
    static std::optional<Stored> parseStored(QByteArrayView content);
    // Without drills, the file is written as before they were kept.
    static QByteArray serialize(const Figures& figures, const Drills& drills = {});
    // Whether `content` is the start of what write() writes: the shape of the temporary
    // that an interrupted write leaves.
    static bool isWrittenStart(QByteArrayView content);

private:
    // Why the file could not be moved to badName(); empty once it is.
    QString keepAsBad() const;
    void keepDamaged();
    Stored resetOutOfRange(Stored kept, const QStringList& games);
    void leaveAlone(const QString& why);
    QString untouchedNotice(const QString& why) const;

    QString m_fileName;
    QString m_error;
    QString m_leftAlone;
    QString m_notice;
};
