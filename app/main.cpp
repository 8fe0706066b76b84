#include "app/mainmenuwindow.h"
#include "app/modalwindows.h"
#include "app/sharedstate.h"
#include "app/startup.h"
#include "cards/randomsource.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace {

// --help and --version, or a refused argument. `arguments` are the program's, with or
// without Qt's own options (-platform ...); only when Qt has taken those out (`final`) is
// an unknown one refused. Returns the exit status when the program is to end here.
std::optional<int> answerArguments(const QStringList& arguments, bool final)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Video poker for play money: Deuces Wild, Jacks or Better, Joker Wild "
                       "and Treasure Trips.\nWithout options the game opens its main menu."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and end."));
    parser.addOption(help);
    parser.addOption(version);

    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        // Without an application object the parser knows no program name.
        QString text = parser.helpText();
        text.replace(QLatin1String("<executable_name>"), QLatin1String("vandpoker"));
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("vandpoker %s\n", VP_VERSION);
        return 0;
    }
    if (!final)
        return std::nullopt;
    QString error = parser.errorText();
    if (parsed && !parser.positionalArguments().isEmpty())
        error =
            QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first());
    if (error.isEmpty())
        return std::nullopt;
    std::fprintf(stderr, "vandpoker: %s\nTry 'vandpoker --help'.\n", qPrintable(error));
    return 2;
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before any window is made, so they need no display.
    if (const std::optional<int> status = answerArguments(argumentList(argc, argv), false))
        return *status;

    QApplication application(argc, argv);
    if (const std::optional<int> status = answerArguments(QApplication::arguments(), true))
        return *status;
    QApplication::setOrganizationName(QStringLiteral("VandPoker"));
    QApplication::setApplicationName(QStringLiteral("VandPoker"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));

    SharedState state;
    SystemRandomSource random;
    ModalWindows windows(state, random);
    const auto mainMenu = Main(state, random, windows);
    return application.exec();
}
