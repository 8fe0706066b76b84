#pragma once

#include <QStringList>
#include <QTextStream>

// vpcalc's commands. Each takes the arguments after its name and returns the exit status:
// 0 when all went well, HandArguments::kBadArguments when an argument or input line was
// refused (with a message on err).

// eval GAME [C1 C2 C3 C4 C5]: the result of one hand, or of one hand per input line.
int runEval(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err);

// deals GAME: how many deals of the game's deck fall into each result.
int runDeals(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err);
