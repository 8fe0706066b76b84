#pragma once

#include "app/money.h"
#include "cards/card.h"

#include <QString>

#include <deque>

struct JudgedHand;

// The coach's words and numbers, as its window shows them and a screen reader says them.
namespace CoachText {

// The held cards by short name in slot order ("Q♥ J♥ 10♥"), "Draw five" for none.
QString heldCards(const Hand& dealt, int heldSlots);
// The same in words: "Queen of Hearts, Jack of Hearts, Ten of Hearts".
QString heldCardsSpoken(const Hand& dealt, int heldSlots);
// The whole hand by short name: "Q♥ J♥ 10♥ 5♣ 5♦".
QString hand(const Hand& cards);

// An amount in bets to four decimals: "1.2346".
QString bets(double bets);
// An amount of money in the game's format: "$1.54".
QString money(Money amount);
// A return per bet as a percentage: "96.61%".
QString percent(double perBet);

// What a hold costs, in bets of each of the round's `hands` hands and in money over them
// all: "0.1304 bets ($0.03)", beyond one hand "5 × 0.1304 bets ($0.16)", or as a screen
// reader says it, "5 times 0.1304 bets ($0.16)".
QString cost(double bets, Money money, int hands, bool spoken = false);

// A row of the best holds as a screen reader says it:
// "Queen of Hearts, Jack of Hearts, Ten of Hearts: 1.2346 bets".
QString spokenRow(const Hand& dealt, int heldSlots, double value);

// "Best play", "Best play (equal to the best)" or "Mistake: cost 0.1489 bets ($0.04)" (its
// cost as cost() words it);
// with a strategy card, the rules: "Best play: rule 9, Four to a Flush.", "Mistake: cost
// 0.4529 bets ($0.11). You held rule 14, Low Pair; rule 9, Four to a Flush, ranks above it
// here. Four to a Flush 1.2766 against Low Pair 0.8237." (a rule of made hands that takes
// any better one names the hand: "rule 4, Two Pair or better: Three of a Kind"); a hold
// worth the best that no rule picks, "Best play (equal to the best): no rule,
// worth as much as rule 19, Pair with no Deuce."; and where the card's own hold is worth
// less than the best, "The intermediate
// strategy holds K♥ Q♥ here (rule 11, Two Suited High Cards); best play is K♥ Q♥ J♦, 0.0123
// bets more."
QString verdict(const JudgedHand& hand);
// The verdict as a sentence a screen reader says: the cards in words.
QString verdictSpoken(const JudgedHand& hand);

// The verdict on a hold played after practice stopped another, which the figures count:
// "Best play. The hold stopped first counts as the mistake."
QString verdictAfterStop(const JudgedHand& drawn);

// Why practice stopped a draw of a round of `hands` hands: "That hold costs 0.1304 bets
// ($0.03). Best: A♦", followed by " (`bestRule`)" where the best hold's rule is known.
QString stop(double costBets, Money cost, int hands, const QString& bestCards,
             const QString& bestRule);

// The mistakes among `hands` (oldest first), newest first, as tab-separated text with a
// header line, one mistake a line.
QString mistakeLog(const std::deque<JudgedHand>& hands);

} // namespace CoachText
