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
bool lowFours(const StrategyGame& game)
{
    return game.lowFours;
}
bool lowKickers(const StrategyGame& game)
{
    return game.lowKickers;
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
         QStringLiteral("that hand or any that pays more, its paying cards held."),
         words("or better"),
         everyGame},
        {QStringLiteral("or Four to a Royal Flush"), QStringLiteral("jacks"),
         QStringLiteral("a straight flush held whole, else four to the royal flush."),
         words("or Four to a Royal Flush"), noWildCard},
        {QStringLiteral("Four or Five to a Royal Flush"), QStringLiteral("jacks"),
         QStringLiteral("a royal flush held whole, or four to one."), words("Four or Five"),
         noWildCard},
        {QStringLiteral("N to a ..."), QStringLiteral("jacks"),
         QStringLiteral("that many cards toward the hand."), words(" to an? "), noWildCard},
        {QStringLiteral("N to a ..."), QStringLiteral("deuces, joker and treasure"),
         QStringLiteral("that many cards toward the hand, the wild cards among them."),
         words(" to an? "), wildCards},
        {QStringLiteral("Wild Royal"), QStringLiteral("deuces"),
         QStringLiteral("a royal flush made with Deuces."), words("Wild Royal"), deuces},
        {QStringLiteral("with one Deuce"), QStringLiteral("deuces"),
         QStringLiteral("the hand's Deuces, every one kept; a rule without such words fits "
                        "any number."),
         words("with (no|one|two|three|four) Deuces?"), deuces},
        {QStringLiteral("with the Joker"), QStringLiteral("joker and treasure"),
         QStringLiteral("the Joker kept, or none dealt; a rule without such words fits either."),
         words("with (the|no) Joker"), joker},
        {QStringLiteral("alone"),
         {},
         QStringLiteral("that card kept, every other one thrown."),
         words(" alone\\b"),
         everyGame},
        {QStringLiteral("Pair of Fives to Tens with the Joker"),
         QStringLiteral("joker and treasure"),
         QStringLiteral("the Joker kept with the highest card of that run of ranks."),
         words("Pair of \\w+ to \\w+"), joker},
        {QStringLiteral("High Pair, Low Pair"), QStringLiteral("jacks"),
         QStringLiteral("Jacks or better, which pay; Tens or lower."), words("High Pair|Low Pair"),
         manyHighRanks},
        {QStringLiteral("Twos to Fours"), QStringLiteral("bonus family, not bonus-deluxe"),
         QStringLiteral("Twos, Threes or Fours, whose four of a kind pays more than Fives to "
                        "Kings."),
         words("Twos to Fours"), lowFours},
        {QStringLiteral("low kicker"),
         QStringLiteral("double-double-bonus and triple-double-bonus"),
         QStringLiteral("the one card beside them with which four of a kind pays more: a "
                        "Two, Three or Four beside Aces, an Ace to Four beside Twos to Fours; "
                        "\"with its low kicker if dealt\": held with it where the hand has "
                        "one."),
         words("low kicker"), lowKickers},
        {QStringLiteral("Low Pair"), QStringLiteral("joker"),
         QStringLiteral("any pair but Aces, which pay."), words("Low Pair"), acesHigh},
        {QStringLiteral("K-Q-J"),
         {},
         QStringLiteral("cards of those ranks, T the Ten; Suited: of one suit; unsuited: not "
                        "all of one suit."),
         words("\\b[AKQJT](-[AKQJT])+\\b"),
         everyGame},
        {QStringLiteral("Suited, Unsuited"), QStringLiteral("jacks"),
         QStringLiteral("high cards of one suit; not all of one suit."),
         words("(Suited|Unsuited) High"), manyHighRanks},
        {QStringLiteral("high cards"), QStringLiteral("jacks"),
         QStringLiteral("Jacks to Aces; \"two or more high cards\": at least two; \"One or Two "
                        "High Cards\": two where there are two."),
         words("[Hh]igh [Cc]ards?\\b"), manyHighRanks},
        {QStringLiteral("high cards"), QStringLiteral("joker"), QStringLiteral("Aces."),
         words("[Hh]igh [Cc]ards?\\b"), acesHigh},
        {QStringLiteral("the lowest"), QStringLiteral("jacks"),
         QStringLiteral("no thrown high card ranks below a held one: A-K-Q-J keeps Q-J."),
         words("the lowest"), manyHighRanks},
        {QStringLiteral("gaps"),
         {},
         QStringLiteral("ranks missing inside a straight draw: 9-8-6 has one."),
         words("\\b(no|one|two|three) gaps?\\b"),
         everyGame},
        {QStringLiteral("more gaps than high cards"), QStringLiteral("jacks"),
         QStringLiteral("of three to a straight flush, its gaps against its high cards; a "
                        "straight cut off at the Ace counts as a gap: A-2-3 has two."),
         words("gaps? than high cards"), noWildCard},
        {QStringLiteral("from Three"), QStringLiteral("jacks"),
         QStringLiteral("no Ace or Two held, which make fewer straights."), words("\\bfrom [A-Z]"),
         noWildCard},
        {QStringLiteral("from Three"), QStringLiteral("deuces, joker and treasure"),
         QStringLiteral("no card held below that rank, an Ace lowest: the higher, the more "
                        "straights."),
         words("\\bfrom [A-Z]"), wildCards},
        {QStringLiteral("Outside Straight"), QStringLiteral("jacks"),
         QStringLiteral("four in a row open at both ends: 8-7-6-5."), words("Outside Straight"),
         noWildCard},
        {QStringLiteral("Outside Straight"), QStringLiteral("joker and treasure"),
         QStringLiteral("four in a row, the Joker among them, open at both ends."),
         words("Outside Straight"), joker},
        {QStringLiteral("Outside Straight"), QStringLiteral("deuces"),
         QStringLiteral("four in a row, the Deuces among them, open at both ends; an end at "
                        "the Two is not open."),
         words("Outside Straight"), deuces},
        {QStringLiteral("Inside Straight"),
         {},
         QStringLiteral("four to a straight that one rank fills: 9-8-6-5, A-K-Q-J."),
         words("Inside Straight"),
         everyGame},
        {QStringLiteral("with a Ten"),
         {},
         QStringLiteral("royal draws holding the Ten, or not."),
         words("with(out)? a Ten"),
         everyGame},
        {QStringLiteral("with an Ace"),
         {},
         QStringLiteral("royal draws and high cards holding an Ace, or not."),
         words("with(out)? an Ace"),
         everyGame},
        {QStringLiteral("Flush penalty"),
         {},
         QStringLiteral("a thrown card of the suit held."),
         words("Flush penalty"),
         everyGame},
        {QStringLiteral("Straight penalty"),
         {},
         QStringLiteral("a thrown card of a rank not held that would have made a straight "
                        "with the held ones."),
         words("Straight penalty"),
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
