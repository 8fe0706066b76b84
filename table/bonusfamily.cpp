#include "table/bonusfamily.h"

#include "app/moneyformat.h"
#include "cards/cardname.h"
#include "cards/evaluation.h"
#include "table/resultlines.h"

#include <vector>

namespace {

// How a game of the family pays its fours.
enum class Fours
{
    Alike,    // every four alike, the codes of Jacks or Better
    ByRank,   // Aces, Twos to Fours, Fives to Kings (BonusCode)
    ByKicker, // and the low fours with a low kicker apart (DoubleDoubleCode)
};

struct Member
{
    Game game;
    const char* commandName;
    const char* title;
    Fours fours;
    std::vector<int> pays; // from the highest code down, times the bet
};

// A paytable row of a four of its own.
struct FourRow
{
    int code;
    const char* label;
    const char* boxName;
    const char* text; // the result text where no announcement names the ranks
};

// clang-format off
const std::vector<FourRow> kFourRows = {
    {DoubleDoubleCode::FourAcesWithKicker,        "Four Aces w/2-4", "FourAcesKicker", "Four Aces with 2-4"},
    {DoubleDoubleCode::FourTwosToFoursWithKicker, "Four 2-4 w/A-4",  "FourTwosKicker", "Four 2-4 with A-4"},
    {DoubleDoubleCode::FourAces,                  "Four Aces......", "FourAces",       "Four Aces"},
    {DoubleDoubleCode::FourTwosToFours,           "Four 2-4.......", "FourTwos",       "Four 2-4"},
    {DoubleDoubleCode::FourFivesToKings,          "Four 5-K.......", "FourFives",      "Four 5-K"},
};
// clang-format on

int highestCodeOf(Fours fours)
{
    switch (fours) {
    case Fours::Alike:
        return NaturalCode::RoyalFlush;
    case Fours::ByRank:
        return BonusCode::RoyalFlush;
    case Fours::ByKicker:
        break;
    }
    return DoubleDoubleCode::RoyalFlush;
}

// The row of a four of its own; nullptr for the other codes, the straight and royal flush
// included, whose codes in Bonus Poker are those of the kickers of Double Double Bonus.
const FourRow* fourRowOf(Fours fours, int code)
{
    const bool four = code > BonusCode::FullHouse && code < highestCodeOf(fours) - 1;
    if (fours == Fours::Alike || !four)
        return nullptr;
    for (const FourRow& row : kFourRows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// The code of Jacks or Better for a code of the family other than its fours.
int jacksCodeOf(Fours fours, int code)
{
    const int highest = highestCodeOf(fours);
    if (code == highest)
        return NaturalCode::RoyalFlush;
    if (code == highest - 1)
        return NaturalCode::StraightFlush;
    return code;
}

using Evaluation = HandResult (*)(const Hand&);

Evaluation evaluationOf(Fours fours)
{
    switch (fours) {
    case Fours::Alike:
        return evaluateWithoutWilds;
    case Fours::ByRank:
        return evaluateBonus;
    case Fours::ByKicker:
        break;
    }
    return evaluateDoubleDouble;
}

// "Four Sixes", "Four Aces with a Two", as machines announce them.
QString fourText(int rank, int kicker)
{
    const QString four = rankName(rank);
    QString text = QStringLiteral("Four ") + four +
                   (four.endsWith(QLatin1Char('x')) ? QStringLiteral("es") : QStringLiteral("s"));
    if (kicker >= 0)
        text += (kicker == Card::kAce ? QStringLiteral(" with an ") : QStringLiteral(" with a ")) +
                rankName(kicker);
    return text;
}

// The announcements of the fours: by rank where a code holds several, with the kicker
// where it pays.
std::vector<DetailAnnouncement> fourAnnouncements(Fours fours)
{
    std::vector<DetailAnnouncement> texts;
    if (fours == Fours::Alike)
        return texts;
    const auto add = [&](int code, int rank, int kicker) {
        texts.push_back(
            {.code = code, .fourRank = rank, .kickerRank = kicker, .text = fourText(rank, kicker)});
    };
    for (int rank = Card::kTwo; rank <= Card::kFour; ++rank) {
        if (fours == Fours::ByKicker) {
            add(DoubleDoubleCode::FourAcesWithKicker, Card::kAce, rank);
            for (int kicker = Card::kAce; kicker <= Card::kFour; ++kicker) {
                if (kicker != rank)
                    add(DoubleDoubleCode::FourTwosToFoursWithKicker, rank, kicker);
            }
        }
        add(DoubleDoubleCode::FourTwosToFours, rank, -1);
    }
    for (int rank = Card::kFive; rank <= Card::kKing; ++rank)
        add(DoubleDoubleCode::FourFivesToKings, rank, -1);
    return texts;
}

GameDescription makeMember(const GameDescription& jacks, const Member& member)
{
    using namespace MoneyFormat;
    GameDescription game = jacks;
    game.game = member.game;
    game.commandName = QLatin1String(member.commandName);
    game.caption = QLatin1String(member.title);
    game.title = QLatin1String(member.title);
    game.evaluate = evaluationOf(member.fours);
    game.highestCode = highestCodeOf(member.fours);
    Q_ASSERT(member.pays.size() == std::size_t(game.highestCode));

    const PaytableRow& jacksFour = *jacks.rowPaying(NaturalCode::FourKind);
    std::vector<ResultLine> results;
    game.rows.clear();
    for (int code = game.highestCode; code >= 1; --code) {
        const int multiplier = member.pays[std::size_t(game.highestCode - code)];
        if (const FourRow* four = fourRowOf(member.fours, code)) {
            game.rows.push_back({QLatin1String(four->label),
                                 QLatin1String(four->boxName),
                                 nullptr,
                                 multiplier,
                                 {code},
                                 jacksFour.boxFormat,
                                 jacksFour.boxWidth});
            // The Win box as wide as the royal's where a four pays as much.
            results.push_back({code, QLatin1String(four->text),
                               multiplier >= 400 ? kHundredThousands : kTenThousands});
            continue;
        }
        const int jacksCode = jacksCodeOf(member.fours, code);
        PaytableRow row = *jacks.rowPaying(jacksCode);
        row.payAmount = nullptr;
        row.multiplier = multiplier;
        row.codes = {code};
        game.rows.push_back(row);
        results.push_back(
            {code, jacks.resultTexts[std::size_t(jacksCode)], jacks.winFormat(jacksCode)});
    }
    game.resultTexts = textsByCode(results);
    game.winFormats = winFormatsByCode(results);
    // The pairs are announced as at Jacks or Better, with the same code.
    game.detailAnnouncements = jacks.detailAnnouncements;
    for (DetailAnnouncement& four : fourAnnouncements(member.fours))
        game.detailAnnouncements.push_back(std::move(four));
    return game;
}

} // namespace

std::array<GameDescription, 5> makeBonusFamily(const GameDescription& jacks)
{
    // The schedules most played of each, the pays of one coin.
    // clang-format off
    static const std::array<Member, 5> members = {{
        {Game::BonusPoker, "bonus", "Bonus Poker", Fours::ByRank,
         {800, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}},
        {Game::DoubleBonus, "double-bonus", "Double Bonus", Fours::ByRank,
         {800, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1}},
        {Game::DoubleDoubleBonus, "double-double-bonus", "Double Double Bonus", Fours::ByKicker,
         {800, 50, 400, 160, 160, 80, 50, 9, 6, 4, 3, 1, 1}},
        {Game::BonusPokerDeluxe, "bonus-deluxe", "Bonus Poker Deluxe", Fours::Alike,
         {800, 50, 80, 9, 6, 4, 3, 1, 1}},
        {Game::TripleDoubleBonus, "triple-double-bonus", "Triple Double Bonus", Fours::ByKicker,
         {800, 50, 800, 400, 160, 80, 50, 9, 7, 4, 2, 1, 1}},
    }};
    // clang-format on
    return {makeMember(jacks, members[0]), makeMember(jacks, members[1]),
            makeMember(jacks, members[2]), makeMember(jacks, members[3]),
            makeMember(jacks, members[4])};
}
