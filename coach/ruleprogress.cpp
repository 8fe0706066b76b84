/*
 * Keeps running tallies of judged hands by rule, over all time and for the latest sessions.
 * RuleProgress::add enters a hand in both through RuleTally::add, and keepToBound removes a rule
 * from both, so a session's rules are also among the whole. Hands have to come in order of time,
 * because a gap is measured from the hand before. RuleProgress::of tests stored data against these
 * rules before it becomes a RuleProgress.
 */
#include "coach/ruleprogress.h"

#include "coach/coachfigures.h"
#include "coach/judgedhand.h"

#include <algorithm>

void RuleTally::add(const JudgedHand& hand)
{
    decided = CoachFigures::saturated(decided, 1, CoachFigures::kLargestCount);
    if (hand.verdict == Verdict::Mistake) {
        // The second bound keeps mistakes from passing decided, which of() would refuse when the
        // figures are read back.
        mistakes =
            std::min(CoachFigures::saturated(mistakes, 1, CoachFigures::kLargestCount), decided);
        costBets = CoachFigures::saturated(costBets, hand.costBets());
        cost = Money::fromCents(
            CoachFigures::saturated(cost.cents(), hand.cost().cents(), Money::kMaxCents));
    }
}

std::optional<double> RuleTally::costPerHand() const
{
    if (decided == 0)
        return std::nullopt;
    return costBets / static_cast<double>(decided);
}

void RuleProgress::add(std::uint64_t serial, const QString& words, const JudgedHand& hand,
                       std::int64_t atMsecs)
{
    // The serial starts at 0, so without the test for emptiness a first hand of serial 0 would
    // reach back() on an empty deque.
    const bool opening = m_sessions.empty() || serial != m_serial;
    if (opening) {
        m_sessions.emplace_back();
        if (m_sessions.size() > kSessions)
            m_sessions.pop_front();
        m_serial = serial;
    }
    ProgressSession& session = m_sessions.back();
    if (!opening) {
        // A gap of 300,000 ms counts as 120,000, and a clock that went back counts as 0.
        const std::int64_t gap = std::clamp<std::int64_t>(atMsecs - m_lastAt, 0, kLongestGap);
        session.msecs = CoachFigures::saturated(session.msecs, gap, CoachFigures::kLargestCount);
    }
    m_lastAt = atMsecs;
    m_hands = CoachFigures::saturated(m_hands, 1, CoachFigures::kLargestCount);
    session.hands =
        std::min(CoachFigures::saturated(session.hands, 1, CoachFigures::kLargestCount), m_hands);
    // A hand without a rule has by now counted towards the hands and the pace, which include it.
    if (words.isEmpty())
        return;
    m_rules[words].add(hand);
    session.rules[words].add(hand);
    keepToBound(words);
}

// Runs after every hand with a rule, so at most one rule is over the bound and one removal is
// enough. The rule just counted is spared: a new one has a single hand and would often be the
// first to go.
void RuleProgress::keepToBound(const QString& kept)
{
    if (m_rules.size() <= kMostRules)
        return;
    auto fewest = m_rules.end();
    for (auto rule = m_rules.begin(); rule != m_rules.end(); ++rule) {
        if (rule->first != kept &&
            (fewest == m_rules.end() || rule->second.decided < fewest->second.decided))
            fewest = rule;
    }
    // The sessions come first, as they are searched by the key inside the entry that the last
    // erase destroys.
    for (ProgressSession& session : m_sessions)
        session.rules.erase(fewest->first);
    m_rules.erase(fewest);
}

std::optional<double> RuleProgress::handsPerHour() const
{
    // The first hand of a session has no time before it.
    std::int64_t timed = 0;
    std::int64_t msecs = 0;
    for (const ProgressSession& session : m_sessions) {
        // Sessions of 31 and 11 hands have 30 and 10 timed hands; over 20 minutes in all that is
        // 120 an hour.
        timed += std::max<std::int64_t>(session.hands - 1, 0);
        msecs += session.msecs;
    }
    if (msecs <= 0 || timed == 0)
        return std::nullopt;
    return static_cast<double>(timed) * 3'600'000.0 / static_cast<double>(msecs);
}

std::optional<RuleProgress> RuleProgress::of(std::int64_t hands, std::map<QString, RuleTally> rules,
                                             std::deque<ProgressSession> sessions)
{
    const auto sound = [hands](const RuleTally& tally) {
        return tally.mistakes <= tally.decided && tally.decided <= hands;
    };
    if (sessions.size() > kSessions || rules.size() > kMostRules ||
        !std::all_of(rules.begin(), rules.end(),
                     [&](const auto& rule) { return !rule.first.isEmpty() && sound(rule.second); }))
        return std::nullopt;
    for (const ProgressSession& session : sessions) {
        if (session.hands > hands || session.rules.size() > rules.size())
            return std::nullopt;
        for (const auto& [words, tally] : session.rules) {
            const auto whole = rules.find(words);
            if (whole == rules.end() || !sound(tally) || tally.decided > session.hands ||
                tally.decided > whole->second.decided)
                return std::nullopt;
        }
    }
    // The serial and the time of the last hand are not stored and stay 0, so the next hand with
    // another serial opens a session of its own.
    RuleProgress progress;
    progress.m_hands = hands;
    progress.m_rules = std::move(rules);
    progress.m_sessions = std::move(sessions);
    return progress;
}
