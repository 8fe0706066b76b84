#include "coach/lifetimestats.h"

#include "coach/judgedhand.h"

#include <QtDebug>

#include <chrono>

LifetimeStats::LifetimeStats(StatsFile file) : m_file(std::move(file))
{
}

CoachFigures LifetimeStats::of(const QString& game)
{
    load();
    const auto found = m_figures.find(game);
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
    m_tests.erase(game);
    m_progress.erase(game);
}

std::vector<TestScore> LifetimeStats::testRuns(const QString& game)
{
    load();
    const auto found = m_tests.find(game);
    return found != m_tests.end() ? found->second : std::vector<TestScore>();
}

void LifetimeStats::addTestRun(const QString& game, const TestScore& run)
{
    load();
    std::vector<TestScore>& runs = m_tests[game];
    runs.push_back(run);
    if (runs.size() > std::size_t(TestScore::kKept))
        runs.erase(runs.begin(), runs.end() - TestScore::kKept);
}

const RuleProgress& LifetimeStats::progress(const QString& game)
{
    load();
    return m_progress[game];
}

void LifetimeStats::addProgress(const QString& game, std::uint64_t session, const QString& words,
                                const JudgedHand& hand)
{
    load();
    const std::int64_t now = m_clock ? m_clock()
                                     : std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now().time_since_epoch())
                                           .count();
    m_progress[game].add(session, words, hand, now);
}

DrillRecord& LifetimeStats::drill(const QString& game)
{
    load();
    return m_drills[game];
}

bool LifetimeStats::save()
{
    load();
    const bool written = m_file.write(m_figures, m_drills, m_tests, m_progress);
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
    m_tests = std::move(stored.tests);
    m_progress = std::move(stored.progress);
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
