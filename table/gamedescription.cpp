#include "table/gamedescription.h"

#include "app/moneyformat.h"
#include "cards/evaluation.h"

#include <algorithm>

namespace {

using namespace MoneyFormat;

HandResult evaluateJokerWild(const Hand& hand)
{
    return evaluateWithJoker(hand, JokerGame::JokerWild);
}

HandResult evaluateTreasureTrips(const Hand& hand)
{
    return evaluateWithJoker(hand, JokerGame::TreasureTrips);
}

// The paytable box widths, in twips.
constexpr int kWide = 1125;
constexpr int kMid = 975;
constexpr int kNarrow = 855;

GameDescription makeDeucesWild()
{
    return GameDescription{
        .game = Game::DeucesWild,
        .commandName = QStringLiteral("deuces"),
        .windowName = QStringLiteral("DWBoard"),
        .caption = QStringLiteral("Deuces Wild"),
        .title = QStringLiteral("Deuces Wild"),
        .titleRect = {4560, 120, 3735, 495},
        .subtitleName = {},
        .subtitleText = {},
        .subtitleRect = {},
        .tableColour = {0, 128, 0},
        .displayColour = {0, 255, 0},
        .helpExitLeft = 3820,
        .betLabelLeft = 300,
        .paytableHeight = 3375,
        .deckSize = 52,
        .specialRank = Card::kTwo,
        .specialSuffix = QStringLiteral("W.gif"),
        .evaluate = evaluateWithDeuces,
        .highestCode = 10,
        .rows = {{
            {"Natural Royal", "NRoyal", &SharedState::gPayRoyal, 250, {10}, kTenThousands, kWide},
            {"Four Deuces...", "FourDeuces", &SharedState::gPayFourDeuces, 200, {9}, kTenThousands,
             kWide},
            {"Royal W/Wilds", "WRoyal", &SharedState::gPayWRoyal, 25, {8}, kThousands, kWide},
            {"Five of a Kind.", "FiveKind", &SharedState::gPayFiveKind, 16, {7}, kTenThousands,
             kMid},
            {"Straight Flush.", "StraightF", &SharedState::gPayStraightF, 12, {6}, kTenThousands,
             kMid},
            {"Four of a Kind", "FourKind", &SharedState::gPayFourKind, 4, {5}, kThousands, kMid},
            {"Full House.....", "FullHouse", &SharedState::gPayFullHouse, 3, {4}, kThousands,
             kNarrow},
            {"Flush/Straight", "Flush", &SharedState::gPayFlush, 2, {3, 2}, kThousands, kNarrow},
            {"Three of a Kind", "ThreeKind", &SharedState::gPayThreeKind, 1, {1}, kHundreds,
             kNarrow},
        }},
        .resultTexts = {"", "Three of a Kind", "Straight", "Flush", "Full House",
                        "Four of a Kind", "Straight Flush", "Five of a Kind",
                        "Royal Flush W/Wilds", "Four Deuces", "Natural Royal Flush"},
        .winFormats = {kHundreds, kHundreds, kHundreds, kHundreds, kThousands, kThousands,
                       kThousands, kThousands, kTenThousands, kTenThousands, kHundredThousands},
        .treasureCodes = {},
    };
}

GameDescription makeJacksOrBetter()
{
    return GameDescription{
        .game = Game::JacksOrBetter,
        .commandName = QStringLiteral("jacks"),
        .windowName = QStringLiteral("JBBoard"),
        .caption = QStringLiteral("Jacks or Better"),
        .title = QStringLiteral("Jacks or Better"),
        .titleRect = {4440, 120, 3735, 495},
        .subtitleName = QStringLiteral("Label10"),
        .subtitleText = QStringLiteral("Pays For Pair Jacks or More"),
        .subtitleRect = {4560, 600, 3495, 255},
        .tableColour = {0, 128, 128},
        .displayColour = {0, 192, 192},
        .helpExitLeft = 3855,
        .betLabelLeft = 360,
        .paytableHeight = 3975,
        .deckSize = 52,
        .specialRank = -1,
        .specialSuffix = {},
        .evaluate = evaluateWithoutWilds,
        .highestCode = 9,
        .rows = {{
            {"Royal Flush....", "Royal", &SharedState::gPayRoyal, 250, {9}, kTenThousands, kWide},
            {"Straight Flush.", "StraightF", &SharedState::gPayStraightF, 100, {8}, kTenThousands,
             kWide},
            {"Four of a Kind", "FourKind", &SharedState::gPayFourKind, 25, {7}, kThousands, kMid},
            {"Full House.....", "FullHouse", &SharedState::gPayFullHouse, 8, {6}, kThousands,
             kMid},
            {"Flush.............", "Flush", &SharedState::gPayFlush, 5, {5}, kThousands, kMid},
            {"Straight..........", "Straight", &SharedState::gPayStraight, 4, {4}, kHundreds,
             kNarrow},
            {"Three of a Kind", "ThreeKind", &SharedState::gPayThreeKind, 3, {3}, kHundreds,
             kNarrow},
            {"Two Pair........", "TwoPair", &SharedState::gPayTwoPair, 2, {2}, kHundreds, kNarrow},
            {"Jacks or Better", "Pair", &SharedState::gPayPair, 1, {1}, kPlain, kNarrow},
        }},
        .resultTexts = {"", "Pair of Kings", "Two Pair", "Three of a Kind", "Straight", "Flush",
                        "Full House", "Four of a Kind", "Straight Flush", "Royal Flush", ""},
        .winFormats = {kHundreds, kHundreds, kHundreds, kThousands, kThousands, kThousands,
                       kThousands, kTenThousands, kTenThousands, kHundredThousands, kHundreds},
        .treasureCodes = {},
    };
}

// Joker Wild and Treasure Trips share their rows' labels and boxes.
GameDescription makeJokerWild()
{
    return GameDescription{
        .game = Game::JokerWild,
        .commandName = QStringLiteral("joker"),
        .windowName = QStringLiteral("WJBoard"),
        .caption = QStringLiteral("Wild Joker"),
        .title = QStringLiteral("Joker Wild"),
        .titleRect = {4800, 120, 2775, 495},
        .subtitleName = QStringLiteral("Label3(1)"),
        .subtitleText = QStringLiteral("Deck Includes 1 Joker"),
        .subtitleRect = {4920, 600, 2775, 255},
        .tableColour = {128, 0, 0},
        .displayColour = {192, 0, 0},
        .helpExitLeft = 3855,
        .betLabelLeft = 360,
        .paytableHeight = 3375,
        .deckSize = 53,
        .specialRank = -1,
        .specialSuffix = {},
        .evaluate = evaluateJokerWild,
        .highestCode = 9,
        .rows = {{
            {"Five of a Kind.", "FiveKind", &SharedState::gPayFiveKind, 200, {9}, kTenThousands,
             kWide},
            {"Royal Flush....", "Royal", &SharedState::gPayRoyal, 100, {8}, kTenThousands, kWide},
            {"Straight Flush.", "StraightF", &SharedState::gPayStraightF, 50, {7}, kTenThousands,
             kWide},
            {"Four of a Kind", "FourKind", &SharedState::gPayFourKind, 15, {6}, kThousands, kMid},
            {"Full House.....", "FullHouse", &SharedState::gPayFullHouse, 10, {5}, kThousands,
             kMid},
            {"Flush.............", "Flush", &SharedState::gPayFlush, 5, {4}, kThousands, kMid},
            {"Straight..........", "Straight", &SharedState::gPayStraight, 3, {3}, kThousands,
             kNarrow},
            {"Three of a Kind", "ThreeKind", &SharedState::gPayThreeKind, 2, {2}, kHundreds,
             kNarrow},
            {"Two Pair/Aces", "TwoPair", &SharedState::gPayTwoPair, 1, {1}, kHundreds, kNarrow},
        }},
        .resultTexts = {"", "Two Pair", "Three of a Kind", "Straight", "Flush", "Full House",
                        "Four of a Kind", "Straight Flush", "Royal Flush", "Five of a Kind", ""},
        .winFormats = {kHundreds, kHundreds, kHundreds, kThousands, kThousands, kThousands,
                       kThousands, kTenThousands, kTenThousands, kTenThousands, kHundreds},
        .treasureCodes = {},
    };
}

GameDescription makeTreasureTrips()
{
    return GameDescription{
        .game = Game::TreasureTrips,
        .commandName = QStringLiteral("treasure"),
        .windowName = QStringLiteral("TTBoard"),
        .caption = QStringLiteral("Treasure Trips"),
        .title = QStringLiteral("Treasure Trips"),
        .titleRect = {4440, 120, 3735, 495},
        .subtitleName = QStringLiteral("Label10"),
        .subtitleText = QStringLiteral("Win Bonus for 3 or More 3's"),
        .subtitleRect = {4560, 600, 3495, 255},
        .tableColour = {0, 0, 128},
        .displayColour = {0, 255, 255},
        .helpExitLeft = 3855,
        .betLabelLeft = 360,
        .paytableHeight = 3375,
        .deckSize = 53,
        .specialRank = Card::kThree,
        .specialSuffix = QStringLiteral("T.gif"),
        .evaluate = evaluateTreasureTrips,
        .highestCode = 9,
        .rows = {{
            {"Five of a Kind.", "FiveKind", &SharedState::gPayFiveKind, 250, {9}, kTenThousands,
             kWide},
            {"Royal Flush....", "Royal", &SharedState::gPayRoyal, 100, {8}, kTenThousands, kWide},
            {"Straight Flush.", "StraightF", &SharedState::gPayStraightF, 50, {7}, kTenThousands,
             kWide},
            {"Four of a Kind", "FourKind", &SharedState::gPayFourKind, 15, {6}, kThousands, kMid},
            {"Full House.....", "FullHouse", &SharedState::gPayFullHouse, 8, {5}, kThousands,
             kMid},
            {"Flush.............", "Flush", &SharedState::gPayFlush, 5, {4}, kThousands, kMid},
            {"Straight..........", "Straight", &SharedState::gPayStraight, 3, {3}, kHundreds,
             kNarrow},
            {"Three of a Kind", "ThreeKind", &SharedState::gPayThreeKind, 1, {2}, kHundreds,
             kNarrow},
            {"Two Pair........", "TwoPair", &SharedState::gPayTwoPair, 1, {1}, kHundreds, kNarrow},
        }},
        .resultTexts = {"", "Two Pair", "Three of a Kind", "Straight", "Flush", "Full House",
                        "Four of a Kind", "Straight Flush", "Royal Flush", "Five of a Kind", ""},
        .winFormats = {kHundreds, kHundreds, kThousands, kThousands, kThousands, kThousands,
                       kThousands, kTenThousands, kTenThousands, kHundredThousands, kHundreds},
        .treasureCodes = {9, 6, 5, 2},
    };
}

const std::array<GameDescription, 4>& descriptions()
{
    static const std::array<GameDescription, 4> games = {
        makeDeucesWild(), makeJacksOrBetter(), makeJokerWild(), makeTreasureTrips()};
    return games;
}

} // namespace

const GameDescription& gameDescription(Game game)
{
    return descriptions()[static_cast<std::size_t>(game)];
}

const std::array<Game, 4>& allGames()
{
    static constexpr std::array<Game, 4> games = {Game::DeucesWild, Game::JacksOrBetter,
                                                  Game::JokerWild, Game::TreasureTrips};
    return games;
}

const GameDescription* gameByCommandName(QStringView name)
{
    for (const GameDescription& game : descriptions()) {
        if (game.commandName == name)
            return &game;
    }
    return nullptr;
}

QString GameDescription::announcement(int code, int pairRank, bool pairOfAces) const
{
    if (code < 0 || code > highestCode)
        return {};
    if (code == 1 && game == Game::JacksOrBetter) {
        switch (pairRank) {
        case Card::kAce:
            return QStringLiteral("Pair of Aces");
        case Card::kJack:
            return QStringLiteral("Pair of Jacks");
        case Card::kQueen:
            return QStringLiteral("Pair of Queens");
        default:
            return QStringLiteral("Pair of Kings");
        }
    }
    if (code == 1 && game == Game::JokerWild && pairOfAces)
        return QStringLiteral("Pair of Aces");
    return resultTexts[static_cast<std::size_t>(code)];
}

const PaytableRow* GameDescription::rowPaying(int code) const
{
    for (const PaytableRow& row : rows) {
        for (int paid : row.codes) {
            if (paid == code)
                return &row;
        }
    }
    return nullptr;
}

QString GameDescription::pictureFileName(CardCode code) const
{
    return Card::pictureFileName(code, specialRank, specialSuffix);
}

QStringView GameDescription::winFormat(int code) const
{
    if (code < 0 || code >= static_cast<int>(winFormats.size()))
        return MoneyFormat::kHundreds;
    return winFormats[static_cast<std::size_t>(code)];
}

bool GameDescription::runsTreasureHunt(int code) const
{
    return std::find(treasureCodes.begin(), treasureCodes.end(), code) != treasureCodes.end();
}

void SetPayAmounts(const GameDescription& game, SharedState& state)
{
    for (const PaytableRow& row : game.rows)
        state.*row.payAmount = state.gBet * row.multiplier;
}
