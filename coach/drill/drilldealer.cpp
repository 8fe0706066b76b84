#include "coach/drill/drilldealer.h"

#include "analysis/suitsymmetry.h"
#include "cards/cardnotation.h"
#include "cards/randomsource.h"

#include <QSet>

#include <algorithm>
#include <cmath>

DrillDealer::DrillDealer(const DrillDeals& deals, RandomSource& random)
    : m_deals(deals), m_random(random)
{
}

template <typename Fits> const DrillDealer::Pool& DrillDealer::pool(const QString& key, Fits fits)
{
    const auto found = m_pools.constFind(key);
    if (found != m_pools.constEnd())
        return *found;
    Pool pool;
    std::int64_t sum = 0;
    const std::vector<DrillDeals::Deal>& deals = m_deals.deals();
    for (int i = 0; i < int(deals.size()); ++i) {
        if (!fits(deals[std::size_t(i)]))
            continue;
        sum += deals[std::size_t(i)].orbit;
        pool.deals.push_back(i);
        pool.upTo.push_back(sum);
    }
    return *m_pools.insert(key, std::move(pool));
}

std::optional<Hand> DrillDealer::draw(const Pool& pool)
{
    if (pool.deals.empty())
        return std::nullopt;
    const auto target = static_cast<std::int64_t>(
        std::floor(m_random.nextUniform() * static_cast<double>(pool.upTo.back())));
    const auto at = std::upper_bound(pool.upTo.begin(), pool.upTo.end(), target);
    const std::size_t index = std::min(std::size_t(at - pool.upTo.begin()), pool.deals.size() - 1);
    return dealtFrom(m_deals.deals()[std::size_t(pool.deals[index])]);
}

Hand DrillDealer::dealtFrom(const DrillDeals::Deal& deal)
{
    const std::array<int, 4>& renaming = SuitSymmetry::allPermutations()[std::size_t(
        m_random.nextBelow(int(SuitSymmetry::allPermutations().size())))];
    Hand hand{};
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        const CardCode card = deal.cards[slot];
        hand[slot] = card == Card::kJoker ? card
                                          : Card::codeOf(Card::rankOf(card),
                                                         renaming[std::size_t(Card::suitOf(card))]);
    }
    for (int slot = int(hand.size()) - 1; slot > 0; --slot)
        std::swap(hand[std::size_t(slot)], hand[std::size_t(m_random.nextBelow(slot + 1))]);
    return hand;
}

std::optional<Hand> DrillDealer::forConfusion(const Confusion& confusion)
{
    const int best = int(m_deals.ruleTexts().indexOf(confusion.best));
    const int played =
        confusion.played.isEmpty() ? -1 : int(m_deals.ruleTexts().indexOf(confusion.played));
    if (best < 0 || best >= DrillDeals::kMostRules || played >= DrillDeals::kMostRules ||
        (!confusion.played.isEmpty() && played < 0))
        return std::nullopt;
    const std::uint64_t bestBit = std::uint64_t{1} << best;
    const std::uint64_t playedBit = played < 0 ? 0 : std::uint64_t{1} << played;
    const QString key = QStringLiteral("confusion %1 %2").arg(best).arg(played);
    return draw(pool(key, [&](const DrillDeals::Deal& deal) {
        // The best rule: the first whose hold is a best one.
        const bool bestFollows = deal.asBest != 0 && (deal.asBest & (0 - deal.asBest)) == bestBit;
        return bestFollows &&
               (played < 0 || ((deal.fits & playedBit) && !(deal.asBest & playedBit)));
    }));
}

std::optional<Hand> DrillDealer::closeCall(double margin)
{
    const QString key = QStringLiteral("close %1").arg(margin);
    return draw(pool(key, [&](const DrillDeals::Deal& deal) {
        return deal.gapBets > 0 && deal.gapBets < margin;
    }));
}

std::optional<Hand> DrillDealer::decidedBy(int rule)
{
    if (rule < 0 || rule >= DrillDeals::kMostRules)
        return std::nullopt;
    const std::uint64_t bit = std::uint64_t{1} << rule;
    return draw(pool(QStringLiteral("rule %1").arg(rule), [&](const DrillDeals::Deal& deal) {
        return (deal.fits & (0 - deal.fits)) == bit;
    }));
}

Hand DrillDealer::random()
{
    return *draw(pool(QStringLiteral("random"), [](const DrillDeals::Deal&) { return true; }));
}

std::optional<Hand> DrillDealer::parseTyped(QStringView text, int deckSize, QString& error)
{
    const QList<QStringView> tokens = text.split(u' ', Qt::SkipEmptyParts);
    if (tokens.size() != 5) {
        error =
            QStringLiteral("Type five cards, such as Ah Kh Qh Jh 9s: %1 given.").arg(tokens.size());
        return std::nullopt;
    }
    Hand hand{};
    QSet<CardCode> seen;
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        const QString token = tokens[qsizetype(slot)].toString();
        const std::optional<CardCode> card = CardNotation::parse(token.toStdString());
        if (!card || CardNotation::isCode(token.toStdString())) {
            error = QStringLiteral("\"%1\" is not a card: write a rank and a suit, such as Qh "
                                   "or 10s%2.")
                        .arg(token,
                             deckSize > 52 ? QStringLiteral(", or Jk for the joker") : QString());
            return std::nullopt;
        }
        if (*card >= deckSize) {
            error = QStringLiteral("There is no joker in this game.");
            return std::nullopt;
        }
        if (seen.contains(*card)) {
            error = QStringLiteral("%1 is there twice: the deck has one of each card.").arg(token);
            return std::nullopt;
        }
        seen.insert(*card);
        hand[slot] = *card;
    }
    error.clear();
    return hand;
}
