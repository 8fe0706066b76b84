#pragma once

#include "analysis/payscale.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

struct GameDescription;

// The words of an analysis command: the game, the other plain words, and the options.
struct AnalysisOptions
{
    // The options a command takes.
    enum Accepted : unsigned
    {
        kPays = 1,      // --pays LIST
        kJson = 2,      // --json
        kCards = 4,     // --cards short|codes
        kThreads = 8,   // --threads N
        kBankroll = 16, // --bankroll B and --hands N
        kPlay = 32,     // --play N
    };
    static constexpr unsigned kEvery = kPays | kJson | kCards | kThreads | kBankroll | kPlay;
    static constexpr int kMostThreads = 256;
    static constexpr int kMostPlay = 100; // hands dealt at once

    const GameDescription* game = nullptr;
    QStringList words; // after the game
    PayScale pays;
    bool help = false;
    bool json = false;
    bool shortCards = false; // --cards short: names such as Qh instead of codes
    int threads = 0;         // workers; every core unless --threads says otherwise
    int bankroll = 0;        // bets; 0 when not given
    int hands = 0;           // 0 when not given
    int play = 1;            // hands dealt the same cards, each drawing its own

    // False with a one-line reason in `error` for bad input, and for an option outside
    // `accepted`. A --help anywhere sets `help` and ends the parsing.
    bool parse(const QStringList& args, QString* error, unsigned accepted = kEvery);

    // Whether `arg` is the option `name`, as "--name" or "--name=VALUE".
    static bool names(const QString& arg, QLatin1StringView name);
    // The value of the option `name` at `args[i]` ("--name VALUE", `i` moved onto the value,
    // or "--name=VALUE"); nullopt with "--name needs a value" when it has none.
    static std::optional<QString> valueOf(const QStringList& args, qsizetype& i,
                                          QLatin1StringView name, QString& error);

    // The start of each analysis command: parses `args` as parse() does, refusing plain
    // words after the game unless `takesWords`, and prints the command's help or the
    // error. The exit status when the command ends there (0 after the help, 2 for bad
    // input); nothing when it goes on to its figures.
    std::optional<int> parseCommand(const char* command, const QStringList& args, unsigned accepted,
                                    bool takesWords, QString (*help)(), QTextStream& out,
                                    QTextStream& err);
};
