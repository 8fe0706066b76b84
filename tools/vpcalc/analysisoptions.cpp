#include "analysisoptions.h"
#include "handarguments.h"

#include "table/gamedescription.h"

bool AnalysisOptions::parse(const QStringList& args, QString* error)
{
    QStringList plain;
    QString paysList;
    bool paysGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            help = true;
            return true;
        }
        if (arg == QLatin1String("--pays")) {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("--pays needs a comma-separated list of multipliers");
                return false;
            }
            paysList = args[++i];
            paysGiven = true;
        } else if (arg.startsWith(QLatin1String("--pays="))) {
            paysList = arg.mid(7);
            paysGiven = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            *error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        } else {
            plain.append(arg);
        }
    }
    if (plain.isEmpty()) {
        *error = QStringLiteral("no game given (deuces, jacks, joker or treasure)");
        return false;
    }
    game = HandArguments::parseGame(plain.first(), *error);
    if (!game)
        return false;
    words = plain.mid(1);
    if (!paysGiven) {
        pays = PayScale::ofGame(*game);
        return true;
    }
    const std::optional<PayScale> parsed = PayScale::parse(*game, paysList, error);
    if (!parsed)
        return false;
    pays = *parsed;
    return true;
}
