#pragma once

#include "coach/ruleprogress.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class StrategyCard;
struct JudgedHand;

// The progress by rule as the player reads it: each rule of the card in force with what
// the hands it decided came to over every session, the mistakes' cost per hand it decided
// in each of the last sessions, and the cost an hour at the player's pace; the costliest
// first (in bets, then in the card's order).
class ProgressTable
{
public:
    // Whether the mistakes' cost per hand decided falls or rises: the newest session
    // against the mean of the ones before it that the rule decided hands in.
    enum class Trend
    {
        Unknown, // fewer than two sessions with hands of the rule
        Falling,
        Level,
        Rising,
    };
    struct Row
    {
        int rule = 0; // on the card
        QString words;
        RuleTally whole;
        // Per session kept, oldest first; none where the rule decided no hand.
        std::vector<std::optional<double>> sessions;
        Trend trend = Trend::Unknown;
        // The rule's mistakes' cost per hand of play, times the hands an hour.
        std::optional<Money> costPerHour;
    };
    // Two costs per hand closer than this are level.
    static constexpr double kLevel = 0.0005;

    // Nothing without a card.
    ProgressTable(const StrategyCard* card, const RuleProgress& progress);

    const std::vector<Row>& rows() const { return m_rows; }
    std::int64_t hands() const { return m_hands; }
    std::size_t sessions() const { return m_sessions; }
    std::optional<double> handsPerHour() const { return m_handsPerHour; }
    // Every rule's cost an hour together.
    std::optional<Money> costPerHour() const;

    // The costs per hand of the sessions as a line of bars, the highest full: "▁▃█·▂",
    // "·" for a session without hands of the rule.
    static QString sparkline(const Row& row);
    // "0.0120, –, 0.0000 bets"
    static QString sessionCosts(const Row& row);
    // "↓" falling, "↑" rising, "=" level, nothing unknown.
    static QString arrow(Trend trend);
    // The trend in words for a tooltip and a screen reader.
    static QString trendText(const Row& row);

    // The rows as CSV with a header row, then an empty line and the mistake log
    // (CoachText::mistakeRows) with its own.
    QString csv(const std::deque<JudgedHand>& mistakes) const;
    // A CSV line: fields with a comma, a quote or a line break quoted, quotes doubled.
    static QString csvLine(const QStringList& fields);

private:
    std::vector<Row> m_rows;
    std::int64_t m_hands = 0;
    std::size_t m_sessions = 0;
    std::optional<double> m_handsPerHour;
};
