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

QString spokenRow(const Hand& dealt, int heldSlots, double value)
{
    return QStringLiteral("%1: %2 bets").arg(heldCardsSpoken(dealt, heldSlots), bets(value));
}

QString verdict(const JudgedHand& hand)
{
    switch (hand.verdict) {
    case Verdict::BestPlay:
        return QStringLiteral("Best play");
    case Verdict::EqualToBest:
        return QStringLiteral("Best play (equal to the best)");
    case Verdict::Mistake:
        break;
    }
    return QStringLiteral("Mistake: cost %1 bets (%2)")
        .arg(bets(hand.costBets()), money(hand.cost()));
}

QString verdictAfterStop(const JudgedHand& drawn)
{
    return QStringLiteral("%1. The hold stopped first counts as the mistake.").arg(verdict(drawn));
}

QString stop(double costBets, Money cost, const QString& bestCards, const QString& bestRule)
{
    QString text = QStringLiteral("That hold costs %1 bets (%2). Best: %3")
                       .arg(bets(costBets), money(cost), bestCards);
    if (!bestRule.isEmpty())
        text += QStringLiteral(" (%1)").arg(bestRule);
    return text;
}

QString mistakeLog(const std::deque<JudgedHand>& hands)
{
    QStringList lines = {QStringLiteral("Dealt\tHold played\tBest hold\tCost in bets\tCost")};
    for (auto it = hands.crbegin(); it != hands.crend(); ++it) {
        if (it->verdict != Verdict::Mistake)
            continue;
        lines << QStringList{hand(it->dealt), heldCards(it->dealt, it->playedSlots),
                             heldCards(it->dealt, it->bestSlots), bets(it->costBets()),
                             money(it->cost())}
                     .join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace CoachText
