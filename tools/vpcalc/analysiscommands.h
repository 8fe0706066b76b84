#pragma once

#include <QStringList>
#include <QTextStream>

// vpcalc's analysis commands. `args` are the words after the command's name. Each writes
// its figures to `out`, a one-line message to `err` on bad input, and returns the exit
// status: 0, or 2 for bad input.

// hold GAME C1 C2 C3 C4 C5 [--pays LIST]: the exact value of all 32 holds, best first.
int runHold(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err);
// rtp GAME [--pays LIST]: the exact return to player under the best play of every deal.
int runRtp(const QStringList& args, QTextStream& in, QTextStream& out, QTextStream& err);
