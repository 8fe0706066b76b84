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
    bool explainsItself; // answers --help with its own, longer text
};

constexpr std::array kCommands = {
    Command{"eval", runEval, false},
    Command{"deals", runDeals, false},
    Command{"hold", runHold, true},
    Command{"rtp", runRtp, true},
};

constexpr const char* kUsage =
    "usage: vpcalc COMMAND GAME [ARGUMENTS]\n"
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
    "  (vpcalc hold --help and vpcalc rtp --help explain their output and --pays)\n"
    "\n"
    "Exit status 2 when an argument or input line is refused.\n";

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
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        out << kUsage;
        return 0;
    }
    for (const Command& command : kCommands) {
        if (name != QLatin1String(command.name))
            continue;
        if (!command.explainsItself && args.contains(QLatin1String("--help"))) {
            out << kUsage;
            return 0;
        }
        return command.run(args, in, out, err);
    }
    err << "vpcalc: unknown command \"" << name << "\" (try vpcalc --help)\n";
    return HandArguments::kBadArguments;
}
