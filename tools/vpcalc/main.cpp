#include "analysiscommands.h"
#include "commands.h"
#include "handarguments.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>

namespace {

struct Command
{
    const char* name;
    int (*run)(const QStringList&, QTextStream&, QTextStream&, QTextStream&);
    // The command's own help; none when it answers --help itself, with a longer text.
    const char* help;
};

constexpr const char* kEvalHelp =
    "usage: eval GAME C1 C2 C3 C4 C5\n"
    "       eval GAME            (one hand of five codes per line of standard input)\n"
    "The result of a hand: the result code, a tab and the text the table announces (empty\n"
    "for no win); in treasure a tab and \"treasure\" follow when the hand earns the\n"
    "Treasure Hunt. A bad input line is reported on standard error with its number and\n"
    "the other lines are still answered.\n"
    "  GAME         deuces, jacks, joker or treasure\n"
    "  C1 ... C5    five distinct card codes: rank = code % 13 (0 Ace, 1 Two ... 12 King),\n"
    "               suit = code / 13; 52 is the joker of joker and treasure\n";

constexpr const char* kDealsHelp =
    "usage: deals GAME\n"
    "How many of the five-card deals of the game's deck fall into each result: one line\n"
    "per result code, highest first, of the code, a tab, the number of deals, a tab and\n"
    "the name of the result; in treasure then \"treasure\", a tab and the number of deals\n"
    "that earn the Treasure Hunt.\n"
    "  GAME         deuces, jacks, joker or treasure\n";

constexpr std::array kCommands = {
    Command{"eval", runEval, kEvalHelp},
    Command{"deals", runDeals, kDealsHelp},
    Command{"hold", runHold, nullptr},
    Command{"rtp", runRtp, nullptr},
};

constexpr const char* kUsage =
    "usage: vpcalc COMMAND GAME [ARGUMENTS]\n"
    "       vpcalc help COMMAND | --help | --version\n"
    "GAME is one of deuces, jacks, joker, treasure; a card is a code 0 to 51 (52 the joker\n"
    "in joker and treasure): rank = code % 13 (0 Ace ... 12 King), suit = code / 13.\n"
    "\n"
    "  vpcalc eval GAME C1 C2 C3 C4 C5\n"
    "      the result code, a tab and the announced text (treasure: a tab and \"treasure\"\n"
    "      when the hand earns the Treasure Hunt)\n"
    "  vpcalc eval GAME\n"
    "      the same for each line of five codes on standard input\n"
    "  vpcalc deals GAME\n"
    "      code, number of deals and class name for every five-card deal of the deck\n"
    "  vpcalc hold GAME C1 C2 C3 C4 C5 [--pays LIST]\n"
    "      the exact expected return of all 32 holds of a dealt hand, best first\n"
    "  vpcalc rtp GAME [--pays LIST]\n"
    "      the exact return to player of the paytable under the best play of every deal\n"
    "  (vpcalc help COMMAND, or COMMAND --help, explains a command's output and options)\n"
    "\n"
    "Exit status 2 when an argument or input line is refused.\n";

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

int showHelp(const Command& command, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (!command.help)
        return command.run({QStringLiteral("--help")}, in, out, err);
    out << command.help;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);

    if (args.isEmpty()) {
        err << kUsage;
        return HandArguments::kBadArguments;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--version")) {
        out << "vpcalc " << VP_VERSION << '\n';
        return 0;
    }
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        out << kUsage;
        return 0;
    }
    if (name == QLatin1String("help")) {
        if (args.isEmpty()) {
            out << kUsage;
            return 0;
        }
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
    if (command->help && args.contains(QLatin1String("--help")))
        return showHelp(*command, in, out, err);
    return command->run(args, in, out, err);
}
