/*
 * Starts vpcalc: it secures the standard streams, looks up the first argument in a fixed table of
 * commands and runs the match on the remaining arguments. Each command gets the same three text
 * streams and returns an exit status, which main passes on unless the output could not be written.
 * Help takes two routes, because a table row either carries its own help function or leaves --help
 * to the command. Standard output goes through an unbuffered file under a text stream, so that one
 * flush at the end brings any write error to light.
 */
#include "analysiscommands.h"
#include "analysistext.h"
#include "commands.h"
#include "handarguments.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kWriteError = 1; // exit status when the output could not be written

// One row of the command table. run takes the arguments after the command's name, then the input,
// output and error streams in that order; the three share one type, so the compiler would not
// notice two of them swapped.
struct Command
{
    const char* name;
    int (*run)(const QStringList&, QTextStream&, QTextStream&, QTextStream&);
    // The command's own help; none when it answers --help itself, with a longer text.
    QString (*help)();
};

// The 4096 bytes repeat LineReader::kLongestLine as plain text, so the two have to change
// together. As an example of the codes described here, Qh is 24: 24 % 13 = 11 is the Queen and 24
// / 13 = 1 is hearts.
QString evalHelp()
{
    return QStringLiteral(
               "usage: eval GAME C1 C2 C3 C4 C5\n"
               "       eval GAME            (one hand of five cards per line of standard input)\n"
               "The result of a hand: the result code, a tab and the text the table announces\n"
               "(empty for no win); in treasure a tab and \"treasure\" follow when the hand "
               "earns\n"
               "the Treasure Hunt. A bad input line (one longer than 4096 bytes among them) is\n"
               "reported on standard error with its number and the other lines are still\n"
               "answered.\n") +
           AnalysisText::gameHelp() +
           QStringLiteral(
               "  C1 ... C5    five distinct cards: a rank (A K Q J T 9 ... 2, or 10) and a suit\n"
               "               (s h c d, or \u2660 \u2665 \u2663 \u2666), Jk the joker of joker "
               "and treasure; or a\n"
               "               code: rank = code % 13 (0 Ace, 1 Two ... 12 King), suit =\n"
               "               code / 13 (0 s, 1 h, 2 c, 3 d), 52 the joker\n");
}

QString dealsHelp()
{
    return QStringLiteral(
               "usage: deals GAME\n"
               "How many of the five-card deals of the game's deck fall into each result: one\n"
               "line per result code, highest first, of the code, a tab, the number of deals, a\n"
               "tab and the name of the result; in treasure then \"treasure\", a tab and the\n"
               "number of deals that earn the Treasure Hunt.\n") +
           AnalysisText::gameHelp();
}

// The single list that lookup and commandNames work from, in the order in which the names are
// shown. A null help means that run answers --help itself. The text in kUsage is not derived from
// this table, so a new command has to be described there as well.
constexpr std::array kCommands = {
    Command{"eval", runEval, evalHelp},          Command{"deals", runDeals, dealsHelp},
    Command{"hold", runHold, nullptr},           Command{"rtp", runRtp, nullptr},
    Command{"risk", runRisk, nullptr},           Command{"strategy", runStrategy, nullptr},
    Command{"paytables", runPaytables, nullptr},
};

// The usage is kept in pieces because the paragraph between this head and the command list is put
// together and wrapped at run time, from the names of the games and kUsageCards.
constexpr const char* kUsageHead = "usage: vpcalc COMMAND GAME [ARGUMENTS]\n"
                                   "       vpcalc help COMMAND | --help | --version\n";

// After the games' names, a paragraph to wrap.
constexpr const char* kUsageCards =
    "A card is written as players write it, a rank (A K Q J T 9 ... 2, or 10) and a suit "
    "(s h c d, or \u2660 \u2665 \u2663 \u2666), Jk the joker of joker and treasure: Qh, 10s, "
    "Jk; or as its code 0 to 51 (52 the joker): rank = code % 13 (0 Ace ... 12 King), suit = "
    "code / 13 (0 s, 1 h, 2 c, 3 d). --pays LIST replaces the game's paytable: one multiplier "
    "per result code, from the highest down, comma-separated, or the name of a paytable "
    "players meet (the names follow below).";

// Broken into lines by hand and joined as it stands, unlike the paragraph before it.
constexpr const char* kUsage =
    "\n"
    "  vpcalc eval GAME C1 C2 C3 C4 C5\n"
    "      the result code, a tab and the announced text (treasure: a tab and\n"
    "      \"treasure\" when the hand earns the Treasure Hunt)\n"
    "  vpcalc eval GAME\n"
    "      the same for each line of five cards on standard input\n"
    "  vpcalc deals GAME\n"
    "      code, number of deals and class name for every five-card deal of the deck\n"
    "  vpcalc hold GAME C1 C2 C3 C4 C5 [--pays LIST] [--cards short] [--json]\n"
    "              [--threads N]\n"
    "      the exact expected return of all 32 holds of a dealt hand, best first\n"
    "  vpcalc hold GAME - [--pays LIST] [--cards short] [--json] [--threads N]\n"
    "      the best hold of each hand on standard input, and what a hold played costs\n"
    "  vpcalc rtp GAME [--pays LIST] [--play N] [--json] [--threads N]\n"
    "      the exact return to player of the paytable under the best play of every\n"
    "      deal, its variance and its hit frequency; with --play N also the variance\n"
    "      of a round of N hands dealt at once\n"
    "  vpcalc risk GAME --bankroll B --hands H [--play N] [--pays LIST] [--json]\n"
    "              [--threads N]\n"
    "      the chance of losing B bets within H hands (with --play N, H rounds of N\n"
    "      hands) at the best play, of being ahead after them, and the percentiles of\n"
    "      the ending bankroll\n"
    "  vpcalc strategy GAME [--lines N | --tier T] [--pays LIST] [--hold -] [--json]\n"
    "              [--cards short] [--threads N]\n"
    "      a strategy of ranked hand patterns generated from the exact values, with\n"
    "      its exact return and the cost of each rule (T: beginner, intermediate,\n"
    "      expert)\n"
    "  vpcalc strategy check GAME FILE [--pays LIST] [--hold -] [--json]\n"
    "              [--cards short] [--threads N]\n"
    "      the same figures of a strategy written in a file, and its costliest deals\n"
    "  vpcalc paytables [GAME] [--json]\n"
    "      the paytables that --pays takes by name, with their pays and their exact\n"
    "      returns\n"
    "  (vpcalc help COMMAND, or COMMAND --help, explains a command's output and\n"
    "  options; of holds of equal return the best play takes the one of lower\n"
    "  variance)\n"
    "\n";

// These numbers are HandArguments::kBadArguments and kWriteError written out.
constexpr const char* kExitStatus =
    "Exit status 2 when an argument or input line is refused, 1 when the output\n"
    "cannot be written.\n";

// The usage: the commands, the names of the library's paytables, the exit status.
QString usage()
{
    // kUsageCards contains suit symbols outside Latin-1 and has to be decoded as UTF-8; the exit
    // status text is plain ASCII, for which QLatin1String is enough.
    return QString::fromUtf8(kUsageHead) +
           AnalysisText::wrapped(QStringLiteral("GAME is one of ") + HandArguments::gameNames() +
                                 QStringLiteral(". ") + QString::fromUtf8(kUsageCards)) +
           QString::fromUtf8(kUsage) +
           QStringLiteral("The names that --pays takes (vpcalc paytables gives their pays and "
                          "returns):\n") +
           AnalysisText::paytableNames(2) + QLatin1Char('\n') + QLatin1String(kExitStatus);
}

// Matches the exact name, case included, and returns null for an unknown one. The pointer leads
// into the constant table, so it stays valid for the whole run.
const Command* findCommand(const QString& name)
{
    for (const Command& command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

QString commandNames()
{
    QStringList names;
    for (const Command& command : kCommands)
        names << QLatin1String(command.name);
    return names.join(QLatin1String(", "));
}

// A command without a help function is run with --help as its only argument, so "help hold"
// reaches the same text as "hold --help". The input stream is passed along only because run
// requires one.
int showHelp(const Command& command, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (!command.help)
        return command.run({QStringLiteral("--help")}, in, out, err);
    out << command.help();
    return 0;
}

// Takes args by value, since the command's name is removed from the front before the rest is
// handed on. The words --version, --help, -h and help are handled before the table is searched, so
// a command of such a name could not be reached.
int runCommand(QStringList args, QTextStream& in, QTextStream& out, QTextStream& err)
{
    // Without arguments the usage is an error message, on err with status 2; when asked for by
    // --help or help it is the answer, on out with status 0.
    if (args.isEmpty()) {
        err << usage();
        return HandArguments::kBadArguments;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--version")) {
        out << "vpcalc " << VP_VERSION << '\n';
        return 0;
    }
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        out << usage();
        return 0;
    }
    if (name == QLatin1String("help")) {
        if (args.isEmpty()) {
            out << usage();
            return 0;
        }
        // help takes exactly one name: for "help hold rtp" no lookup is made, and the message
        // quotes both words.
        const Command* command = args.size() == 1 ? findCommand(args.first()) : nullptr;
        if (!command) {
            err << "vpcalc help: no command \"" << args.join(QLatin1Char(' '))
                << "\" (expected one of " << commandNames() << ")\n";
            return HandArguments::kBadArguments;
        }
        return showHelp(*command, in, out, err);
    }
    const Command* command = findCommand(name);
    if (!command) {
        err << "vpcalc: unknown command \"" << name << "\" (try vpcalc --help)\n";
        return HandArguments::kBadArguments;
    }
    // For commands with a help function, --help counts anywhere among the arguments and wins over
    // the others. The rest find it in their own arguments.
    if (command->help && args.contains(QLatin1String("--help")))
        return showHelp(*command, in, out, err);
    return command->run(args, in, out, err);
}

// A standard stream closed by the caller gets /dev/null opened for reading in its place,
// so that no file the program opens takes its number, and writing to it fails.
void keepStandardStreamsOpen()
{
    // The order matters: open returns the lowest free descriptor, so going upwards the placeholder
    // normally lands on the closed stream itself. The dup2 below covers the case where it gets
    // another number.
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // F_GETFD changes nothing and fails on a descriptor that is not open, which makes it a
        // plain test.
        if (fcntl(stream, F_GETFD) != -1)
            continue;
        const int placeholder = open("/dev/null", O_RDONLY);
        if (placeholder >= 0 && placeholder != stream) {
            dup2(placeholder, stream);
            close(placeholder);
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come first: anything that opens a file, the application object included, could
    // otherwise be given descriptor 0, 1 or 2.
    keepStandardStreamsOpen();
    QCoreApplication app(argc, argv);
    // Declared before out, so it is destroyed after the stream that writes to it. Unbuffered keeps
    // text from waiting in the file object, where an error would show too late, and
    // DontCloseHandle leaves descriptor 1 open when the object goes.
    QFile output;
    output.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                QFileDevice::DontCloseHandle);
    QTextStream in(stdin);
    QTextStream out(&output);
    QTextStream err(stderr);

    const int status = runCommand(QCoreApplication::arguments().mid(1), in, out, err);
    // Text may still be waiting in the stream, so the check below means something only after this
    // flush. A failed write outranks the command's own result: a run that would have returned 2
    // then returns 1.
    out.flush();
    if (out.status() != QTextStream::Ok || output.error() != QFileDevice::NoError) {
        err << "vpcalc: write error: " << output.errorString() << '\n';
        return kWriteError;
    }
    return status;
}
