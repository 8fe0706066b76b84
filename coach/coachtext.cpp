#include "coach/coachtext.h"

#include "app/moneyformat.h"
#include "cards/cardname.h"
#include "coach/judgedhand.h"

#include <QStringList>

namespace {

QStringList heldNames(const Hand& dealt, int heldSlots, QString (*name)(CardCode))
{
    QStringList names;
    for (std::size_t slot = 0; slot < dealt.size(); ++slot) {
        if (heldSlots & (1 << slot))
            names << name(dealt[slot]);
    }
    return names;
}

const QString kDrawFive = QStringLiteral("Draw five");

} // namespace

namespace CoachText {

QString heldCards(const Hand& dealt, int heldSlots)
{
    const QStringList names = heldNames(dealt, heldSlots, shortCardName);
    return names.isEmpty() ? kDrawFive : names.join(u' ');
}

QString heldCardsSpoken(const Hand& dealt, int heldSlots)
{
    const QStringList names = heldNames(dealt, heldSlots, cardName);
    return names.isEmpty() ? kDrawFive : names.join(QStringLiteral(", "));
}

QString hand(const Hand& cards)
{
    return heldNames(cards, 0b11111, shortCardName).join(u' ');
}

QString bets(double bets)
{
    return QString::number(bets, 'f', 4);
}

QString money(Money amount)
{
    return MoneyFormat::format(amount, MoneyFormat::kWinLoss);
}

QString percent(double perBet)
{
    return QString::number(perBet * 100.0, 'f', 2) + u'%';
}

QString cost(double bets, Money money, int hands, bool spoken)
{
    QString text =
        QStringLiteral("%1 bets (%2)").arg(CoachText::bets(bets), CoachText::money(money));
    if (hands > 1)
        text.prepend(QString::number(hands) +
                     (spoken ? QStringLiteral(" times ") : QStringLiteral(" \u00d7 ")));
    return text;
}

QString spokenRow(const Hand& dealt, int heldSlots, double value)
{
    return QStringLiteral("%1: %2 bets").arg(heldCardsSpoken(dealt, heldSlots), bets(value));
}

namespace {

// "Four to a Flush" of "rule 9, Four to a Flush".
QString ruleWords(const QString& ruleText)
{
    return ruleText.section(QStringLiteral(", "), 1);
}

// The verdict as shown, or with the cards of its holds in words as a screen reader says it:
// the same sentence.
QString verdictNaming(const JudgedHand& hand, bool spoken)
{
    QString (*cards)(const Hand&, int) = spoken ? heldCardsSpoken : heldCards;
    QString text;
    switch (hand.verdict) {
    case Verdict::BestPlay:
        text = QStringLiteral("Best play");
        break;
    case Verdict::EqualToBest:
        text = QStringLiteral("Best play (equal to the best)");
        break;
    case Verdict::Mistake:
        text = QStringLiteral("Mistake: cost ") +
               cost(hand.costBets(), hand.cost(), hand.hands, spoken);
        break;
    }
    if (!hand.ruled)
        return text;
    if (hand.verdict != Verdict::Mistake) {
        // A hold worth the best is named by its own rule; where it has none, by the rule of
        // the best play it equals.
        if (hand.playedRule >= 0 || hand.bestRule < 0)
            text += QStringLiteral(": %1.").arg(hand.playedRuleText);
        else
            text += QStringLiteral(": no rule, worth as much as %1.").arg(hand.bestRuleText);
    } else if (hand.playedRule < 0) {
        text += QStringLiteral(". Best play: %1.").arg(hand.bestRuleText);
    } else if (hand.bestRule >= 0 && hand.bestRule < hand.playedRule) {
        text += QStringLiteral(". You held %1; %2, ranks above it here.")
                    .arg(hand.playedRuleText, hand.bestRuleText);
    } else if (hand.bestRule >= 0) {
        text += QStringLiteral(". You held %1; best play is %2.")
                    .arg(hand.playedRuleText, hand.bestRuleText);
    } else {
        text +=
            QStringLiteral(". You held %1; best play follows no rule.").arg(hand.playedRuleText);
    }
    if (hand.verdict == Verdict::Mistake) {
        // Both values, each hold named by its rule's words, or by its cards without one.
        text += QStringLiteral(" %1 %2 against %3 %4.")
                    .arg(hand.bestRule >= 0 ? ruleWords(hand.bestRuleText)
                                            : cards(hand.dealt, hand.bestSlots),
                         bets(hand.bestBets),
                         hand.playedRule >= 0 ? ruleWords(hand.playedRuleText)
                                              : cards(hand.dealt, hand.playedSlots),
                         bets(hand.playedBets));
    }
    if (hand.tierSlots >= 0) {
        text +=
            QStringLiteral(" The %1 strategy holds %2 here (%3); best play is %4, %5 bets more.")
                .arg(hand.tierName, cards(hand.dealt, hand.tierSlots), hand.tierRuleText,
                     cards(hand.dealt, hand.bestSlots), bets(hand.bestBets - hand.tierBets));
    }
    return text;
}

} // namespace

QString verdict(const JudgedHand& hand)
{
    return verdictNaming(hand, false);
}

QString verdictSpoken(const JudgedHand& hand)
{
    QString text = verdictNaming(hand, true);
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

QString verdictAfterStop(const JudgedHand& drawn)
{
    QString text = verdict(drawn);
    if (!text.endsWith(u'.'))
        text += u'.';
    return text + QStringLiteral(" The hold stopped first counts as the mistake.");
}

QString stop(double costBets, Money cost, int hands, const QString& bestCards,
             const QString& bestRule)
{
    QString text = QStringLiteral("That hold costs %1. Best: %2")
                       .arg(CoachText::cost(costBets, cost, hands), bestCards);
    if (!bestRule.isEmpty())
        text += QStringLiteral(" (%1)").arg(bestRule);
    return text;
}

QString mistakeLog(const std::deque<JudgedHand>& hands)
{
    QStringList lines = {QStringLiteral(
        "Dealt\tHold played\tRule played\tBest hold\tBest rule\tCost in bets\tCost")};
    for (auto it = hands.crbegin(); it != hands.crend(); ++it) {
        if (it->verdict != Verdict::Mistake)
            continue;
        lines << QStringList{hand(it->dealt),    heldCards(it->dealt, it->playedSlots),
                             it->playedRuleText, heldCards(it->dealt, it->bestSlots),
                             it->bestRuleText,   bets(it->costBets()),
                             money(it->cost())}
                     .join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace CoachText
