// The whole game as a player meets it: the main menu opens a table, the table opens the
// real Double Up and Treasure Hunt windows, and the amount comes back to the menu.
#include "app/mainmenuwindow.h"
#include "app/modalwindows.h"
#include "app/sharedstate.h"
#include "app/startup.h"
#include "bonus/doubleupwindow.h"
#include "support/modalwindow.h"
#include "support/scratchfolders.h"
#include "support/stackedrandom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

void click(QWidget* window, const QString& name)
{
    auto* button = window->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QVERIFY2(button->isEnabled(), qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

QString text(QWidget* window, const QString& name)
{
    auto* box = window->findChild<QLineEdit*>(name);
    return box ? box->text() : QString();
}

QString picture(QWidget* window, const QString& name)
{
    QWidget* card = window->findChild<QWidget*>(name);
    return card ? card->property("pictureFile").toString() : QString();
}

// One run of the program, started as the program starts, over a stacked random source.
struct Program
{
    Program() : windows(random), menu(Main(state, random, windows)) {}

    SharedState state;
    StackedRandom random;
    ModalWindows windows;
    std::unique_ptr<MainMenuWindow> menu;
};

} // namespace

class TestPlaythrough : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        m_folders.emplace();
        QVERIFY(m_folders->isReady());
    }
    void cleanup() { m_folders.reset(); }

    // Three 3s kept by Stand at a bet of 1.00, a chest of 15 times the bet: the row pays
    // 1.00, the hunt 15.00, Win shows $16.00, the cards are face down, and the menu ends
    // with the table's net result.
    void treasureHuntPaysOnTopOfTheRow()
    {
        Program program;
        click(program.menu.get(), QStringLiteral("PSettings(2)"));

        QString win, credit, cardAfterHunt, bonusShown;
        ModalWindow::whenOpen(QStringLiteral("TTBoard"), [&](QWidget* table) {
            click(table, QStringLiteral("Purchase")); // $20.00 is selected at opening
            program.random.pushCodes({2, 15, 28, 8, 12}, 53);
            click(table, QStringLiteral("DrawDeal"));
            ModalWindow::whenOpen(QStringLiteral("TrTrip"), [&](QWidget* hunt) {
                program.random.push(0.45); // multiplier 15
                click(hunt, QStringLiteral("Tr2"));
                bonusShown = text(hunt, QStringLiteral("TrPay"));
                click(hunt, QStringLiteral("TClose"));
            });
            click(table, QStringLiteral("Stand"));
            win = text(table, QStringLiteral("Win"));
            credit = text(table, QStringLiteral("Credit"));
            cardAfterHunt = picture(table, QStringLiteral("Card0"));
            click(table, QStringLiteral("Exit"));
        });
        click(program.menu.get(), QStringLiteral("TTBtn"));

        QCOMPARE(bonusShown, QStringLiteral("$15.00"));
        QCOMPARE(win, QStringLiteral("$16.00"));
        QCOMPARE(credit, QStringLiteral("$35.00"));
        QCOMPARE(cardAfterHunt, QStringLiteral("bb.gif"));
        QCOMPARE(text(program.menu.get(), QStringLiteral("WinLoss")), QStringLiteral("$15.00"));
        QVERIFY(program.menu->isVisible());
        QVERIFY(program.random.empty());
    }

    // Double Up switched on from the status bar: a Jacks or Better full house at 0.25,
    // two won calls, then Take Doubled Winnings: the table pays four times the row.
    void doubleUpTwiceThenTake()
    {
        Program program;
        QTest::mouseClick(program.menu->findChild<QWidget*>(QStringLiteral("Panels(1)")),
                          Qt::LeftButton);
        QVERIFY(program.state.gDoubleUpOn);

        QString win, credit, standCaption;
        int factorLeft = -1;
        ModalWindow::whenOpen(QStringLiteral("JBBoard"), [&](QWidget* table) {
            click(table, QStringLiteral("Purchase"));
            program.random.pushCodes({12, 25, 38, 11, 24}, 52); // Kings full of Queens
            click(table, QStringLiteral("DrawDeal"));
            click(table, QStringLiteral("Stand"));
            standCaption = table->findChild<QAbstractButton*>(QStringLiteral("Stand"))->text();
            ModalWindow::whenOpen(QStringLiteral("frmDup"), [&](QWidget* gamble) {
                program.random.pushCodes({7, 1}, 52); // an Eight is drawn again: a Two
                click(gamble, QStringLiteral("Low"));
                program.random.pushCodes({13}, 52); // an Ace
                click(gamble, QStringLiteral("High"));
                factorLeft = qobject_cast<DoubleUpWindow*>(gamble)->factor();
                click(gamble, QStringLiteral("RetBtn"));
            });
            click(table, QStringLiteral("Stand"));
            win = text(table, QStringLiteral("Win"));
            credit = text(table, QStringLiteral("Credit"));
            click(table, QStringLiteral("Exit"));
        });
        click(program.menu.get(), QStringLiteral("JBBtn"));

        QCOMPARE(standCaption, QStringLiteral("&Double      Up"));
        QCOMPARE(factorLeft, 4);
        QCOMPARE(win, QStringLiteral("$8.00"));
        QCOMPARE(credit, QStringLiteral("$27.75"));
        QCOMPARE(text(program.menu.get(), QStringLiteral("WinLoss")), QStringLiteral("$7.75"));
    }

    // A lost call pays nothing, and the next Double Up opens fresh.
    void lostGambleThenFreshWindow()
    {
        Program program;
        program.state.gDoubleUpOn = true;

        QString winAfterLoss, returnCaption;
        bool freshCalls = false;
        ModalWindow::whenOpen(QStringLiteral("JBBoard"), [&](QWidget* table) {
            click(table, QStringLiteral("Purchase"));
            for (int hand = 0; hand < 2; ++hand) {
                program.random.pushCodes({12, 25, 38, 11, 24}, 52);
                click(table, QStringLiteral("DrawDeal"));
                click(table, QStringLiteral("Stand"));
                ModalWindow::whenOpen(QStringLiteral("frmDup"), [&, hand](QWidget* gamble) {
                    auto* back = gamble->findChild<QAbstractButton*>(QStringLiteral("RetBtn"));
                    QVERIFY(back);
                    if (hand == 1) {
                        freshCalls = back->text().isEmpty() && !back->isEnabled() &&
                                     qobject_cast<DoubleUpWindow*>(gamble)->factor() == 1;
                    }
                    program.random.pushCodes({13}, 52); // an Ace loses a low call
                    click(gamble, QStringLiteral("Low"));
                    returnCaption = back->text();
                    click(gamble, QStringLiteral("RetBtn"));
                });
                click(table, QStringLiteral("Stand"));
                winAfterLoss = text(table, QStringLiteral("Win"));
            }
            click(table, QStringLiteral("Exit"));
        });
        click(program.menu.get(), QStringLiteral("JBBtn"));

        QCOMPARE(returnCaption, QStringLiteral("Re&turn"));
        QCOMPARE(winAfterLoss, QStringLiteral("$0.00"));
        QVERIFY(freshCalls);
        QCOMPARE(text(program.menu.get(), QStringLiteral("WinLoss")), QStringLiteral("-$0.50"));
    }

private:
    std::optional<ScratchFolders> m_folders;
};

QTEST_MAIN(TestPlaythrough)
#include "test_playthrough.moc"
