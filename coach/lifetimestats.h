#pragma once

#include "coach/statsfile.h"

struct JudgedHand;

// The coach's lifetime figures of every game: read from the stats file when first asked
// for, added to after every judged hand, written back by save().
class LifetimeStats
{
public:
    explicit LifetimeStats(StatsFile file = StatsFile());

    CoachFigures of(const QString& game);
    void add(const QString& game, const JudgedHand& hand);
    // A played hand's wager and pay, or a bonus paid after it (no wager).
    void addPlay(const QString& game, Money wager, Money pay);
    void clear(const QString& game);
    // The drill's record of a game, to read and change; save() writes it with the figures.
    DrillRecord& drill(const QString& game);
    // Writes the figures. A failure is told on standard error once, until a write succeeds
    // again, so that a folder that cannot be written does not complain after every hand.
    bool save();
    // What the player is to be told of the file, once: that it could not be read (not at
    // all, or damaged, or no file), why, and what the coach does about it. Empty when
    // there is nothing (more) to tell.
    QString takeNotice();

private:
    void load();

    StatsFile m_file;
    bool m_loaded = false;
    bool m_failing = false;
    bool m_told = false;
    StatsFile::Figures m_figures;
    StatsFile::Drills m_drills;
};
