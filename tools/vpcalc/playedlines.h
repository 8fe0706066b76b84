#pragma once

#include "handarguments.h"
#include "linereader.h"

#include <QTextStream>

#include <optional>

struct GameDescription;

// The hands of a command's input, one a line (HandArguments::parsePlayedLine): blank lines
// passed over, a bad or too long line refused on the error stream by its number
// ("COMMAND: line N: reason"), which makes the exit status 2.
class PlayedLines
{
public:
    PlayedLines(LineReader& reader, const GameDescription& game, const char* command,
                QTextStream& err);

    struct Played
    {
        qint64 number = 0;
        HandArguments::PlayedHand hand;
    };
    // The next good line; none at the end of the input.
    std::optional<Played> next();
    // 0, or HandArguments::kBadArguments once a line was refused.
    int status() const { return m_status; }

private:
    LineReader& m_reader;
    const GameDescription& m_game;
    const char* m_command;
    QTextStream& m_err;
    int m_status = 0;
};
