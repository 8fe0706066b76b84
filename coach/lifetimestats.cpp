/*
 * Keeps each game's figures and drill record in memory, backed by one stats file. Whichever method
 * is called first after construction reads the file, through load(); changes then stay in the two
 * maps until save() writes both together.
 */
#include "coach/lifetimestats.h"

#include "coach/judgedhand.h"

#include <QtDebug>

LifetimeStats::LifetimeStats(StatsFile file) : m_file(std::move(file))
{
}

CoachFigures LifetimeStats::of(const QString& game)
{
    load();
    const auto found = m_figures.find(game);
    // A lookup without inserting, so asking about an unplayed game adds no entry to what save()
    // writes.
    return found != m_figures.end() ? found->second : CoachFigures();
}

void LifetimeStats::add(const QString& game, const JudgedHand& hand)
{
    load();
    m_figures[game].add(hand);
}

void LifetimeStats::addPlay(const QString& game, Money wager, Money pay)
{
    load();
    m_figures[game].addPlay(wager, pay);
}

void LifetimeStats::clear(const QString& game)
{
    load();
    m_figures.erase(game);
}

DrillRecord& LifetimeStats::drill(const QString& game)
{
    load();
    return m_drills[game];
}

bool LifetimeStats::save()
{
    // Without this, a save before any other call would write two empty maps over the stored
    // figures.
    load();
    const bool written = m_file.write(m_figures, m_drills);
    if (!written && !m_failing)
        qWarning().noquote() << QStringLiteral("Could not write %1 (%2); the coach's lifetime "
                                               "figures are kept for this run only.")
                                    .arg(m_file.fileName(), m_file.errorString());
    m_failing = !written;
    return written;
}

void LifetimeStats::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    StatsFile::Stored stored = m_file.readStored();
    m_figures = std::move(stored.figures);
    m_drills = std::move(stored.drills);
    // The read has told of what it found; the writes that it refuses need not.
    m_failing = !m_file.leftAlone().isEmpty() || !m_file.notice().isEmpty();
}

QString LifetimeStats::takeNotice()
{
    load();
    if (m_told)
        return QString();
    m_told = true;
    return m_file.notice();
}
