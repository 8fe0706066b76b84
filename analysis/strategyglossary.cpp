#include "analysis/strategyglossary.h"

#include "analysis/strategygame.h"

#include <bit>

namespace {

bool everyGame(const StrategyGame&)
{
    return true;
}
// Jacks or Better: the paying pair is of one of four high ranks.
bool manyHighRanks(const StrategyGame& game)
{
    return std::popcount(game.highRanks) >= 2;
}
// Joker Wild: Aces are the only high cards.
bool acesHigh(const StrategyGame& game)
{
    return std::popcount(game.highRanks) == 1;
}
bool noWildCard(const StrategyGame& game)
{
    return game.wild == StrategyGame::Wild::None;
}
bool wildCards(const StrategyGame& game)
{
    return game.wild != StrategyGame::Wild::None;
}
bool deuces(const StrategyGame& game)
{
    return game.wild == StrategyGame::Wild::Deuces;
}
bool joker(const StrategyGame& game)
{
    return game.wild == StrategyGame::Wild::Joker;
}

QRegularExpression words(const char* pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern));
}

} // namespace

namespace StrategyGlossary {

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> table = {
        {QStringLiteral("or better"),
         {},
         QStringLiteral("that hand or any that pays more, its paying cards held: all five from "
                        "a Straight up, the four of Four of a Kind, the three of Three of a "
                        "Kind, the two pairs, the high pair."),
         words("or better"),
         everyGame},
        {QStringLiteral("or Four to a Royal Flush"), QStringLiteral("jacks"),
         QStringLiteral("a straight flush held whole; else four to the royal flush."),
         words("or Four to a Royal Flush"), noWildCard},
        {QStringLiteral("Four or Five to a Royal Flush"), QStringLiteral("jacks"),
         QStringLiteral("a royal flush held whole, or four to one."), words("Four or Five"),
         noWildCard},
        {QStringLiteral("N to a ..."),
         {},
         QStringLiteral("that many cards of the hand named, the wild cards among them: Three "
                        "to a Royal Flush is three suited cards of the Ten to the Ace."),
         words(" to an? "),
         everyGame},
        {QStringLiteral("Wild Royal"), QStringLiteral("deuces"),
         QStringLiteral("a royal flush made with Deuces."), words("Wild Royal"), deuces},
        {QStringLiteral("with one Deuce"), QStringLiteral("deuces"),
         QStringLiteral("the Deuces the hand holds, all of them kept: \"with no Deuce\" ... "
                        "\"with four Deuces\"; a rule without these words fits any number."),
         words("with (no|one|two|three|four) Deuces?"), deuces},
        {QStringLiteral("with the Joker"), QStringLiteral("joker and treasure"),
         QStringLiteral("the Joker held (\"with the Joker\") or not in the hand (\"with no "
                        "Joker\"); a rule without these words fits either."),
         words("with (the|no) Joker"), joker},
        {QStringLiteral("alone"),
         {},
         QStringLiteral("that card kept and every other card discarded."),
         words(" alone\\b"),
         everyGame},
        {QStringLiteral("Pair of Fives to Tens with the Joker"),
         QStringLiteral("joker and treasure"),
         QStringLiteral("the Joker kept with the highest card of that run of ranks."),
         words("Pair of \\w+ to \\w+"), joker},
        {QStringLiteral("High Pair, Low Pair"), QStringLiteral("jacks"),
         QStringLiteral("a pair of Jacks or better, which pays; a pair of Tens or lower."),
         words("High Pair|Low Pair"), manyHighRanks},
        {QStringLiteral("Low Pair"), QStringLiteral("joker"),
         QStringLiteral("any pair but Aces, which pay."), words("Low Pair"), acesHigh},
        {QStringLiteral("K-Q-J"),
         {},
         QStringLiteral("the cards of those ranks, T for the Ten; \"Suited\" all of one suit, "
                        "\"unsuited\" not all of one suit, neither word: any suits."),
         words("\\b[AKQJT](-[AKQJT])+\\b"),
         everyGame},
        {QStringLiteral("Suited, Unsuited"), QStringLiteral("jacks"),
         QStringLiteral("of high cards: all of one suit, or not all of one suit."),
         words("(Suited|Unsuited) High"), manyHighRanks},
        {QStringLiteral("high cards"), QStringLiteral("jacks"),
         QStringLiteral("Jacks, Queens, Kings and Aces, the ranks of a paying pair: \"no high "
                        "card\", \"one high card\" ... the high cards a draw holds; \"two or "
                        "more high cards\": at least so many; \"One or Two High Cards\": two "
                        "where the hand has them, else one."),
         words("[Hh]igh [Cc]ards?\\b"), manyHighRanks},
        {QStringLiteral("high cards"), QStringLiteral("joker"),
         QStringLiteral("Aces, the rank of the paying pair: \"no high card\", \"one high "
                        "card\" ... the Aces a draw holds."),
         words("[Hh]igh [Cc]ards?\\b"), acesHigh},
        {QStringLiteral("the lowest"), QStringLiteral("jacks"),
         QStringLiteral("of high cards: no discarded high card ranks below a held one, so "
                        "A-K-Q-J keeps Q-J."),
         words("the lowest"), manyHighRanks},
        {QStringLiteral("gaps"),
         {},
         QStringLiteral("of straight draws: the ranks missing between the lowest and the "
                        "highest card held, 9-8-6 one (the Seven): \"no gaps\", \"one gap\" ..."),
         words("\\b(no|one|two|three) gaps?\\b"),
         everyGame},
        {QStringLiteral("more gaps than high cards"), QStringLiteral("jacks"),
         QStringLiteral("three to a straight flush, its gaps weighed against its high cards: "
                        "\"no more gaps than high cards\", \"one more gap than high cards\", "
                        "\"more gaps than high cards\"; a straight that the Ace's end cuts off "
                        "counts as a gap: A-2-3 has two, 2-3-4 one."),
         words("gaps? than high cards"), noWildCard},
        {QStringLiteral("from Three"), QStringLiteral("jacks"),
         QStringLiteral("straight flush draws without an Ace or a Two, which make fewer "
                        "straights."),
         words("\\bfrom [A-Z]"), noWildCard},
        {QStringLiteral("from Three"), QStringLiteral("deuces, joker and treasure"),
         QStringLiteral("straight draws with no card held below that rank, an Ace counting "
                        "lowest: \"from Two\" (joker and treasure) or \"from Three\" ... "
                        "\"from Six\"; the higher, the more straights the draw can make."),
         words("\\bfrom [A-Z]"), wildCards},
        {QStringLiteral("Outside Straight"),
         {},
         QStringLiteral("four in a row open at both ends, the wild cards among them: 8-7-6-5 "
                        "fills with a Nine or a Four (deuces: an end at the Two is not open)."),
         words("Outside Straight"),
         everyGame},
        {QStringLiteral("Inside Straight"),
         {},
         QStringLiteral("four to a straight that one rank fills: a gap inside (9-8-6-5), or an "
                        "end at the Ace (A-K-Q-J)."),
         words("Inside Straight"),
         everyGame},
        {QStringLiteral("with a Ten"),
         {},
         QStringLiteral("royal draws that hold the Ten, or hold none (where pairs of high "
                        "cards pay, a Ten pairs for nothing)."),
         words("with(out)? a Ten"),
         everyGame},
        {QStringLiteral("with an Ace"),
         {},
         QStringLiteral("royal draws and high cards with an Ace or without one: an Ace ends "
                        "straights at one end, so fewer straights fill."),
         words("with(out)? an Ace"),
         everyGame},
        {QStringLiteral("Flush penalty"),
         {},
         QStringLiteral("a discarded card of the suit held, one card fewer left to make the "
                        "flush: \"with a Flush penalty\", \"without a Flush penalty\"."),
         words("Flush penalty"),
         everyGame},
    };
    return table;
}

std::vector<const Entry*> usedBy(const QStringList& ruleTexts, const StrategyGame& game)
{
    std::vector<const Entry*> used;
    for (const Entry& entry : entries()) {
        if (!entry.appliesTo(game))
            continue;
        for (const QString& text : ruleTexts) {
            if (entry.words.match(text).hasMatch()) {
                used.push_back(&entry);
                break;
            }
        }
    }
    return used;
}

QString helpText(int width)
{
    QString text;
    for (const Entry& entry : entries()) {
        QString line = QStringLiteral("  ") + entry.term;
        if (!entry.games.isEmpty())
            line += QStringLiteral(" (") + entry.games + u')';
        line += u':';
        for (const QString& word : entry.meaning.split(u' ')) {
            if (line.size() + 1 + word.size() > width) {
                text += line + u'\n';
                line = QStringLiteral("     ");
            } else {
                line += u' ';
            }
            line += word;
        }
        text += line + u'\n';
    }
    return text;
}

} // namespace StrategyGlossary
