#include "analysis/strategycard.h"

#include "analysis/drawtable.h"
#include "analysis/strategydeals.h"
#include "analysis/strategyevaluation.h"
#include "analysis/strategygenerator.h"
#include "table/gamedescription.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace {

QString percent(double fraction)
{
    return QString::number(fraction * 100, 'f', 6);
}

// How often a rule decides in the text's comments: "1 in 9", "1 in -" where it never does.
QString cycleNumber(double probability)
{
    return probability > 0 ? QString::number(std::llround(1 / probability)) : QStringLiteral("-");
}

QString cardsText(const Hand& hand, int mask, QString (*cardText)(CardCode))
{
    QStringList cards;
    for (int slot = 0; slot < 5; ++slot) {
        if (mask & (1 << slot))
            cards << cardText(hand[std::size_t(slot)]);
    }
    return cards.isEmpty() ? QStringLiteral("-") : cards.join(QLatin1Char(' '));
}

} // namespace

StrategyCard::StrategyCard(const GameDescription& description, const PayScale& pays,
                           Strategy strategy)
    : m_description(description), m_pays(pays), m_game(StrategyGame::of(description)),
      m_strategy(std::move(strategy)), m_matcher(m_game, m_strategy)
{
}

std::shared_ptr<const StrategyCard> StrategyCard::generate(const GameDescription& game,
                                                           const PayScale& pays, int lines,
                                                           int workers, std::stop_token stop)
{
    const DrawTable table(game.deckSize, game.evaluate, workers);
    const StrategyDeals deals(table, pays, workers, stop);
    StrategyGenerator generator(deals, StrategyGame::of(game), workers, stop);
    std::optional<Strategy> strategy = generator.generate(lines);
    if (!strategy)
        return nullptr;
    std::shared_ptr<StrategyCard> card(new StrategyCard(game, pays, std::move(*strategy)));
    card->takeFigures(deals, workers);
    return card;
}

std::shared_ptr<const StrategyCard> StrategyCard::read(QStringView text,
                                                       const GameDescription& game,
                                                       const PayScale& pays, int workers,
                                                       QString& error)
{
    std::optional<Strategy> strategy = Strategy::read(text, StrategyGame::of(game), error);
    if (!strategy)
        return nullptr;
    std::shared_ptr<StrategyCard> card(new StrategyCard(game, pays, std::move(*strategy)));
    const DrawTable table(game.deckSize, game.evaluate, workers);
    const StrategyDeals deals(table, pays, workers);
    card->takeFigures(deals, workers);
    return card;
}

void StrategyCard::takeFigures(const StrategyDeals& deals, int workers)
{
    const StrategyEvaluation figures(deals, m_game, m_strategy, workers);
    m_return = figures.returnToPlayer();
    m_optimal = figures.optimalReturn();
    for (int rule = 0; rule < static_cast<int>(m_strategy.rules.size()); ++rule) {
        m_lines.push_back({m_strategy.rules[std::size_t(rule)].text(m_game), figures.decides(rule),
                           figures.cost(rule)});
    }
    for (const StrategyEvaluation::Costly& costly : figures.costliest()) {
        const StrategyDeals::Deal& deal = deals.deals()[std::size_t(costly.deal)];
        m_costliest.push_back(
            {deal.cards, costly.held, costly.rule, deal.best, deal.orbit,
             figures.returnOf(costly.cost) * double(deals.dealCount()) / double(deal.orbit)});
    }
}

QString StrategyCard::cycle(double decides)
{
    return decides > 0 ? QStringLiteral("1 in %1").arg(std::llround(1.0 / decides))
                       : QStringLiteral("never");
}

StrategyMatcher::Decision StrategyCard::decide(const Hand& dealt) const
{
    return m_matcher.decide(dealt);
}

int StrategyCard::ruleOf(const Hand& dealt, int heldSlots) const
{
    return m_matcher.ruleOf(dealt, heldSlots);
}

int StrategyCard::bestRule(const Hand& dealt, const std::array<HoldChoice, 32>& ranking) const
{
    return m_matcher.bestRule(dealt, ranking);
}

QString StrategyCard::ruleText(int rule) const
{
    if (rule < 0 || rule >= static_cast<int>(m_lines.size()))
        return QStringLiteral("no rule");
    return QStringLiteral("rule %1, %2").arg(rule + 1).arg(m_lines[std::size_t(rule)].words);
}

QString StrategyCard::heading(const QString& what) const
{
    return QStringLiteral("%1 (pays %2): %3, %4 rules")
        .arg(m_description.title, m_pays.listText(m_description), what)
        .arg(m_lines.size());
}

QString StrategyCard::text(const QString& heading, QString (*cardText)(CardCode)) const
{
    QString out = QStringLiteral("# ") + heading + u'\n';
    if (m_strategy.discardAdded)
        out += QStringLiteral(
            "# the file ends without \"Discard everything\": read as if it ended with it\n");
    for (std::size_t rule = 0; rule < m_lines.size(); ++rule) {
        const Line& line = m_lines[rule];
        out += QStringLiteral("%1  # %2  1 in %3  cost %4 points\n")
                   .arg(line.words, -StrategyRule::kLongest)
                   .arg(rule + 1, 2)
                   .arg(cycleNumber(line.decides), -9)
                   .arg(percent(line.cost));
    }
    out += QStringLiteral("# return %1%, optimal %2%, difference %3 points\n")
               .arg(percent(m_return), percent(m_optimal), percent(m_optimal - m_return));
    if (!cardText || m_costliest.empty())
        return out;
    out += QStringLiteral("# the suit classes where the strategy costs the most in all:\n"
                          "#   hand; strategy's hold (rule); best hold; cost per deal in bets; "
                          "deals\n");
    for (const Costly& costly : m_costliest) {
        out += QStringLiteral("#   %1; %2 (%3); %4; %5; %6\n")
                   .arg(cardsText(costly.cards, 31, cardText),
                        cardsText(costly.cards, costly.held, cardText))
                   .arg(costly.rule + 1)
                   .arg(cardsText(costly.cards, costly.best, cardText),
                        QString::number(costly.costPerDeal, 'f', 6))
                   .arg(costly.deals);
    }
    return out;
}
