#include "analysis/paytablelibrary.h"

#include "table/gamedescription.h"

#include <algorithm>
#include <cassert>

namespace {

struct Row
{
    const char* game;
    const char* name;
    const char* label;
    // None: the game's own table, as its description pays it (the bonus poker family's
    // under its usual name too).
    std::vector<int> pays;
    const char* published;
};

// The library. Each published return is cited beside its entry; a test holds every entry
// to it, the exact return rounded to the decimals published.
const std::vector<Row>& rows()
{
    // clang-format off
    static const std::vector<Row> table = {
        // Deuces Wild, from Natural Royal Flush, Four Deuces, Wild Royal, Five of a Kind,
        // Straight Flush, Four of a Kind, Full House, Flush, Straight to Three of a Kind.
        {"deuces", "own", "", {}, "94.9885"}, // README.md, "What the paytables return"
        // wizardofodds.com/games/video-poker/tables/deuces-wild/, the table headed
        // '"Full Pay" Deuces Wild — 100.76%'.
        {"deuces", "full-pay", "Full Pay", {800, 200, 25, 15, 9, 5, 3, 2, 2, 1}, "100.76"},
        // The same page: '"Not so Ugly Ducks" Deuces Wild — 99.73%'.
        {"deuces", "nsud", "Not So Ugly", {800, 200, 25, 16, 10, 4, 4, 3, 2, 1}, "99.73"},
        // John Grochowski, "Wild card bonuses", Casino City Times, 26 September 2019: 'the
        // pay table nicknamed "Illinois Deuces," paying 98.9% with expert play', 4000,
        // 1000, 125, 75, 45, 20, 20, 15, 10 and 5 for five coins.
        {"deuces", "illinois", "Illinois", {800, 200, 25, 15, 9, 4, 4, 3, 2, 1}, "98.9"},
        // wizardofodds.com/games/video-poker/tables/deuces-wild/: "Deuces Wild — 99.96%",
        // which John Grochowski, "Deuces Wild variations", Casino City Times, 17 March
        // 2009, calls "Almost Positive Deuces Wild — APDW for short".
        {"deuces", "apdw", "Almost Positive", {800, 200, 25, 15, 11, 4, 4, 3, 2, 1}, "99.96"},

        // Jacks or Better, from Royal Flush, Straight Flush, Four of a Kind, Full House,
        // Flush, Straight, Three of a Kind, Two Pair to Jacks or Better.
        {"jacks", "own", "", {}, "96.6104"}, // README.md, "What the paytables return"
        // Jerry "Stickman" Stich, "Playing 8/5 Jacks or Better", Casino City Times, 18 March
        // 2017: "A full pay 9/6 Jacks or Better game returns 99.54%".
        {"jacks", "9/6", "9/6", {800, 50, 25, 9, 6, 4, 3, 2, 1}, "99.54"},
        // uscasinoadvantage.com, "Jacks or Better Video Poker Paytables and Strategy":
        // "9/5 Jacks or Better (98.45%)".
        {"jacks", "9/5", "9/5", {800, 50, 25, 9, 5, 4, 3, 2, 1}, "98.45"},
        // knowtheodds.net, "Jacks or Better": "8 / 6 Jacks or Better = 98.39% payback".
        {"jacks", "8/6", "8/6", {800, 50, 25, 8, 6, 4, 3, 2, 1}, "98.39"},
        // Stich, "Playing 8/5 Jacks or Better": "An 8/5 Jacks or Better game returns 97.30%".
        {"jacks", "8/5", "8/5", {800, 50, 25, 8, 5, 4, 3, 2, 1}, "97.30"},
        // practicalwebtools.com, "Video Poker Pay Table Analyzer", its comparison to the
        // standard pay tables: 7/5, 96.15%.
        {"jacks", "7/5", "7/5", {800, 50, 25, 7, 5, 4, 3, 2, 1}, "96.15"},
        // mypokercoaching.com, "Jacks Or Better Pay Tables", 20 August 2021: "if you pick
        // 6/5 Jacks or Better, you will only have 95% payouts".
        {"jacks", "6/5", "6/5", {800, 50, 25, 6, 5, 4, 3, 2, 1}, "95"},

        // Joker Wild and Treasure Trips pay royal flushes with and without the joker alike
        // and differ in their lowest hands from the joker games of the casinos, so only
        // their own tables are named.
        {"joker", "own", "", {}, "94.3481"},     // README.md, "What the paytables return"
        {"treasure", "own", "", {}, "103.7497"}, // README.md, the same table

        // The bonus poker family pays its own tables by the schedule players know best,
        // which is listed again under its usual name.
        // Bonus Poker, from Royal Flush, Straight Flush, Four Aces, Four 2-4, Four 5-K,
        // Full House, Flush, Straight, Three of a Kind, Two Pair to Jacks or Better.
        // Jerry "Stickman" Stich, "Bonus Poker Quiz", Casino City Times, 23 April 2022: "The
        // full-pay version of this game is 8/5 [...] This game/pay table combination
        // returns 99.17 percent with perfect play", and 7/5 "returns only 98.01 percent".
        {"bonus", "own", "", {}, "99.17"},
        {"bonus", "8/5", "8/5", {}, "99.17"},
        {"bonus", "7/5", "7/5", {800, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1}, "98.01"},

        // Double Bonus, in the order of Bonus Poker.
        // wizardofodds.com/games/video-poker/strategy/double-bonus/10-7/: "With optimal
        // strategy, the expected return of 10/7 Double Bonus is 100.17%".
        {"double-bonus", "own", "", {}, "100.17"},
        {"double-bonus", "10/7", "10/7", {}, "100.17"},
        // tunicatravel.com, "Video poker players need to watch for straight flush
        // opportunities": "If they pay 9-for-1, then the 9-7-5 game is still a good one at
        // 99.1 percent."
        {"double-bonus", "9/7", "9/7", {800, 50, 160, 80, 50, 9, 7, 5, 3, 1, 1}, "99.1"},

        // Double Double Bonus, from Royal Flush, Straight Flush, Four Aces with 2-4, Four
        // 2-4 with A-4, Four Aces, Four 2-4, Four 5-K, Full House, Flush, Straight, Three of
        // a Kind, Two Pair to Jacks or Better.
        // Henry Tamburin, "Common strategy blunders in Double Double Bonus", casinocenter.com,
        // gives the expected returns of 10/6 DDB as 100.07%, of 9/6 as 98.98%, and of 9/5
        // and 8/5 as 97.87% and 96.79%.
        {"double-double-bonus", "own", "", {}, "98.98"},
        {"double-double-bonus", "9/6", "9/6", {}, "98.98"},
        {"double-double-bonus", "10/6", "10/6",
         {800, 50, 400, 160, 160, 80, 50, 10, 6, 4, 3, 1, 1}, "100.07"},
        {"double-double-bonus", "9/5", "9/5",
         {800, 50, 400, 160, 160, 80, 50, 9, 5, 4, 3, 1, 1}, "97.87"},
        {"double-double-bonus", "8/5", "8/5",
         {800, 50, 400, 160, 160, 80, 50, 8, 5, 4, 3, 1, 1}, "96.79"},

        // Bonus Poker Deluxe, in the order of Jacks or Better, every four alike.
        // John Grochowski, "Not quite the same", casinocenter.com: "The full-pay 9-6 version
        // [...] returns 99.64 percent with expert play. [...] The more common 8-6 Bonus Poker
        // Deluxe returns 98.49 percent".
        {"bonus-deluxe", "own", "", {}, "99.64"},
        {"bonus-deluxe", "9/6", "9/6", {}, "99.64"},
        {"bonus-deluxe", "8/6", "8/6", {800, 50, 80, 8, 6, 4, 3, 1, 1}, "98.49"},
        // casinonewsdaily.com, "Bonus Poker Deluxe": "another Bonus Poker Deluxe variation,
        // an 8/5 game with an expected return of 97.40%".
        {"bonus-deluxe", "8/5", "8/5", {800, 50, 80, 8, 5, 4, 3, 1, 1}, "97.40"},

        // Triple Double Bonus, in the order of Double Double Bonus. No published return of
        // 9/7 was found to cite: README.md, "What the paytables return", gives ours.
        {"triple-double-bonus", "own", "", {}, "99.5778"},
        {"triple-double-bonus", "9/7", "9/7", {}, "99.5778"},
    };
    // clang-format on
    return table;
}

// What the game's own table pays, in whole bets, from its highest code down.
std::vector<int> ownPays(const GameDescription& game)
{
    const PayScale scale = PayScale::ofGame(game);
    std::vector<int> pays;
    for (int code = game.highestCode; code >= 1; --code)
        pays.push_back(int(scale.perCode[std::size_t(code)] / PayScale::kUnit));
    return pays;
}

const GameDescription& descriptionOf(const QString& game)
{
    const GameDescription* description = gameByCommandName(game);
    assert(description);
    return *description;
}

} // namespace

bool PaytableEntry::isOwn() const
{
    return name == PaytableLibrary::kOwn;
}

QString PaytableEntry::title() const
{
    const QString& game = descriptionOf(this->game).title;
    return label.isEmpty() ? game : label + QLatin1Char(' ') + game;
}

QString PaytableEntry::schedule() const
{
    const QString& game = descriptionOf(this->game).title;
    return label.isEmpty() ? game : game + QStringLiteral(", ") + label;
}

QString PaytableEntry::paysText() const
{
    QStringList texts;
    for (int pay : pays)
        texts << QString::number(pay);
    return texts.join(QLatin1Char(','));
}

PayScale PaytableEntry::scale() const
{
    std::vector<std::int64_t> thousandths;
    for (int pay : pays)
        thousandths.push_back(pay * PayScale::kUnit);
    return PayScale::withPays(descriptionOf(game), thousandths);
}

namespace PaytableLibrary {

const std::vector<PaytableEntry>& entries()
{
    static const std::vector<PaytableEntry> all = [] {
        std::vector<PaytableEntry> made;
        for (const Row& row : rows()) {
            PaytableEntry entry{QLatin1String(row.game), QLatin1String(row.name),
                                QLatin1String(row.label), row.pays, QLatin1String(row.published)};
            if (entry.pays.empty())
                entry.pays = ownPays(descriptionOf(entry.game));
            made.push_back(std::move(entry));
        }
        return made;
    }();
    return all;
}

const PaytableEntry* find(QStringView game, QStringView name)
{
    for (const PaytableEntry& entry : entries()) {
        if (entry.game == game && entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

QStringList games()
{
    QStringList found;
    for (const PaytableEntry& entry : entries()) {
        if (!found.contains(entry.game))
            found << entry.game;
    }
    return found;
}

std::vector<const PaytableEntry*> ofGame(QStringView game)
{
    std::vector<const PaytableEntry*> found;
    for (const PaytableEntry& entry : entries()) {
        if (entry.game == game)
            found.push_back(&entry);
    }
    std::stable_partition(found.begin(), found.end(),
                          [](const PaytableEntry* entry) { return entry->isOwn(); });
    return found;
}

QStringList names(QStringView game)
{
    QStringList found;
    for (const PaytableEntry* entry : ofGame(game))
        found << entry->name;
    return found;
}

} // namespace PaytableLibrary
