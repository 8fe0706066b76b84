/*
 * Holds what a game's hands pay, as rows of result codes with a multiplier in units of kUnit, and
 * turns a bet into a win. A schedule comes either from the game's own paytable or from a
 * multiplier per result code, and the lookups then work on both alike.
 */
#include "table/payschedule.h"

#include "table/gamedescription.h"

#include <algorithm>

namespace {

// A row's label for a hand: as some game's paytable writes it, dots and all ("Straight" is
// "Straight.........."), else the hand's name alone.
QString labelOf(const QString& hand)
{
    for (Game game : allGames()) {
        for (const PaytableRow& row : gameDescription(game).rows) {
            if (row.name() == hand)
                return row.label;
        }
    }
    return hand;
}

} // namespace

bool PaySchedule::hasFractions() const
{
    return std::any_of(rows.begin(), rows.end(),
                       [](const Row& row) { return row.multiplier % kUnit != 0; });
}

// The first row listing the code wins; null means the hand pays nothing. The pointer is into rows
// and holds until they change.
const PaySchedule::Row* PaySchedule::rowPaying(int code) const
{
    for (const Row& row : rows) {
        if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end())
            return &row;
    }
    return nullptr;
}

Money PaySchedule::pay(int code, Money bet) const
{
    const Row* row = rowPaying(code);
    return row ? atBet(row->multiplier, bet) : Money();
}

// At 25 cents and a multiplier of 1500, (37500 + 500) / 1000 gives 38 cents for 37.5.
Money PaySchedule::atBet(std::int64_t multiplier, Money bet)
{
    // Half up: an amount of bet * multiplier / 1000 cents, never negative.
    return Money::fromCents((bet.cents() * multiplier + kUnit / 2) / kUnit);
}

Money PaySchedule::largestPay(Money bet) const
{
    Money largest;
    // A row's codes share one multiplier, so its first code speaks for the row; each row needs at
    // least one.
    for (const Row& row : rows)
        largest = std::max(largest, pay(row.codes.front(), bet));
    return largest;
}

PaySchedule PaySchedule::own(const GameDescription& game)
{
    PaySchedule schedule;
    // The game's rows hold whole multiples of the bet, scaled here to kUnit.
    for (const PaytableRow& line : game.rows)
        schedule.rows.push_back(
            {line.label, line.boxName, line.codes, line.multiplier * kUnit, line.boxFormat});
    return schedule;
}

PaySchedule PaySchedule::of(const GameDescription& game, const QString& name,
                            const ByResultCode<std::int64_t>& perCode)
{
    PaySchedule schedule;
    schedule.name = name;
    for (const PaytableRow& line : game.rows) {
        const auto paysAlike = [&](int code) {
            return perCode[std::size_t(code)] == perCode[std::size_t(line.codes.front())];
        };
        if (std::all_of(line.codes.begin(), line.codes.end(), paysAlike)) {
            schedule.rows.push_back({line.label, line.boxName, line.codes,
                                     perCode[std::size_t(line.codes.front())], line.boxFormat});
            continue;
        }
        // The codes of this line no longer pay alike, so each gets a row of its own: two codes at
        // 4000 and 3000 become two rows, named after their result texts.
        for (int code : line.codes) {
            const QString hand = game.resultTexts[std::size_t(code)];
            schedule.rows.push_back(
                {labelOf(hand), hand, {code}, perCode[std::size_t(code)], line.boxFormat});
        }
    }
    return schedule;
}
