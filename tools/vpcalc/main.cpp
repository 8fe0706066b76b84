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
};

constexpr std::array kCommands = {
    Command{"eval", runEval},
    Command{"deals", runDeals},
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
        name == QLatin1String("help") || args.contains(QLatin1String("--help"))) {
        out << kUsage;
        return 0;
    }
    for (const Command& command : kCommands) {
        if (name == QLatin1String(command.name))
            return command.run(args, in, out, err);
    }
    err << "vpcalc: unknown command \"" << name << "\" (try vpcalc --help)\n";
    return HandArguments::kBadArguments;
}
