#include "analysis/strategygame.h"

#include "analysis/strategyrule.h"
#include "cards/evaluation.h"
#include "table/gamedescription.h"

#include <map>
#include <mutex>

namespace {

constexpr unsigned rankBit(int rank)
{
    return 1u << rank;
}

// The keys of the game's words, made once per game: building the vocabulary writes every
// rule's text.
std::shared_ptr<const QSet<std::uint64_t>> wordedKeysOf(Game game, const StrategyGame& words)
{
    static std::mutex guard;
    static std::map<Game, std::shared_ptr<const QSet<std::uint64_t>>> made;
    const std::lock_guard lock(guard);
    std::shared_ptr<const QSet<std::uint64_t>>& keys = made[game];
    if (!keys) {
        auto set = std::make_shared<QSet<std::uint64_t>>();
        for (const StrategyRule& rule : StrategyRule::vocabulary(words))
            set->insert(rule.key());
        set->insert(StrategyRule::discard().key());
        keys = std::move(set);
    }
    return keys;
}

} // namespace

StrategyGame StrategyGame::of(const GameDescription& game)
{
    StrategyGame result;
    result.title = game.title;
    result.evaluate = game.evaluate;
    switch (game.game) {
    case Game::JacksOrBetter:
    case Game::BonusPoker:
    case Game::DoubleBonus:
    case Game::DoubleDoubleBonus:
    case Game::BonusPokerDeluxe:
    case Game::TripleDoubleBonus:
        // The bonus poker family speaks of its hands in Jacks or Better's words, read by
        // that game's evaluation: the family's own codes tell apart what its fours pay,
        // not what the hands are. Its words of low ranks and kickers say what the codes
        // tell apart.
        result.evaluate = evaluateWithoutWilds;
        result.highRanks = rankBit(Card::kAce) | rankBit(Card::kJack) | rankBit(Card::kQueen) |
                           rankBit(Card::kKing);
        result.lowPair = true;
        result.highPairRow = true;
        result.lowFours = game.game != Game::JacksOrBetter && game.game != Game::BonusPokerDeluxe;
        result.lowKickers =
            game.game == Game::DoubleDoubleBonus || game.game == Game::TripleDoubleBonus;
        result.made = {{NaturalCode::RoyalFlush, QStringLiteral("Royal Flush"), 0, 0},
                       {NaturalCode::StraightFlush, QStringLiteral("Straight Flush"), 0, 0},
                       {NaturalCode::FullHouse, QStringLiteral("Full House"), 0, 0},
                       {NaturalCode::Flush, QStringLiteral("Flush"), 0, 0},
                       {NaturalCode::Straight, QStringLiteral("Straight"), 0, 0}};
        break;
    case Game::DeucesWild:
        result.wild = Wild::Deuces;
        result.made = {{DeucesCode::NaturalRoyal, QStringLiteral("Natural Royal Flush"), 0, 0},
                       {DeucesCode::WildRoyal, QStringLiteral("Wild Royal Flush"), 1, 3},
                       {DeucesCode::FiveKind, QStringLiteral("Five of a Kind"), 1, 3},
                       {DeucesCode::StraightFlush, QStringLiteral("Straight Flush"), 0, 3},
                       {DeucesCode::FullHouse, QStringLiteral("Full House"), 0, 1},
                       {DeucesCode::Flush, QStringLiteral("Flush"), 0, 3},
                       {DeucesCode::Straight, QStringLiteral("Straight"), 0, 3}};
        break;
    case Game::JokerWild:
    case Game::TreasureTrips:
        result.wild = Wild::Joker;
        if (game.game == Game::JokerWild) {
            result.highRanks = rankBit(Card::kAce);
            result.lowPair = true;
        }
        result.made = {{JokerCode::FiveKind, QStringLiteral("Five of a Kind"), 1, 1},
                       {JokerCode::RoyalFlush, QStringLiteral("Royal Flush"), 0, 1},
                       {JokerCode::StraightFlush, QStringLiteral("Straight Flush"), 0, 1},
                       {JokerCode::FullHouse, QStringLiteral("Full House"), 0, 1},
                       {JokerCode::Flush, QStringLiteral("Flush"), 0, 1},
                       {JokerCode::Straight, QStringLiteral("Straight"), 0, 1}};
        break;
    }
    result.wordedKeys = wordedKeysOf(game.game, result);
    return result;
}

QString StrategyGame::wildSuffix(int wilds) const
{
    static const char* const deuces[] = {" with no Deuce", " with one Deuce", " with two Deuces",
                                         " with three Deuces", " with four Deuces"};
    if (wild == Wild::Deuces)
        return QLatin1String(deuces[wilds]);
    if (wild == Wild::Joker)
        return wilds ? QStringLiteral(" with the Joker") : QStringLiteral(" with no Joker");
    return {};
}

const StrategyGame::Made* StrategyGame::madeOf(int code) const
{
    for (const Made& hand : made) {
        if (hand.code == code)
            return &hand;
    }
    return nullptr;
}
