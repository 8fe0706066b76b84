#include "commands.h"
#include "handarguments.h"
#include "linereader.h"

#include "cards/handresult.h"
#include "table/gamedescription.h"

namespace {

// The code, the announced text, and the Treasure Hunt mark of Treasure Trips.
QString resultLine(const GameDescription& game, const Hand& hand)
{
    const HandResult result = game.evaluate(hand);
    QString line = QString::number(result.code) + QLatin1Char('\t') + game.announcement(result);
    if (game.game == Game::TreasureTrips && result.treasure)
        line += QLatin1String("\ttreasure");
    return line;
}

} // namespace

int runEval(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err)
{
    using namespace HandArguments;

    if (args.isEmpty()) {
        err << "vpcalc eval: missing the game\n";
        return kBadArguments;
    }
    QString error;
    const GameDescription* game = parseGame(args.first(), error);
    if (!game) {
        err << "vpcalc eval: " << error << '\n';
        return kBadArguments;
    }

    if (args.size() > 1) {
        const std::optional<Hand> hand = parseHand(args.mid(1), *game, error);
        if (!hand) {
            err << "vpcalc eval: " << error << '\n';
            return kBadArguments;
        }
        out << resultLine(*game, *hand) << '\n';
        return 0;
    }

    // One hand per line; a bad line is reported and the rest still evaluated.
    int status = 0;
    LineReader reader(in, [&] { out.flush(); });
    LineReader::Line line;
    while (reader.next(line)) {
        if (line.tooLong) {
            err << "vpcalc eval: line " << line.number << ": longer than "
                << LineReader::kLongestLine << " bytes\n";
            status = kBadArguments;
            continue;
        }
        const Words words = splitWords(std::string_view(line.text.data(), line.text.size()));
        if (words.count == 0)
            continue;
        const std::optional<Hand> hand = parseHand(words, *game, error);
        if (!hand) {
            err << "vpcalc eval: line " << line.number << ": " << error << '\n';
            status = kBadArguments;
            continue;
        }
        out << resultLine(*game, *hand) << '\n';
        if (out.status() != QTextStream::Ok)
            break;
    }
    return status;
}
