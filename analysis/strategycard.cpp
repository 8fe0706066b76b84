/*
 * Makes a strategy card, either by searching for a strategy or by reading one from text, and
 * writes it out again. Both ways build the table of draws and the values of all deals, construct
 * the card from its rules, and then call takeFigures() once to fill the lines, wild card groups,
 * returns and costliest classes. After that the card is handed out as const, and the remaining
 * methods only look things up or format them. Rule numbers are zero-based inside and one-based in
 * text.
 */
#include "analysis/strategycard.h"

#include "analysis/drawtable.h"
#include "analysis/strategydeals.h"
#include "analysis/strategyevaluation.h"
#include "analysis/strategygenerator.h"
#include "analysis/strategyplainness.h"
#include "table/gamedescription.h"

#include <QStringList>

#include <algorithm>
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
    // Rounded to the nearest whole number: 0.3 gives 1 / 0.3 = 3.33, so "3". The test also keeps
    // zero out of the division.
    return probability > 0 ? QString::number(std::llround(1 / probability)) : QStringLiteral("-");
}

// The cards of an example as a player reads them: wild cards first, then by rank, the Ace
// highest.
void sortForReading(std::vector<CardCode>& cards, const StrategyGame& game)
{
    // Four places per rank leave room for the suit, which settles equal ranks. An Ace counts 14 *
    // 4 = 56 plus its suit, so the 100 of a wild card stays above every natural card.
    const auto order = [&](CardCode card) {
        if (game.isWild(card))
            return 100 + Card::suitOf(card);
        const int rank = Card::rankOf(card);
        return (rank == Card::kAce ? 14 : rank + 1) * 4 + Card::suitOf(card);
    };
    std::sort(cards.begin(), cards.end(),
              [&](CardCode a, CardCode b) { return order(a) > order(b); });
}

// Of the rules that take a made hand or any better one: whether one names the hand made.
bool takesAnyBetter(const StrategyRule& rule)
{
    using Kind = StrategyRule::Kind;
    return (rule.orBetter &&
            (rule.kind == Kind::Made || rule.kind == Kind::Group || rule.kind == Kind::TwoPair)) ||
           (rule.kind == Kind::Royal && rule.orMore == 2);
}

// Bit n of the mask picks slot n. An empty mask gives "-", so that a column of the costliest list
// is never blank.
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

// The matcher is built from the members m_game and m_strategy, not from the parameter, which has
// been moved from by then; the class must go on declaring both before m_matcher. The description
// is kept by reference and has to outlive the card.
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
    std::optional<Strategy> searched = generator.generate(lines);
    // An empty result ends the work here, as it does after the plainer wording below, so no card
    // is made from a search that was stopped.
    if (!searched)
        return nullptr;
    // The same play in words easier to learn.
    std::optional<Strategy> strategy =
        StrategyPlainness(deals, StrategyGame::of(game), workers).plain(*searched, stop);
    if (!strategy)
        return nullptr;
    // The constructor is private, out of reach of std::make_shared, hence the plain new.
    std::shared_ptr<StrategyCard> card(new StrategyCard(game, pays, std::move(*strategy)));
    card->takeFigures(deals, workers);
    return card;
}

std::shared_ptr<const StrategyCard> StrategyCard::read(QStringView text,
                                                       const GameDescription& game,
                                                       const PayScale& pays, int workers,
                                                       QString& error)
{
    // The text is read before the tables are built, so a refused one costs none of the evaluation.
    std::optional<Strategy> strategy = Strategy::read(text, StrategyGame::of(game), error);
    if (!strategy)
        return nullptr;
    std::shared_ptr<StrategyCard> card(new StrategyCard(game, pays, std::move(*strategy)));
    const DrawTable table(game.deckSize, game.evaluate, workers);
    const StrategyDeals deals(table, pays, workers);
    card->takeFigures(deals, workers);
    return card;
}

// Appends to the card's lists, so it may run only once per card. The lines are filled first, in
// the order of the rules, because the groups below count on both having the same indices.
void StrategyCard::takeFigures(const StrategyDeals& deals, int workers)
{
    const StrategyEvaluation figures(deals, m_game, m_strategy, workers);
    m_return = figures.returnToPlayer();
    m_optimal = figures.optimalReturn();
    // Rearranges a deal for display: the matcher decides on the canonical cards as they stand, and
    // only then are the kept and the thrown cards sorted apart. The mask of the original slots no
    // longer applies after that.
    const auto exampleOf = [&](int deal) {
        const Hand& cards = deals.deals()[std::size_t(deal)].cards;
        const int held = m_matcher.decideCanonical(cards).held;
        std::vector<CardCode> kept;
        std::vector<CardCode> discarded;
        for (int slot = 0; slot < 5; ++slot)
            (held & (1 << slot) ? kept : discarded).push_back(cards[std::size_t(slot)]);
        sortForReading(kept, m_game);
        sortForReading(discarded, m_game);
        Example example;
        std::copy(kept.begin(), kept.end(), example.cards.begin());
        std::copy(discarded.begin(), discarded.end(), example.cards.begin() + kept.size());
        // The kept cards now fill the lowest slots, so the mask is that many low bits: three kept
        // give (1 << 3) - 1 = 7, none give 0 and five give 31.
        example.held = (1 << kept.size()) - 1;
        return example;
    };
    for (int rule = 0; rule < static_cast<int>(m_strategy.rules.size()); ++rule) {
        Line line;
        line.words = m_strategy.rules[std::size_t(rule)].text(m_game);
        line.decides = figures.decides(rule);
        line.cost = figures.cost(rule);
        // Of the examples by wild cards, the one of the most deals.
        int example = -1;
        // A negative entry means no deal for that number of wild cards. The comparison is strict,
        // so the earlier example stays on a tie.
        for (int deal : figures.rules()[std::size_t(rule)].examples) {
            if (deal >= 0 && (example < 0 || deals.deals()[std::size_t(deal)].orbit >
                                                 deals.deals()[std::size_t(example)].orbit))
                example = deal;
        }
        if (example >= 0)
            line.example = exampleOf(example);
        m_lines.push_back(line);
    }
    // From the most wild cards down to none. The second condition keeps a game without wild cards
    // from getting a single group that merely repeats the card.
    for (int wilds = m_game.mostWilds(); wilds >= 0 && m_game.mostWilds() > 0; --wilds) {
        WildGroup group{wilds, {}, {}};
        for (int rule = 0; rule < static_cast<int>(m_lines.size()); ++rule) {
            // The examples are indexed by the number of wild cards, so an entry here also tells
            // that the rule decides some deal with that many.
            const int deal = figures.rules()[std::size_t(rule)].examples[std::size_t(wilds)];
            if (deal >= 0) {
                // Both lists grow together: text() pairs them by index.
                group.rules.push_back(rule);
                group.examples.push_back(exampleOf(deal));
            }
        }
        if (!group.rules.empty())
            m_byWild.push_back(group);
    }
    // returnOf() spreads a class's cost over all deals; multiplying by their number and dividing
    // by the class's own gives the cost of one such deal. A share of 0.00001 among 2,598,960
    // deals, for a class of 24, is about 1.08 bets.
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

// Takes the zero-based index, so 8 reads "rule 9"; -1 or an index past the last line is "no rule".
QString StrategyCard::ruleText(int rule) const
{
    if (rule < 0 || rule >= static_cast<int>(m_lines.size()))
        return QStringLiteral("no rule");
    return QStringLiteral("rule %1, %2").arg(rule + 1).arg(m_lines[std::size_t(rule)].words);
}

QString StrategyCard::ruleText(int rule, const Hand& dealt, int heldSlots) const
{
    // Leaves before the strategy's rules are indexed, since a hold that follows no rule arrives as
    // -1.
    if (rule < 0 || rule >= static_cast<int>(m_lines.size()))
        return ruleText(rule);
    const QString words = ruleText(rule);
    const StrategyRule& pattern = m_strategy.rules[std::size_t(rule)];
    // A straight flush held whole, not the four to a royal flush of the same rule.
    if (!takesAnyBetter(pattern) || (pattern.kind == StrategyRule::Kind::Royal && heldSlots != 31))
        return words;
    // The whole dealt hand is evaluated, not just the held cards. Where it wins nothing there is
    // no hand to name and the plain words stand.
    const HandResult made = m_description.evaluate(dealt);
    if (made.code == kNoWin)
        return words;
    return words + QStringLiteral(": ") + m_description.announcement(made);
}

// With nothing held the text is the parenthesis alone; with all five held there is no parenthesis.
QString StrategyCard::exampleText(const Example& example, QString (*cardText)(CardCode))
{
    QStringList words;
    QStringList thrown;
    for (int slot = 0; slot < 5; ++slot)
        (example.held & (1 << slot) ? words : thrown) << cardText(example.cards[std::size_t(slot)]);
    if (!thrown.isEmpty())
        words << u'(' + thrown.join(u' ') + u')';
    return words.join(u' ');
}

QString StrategyCard::wildHeading(int wilds) const
{
    // " with one Deuce": "One Deuce".
    QString heading = m_game.wildSuffix(wilds).mid(QStringLiteral(" with ").size());
    // A suffix no longer than " with " leaves an empty string, which has no first letter to
    // change.
    if (!heading.isEmpty())
        heading[0] = heading[0].toUpper();
    return heading;
}

QString StrategyCard::heading(const QString& what) const
{
    return QStringLiteral("%1 (pays %2): %3, %4 rules")
        .arg(m_description.title, m_pays.listText(m_description), what)
        .arg(m_lines.size());
}

// Whatever is not a rule stands behind "#", so Strategy::read() passes over it. The heading gets
// only one "#" and therefore has to be a single line. view.cardText must be set when examples or
// costliest is, because both call it.
QString StrategyCard::text(const QString& heading, const StrategyTextView& view) const
{
    QString out = QStringLiteral("# ") + heading + u'\n';
    if (m_strategy.discardAdded)
        out += QStringLiteral(
            "# the file ends without \"Discard everything\": read as if it ended with it\n");
    // The negative width pads the words on the right to the longest rule's length, which lines up
    // the comments.
    const auto ruleLine = [&](int rule, const std::optional<Example>& example) {
        const Line& line = m_lines[std::size_t(rule)];
        QString text = QStringLiteral("%1  # %2  1 in %3  cost %4 points")
                           .arg(line.words, -StrategyRule::kLongest)
                           .arg(rule + 1, 2)
                           .arg(cycleNumber(line.decides), -9)
                           .arg(percent(line.cost));
        if (view.examples && example)
            text += QStringLiteral("  e.g. ") + exampleText(*example, view.cardText);
        return text + u'\n';
    };
    // In a group a rule keeps its number on the card, and its frequency and cost are still those
    // over all deals, not over the group's.
    if (view.byWild && !m_byWild.empty()) {
        for (const WildGroup& group : m_byWild) {
            out += QStringLiteral("# %1:\n").arg(wildHeading(group.wilds));
            for (std::size_t i = 0; i < group.rules.size(); ++i)
                out += ruleLine(group.rules[i], group.examples[i]);
        }
    } else {
        for (int rule = 0; rule < static_cast<int>(m_lines.size()); ++rule)
            out += ruleLine(rule, m_lines[std::size_t(rule)].example);
    }
    out += QStringLiteral("# return %1%, optimal %2%, difference %3 points\n")
               .arg(percent(m_return), percent(m_optimal), percent(m_optimal - m_return));
    if (!view.costliest || m_costliest.empty())
        return out;
    QString (*cardText)(CardCode) = view.cardText;
    out += QStringLiteral("# the suit classes where the strategy costs the most in all:\n"
                          "#   hand; strategy's hold (rule); best hold; cost per deal in bets; "
                          "deals\n");
    for (const Costly& costly : m_costliest) {
        // The mask 31 shows all five cards. Text and numbers go in by separate arg() calls, each
        // filling the lowest markers left, so their order must follow the columns.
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
