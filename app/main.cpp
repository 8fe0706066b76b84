#include "app/folderlock.h"
#include "app/mainmenuwindow.h"
#include "app/modalwindows.h"
#include "app/sharedstate.h"
#include "app/startup.h"
#include "app/terminationsignals.h"
#include "cards/randomsource.h"
#include "coach/coachswitch.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QtDebug>

#include <cstdio>
#include <optional>

namespace {

// --help and --version, or a refused argument. `arguments` are the program's, with or
// without Qt's own options (-platform ...); only when Qt has taken those out (`final`) is
// an unknown one refused. Returns the exit status when the program is to end here. The
// launcher's --launch-error, why it cannot start the game, goes to `launchError`.
std::optional<int> answerArguments(const QStringList& arguments, bool final,
                                   QString* launchError = nullptr)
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
    QCommandLineOption launchErrorOption(QStringLiteral("launch-error"),
                                         QStringLiteral("Show why the game cannot start, and end."),
                                         QStringLiteral("message"));
    launchErrorOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(launchErrorOption);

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
    if (launchError && parser.isSet(launchErrorOption))
        *launchError = parser.value(launchErrorOption);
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

// Says that another copy holds the folder and waits for the player, or for a signal. The
// lock may be that of a copy on another computer sharing the folder, which this one cannot
// see end: the player is told where the lock is, for when no copy runs any more.
void refuseSecondCopy(const TerminationSignals& termination)
{
    const QString lockFile = QDir::current().absoluteFilePath(QLatin1String(FolderLock::kFileName));
    qWarning().noquote() << QStringLiteral("The game is already running from this folder (%1); "
                                           "this copy ends. If no copy is running, on this "
                                           "computer or on another one sharing the folder, "
                                           "delete %2 and start the game again.")
                                .arg(QDir::currentPath(), lockFile);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Vandrel Poker"),
                    QStringLiteral("Vandrel Poker is already running from this folder.\n\nIf no "
                                   "copy of the game is running, on this computer or on another "
                                   "one sharing the folder, delete the lock file\n%1\nand start "
                                   "the game again.")
                        .arg(lockFile),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("AlreadyRunning"));
    QObject::connect(&termination, &TerminationSignals::received, &box, &QMessageBox::reject);
    box.exec();
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The launcher could not prepare the game folder: said in a message box, for a start from
// the desktop shows no stderr. Closed by the player, or by a signal.
void tellLaunchError(const TerminationSignals& termination, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vandrel Poker"),
                    QStringLiteral("Vandrel Poker cannot start."), QMessageBox::Ok);
    box.setInformativeText(text);
    QObject::connect(&termination, &TerminationSignals::received, &box, &QMessageBox::reject);
    box.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before any window is made, so they need no display.
    QString launchError;
    if (const std::optional<int> status =
            answerArguments(argumentList(argc, argv), false, &launchError))
        return *status;
    // On stderr too, before a display is needed.
    if (!launchError.isEmpty())
        std::fprintf(stderr, "vandpoker: %s\n", qPrintable(launchError));

    QApplication application(argc, argv);
    if (const std::optional<int> status = answerArguments(QApplication::arguments(), true))
        return *status;
    QApplication::setOrganizationName(QStringLiteral("VandPoker"));
    QApplication::setApplicationName(QStringLiteral("VandPoker"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));

    // Before anything is read, so that a signal from here on ends the run the normal way.
    TerminationSignals termination;
    if (!launchError.isEmpty()) {
        tellLaunchError(termination, launchError);
        return 1;
    }

    FolderLock lock;
    if (lock.lock() == FolderLock::Outcome::HeldElsewhere) {
        refuseSecondCopy(termination);
        return 1;
    }

    SharedState state;
    SystemRandomSource random;
    ModalWindows windows(random);
    CoachSwitch coach(state);
    const auto mainMenu = Main(state, random, windows, &coach);
    QObject::connect(&termination, &TerminationSignals::received, mainMenu.get(), [&mainMenu] {
        mainMenu->closeOnSignal();
        // Also out of a table's or a bonus window's own loop, when one was open.
        QCoreApplication::exit(0);
    });
    return application.exec();
}
