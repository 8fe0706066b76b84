#pragma once

#include <QTextStream>

struct AnalysisOptions;

// hold GAME -: the best hold of each hand on `in`, one line of answer per hand, and what a
// hold the player gives costs against it. Returns the exit status: 0, or 2 when some line
// was refused (each with its message on `err`); it stops early once `out` fails.
int runHoldBatch(const AnalysisOptions& options, QTextStream& in, QTextStream& out,
                 QTextStream& err);
