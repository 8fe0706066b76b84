/*
 * Makes a list of playing rules for a game, or reads one from a file, then prints it with its
 * exact figures or uses it to answer hands from standard input. runStrategy first has takeOptions
 * remove the words that only this command knows, and gives what is left to AnalysisOptions; that
 * order is needed because the shared parser is not told of them. Answering needs just a Strategy,
 * which answerHands wraps in a StrategyMatcher, while printStrategy needs a whole StrategyCard.
 * Rules are indexed from 0 in the code and numbered from 1 in the JSON and in the answers.
 */
#include "analysiscommands.h"
#include "analysisoptions.h"
#include "analysistext.h"
#include "handarguments.h"
#include "linereader.h"
#include "playedlines.h"

#include "analysis/strategy.h"
#include "analysis/strategycard.h"
#include "analysis/strategygame.h"
#include "analysis/strategyglossary.h"
#include "analysis/strategymatcher.h"
#include "analysis/strategytier.h"
#include "cards/cardnotation.h"
#include "table/gamedescription.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <optional>

namespace {

// The options left to the shared parser. --lines, --tier, --hold, --examples and --by-wild have no
// bit here, because takeOptions has removed them from the words by then.
constexpr unsigned kStrategyOptions = AnalysisOptions::kPays | AnalysisOptions::kJson |
                                      AnalysisOptions::kCards | AnalysisOptions::kThreads;
// Both limits are inclusive. The error message takes them from these constants, but the help
// spells out "5 to 60", so a change here must be made there too.
constexpr int kFewestLines = 5;
constexpr int kMostLines = 60;
// In bytes: 1 << 20 is 1048576, and a file of exactly that size is still read.
constexpr qint64 kLargestFile = 1 << 20;

// The tier sizes come from StrategyTiers, so the help follows a change there. The arg calls bind
// to the one literal before them, not to the whole sum, so a percent sign in another passage is
// left alone.
QString strategyHelp()
{
    return QStringLiteral(
               "usage: strategy GAME [--lines N | --tier beginner|intermediate|expert]\n"
               "                [--pays LIST] [--examples] [--by-wild] [--hold -] [--json]\n"
               "                [--threads N] [--cards short]\n"
               "       strategy check GAME FILE [--pays LIST] [--examples] [--by-wild]\n"
               "                [--hold -] [--json] [--threads N] [--cards short]\n"
               "A strategy a player can learn: rules, best first; the first rule that the dealt\n"
               "hand fits says which cards to hold. The first form generates one from the exact\n"
               "value of every hold of every deal, the second reads one from FILE; both print\n"
               "it with its exact figures.\n") +
           AnalysisText::gameHelp() +
           QStringLiteral(
               "  --lines N    at most N rules (5 to 60), \"Discard everything\" included\n"
               "  --tier T     beginner (at most %1 rules), intermediate (%2, the default) or\n"
               "               expert (%3)\n")
               .arg(StrategyTiers::lines(StrategyTier::Beginner))
               .arg(StrategyTiers::lines(StrategyTier::Intermediate))
               .arg(StrategyTiers::lines(StrategyTier::Expert)) +
           AnalysisText::paysHelp() +
           QStringLiteral(
               "  --hold -     read hands from standard input, one a line of five cards, and\n"
               "               answer each with CARDS <tab> HELD <tab> RULE <tab> TEXT: the\n"
               "               cards, the held slots (0 2 3, or - for none), the number and\n"
               "               the text of the rule that decides the hand. A line may give a\n"
               "               hold after a tab (slots, as hold - takes them); the answer then\n"
               "               adds <tab> SLOTS <tab> RULE <tab> TEXT: the rule that hold\n"
               "               follows (the first whose pick it is, or a mirror image of it\n"
               "               under a renaming of the suits), - and \"no rule\" for none\n"
               "  --examples   after each rule's figures its example: a deal of the suit class\n"
               "               of the most deals it decides, the held cards first, then the\n"
               "               discards in parentheses (\"e.g. Kh Qh Jh Th (4s)\"); with --json\n"
               "               each rule's \"example\", its cards, and \"exampleHeld\", their\n"
               "               held places\n"
               "  --by-wild    deuces, joker and treasure: the rules grouped by the wild cards a\n"
               "               hand holds, most first, each group under a comment (\"# Two\n"
               "               Deuces:\"): the rules that decide some hand with that many, in\n"
               "               the card's order and with its numbers, so a rule can show in\n"
               "               several groups; the same play, read as published strategies\n"
               "               of wild games are. strategy check reads the card's own order.\n"
               "               With --json, \"byWild\": each group's \"wilds\" and \"rules\"\n"
               "  --cards short  print the cards as names (Qh, Ts, Jk) instead of codes\n"
               "  --json       one JSON object (with --hold -, one a line) with the figures\n"
               "               unrounded, returns and costs as fractions of the bet\n") +
           AnalysisText::threadsHelp() +
           QStringLiteral(
               "Prints one rule a line, each followed by a comment: its number, how often it\n"
               "decides the deal (1 in N deals) and what following it costs against the best\n"
               "play, over the deals it decides, in points of return (percent of the bet);\n"
               "then the strategy's exact return over every deal, the best play's (as rtp\n"
               "prints it) and the difference. Everything after # is a comment, so the output\n"
               "read by strategy check gives the same strategy back. check also names the ten\n"
               "suit classes of deals (deals alike up to a renaming of the suits) where the\n"
               "strategy costs the most in all: an example hand, the strategy's hold, the\n"
               "best hold and the cost per deal in bets. The figures are the same for any\n"
               "number of threads.\n"
               "\n"
               "A strategy file holds one rule a line (LF, CR LF or CR ends a line); #\n"
               "starts a comment, blank lines are passed over, letter case and extra blanks\n"
               "do not matter. A file without \"Discard everything\", the rule that fits\n"
               "every hand, is read as if it ended with it (check says so); no rule may\n"
               "follow it, none may come twice, and an unknown rule is refused with its line\n"
               "number (exit status 2).\n"
               "The rules (N is Three or Four, the cards held, wild cards included):\n"
               "  Discard everything\n"
               "  made hands of five cards: Royal Flush, Straight Flush, Full House, Flush,\n"
               "    Straight; deuces: Natural Royal Flush, Wild Royal Flush, Five of a Kind;\n"
               "    joker and treasure: Five of a Kind\n"
               "  cards of one rank: Four of a Kind, Three of a Kind, Three Kings, Pair, Pair\n"
               "    of Kings (any rank), Two Pair; jacks: High Pair (Jacks or Better), Low\n"
               "    Pair (Tens or lower); joker: Low Pair (any pair but Aces); joker and\n"
               "    treasure: Pair of Fives to Tens with the Joker (the Joker and the highest\n"
               "    card of that run of ranks, Twos to Kings); the bonus poker family, which\n"
               "    reads the words of jacks: bonus, double-bonus, double-double-bonus and\n"
               "    triple-double-bonus: Pair of Twos to Fours, Three Twos to Fours;\n"
               "    double-double-bonus and triple-double-bonus: Four of a Kind with a low\n"
               "    kicker (all five cards), Four of a Kind, with its low kicker if dealt,\n"
               "    Three of a Kind with a low kicker (Aces or Twos to Fours), Three Aces with\n"
               "    a low kicker, Three Twos to Fours with a low kicker (the card beside them\n"
               "    with which their four pays more)\n"
               "  paying hands, their paying cards held (all five from a Straight up, the\n"
               "    four of Four of a Kind): jacks: Three of a Kind or better, Two Pair or\n"
               "    better, High Pair or better; joker, treasure: Four of a Kind or better,\n"
               "    Three of a Kind or better (that hand or any that pays more)\n"
               "  draws: N to a Royal Flush (deuces with deuces: N to a Wild Royal), N to a\n"
               "    Straight Flush, N to a Flush, N to a Straight, Four to an Outside Straight\n"
               "    (four in a row open at both ends, the wild cards among them; deuces: an\n"
               "    end at the Two is not open), Four to an Inside Straight;\n"
               "    jacks: Two to a Royal Flush (two suited cards of the Ten to the Ace), Four\n"
               "    or Five to a Royal Flush (a royal flush held whole), Straight Flush or\n"
               "    better, or Four to a Royal Flush (a straight flush held whole, else four\n"
               "    to the royal); deuces, joker and treasure: Two to a Straight Flush (two\n"
               "    suited cards, no wild card)\n"
               "  named cards: Ace alone, King alone ... (any rank); of the Ten to the Ace:\n"
               "    K-Q (of any suits), Suited K-Q, K-Q-J unsuited (not all of one suit),\n"
               "    A-K-Q-J unsuited ...; jacks: Two Suited High Cards, Three Unsuited High\n"
               "    Cards, Two High Cards ..., One or Two High Cards (two where the hand has\n"
               "    them, else one)\n"
               "  wild cards alone: deuces: Deuce alone, Two Deuces, Three Deuces, Four\n"
               "    Deuces; joker and treasure: Joker alone\n"
               "In deuces, joker and treasure every other rule ends with the wild cards it\n"
               "holds, which are all of the hand's: \"with no Deuce\", \"with one Deuce\" ...\n"
               "\"with three Deuces\"; \"with no Joker\", \"with the Joker\". Then qualifiers may\n"
               "follow, each after a comma. A rule is at most 60 characters long.\n"
               "The words, as the coach's Strategy tab and the printed card explain them:\n") +
           StrategyGlossary::helpText(80) +
           QStringLiteral(
               "Where a rule fits more than one hold of a hand, it keeps the hold of higher\n"
               "ranks, compared from the highest card down (the Ace high, but low in a draw\n"
               "to the Five), then the one with fewer gaps, then the one with fewer discards\n"
               "of its suit; never a particular suit, so every deal of one suit class is\n"
               "played alike.\n"
               "Examples:\n"
               "  jacks:    Four to a Royal Flush; High Pair (Jacks or Better); Suited J-T;\n"
               "            Three to a Straight Flush, one high card, one gap; K-Q-J unsuited;\n"
               "            Two Unsuited High Cards, the lowest; Two to a Royal Flush, with a\n"
               "            Ten; Three to a Straight Flush, no more gaps than high cards;\n"
               "            Four to an Inside Straight, three or more high cards\n"
               "  deuces:   Four Deuces; Two Deuces; Four to a Wild Royal with one Deuce;\n"
               "            Three to a Straight Flush with one Deuce, no gaps, from Six;\n"
               "            Four to an Outside Straight with one Deuce\n"
               "  joker:    Joker alone; Pair of Aces with no Joker; Three to a Straight Flush\n"
               "            with the Joker; Four to a Flush with no Joker, one high card;\n"
               "            Pair of Fives to Tens with the Joker; Two to a Straight Flush\n"
               "            with no Joker, no gaps, from Three\n"
               "  treasure: Three Threes with no Joker; Pair of Threes with the Joker; Joker\n"
               "            alone; Three alone with no Joker; Three to a Straight Flush, no\n"
               "            gaps, from Two\n"
               "  triple-double-bonus: Four of a Kind with a low kicker; Three Aces with a\n"
               "            low kicker; Three Twos to Fours; Pair of Aces; Two Pair or better\n");
}

// The options of this command that AnalysisOptions does not know, taken out of the words.
struct StrategyOptions
{
    // Set by a leading "check" word: the rules then come from a file, and the remaining words must
    // hold that file's name.
    bool check = false;
    // The limit handed to StrategyCard::generate. It starts at the default tier, so a run with
    // neither --lines nor --tier needs no special case, and it has no effect with check.
    int lines = StrategyTiers::lines(StrategyTiers::kDefault);
    QString tierName = StrategyTiers::name(StrategyTiers::kDefault);
    // Rules out examples and byWild, which shape a printed strategy; this mode prints answers
    // instead.
    bool holdInput = false;
    bool examples = false; // --examples
    bool byWild = false;   // --by-wild
};

std::optional<StrategyOptions> takeOptions(QStringList& args, QString& error)
{
    StrategyOptions options;
    // Whether an option was given cannot be told from the values, since asking for the default
    // tier leaves them as they were. The checks for clashing options need these two flags.
    bool linesGiven = false;
    bool tierGiven = false;
    // Only the first word counts as the subcommand. It is removed so that the shared parser finds
    // the same layout of words in both forms of the command.
    if (!args.isEmpty() && args.first() == QLatin1String("check")) {
        options.check = true;
        args.removeFirst();
    }
    // The switches, which take no value.
    for (const auto& [name, on] : {std::pair{QLatin1String("--examples"), &options.examples},
                                   std::pair{QLatin1String("--by-wild"), &options.byWild}}) {
        // The index moves on only past a word that stays. After a removal the next word has slid
        // into position i, and stepping on would skip it, for example the second of two switches
        // in a row.
        for (qsizetype i = 0; i < args.size();) {
            if (!AnalysisOptions::names(args[i], name)) {
                ++i;
                continue;
            }
            // names also accepts words that are more than the bare switch, so a word that passed
            // it but differs from the name carries a value, which a switch must not have.
            if (args[i] != name) {
                error = QStringLiteral("%1 takes no value").arg(name);
                return std::nullopt;
            }
            *on = true;
            args.remove(i);
        }
    }
    // The same walk for the options with a value; it too stays at i after a removal. A word that
    // matches none of the three names leaves name empty and is kept.
    for (qsizetype i = 0; i < args.size();) {
        QLatin1StringView name;
        for (QLatin1StringView option :
             {QLatin1String("--lines"), QLatin1String("--tier"), QLatin1String("--hold")}) {
            if (AnalysisOptions::names(args[i], option))
                name = option;
        }
        if (name.isEmpty()) {
            ++i;
            continue;
        }
        // The option and its value are taken out of the words.
        qsizetype end = i;
        // end starts at the option's own word and is passed on for valueOf to move. If no value
        // can be had, error is the message for the user.
        const std::optional<QString> given = AnalysisOptions::valueOf(args, end, name, error);
        if (!given)
            return std::nullopt;
        const QString value = *given;
        // end now marks the last word the option uses. With "--lines" at 1 and "20" at 2 the count
        // is 2 - 1 + 1 = 2, and with the value in the same word it is 1.
        args.remove(i, end - i + 1);
        if (name == QLatin1String("--hold")) {
            // The dash for standard input is the only value taken here; a hold written as slots
            // belongs on the input lines, after a tab.
            if (value != QLatin1String("-")) {
                error = QStringLiteral("--hold takes - (hands on standard input), not %1")
                            .arg(HandArguments::quoted(value.toStdString()));
                return std::nullopt;
            }
            options.holdInput = true;
        } else if (name == QLatin1String("--lines")) {
            bool ok = false;
            const int lines = value.toInt(&ok);
            // ok is false for text that is no whole number and for one too large for an int, so
            // lines is compared only after a good conversion. 4 and 61 are refused, 5 and 60
            // accepted.
            if (!ok || lines < kFewestLines || lines > kMostLines) {
                error = QStringLiteral("--lines takes a whole number from %1 to %2, not %3")
                            .arg(kFewestLines)
                            .arg(kMostLines)
                            .arg(HandArguments::quoted(value.toStdString()));
                return std::nullopt;
            }
            options.lines = lines;
            options.tierName = QStringLiteral("%1 lines").arg(lines);
            linesGiven = true;
        } else {
            // The one name left after --hold and --lines is --tier. An unknown tier is an error
            // and does not fall back to the default.
            const std::optional<StrategyTier> tier = StrategyTiers::byName(value);
            if (!tier) {
                error = QStringLiteral("--tier takes beginner, intermediate or expert, not %1")
                            .arg(HandArguments::quoted(value.toStdString()));
                return std::nullopt;
            }
            options.lines = StrategyTiers::lines(*tier);
            options.tierName = StrategyTiers::name(*tier);
            tierGiven = true;
        }
    }
    // Clashes are looked for after all words are read, so the result does not depend on the order
    // in which the options were typed.
    if (linesGiven && tierGiven) {
        error = QStringLiteral("give --lines or --tier, not both");
        return std::nullopt;
    }
    if (options.holdInput && (options.examples || options.byWild)) {
        error = QStringLiteral("--hold - answers hands: no --examples or --by-wild");
        return std::nullopt;
    }
    // A limit would have no effect on rules read from a file, so it is refused instead of being
    // silently ignored.
    if (options.check && (linesGiven || tierGiven)) {
        error = QStringLiteral("check reads its rules from the file: no --lines or --tier");
        return std::nullopt;
    }
    return options;
}

// The strategy with its figures, as text or as JSON.
void printStrategy(const AnalysisOptions& options, const StrategyOptions& own,
                   const StrategyCard& card, const QString& heading, QTextStream& out)
{
    // For text the card does the layout and this function only chooses what is shown. The list of
    // costliest deals goes with check, in the text as in the JSON below.
    if (!options.json) {
        StrategyTextView view;
        // Picks the function that writes a card, so the card itself need not know of the --cards
        // option.
        view.cardText = options.shortCards ? &CardNotation::shortText : &AnalysisText::codeText;
        view.costliest = own.check;
        view.examples = own.examples;
        view.byWild = own.byWild;
        out << card.text(heading, view);
        return;
    }
    QJsonArray rules;
    for (std::size_t i = 0; i < card.lines().size(); ++i) {
        const StrategyCard::Line& line = card.lines()[i];
        QJsonObject rule{{"number", int(i) + 1},
                         {"text", line.words},
                         {"decides", line.decides},
                         {"cost", line.cost}};
        // The example is optional even when asked for. A rule that has none lacks both keys, so a
        // reader must not count on them in each rule.
        if (own.examples && line.example) {
            rule[QStringLiteral("example")] =
                AnalysisText::handJson(line.example->cards, options.shortCards);
            rule[QStringLiteral("exampleHeld")] = AnalysisText::slotsJson(line.example->held);
        }
        rules.append(rule);
    }
    // The difference is the best return minus the strategy's, both as fractions: 0.995 against
    // 0.990 gives 0.005, which is half a point in percent.
    QJsonObject object{{"game", options.game->commandName},
                       {"return", card.returnToPlayer()},
                       {"optimal", card.optimalReturn()},
                       {"difference", card.optimalReturn() - card.returnToPlayer()},
                       {"rules", rules}};
    if (own.byWild) {
        QJsonArray groups;
        // The groups hold rule numbers only; the words are found in "rules" under the same number.
        // A rule that serves hands with different counts of wild cards can be listed in several
        // groups.
        for (const StrategyCard::WildGroup& group : card.byWild()) {
            QJsonArray numbers;
            for (int rule : group.rules)
                numbers.append(rule + 1);
            groups.append(QJsonObject{{"wilds", group.wilds}, {"rules", numbers}});
        }
        object[QStringLiteral("byWild")] = groups;
    }
    if (own.check) {
        // Tells whether the closing "Discard everything" was supplied on reading. It is written
        // for check alone, since a generated strategy has no file that could lack the rule.
        object[QStringLiteral("discardAdded")] = card.strategy().discardAdded;
        QJsonArray costly;
        // Each entry stands for a whole suit class. "cost" is per deal, so the class costs "deals"
        // times that: 12 deals at 0.05 bets come to 0.6.
        for (const StrategyCard::Costly& c : card.costliest()) {
            costly.append(
                QJsonObject{{"cards", AnalysisText::handJson(c.cards, options.shortCards)},
                            {"held", AnalysisText::slotsJson(c.held)},
                            {"rule", c.rule + 1},
                            {"best", AnalysisText::slotsJson(c.best)},
                            {"deals", qint64(c.deals)},
                            {"cost", c.costPerDeal}});
        }
        object[QStringLiteral("costliest")] = costly;
    }
    out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
}

// --hold -: the rule and hold of each hand on `in`, and of the hold a line gives.
int answerHands(const AnalysisOptions& options, const StrategyGame& game, const Strategy& strategy,
                QTextStream& in, QTextStream& out, QTextStream& err)
{
    // Built once and used for all input lines. It serves both questions, which rule decides a hand
    // and which rule a given hold follows.
    const StrategyMatcher matcher(game, strategy);
    // A negative index stands for a hold that no rule picks; the test must come before the index
    // is cast to an unsigned type and used.
    const auto textOf = [&](int rule) {
        return rule < 0 ? QStringLiteral("no rule") : strategy.rules[std::size_t(rule)].text(game);
    };
    // The callback leaves it to LineReader when waiting answers are pushed out. Nothing else in
    // this function flushes, so without it a program that sends one hand and waits for the reply
    // could wait on a full buffer.
    LineReader reader(in, [&] { out.flush(); });
    PlayedLines lines(reader, *options.game, "strategy", err);
    // next gives nothing when there are no more hands to answer, and lines.status() then tells how
    // the reading went.
    while (const std::optional<PlayedLines::Played> line = lines.next()) {
        const HandArguments::PlayedHand& played = line->hand;
        const Hand& hand = played.hand;
        const StrategyMatcher::Decision decision = matcher.decide(hand);
        // -1 can mean that the line gave no hold or that no rule picks the hold it gave. The
        // output below therefore tests played.held first and heldRule only after that.
        const int heldRule = played.held ? matcher.ruleOf(hand, *played.held) : -1;
        if (options.json) {
            QJsonObject object{{"cards", AnalysisText::handJson(hand, options.shortCards)},
                               {"held", AnalysisText::slotsJson(decision.held)},
                               {"rule", decision.rule + 1},
                               {"text", textOf(decision.rule)}};
            // The three "played" keys appear only if the line gave a hold. With a hold that fits
            // no rule, "playedRule" is null and "playedText" says "no rule", so the two cases stay
            // distinct.
            if (played.held) {
                object[QStringLiteral("played")] = AnalysisText::slotsJson(*played.held);
                object[QStringLiteral("playedRule")] =
                    heldRule < 0 ? QJsonValue() : QJsonValue(heldRule + 1);
                object[QStringLiteral("playedText")] = textOf(heldRule);
            }
            out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
        } else {
            // 31 is binary 11111, one bit for each of the five cards, so the whole hand is written
            // here and not just the held part.
            out << AnalysisText::heldCardsText(hand, 31, options.shortCards) << '\t'
                << AnalysisText::slotsText(decision.held) << '\t' << decision.rule + 1 << '\t'
                << textOf(decision.rule);
            // A line without a hold is answered with four fields, one with a hold with seven. The
            // count lets a reader tell them apart, so no empty fields are added in the first case.
            if (played.held) {
                out << '\t' << AnalysisText::slotsText(*played.held) << '\t'
                    << (heldRule < 0 ? QStringLiteral("-") : QString::number(heldRule + 1)) << '\t'
                    << textOf(heldRule);
            }
            out << '\n';
        }
        // Once a write has failed, as when the receiving end of a pipe has closed, further answers
        // would be lost, so the rest of the input is left unread.
        if (out.status() != QTextStream::Ok)
            break;
    }
    // The exit status comes from the reading of the lines; a hold that follows no rule does not
    // change it here.
    return lines.status();
}

// Gives nothing and sets error when the file cannot be used. An empty file is not a failure: it
// gives an empty text, and the strategy reader decides what that means.
std::optional<QString> readFile(const QString& name, QString& error)
{
    QFile file(name);
    // Opened without QIODevice::Text, so line ends arrive as they are in the file and are left to
    // the code that parses the rules.
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(name, file.errorString());
        return std::nullopt;
    }
    // Asks for one byte more than is allowed. Getting 1048577 bytes proves the file too long
    // without asking for its size, which a pipe could not tell, and a huge file is not loaded
    // whole.
    const QByteArray bytes = file.read(kLargestFile + 1);
    // A read that fails is no empty file.
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read %1: %2").arg(name, file.errorString());
        return std::nullopt;
    }
    if (bytes.size() > kLargestFile) {
        error = QStringLiteral("%1 is longer than %2 bytes").arg(name).arg(kLargestFile);
        return std::nullopt;
    }
    // Bytes that are not valid UTF-8 do not fail here; they become replacement characters and
    // reach the parser as part of the text.
    return QString::fromUtf8(bytes);
}

} // namespace

int runStrategy(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err)
{
    // A copy, because takeOptions removes words from the list it is given.
    QStringList args = arguments;
    QString error;
    const std::optional<StrategyOptions> own = takeOptions(args, error);
    if (!own) {
        err << "strategy: " << error << Qt::endl;
        return HandArguments::kBadArguments;
    }
    AnalysisOptions options;
    // own->check goes where rtp passes false: with check there is a word beyond the game, the file
    // name, which is read from options.words below.
    if (const std::optional<int> status = options.parseCommand("strategy", args, kStrategyOptions,
                                                               own->check, strategyHelp, out, err))
        return *status;
    const GameDescription& description = *options.game;
    const StrategyGame game = StrategyGame::of(description);
    // This waits until the words are parsed because it depends on the game. It still comes before
    // any strategy is computed, so a wrong option is reported at once.
    if (own->byWild && game.wild == StrategyGame::Wild::None) {
        err << "strategy: --by-wild groups the rules by wild cards, and " << description.title
            << " has none" << Qt::endl;
        return HandArguments::kBadArguments;
    }

    std::shared_ptr<const StrategyCard> card;
    if (own->check) {
        // Neither a missing file name nor a second one is accepted, so options.words.first() below
        // has a word to return.
        if (options.words.size() != 1) {
            err << "strategy check: expected one strategy file after the game" << Qt::endl;
            return HandArguments::kBadArguments;
        }
        const std::optional<QString> text = readFile(options.words.first(), error);
        // Hands are answered by the rules alone, without the figures' work.
        std::optional<Strategy> read;
        // At most one of read and card gets set: the bare rules for answering hands, the full card
        // for printing. If the file could not be read, both stay empty and error still holds the
        // message from readFile.
        if (text && own->holdInput)
            read = Strategy::read(*text, game, error);
        else if (text)
            card = StrategyCard::read(*text, description, options.pays, options.threads, error);
        if (!read && !card) {
            // The file name is put in front only when the text was read and its rules were
            // refused. The messages of readFile already contain the name, which would otherwise
            // appear twice.
            err << "strategy check: "
                << (text ? options.words.first() + QStringLiteral(": ") : QString()) << error
                << Qt::endl;
            return HandArguments::kBadArguments;
        }
        // card is null on this path, so it has to return before the printing code below
        // dereferences it.
        if (own->holdInput)
            return answerHands(options, game, *read, in, out, err);
    } else {
        // Generating needs the values of the holds in any case, so here --hold - saves no work;
        // the finished card just lends its rules to answerHands.
        card = StrategyCard::generate(description, options.pays, own->lines, options.threads);
        if (own->holdInput)
            return answerHands(options, game, card->strategy(), in, out, err);
    }
    // The heading names the source of the rules: the file as typed for check, else the tier or the
    // number of lines asked for.
    const QString what = own->check ? options.words.first() : own->tierName + " strategy";
    printStrategy(options, *own, *card, card->heading(what), out);
    out.flush();
    // Success means that the strategy was printed. A check that finds a strategy far below the
    // best play still ends with 0.
    return 0;
}
