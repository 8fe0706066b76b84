/*
 * Turns the tallies of a RuleProgress into one row per line of the strategy card, and formats the
 * rows as bars, text and CSV. The constructor does the calculating: it finds a line's tally by its
 * words, takes its cost per hand in the kept sessions, derives trend and hourly cost, then sorts.
 * The other methods read the finished rows, so a table is a snapshot and has to be built anew when
 * the progress changes. Sessions without hands stay empty optionals until they are formatted,
 * which keeps them apart from a cost of zero.
 */
#include "coach/progresstable.h"

#include "analysis/strategycard.h"
#include "coach/coachtext.h"
#include "coach/judgedhand.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Shown for a session in which the rule decided no hand, where 0.0000 would read as play without
// mistakes.
const QString kNoFigure = QStringLiteral("\u2013");

ProgressTable::Trend trendOf(const std::vector<std::optional<double>>& sessions)
{
    std::vector<double> known;
    for (const std::optional<double>& cost : sessions)
        if (cost)
            known.push_back(*cost);
    // The size test comes first because it also keeps back() from an empty vector. The newest
    // session itself must have a cost, or an older one would be judged in its place.
    if (known.size() < 2 || !sessions.back())
        return ProgressTable::Trend::Unknown;
    const double before =
        std::accumulate(known.begin(), known.end() - 1, 0.0) / double(known.size() - 1);
    const double newest = known.back();
    if (std::abs(newest - before) < ProgressTable::kLevel)
        return ProgressTable::Trend::Level;
    return newest < before ? ProgressTable::Trend::Falling : ProgressTable::Trend::Rising;
}

} // namespace

ProgressTable::ProgressTable(const StrategyCard* card, const RuleProgress& progress)
    : m_hands(progress.hands()), m_sessions(progress.sessions().size()),
      m_handsPerHour(progress.handsPerHour())
{
    if (!card)
        return;
    const std::vector<StrategyCard::Line>& lines = card->lines();
    for (std::size_t rule = 0; rule < lines.size(); ++rule) {
        Row row;
        row.rule = int(rule);
        row.words = lines[rule].words;
        // A line without a tally keeps its zero counts, so the whole card is listed even before a
        // rule has decided a hand.
        if (const auto whole = progress.rules().find(row.words); whole != progress.rules().end())
            row.whole = whole->second;
        for (const ProgressSession& session : progress.sessions()) {
            const auto tally = session.rules.find(row.words);
            row.sessions.push_back(tally == session.rules.end() ? std::nullopt
                                                                : tally->second.costPerHand());
        }
        row.trend = trendOf(row.sessions);
        // The cost is spread over all hands judged, not just those the rule decided, because the
        // pace counts all of them too: 300 cents over 600 hands at 400 hands an hour make 200
        // cents.
        if (m_handsPerHour && m_hands > 0)
            row.costPerHour = Money::fromCents(
                std::llround(double(row.whole.cost.cents()) / double(m_hands) * *m_handsPerHour));
        m_rows.push_back(std::move(row));
    }
    // The rows were added in the card's order, and a stable sort keeps that order among equal
    // costs, such as the rules that cost nothing.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& one, const Row& other) {
        return one.whole.costBets > other.whole.costBets;
    });
}

std::optional<Money> ProgressTable::costPerHour() const
{
    if (!m_handsPerHour)
        return std::nullopt;
    Money all;
    // Adds the amounts already rounded to the cent, so the total agrees with the rows. A row has
    // no amount when no hand was judged, and counts as zero.
    for (const Row& row : m_rows)
        all += row.costPerHour.value_or(Money());
    return all;
}

QString ProgressTable::sparkline(const Row& row)
{
    static const QString kBars = QStringLiteral("\u2581\u2582\u2583\u2584\u2585\u2586\u2587\u2588");
    // The scale is the row's own highest cost, so bars of different rows do not compare.
    double highest = 0;
    for (const std::optional<double>& cost : row.sessions)
        highest = std::max(highest, cost.value_or(0.0));
    QString line;
    for (const std::optional<double>& cost : row.sessions) {
        // Costs from 0 to the highest map to the bars 0 to 7: with a highest of 0.020, a cost of
        // 0.005 gives 1.75 and so bar 2. When no session cost anything the lowest bar is used,
        // without dividing by zero.
        if (!cost)
            line += u'\u00b7';
        else
            line += kBars[highest > 0 ? qsizetype(std::lround(*cost / highest * 7)) : 0];
    }
    return line;
}

QString ProgressTable::sessionCosts(const Row& row)
{
    QStringList costs;
    for (const std::optional<double>& cost : row.sessions)
        costs << (cost ? CoachText::bets(*cost) : kNoFigure);
    return costs.join(QStringLiteral(", ")) + QStringLiteral(" bets");
}

QString ProgressTable::arrow(Trend trend)
{
    switch (trend) {
    case Trend::Falling:
        return QStringLiteral("\u2193");
    case Trend::Rising:
        return QStringLiteral("\u2191");
    case Trend::Level:
        return QStringLiteral("=");
    case Trend::Unknown:
        break;
    }
    return {};
}

QString ProgressTable::trendText(const Row& row)
{
    if (row.sessions.empty())
        return QStringLiteral("No session yet");
    QString text =
        QStringLiteral(
            "Cost per hand it decided in each of the last %1 sessions, oldest first: %2.")
            .arg(row.sessions.size())
            .arg(sessionCosts(row));
    switch (row.trend) {
    case Trend::Falling:
        return text + QStringLiteral(" Falling: the newest session cost less than those before.");
    case Trend::Rising:
        return text + QStringLiteral(" Rising: the newest session cost more than those before.");
    case Trend::Level:
        return text + QStringLiteral(" Level with the sessions before.");
    case Trend::Unknown:
        break;
    }
    return text;
}

QString ProgressTable::csvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields) {
        // Replacing works in place, so it runs on a copy of the field. The field 9,"T" comes out
        // as "9,""T""".
        if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n'))
            quoted << u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
        else
            quoted << field;
    }
    return quoted.join(u',') + QStringLiteral("\r\n");
}

QString ProgressTable::csv(const std::deque<JudgedHand>& mistakes) const
{
    QStringList heading = {QStringLiteral("Rule"),         QStringLiteral("Words"),
                           QStringLiteral("Hands"),        QStringLiteral("Mistakes"),
                           QStringLiteral("Cost in bets"), QStringLiteral("Cost"),
                           QStringLiteral("Cost an hour")};
    for (std::size_t session = 1; session <= RuleProgress::kSessions; ++session)
        heading << QStringLiteral("Session %1 cost per hand").arg(session);
    QString text = csvLine(heading);
    for (const Row& row : m_rows) {
        // The rows are sorted by cost, so this number, counted from 1, is what leads back to the
        // card.
        QStringList fields = {QString::number(row.rule + 1),
                              row.words,
                              QString::number(row.whole.decided),
                              QString::number(row.whole.mistakes),
                              CoachText::bets(row.whole.costBets),
                              CoachText::money(row.whole.cost),
                              row.costPerHour ? CoachText::money(*row.costPerHour) : QString()};
        // Runs over all the session columns of the heading, so that the lines have equal length.
        // Session 1 is the oldest: with three sessions kept, columns 4 to 10 stay empty.
        for (std::size_t session = 0; session < RuleProgress::kSessions; ++session) {
            const bool known = session < row.sessions.size() && row.sessions[session];
            fields << (known ? CoachText::bets(*row.sessions[session]) : QString());
        }
        text += csvLine(fields);
    }
    text += QStringLiteral("\r\n");
    for (const QStringList& mistake : CoachText::mistakeRows(mistakes))
        text += csvLine(mistake);
    return text;
}
