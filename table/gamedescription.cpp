#include "table/gamedescription.h"

#include "app/moneyformat.h"
#include "cards/evaluation.h"
#include "table/bonusfamily.h"
#include "table/resultlines.h"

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
    using namespace DeucesCode;
    // clang-format off
    const std::vector<ResultLine> results = {
        {NaturalRoyal,  "Natural Royal Flush", kHundredThousands},
        {FourDeuces,    "Four Deuces",         kTenThousands},
        {WildRoyal,     "Royal Flush W/Wilds", kTenThousands},
        {FiveKind,      "Five of a Kind",      kThousands},
        {StraightFlush, "Straight Flush",      kThousands},
        {FourKind,      "Four of a Kind",      kThousands},
        {FullHouse,     "Full House",          kThousands},
        {Flush,         "Flush",               kHundreds},
        {Straight,      "Straight",            kHundreds},
        {ThreeKind,     "Three of a Kind",     kHundreds},
    };
    // clang-format on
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
        .statCaptionAtZero = QStringLiteral("Stat"),
        .deckSize = 52,
        .specialRank = Card::kTwo,
        .specialSuffix = QStringLiteral("W.gif"),
        .evaluate = evaluateWithDeuces,
        .highestCode = NaturalRoyal,
        // clang-format off
        .rows = {
            {"Natural Royal", "NRoyal", &SharedState::gPayRoyal, 250, {NaturalRoyal},
             kTenThousands, kWide},
            {"Four Deuces...", "FourDeuces", &SharedState::gPayFourDeuces, 200, {FourDeuces},
             kTenThousands, kWide},
            {"Royal W/Wilds", "WRoyal", &SharedState::gPayWRoyal, 25, {WildRoyal},
             kThousands, kWide},
            {"Five of a Kind.", "FiveKind", &SharedState::gPayFiveKind, 16, {FiveKind},
             kTenThousands, kMid},
            {"Straight Flush.", "StraightF", &SharedState::gPayStraightF, 12, {StraightFlush},
             kTenThousands, kMid},
            {"Four of a Kind", "FourKind", &SharedState::gPayFourKind, 4, {FourKind},
             kThousands, kMid},
            {"Full House.....", "FullHouse", &SharedState::gPayFullHouse, 3, {FullHouse},
             kThousands, kNarrow},
            {"Flush/Straight", "Flush", &SharedState::gPayFlush, 2, {Flush, Straight},
             kThousands, kNarrow},
            {"Three of a Kind", "ThreeKind", &SharedState::gPayThreeKind, 1, {ThreeKind},
             kHundreds, kNarrow},
        },
        // clang-format on
        .resultTexts = textsByCode(results),
        .detailAnnouncements = {},
        .winFormats = winFormatsByCode(results),
        .treasureCodes = {},
    };
}

GameDescription makeJacksOrBetter()
{
    using namespace NaturalCode;
    // clang-format off
    const std::vector<ResultLine> results = {
        {RoyalFlush,    "Royal Flush",     kHundredThousands},
        {StraightFlush, "Straight Flush",  kTenThousands},
        {FourKind,      "Four of a Kind",  kTenThousands},
        {FullHouse,     "Full House",      kThousands},
        {Flush,         "Flush",           kThousands},
        {Straight,      "Straight",        kThousands},
        {ThreeKind,     "Three of a Kind", kThousands},
        {TwoPair,       "Two Pair",        kHundreds},
        {HighPair,      "Pair of Kings",   kHundreds}, // or a pair announcement
    };
    // clang-format on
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
        .statCaptionAtZero = QStringLiteral("Stats"),
        .deckSize = 52,
        .specialRank = -1,
        .specialSuffix = {},
        .evaluate = evaluateWithoutWilds,
        .highestCode = RoyalFlush,
        // clang-format off
        .rows = {
            {"Royal Flush....", "Royal", &SharedState::gPayRoyal, 250, {RoyalFlush},
             kTenThousands, kWide},
            {"Straight Flush.", "StraightF", &SharedState::gPayStraightF, 100, {StraightFlush},
             kTenThousands, kWide},
            {"Four of a Kind", "FourKind", &SharedState::gPayFourKind, 25, {FourKind},
             kThousands, kMid},
            {"Full House.....", "FullHouse", &SharedState::gPayFullHouse, 8, {FullHouse},
             kThousands, kMid},
            {"Flush.............", "Flush", &SharedState::gPayFlush, 5, {Flush},
             kThousands, kMid},
            {"Straight..........", "Straight", &SharedState::gPayStraight, 4, {Straight},
             kHundreds, kNarrow},
            {"Three of a Kind", "ThreeKind", &SharedState::gPayThreeKind, 3, {ThreeKind},
             kHundreds, kNarrow},
            {"Two Pair........", "TwoPair", &SharedState::gPayTwoPair, 2, {TwoPair},
             kHundreds, kNarrow},
            {"Jacks or Better", "Pair", &SharedState::gPayPair, 1, {HighPair},
             kPlain, kNarrow},
        },
        // clang-format on
        .resultTexts = textsByCode(results),
        // clang-format off
        .detailAnnouncements = {
            {.code = HighPair, .pairRank = Card::kAce,   .text = "Pair of Aces"},
            {.code = HighPair, .pairRank = Card::kJack,  .text = "Pair of Jacks"},
            {.code = HighPair, .pairRank = Card::kQueen, .text = "Pair of Queens"},
        },
        // clang-format on
        .winFormats = winFormatsByCode(results),
        .treasureCodes = {},
    };
}

// Joker Wild and Treasure Trips share their rows' labels and boxes.
GameDescription makeJokerWild()
{
    using namespace JokerCode;
    // clang-format off
    const std::vector<ResultLine> results = {
        {FiveKind,      "Five of a Kind",  kTenThousands},
        {RoyalFlush,    "Royal Flush",     kTenThousands},
        {StraightFlush, "Straight Flush",  kTenThousands},
        {FourKind,      "Four of a Kind",  kThousands},
        {FullHouse,     "Full House",      kThousands},
        {Flush,         "Flush",           kThousands},
        {Straight,      "Straight",        kThousands},
        {ThreeKind,     "Three of a Kind", kHundreds},
        {TwoPair,       "Two Pair",        kHundreds}, // or a pair announcement
    };
    // clang-format on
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
        .statCaptionAtZero = QStringLiteral("Stats"),
        .deckSize = 53,
        .specialRank = -1,
        .specialSuffix = {},
        .evaluate = evaluateJokerWild,
        .highestCode = FiveKind,
        // clang-format off
        .rows = {
            {"Five of a Kind.", "FiveKind", &SharedState::gPayFiveKind, 200, {FiveKind},
             kTenThousands, kWide},
            {"Royal Flush....", "Royal", &SharedState::gPayRoyal, 100, {RoyalFlush},
             kTenThousands, kWide},
            {"Straight Flush.", "StraightF", &SharedState::gPayStraightF, 50, {StraightFlush},
             kTenThousands, kWide},
            {"Four of a Kind", "FourKind", &SharedState::gPayFourKind, 15, {FourKind},
             kThousands, kMid},
            {"Full House.....", "FullHouse", &SharedState::gPayFullHouse, 10, {FullHouse},
             kThousands, kMid},
            {"Flush.............", "Flush", &SharedState::gPayFlush, 5, {Flush},
             kThousands, kMid},
            {"Straight..........", "Straight", &SharedState::gPayStraight, 3, {Straight},
             kThousands, kNarrow},
            {"Three of a Kind", "ThreeKind", &SharedState::gPayThreeKind, 2, {ThreeKind},
             kHundreds, kNarrow},
            {"Two Pair/Aces", "TwoPair", &SharedState::gPayTwoPair, 1, {TwoPair},
             kHundreds, kNarrow},
        },
        // clang-format on
        .resultTexts = textsByCode(results),
        .detailAnnouncements = {{.code = TwoPair, .pairOfAces = true, .text = "Pair of Aces"}},
        .winFormats = winFormatsByCode(results),
        .treasureCodes = {},
    };
}

GameDescription makeTreasureTrips()
{
    using namespace JokerCode;
    // clang-format off
    const std::vector<ResultLine> results = {
        {FiveKind,      "Five of a Kind",  kHundredThousands},
        {RoyalFlush,    "Royal Flush",     kTenThousands},
        {StraightFlush, "Straight Flush",  kTenThousands},
        {FourKind,      "Four of a Kind",  kThousands},
        {FullHouse,     "Full House",      kThousands},
        {Flush,         "Flush",           kThousands},
        {Straight,      "Straight",        kThousands},
        {ThreeKind,     "Three of a Kind", kThousands},
        {TwoPair,       "Two Pair",        kHundreds},
    };
    // clang-format on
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
        .statCaptionAtZero = QStringLiteral("Stat"),
        .deckSize = 53,
        .specialRank = Card::kThree,
        .specialSuffix = QStringLiteral("T.gif"),
        .evaluate = evaluateTreasureTrips,
        .highestCode = FiveKind,
        // clang-format off
        .rows = {
            {"Five of a Kind.", "FiveKind", &SharedState::gPayFiveKind, 250, {FiveKind},
             kTenThousands, kWide},
            {"Royal Flush....", "Royal", &SharedState::gPayRoyal, 100, {RoyalFlush},
             kTenThousands, kWide},
            {"Straight Flush.", "StraightF", &SharedState::gPayStraightF, 50, {StraightFlush},
             kTenThousands, kWide},
            {"Four of a Kind", "FourKind", &SharedState::gPayFourKind, 15, {FourKind},
             kThousands, kMid},
            {"Full House.....", "FullHouse", &SharedState::gPayFullHouse, 8, {FullHouse},
             kThousands, kMid},
            {"Flush.............", "Flush", &SharedState::gPayFlush, 5, {Flush},
             kThousands, kMid},
            {"Straight..........", "Straight", &SharedState::gPayStraight, 3, {Straight},
             kHundreds, kNarrow},
            {"Three of a Kind", "ThreeKind", &SharedState::gPayThreeKind, 1, {ThreeKind},
             kHundreds, kNarrow},
            {"Two Pair........", "TwoPair", &SharedState::gPayTwoPair, 1, {TwoPair},
             kHundreds, kNarrow},
        },
        // clang-format on
        .resultTexts = textsByCode(results),
        .detailAnnouncements = {},
        .winFormats = winFormatsByCode(results),
        // The classes that can hold three 3s.
        .treasureCodes = {FiveKind, FourKind, FullHouse, ThreeKind},
    };
}

// The main menu's four, then the bonus poker family.
const std::vector<GameDescription>& descriptions()
{
    static const std::vector<GameDescription> games = [] {
        const GameDescription jacks = makeJacksOrBetter();
        std::vector<GameDescription> made = {makeDeucesWild(), jacks, makeJokerWild(),
                                             makeTreasureTrips()};
        for (GameDescription& family : makeBonusFamily(jacks))
            made.push_back(std::move(family));
        return made;
    }();
    return games;
}

} // namespace

const GameDescription& gameDescription(Game game)
{
    const auto& games = descriptions();
    const auto found = std::find_if(games.begin(), games.end(),
                                    [game](const GameDescription& d) { return d.game == game; });
    Q_ASSERT(found != games.end());
    return *found;
}

const std::array<Game, 4>& allGames()
{
    static constexpr std::array<Game, 4> games = {Game::DeucesWild, Game::JacksOrBetter,
                                                  Game::JokerWild, Game::TreasureTrips};
    return games;
}

const std::array<Game, 5>& bonusFamily()
{
    static constexpr std::array<Game, 5> games = {Game::BonusPoker, Game::DoubleBonus,
                                                  Game::DoubleDoubleBonus, Game::BonusPokerDeluxe,
                                                  Game::TripleDoubleBonus};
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

bool DetailAnnouncement::fits(const HandResult& result) const
{
    if (result.code != code)
        return false;
    if (pairOfAces)
        return result.pairOfAces;
    const auto fitsRank = [](int asked, int given) { return asked < 0 || asked == given; };
    return fitsRank(pairRank, result.pairRank) && fitsRank(fourRank, result.fourRank) &&
           fitsRank(kickerRank, result.kickerRank);
}

QString GameDescription::announcement(const HandResult& result) const
{
    if (result.code < kNoWin || result.code > highestCode)
        return {};
    for (const DetailAnnouncement& detail : detailAnnouncements) {
        if (detail.fits(result))
            return detail.text;
    }
    return resultTexts[static_cast<std::size_t>(result.code)];
}

QString PaytableRow::nameOf(QString label)
{
    while (label.endsWith(u'.'))
        label.chop(1);
    return label;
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
    for (const PaytableRow& row : game.rows) {
        if (row.payAmount)
            state.*row.payAmount = state.gBet * row.multiplier;
    }
}
