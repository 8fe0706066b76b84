#pragma once

#include "analysis/strategytier.h"
#include "app/money.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

struct JudgedHand;

// What the hands that one rule of the card decided came to: how many, the mistakes made on
// them and what those cost. Counts and sums stop at their largest (CoachFigures).
struct RuleTally
{
    std::int64_t decided = 0;
    std::int64_t mistakes = 0;
    double costBets = 0; // in bets of one hand
    Money cost;          // over every hand of their rounds, to the cent

    void add(const JudgedHand& hand);
    // The mistakes' cost per hand decided, in bets; none without hands.
    std::optional<double> costPerHand() const;
    bool operator==(const RuleTally&) const = default;
};

// The hands of one session (a table from its opening to its closing, or to a Clear) as the
// progress keeps them: how many were judged, the time they took, and the rules that decided
// them by their words.
struct ProgressSession
{
    std::int64_t hands = 0;
    // The time between the session's hands, each gap at most kLongestGap: a player away
    // from the table does not slow the pace.
    std::int64_t msecs = 0;
    std::map<QString, RuleTally> rules;

    bool operator==(const ProgressSession&) const = default;
};

// The progress by rule of a game and schedule (CoachSchedule::statsKey), kept with the
// lifetime figures: every hand judged, under the words of the card's rule that decided its
// deal, so that another tier keeps the rules it shares with the one before; and the last
// kSessions sessions apart, for the trend.
class RuleProgress
{
public:
    static constexpr std::size_t kSessions = 10;
    // The most rules kept: those of every tier with a spare; beyond, the rule that decided
    // the fewest hands goes.
    static constexpr std::size_t kMostRules = 2 * StrategyTiers::kMostLines;
    static constexpr std::int64_t kLongestGap = 120'000;

    // A hand judged in the session of `serial` (CoachSession::serial) at `atMsecs` (any
    // clock that does not go back), which the rule of `words` decided; empty words for a
    // hand judged without a card. A serial other than the last one's opens a new session.
    void add(std::uint64_t serial, const QString& words, const JudgedHand& hand,
             std::int64_t atMsecs);

    // Every hand judged, with or without a card.
    std::int64_t hands() const { return m_hands; }
    // Every rule that decided a hand, by its words.
    const std::map<QString, RuleTally>& rules() const { return m_rules; }
    // The last sessions, oldest first.
    const std::deque<ProgressSession>& sessions() const { return m_sessions; }
    bool isEmpty() const { return m_hands == 0; }
    // The player's pace over the sessions kept: hands an hour of play, none until some
    // time was taken between hands.
    std::optional<double> handsPerHour() const;

    // As read back from the stats file: false unless it is what add() can make (at most
    // kSessions sessions, kMostRules rules, every session's rules among them, no session
    // with more hands than the whole, no rule with more mistakes than hands).
    static std::optional<RuleProgress> of(std::int64_t hands, std::map<QString, RuleTally> rules,
                                          std::deque<ProgressSession> sessions);

    // The stored figures; the session in play in this run is not compared.
    bool operator==(const RuleProgress& other) const
    {
        return m_hands == other.m_hands && m_rules == other.m_rules &&
               m_sessions == other.m_sessions;
    }

private:
    void keepToBound(const QString& kept);

    std::int64_t m_hands = 0;
    std::map<QString, RuleTally> m_rules;
    std::deque<ProgressSession> m_sessions;
    // The session in play, which only this run knows of.
    std::uint64_t m_serial = 0;
    std::int64_t m_lastAt = 0;
};
