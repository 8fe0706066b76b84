// Not a test: the cards to print of every tier of each game's own table, generated as the
// coach generates them, for a look (cardsheets <folder> [--figures]): GAME-TIER.pdf, and
// with pdftoppm GAME-TIER-1.png for each side.
#include "analysis/payscale.h"
#include "analysis/strategycard.h"
#include "analysis/strategytier.h"
#include "coach/strategyexport.h"
#include "table/gamedescription.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Has to exist before the fonts and the painting that the cards need.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The first argument is the program's own name, so the folder is the second. A wrong call ends
    // with 2, a card that cannot be written with 1.
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: cardsheets <folder> [--figures]\n";
        return 2;
    }
    const QDir folder(args[1]);
    const bool figures = args.contains(QStringLiteral("--figures"));
    // Creates missing parent folders too, and does nothing when the folder is already there.
    QDir().mkpath(folder.path());
    for (Game game : allGames()) {
        const GameDescription& description = gameDescription(game);
        for (const StrategyTiers::Facts& tier : StrategyTiers::kAll) {
            const auto card =
                StrategyCard::generate(description, PayScale::ofGame(description), tier.lines, 8);
            const QString name =
                QStringLiteral("%1-%2").arg(description.commandName, QLatin1String(tier.name));
            const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
            QString error;
            // The first failure ends the run; the files written before it stay in the folder.
            if (!StrategyExport::write(
                    *card, {description.title, QLatin1String(tier.name), figures}, pdf, error)) {
                QTextStream(stderr) << error << '\n';
                return 1;
            }
            // Waits for `pdftoppm` to end. The last argument is only the start of the picture's
            // name: the tool adds the side's number and the extension itself.
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                               pdf, folder.filePath(name)});
            // Laid out with the same title, tier and figures as the PDF, so the line printed below
            // describes the file just written. Change both together.
            const PrintedCard printed(*card,
                                      {description.title, QLatin1String(tier.name), figures});
            QTextStream(stdout) << name << ": " << printed.sides() << " sides, "
                                << printed.pointSize() << " pt, examples "
                                << (printed.examplesBesideRules() ? "beside the rules" : "listed")
                                << '\n';
        }
    }
    return 0;
}
