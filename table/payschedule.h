#pragma once

#include "app/money.h"
#include "cards/handresult.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

struct GameDescription;

// What a table pays: the rows of its paytable top to bottom, each with the result codes it
// pays and its multiplier. Either the game's own paytable, paid through the shared pay
// amounts as the table has always paid it, or another schedule of the same hands that the
// coach chooses ("9/6"), which may pay in thousandths of the bet.
struct PaySchedule
{
    // Multipliers in thousandths of the bet, as vpcalc's --pays takes them.
    static constexpr std::int64_t kUnit = 1000;

    struct Row
    {
        QString label;   // "Royal Flush....", or "Straight" for a row of its own
        QString boxName; // object name of the amount box
        std::vector<int> codes;
        std::int64_t multiplier = 0; // thousandths of the bet
        QStringView boxFormat;
        bool operator==(const Row&) const = default;
    };

    QString name; // "9/6", "Full Pay", a custom name; empty: the game's own paytable
    std::vector<Row> rows;

    bool isOwn() const { return name.isEmpty(); }
    bool operator==(const PaySchedule&) const = default;
    // Some multiplier is no whole number: each win is rounded half up to the cent.
    bool hasFractions() const;
    // The row that pays a result code; nullptr for none.
    const Row* rowPaying(int code) const;
    // What a code pays at `bet`, rounded half up to the cent; nothing for a code no row
    // pays.
    Money pay(int code, Money bet) const;
    // The most a hand pays at `bet`.
    Money largestPay(Money bet) const;
    // `multiplier` thousandths of `bet`, rounded half up to the cent: how every schedule pays.
    static Money atBet(std::int64_t multiplier, Money bet);

    // The game's own paytable.
    static PaySchedule own(const GameDescription& game);
    // The game's hands paid `perCode` (thousandths of the bet, by result code), named
    // `name`: the game's own rows, except that a row whose codes are paid apart becomes a
    // row per code, named by the code's result text.
    static PaySchedule of(const GameDescription& game, const QString& name,
                          const ByResultCode<std::int64_t>& perCode);
};
