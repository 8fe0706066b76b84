#include "coach/drill/drillschedule.h"

#include "coach/coachfigures.h"

#include <algorithm>
#include <tuple>

DrillSchedule::DrillSchedule(DrillRecord& record, QString schedule)
    : m_record(record), m_schedule(std::move(schedule))
{
}

Confusion* DrillSchedule::find(const Confusion::Key& key)
{
    const auto found = std::find_if(m_record.confusions.begin(), m_record.confusions.end(),
                                    [&](const Confusion& c) { return c.key() == key; });
    return found != m_record.confusions.end() ? &*found : nullptr;
}

void DrillSchedule::mistake(const QString& tier, const QString& best, const QString& played)
{
    Confusion* confusion = find({m_schedule, tier, best, played});
    if (!confusion) {
        Confusion fresh;
        fresh.schedule = m_schedule;
        fresh.tier = tier;
        fresh.best = best;
        fresh.played = played;
        // Words beyond the file's bounds are no rule's: nothing to drill.
        if (!fresh.isWritable())
            return;
        m_record.confusions.push_back(fresh);
        confusion = &m_record.confusions.back();
        confusion->added = nextSerial();
    } else if (confusion->learned) {
        confusion->learned = false;
        confusion->added = nextSerial();
    }
    confusion->box = 1;
    confusion->due = m_record.hands;
    trim();
}

void DrillSchedule::answered(const std::optional<Confusion>& dealtFor, bool right, double costBets)
{
    // The counts stop at the largest the file reads back, as the coach's figures do.
    m_record.hands = CoachFigures::saturated(m_record.hands, 1, CoachFigures::kLargestCount);
    if (right)
        m_record.right =
            std::min(CoachFigures::saturated(m_record.right, 1, CoachFigures::kLargestCount),
                     m_record.hands);
    else
        m_record.costBets = CoachFigures::saturated(m_record.costBets, costBets);
    if (!dealtFor)
        return;
    Confusion* confusion = find(dealtFor->key());
    if (!confusion || confusion->learned)
        return;
    if (!right) {
        confusion->box = 1;
    } else if (confusion->box == Confusion::kBoxes) {
        confusion->learned = true;
        return;
    } else {
        ++confusion->box;
    }
    // Box n: due after 2^(n - 1) hands, box 1 at the very next.
    confusion->due = CoachFigures::saturated(
        m_record.hands, (std::int64_t{1} << (confusion->box - 1)) - 1, CoachFigures::kLargestCount);
}

std::int64_t DrillSchedule::nextSerial()
{
    m_record.serial = CoachFigures::saturated(m_record.serial, 1, CoachFigures::kLargestCount);
    return m_record.serial;
}

void DrillSchedule::finishRound(const DrillRound& round)
{
    m_record.rounds.push_back(round);
    if (m_record.rounds.size() > std::size_t(DrillRecord::kKeptRounds))
        m_record.rounds.erase(m_record.rounds.begin());
}

std::vector<Confusion> DrillSchedule::due(const QString& tier, const QStringList& rules) const
{
    std::vector<Confusion> due;
    for (const Confusion& c : m_record.confusions)
        if (c.schedule == m_schedule && c.tier == tier && !c.learned && c.due <= m_record.hands &&
            rules.contains(c.best) && (c.played.isEmpty() || rules.contains(c.played)))
            due.push_back(c);
    std::sort(due.begin(), due.end(), [](const Confusion& a, const Confusion& b) {
        return std::tie(a.due, a.box, a.added) < std::tie(b.due, b.box, b.added);
    });
    return due;
}

int DrillSchedule::toLearn(const DrillRecord& record, const QString& tier, const QString& schedule)
{
    return int(
        std::count_if(record.confusions.begin(), record.confusions.end(), [&](const Confusion& c) {
            return c.schedule == schedule && c.tier == tier && !c.learned;
        }));
}

void DrillSchedule::trim()
{
    auto& all = m_record.confusions;
    while (all.size() > std::size_t(DrillRecord::kMostConfusions)) {
        // The learned first, the oldest of them; else the oldest.
        const auto victim =
            std::min_element(all.begin(), all.end(), [](const Confusion& a, const Confusion& b) {
                return std::tie(b.learned, a.added) < std::tie(a.learned, b.added);
            });
        all.erase(victim);
    }
}
