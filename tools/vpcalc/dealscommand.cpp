/*
 * Runs each hand that forEachDeal supplies through the game's evaluate and tallies the result
 * codes, then prints the tallies from the highest code down to 0, one tab-separated line for each.
 * Nothing goes to `out` until the counting is done; bad arguments end the command before it
 * starts.
 */
#include "commands.h"
#include "handarguments.h"

#include "cards/deals.h"
#include "cards/handresult.h"
#include "table/gamedescription.h"

#include <vector>

namespace {

// The name of a result class: the announcement, but for code 1 the paytable row's name,
// since the announcement of that code depends on the pair ("Jacks or Better").
QString className(const GameDescription& game, int code)
{
    if (code == 0)
        return QStringLiteral("No Win");
    if (code == 1)
        return game.rowPaying(1)->name();
    return game.resultTexts[static_cast<std::size_t>(code)];
}

} // namespace

int runDeals(const QStringList& args, QTextStream&, QTextStream& out, QTextStream& err)
{
    using namespace HandArguments;

    if (args.size() != 1) {
        err << "vpcalc deals: expected just the game, got " << args.size() << " arguments\n";
        return kBadArguments;
    }
    QString error;
    const GameDescription* game = parseGame(args.first(), error);
    if (!game) {
        err << "vpcalc deals: " << error << '\n';
        return kBadArguments;
    }

    // One more than highestCode, since code 0, no win, has a tally too and codes serve as indexes.
    std::vector<long long> counts(static_cast<std::size_t>(game->highestCode) + 1, 0);
    long long treasures = 0;
    forEachDeal(game->deckSize, [&](const Hand& hand) {
        const HandResult result = game->evaluate(hand);
        ++counts[static_cast<std::size_t>(result.code)];
        // Counted beside the result code, not in place of it: a treasure deal is in both tallies,
        // so the treasure line is no addend of the total.
        if (result.treasure)
            ++treasures;
    });

    for (int code = game->highestCode; code >= 0; --code)
        out << code << '\t' << counts[static_cast<std::size_t>(code)] << '\t'
            << className(*game, code) << '\n';
    if (game->game == Game::TreasureTrips)
        out << "treasure\t" << treasures << '\n';
    return 0;
}
