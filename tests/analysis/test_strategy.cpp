// Strategies: the words of the rules read and written back, the hold a rule picks in a
// hand, the refusals of bad files, the exact return, and the generator's tiers.

#include "testhands.h"
#include "testtables.h"

#include "analysis/handpatterns.h"
#include "analysis/holdanalysis.h"
#include "analysis/optimalreturn.h"
#include "analysis/rulelanguage.h"
#include "analysis/strategy.h"
#include "analysis/strategydeals.h"
#include "analysis/strategyevaluation.h"
#include "analysis/strategygame.h"
#include "analysis/strategygenerator.h"
#include "analysis/strategyglossary.h"
#include "analysis/strategymatcher.h"
#include "analysis/suitsymmetry.h"
#include "cards/cardnotation.h"
#include "table/gamedescription.h"

#include <QTest>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>

// Checks the strategy code from end to end by comparing two ways to the same answer. Rule text is
// read into a Strategy for one game's words, a StrategyMatcher turns that strategy and a hand into
// a rule number and a mask of held slots, and the results are set against literal rows, counts
// over whole decks or a second calculation. Slot n of a hand is bit n of such a mask throughout.
// The tests share helpers but no state, so they can run alone or in another order. Game is
// declared a metatype because the data tables store it in a QVariant, from which QFETCH takes it
// back.
Q_DECLARE_METATYPE(Game)

using TestHands::handOf;
using TestTables::tableFor;

namespace {

// Callers that build a matcher, an evaluation or a generator from these words keep them in a local
// that outlives it. Do the same in a new test rather than passing a temporary.
StrategyGame wordsOf(Game game)
{
    return StrategyGame::of(gameDescription(game));
}

// For rules a test expects to be good. A refusal is printed with the reader's own reason and a
// default Strategy comes back, because QVERIFY ends in a bare return and so has no place in a
// function with a result; the caller's checks have to report the failure.
Strategy strategyOf(const QString& text, const StrategyGame& game)
{
    QString error;
    const std::optional<Strategy> strategy = Strategy::read(text, game, error);
    if (!strategy)
        qWarning("refused: %s", qPrintable(error));
    return strategy.value_or(Strategy{});
}

// Turns a mask into the notation of the data rows: bit 0 is the first card as written. Mask 29 is
// 1 + 4 + 8 + 16 and gives "0 2 3 4". An empty mask gives "-", so that throwing everything away
// stays distinct from "no", which the rows use for a rule that does not fit.
QString slotsOf(int mask)
{
    QStringList held;
    for (int slot = 0; slot < 5; ++slot) {
        if (mask & (1 << slot))
            held << QString::number(slot);
    }
    return held.isEmpty() ? QStringLiteral("-") : held.join(QLatin1Char(' '));
}

// A short strategy of each game, in the players' words.
QString shortStrategy(Game game)
{
    // No text ends with "Discard everything"; the reader adds it. The switch has no default, so a
    // compiler that warns about unhandled enumerators points here when a Game is added.
    switch (game) {
    case Game::JacksOrBetter:
    case Game::BonusPoker:
    case Game::DoubleBonus:
    case Game::DoubleDoubleBonus:
    case Game::BonusPokerDeluxe:
    case Game::TripleDoubleBonus:
        // Six games share one text, so it may use only words that all of them know. The order
        // matters, since the first rule that fits decides: with High Pair above Four to a Flush, a
        // hand with both keeps the pair.
        return QStringLiteral("Straight or better\nFour to a Royal Flush\nThree of a Kind\n"
                              "Two Pair\nHigh Pair (Jacks or Better)\nFour to a Flush\n"
                              "Low Pair\nTwo Suited High Cards\nOne High Card\n");
    case Game::DeucesWild:
        // Ordered by the number of Deuces dealt, from four down to none. Within a group the made
        // hands come first and the bare Deuces last, as the catch-all for that number.
        return QStringLiteral("Four Deuces\nStraight or better with three Deuces\nThree Deuces\n"
                              "Four of a Kind with two Deuces\nTwo Deuces\n"
                              "Straight or better with one Deuce\nThree of a Kind with one "
                              "Deuce\nDeuce alone\nStraight or better with no Deuce\n"
                              "Pair with no Deuce\nFour to a Flush with no Deuce\n");
    case Game::JokerWild:
    case Game::TreasureTrips:
        // The rules with the Joker end in "Joker alone", which takes whatever Joker hands are
        // left, so the rules below it are for hands without one.
        return QStringLiteral("Straight or better with the Joker\nThree of a Kind with the Joker\n"
                              "Joker alone\nStraight or better with no Joker\n"
                              "Three of a Kind with no Joker\nTwo Pair with no Joker\n"
                              "Pair with no Joker\nFour to a Flush with no Joker\n"
                              "Ace alone with no Joker\n");
    }
    // Reached only by a value outside the cases above; it gives an empty strategy text.
    return {};
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot named like it without the ending, which then runs once per row and reads the columns by
// name with QFETCH; the names and types there must match those given to addColumn.
class TestStrategy : public QObject
{
    Q_OBJECT

private slots:
    // One row per game, named by the game's command name. Each row walks all suit classes of its
    // deck and then reads back its whole vocabulary, so a row added here costs a full pass.
    void theLanguageIsEveryRuleThatFitsADeal_data()
    {
        QTest::addColumn<Game>("game");
        for (Game game : allGames())
            QTest::newRow(qPrintable(gameDescription(game).commandName)) << game;
#ifndef VP_SANITIZED
        // The family's words of low ranks and kickers, all of them.
        QTest::newRow("double-double-bonus") << Game::DoubleDoubleBonus;
#endif
    }
    // The words tied to the hands, over every deal: every rule that some hold fits has
    // words; every rule with words that fits some deal is read back from its text, and one
    // that fits none is refused by name; the language counts each rule's deals as they
    // come.
    void theLanguageIsEveryRuleThatFitsADeal()
    {
        QFETCH(Game, game);
        const StrategyGame words = wordsOf(game);
        // Rule key to number of deals, counted here from the raw fits and without the language, so
        // that the language's own counts can be checked against it.
        std::map<std::uint64_t, std::int64_t> fitting;
        // Declared outside the walk and handed to fitsOf again for each hand. The call has to
        // replace the contents, not append to them: fits left from an earlier hand would be
        // counted again, and the discard total at the end would come out too high.
        std::vector<HandPatterns::Fit> fits;
        // One hand stands for all deals that differ from it only by a renaming of suits, and orbit
        // is how many they are. A royal flush is visited once with orbit 4, so adding orbit rather
        // than 1 gives counts over real deals.
        SuitSymmetry::forEachCanonical(words.deckSize(), 5, [&](const CardSet& set, int orbit) {
            Hand hand{};
            std::copy(set.cards.begin(), set.cards.end(), hand.begin());
            HandPatterns::fitsOf(words, hand, fits);
            for (const HandPatterns::Fit& fit : fits)
                fitting[fit.key] += orbit;
        });
        std::vector<StrategyRule> rules = StrategyRule::vocabulary(words);
        // Keeps the test from passing on nothing: with an empty vocabulary most of the loops below
        // would have little or nothing to check.
        QVERIFY(rules.size() > 100);
        // The vocabulary leaves the discard out, so it is added by hand. If the vocabulary ever
        // includes it, the check for distinct texts below fails on the second copy.
        rules.push_back(StrategyRule::discard());
        std::set<std::uint64_t> keys;
        for (const StrategyRule& rule : rules)
            keys.insert(rule.key());
        // First direction: from the hands to the words. A key missing here has no rule and so no
        // text to print, which is why the message shows the key itself in hex.
        for (const auto& [key, deals] : fitting)
            QVERIFY2(keys.count(key), qPrintable(QString::number(key, 16)));

        const RuleLanguage& language = RuleLanguage::of(words);
        // Only the sizes are compared here. Which rules they are, and how many deals each fits,
        // follows in the loop through fitsNoDeal and dealsFitting. The discard is in both counts.
        QCOMPARE(language.rules().size(), fitting.size());
        std::set<QString> texts;
        // Second direction: from the words to the hands. Each rule takes one of two paths, refused
        // if no deal fits it, read back and counted if some deal does.
        for (const StrategyRule& rule : rules) {
            const QString text = rule.text(words);
            QVERIFY2(!text.isEmpty() && text.size() <= StrategyRule::kLongest, qPrintable(text));
            // The texts are compared in lower case because the reader ignores case: two rules that
            // differ only in capitals would read as the same one.
            QVERIFY2(texts.insert(text.toLower()).second, qPrintable(text));
            // The key must carry the whole rule, since the maps and comparisons of this test know
            // rules by key alone.
            QCOMPARE(StrategyRule::fromKey(rule.key()).key(), rule.key());
            QString error;
            // Read in capitals to show that case does not matter, even in ranks such as K-J. The
            // refusal below quotes the text as it was written, hence the same toUpper in the
            // expected message.
            const std::optional<Strategy> read = Strategy::read(text.toUpper(), words, error);
            const auto found = fitting.find(rule.key());
            if (found == fitting.end()) {
                QVERIFY2(!read, qPrintable(text));
                QCOMPARE(error, QStringLiteral("line 1: \"%1\" fits no hand of %2")
                                    .arg(text.toUpper(), words.title));
                // The reader's refusal and the language's own answer have to agree; the continue
                // keeps the checks for readable rules, which dereference read, away from a rule
                // that was refused.
                QVERIFY(language.fitsNoDeal(rule));
                continue;
            }
            QVERIFY2(read, qPrintable(error));
            // The rule itself is at the front. Unless it is the discard, the reader puts one
            // behind it, and discardAdded tells the two cases apart.
            QCOMPARE(read->rules.front().key(), rule.key());
            QCOMPARE(read->discardAdded, rule.kind != StrategyRule::Kind::Discard);
            QCOMPARE(language.dealsFitting(rule), found->second);
            QVERIFY(!language.fitsNoDeal(rule));
        }
        // Discarding everything fits each deal, so its count is the sum of all orbits: 2,598,960
        // ways to choose 5 cards from 52, or 2,869,685 from 53 with the Joker. A class left out or
        // visited twice by the walk shows here. Indexing the map could add a key, which is
        // harmless now that its size has been compared.
        QCOMPARE(fitting[StrategyRule::discard().key()],
                 std::int64_t(words.deckSize() == 52 ? 2'598'960 : 2'869'685));
    }

    // One rule against one hand per row. The slots in the last column count from 0 in the order in
    // which the hand is written, so moving a card in a hand changes the expected text.
    void ruleHoldsCards_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("held"); // slots, "-" for none, "no" when the rule fits not
        const Game jacks = Game::JacksOrBetter;
        const Game deuces = Game::DeucesWild;
        const Game joker = Game::JokerWild;
        const Game treasure = Game::TreasureTrips;
        QTest::newRow("royal draw") << jacks << "Four to a Royal Flush"
                                    << "Ah 3c Kh Qh Jh"
                                    << "0 2 3 4";
        // The 3h is a heart thrown away while four hearts are held. That is the Flush penalty, and
        // the rule excludes it, though the four to the royal are there.
        QTest::newRow("royal draw, a flush penalty")
            << jacks << "Four to a Royal Flush, without a Flush penalty"
            << "Ah 3h Kh Qh Jh"
            << "no";
        QTest::newRow("a royal flush, all five") << jacks << "Four or Five to a Royal Flush"
                                                 << "Th Kh Qh Jh Ah"
                                                 << "0 1 2 3 4";
        QTest::newRow("four to a royal flush, or five") << jacks << "Four or Five to a Royal Flush"
                                                        << "Ah 3c Kh Qh Jh"
                                                        << "0 2 3 4";
        // The first half of the rule is tried before the second. Ts Js Qs Ks would fit the second
        // half, but 9s to Ks is a straight flush and all five stay.
        QTest::newRow("a straight flush held whole, not broken for the royal")
            << jacks << "Straight Flush or better, or Four to a Royal Flush"
            << "9s Ts Js Qs Ks"
            << "0 1 2 3 4";
        // The five spades are a flush, which is less than a straight flush, so the first half
        // fails and the second picks the four royal cards, throwing away the 3s.
        QTest::newRow("else four to the royal, though it breaks a flush")
            << jacks << "Straight Flush or better, or Four to a Royal Flush"
            << "Ts Js Qs Ks 3s"
            << "0 1 2 3";
        QTest::newRow("a straight flush without a royal draw")
            << jacks << "Straight Flush or better, or Four to a Royal Flush"
            << "As 2s 3s 4s 5s"
            << "0 1 2 3 4";
        // The Nine is not a royal card, so Ts Js Qs are three to a royal and not four, and the
        // Three of hearts spoils the straight flush.
        QTest::newRow("no royal draw, no straight flush")
            << jacks << "Straight Flush or better, or Four to a Royal Flush"
            << "9s Ts Js Qs 3h"
            << "no";
        QTest::newRow("high pair") << jacks << "High Pair (Jacks or Better)"
                                   << "Jd 4s Jc 9h 2c"
                                   << "0 2";
        QTest::newRow("a low pair is no high pair") << jacks << "High Pair (Jacks or Better)"
                                                    << "Td 4s Tc 9h 2c"
                                                    << "no";
        QTest::newRow("low pair") << jacks << "Low Pair"
                                  << "Td 4s Tc 9h 2c"
                                  << "0 2";
        // "Pair" fits both the Fours and the Kings. When a rule has more than one candidate in a
        // hand the matcher must settle on one, here the higher rank at slots 1 and 3.
        QTest::newRow("of two pairs, the higher") << jacks << "Pair"
                                                  << "4d Ks 4c Kh 2c"
                                                  << "1 3";
        QTest::newRow("two pair") << jacks << "Two Pair"
                                  << "4d Ks 4c Kh 2c"
                                  << "0 1 2 3";
        QTest::newRow("of two suited pairs, the higher") << jacks << "Two Suited High Cards"
                                                         << "Qs Js Kh Qh 2c"
                                                         << "2 3";
        QTest::newRow("named cards of any suits") << jacks << "K-Q"
                                                  << "Ks 2h Qd 7c 4s"
                                                  << "0 2";
        QTest::newRow("named cards, unsuited") << jacks << "K-Q unsuited"
                                               << "Ks 2h Qs 7c 4d"
                                               << "no";
        // The 3s shares the suit of the held Js Ts, so the row with the penalty holds them and the
        // next row, with the same hand, does not fit.
        QTest::newRow("suited J-T with a flush penalty")
            << jacks << "Suited J-T, with a Flush penalty"
            << "Js Ts 3s 7c 4d"
            << "0 1";
        QTest::newRow("suited J-T without a penalty")
            << jacks << "Suited J-T, without a Flush penalty"
            << "Js Ts 3s 7c 4d"
            << "no";
        // A Straight penalty is a discarded rank that belongs to a straight through the held
        // cards. For K-J those are 9-T-J-Q-K and T-J-Q-K-A, so the 9s counts, and the 4s and 2h do
        // not.
        QTest::newRow("K-J with a Nine thrown away")
            << jacks << "K-J unsuited, with a Straight penalty"
            << "Kd Jc 9s 4s 2h"
            << "0 1";
        QTest::newRow("K-J without a straight penalty")
            << jacks << "K-J unsuited, without a Straight penalty"
            << "Kd Jc 9s 4s 2h"
            << "no";
        QTest::newRow("a pair's rank thrown away is no straight penalty")
            << jacks << "K-J unsuited, without a Straight penalty"
            << "Kd Jc 4s 4h 2h"
            << "0 1";
        // The Four counts because of A-2-3-4-5. The Seven, Eight and Nine share no straight with
        // an ace, as the next row shows by changing the Four to a Six.
        QTest::newRow("the ace's straights, high and low")
            << jacks << "Ace alone, with a Straight penalty"
            << "Ah 4c 7d 8s 9c"
            << "0";
        QTest::newRow("an ace with nothing near it")
            << jacks << "Ace alone, without a Straight penalty"
            << "Ah 6c 7d 8s 9c"
            << "0";
        // The Tc would complete a straight with K-Q-J but not the royal, as it has another suit.
        // So it is a penalty and not a fourth royal card.
        QTest::newRow("three to a royal, its ten thrown away")
            << jacks << "Three to a Royal Flush, with a Straight penalty"
            << "Kh Qh Jh Tc 2d"
            << "0 1 2";
        QTest::newRow("three to a royal, no straight penalty")
            << jacks << "Three to a Royal Flush, without a Straight penalty"
            << "Kh Qh Jh Tc 2d"
            << "no";
        QTest::newRow("two suited high cards, a straight penalty")
            << jacks << "Two Suited High Cards, with a Straight penalty"
            << "Qs Js 9h 4c 2d"
            << "0 1";
        QTest::newRow("three to a straight flush, a straight penalty")
            << jacks << "Three to a Straight Flush, with a Straight penalty"
            << "7h 8h 9h Tc 2d"
            << "0 1 2";
        // 5-6-7-8 is completed by a Four or a Nine. In the next row A-2-3-4 is completed by a Five
        // alone, so four ranks in a row are not enough to be outside.
        QTest::newRow("outside straight") << jacks << "Four to an Outside Straight"
                                          << "5s 6h 7d 8c Kd"
                                          << "0 1 2 3";
        QTest::newRow("ace-low is inside") << jacks << "Four to an Outside Straight"
                                           << "As 2h 3d 4c Kd"
                                           << "no";
        QTest::newRow("inside straight, high cards")
            << jacks << "Four to an Inside Straight, three high cards"
            << "Kh Qd Jc 9s 4d"
            << "0 1 2 3";
        // Two inside draws compete: 3-4-5-7, missing the Six, and A-3-4-5, missing the Two. The
        // ace ranks below the Three there, so the draw with the Seven is the higher and the ace
        // goes.
        QTest::newRow("the ace low in a draw to the five") << jacks << "Four to an Inside Straight"
                                                           << "7s 5h 4c Ad 3d"
                                                           << "0 1 2 4";
        // Several threes of the four spades fit, among them 5-6-7 and 6-7-9. The row expects slots
        // 1 to 3, the 6-7-9, although it has a gap and 5-6-7 has none.
        QTest::newRow("straight flush draw, fewer gaps first")
            << jacks << "Three to a Straight Flush"
            << "5s 6s 7s 9s Kd"
            << "1 2 3";
        // The missing Eight and Ten are the two gaps, and the Jack is the one high card. Both
        // qualifiers have to hold at once.
        QTest::newRow("straight flush draw by gaps and high cards")
            << jacks << "Three to a Straight Flush, one high card, two gaps"
            << "7h 9h Jh 2c 4d"
            << "0 1 2";
        QTest::newRow("made hand or better") << jacks << "Flush or better"
                                             << "2h 5h 9h Jh Kh"
                                             << "0 1 2 3 4";
        QTest::newRow("a straight is no flush") << jacks << "Flush or better"
                                                << "2h 3c 4h 5h 6h"
                                                << "no";
        // A rule of the form "or better" holds the cards that make the hand pay. Two pair is
        // better than the high pair asked for, so both pairs stay and the 2c goes; hands that need
        // all five cards are held whole in the rows below.
        QTest::newRow("paying or better: the pairs of two pair") << jacks << "High Pair or better"
                                                                 << "4d Ks 4c Kh 2c"
                                                                 << "0 1 2 3";
        QTest::newRow("paying or better: the four of four of a kind")
            << jacks << "Two Pair or better"
            << "9d 9s 3c 9h 9c"
            << "0 1 3 4";
        QTest::newRow("paying or better: a full house whole")
            << jacks << "Three of a Kind or better"
            << "9d 9s 3c 9h 3h"
            << "0 1 2 3 4";
        QTest::newRow("paying or better: a straight whole") << jacks << "Two Pair or better"
                                                            << "9d Ts Jc Qh Kh"
                                                            << "0 1 2 3 4";
        QTest::newRow("paying or better: two pair is less than three")
            << jacks << "Three of a Kind or better"
            << "4d Ks 4c Kh 2c"
            << "no";
        QTest::newRow("paying or better: a low pair pays nothing") << jacks << "High Pair or better"
                                                                   << "Td 4s Tc 9h 2c"
                                                                   << "no";
        // The Joker counts as a third Seven. The natural pair and the Joker are held together, and
        // the two loose cards go.
        QTest::newRow("paying or better: the pair and the Joker")
            << joker << "Three of a Kind or better"
            << "7s 2h 7h Jk 9d"
            << "0 2 3";
        QTest::newRow("paying or better: four of a kind with the Joker")
            << treasure << "Four of a Kind or better with the Joker"
            << "7s 7h 7d Jk 9d"
            << "0 1 2 3";
        QTest::newRow("paying or better: a straight with the Joker whole")
            << joker << "Three of a Kind or better"
            << "5s 6h 7d 8c Jk"
            << "0 1 2 3 4";
        // The three Sevens pay, but the rule names the Joker and none was dealt. Without those
        // words it would be a question of rank alone.
        QTest::newRow("paying or better: the Joker named, none held")
            << treasure << "Three of a Kind or better with the Joker"
            << "7s 7h 7d 4c 9d"
            << "no";
        QTest::newRow("paying or better: three of a kind is less than four")
            << joker << "Four of a Kind or better"
            << "7s 7h Jk 4c 9d"
            << "no";
        QTest::newRow("ace alone") << jacks << "Ace alone"
                                   << "As 3h 7d 9c Kd"
                                   << "0";
        QTest::newRow("one high card, the highest") << jacks << "One High Card"
                                                    << "Js 3h 7d 9c Kd"
                                                    << "4";
        // The ace is dealt but may not be held, so the rule goes on to the King and Queen. It is a
        // limit on the hold and not on the hand.
        QTest::newRow("high cards without the ace") << jacks << "Two High Cards, without an Ace"
                                                    << "As Kh Qd 7c 4s"
                                                    << "1 2";
        QTest::newRow("the lowest high cards") << jacks << "Two Unsuited High Cards, the lowest"
                                               << "Ah Kd Qc Js 4s"
                                               << "2 3";
        // "The lowest" is settled before suits are looked at: the two lowest high cards are Qd Jd,
        // which are suited, so the rule does not fall back to the unsuited A-Q or A-J.
        QTest::newRow("the lowest are suited, the higher unsuited")
            << jacks << "Two Unsuited High Cards, the lowest"
            << "Ah Qd Jd 4c 7s"
            << "no";
        // The lowest two ranks are Queen and Jack. The other Queen, thrown away, is equal in rank
        // and not lower, so it does not stand in the way; of the two Queens the one in slot 0 is
        // expected.
        QTest::newRow("a discarded card of a held rank is no lower")
            << jacks << "Two Unsuited High Cards, the lowest"
            << "Qs Qh Jd Kc 4s"
            << "0 2";
        QTest::newRow("the lowest high card alone") << jacks << "One High Card, the lowest"
                                                    << "Js 3h Kd 9c Ad"
                                                    << "0";
        // With A, K and Q dealt the rule takes two cards if it can, and the lowest two: K and Q.
        // In the next row the ace is the one high card, so one is held; in the row after, the ace
        // is barred and the King is left alone.
        QTest::newRow("one or two high cards, two of them")
            << jacks << "One or Two High Cards, the lowest"
            << "Ah Kd Qc 7s 4s"
            << "1 2";
        QTest::newRow("one or two high cards, one of them")
            << jacks << "One or Two High Cards, the lowest"
            << "Ah 7d 3c 9s 4s"
            << "0";
        QTest::newRow("one or two high cards without the ace")
            << jacks << "One or Two High Cards, without an Ace, the lowest"
            << "Ah Kd 7c 9s 4s"
            << "1";
        QTest::newRow("two to a royal flush, the higher") << jacks << "Two to a Royal Flush"
                                                          << "Kh Th Qs Js 2c"
                                                          << "0 1";
        QTest::newRow("two to a royal flush with a ten")
            << jacks << "Two to a Royal Flush, with a Ten"
            << "Qs Kh Th Js 2c"
            << "1 2";
        QTest::newRow("two to a royal flush with a flush penalty")
            << jacks << "Two to a Royal Flush, without a Ten, without a Flush penalty"
            << "Kh Qh 4h 9c 7d"
            << "no";
        // 9-J-K lacks the Ten and the Queen, two gaps, and has two high cards, so the gaps are no
        // more than the high cards. In the next row 5-7-9 has two gaps and no high card.
        QTest::newRow("as many high cards as gaps")
            << jacks << "Three to a Straight Flush, no more gaps than high cards"
            << "9h Jh Kh 2c 4d"
            << "0 1 2";
        QTest::newRow("more gaps than high cards")
            << jacks << "Three to a Straight Flush, no more gaps than high cards"
            << "5h 7h 9h Kc 2d"
            << "no";
        // A-2-3 has no rank missing inside, but one straight holds all three where 5-6-7 would
        // have three. The two that are lost count as gaps, which is more than the one high card,
        // the ace.
        QTest::newRow("the straights the ace cuts off count as gaps")
            << jacks << "Three to a Straight Flush, no more gaps than high cards"
            << "Ah 2h 3h 9c Kd"
            << "no";
        // A-2-3-4-5 and 2-3-4-5-6 hold 2-3-4, one straight fewer than the three open to a run in
        // the middle. That makes one gap against no high cards.
        QTest::newRow("2-3-4 has one straight cut off")
            << jacks << "Three to a Straight Flush, one more gap than high cards"
            << "2h 3h 4h 9c Kd"
            << "0 1 2";
        // 5-6-7 has no gap and no high card, so it drops out. Those left all end in the Nine, and
        // 6-7-9 has the higher cards below it.
        QTest::newRow("of the draws with more gaps, the higher")
            << jacks << "Three to a Straight Flush, more gaps than high cards"
            << "5s 6s 7s 9s Kd"
            << "1 2 3";
        // The bound is on the lowest card of the draw. In A-3-4 the ace counts as that lowest
        // card, below the Three, and the draw is out.
        QTest::newRow("a straight flush draw from the three, not the ace")
            << jacks << "Three to a Straight Flush, from Three"
            << "As 3s 4s 7c Kd"
            << "no";
        // A bound that shuts out one candidate leaves the others: the draws with the 2h are passed
        // over, and 4h 3h 6h starts from the Three.
        QTest::newRow("a straight flush draw from the three, not the two")
            << jacks << "Three to a Straight Flush, from Three"
            << "2h 4h 3h 6h Kd"
            << "1 2 3";
        QTest::newRow("three or more high cards, four of them")
            << jacks << "Four to an Inside Straight, three or more high cards"
            << "Ah Kd Qc Js 4s"
            << "0 1 2 3";
        QTest::newRow("two or more high cards, one of them")
            << jacks << "Four to a Straight, two or more high cards"
            << "8h 9d Tc Js 4s"
            << "no";
        QTest::newRow("a flush draw with one or more high cards")
            << jacks << "Four to a Flush, one or more high cards"
            << "2h 5h 9h Jh Kc"
            << "0 1 2 3";
        QTest::newRow("a straight flush draw with one or more high cards and its gaps")
            << jacks << "Three to a Straight Flush, one or more high cards, two gaps"
            << "7h 9h Jh 2c 4d"
            << "0 1 2";
        QTest::newRow("discard everything") << jacks << "Discard everything"
                                            << "2s 4h 7d 9c 3d"
                                            << "-";
        QTest::newRow("two deuces") << deuces << "Two Deuces"
                                    << "2s 4h 2d 9c Kd"
                                    << "0 2";
        QTest::newRow("a wild royal draw") << deuces << "Four to a Wild Royal with one Deuce"
                                           << "2s Kh Qh Jh 5d"
                                           << "0 1 2 3";
        // The four hearts contain no Deuce, but one was dealt. The words about wild cards speak of
        // the hand and not just of the cards held.
        QTest::newRow("the deuces are part of every rule")
            << deuces << "Four to a Flush with no Deuce"
            << "2s Kh 8h 4h 5h"
            << "no";
        // The lowest card is taken among the natural ones. With the Deuce, 4-5 starts too low for
        // the bound and 7-8 is within it, so slots 0, 3 and 4 are held.
        QTest::newRow("straight flush draw from its lowest card")
            << deuces << "Three to a Straight Flush with one Deuce, no gaps, from Six"
            << "2s 4h 5h 7c 8c"
            << "0 3 4";
        QTest::newRow("too low for its bound")
            << deuces << "Three to a Straight Flush with one Deuce, no gaps, from Six"
            << "2s 4h 5h 9c Kd"
            << "no";
        QTest::newRow("the ace low counts lowest") << deuces << "Four to a Straight, from Three"
                                                   << "As 3h 4d 5c 9c"
                                                   << "no";
        // A-K-Q-J needs a Ten, and no low straight is in sight, yet the ace still counts as the
        // lowest card for the bound. So "from Three" shuts out draws with an ace at either end.
        QTest::newRow("the ace high counts lowest too")
            << deuces << "Four to a Straight, from Three"
            << "As Kh Qd Jc 4c"
            << "no";
        QTest::newRow("outside straight in deuces")
            << deuces << "Four to an Outside Straight with no Deuce"
            << "7h 6d 5c 4s Kd"
            << "0 1 2 3";
        // 3-4-5-6 would be outside in a game without wild Twos. Here a Two is wild, so the low end
        // 2-3-4-5-6 does not count as an opening, and the draw is inside.
        QTest::newRow("no natural two opens a straight's low end")
            << deuces << "Four to an Inside Straight with no Deuce"
            << "6h 5d 4c 3s Kd"
            << "0 1 2 3";
        // With a wild card held, outside is judged by the straights through the natural cards:
        // 5-6-7 lies in 3 to 7, 4 to 8 and 5 to 9. In the two rows below one of the three is cut
        // off, above K-Q-J by the ace and below 4-5-6 by the Two.
        QTest::newRow("outside straight with a deuce")
            << deuces << "Four to an Outside Straight with one Deuce"
            << "2s 7h 6d 5c Kd"
            << "0 1 2 3";
        QTest::newRow("a deuce's straight cut off by the ace")
            << deuces << "Four to an Outside Straight with one Deuce"
            << "2s Kh Qd Jc 4d"
            << "no";
        QTest::newRow("nor at the two by a deuce")
            << deuces << "Four to an Outside Straight with one Deuce"
            << "2s 6h 5d 4c Kd"
            << "no";
        // Words that name no Deuces leave their number open: the two Deuces with T-9 make the four
        // cards.
        QTest::newRow("an outside straight with either deuces or none")
            << deuces << "Four to an Outside Straight"
            << "2s 2h Td 9c 4d"
            << "0 1 2 3";
        QTest::newRow("two to a straight flush")
            << deuces << "Two to a Straight Flush with no Deuce, one gap"
            << "7d 5d Kc Qs 3h"
            << "0 1";
        // The 2d would go with the 5d by suit, but it is wild, so a hand holding it does not fit a
        // rule with no Deuce.
        QTest::newRow("two to a straight flush holds no deuce")
            << deuces << "Two to a Straight Flush with no Deuce"
            << "2d 5d Kc Qs 9h"
            << "no";
        // Without the bar the ace and King of hearts would be the higher pair of royal cards.
        // Barred from the ace, the rule moves to Qd Jd beside the Deuce.
        QTest::newRow("royal draw without an ace")
            << deuces << "Three to a Wild Royal with one Deuce, without an Ace"
            << "2s Ah Kh Qd Jd"
            << "0 3 4";
        QTest::newRow("four of a kind with deuces") << deuces << "Four of a Kind with two Deuces"
                                                    << "2s 9h 2d 9c Kd"
                                                    << "0 1 2 3";
        QTest::newRow("wild royal flush") << deuces << "Wild Royal Flush with one Deuce"
                                          << "2s Kh Qh Jh Th"
                                          << "0 1 2 3 4";
        QTest::newRow("natural royal flush") << deuces << "Natural Royal Flush"
                                             << "As Ks Qs Js Ts"
                                             << "0 1 2 3 4";
        QTest::newRow("four deuces") << deuces << "Four Deuces"
                                     << "2s 2h 2d 2c Ts"
                                     << "0 1 2 3";
        QTest::newRow("joker alone") << joker << "Joker alone"
                                     << "Jk 4h 7d 9c Ks"
                                     << "0";
        QTest::newRow("pair of aces with the joker") << joker << "Pair of Aces with the Joker"
                                                     << "Jk 4h Ad 9c Ks"
                                                     << "0 2";
        QTest::newRow("straight flush draw with the joker")
            << joker << "Three to a Straight Flush with the Joker"
            << "Jk 4h 5h 9c Ks"
            << "0 1 2";
        QTest::newRow("rules without the joker fit no hand with it")
            << joker << "Pair of Aces with no Joker"
            << "Jk Ah Ad 9c Ks"
            << "no";
        QTest::newRow("outside straight with the joker")
            << joker << "Four to an Outside Straight with the Joker"
            << "Jk 6h 7d 8c Kd"
            << "0 1 2 3";
        QTest::newRow("an end cut off by the ace is inside")
            << joker << "Four to an Outside Straight with the Joker"
            << "Jk Kh Qd Jc 4d"
            << "no";
        QTest::newRow("joker straight flush draw from its lowest card")
            << joker << "Three to a Straight Flush with the Joker, from Four"
            << "Jk 4h 5h 9c Ks"
            << "0 1 2";
        QTest::newRow("the ace low counts lowest with the joker")
            << joker << "Three to a Straight Flush with the Joker, from Two"
            << "Jk Ah 2h 9c Ks"
            << "no";
        // Twos are natural in this game, so a draw may start from one. Here 2-3-4 fits "no gaps",
        // while the comparison with high cards in Jacks or Better above counts its cut-off
        // straight as a gap.
        QTest::newRow("a natural two is a straight's lowest card")
            << treasure << "Three to a Straight Flush, no gaps, from Two"
            << "2h 3h 4h 9c Ks"
            << "0 1 2";
        QTest::newRow("two to a straight flush, the higher of two")
            << joker << "Two to a Straight Flush with no Joker, no gaps, from Three"
            << "4h 5h 8c 9c Ks"
            << "2 3";
        // A-Q of clubs also has one gap, but its ace counts as the lowest card, below the Four of
        // the bound. The rule then takes 4-6 of hearts instead of giving up.
        QTest::newRow("two to a straight flush, the lower where the higher is out of bounds")
            << joker << "Two to a Straight Flush with no Joker, one gap, from Four"
            << "4h 6h Ac Qc 3s"
            << "0 1";
        QTest::newRow("two to a straight flush without the joker")
            << joker << "Two to a Straight Flush with no Joker"
            << "Jk 4h 5h 9c Ks"
            << "no";
        // The Six and the Nine are both within Five to Ten and either could pair with the Joker;
        // the higher is taken. The King is higher still but outside the run.
        QTest::newRow("the joker's kicker, the highest in the run")
            << joker << "Pair of Fives to Tens with the Joker"
            << "Jk 6h 9d Kc 2s"
            << "0 2";
        QTest::newRow("the joker's kicker, within its run only")
            << joker << "Pair of Fives to Tens with the Joker"
            << "Jk Jh Ad 4c 2s"
            << "no";
        // The run of ranks covers the natural pair of Nines, but the rule is about one card paired
        // by the Joker, and no Joker was dealt.
        QTest::newRow("a run of kickers holds the joker")
            << joker << "Pair of Twos to Kings with the Joker"
            << "Kh 9d 9c 4s 3s"
            << "no";
        QTest::newRow("five of a kind") << joker << "Five of a Kind with the Joker"
                                        << "Jk 7h 7d 7c 7s"
                                        << "0 1 2 3 4";
        const Game bonus = Game::BonusPoker;
        const Game doubleDouble = Game::DoubleDoubleBonus;
        const Game tripleDouble = Game::TripleDoubleBonus;
        // A low kicker is an Ace, Two, Three or Four beside four Aces, Twos, Threes or Fours. Both
        // sides count: the rows below fail once for a kicker of Five and once for four Fives.
        QTest::newRow("four Aces with a low kicker, all five")
            << doubleDouble << "Four of a Kind with a low kicker"
            << "2c As Ac Ad Ah"
            << "0 1 2 3 4";
        QTest::newRow("four Fours with an Ace")
            << tripleDouble << "Four of a Kind with a low kicker"
            << "4s 4h 4c Ad 4d"
            << "0 1 2 3 4";
        QTest::newRow("four Aces with a Five, no low kicker")
            << doubleDouble << "Four of a Kind with a low kicker"
            << "As Ac Ad Ah 5c"
            << "no";
        QTest::newRow("four Fives with an Ace, no low four")
            << doubleDouble << "Four of a Kind with a low kicker"
            << "5s 5h 5c 5d Ac"
            << "no";
        // This wording fits four of a kind of all ranks and changes only how many cards are held:
        // the Three stays with the Aces, a Five goes, and an Ace beside four Fives goes too, since
        // Fives have no low kicker.
        QTest::newRow("four Aces, with their Three")
            << doubleDouble << "Four of a Kind, with its low kicker if dealt"
            << "As Ac 3d Ad Ah"
            << "0 1 2 3 4";
        QTest::newRow("four Aces, without their Five")
            << doubleDouble << "Four of a Kind, with its low kicker if dealt"
            << "As Ac 5d Ad Ah"
            << "0 1 3 4";
        QTest::newRow("four Fives, without their Ace")
            << tripleDouble << "Four of a Kind, with its low kicker if dealt"
            << "5s 5c Ad 5d 5h"
            << "0 1 3 4";
        QTest::newRow("three of a kind with a low kicker, of Aces or Twos to Fours")
            << tripleDouble << "Three of a Kind with a low kicker"
            << "4s 4c Ad 4d 9h"
            << "0 1 2 3";
        QTest::newRow("three of a kind with a low kicker, no Kings")
            << tripleDouble << "Three of a Kind with a low kicker"
            << "Ks Kc Ad Kd 9h"
            << "no";
        // The Three and the Four would both do as kickers. One card is still drawn, so just one of
        // them is held, the higher.
        QTest::newRow("three Aces with the higher of two low kickers")
            << doubleDouble << "Three Aces with a low kicker"
            << "As 3h Ac 4c Ad"
            << "0 2 3 4";
        // A full house of Aces and Twos is broken for this rule: one Two is kept as the kicker,
        // the first dealt, and the other is thrown away.
        QTest::newRow("three Aces of a full house with its Two")
            << tripleDouble << "Three Aces with a low kicker"
            << "As Ac Ad 2s 2h"
            << "0 1 2 3";
        QTest::newRow("three Aces with a Five, no low kicker")
            << doubleDouble << "Three Aces with a low kicker"
            << "As Ac Ad 5h 9c"
            << "no";
        QTest::newRow("three Twos with an Ace")
            << tripleDouble << "Three Twos to Fours with a low kicker"
            << "2s 2h 2c Ad 9c"
            << "0 1 2 3";
        QTest::newRow("three Fours with a Three")
            << tripleDouble << "Three Twos to Fours with a low kicker"
            << "Kd 4s 4h 4c 3c"
            << "1 2 3 4";
        QTest::newRow("three Fours with a Five, no low kicker")
            << tripleDouble << "Three Twos to Fours with a low kicker"
            << "4s 4h 4c 5c Kd"
            << "no";
        QTest::newRow("three Fives, no low three")
            << doubleDouble << "Three Twos to Fours with a low kicker"
            << "5s 5h 5c 2c Kd"
            << "no";
        QTest::newRow("three Threes") << bonus << "Three Twos to Fours"
                                      << "9d 3s 3h 3c Kd"
                                      << "1 2 3";
        QTest::newRow("the higher of two low pairs") << bonus << "Pair of Twos to Fours"
                                                     << "2s 2h 4c 4d Kd"
                                                     << "2 3";
        QTest::newRow("a pair of Fives, no low pair of the family")
            << bonus << "Pair of Twos to Fours"
            << "5s 5h 4c 8d Kd"
            << "no";
        QTest::newRow("three threes") << treasure << "Three Threes with no Joker"
                                      << "3h 3d 3c 9s Ks"
                                      << "0 1 2";
        QTest::newRow("three threes with the joker") << treasure << "Three Threes with the Joker"
                                                     << "3h 3d Jk 9s Ks"
                                                     << "0 1 2";
    }
    // Reads the row's rule as a strategy of its own, so what decides the hand is either that rule
    // or the discard behind it.
    void ruleHoldsCards()
    {
        QFETCH(Game, game);
        QFETCH(QString, rule);
        QFETCH(QString, hand);
        QFETCH(QString, held);
        const StrategyGame words = wordsOf(game);
        const Strategy strategy = strategyOf(rule, words);
        // The discard at the end is what guarantees that decide finds a rule for each hand,
        // fitting or not.
        QCOMPARE(strategy.rules.back().kind, StrategyRule::Kind::Discard);
        const StrategyMatcher matcher(words, strategy);
        const StrategyMatcher::Decision decision = matcher.decide(handOf(hand));
        // Rule 0 is the one under test; another number means it did not fit and the discard
        // decided, written "no". In the row for "Discard everything" that rule is itself number 0,
        // so its empty hold comes out as "-".
        QCOMPARE(decision.rule == 0 ? slotsOf(decision.held) : QStringLiteral("no"), held);
    }

    // The same hold, up to the renaming, for every deal of a suit class.
    void everyDealOfASuitClassIsPlayedAlike()
    {
        const StrategyGame words = wordsOf(Game::JacksOrBetter);
        QString error;
        // The added lines come after the short strategy and so decide only hands that the rules
        // above leave over.
        const Strategy strategy = strategyOf(
            shortStrategy(Game::JacksOrBetter) + "Suited Q-J\nThree to a Straight Flush\n", words);
        const StrategyMatcher matcher(words, strategy);
        int checked = 0;
        SuitSymmetry::forEachCanonical(52, 5, [&](const CardSet& set, int) {
            // Takes each 97th class. 97 leaves 1 over 24 and 2 over 5, so the samples step through
            // all 24 renamings and all 5 rotations: 97 uses renaming 1 and rotation 2, 194
            // renaming 2 and rotation 4, 291 renaming 3 and rotation 1. A step sharing a factor
            // with 24 or 5 would miss some.
            if (++checked % 97 != 0)
                return;
            Hand canonical{};
            std::copy(set.cards.begin(), set.cards.end(), canonical.begin());
            const StrategyMatcher::Decision onCanonical = matcher.decideCanonical(canonical);
            const std::array<int, 4>& renaming =
                SuitSymmetry::allPermutations()[static_cast<std::size_t>(checked % 24)];
            Hand dealt{};
            for (int slot = 0; slot < 5; ++slot) {
                // The cards are rotated as well as renamed, so a matcher that confused slots of
                // the dealt hand with positions in the canonical one would be caught. The deck of
                // 52 has no Joker, so each card has a suit to rename.
                const CardCode card = canonical[(slot + checked) % 5];
                dealt[slot] = Card::codeOf(Card::rankOf(card), renaming[Card::suitOf(card)]);
            }
            const StrategyMatcher::Decision decision = matcher.decide(dealt);
            // A failed comparison returns from the lambda and not from the test: the failure is
            // recorded while the walk goes on to the next class.
            QCOMPARE(decision.rule, onCanonical.rule);
            for (int slot = 0; slot < 5; ++slot) {
                // The same shift as when the hand was dealt leads from a slot back to its
                // canonical position. At sample 97, slot 0 holds the card of position 2, so bit 0
                // here is compared with bit 2 there.
                const int position = (slot + checked) % 5;
                QCOMPARE(bool(decision.held & (1 << slot)),
                         bool(onCanonical.held & (1 << position)));
            }
        });
    }

    // The rule of a hold: the first rule whose pick it is, or whose pick it is under a
    // renaming of the suits that maps the hand to itself; a hold of equal value that is
    // another hold has its own rule, or none.
    void ruleOfAHoldTakesItsMirrorImages_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("rule"); // 1 for the first; 0 for none
        const Game jacks = Game::JacksOrBetter;
        const QString five = QStringLiteral("Five alone\n");
        QTest::newRow("the Five the rule picks") << jacks << five << "5s 5d Kc 9h 2c"
                                                 << "0" << 1;
        // Swapping spades and diamonds turns this hand into itself, as neither suit has another
        // card in it. So the 5d is the same choice as the 5s, and the rule owns both.
        QTest::newRow("its mirror image, the other Five") << jacks << five << "5s 5d Kc 9h 2c"
                                                          << "1" << 1;
        QTest::newRow("the mirror image in other slots") << jacks << five << "5d Kc 9h 2c 5s"
                                                         << "4" << 1;
        // The 2s ties the spades to a second card, and swapping the suits no longer gives the same
        // hand. The rule picks the 5d, whose discards leave more spades unseen by it, and holding
        // the 5s is then no rule's pick.
        QTest::newRow("the Five of a suit thrown away, no mirror image of the one picked")
            << jacks << five << "5s 5d Kc 9h 2s"
            << "0" << 0;
        const QString pair = QStringLiteral("Pair with no Deuce\n");
        QTest::newRow("deuces: the Aces the rule picks")
            << Game::DeucesWild << pair << "Ks Kd As 4d Ah"
            << "2 4" << 1;
        // No renaming of suits turns Kings into Aces. That the two holds are worth the same does
        // not matter; mirror images are a question of cards.
        QTest::newRow("deuces: the Kings, worth as much, another hold")
            << Game::DeucesWild << pair << "Ks Kd As 4d Ah"
            << "0 1" << 0;
        // The Fives fit the first rule, which would decide this hand. The question asked is
        // another one, whose pick the three hearts are, and that is the second rule.
        QTest::newRow("a later rule's hold is that rule's")
            << jacks << "Low Pair\nThree to a Royal Flush\n"
            << "Kh Qh Jh 5c 5d"
            << "0 1 2" << 2;
    }
    void ruleOfAHoldTakesItsMirrorImages()
    {
        QFETCH(Game, game);
        QFETCH(QString, rules);
        QFETCH(QString, hand);
        QFETCH(QString, held);
        QFETCH(int, rule);
        const StrategyGame words = wordsOf(game);
        const StrategyMatcher matcher(words, strategyOf(rules, words));
        int mask = 0;
        // Builds the mask bit by bit: "2 4" gives 4 + 16 = 20. The rows of this test all hold some
        // card, so "-" needs no handling here; toInt would turn it into slot 0.
        for (const QString& slot : held.split(u' '))
            mask |= 1 << slot.toInt();
        // ruleOf counts from 0 and gives -1 for none; adding 1 matches the rows, where 0 is none.
        QCOMPARE(matcher.ruleOf(handOf(hand), mask) + 1, rule);
    }

    // The shape of a hold: the most specific rule of the whole language that picks it,
    // whether or not a strategy has it.
    void theShapeOfAHold_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("shape");
        const Game jacks = Game::JacksOrBetter;
        // The straights through a Queen start at the Eight, Nine and Ten. So the 8d is a penalty;
        // in the next row the highest discard is a Six, and the shape says so.
        QTest::newRow("a lone Queen, an Eight thrown away") << jacks << "Qc 8d 3d 7s 5h"
                                                            << "0"
                                                            << "Queen alone, with a Straight "
                                                               "penalty";
        QTest::newRow("a lone Queen, no straight thrown away") << jacks << "Qc 6d 3d 2s 5h"
                                                               << "0"
                                                               << "Queen alone, without a "
                                                                  "Straight penalty";
        // Both penalties are named: the 5h is a third heart, and the 8c belongs to 8-9-T-J-Q.
        QTest::newRow("suited Q-T, a heart thrown away") << jacks << "Qh Th 5h 8c 2s"
                                                         << "0 1"
                                                         << "Suited Q-T, with a Flush penalty, "
                                                            "with a Straight penalty";
        QTest::newRow("K-J of A-K-J") << jacks << "Ad Kd Jc 4s 7h"
                                      << "1 2"
                                      << "K-J unsuited, with a Straight penalty";
        // The strategy rule "Pair with no Deuce" picks the Aces from this hand. The shape
        // describes the Kings all the same, since the language has a narrower rule that names
        // their rank.
        QTest::newRow("deuces: the Kings of two equal pairs")
            << Game::DeucesWild << "Ks Kd As 4d Ah"
            << "0 1"
            << "Pair of Kings with no Deuce";
        QTest::newRow("nothing held") << jacks << "Kc 7d 2s 9h 4c"
                                      << "-"
                                      << "Discard everything";
        QTest::newRow("no word for three loose cards") << jacks << "Kc 7d 2s 9h 4c"
                                                       << "0 1 2"
                                                       << "";
    }
    void theShapeOfAHold()
    {
        QFETCH(Game, game);
        QFETCH(QString, hand);
        QFETCH(QString, held);
        QFETCH(QString, shape);
        const StrategyGame words = wordsOf(game);
        int mask = 0;
        // Here a row may hold nothing, so "-" is caught before toInt, which would read it as slot
        // 0 and hold the first card.
        for (const QString& slot : held.split(u' '))
            mask |= slot == u"-" ? 0 : 1 << slot.toInt();
        const std::optional<StrategyRule> found =
            RuleLanguage::of(words).shapeOf(handOf(hand), mask);
        // A hold that no rule picks comes back without a value. Turning that into a default
        // QString lets one comparison serve both kinds of row.
        QCOMPARE(found ? found->text(words) : QString(), shape);
    }

    // The messages are compared whole, so these rows fix their wording, the line number and the
    // way the rule is quoted.
    void badFilesAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown") << "Two Pair\nFour to a Moon\n"
                                 << "line 2: unknown rule \"Four to a Moon\" (vpcalc help strategy "
                                    "lists the words)";
        QTest::newRow("another game's")
            << "# deuces\nTwo Deuces\n"
            << "line 2: \"Two Deuces\" is a rule of Deuces Wild, not of Jacks or Better";
        QTest::newRow("another game's kickers")
            << "Pair of Fives to Tens with the Joker\n"
            << "line 1: \"Pair of Fives to Tens with the Joker\" is a rule of Joker Wild, not of "
               "Jacks or Better";
        // With the ranks turned round these are words of no game, so the refusal is "unknown rule"
        // and not the one naming Joker Wild.
        QTest::newRow("a run of ranks upside down")
            << "Pair of Tens to Fives with the Joker\n"
            << "line 1: unknown rule \"Pair of Tens to Fives with the Joker\" (vpcalc help "
               "strategy lists the words)";
        // The third line is the first one again once case, the doubled space and the comment are
        // set aside. The message quotes it with single spaces and without the comment, but in the
        // capitals as written.
        QTest::newRow("twice") << "Two Pair\nLow Pair\ntwo  PAIR # again\n"
                               << "line 3: \"two PAIR\" is line 1 already";
        QTest::newRow("after discarding everything")
            << "Two Pair\nDiscard everything\nLow Pair\n"
            << "line 3: \"Low Pair\" comes after \"Discard everything\", which decides every hand";
        QTest::newRow("three or four to a royal flush")
            << "Three or Four to a Royal Flush\n"
            << "line 1: unknown rule \"Three or Four to a Royal Flush\" (vpcalc help strategy "
               "lists the words)";
        QTest::newRow("or more high cards than the draw holds")
            << "Three to a Straight Flush, three or more high cards\n"
            << "line 1: unknown rule \"Three to a Straight Flush, three or more high cards\" "
               "(vpcalc help strategy lists the words)";
        QTest::newRow("gaps against high cards of four cards")
            << "Four to a Straight Flush, no more gaps than high cards\n"
            << "line 1: unknown rule \"Four to a Straight Flush, no more gaps than high cards\" "
               "(vpcalc help strategy lists the words)";
        QTest::newRow("the bonus poker family's low ranks")
            << "Pair of Twos to Fours\n"
            << "line 1: \"Pair of Twos to Fours\" is a rule of Bonus Poker, not of Jacks or Better";
        // "Pair " and 60 letters make 65 characters. The length is reported first: the text is no
        // known rule either, but the message does not say that.
        QTest::newRow("too long") << QString(QStringLiteral("Pair ") + QString(60, 'x'))
                                  << QStringLiteral("line 1: \"Pair %1\" is longer than 60 "
                                                    "characters, the longest rule")
                                         .arg(QString(60, 'x'));
    }
    void badFilesAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString message;
        // All rows are read as Jacks or Better, which is why the refusals for words of other games
        // name that game at the end.
        QVERIFY(!Strategy::read(text, wordsOf(Game::JacksOrBetter), message));
        QCOMPARE(message, error);
    }

    void commentsAndBlankLinesArePassedOver()
    {
        QString error;
        const std::optional<Strategy> strategy = Strategy::read(
            QStringLiteral("# a strategy\n\n  Two   Pair   # 1 in 21\n\nDiscard everything\n"),
            wordsOf(Game::JacksOrBetter), error);
        QVERIFY2(strategy, qPrintable(error));
        // Two rules come from five lines of text: the comment line and the blank one give none,
        // and the note after the # is dropped from the rule before it.
        QCOMPARE(strategy->rules.size(), std::size_t(2));
        // The file ends in the discard itself, so the reader has nothing to add.
        QVERIFY(!strategy->discardAdded);
    }

    // The evaluation's return is the mean of the values of the holds the strategy picks,
    // as the ranking of holds values them, over every deal.
    void returnIsTheMeanOfTheHoldsPicked_data()
    {
        // One game without wild cards, one with wild Twos and one with a Joker in a deck of 53.
        QTest::addColumn<Game>("game");
        QTest::newRow("jacks") << Game::JacksOrBetter;
        QTest::newRow("deuces") << Game::DeucesWild;
        QTest::newRow("treasure") << Game::TreasureTrips;
    }
    // Works the strategy's figures out a second time, class by class with the matcher and the
    // ranking of holds, and compares them with StrategyEvaluation: deals per rule, deals in all,
    // the return, and the cost split among the rules.
    void returnIsTheMeanOfTheHoldsPicked()
    {
        QFETCH(Game, game);
        const GameDescription& description = gameDescription(game);
        const StrategyGame words = wordsOf(game);
        const Strategy strategy = strategyOf(shortStrategy(game), words);
        const DrawTable& table = tableFor(description.deckSize, description.evaluate);
        const PayScale pays = PayScale::ofGame(description);
        const StrategyDeals deals(table, pays, 3);
        const StrategyEvaluation figures(deals, words, strategy, 3);
        // The optimum is reached by two routes, through the deals and their evaluation and through
        // OptimalReturn straight from the table.
        QCOMPARE(figures.optimalReturn(), OptimalReturn(table, pays, 3).returnToPlayer());

        const StrategyMatcher matcher(words, strategy);
        // Summed in long double, as the terms are many and the result is compared to within 1e-12.
        long double sum = 0;
        std::int64_t count = 0;
        std::vector<std::int64_t> decided(strategy.rules.size(), 0);
        int seen = 0;
        SuitSymmetry::forEachCanonical(description.deckSize, 5, [&](const CardSet& set, int orbit) {
            Hand dealt{};
            std::copy(set.cards.begin(), set.cards.end(), dealt.begin());
            const StrategyMatcher::Decision decision = matcher.decideCanonical(dealt);
            // Weighted by the class size, so the counts are deals. The index is in range because
            // the discard at the end decides whatever the other rules leave.
            decided[static_cast<std::size_t>(decision.rule)] += orbit;
            count += orbit;
#ifdef VP_SANITIZED
            // A sanitised build ranks the holds of about one class in fifty. The counts above are
            // taken before this return and stay complete; the sum is then partial, so its
            // comparison below is left out of that build.
            if (++seen % 50 != 0)
                return;
#endif
            ++seen;
            // Looks up the picked hold by its mask and adds its value. There is no break: the sum
            // relies on the ranking listing a mask once.
            for (const HoldChoice& hold : HoldAnalysis::rankHolds(table, pays, dealt)) {
                if (hold.heldSlots == decision.held)
                    sum += static_cast<long double>(hold.expectedReturn()) * orbit;
            }
        });
        for (std::size_t rule = 0; rule < decided.size(); ++rule)
            QCOMPARE(figures.rules()[rule].decides, decided[rule]);
        QCOMPARE(count, deals.dealCount());
#ifndef VP_SANITIZED
        QVERIFY(std::abs(static_cast<double>(sum / count) - figures.returnToPlayer()) < 1e-12);
#endif
        // Strictly less: these short strategies have to misplay some hands. Equality would mean
        // the picks were not what was valued.
        QVERIFY(figures.returnToPlayer() < figures.optimalReturn());
        // The costs are added up as Wide and converted once at the end. Together they must explain
        // the whole distance between the best return and the strategy's, with no loss left outside
        // the rules.
        Wide costs = 0;
        for (const StrategyEvaluation::RuleFigures& rule : figures.rules())
            costs += rule.cost;
        QVERIFY(std::abs(figures.returnOf(costs) -
                         (figures.optimalReturn() - figures.returnToPlayer())) < 1e-12);
    }

    // Of the tiers, a larger one never returns less; each keeps to its bound, every rule but
    // the last decides some deal, and the texts read back to the same strategy.
    void tiersKeepTheirBounds()
    {
        const GameDescription& description = gameDescription(Game::JacksOrBetter);
        const StrategyGame words = wordsOf(Game::JacksOrBetter);
        const DrawTable& table = tableFor(description.deckSize, description.evaluate);
        const StrategyDeals deals(table, PayScale::ofGame(description), 4);
        // One generator serves all three sizes, so a call to generate must not depend on or spoil
        // the ones before it.
        StrategyGenerator generator(deals, words, 4);
        double previous = 0;
        double optimal = 0;
        for (int lines : {15, 25, 40}) {
            // Dereferenced without a check: the generator was given no stop token, and a stop is
            // what leaves the result empty in the last test.
            const Strategy strategy = *generator.generate(lines);
            // The bound counts the closing discard as a line, so a tier of 15 has at most 14 other
            // rules.
            QVERIFY(strategy.rules.size() <= std::size_t(lines));
            QCOMPARE(strategy.rules.back().kind, StrategyRule::Kind::Discard);
            const StrategyEvaluation figures(deals, words, strategy, 4);
            // The discard is exempt, as the rules above it may leave it no deals. Writing rule + 1
            // avoids subtracting from an unsigned size.
            for (std::size_t rule = 0; rule + 1 < strategy.rules.size(); ++rule)
                QVERIFY(figures.rules()[rule].decides > 0);
            QVERIFY(figures.returnToPlayer() >= previous);
            previous = figures.returnToPlayer();
            optimal = figures.optimalReturn();
            // The texts include the discard line, so reading them back adds nothing; a rule whose
            // words were lost or changed on the way would show in the comparison.
            const Strategy read = strategyOf(strategy.texts(words).join('\n'), words);
            QCOMPARE(read.texts(words), strategy.texts(words));
            QVERIFY(!read.discardAdded);
        }
        // The expert tier within a tenth of a point of the best play.
        QVERIFY(previous > optimal - 0.001);
    }

    // Every qualifier that the rules' words use (what follows the first comma) is explained
    // by a glossary entry that speaks of the rule's game, and every entry explains words
    // that some rule of a game it speaks of uses.
    void everyQualifierIsInTheGlossary()
    {
        // Entries are known by address. This works as long as entries() refers to one lasting list
        // and usedBy points into that same list; copies would make each entry look unused.
        std::set<const StrategyGlossary::Entry*> used;
        std::vector<Game> games(allGames().begin(), allGames().end());
        // The bonus family is appended for its own low ranks and kickers. A game in both lists
        // would be checked twice, with no harm, since the used entries form a set.
        games.insert(games.end(), bonusFamily().begin(), bonusFamily().end());
        for (Game game : games) {
            const StrategyGame words = wordsOf(game);
            QStringList texts;
            for (const StrategyRule& rule : StrategyRule::vocabulary(words))
                texts << rule.text(words);
            for (const QString& text : texts) {
                // Drops the text before the first comma and takes each part after it by itself:
                // "One or Two High Cards, without an Ace, the lowest" gives "without an Ace" and
                // "the lowest". A second half such as "or Four to a Royal Flush" is a part as well
                // and needs an entry.
                const QStringList qualifiers = text.split(QStringLiteral(", ")).mid(1);
                for (const QString& qualifier : qualifiers) {
                    bool explained = false;
                    for (const StrategyGlossary::Entry& entry : StrategyGlossary::entries())
                        explained = explained || (entry.appliesTo(words) &&
                                                  entry.words.match(qualifier).hasMatch());
                    QVERIFY2(explained, qPrintable(words.title + QStringLiteral(": ") + text));
                }
            }
            // The reverse direction: the entries found for the game's texts are gathered over all
            // games, because an entry may speak of just some of them. What is left over is judged
            // after the loop.
            for (const StrategyGlossary::Entry* entry : StrategyGlossary::usedBy(texts, words))
                used.insert(entry);
        }
        for (const StrategyGlossary::Entry& entry : StrategyGlossary::entries())
            QVERIFY2(used.count(&entry), qPrintable(entry.term));
    }

    // A stop asked for before the work, or from another thread in the middle of the
    // search (seconds long here), ends it with no strategy.
    void generationStopsWhenAsked()
    {
        const GameDescription& description = gameDescription(Game::JacksOrBetter);
        const StrategyGame words = wordsOf(Game::JacksOrBetter);
        const DrawTable& table = tableFor(description.deckSize, description.evaluate);
        const StrategyDeals deals(table, PayScale::ofGame(description), 4);
        std::stop_source early;
        early.request_stop();
        // The token is already stopped when the generator is built, so the first look at it must
        // end the work.
        QVERIFY(!StrategyGenerator(deals, words, 4, early.get_token()).generate(25));

        std::stop_source during;
        StrategyGenerator generator(deals, words, 4, during.get_token());
        // Starts out holding a strategy, so that an empty value at the end can only come from the
        // assignment in the thread.
        std::optional<Strategy> generated = Strategy();
        std::thread search([&] { generated = generator.generate(40); });
        // Gives the search time to get under way, so the stop arrives in the middle. A search that
        // finished within these 100 milliseconds would return a strategy and fail the test.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        during.request_stop();
        // Joined before the result is read, which also makes the thread's write visible here. Put
        // no checks between starting the thread and this line: a failed one returns, and
        // destroying a thread that is still joinable ends the program.
        search.join();
        QVERIFY(!generated);
    }
};

// Runs the class with a core application and no GUI. The moc file is included below because the
// class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestStrategy)
#include "test_strategy.moc"
