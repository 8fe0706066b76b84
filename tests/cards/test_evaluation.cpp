/*
 * Runs the hand evaluations over tables of five-card hands and checks both the result and the
 * words announced for it. Qt Test calls each `_data` slot first, then runs the slot of the same
 * name once for each row, which fetches its columns by name. The hand is a string of rank and suit
 * letter, with X for the joker, which `handOf` turns into a `Hand`. Each test also puts the hand
 * through `sameInEveryOrder`. Codes belong to one family of games: 9 is a royal flush without
 * wilds, five of a kind with the joker and four deuces with deuces.
 */
#include "cards/evaluation.h"
#include "handnotation.h"
#include "table/gamedescription.h"

#include <QTest>

#include <algorithm>

// The evaluations on the hands that tell their rules apart, and the text that the table
// announces for each result.
class TestEvaluation : public QObject
{
    Q_OBJECT

    // The result may not depend on which slot holds which card.
    template <typename Evaluate> static bool sameInEveryOrder(Hand hand, Evaluate evaluate)
    {
        // Taken from the order the row is written in, so that order is the reference for the
        // others. `hand` is a copy, so the sorting below leaves the caller's hand alone.
        const HandResult first = evaluate(hand);
        // `next_permutation` steps upwards and returns false after the last order, so it visits
        // them all only when it starts from the lowest. Five different cards give 5 x 4 x 3 x 2 =
        // 120 calls of `evaluate`.
        std::sort(hand.begin(), hand.end());
        do {
            // The whole result is compared, so a flag or a pair rank that changed with the order
            // would fail as well as a code.
            if (!(evaluate(hand) == first))
                return false;
        } while (std::next_permutation(hand.begin(), hand.end()));
        return true;
    }

private slots:
    // `pairRank` is -1 except in a paying pair, where it counts ranks from the ace at 0: jack 10,
    // queen 11, king 12. The codes run from 0 for nothing through 1 for a pair of jacks or better
    // to 9 for the royal flush.
    void withoutWilds_data()
    {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("pairRank");
        QTest::addColumn<QString>("text");

        QTest::newRow("royal flush") << "Ta Ja Qa Ka Aa" << 9 << -1 << "Royal Flush";
        // With the ace at 0 these ranks are 0, 9, 10, 11 and 12, which are not consecutive
        // numbers, so ten to ace has to be recognised on its own. Mixed suits then make it a plain
        // straight, not a royal flush.
        QTest::newRow("ten to ace of mixed suits is a straight")
            << "Ta Jb Qa Ka Aa" << 4 << -1 << "Straight";
        QTest::newRow("straight flush") << "5c 6c 7c 8c 9c" << 8 << -1 << "Straight Flush";
        // The ace also counts low, and ace to five in one suit is code 8: the royal flush is kept
        // for ten to ace.
        QTest::newRow("ace to five of one suit") << "Aa 2a 3a 4a 5a" << 8 << -1 << "Straight Flush";
        QTest::newRow("ace to five of mixed suits") << "Aa 2b 3c 4d 5a" << 4 << -1 << "Straight";
        QTest::newRow("ranks do not wrap round the ace, mixed")
            << "Ja Qb Ka Aa 2a" << 0 << -1 << "";
        // The same ranks as the row before. One suit still makes them a flush, code 5, which shows
        // that only the straight was refused.
        QTest::newRow("ranks do not wrap round the ace, one suit")
            << "Ja Qa Ka Aa 2a" << 5 << -1 << "Flush";
        // Four ranks in a row and one too far: 2 to 7 spans six ranks where a straight spans five.
        QTest::newRow("gap in a straight") << "2a 3b 4c 5d 7a" << 0 << -1 << "";
        QTest::newRow("four of a kind") << "9a 9b 9c 9d 2a" << 7 << -1 << "Four of a Kind";
        // The odd card is below the four here and above them in no sense of rank order in the row
        // before either, but its slot moves from last to first.
        QTest::newRow("four of a kind, low card first")
            << "2a 9b 9c 9d 9a" << 7 << -1 << "Four of a Kind";
        // The three kings lie above the pair in rank; in the next row the three threes lie below
        // it. Both must reach code 6.
        QTest::newRow("full house, trips high") << "3a 3b Kc Kd Ka" << 6 << -1 << "Full House";
        QTest::newRow("full house, trips low") << "3a 3b 3c Kd Ka" << 6 << -1 << "Full House";
        QTest::newRow("three twos") << "2a 2b 2c 9d 8a" << 3 << -1 << "Three of a Kind";
        QTest::newRow("two pair of twos and threes") << "2a 2b 3c 3d 8a" << 2 << -1 << "Two Pair";
        // The five stands between the pairs in rank, so the two pairs are not neighbours once the
        // cards are ordered.
        QTest::newRow("two pair round an odd card") << "2a 2b 5c Kd Ka" << 2 << -1 << "Two Pair";
        // Tens are the highest pair that pays nothing, one rank below the jacks of the next row.
        // The pair rank stays at -1 because the pair does not pay.
        QTest::newRow("pair of tens pays nothing") << "Ta Tb 2c 5d 8a" << 0 << -1 << "";
        QTest::newRow("pair of jacks") << "Ja Jb 2c 5d 8a" << 1 << 10 << "Pair of Jacks";
        QTest::newRow("pair of queens") << "Qa 2c Qb 5d 8a" << 1 << 11 << "Pair of Queens";
        QTest::newRow("pair of kings, slots unsorted")
            << "Ka 2b Kc 9d 4a" << 1 << 12 << "Pair of Kings";
        // The ace has pair rank 0, the lowest number, and still pays. A plain test for rank 10 or
        // more would lose this hand.
        QTest::newRow("pair of aces") << "9a Ab 2c 5d Aa" << 1 << 0 << "Pair of Aces";
        QTest::newRow("king high pays nothing") << "2a 5b 9c Jd Ka" << 0 << -1 << "";
    }
    void withoutWilds()
    {
        QFETCH(QString, hand);
        QFETCH(int, code);
        QFETCH(int, pairRank);
        QFETCH(QString, text);

        const HandResult result = evaluateWithoutWilds(handOf(hand));
        QVERIFY(sameInEveryOrder(handOf(hand), evaluateWithoutWilds));
        QCOMPARE(result.code, code);
        QCOMPARE(result.pairRank, pairRank);
        // Both flags stay false here even for the pair of aces, which is told by code 1 and pair
        // rank 0 instead.
        QVERIFY(!result.pairOfAces);
        QVERIFY(!result.treasure);
        // Code 1 alone does not name the pair: the announcement needs the pair rank to choose
        // between jacks, queens, kings and aces. A hand that pays nothing is announced with an
        // empty text.
        QCOMPARE(gameDescription(Game::JacksOrBetter).announcement(result), text);
    }

    // In the Joker Wild rows `pairOfAces` is true when there are two aces or an ace with the
    // joker, whatever better hand the cards also make. The Treasure Trips rows leave it false.
    // `treasure` is true there when the threes, with the joker, come to three or more.
    void withJoker_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("pairOfAces");
        QTest::addColumn<bool>("treasure");
        QTest::addColumn<QString>("text");

        const Game jw = Game::JokerWild;
        const Game tt = Game::TreasureTrips;
        QTest::newRow("joker with four sevens")
            << jw << "X 7a 7b 7c 7d" << 9 << false << false << "Five of a Kind";
        QTest::newRow("joker with three sevens")
            << jw << "7a X 7b 7c 2d" << 6 << false << false << "Four of a Kind";
        QTest::newRow("joker with two sevens and two kings")
            << jw << "7a 7b X Kc Kd" << 5 << false << false << "Full House";
        QTest::newRow("joker with two sevens")
            << jw << "7a 7b 2c 9d X" << 2 << false << false << "Three of a Kind";
        // The ace and the joker set `pairOfAces` although the hand is a royal flush. In the next
        // row the joker has to be the ace itself, and with no natural ace the flag stays false.
        QTest::newRow("joker as the ten of a royal")
            << jw << "X Aa Ka Qa Ja" << 8 << true << false << "Royal Flush";
        QTest::newRow("joker as the ace of a royal")
            << jw << "Ta Ja Qa Ka X" << 8 << false << false << "Royal Flush";
        QTest::newRow("joker with royal ranks of mixed suits")
            << jw << "X Ab Ka Qa Ja" << 3 << true << false << "Straight";
        // The natural royal flush shares code 8 with the one the joker completes, unlike the
        // deuces game, which has a code for each. A single ace without the joker does not set the
        // flag.
        QTest::newRow("natural royal flush")
            << jw << "Ta Ja Qa Ka Aa" << 8 << false << false << "Royal Flush";
        QTest::newRow("joker with five to eight of one suit")
            << jw << "5b 6b 7b 8b X" << 7 << false << false << "Straight Flush";
        QTest::newRow("joker extends a straight")
            << jw << "2a 3b 4c 5d X" << 3 << false << false << "Straight";
        // The joker stands for the missing four. The ace is low in the straight, yet with the
        // joker it still sets `pairOfAces`.
        QTest::newRow("joker fills the gap of a straight")
            << jw << "Aa 2b 3c 5d X" << 3 << true << false << "Straight";
        // 2, 3, 4 and 7 lack both the 5 and the 6, and one joker can fill only one of them. No ace
        // and no pair is left to pay, so the code is 0.
        QTest::newRow("joker cannot bridge two missing ranks")
            << jw << "2a 3b 4c 7d X" << 0 << false << false << "";
        QTest::newRow("joker with four of one suit and no straight")
            << jw << "2a 5a 9a Ka X" << 4 << false << false << "Flush";
        QTest::newRow("joker with an ace")
            << jw << "X Aa 4b 8c Jd" << 1 << true << false << "Pair of Aces";
        // The joker pairs the king, the best it can do here, and a pair of kings is below what the
        // game pays.
        QTest::newRow("joker without an ace") << jw << "X 4b 8c Jd Ka" << 0 << false << false << "";
        QTest::newRow("natural pair of aces")
            << jw << "Aa Ab 4c 8d Jc" << 1 << true << false << "Pair of Aces";
        QTest::newRow("pair of kings pays nothing")
            << jw << "Ka Kb 4c 8d Jc" << 0 << false << false << "";
        // Two pair and a pair of aces share code 1, so the flag decides the text: with aces in the
        // hand it is announced as the pair of aces, without them, as in the next row, as two pair.
        QTest::newRow("aces and kings announced as aces")
            << jw << "Aa Ab Kc Kd 5a" << 1 << true << false << "Pair of Aces";
        QTest::newRow("sixes and fives")
            << jw << "6a 6b 5c 5d 9a" << 1 << false << false << "Two Pair";
        // The flag is set here too, but it changes the text only at code 1, so the full house
        // keeps its name.
        QTest::newRow("aces full keeps the full house")
            << jw << "Aa Ab Ac Kd Ka" << 5 << true << false << "Full House";
        QTest::newRow("three threes, no treasure outside its game")
            << jw << "3a 3b 3c 9d Ka" << 2 << false << false << "Three of a Kind";

        QTest::newRow("treasure: three threes")
            << tt << "3a 3b 3c 9d Ka" << 2 << false << true << "Three of a Kind";
        QTest::newRow("treasure: two threes and the joker")
            << tt << "3a 3b X 9d Ka" << 2 << false << true << "Three of a Kind";
        // Two threes without the joker are one short of the treasure, and the nines do not help:
        // the hand is only two pair.
        QTest::newRow("treasure: two threes and two nines")
            << tt << "3a 3b 9c 9d Ka" << 1 << false << false << "Two Pair";
        // The treasure does not replace the hand: the code stays that of the full house, 5, and
        // the flag is set beside it.
        QTest::newRow("treasure: threes full of nines")
            << tt << "3a 3b 3c 9d 9a" << 5 << false << true << "Full House";
        QTest::newRow("treasure: four threes")
            << tt << "3a 3b 3c 3d Ka" << 6 << false << true << "Four of a Kind";
        QTest::newRow("treasure: four threes and the joker")
            << tt << "3a 3b 3c 3d X" << 9 << false << true << "Five of a Kind";
        // The same cards pay as a pair of aces in Joker Wild. Here the code is 0 and the flag is
        // false, while two pair keeps code 1.
        QTest::newRow("treasure: joker with an ace pays nothing")
            << tt << "X Aa 4b 8c Jd" << 0 << false << false << "";
        QTest::newRow("treasure: pair of aces pays nothing")
            << tt << "Aa Ab 4c 8d Jc" << 0 << false << false << "";
        QTest::newRow("treasure: two pair")
            << tt << "6a 6b 5c 5d 9a" << 1 << false << false << "Two Pair";
        QTest::newRow("treasure: joker with three sevens")
            << tt << "7a X 7b 7c 2d" << 6 << false << false << "Four of a Kind";
    }
    void withJoker()
    {
        QFETCH(Game, game);
        QFETCH(QString, hand);
        QFETCH(int, code);
        QFETCH(bool, pairOfAces);
        QFETCH(bool, treasure);
        QFETCH(QString, text);

        // Every game but Joker Wild becomes Treasure Trips here, so the rows may name only these
        // two games.
        const JokerGame jokerGame =
            game == Game::JokerWild ? JokerGame::JokerWild : JokerGame::TreasureTrips;
        // Fixes the game, so that `sameInEveryOrder` can call the evaluation with nothing but a
        // hand.
        const auto evaluate = [jokerGame](const Hand& cards) {
            return evaluateWithJoker(cards, jokerGame);
        };
        const HandResult result = evaluate(handOf(hand));
        QVERIFY(sameInEveryOrder(handOf(hand), evaluate));
        QCOMPARE(result.code, code);
        QCOMPARE(result.pairOfAces, pairOfAces);
        QCOMPARE(result.treasure, treasure);
        // Pairs of aces are told by the flag in these games, so the pair rank stays at -1 in every
        // row.
        QCOMPARE(result.pairRank, -1);
        QCOMPARE(gameDescription(game).announcement(result), text);
    }

    // The lowest paying hand is three of a kind, code 1. Four deuces, 9, stand between the royal
    // flush with wilds, 8, and the natural one, 10.
    void withDeuces_data()
    {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");

        QTest::newRow("four deuces") << "2a 2b 2c 2d 9a" << 9 << "Four Deuces";
        QTest::newRow("natural royal flush") << "Ta Ja Qa Ka Aa" << 10 << "Natural Royal Flush";
        // The deuce is of another suit than the other four cards: a wild card's own suit must not
        // spoil the flush.
        QTest::newRow("deuce as the ace of a royal")
            << "Ta Ja Qa Ka 2b" << 8 << "Royal Flush W/Wilds";
        QTest::newRow("deuce as the ten of a royal")
            << "2c Ja Qa Ka Aa" << 8 << "Royal Flush W/Wilds";
        QTest::newRow("three deuces with a pair") << "2a 2b 2c 6a 6b" << 7 << "Five of a Kind";
        QTest::newRow("three deuces with ace and king of one suit")
            << "2a 2b 2c Ad Kd" << 8 << "Royal Flush W/Wilds";
        // Five to nine spans exactly five ranks, so the three deuces fill 6, 7 and 8. Five to ten
        // in the next row spans six, and the hand falls back to four of a kind, code 5, which
        // ranks above the flush, 3.
        QTest::newRow("three deuces with five and nine of one suit")
            << "2a 2b 2c 5d 9d" << 6 << "Straight Flush";
        QTest::newRow("three deuces with five and ten of one suit")
            << "2a 2b 2c 5d Td" << 5 << "Four of a Kind";
        QTest::newRow("three deuces with two odd cards")
            << "2a 2b 2c 5d Ja" << 5 << "Four of a Kind";
        QTest::newRow("two deuces with three nines") << "2a 2b 9a 9b 9c" << 7 << "Five of a Kind";
        // The deuces join the nines for four of a kind, 5, rather than making a full house with
        // the king, 4.
        QTest::newRow("two deuces with a pair") << "2a 2b 9a 9b Kc" << 5 << "Four of a Kind";
        // One deuce has to be the seven, and the other can be the four or the nine.
        QTest::newRow("two deuces make a straight") << "2a 2b 5a 6b 8c" << 2 << "Straight";
        QTest::newRow("two deuces make a flush") << "2a 2b 5c 9c Kc" << 3 << "Flush";
        QTest::newRow("two deuces with odd cards") << "2a 2b 5a 9b Kc" << 1 << "Three of a Kind";
        QTest::newRow("deuce with four jacks") << "2a Ja Jb Jc Jd" << 7 << "Five of a Kind";
        QTest::newRow("deuce with three jacks") << "2a Ja Jb Jc 5d" << 5 << "Four of a Kind";
        QTest::newRow("deuce with two pair") << "2a 9a 9b 5c 5d" << 4 << "Full House";
        QTest::newRow("deuce with one pair") << "2a 9a 9b 5c Kd" << 1 << "Three of a Kind";
        // The wild card is needed at its own rank: ace, 3, 4 and 5 lack only the two.
        QTest::newRow("deuce as the two of ace to five") << "2a Ab 3c 4d 5a" << 2 << "Straight";
        QTest::newRow("deuce with ace king queen jack of mixed suits")
            << "2a Ab Kc Qd Ja" << 2 << "Straight";
        QTest::newRow("deuce with nine to queen of one suit")
            << "2a 9b Tb Jb Qb" << 6 << "Straight Flush";
        // Without a deuce the same scale applies, so two pair and the pair of aces, which pay in
        // other games, give 0.
        QTest::newRow("no deuce: two pair pays nothing") << "9a 9b 5c 5d Ka" << 0 << "";
        QTest::newRow("no deuce: pair of aces pays nothing") << "Aa Ab 5c 7d Ka" << 0 << "";
        QTest::newRow("no deuce: three of a kind") << "9a 9b 9c 5d Ka" << 1 << "Three of a Kind";
        QTest::newRow("no deuce: straight") << "3a 4b 5c 6d 7a" << 2 << "Straight";
        QTest::newRow("no deuce: ten to ace") << "Ta Jb Qc Kd Aa" << 2 << "Straight";
        QTest::newRow("no deuce: flush") << "3a 5a 8a Ja Ka" << 3 << "Flush";
        QTest::newRow("no deuce: full house") << "9a 9b 9c 5d 5a" << 4 << "Full House";
        QTest::newRow("no deuce: four of a kind") << "9a 9b 9c 9d 5a" << 5 << "Four of a Kind";
        QTest::newRow("no deuce: straight flush") << "3c 4c 5c 6c 7c" << 6 << "Straight Flush";
    }
    void withDeuces()
    {
        QFETCH(QString, hand);
        QFETCH(int, code);
        QFETCH(QString, text);

        const HandResult result = evaluateWithDeuces(handOf(hand));
        QVERIFY(sameInEveryOrder(handOf(hand), evaluateWithDeuces));
        QCOMPARE(result.code, code);
        // Compares the whole result with one that has nothing but its code set, so no other field
        // may be changed by this evaluation.
        QCOMPARE(result, (HandResult{.code = code}));
        QCOMPARE(gameDescription(Game::DeucesWild).announcement(result), text);
    }

    // The bonus poker family at the edges of its fours: the rank ranges, the kickers that
    // pay and those just past them, and the hands beside the fours; with what the game's
    // own paytable pays the result, times the bet.
    void bonusFamily_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("pays");
        QTest::addColumn<QString>("text");

        const Game bp = Game::BonusPoker;
        const Game db = Game::DoubleBonus;
        const Game ddb = Game::DoubleDoubleBonus;
        const Game bpd = Game::BonusPokerDeluxe;
        const Game tdb = Game::TripleDoubleBonus;
        QTest::newRow("double double: four aces with a two")
            << ddb << "Aa Ab 2c Ac Ad" << 11 << 400 << "Four Aces with a Two";
        QTest::newRow("double double: four aces with a four")
            << ddb << "Aa Ab Ac Ad 4b" << 11 << 400 << "Four Aces with a Four";
        // The five is the first kicker past those that pay extra: with a four the code is 11 and
        // the pay 400, with a five 9 and 160.
        QTest::newRow("double double: four aces with a five")
            << ddb << "5a Ab Ac Ad Aa" << 9 << 160 << "Four Aces";
        QTest::newRow("double double: four aces with a king")
            << ddb << "Aa Ab Ac Ad Kb" << 9 << 160 << "Four Aces";
        // For four twos, threes or fours the ace counts as a paying kicker too, beside the other
        // low ranks: code 10 instead of 8, and 160 instead of 80.
        QTest::newRow("double double: four twos with an ace")
            << ddb << "2a 2b 2c Ad 2d" << 10 << 160 << "Four Twos with an Ace";
        QTest::newRow("double double: four fours with a two")
            << ddb << "4a 4b 4c 4d 2a" << 10 << 160 << "Four Fours with a Two";
        QTest::newRow("double double: four threes with a four")
            << ddb << "3a 3b 4c 3c 3d" << 10 << 160 << "Four Threes with a Four";
        QTest::newRow("double double: four fours with a five")
            << ddb << "4a 4b 4c 4d 5a" << 8 << 80 << "Four Fours";
        QTest::newRow("double double: four twos with a king")
            << ddb << "Ka 2b 2c 2d 2a" << 8 << 80 << "Four Twos";
        // Fives are just past the low fours, so the ace beside them adds nothing and the hand pays
        // 50 like the sixes and the kings.
        QTest::newRow("double double: four fives with an ace")
            << ddb << "5a 5b 5c 5d Aa" << 7 << 50 << "Four Fives";
        QTest::newRow("double double: four sixes with a two")
            << ddb << "6a 6b 2c 6c 6d" << 7 << 50 << "Four Sixes";
        QTest::newRow("double double: four kings with an ace")
            << ddb << "Ka Kb Kc Kd Ab" << 7 << 50 << "Four Kings";
        QTest::newRow("double double: a full house of aces")
            << ddb << "Aa Ab Ac 2d 2a" << 6 << 9 << "Full House";
        QTest::newRow("double double: three aces with a two")
            << ddb << "Aa Ab Ac 2d 7a" << 3 << 3 << "Three of a Kind";
        QTest::newRow("double double: royal flush")
            << ddb << "Tb Jb Qb Kb Ab" << 13 << 800 << "Royal Flush";
        QTest::newRow("double double: ace to five of one suit")
            << ddb << "Ac 2c 3c 4c 5c" << 12 << 50 << "Straight Flush";
        QTest::newRow("double double: pair of aces")
            << ddb << "Aa Ab 2c 3d 4a" << 1 << 1 << "Pair of Aces";
        // Two pair has a code of its own, 2, though it pays 1 as a single high pair does; the text
        // therefore still says two pair.
        QTest::newRow("double double: two pair pays as jacks")
            << ddb << "Aa Ab 2c 2d 4a" << 2 << 1 << "Two Pair";
        // Pays 800, as much as the royal flush two rows on, but the codes 11 and 13 keep the two
        // hands and their texts apart.
        QTest::newRow("triple double: four aces with a three")
            << tdb << "Aa Ab Ac Ad 3a" << 11 << 800 << "Four Aces with a Three";
        QTest::newRow("triple double: four twos with a four")
            << tdb << "2a 2b 2c 2d 4a" << 10 << 400 << "Four Twos with a Four";
        QTest::newRow("triple double: royal flush")
            << tdb << "Ta Ja Qa Ka Aa" << 13 << 800 << "Royal Flush";
        QTest::newRow("triple double: three of a kind")
            << tdb << "9a 9b 9c 2d 7a" << 3 << 2 << "Three of a Kind";
        // This game has no kicker codes: the two beside the aces leaves the hand at 9. Without
        // those two codes the straight flush and the royal flush move down to 10 and 11.
        QTest::newRow("bonus: four aces with a two")
            << bp << "Aa Ab Ac Ad 2a" << 9 << 80 << "Four Aces";
        QTest::newRow("bonus: four fours with an ace")
            << bp << "4a 4b 4c 4d Aa" << 8 << 40 << "Four Fours";
        QTest::newRow("bonus: four twos") << bp << "2a 2b 2c 2d 9a" << 8 << 40 << "Four Twos";
        QTest::newRow("bonus: four fives") << bp << "5a 5b 5c 5d 9a" << 7 << 25 << "Four Fives";
        QTest::newRow("bonus: royal flush") << bp << "Td Jd Qd Kd Ad" << 11 << 800 << "Royal Flush";
        QTest::newRow("bonus: straight flush")
            << bp << "9d Td Jd Qd Kd" << 10 << 50 << "Straight Flush";
        QTest::newRow("bonus: full house") << bp << "9d 9a 9b Kd Kc" << 6 << 8 << "Full House";
        QTest::newRow("double bonus: four aces")
            << db << "Aa Ab Ac Ad 9a" << 9 << 160 << "Four Aces";
        QTest::newRow("double bonus: four threes with an ace")
            << db << "3a 3b 3c 3d Aa" << 8 << 80 << "Four Threes";
        QTest::newRow("double bonus: four queens")
            << db << "Qa Qb Qc Qd 9a" << 7 << 50 << "Four Queens";
        QTest::newRow("double bonus: two pair pays as a pair")
            << db << "Qa Qb 9c 9d 8a" << 2 << 1 << "Two Pair";
        // All fours share code 7 and pay 80 here, so neither the aces nor the kicker appear in the
        // text, and the royal flush is back at 9.
        QTest::newRow("deluxe: four aces with a two")
            << bpd << "Aa Ab Ac Ad 2a" << 7 << 80 << "Four of a Kind";
        QTest::newRow("deluxe: four fives")
            << bpd << "5a 5b 5c 5d 9a" << 7 << 80 << "Four of a Kind";
        QTest::newRow("deluxe: royal flush")
            << bpd << "Ta Ja Qa Ka Aa" << 9 << 800 << "Royal Flush";
        QTest::newRow("deluxe: pair of jacks")
            << bpd << "Ja Jb 2c 3d 4a" << 1 << 1 << "Pair of Jacks";
        QTest::newRow("deluxe: pair of tens pays nothing")
            << bpd << "Ta Tb 2c 3d 4a" << 0 << 0 << "";
    }
    void bonusFamily()
    {
        QFETCH(Game, game);
        QFETCH(QString, hand);
        QFETCH(int, code);
        QFETCH(int, pays);
        QFETCH(QString, text);

        const GameDescription& description = gameDescription(game);
        // The evaluation is taken from the game's description, so a game joined to the wrong
        // evaluation would fail here too.
        const HandResult result = description.evaluate(handOf(hand));
        QVERIFY(sameInEveryOrder(handOf(hand), description.evaluate));
        QCOMPARE(result.code, code);
        const PaytableRow* row = description.rowPaying(code);
        // A code that no row of the paytable pays gives a null row, which counts as 0.
        QCOMPARE(row ? row->multiplier : 0, pays);
        QCOMPARE(description.announcement(result), text);
    }
};

// Runs the tests without a GUI application. The class is declared in this source file, so the moc
// output has to be included after it.
QTEST_GUILESS_MAIN(TestEvaluation)
#include "test_evaluation.moc"
