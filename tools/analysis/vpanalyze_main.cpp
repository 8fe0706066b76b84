// Developer driver for the analysis commands until they are part of vpcalc.

#include "tools/analysis/analysiscommands.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Takes the command off the list, so the run functions receive just the arguments that follow
    // it.
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("hold"))
        return runHold(args, in, out, err);
    if (command == QLatin1String("rtp"))
        return runRtp(args, in, out, err);
    // A missing command ends here just like an unknown one, with the usage on stderr and exit
    // status 2.
    err << "usage: vpanalyze hold|rtp ... (--help for each)" << Qt::endl;
    return 2;
}
