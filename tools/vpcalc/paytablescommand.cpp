/*
 * Lists the library's paytables with the exact return of each, computed during the run, as aligned
 * text or a JSON array. The arguments are read here and not by AnalysisOptions::parseCommand: at
 * most one game, --json and help. For each chosen game addReturns appends the entries to one
 * vector, and one of the two printers then writes it in that order. No row appears before the last
 * return is known, and the text form needs all the entries anyway to set its column widths.
 */
#include "analysiscommands.h"
#include "analysisoptions.h"
#include "analysistext.h"
#include "handarguments.h"

#include "analysis/drawtable.h"
#include "analysis/optimalreturn.h"
#include "analysis/paytablelibrary.h"
#include "analysis/workers.h"
#include "table/gamedescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// The closing list of names is read from the library when the help is shown, so a paytable added
// there appears without a change here.
QString paytablesHelp()
{
    QString help = QStringLiteral(
        "usage: paytables [GAME] [--json]\n"
        "The paytables of the library, which --pays takes by name, each on a line: its\n"
        "name, its game, its pays as --pays takes them (from the game's highest code\n"
        "down to code 1) and its exact return to player under the best play of every\n"
        "deal, in percent to four decimals, as rtp computes it. Every game's, each\n"
        "game's own table first, or only those of GAME.\n");
    help += AnalysisText::gameHelp();
    help += QStringLiteral(
        "  --json       one JSON array of objects with the keys name, game, pays (an\n"
        "               array of numbers) and returnToPlayer (a fraction, unrounded,\n"
        "               as rtp --json gives it)\n"
        "The names, as players call the paytables (the game's own table is \"own\"):\n");
    const QStringList games = PaytableLibrary::games();
    // Only the game column is measured. The name column has a fixed width of 9, and as arg pads
    // but does not cut, a longer name would push its title to the right.
    qsizetype gameWidth = 0;
    for (const QString& game : games)
        gameWidth = std::max(gameWidth, game.size());
    for (const QString& game : games) {
        QString gameColumn = game;
        for (const PaytableEntry* entry : PaytableLibrary::ofGame(game)) {
            help +=
                QStringLiteral("  %1 %2 %3\n")
                    .arg(gameColumn, -int(gameWidth))
                    .arg(entry->name, -9)
                    .arg(entry->isOwn() ? QStringLiteral("the game's own table") : entry->title());
            // The game is named on its first row only; the emptied text is still padded to the
            // column's width, so the rows below stay aligned.
            gameColumn.clear();
        }
    }
    return help;
}

// An entry listed, with its exact return.
struct Listed
{
    // Borrowed from the library, not owned: the entry has to outlive the listing, as both printers
    // read it.
    const PaytableEntry* entry;
    double returnToPlayer;
};

// The returns of a game's entries from one draw table.
void addReturns(const GameDescription& game, std::vector<Listed>& listed)
{
    // This command has no --threads option, so it takes the processors available, up to the limit
    // AnalysisOptions sets.
    const int threads = std::min(Workers::available(), AnalysisOptions::kMostThreads);
    // One table serves all paytables of the game, since it depends on the deck and the evaluation
    // only; each entry's pays come in with OptimalReturn.
    const DrawTable table(game.deckSize, game.evaluate, threads);
    for (const PaytableEntry* entry : PaytableLibrary::ofGame(game.commandName)) {
        const OptimalReturn figures(table, entry->scale(), threads);
        listed.push_back({entry, figures.returnToPlayer()});
    }
}

// Goes over the entries twice, first to measure the columns and then to write them.
void printText(const std::vector<Listed>& listed, QTextStream& out)
{
    const QString name = QStringLiteral("name");
    const QString game = QStringLiteral("game");
    const QString pays = QStringLiteral("pays");
    // The widths start from the headings, so a heading fits even when all entries under it are
    // shorter.
    qsizetype nameWidth = name.size();
    qsizetype gameWidth = game.size();
    qsizetype paysWidth = pays.size();
    for (const Listed& line : listed) {
        nameWidth = std::max(nameWidth, line.entry->name.size());
        gameWidth = std::max(gameWidth, line.entry->game.size());
        paysWidth = std::max(paysWidth, line.entry->paysText().size());
    }
    // A negative width aligns to the left, a positive one to the right. The 9 of the last column
    // holds a return of 100 percent or more, such as 100.1234%.
    const auto row = [&](const QString& first, const QString& second, const QString& third,
                         const QString& fourth) {
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(first, -int(nameWidth))
                   .arg(second, -int(gameWidth))
                   .arg(third, -int(paysWidth))
                   .arg(fourth, 9);
    };
    row(name, game, pays, QStringLiteral("return"));
    // returnToPlayer is a fraction: 0.99543904 is printed as 99.5439%. The JSON form writes the
    // fraction itself.
    for (const Listed& line : listed) {
        row(line.entry->name, line.entry->game, line.entry->paysText(),
            QString::number(line.returnToPlayer * 100, 'f', 4) + QLatin1Char('%'));
    }
}

void printJson(const std::vector<Listed>& listed, QTextStream& out)
{
    QJsonArray array;
    for (const Listed& line : listed) {
        QJsonArray pays;
        for (int pay : line.entry->pays)
            pays.append(pay);
        array.append(QJsonObject{{"name", line.entry->name},
                                 {"game", line.entry->game},
                                 {"pays", pays},
                                 {"returnToPlayer", line.returnToPlayer}});
    }
    out << QJsonDocument(array).toJson(QJsonDocument::Compact) << '\n';
}

} // namespace

// The input stream has no name because this command reads none; it is there to fit the signature
// shared by the command table.
int runPaytables(const QStringList& args, QTextStream&, QTextStream& out, QTextStream& err)
{
    // Returns the exit status after printing the reason, so a caller can refuse and leave in one
    // statement.
    const auto refuse = [&](const QString& reason) {
        err << "paytables: " << reason << Qt::endl;
        return HandArguments::kBadArguments;
    };
    bool json = false;
    QStringList words;
    for (const QString& arg : args) {
        // Arguments are taken from left to right: help is shown as soon as it is met, but an
        // unknown option before it is refused first.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            out << paytablesHelp();
            out.flush();
            return 0;
        }
        // Tested before the general rule for a leading dash, which would refuse it. A lone - also
        // falls under that rule, as this command reads no input.
        if (arg == QLatin1String("--json"))
            json = true;
        else if (arg.startsWith(QLatin1Char('-')))
            return refuse(
                QStringLiteral("unknown option %1").arg(HandArguments::quoted(arg.toStdString())));
        else
            words << arg;
    }
    if (words.size() > 1)
        return refuse(QStringLiteral("expected at most one game, got %1 words").arg(words.size()));

    // Starts with the library's games and narrows to one if a word was given. The command name
    // from the description is used instead of the word typed, because addReturns looks entries up
    // by it.
    QStringList games = PaytableLibrary::games();
    if (!words.isEmpty()) {
        QString error;
        const GameDescription* game = HandArguments::parseGame(words.first(), error);
        if (!game)
            return refuse(error);
        games = {game->commandName};
    }
    std::vector<Listed> listed;
    for (const QString& game : games)
        addReturns(*gameByCommandName(game), listed);
    if (json)
        printJson(listed, out);
    else
        printText(listed, out);
    out.flush();
    return 0;
}
