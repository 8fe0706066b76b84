// The coach's Progress tab as a player meets it beside a real table: each rule's figures
// equal the session's own, the costliest first, kept and read back by the next window,
// the trend over sessions, the CSV export read back, Clear; and Practice that stops a hold
// leaving the card, kept in the settings.
#include "coachfixture.h"

#include "analysis/strategycard.h"
#include "coach/coachmodesetting.h"
#include "coach/coachtext.h"
#include "coach/progressmodel.h"
#include "coach/progresstable.h"
#include "coach/statsfile.h"
#include "support/filecontent.h"
#include "support/modalwindow.h"
#include "support/scratchfolders.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTabWidget>
#include <QTreeView>

#include <functional>
#include <map>
#include <optional>

namespace {

// How long a test waits for the draw tables built in the background: the sanitizer tree on
// a busy machine has taken over a minute.
constexpr int kBuilt = 300000;
constexpr int kHands = ProgressModel::kHandsColumn;
constexpr int kCost = ProgressModel::kCostColumn;
constexpr int kHour = ProgressModel::kHourColumn;
constexpr int kTrend = ProgressModel::kTrendColumn;

const Hand kRoyalDrawOrFives = {25, 24, 23, 30, 43}; // K♥ Q♥ J♥ 5♣ 5♦
const Hand kFourAces = {0, 13, 26, 39, 12};          // A♠ A♥ A♣ A♦ K♠
const Hand kJacks = {10, 23, 27, 43, 8};             // J♠ J♥ 2♣ 5♦ 9♠

// The Progress tab shown, as a click on its tab shows it.
QTreeView* showProgress(const CoachFixture& fixture)
{
    auto* pages = fixture.part<QTabWidget>("CoachPages");
    const int index = pages->indexOf(fixture.part("Progress"));
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                      pages->tabBar()->tabRect(index).center());
    return fixture.part<QTreeView>("ProgressRules");
}

// The rows of the Progress tab, column by column.
QList<QStringList> rowsOf(const QTreeView* view)
{
    QList<QStringList> rows;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < view->model()->columnCount(); ++column)
            texts << view->model()->index(row, column).data().toString();
        rows << texts;
    }
    return rows;
}

// A CSV text as rows of fields: quoted fields with doubled quotes, lines ended by CRLF.
QList<QStringList> readCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (quoted) {
            if (c == u'"' && at + 1 < text.size() && text[at + 1] == u'"')
                field += text[++at];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << std::exchange(field, {});
        } else if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') {
            ++at;
            fields << std::exchange(field, {});
            rows << std::exchange(fields, {});
        } else {
            field += c;
        }
    }
    return rows;
}

// Four hands of a session: two mistakes decided by the low pair, one by the high pair, and
// four Aces played right; ten seconds apart.
void playFourHands(CoachFixture& fixture)
{
    fixture.deal(kRoyalDrawOrFives); // stood on: 1.0305 bets
    fixture.click("Stand");
    fixture.deal(kFourAces);
    fixture.click("Stand");
    fixture.deal(kJacks); // stood on
    fixture.click("Stand");
    fixture.deal(kRoyalDrawOrFives); // the fives: 0.2170 bets
    fixture.click("Card3");
    fixture.click("Card4");
    fixture.draw({1, 2, 3, 4, 5});
}

} // namespace

class TestProgressPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        m_folders.emplace();
        QVERIFY(m_folders->isReady());
        m_clock = 0;
    }
    void cleanup() { m_folders.reset(); }

    // Each rule's hands, mistakes and cost are those of the session's judged hands by the
    // rule that decided their deal; the costliest first; the pace from the time between
    // hands; and the next window reads them back as they were.
    void figuresOfTheSessionByRule()
    {
        QList<QStringList> shown;
        {
            CoachFixture fixture(Game::JacksOrBetter);
            fixture.coach.lifetime().setClock([this] { return m_clock += 10000; });
            QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
            playFourHands(fixture);
            const QTreeView* view = showProgress(fixture);
            shown = rowsOf(view);
            QStringList headings;
            for (int column = 0; column < view->model()->columnCount(); ++column)
                headings << view->model()->headerData(column, Qt::Horizontal).toString();
            QCOMPARE(headings,
                     (QStringList{"Rule", "Hands\nMistakes", "Cost", "An hour", "Trend"}));

            const CoachSession& session = fixture.coachWindow()->session();
            const StrategyCard& card = *session.strategyCard();
            QCOMPARE(int(shown.size()), int(card.lines().size()));
            std::map<int, RuleTally> byRule;
            for (const JudgedHand& hand : session.judged())
                byRule[card.decide(hand.dealt).rule].add(hand);
            QCOMPARE(byRule.size(), 3u);
            for (const QStringList& row : shown) {
                const int rule = row[0].section(u' ', 0, 0).toInt() - 1;
                QCOMPARE(row[0].section(u' ', 1), card.lines()[std::size_t(rule)].words);
                const RuleTally tally = byRule[rule];
                QCOMPARE(row[kHands],
                         QStringLiteral("%1\n%2").arg(tally.decided).arg(tally.mistakes));
                QCOMPARE(row[kCost],
                         CoachText::bets(tally.costBets) + u'\n' + CoachText::money(tally.cost));
            }
            // The costliest first: the low pairs, then the high pair stood on, then the rest
            // in the card's order.
            QCOMPARE(shown[0][0], QStringLiteral("8 Low Pair"));
            QCOMPARE(shown[0][kCost], QStringLiteral("1.2475\n$1.25"));
            QCOMPARE(shown[1][0], QStringLiteral("6 High Pair (Jacks or Better)"));
            QCOMPARE(shown[1][kCost], QStringLiteral("0.5264\n$0.53"));
            QCOMPARE(shown[2][0], QStringLiteral("1 Full House or better"));
            QCOMPARE(shown[2][kHands], QStringLiteral("1\n0"));
            QCOMPARE(session.figures().mistakes, 3);
            // Three gaps of ten seconds for four hands: 360 an hour; the low pairs' $1.25 in
            // four hands is $112.50 an hour.
            QVERIFY2(fixture.text("ProgressSummary").contains("At your pace of 360 hands an hour"),
                     qPrintable(fixture.text("ProgressSummary")));
            QCOMPARE(shown[0][kHour], QStringLiteral("$112.50"));
            QCOMPARE(shown[0][kTrend], QStringLiteral("\u2588 ")); // one session: no arrow yet
            QTRY_COMPARE(StatsFile().readStored().progress["jacks"].hands(), 4);
        }
        CoachFixture next(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(next.ready(), kBuilt);
        QCOMPARE(rowsOf(showProgress(next)), shown);
    }

    // Hands drawn in Test are kept apart from the progress, as from the session's figures;
    // a hand in Practice after them counts.
    void testHandsLeftOut()
    {
        CoachFixture fixture(Game::JacksOrBetter, true, Money::dollars(100), CoachMode::Test);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        playFourHands(fixture);
        QCOMPARE(fixture.coach.lifetime().progress("jacks").hands(), 0);
        fixture.click("ModePractice");
        fixture.deal(kFourAces);
        fixture.click("Stand");
        QCOMPARE(fixture.coach.lifetime().progress("jacks").hands(), 1);
        showProgress(fixture);
        QVERIFY2(fixture.text("ProgressSummary").startsWith("1 hand judged"),
                 qPrintable(fixture.text("ProgressSummary")));
    }

    // A session is a table from its opening to its closing: three of them, the low pair's
    // cost per hand falling from one to the next.
    void trendOverSessions()
    {
        // Each a run of the game: the table opened, one hand, the table closed.
        const auto session = [](const std::function<void(CoachFixture&)>& play) {
            CoachFixture fixture(Game::JacksOrBetter);
            QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
            fixture.deal(kRoyalDrawOrFives);
            play(fixture);
        };
        session([](CoachFixture& fixture) { fixture.click("Stand"); }); // 1.0305 bets
        session([](CoachFixture& fixture) {                             // the fives: 0.2170 bets
            fixture.click("Card3");
            fixture.click("Card4");
            fixture.draw({1, 2, 3, 4, 5});
        });
        session([](CoachFixture& fixture) { // the best hold
            for (const QString card : {"Card0", "Card1", "Card2"})
                fixture.click(card);
            fixture.draw({1, 2, 3, 4, 5});
        });

        CoachFixture fixture(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        const QTreeView* view = showProgress(fixture);
        const QModelIndex low = view->model()->index(0, 0);
        QCOMPARE(low.data().toString(), QStringLiteral("8 Low Pair"));
        const QModelIndex trend = low.siblingAtColumn(kTrend);
        QCOMPARE(trend.data().toString(), QStringLiteral("\u2588\u2582\u2581 \u2193"));
        QCOMPARE(trend.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Cost per hand it decided in each of the last 3 sessions, oldest "
                                "first: 1.0305, 0.2170, 0.0000 bets. Falling: the newest session "
                                "cost less than those before."));
        QVERIFY(fixture.text("ProgressSummary")
                    .startsWith("3 hands judged; 3 sessions kept for the trend."));
    }

    // Export: the rows as the tab shows them under a header row, then the session's mistake
    // log, read back from the file.
    void exportedAsCsv()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        playFourHands(fixture);
        const QList<QStringList> shown = rowsOf(showProgress(fixture));
        const QString csv = QDir::current().filePath(QStringLiteral("progress"));
        ModalWindow::whenOpen(QStringLiteral("ProgressExportDialog"), [csv](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                     QStringLiteral("jacks-progress.csv"));
            dialog->selectFile(csv);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        fixture.click("ExportProgress");
        QTRY_COMPARE(QApplication::activeWindow(), fixture.table.get());

        const QList<QStringList> read = readCsv(QString::fromUtf8(contentOf(csv + ".csv")));
        QCOMPARE(read.value(0).mid(0, 8),
                 (QStringList{"Rule", "Words", "Hands", "Mistakes", "Cost in bets", "Cost",
                              "Cost an hour", "Session 1 cost per hand"}));
        QCOMPARE(read.value(0).size(), 7 + qsizetype(RuleProgress::kSessions));
        for (qsizetype row = 0; row < shown.size(); ++row) {
            const QStringList& fields = read.value(row + 1);
            QCOMPARE(fields.value(0) + u' ' + fields.value(1), shown[row][0]);
            QCOMPARE(fields.value(2) + u'\n' + fields.value(3), shown[row][kHands]);
            QCOMPARE(fields.value(4) + u'\n' + fields.value(5), shown[row][kCost]);
            QCOMPARE(fields.value(6), shown[row][kHour]);
        }
        QCOMPARE(read.value(1).value(7), QStringLiteral("0.6238")); // the low pairs' one session
        const qsizetype log = shown.size() + 1;
        QCOMPARE(read.value(log), QStringList{QString()}); // the empty line between
        const QList<QStringList> mistakes =
            CoachText::mistakeRows(fixture.coachWindow()->session().mistakes());
        QCOMPARE(read.mid(log + 1), mistakes);
        QCOMPARE(mistakes.size(), 4); // the heading and three mistakes
    }

    // Clear asks about the lifetime figures: the progress by rule goes with them, or stays.
    void clearedWithTheLifetimeFigures_data()
    {
        QTest::addColumn<bool>("alsoLifetime");
        QTest::newRow("session only") << false;
        QTest::newRow("lifetime too") << true;
    }
    void clearedWithTheLifetimeFigures()
    {
        QFETCH(bool, alsoLifetime);
        CoachFixture fixture(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        playFourHands(fixture);
        const QTreeView* view = showProgress(fixture);
        const QList<QStringList> before = rowsOf(view);
        ModalWindow::whenNextOpens([alsoLifetime](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            box->button(alsoLifetime ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        fixture.part<QTabWidget>("CoachPages")->setCurrentIndex(0);
        fixture.click("Clear");
        const QList<QStringList> after = rowsOf(showProgress(fixture));
        if (!alsoLifetime) {
            QCOMPARE(after, before);
            return;
        }
        for (const QStringList& row : after)
            QCOMPARE(row.mid(kHands, 2), (QStringList{"0\n0", "0.0000\n$0.00"}));
        QVERIFY(fixture.text("ProgressSummary").startsWith("No hand of this paytable"));
        QVERIFY(!StatsFile().readStored().progress.contains("jacks"));
    }

    // Practice that follows the card stops four Aces held without their King, a hold worth
    // as much as the card's; the tolerance does not. Drawn anyway, it is no mistake.
    void practiceStopsOnLeavingTheCard_data()
    {
        QTest::addColumn<bool>("leavingTheCard");
        QTest::newRow("Stop when I leave the card") << true;
        QTest::newRow("Stop when my hold costs more than the tolerance") << false;
    }
    void practiceStopsOnLeavingTheCard()
    {
        QFETCH(bool, leavingTheCard);
        {
            CoachFixture fixture(Game::JacksOrBetter, true, Money::dollars(100),
                                 CoachMode::Practice);
            QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
            QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
            auto* stop = fixture.part<QComboBox>("PracticeStop");
            QCOMPARE(stop->currentText(), QStringLiteral("Stop when my hold costs more than the "
                                                         "tolerance"));
            if (leavingTheCard) {
                QTest::mouseClick(stop, Qt::LeftButton);
                QAbstractItemView* list = stop->view();
                QTRY_VERIFY(list->isVisible());
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Return);
                QTRY_VERIFY(!list->isVisible());
                QTRY_COMPARE(QApplication::activeWindow(), fixture.table.get());
            }
            QCOMPARE(stop->currentText(), QString::fromLatin1(QTest::currentDataTag()));
            QCOMPARE(fixture.part("Tolerance")->isEnabled(), !leavingTheCard);

            fixture.deal(kFourAces);
            for (const QString card : {"Card0", "Card1", "Card2", "Card3"})
                fixture.click(card);
            // Drawn at once unless stopped; nothing stacked where it stops.
            if (leavingTheCard)
                fixture.click("DrawDeal");
            else
                fixture.draw({5, 6, 7, 8, 9});
            QCOMPARE(fixture.shown("StopButtons"), leavingTheCard);
            if (leavingTheCard) {
                QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Dealt);
                QCOMPARE(fixture.text("Verdict"),
                         QStringLiteral("That hold leaves the card, which holds A\u2660 A\u2665 "
                                        "A\u2663 A\u2666 K\u2660 here (rule 1, Full House or "
                                        "better: Four of a Kind). Yours is worth as much as "
                                        "the best."));
                // The card's hold, standing, after the stop: the one stopped counts, and it
                // cost nothing.
                fixture.click("ChangeHold");
                fixture.click("Stand");
                QVERIFY2(fixture.text("Verdict").endsWith(
                             "The hold stopped first counts: it was worth as much as the best."),
                         qPrintable(fixture.text("Verdict")));
            }
            QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);
            QCOMPARE(fixture.text("SessionHands"), QStringLiteral("1"));
            QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("0"));
        }
        const PracticeStop kept = leavingTheCard ? PracticeStop::Card : PracticeStop::Cost;
        QCOMPARE(CoachModeSetting::restorePracticeStop(), kept);
        CoachFixture next(Game::DeucesWild, true, Money::dollars(100), CoachMode::Practice);
        QCOMPARE(next.part<QComboBox>("PracticeStop")->currentText(),
                 QString::fromLatin1(QTest::currentDataTag()));
    }

private:
    std::optional<ScratchFolders> m_folders;
    std::int64_t m_clock = 0;
};

QTEST_MAIN(TestProgressPage)
#include "test_progresspage.moc"
