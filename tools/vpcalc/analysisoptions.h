#pragma once

#include "analysis/payscale.h"

#include <QString>
#include <QStringList>

struct GameDescription;

// The words of an analysis command: the game, the other plain words, and --pays.
struct AnalysisOptions
{
    const GameDescription* game = nullptr;
    QStringList words; // after the game
    PayScale pays;
    bool help = false;

    // False with a one-line reason in `error` for bad input. A --help anywhere sets
    // `help` and ends the parsing.
    bool parse(const QStringList& args, QString* error);
};
