// The coach's window as a player meets it beside a real table: where it opens, the best
// holds after a deal and the mark that follows the table's holds, Hold best, the verdict,
// the session's figures, the chart, the mistakes, Clear, F2, and the module the program
// loads.
#include "coachfixture.h"
#include "table/fakewindows.h"

#include "app/coachsetting.h"
#include "app/mainmenuwindow.h"
#include "app/settingsstore.h"
#include "app/sharedstate.h"
#include "app/startup.h"
#include "coach/analysiscache.h"
#include "coach/coach.h"
#include "coach/coachchart.h"
#include "coach/coachmodesetting.h"
#include "coach/coachswitch.h"
#include "coach/coachwindow.h"
#include "coach/coachwindowsize.h"
#include "coach/statsfile.h"
#include "coach/testchart.h"
#include "coach/testlengthsetting.h"
#include "support/accessibletext.h"
#include "support/analysiscacheprobe.h"
#include "support/filecontent.h"
#include "support/holdlabels.h"
#include "support/modalwindow.h"
#include "support/nonfile.h"
#include "support/permissionschecked.h"
#include "support/scratchfolders.h"
#include "support/smallstrategycards.h"
#include "support/stackedrandom.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"

#include <QAbstractBarSeries>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QMessageBox>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

Q_DECLARE_METATYPE(Game)

namespace {

// Long enough for the draw tables on a busy machine; they take a fraction of a second.
// How long a test waits for the draw tables built in the background: the sanitizer tree on
// a busy machine has taken over a minute.
constexpr int kBuilt = 300000;

const Hand kRoyalDrawOrFives = {25, 24, 23, 30, 43}; // K♥ Q♥ J♥ 5♣ 5♦, Jacks or Better
const Hand kFourAces = {0, 13, 26, 39, 12};          // A♠ A♥ A♣ A♦ K♠
const Hand kThreeThrees = {2, 15, 28, 7, 12};        // 3♠ 3♥ 3♣ 8♠ K♠, Treasure Trips

// The ink of a list's cell as the window paints it: how many pixels are red and how many
// neither red nor the cell's ground, and the contrast of the strongest of each with the
// ground (1 to 21, as the web's accessibility guidelines measure it).
struct Ink
{
    int red = 0;
    int plain = 0;
    double redContrast = 1;
    double plainContrast = 1;
};

double luminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(QColor one, QColor other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Ink inkOf(const QTreeView* list, const QModelIndex& index, int column)
{
    const QImage picture = list->viewport()->grab().toImage();
    const QRect row = list->visualRect(index);
    const QRect cell(list->header()->sectionViewportPosition(column), row.top(),
                     list->header()->sectionSize(column), row.height());
    const QColor ground = picture.pixelColor(cell.left() + 1, cell.top() + 1);
    Ink ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const double against = contrast(pixel, ground);
            if (pixel.red() - std::max(pixel.green(), pixel.blue()) > 60) {
                ++ink.red;
                ink.redContrast = std::max(ink.redContrast, against);
            } else if (std::abs(pixel.red() - pixel.blue()) < 24 && against > 2) {
                ++ink.plain;
                ink.plainContrast = std::max(ink.plainContrast, against);
            }
        }
    }
    return ink;
}

// What is wrong with the ink of a cell that should show red cards, all of its cards or
// some; empty when nothing is. Both inks stand out from the ground as text should.
QString inkFault(const Ink& ink, bool allRed)
{
    if (ink.red < 20 || ink.redContrast < 4.5)
        return QStringLiteral("red: %1 pixels, contrast %2").arg(ink.red).arg(ink.redContrast);
    if (allRed ? ink.plain > 0 : ink.plain < 20 || ink.plainContrast < 7)
        return QStringLiteral("plain: %1 pixels, contrast %2")
            .arg(ink.plain)
            .arg(ink.plainContrast);
    return {};
}

// A dark desktop's palette: light text on dark grounds.
QPalette darkPalette()
{
    QPalette dark;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                       {QPalette::WindowText, Qt::white},
                                       {QPalette::Base, QColor(42, 42, 42)},
                                       {QPalette::AlternateBase, QColor(60, 60, 60)},
                                       {QPalette::Text, Qt::white},
                                       {QPalette::Button, QColor(53, 53, 53)},
                                       {QPalette::ButtonText, Qt::white},
                                       {QPalette::Highlight, QColor(42, 130, 218)},
                                       {QPalette::HighlightedText, Qt::black}})
        dark.setColor(role, colour);
    return dark;
}

// The texts of a row of the mistake log, column by column.
QStringList mistakeRow(const QTreeView* log, int row)
{
    QStringList texts;
    for (int column = 0; column < log->model()->columnCount(); ++column)
        texts << log->model()->index(row, column).data().toString();
    return texts;
}

// A row of a list as a view knows it.
QModelIndex rowOf(const QTreeView* list, int row)
{
    return list->model()->index(row, 0);
}

// The mistake log's heading of a column, and its rows.
QString headingOf(const QTreeView* log, int column)
{
    return log->model()->headerData(column, Qt::Horizontal).toString();
}
int rowsOf(const QTreeView* log)
{
    return log->model()->rowCount();
}

// Picks `hands` in the coach's Hands choice as a player does: the list opened by a click,
// arrow keys to the count, Return.
void chooseHands(const CoachFixture& fixture, int hands)
{
    auto* choice = fixture.part<QComboBox>(QStringLiteral("Hands"));
    const int from = choice->currentIndex();
    const int to = choice->findText(QString::number(hands));
    QVERIFY(to >= 0);
    QTest::mouseClick(choice, Qt::LeftButton);
    QAbstractItemView* list = choice->view();
    QTRY_VERIFY(list->isVisible());
    for (int step = from; step != to; step += to > from ? 1 : -1)
        QTest::keyClick(list, to > from ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

// Picks a Test run of `hands` hands as a player does, by the list's arrow keys.
void chooseTestLength(const CoachFixture& fixture, int hands)
{
    auto* choice = fixture.part<QComboBox>(QStringLiteral("TestLength"));
    QVERIFY(choice->isVisible() && choice->isEnabled());
    const int to = choice->findText(QStringLiteral("%1 hands").arg(hands));
    QVERIFY(to >= 0);
    QTest::mouseClick(choice, Qt::LeftButton);
    QAbstractItemView* list = choice->view();
    QTRY_VERIFY(list->isVisible());
    for (int step = choice->currentIndex(); step != to; step += to > step ? 1 : -1)
        QTest::keyClick(list, to > step ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

// Stands on four Aces (best play, pays 25), or holds the fives of the royal draw (a
// mistake of 0.2170 bets), at a Jacks or Better table.
void standOnFourAces(CoachFixture& fixture)
{
    fixture.deal(kFourAces);
    fixture.click("Stand");
}
void holdTheFives(CoachFixture& fixture)
{
    fixture.deal(kRoyalDrawOrFives);
    fixture.click("Card3");
    fixture.click("Card4");
    fixture.draw({1, 2, 3, 4, 5});
}

} // namespace

class TestCoachWindow : public QObject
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

    // A window of its own, right of the table and as high, that shows without taking the
    // keyboard from the table and has nothing that could take it.
    void opensBesideTheTableWithoutTakingFocus()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        CoachWindow* coach = fixture.coachWindow();
        QVERIFY(coach && coach->isVisible() && coach->isWindow());
        QCOMPARE(coach->windowTitle(), QStringLiteral("Coach"));
        QCOMPARE(coach->parentWidget(), fixture.table.get());
        QCOMPARE(coach->frameGeometry().left(), fixture.table->frameGeometry().right() + 1);
        QCOMPARE(coach->frameGeometry().top(), fixture.table->frameGeometry().top());
        QCOMPARE(coach->height(), fixture.table->height());
        QVERIFY(coach->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(coach->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        for (const QWidget* part : coach->findChildren<QWidget*>())
            QVERIFY2(part->focusPolicy() == Qt::NoFocus, qPrintable(part->objectName()));

        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.click("Purchase");
        fixture.deal(kRoyalDrawOrFives);
        fixture.click("HoldBest");
        QCOMPARE(QApplication::activeWindow(), fixture.table.get());
        QCOMPARE(QApplication::focusWidget()->window(), fixture.table.get());
    }

    // Where the screen has no room right of the table, the coach sits left of it.
    void leftOfTheTableWithoutRoomOnTheRight()
    {
        CoachFixture fixture(Game::DeucesWild);
        const QRect screen = fixture.table->screen()->availableGeometry();
        fixture.table->move(screen.right() - fixture.table->frameGeometry().width() - 20, 40);
        const QWidget* coach = fixture.coachWindow();
        QTRY_COMPARE(coach->frameGeometry().right() + 1, fixture.table->frameGeometry().left());
        QCOMPARE(coach->frameGeometry().top(), fixture.table->frameGeometry().top());
    }

    // The player resizes the coach: the size is kept, and the next coach opens at it,
    // still beside the table; a size beyond the screen is cut to it. Tall enough, the
    // Strategy tab shows every rule; wide enough, each mistake reads on one line.
    void resizedCoachKeepsItsSize()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        CoachWindow* coach = fixture.coachWindow();
        QCOMPARE(coach->width(), CoachWindow::kWidth);
        QVERIFY(coach->minimumWidth() <= CoachWindow::kWidth);
        // A mistake for the log: the low pair held.
        fixture.deal(kRoyalDrawOrFives);
        fixture.click("Card3");
        fixture.click("Card4");
        fixture.draw({1, 2, 3, 4, 5});
        auto* pages = fixture.part<QTabWidget>("CoachPages");
        pages->setCurrentIndex(2);
        auto* log = fixture.part<QTreeView>("MistakeLog");
        QTRY_VERIFY(log->model()->index(0, 5).data().toString().contains(u'\n'));

        coach->resize(620, 1000);
        QTRY_VERIFY(CoachWindowSize::restore() == QSize(620, 1000));
        QTRY_VERIFY(!log->model()->index(0, 5).data().toString().contains(u'\n'));
        QCOMPARE(log->model()->index(0, 5).data().toString(),
                 QStringLiteral("0.2170 bets ($0.22)"));
        QVERIFY(log->visualRect(log->model()->index(0, 0)).height() <
                2 * log->fontMetrics().height());
        pages->setCurrentIndex(3);
        auto* rules = fixture.part<QTreeWidget>("StrategyRules");
        QTest::qWait(0);
        const QTreeWidgetItem* last = rules->topLevelItem(rules->topLevelItemCount() - 1);
        QVERIFY(rules->viewport()->rect().contains(rules->visualItemRect(last)));
        QVERIFY(rules->viewport()->rect().contains(rules->visualItemRect(rules->topLevelItem(0))));

        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        QVERIFY(!fixture.coachWindow());
        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        coach = fixture.coachWindow();
        QVERIFY(coach && coach->isVisible());
        QCOMPARE(coach->size(), QSize(620, 1000));
        QCOMPARE(coach->frameGeometry().left(), fixture.table->frameGeometry().right() + 1);

        CoachWindowSize::save(QSize(5000, 5000));
        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        const QRect screen = fixture.table->screen()->availableGeometry();
        QVERIFY(screen.contains(fixture.coachWindow()->frameGeometry()));
    }

    // Deuces Wild's card on the Strategy tab, grouped by the Deuces held, most first: the
    // rule that decides a hand with one Deuce is highlighted in the group of one Deuce;
    // a rule's tooltip gives its example; the words the rules use are explained below.
    void strategyTabGroupsByWildCards()
    {
        CoachFixture fixture(Game::DeucesWild);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.part<QTabWidget>("CoachPages")->setCurrentIndex(3);
        auto* rules = fixture.part<QTreeWidget>("StrategyRules");
        QStringList headings;
        for (int row = 0; row < rules->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = rules->topLevelItem(row);
            if (!(item->flags() & Qt::ItemIsSelectable))
                headings << item->text(0);
            else
                QVERIFY2(item->toolTip(1).contains(QStringLiteral("\nFor example ")),
                         qPrintable(item->toolTip(1)));
        }
        QCOMPARE(headings, QStringList({"Four Deuces", "Three Deuces", "Two Deuces", "One Deuce",
                                        "No Deuce"}));
        fixture.deal({1, 21, 22, 23, 38}); // 2♠ 9♥ 10♥ J♥ K♣
        const QList<QTreeWidgetItem*> selected = rules->selectedItems();
        QCOMPARE(selected.size(), 1);
        int heading = rules->indexOfTopLevelItem(selected.front());
        while (rules->topLevelItem(heading)->flags() & Qt::ItemIsSelectable)
            --heading;
        QCOMPARE(rules->topLevelItem(heading)->text(0), QStringLiteral("One Deuce"));
        QCOMPARE(selected.front()->text(0).toInt() - 1,
                 fixture.coachWindow()->session().decidingRule());
        const QString glossary = fixture.part<QTextBrowser>("StrategyGlossary")->toPlainText();
        QVERIFY2(glossary.contains(QStringLiteral("with one Deuce: the hand's Deuces")),
                 qPrintable(glossary));
    }

    // Export writes the card to print; "With figures" adds how often each rule decides and
    // what it costs.
    void exportWithFigures()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.part<QTabWidget>("CoachPages")->setCurrentIndex(3);
        const QString pdf = QDir::current().filePath(QStringLiteral("card.pdf"));
        ModalWindow::whenOpen(QStringLiteral("ExportDialog"), [pdf](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            auto* figures = dialog->findChild<QCheckBox*>(QStringLiteral("WithFigures"));
            QVERIFY(figures && figures->isVisible() && !figures->isChecked());
            figures->click();
            dialog->selectFile(pdf);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        fixture.click("ExportStrategy");
        QVERIFY(QFile::exists(pdf));
        QProcess extract;
        extract.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        QVERIFY(extract.waitForFinished(30000));
        const QString text = QString::fromUtf8(extract.readAllStandardOutput()).simplified();
        QVERIFY2(text.contains(QStringLiteral("Jacks or Better Intermediate strategy, 12 rules")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("8 Low Pair")));
        QVERIFY(text.contains(QStringLiteral(" 1 in ")));
    }

    // "Analysing…" until the draw tables are built; the table can be played at once.
    // Then the five best holds, best first, with their values in bets and at the bet,
    // and the mark on the hold set on the table, which follows every click and key.
    void listsTheBestHoldsAndMarksTheTablesHold()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QCOMPARE(fixture.text("PaytableReturn"), QStringLiteral("Analysing\u2026"));
        fixture.deal(kRoyalDrawOrFives);
        QCOMPARE(fixture.rows(), QStringList{"|Analysing\u2026||"});

        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        QStringList rows = fixture.rows();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[0], QStringLiteral("|K\u2665 Q\u2665 J\u2665|1.0305|$1.03"));
        QCOMPARE(rows[1], QStringLiteral("|5\u2663 5\u2666|0.8135|$0.81"));
        for (int row = 2; row < 5; ++row)
            QVERIFY(rows[row].endsWith(QStringLiteral(" 5\u2663 5\u2666|0.6670|$0.67")));
        QCOMPARE(rows[5], QStringLiteral("\u25b6|Your hold: Draw five|0.3084|$0.31"));
        QCOMPARE(fixture.holds()->headerItem()->text(3), QStringLiteral("At $1.00"));
        QCOMPARE(fixture.holds()->accessibleName(), QStringLiteral("Best holds"));
        QCOMPARE(fixture.holds()->topLevelItem(0)->data(1, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("King of Hearts, Queen of Hearts, Jack of Hearts: 1.0305 bets"));

        // By mouse, the two fives: the second row.
        fixture.click("Card3");
        fixture.click("Card4");
        rows = fixture.rows();
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[1], QStringLiteral("\u25b6|5\u2663 5\u2666|0.8135|$0.81"));
        QVERIFY(fixture.holds()->topLevelItem(1)->font(1).bold());
        QVERIFY(fixture.holds()
                    ->topLevelItem(1)
                    ->data(1, Qt::AccessibleTextRole)
                    .toString()
                    .endsWith(QStringLiteral(": 0.8135 bets, your hold")));

        // By key, the King as well: one of the three tied holds.
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        QTest::keyClick(fixture.table.get(), Qt::Key_1);
        QTRY_COMPARE(fixture.holdLabels(), QStringLiteral("H..HH"));
        rows = fixture.rows();
        QVERIFY(rows.contains(QStringLiteral("\u25b6|K\u2665 5\u2663 5\u2666|0.6670|$0.67")));
        QCOMPARE(rows.filter(QStringLiteral("\u25b6")).size(), 1);

        // Two hearts that are not among the five: the sixth row.
        for (const Qt::Key key : {Qt::Key_4, Qt::Key_5, Qt::Key_1, Qt::Key_2, Qt::Key_3})
            QTest::keyClick(fixture.table.get(), key);
        QTRY_COMPARE(fixture.holdLabels(), QStringLiteral(".HH.."));
        QCOMPARE(fixture.rows().last(),
                 QStringLiteral("\u25b6|Your hold: Q\u2665 J\u2665|0.5375|$0.54"));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.text("PaytableReturn") ==
                                     QStringLiteral("This paytable returns 96.61% with best play"),
                                 kBuilt);
    }

    // Hold best sets the table's holds through its own cards, from any holds.
    void holdBestPressesTheTablesCards()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal(kRoyalDrawOrFives);
        fixture.click("Card0");
        fixture.click("Card4");
        fixture.click("HoldBest");
        QCOMPARE(fixture.holdLabels(), QStringLiteral("HHH.."));
        QCOMPARE(fixture.state.gHeld, (HoldFlags{true, true, true, false, false}));
        QCOMPARE(fixture.rows()[0].left(1), QStringLiteral("\u25b6"));
        fixture.draw({1, 2, 3, 4, 5});
        QVERIFY(!fixture.part("HoldBest")->isEnabled());
    }

    // After the draw the verdict, announced to a screen reader; the next deal clears it.
    void verdictAfterTheDraw()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal(kRoyalDrawOrFives);
        fixture.click("Card3");
        fixture.click("Card4");
        QSignalSpy announced(fixture.coachWindow(), &CoachWindow::verdictAnnounced);
        fixture.draw({1, 2, 3, 4, 5});
        QLabel* verdict = fixture.part<QLabel>("Verdict");
        // The card of the test holds the low pair above three to a royal: it names the
        // rule of each hold and where following it costs.
        const QString mistake = QStringLiteral(
            "Mistake: cost 0.2170 bets ($0.22). You held rule 8, Low Pair; best play is rule 9, "
            "Three to a Royal Flush. Three to a Royal Flush 1.0305 against Low Pair 0.8135. The "
            "intermediate strategy holds 5\u2663 5\u2666 here (rule 8, Low Pair); best play is "
            "K\u2665 Q\u2665 J\u2665, 0.2170 bets more.");
        QCOMPARE(verdict->text(), mistake);
        QCOMPARE(accessibleText(verdict, QAccessible::Name), QStringLiteral("Verdict"));
        // Read as a sentence, the cards in words.
        QCOMPARE(accessibleText(verdict, QAccessible::Description),
                 QStringLiteral("Mistake: cost 0.2170 bets ($0.22). You held rule 8, Low Pair; "
                                "best play is rule 9, Three to a Royal Flush. Three to a Royal "
                                "Flush 1.0305 against Low Pair 0.8135. The intermediate "
                                "strategy holds Five of Clubs, Five of Diamonds here (rule 8, Low "
                                "Pair); best play is King of Hearts, Queen of Hearts, Jack of "
                                "Hearts, 0.2170 bets more."));
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.at(0).at(0).toString(), mistake);

        fixture.deal(kFourAces);
        QCOMPARE(verdict->text(), QString());
        fixture.click("Stand");
        QCOMPARE(verdict->text(),
                 QStringLiteral("Best play: rule 1, Full House or better: Four of a Kind."));
        QCOMPARE(announced.size(), 2);
    }

    // The session beside all sessions, the mistakes newest first, and Copy.
    void sessionFiguresAndMistakes()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal(kRoyalDrawOrFives); // the fives: a mistake of 0.2170 bets
        fixture.click("Card3");
        fixture.click("Card4");
        fixture.draw({1, 2, 3, 4, 5}); // 2♠ 3♠ 4♠ 5♣ 5♦: nothing
        fixture.deal(kFourAces);       // stood on: four of a kind pays 25
        fixture.click("Stand");
        fixture.deal(kRoyalDrawOrFives); // standing on nothing: a mistake of 1.0305
        fixture.click("Stand");

        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("3"));
        QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("2"));
        QCOMPARE(fixture.text("SessionCost"), QStringLiteral("1.2475 bets"));
        QCOMPARE(fixture.text("SessionCostMoney"), QStringLiteral("$1.25"));
        QCOMPARE(fixture.text("SessionAccuracy"), QStringLiteral("33.33%"));
        QCOMPARE(fixture.text("SessionPlayed"), QStringLiteral("860.45%"));
        QCOMPARE(fixture.text("SessionBest"), QStringLiteral("902.04%"));
        QCOMPARE(fixture.text("SessionActual"), QStringLiteral("833.33%"));
        QVERIFY(fixture.part("SessionActual")->toolTip().contains("not the gamble"));
        QCOMPARE(fixture.text("LifetimeHands"), QStringLiteral("3"));
        QCOMPARE(fixture.part("Session")->accessibleName(), QStringLiteral("Session"));
        // Each figure under a plain name.
        const QStringList names = {
            "Hands",    "Mistakes",          "Cost of mistakes",  "In money",
            "Accuracy", "Your holds return", "Best play returns", "Actual return"};
        const QStringList keys = {"Hands",    "Mistakes", "Cost", "CostMoney",
                                  "Accuracy", "Played",   "Best", "Actual"};
        for (qsizetype row = 0; row < keys.size(); ++row) {
            QCOMPARE(fixture.rowName("Session" + keys[row]), names[row]);
            QCOMPARE(fixture.part("Lifetime" + keys[row])->accessibleDescription(),
                     names[row] + QStringLiteral(", all sessions"));
        }

        const auto* log = fixture.part<QTreeView>("MistakeLog");
        QCOMPARE(rowsOf(log), 2);
        // Newest first, a column each under its name; the cost in bets over money.
        QCOMPARE(headingOf(log, 1), QStringLiteral("Hold played"));
        QCOMPARE(headingOf(log, 2), QStringLiteral("Rule"));
        QCOMPARE(headingOf(log, 3), QStringLiteral("Best hold"));
        QCOMPARE(headingOf(log, 4), QStringLiteral("Rule"));
        // Standing on all five follows no rule of the card.
        QCOMPARE(mistakeRow(log, 0),
                 (QStringList{"K\u2665 Q\u2665 J\u2665 5\u2663 5\u2666",
                              "K\u2665 Q\u2665 J\u2665 5\u2663 5\u2666", "\u2013",
                              "K\u2665 Q\u2665 J\u2665", "9", "1.0305 bets\n$1.03"}));
        QCOMPARE(mistakeRow(log, 1),
                 (QStringList{"K\u2665 Q\u2665 J\u2665 5\u2663 5\u2666", "5\u2663 5\u2666", "8",
                              "K\u2665 Q\u2665 J\u2665", "9", "0.2170 bets\n$0.22"}));
        QCOMPARE(log->model()->index(1, 1).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Five of Clubs, Five of Diamonds"));
        QCOMPARE(log->model()->index(1, 2).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("rule 8, Low Pair"));
        QCOMPARE(log->model()->index(1, 3).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("King of Hearts, Queen of Hearts, Jack of Hearts"));
        QCOMPARE(log->model()->index(1, 4).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("rule 9, Three to a Royal Flush"));
        fixture.click("Copy");
        QCOMPARE(
            QGuiApplication::clipboard()->text(),
            QStringLiteral("Dealt\tHold played\tRule played\tBest hold\tBest rule\tCost in "
                           "bets\tCost\n"
                           "K\u2665 Q\u2665 J\u2665 5\u2663 5\u2666\tK\u2665 Q\u2665 "
                           "J\u2665 5\u2663 5\u2666\tno rule\tK\u2665 Q\u2665 J\u2665\trule 9, "
                           "Three to a Royal Flush\t1.0305\t$1.03\n"
                           "K\u2665 Q\u2665 J\u2665 5\u2663 5\u2666\t5\u2663 5\u2666\trule 8, "
                           "Low Pair\tK\u2665 Q\u2665 J\u2665\trule 9, Three to a Royal "
                           "Flush\t0.2170\t$0.22\n"));

        // Written after each hand: the file holds all three.
        QTRY_COMPARE(StatsFile().read()["jacks"].hands, 3);
    }

    // A long session lists its newest 10,000 mistakes and says so; the figures and the
    // chart count every hand. Here 10,001 pairs of jacks stood on, each a mistake.
    void listsTheNewestMistakesOfALongSession()
    {
        const Hand jacks = {10, 23, 27, 43, 8}; // J♠ J♥ 2♣ 5♦ 9♠
        const int hands = static_cast<int>(CoachSession::kKept) + 1;
        CoachFixture fixture(Game::JacksOrBetter, true, Money::dollars(20'000));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        auto* pages = fixture.part<QTabWidget>("CoachPages");
        pages->setCurrentIndex(1);
        const auto* chart = fixture.part<CoachChart>("Chart");
        const QLabel* dropped = fixture.part<QLabel>("MistakesDropped");
        auto* drawDeal = fixture.table->findChild<QAbstractButton*>("DrawDeal");
        auto* stand = fixture.table->findChild<QAbstractButton*>("Stand");
        QList<double> bestOfOne;
        for (int hand = 1; hand <= hands; ++hand) {
            for (CardCode card : jacks)
                fixture.random.pushCodes({card}, 52);
            drawDeal->click();
            stand->click();
            if (hand == 1)
                bestOfOne = chart->bestPlay();
            if (hand == hands - 1)
                QVERIFY(dropped->isHidden());
        }

        const qsizetype pair = chart->categories().indexOf(QStringLiteral("Jacks or Better"));
        QCOMPARE(chart->played()[pair], hands);
        for (qsizetype row = 0; row < bestOfOne.size(); ++row)
            QVERIFY(std::abs(chart->bestPlay()[row] - hands * bestOfOne[row]) < 1e-6 * hands);
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("10001"));
        QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("10001"));
        QCOMPARE(rowsOf(fixture.part<QTreeView>("MistakeLog")), 10'000);
        pages->setCurrentIndex(2);
        QVERIFY(dropped->isVisible());
        QCOMPARE(dropped->text(),
                 QStringLiteral("Only the newest 10,000 of this session's 10,001 mistakes are "
                                "listed and copied."));
        fixture.click("Copy");
        QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 10'001);

        // Clear empties the log and the note goes.
        ModalWindow::whenNextOpens([](QWidget* modal) {
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
        });
        fixture.click("Clear");
        QCOMPARE(rowsOf(fixture.part<QTreeView>("MistakeLog")), 0);
        QVERIFY(!dropped->isVisible());
    }

    void redSuitsInRed_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }
    // Hearts and diamonds red as on the cards, spades and clubs in the text's colour, in the
    // best holds and the mistakes, readable on a light and on a dark desktop.
    void redSuitsInRed()
    {
        QFETCH(bool, dark);
        const QPalette light = QApplication::palette();
        if (dark)
            QApplication::setPalette(darkPalette());
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        CoachFixture fixture(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal(kRoyalDrawOrFives);
        QCOMPARE(fixture.rows()[1], QStringLiteral("|5\u2663 5\u2666|0.8135|$0.81"));
        fixture.click("Stand"); // a mistake of 1.0305 bets

        QTreeWidget* holds = fixture.holds();
        QCOMPARE(inkFault(inkOf(holds, rowOf(holds, 0), 1), true), QString());  // K♥ Q♥ J♥
        QCOMPARE(inkFault(inkOf(holds, rowOf(holds, 1), 1), false), QString()); // 5♣ 5♦
        fixture.part<QTabWidget>("CoachPages")->setCurrentIndex(2);
        auto* log = fixture.part<QTreeView>("MistakeLog");
        QCOMPARE(mistakeRow(log, 0),
                 (QStringList{"K\u2665 Q\u2665 J\u2665 5\u2663 5\u2666",
                              "K\u2665 Q\u2665 J\u2665 5\u2663 5\u2666", "\u2013",
                              "K\u2665 Q\u2665 J\u2665", "9", "1.0305 bets\n$1.03"}));
        QCOMPARE(inkFault(inkOf(log, rowOf(log, 0), 0), false), QString());
        QCOMPARE(inkFault(inkOf(log, rowOf(log, 0), 1), false), QString());
        QCOMPARE(inkFault(inkOf(log, rowOf(log, 0), 3), true), QString());
        // The rules and the cost name no card: no red.
        for (int column : {2, 4, 5})
            QCOMPARE(inkOf(log, rowOf(log, 0), column).red, 0);
    }

    // The chart's rows are the paytable's, the hunt's too in Treasure Trips: the hands
    // that came beside what best play of the same deals brings on average.
    // Practice, a mistake: the holds stay hidden while the player chooses, the draw stops
    // with the table as it was, "Change hold" (or Escape at the table) goes back to
    // choosing, and the best hold then draws. The stop is the hand's mistake.
    void practiceStopsThenChangeHold_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Change hold") << false;
        QTest::newRow("Escape at the table") << true;
    }
    void practiceStopsThenChangeHold()
    {
        QFETCH(bool, byKey);
        CoachFixture fixture(Game::JacksOrBetter, true, Money::dollars(100), CoachMode::Practice);
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        QVERIFY(fixture.part<QAbstractButton>("ModePractice")->isChecked());
        fixture.deal(kRoyalDrawOrFives);
        QCOMPARE(fixture.rows(), QStringList{"|Shown after the draw||"});
        QVERIFY(!fixture.part("HoldBest")->isEnabled());
        QCOMPARE(fixture.text("Verdict"), QString());
        QVERIFY(!fixture.shown("StopButtons"));
        fixture.click("Card3");
        fixture.click("Card4");
        QCOMPARE(fixture.rows(), QStringList{"|Shown after the draw||"});

        const QString atTheStop = fixture.tableAsItStands();
        fixture.click("DrawDeal"); // nothing stacked: a card drawn would fail the test
        QCOMPARE(fixture.tableAsItStands(), atTheStop);
        QCOMPARE(fixture.text("Verdict"),
                 QStringLiteral("That hold costs 0.2170 bets ($0.22). Best: K\u2665 Q\u2665 "
                                "J\u2665 (rule 9, Three to a Royal Flush)"));
        QVERIFY(fixture.shown("StopButtons"));
        QCOMPARE(fixture.rows(), QStringList{"|Shown after the draw||"});
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("0"));

        if (byKey)
            fixture.key(Qt::Key_Escape);
        else
            fixture.click("ChangeHold");
        QCOMPARE(fixture.tableAsItStands(), atTheStop);
        QVERIFY(!fixture.shown("StopButtons"));
        QCOMPARE(fixture.text("Verdict"), QString());
        QCOMPARE(QApplication::activeWindow(), fixture.table.get());

        for (const QString card : {"Card3", "Card4", "Card0", "Card1", "Card2"})
            fixture.click(card);
        QCOMPARE(fixture.holdLabels(), QStringLiteral("HHH.."));
        fixture.draw({5, 6, 7, 8, 9}); // K♥ Q♥ J♥ 9♠ 10♠: a straight
        QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);
        QCOMPARE(fixture.text("Verdict"),
                 QStringLiteral("Best play: rule 9, Three to a Royal Flush. The intermediate "
                                "strategy holds 5\u2663 5\u2666 here (rule 8, Low Pair); best play "
                                "is K\u2665 Q\u2665 J\u2665, 0.2170 bets more. The hold stopped "
                                "first counts as the mistake."));
        QCOMPARE(fixture.rows().size(), 5);
        QCOMPARE(fixture.rows().front(),
                 QStringLiteral("\u25b6|K\u2665 Q\u2665 J\u2665|1.0305|$1.03"));
        // The stopped hold counts, in the session, the lifetime figures and the log.
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("1"));
        QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("1"));
        QCOMPARE(fixture.text("SessionCost"), QStringLiteral("0.2170 bets"));
        QCOMPARE(fixture.text("SessionAccuracy"), QStringLiteral("0.00%"));
        QCOMPARE(fixture.text("LifetimeMistakes"), QStringLiteral("1"));
        const auto* log = fixture.part<QTreeView>("MistakeLog");
        QCOMPARE(rowsOf(log), 1);
        QCOMPARE(log->model()->index(0, 1).data().toString(), QStringLiteral("5\u2663 5\u2666"));
        QTRY_COMPARE(StatsFile().read()["jacks"].mistakes, 1);
    }

    // Practice, a mistake played anyway, by the button or by Return or Enter at the table:
    // the hold stopped is drawn and judged.
    void practiceDrawAnyway_data()
    {
        QTest::addColumn<int>("key"); // 0: the button
        QTest::newRow("Draw anyway") << 0;
        QTest::newRow("Return at the table") << int(Qt::Key_Return);
        QTest::newRow("Enter at the table") << int(Qt::Key_Enter);
    }
    void practiceDrawAnyway()
    {
        QFETCH(int, key);
        CoachFixture fixture(Game::JacksOrBetter, true, Money::dollars(100), CoachMode::Practice);
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal(kRoyalDrawOrFives);
        fixture.click("Card3");
        fixture.click("Card4");
        fixture.click("DrawDeal");
        QVERIFY(fixture.shown("StopButtons"));
        fixture.random.pushCodes({5, 6, 7, 8, 9}, 52); // 6♠ 7♠ 8♠ to the fives
        // Draw, clicked last, has the focus: its own Enter would press it again.
        QCOMPARE(fixture.table->focusWidget()->objectName(), QStringLiteral("DrawDeal"));
        if (key == 0)
            fixture.click("DrawAnyway");
        else
            fixture.key(Qt::Key(key));
        QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready); // a pair of fives pays nothing
        QCOMPARE(fixture.random.remaining(), 0u);
        QVERIFY(!fixture.shown("StopButtons"));
        QVERIFY(fixture.text("Verdict").startsWith(
            QStringLiteral("Mistake: cost 0.2170 bets ($0.22). You held rule 8, Low Pair;")));
        QCOMPARE(fixture.rows().size(), 5);
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("1"));
        QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("1"));
        QCOMPARE(rowsOf(fixture.part<QTreeView>("MistakeLog")), 1);

        // The keys are the table's own again after the stop: Escape closes nothing.
        fixture.key(Qt::Key_Escape);
        QVERIFY(fixture.table->isVisible());
    }

    // Practice on a deuces hand: the best hold draws at once; a stand that costs more than
    // the tolerance stops, and Stand's stop plays all five when let go.
    void practiceDeucesStand()
    {
        CoachFixture fixture(Game::DeucesWild, true, Money::dollars(100), CoachMode::Practice);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        const Hand deuceToStraight = {1, 21, 22, 23, 38}; // 2♠ 9♥ 10♥ J♥ K♣
        fixture.deal(deuceToStraight);
        for (const QString card : {"Card0", "Card1", "Card2", "Card3"})
            fixture.click(card);
        fixture.draw({4, 5, 6, 7, 9}); // 10♠ to them: three of a kind
        QVERIFY(!fixture.shown("StopButtons"));
        // The card's "Straight or better" stands on the straight; best play draws to the
        // straight flush, which the card has no rule for.
        QCOMPARE(fixture.text("Verdict"),
                 QStringLiteral(
                     "Best play: no rule. The intermediate strategy holds 2\u2660 "
                     "9\u2665 10\u2665 J\u2665 K\u2663 here (rule 6, Straight or "
                     "better: Straight); best play is 2\u2660 9\u2665 10\u2665 J\u2665, 0.6596 "
                     "bets more."));
        if (fixture.state.gDrawPhase == DrawPhase::AwaitChoice)
            fixture.click("DrawDeal"); // the win taken

        fixture.deal(deuceToStraight);
        const QString atTheStop = fixture.tableAsItStands();
        fixture.click("Stand");
        QCOMPARE(fixture.tableAsItStands(), atTheStop);
        QCOMPARE(fixture.text("Verdict"),
                 QStringLiteral("That hold costs 0.6596 bets ($0.66). Best: 2\u2660 9\u2665 "
                                "10\u2665 J\u2665 (no rule)"));
        fixture.click("DrawAnyway");
        QVERIFY(fixture.text("Verdict").startsWith(
            QStringLiteral("Mistake: cost 0.6596 bets ($0.66). You held rule 6, Straight or "
                           "better: Straight; best play follows no rule.")));
        QCOMPARE(fixture.holdLabels(), QStringLiteral("....."));
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("2"));
        QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("1"));
        QCOMPARE(fixture.text("SessionAccuracy"), QStringLiteral("50.00%"));
    }

    // Practice in Treasure Trips: a stand stopped, the three 3s held instead, and the hunt
    // they earn runs after the draw as it would with no coach.
    void practiceTreasureTripsHunt()
    {
        CoachFixture fixture(Game::TreasureTrips, true, Money::dollars(100), CoachMode::Practice);
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal(kThreeThrees);
        const QString atTheStop = fixture.tableAsItStands();
        fixture.click("Stand");
        QCOMPARE(fixture.tableAsItStands(), atTheStop);
        QCOMPARE(fixture.windows.treasureHuntRuns, 0);
        QCOMPARE(fixture.text("Verdict"),
                 QStringLiteral("That hold costs 1.7722 bets ($1.77). Best: 3\u2660 3\u2665 "
                                "3\u2663 (rule 4, Three Threes)"));
        fixture.key(Qt::Key_Escape);
        for (const QString card : {"Card0", "Card1", "Card2"})
            fixture.click(card);
        fixture.draw({4, 5, 6, 9, 10}); // 3♠ 3♥ 3♣ 10♠ J♠: three of a kind and the hunt
        QCOMPARE(fixture.windows.treasureHuntRuns, 1);
        QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);
        QCOMPARE(fixture.text("Verdict"),
                 QStringLiteral("Best play: rule 4, Three Threes. The hold stopped first counts as "
                                "the mistake."));
        QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("1"));
        QCOMPARE(fixture.text("SessionCost"), QStringLiteral("1.7722 bets"));
    }

    // Test on a joker hand: nothing shown and nothing stopped until the draw, then the
    // verdict, the list and the grade of the run.
    void testModeShowsAfterTheDraw()
    {
        CoachFixture fixture(Game::JokerWild, true, Money::dollars(100), CoachMode::Test);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        QVERIFY(!fixture.part("Tolerance")->isEnabled());
        const Hand jokerAceKing = {52, 0, 12, 20, 27}; // Joker A♠ K♠ 8♥ 2♣
        fixture.deal(jokerAceKing);
        QCOMPARE(fixture.rows(), QStringList{"|Shown after the draw||"});
        QVERIFY(!fixture.part("HoldBest")->isEnabled());
        fixture.click("Card0"); // the joker alone: 0.7174 bets less than the best
        fixture.draw({1, 2, 3, 4, 5});
        QVERIFY(!fixture.shown("StopButtons"));
        QVERIFY(fixture.state.gDrawPhase != DrawPhase::Dealt);
        QCOMPARE(fixture.text("Verdict"),
                 QStringLiteral("Mistake: cost 0.7174 bets ($0.72). You held rule 10, Joker alone; "
                                "best play follows no rule. Joker A\u2660 K\u2660 1.9504 against "
                                "Joker alone 1.2329. The intermediate strategy holds Joker "
                                "A\u2660 here (rule 7, Pair of Aces); best play is Joker A\u2660 "
                                "K\u2660, 0.2874 bets more."));
        QCOMPARE(fixture.rows().size(), 6); // the five best and the joker alone below them
        // The hand is the run's, not the session's.
        QCOMPARE(fixture.text("TestRunLine"), QStringLiteral("Test run: 1 of 25 hands."));
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("0"));
        QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("0"));
        QCOMPARE(fixture.text("SessionActual"), QStringLiteral("\u2013"));
        QCOMPARE(fixture.text("LifetimeHands"), QStringLiteral("0"));
        // Its mistake is listed for a look back, and goes to the drill.
        QCOMPARE(rowsOf(fixture.part<QTreeView>("MistakeLog")), 1);
        QTest::ignoreMessage(QtWarningMsg,
                             "Test run ended unscored: coach closed after 1 of 25 hands.");
    }

    // A run of 25 hands in Test, two of them mistakes, between Practice hands: it ends on its
    // score panel with its figures and grade, is kept in the file apart from the session's
    // figures, and a new window shows it on the chart of the last runs.
    void testRunIsScoredAndKept()
    {
        CoachFixture fixture(Game::JacksOrBetter, true, Money::dollars(100), CoachMode::Practice);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        QVERIFY(!fixture.part("TestLength")->isVisible());
        standOnFourAces(fixture);
        standOnFourAces(fixture);
        fixture.click("ModeTest");
        QVERIFY(!fixture.part("Tolerance")->isVisible());
        QCOMPARE(fixture.text("TestRunLine"),
                 QStringLiteral("The next hand dealt in Test starts a run of 25 hands."));
        for (int hand = 1; hand <= 25; ++hand) {
            if (hand == 5 || hand == 17)
                holdTheFives(fixture);
            else
                standOnFourAces(fixture);
            if (hand == 12)
                QCOMPARE(fixture.text("TestRunLine"), QStringLiteral("Test run: 12 of 25 hands."));
        }

        // The Test tab is shown, with the score of the run: two mistakes of 0.2170 bets in 25
        // hands cost 0.0174 bets a hand, grade C.
        QCOMPARE(fixture.part<QTabWidget>("CoachPages")->currentWidget(), fixture.part("TestPage"));
        QVERIFY(fixture.shown("TestScore"));
        QCOMPARE(fixture.text("TestRunLine"),
                 QStringLiteral("Test run of 25 hands scored, intermediate strategy: grade C."));
        QCOMPARE(fixture.text("TestHands"), QStringLiteral("25"));
        QCOMPARE(fixture.text("TestMistakes"), QStringLiteral("2"));
        QCOMPARE(fixture.text("TestAccuracy"), QStringLiteral("92.00%"));
        QCOMPARE(fixture.text("TestCostPerHand"), QStringLiteral("0.0174 bets"));
        QCOMPARE(fixture.text("TestPlayed"), QStringLiteral("2306.51%"));
        QCOMPARE(fixture.text("TestBest"), QStringLiteral("2308.24%"));
        QCOMPARE(fixture.text("TestGrade"), QStringLiteral("C"));
        QVERIFY(fixture.part<QLabel>("TestBand3")->font().bold());
        QVERIFY(!fixture.part<QLabel>("TestBand2")->font().bold());
        QCOMPARE(fixture.part<TestChart>("TestChart")->cost().size(), 1);
        // The session counts the Practice hands alone; the run's mistakes are listed.
        QCOMPARE(rowsOf(fixture.part<QTreeView>("MistakeLog")), 2);
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("2"));
        QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("0"));
        QCOMPARE(fixture.text("SessionActual"), QStringLiteral("2500.00%"));
        QCOMPARE(fixture.text("LifetimeHands"), QStringLiteral("2"));

        const auto kept = [] { return StatsFile().readStored().tests; };
        QTRY_COMPARE(kept().size(), 1u);
        const TestScore run = kept().at("jacks").front();
        QCOMPARE(run.length, 25);
        QCOMPARE(run.tier, QStringLiteral("intermediate"));
        QCOMPARE(run.figures.hands, 25);
        QCOMPARE(run.figures.mistakes, 2);
        QVERIFY(std::abs(run.date.secsTo(QDateTime::currentDateTimeUtc())) < 600);
        QCOMPARE(StatsFile().read().at("jacks").hands, 2);

        // Practice after the run: the session's again, and the run stays as it was kept.
        fixture.click("ModePractice");
        standOnFourAces(fixture);
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("3"));
        QTRY_COMPARE(StatsFile().read().at("jacks").hands, 3);
        QCOMPARE(kept().at("jacks").size(), 1u);
        QCOMPARE(kept().at("jacks").front(), run);

        // The next table's coach reads the run back onto its chart.
        fixture.table.reset();
        fixture.table = std::make_unique<GameTableWindow>(
            gameDescription(Game::JacksOrBetter), fixture.state, fixture.random, fixture.windows);
        fixture.coachSwitch.tableOpened(*fixture.table);
        fixture.table->show();
        QCOMPARE(fixture.part<TestChart>("TestChart")->cost(),
                 QList<QPointF>{QPointF(1, run.costPerHand())});
        QVERIFY(std::abs(run.costPerHand() - 2 * 0.2170 / 25) < 1e-4);
    }

    // A run ends unscored when the paytable or the mode changes, and when F2 closes the coach;
    // the window says so where it stays open, standard error where it goes, and nothing is
    // kept. The next Test hand starts a new run.
    void testRunEndsUnscored_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("told");
        QTest::newRow("paytable")
            << "paytable" << 25 << "Test run ended unscored: paytable changed after 3 of 25 hands.";
        QTest::newRow("mode") << "mode" << 50
                              << "Test run ended unscored: mode changed after 3 of 50 hands.";
        QTest::newRow("F2") << "F2" << 100
                            << "Test run ended unscored: coach closed after 3 of 100 hands.";
    }
    void testRunEndsUnscored()
    {
        QFETCH(QString, how);
        QFETCH(int, length);
        QFETCH(QString, told);
        CoachFixture fixture(Game::JacksOrBetter, true, Money::dollars(100), CoachMode::Test);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        chooseTestLength(fixture, length);
        QCOMPARE(TestLengthSetting::restore(), length);
        QTRY_COMPARE(QApplication::activeWindow(), fixture.table.get());
        holdTheFives(fixture);
        standOnFourAces(fixture);
        standOnFourAces(fixture);
        QCOMPARE(fixture.text("TestRunLine"),
                 QStringLiteral("Test run: 3 of %1 hands.").arg(length));

        QTest::ignoreMessage(QtWarningMsg, qPrintable(told));
        if (how == QLatin1String("paytable")) {
            auto* paytables = fixture.part<QComboBox>("Paytable");
            const int other = paytables->findText("9/6", Qt::MatchStartsWith);
            QVERIFY(other > 0);
            paytables->setCurrentIndex(other);
            emit paytables->activated(other);
        } else if (how == QLatin1String("mode")) {
            fixture.click("ModeAdvice");
        } else {
            QTest::keyClick(fixture.table.get(), Qt::Key_F2);
            QVERIFY(!fixture.coachWindow());
            QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        }
        if (how != QLatin1String("F2")) {
            QCOMPARE(fixture.text("TestRunLine"), told);
            QCOMPARE(fixture.text("Verdict"), told);
        }
        QVERIFY(!fixture.shown("TestScore"));
        if (how == QLatin1String("mode")) {
            fixture.click("ModeTest");
            QCOMPARE(fixture.text("TestRunLine"),
                     QStringLiteral("The next hand dealt in Test starts a run of 50 hands."));
        }
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        standOnFourAces(fixture);
        QCOMPARE(fixture.text("TestRunLine"),
                 QStringLiteral("Test run: 1 of %1 hands.").arg(length));
        QVERIFY(StatsFile().readStored().tests.empty());
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Test run ended unscored: coach closed "
                                                       "after 1 of %1 hands.")
                                            .arg(length)));
    }

    // Until the draw tables are built, Practice says that it stops nothing, and stops
    // nothing.
    void practiceStopsNothingWhileAnalysing()
    {
        CoachFixture fixture(Game::JacksOrBetter, true, Money::dollars(100), CoachMode::Practice);
        fixture.deal(kRoyalDrawOrFives);
        if (fixture.ready())
            QSKIP("The draw tables came before the deal.");
        QCOMPARE(fixture.text("Verdict"),
                 QStringLiteral("Practice stops no draw until the analysis is ready."));
        QCOMPARE(fixture.rows(), QStringList{"|Shown after the draw||"});
        fixture.draw({5, 6, 7, 8, 9}); // drawing five: a mistake
        if (fixture.state.gDrawPhase == DrawPhase::Dealt)
            QVERIFY(fixture.ready()); // stopped only once the tables had come
        else
            QVERIFY(!fixture.shown("StopButtons"));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
    }

    // The coach switched off during a stop takes the stop with it: the table plays on as
    // with no coach, Escape closing nothing and Draw drawing.
    void stopEndsWithTheCoach()
    {
        CoachFixture fixture(Game::JacksOrBetter, true, Money::dollars(100), CoachMode::Practice);
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal(kRoyalDrawOrFives);
        fixture.click("DrawDeal"); // drawing five: stopped
        QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Dealt);
        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        QVERIFY(!fixture.coachWindow());
        fixture.key(Qt::Key_Escape);
        QVERIFY(fixture.table->isVisible());
        QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Dealt);
        fixture.draw({5, 6, 7, 8, 9});
        QCOMPARE(fixture.state.gDrawPhase, DrawPhase::Ready);
        QCOMPARE(fixture.random.remaining(), 0u);
    }

    // The mode and the tolerance are the player's choice, kept for the next coach; the
    // mode can change in the middle of a hand.
    // The Strategy tab: the card's rules with their figures under its return; the rule
    // that decides the hand highlighted when the mode shows the holds (Advice at the deal,
    // Practice and Test after the draw); another tier chosen, kept and prepared.
    void strategyTabHighlightsTheDecidingRule()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        auto* pages = fixture.part<QTabWidget>("CoachPages");
        QCOMPARE(pages->tabText(3), QStringLiteral("Strategy"));
        pages->setCurrentIndex(3);
        auto* rules = fixture.part<QTreeWidget>("StrategyRules");
        QCOMPARE(rules->topLevelItemCount(), 12);
        const QTreeWidgetItem* lowPair = rules->topLevelItem(7);
        QCOMPARE(lowPair->text(0), QStringLiteral("8"));
        QCOMPARE(lowPair->text(1), QStringLiteral("Low Pair"));
        QVERIFY(lowPair->text(2).startsWith(QStringLiteral("1 in ")));
        QVERIFY(lowPair->text(3).endsWith(u'%'));
        QVERIFY(QRegularExpression(
                    QStringLiteral("^This strategy returns \\d+\\.\\d{4}%; best play returns "
                                   "\\d+\\.\\d{4}%$"))
                    .match(fixture.text("StrategyReturn"))
                    .hasMatch());
        QVERIFY(fixture.part("ExportStrategy")->isEnabled());

        fixture.deal(kRoyalDrawOrFives);
        QCOMPARE(rules->selectedItems(), QList<QTreeWidgetItem*>{rules->topLevelItem(7)});
        fixture.click("ModePractice");
        QVERIFY(rules->selectedItems().isEmpty()); // the player chooses first
        fixture.click("Card0");
        fixture.click("Card1");
        fixture.click("Card2");
        fixture.draw({1, 2, 3, 4, 5});
        QCOMPARE(rules->selectedItems(), QList<QTreeWidgetItem*>{rules->topLevelItem(7)});

        auto* tier = fixture.part<QComboBox>("StrategyTier");
        QCOMPARE(tier->currentText(), QStringLiteral("Intermediate (25 rules)"));
        tier->setCurrentIndex(2);
        emit tier->activated(2);
        QCOMPARE(CoachModeSetting::restoreTier(), StrategyTier::Expert);
        QCOMPARE(fixture.text("StrategyReturn"),
                 QStringLiteral("Preparing the expert strategy for this paytable\u2026"));
        QVERIFY(!fixture.part("ExportStrategy")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        QCOMPARE(fixture.coachWindow()->session().tierName(), QStringLiteral("expert"));
        QCOMPARE(rules->topLevelItemCount(), 12);
        CoachModeSetting::saveTier(StrategyTier::Intermediate);
    }

    void modeAndToleranceKept()
    {
        {
            CoachFixture fixture(Game::JacksOrBetter, true);
            QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
            fixture.deal(kRoyalDrawOrFives);
            QCOMPARE(fixture.rows().size(), 6); // the five best and drawing five below them
            fixture.click("ModeTest");
            QCOMPARE(fixture.rows(), QStringList{"|Shown after the draw||"});
            fixture.click("ModePractice");
            auto* tolerance = fixture.part<QComboBox>("Tolerance");
            QVERIFY(tolerance->isEnabled());
            QCOMPARE(tolerance->currentText(), QStringLiteral("0.01 bets"));
            QCOMPARE(tolerance->count(), 4);
            QTest::mouseClick(tolerance, Qt::LeftButton);
            QAbstractItemView* list = tolerance->view();
            QTRY_VERIFY(list->isVisible());
            // Two down from 0.01 bets in the open list, and picked.
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
            QTRY_VERIFY(!list->isVisible());
            QCOMPARE(tolerance->currentText(), QStringLiteral("0.1 bets"));
            QTRY_COMPARE(QApplication::activeWindow(), fixture.table.get());
            fixture.click("ModeAdvice");
            QCOMPARE(fixture.rows().size(), 6);
            QVERIFY(fixture.part("HoldBest")->isEnabled());
            fixture.click("ModeTest");
        }
        QCOMPARE(CoachModeSetting::restoreMode(), CoachMode::Test);
        QCOMPARE(CoachModeSetting::restoreTolerance(), 0.1);
        CoachFixture next(Game::DeucesWild, true, Money::dollars(100),
                          CoachModeSetting::restoreMode());
        QVERIFY(next.part<QAbstractButton>("ModeTest")->isChecked());
        QCOMPARE(next.part<QComboBox>("Tolerance")->currentText(), QStringLiteral("0.1 bets"));
    }

    void chartOfTheFinalHands()
    {
        CoachFixture fixture(Game::TreasureTrips);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal(kThreeThrees);
        fixture.click("Stand"); // three of a kind and the hunt
        fixture.part<QTabWidget>("CoachPages")->setCurrentIndex(1);
        const auto* chart = fixture.part<CoachChart>("Chart");
        QCOMPARE(chart->categories(),
                 (QStringList{"Five of a Kind", "Royal Flush", "Straight Flush", "Four of a Kind",
                              "Full House", "Flush", "Straight", "Three of a Kind", "Two Pair",
                              "Treasure Hunt"}));
        QCOMPARE(chart->played(), (QList<double>{0, 0, 0, 0, 0, 0, 0, 1, 0, 1}));
        // Best play holds the three 3s: a three of a kind 0.859043 of the time, and always
        // the hunt.
        QVERIFY(std::abs(chart->bestPlay()[7] - 0.859043) < 1e-6);
        QCOMPARE(chart->bestPlay()[9], 1.0);
        QVERIFY(!chart->chart()->series().isEmpty());
        const auto* bars = qobject_cast<QAbstractBarSeries*>(chart->chart()->series().first());
        QVERIFY(bars && bars->barSets().size() == 2);
        QCOMPARE(bars->barSets()[0]->label(), QStringLiteral("Your hands"));
        QCOMPARE(bars->barSets()[1]->label(), QStringLiteral("Best play"));
        QVERIFY(chart->chart()->legend()->isVisible());
    }

    void clearAsksBeforeTheLifetimeFigures_data()
    {
        QTest::addColumn<bool>("alsoLifetime");
        QTest::newRow("session only") << false;
        QTest::newRow("lifetime too") << true;
    }
    void clearAsksBeforeTheLifetimeFigures()
    {
        QFETCH(bool, alsoLifetime);
        CoachFixture fixture(Game::JacksOrBetter);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal(kRoyalDrawOrFives);
        fixture.click("Stand");
        QTRY_COMPARE(StatsFile().read()["jacks"].hands, 1);

        QString asked;
        ModalWindow::whenNextOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            asked = box->text();
            box->button(alsoLifetime ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        fixture.click("Clear");
        QCOMPARE(asked, QStringLiteral("The session is cleared. Clear the lifetime figures of "
                                       "Jacks or Better too?"));
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("0"));
        QCOMPARE(rowsOf(fixture.part<QTreeView>("MistakeLog")), 0);
        QCOMPARE(fixture.text("LifetimeHands"),
                 alsoLifetime ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(StatsFile().read().count("jacks"), alsoLifetime ? 0u : 1u);
    }

    // The actual return of all sessions is kept with the lifetime figures: it counts from
    // an older file's nothing, and the next run reads it back.
    void actualReturnOfAllSessions()
    {
        putContent(QStringLiteral("vpstats.json"),
                   R"({"format": "Vandrel Poker coach figures", "version": 1, "games": {
                   "jacks": {"hands": 4, "mistakes": 1, "costBets": 0.25, "costCents": 6,
                             "playedBets": 3.5, "bestBets": 3.75}}})");
        {
            CoachFixture fixture(Game::JacksOrBetter);
            QCOMPARE(fixture.text("LifetimeHands"), QStringLiteral("4"));
            QCOMPARE(fixture.text("LifetimeActual"), QStringLiteral("\u2013"));
            QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
            fixture.deal(kFourAces); // stood on: four of a kind pays 25
            fixture.click("Stand");
            fixture.deal(kRoyalDrawOrFives); // standing on nothing
            fixture.click("Stand");
            QCOMPARE(fixture.text("SessionActual"), QStringLiteral("1250.00%"));
            QCOMPARE(fixture.text("LifetimeActual"), QStringLiteral("1250.00%"));
            QTRY_COMPARE(StatsFile().read()["jacks"].hands, 6);
        }
        CoachFixture next(Game::JacksOrBetter);
        QCOMPARE(next.text("SessionActual"), QStringLiteral("\u2013"));
        QCOMPARE(next.text("LifetimeActual"), QStringLiteral("1250.00%"));
    }

    // Lifetime figures that cannot be read: the player is told over the table, the figures
    // start at nothing, and the file is neither moved nor written after a hand.
    void unreadableLifetimeFiguresAreToldOverTheTable()
    {
        const QByteArray stored = StatsFile::serialize({{QStringLiteral("jacks"), {}}});
        putContent(QStringLiteral("vpstats.json"), stored);
        QVERIFY(QFile::setPermissions(QStringLiteral("vpstats.json"), {}));
        PermissionsChecked checked;
        if (!checked.active())
            QSKIP("File permissions cannot be made to apply to root here.");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^Could not read vpstats.json \\(Permission")));
        CoachFixture fixture(Game::JacksOrBetter);
        QMessageBox* notice =
            fixture.table->findChild<QMessageBox*>(QStringLiteral("StatsFileNotice"));
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 QStringLiteral("The coach's lifetime figures in vpstats.json could "
                                "not be read (Permission denied).\n\nThe coach "
                                "leaves the file untouched and counts this run's "
                                "hands afresh; they are not kept after the game "
                                "ends."));
        notice->close();
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal(kRoyalDrawOrFives);
        fixture.click("Stand");
        QTRY_COMPARE(fixture.text("LifetimeHands"), QStringLiteral("1"));
        QTest::qWait(50); // the write after the hand
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("vpstats.json")});
        QVERIFY(QFile::setPermissions(QStringLiteral("vpstats.json"), QFile::ReadOwner));
        QCOMPARE(contentOf(QStringLiteral("vpstats.json")), stored);
    }

    // A lifetime file that is damaged, or that is no file at all, is told over the table as
    // an unreadable one is, not on standard error alone; what the coach does about it, too.
    void lifetimeFileTroubleIsToldOverTheTable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        const QString untouched = QStringLiteral("\n\nThe coach leaves the file untouched and "
                                                 "counts this run's hands afresh; they are not "
                                                 "kept after the game ends.");
        QTest::newRow("damaged") << "damaged"
                                 << "(it is damaged or not the coach's).\n\nThe file is kept as "
                                    "vpstats.json.bad, and the figures start afresh.";
        QTest::newRow("damaged, a folder named .bad")
            << "damaged, bad folder"
            << "(it is damaged or not the coach's, and could not be kept as vpstats.json.bad: "
               "it is a folder)." +
                   untouched;
        QTest::newRow("a link") << "link"
                                << "(it is a symbolic link)." + untouched;
        QTest::newRow("a FIFO") << "fifo"
                                << "(it is a FIFO)." + untouched;
        QTest::newRow("a folder") << "folder"
                                  << "(it is a folder)." + untouched;
    }
    void lifetimeFileTroubleIsToldOverTheTable()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        QTemporaryDir elsewhere;
        if (kind.startsWith(QLatin1String("damaged")))
            putContent(QStringLiteral("vpstats.json"), "{\"format\": ");
        else
            QVERIFY(NonFile::make(kind, QStringLiteral("vpstats.json"),
                                  elsewhere.filePath(QStringLiteral("target"))));
        if (kind.endsWith(QLatin1String("bad folder")))
            QVERIFY(QDir().mkdir(QStringLiteral("vpstats.json.bad")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^vpstats.json is ")));
        CoachFixture fixture(Game::JacksOrBetter);
        auto* notice = fixture.table->findChild<QMessageBox*>(QStringLiteral("StatsFileNotice"));
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 "The coach's lifetime figures in vpstats.json could not be read " + told);
        notice->close();
    }

    // F2 at the table switches the coach there and then, and the setting follows; opened
    // in the middle of a hand, the coach starts from the deal on the table.
    void f2SwitchesTheCoach()
    {
        CoachFixture fixture(Game::JacksOrBetter, false);
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        QVERIFY(!fixture.coachWindow());
        fixture.deal(kRoyalDrawOrFives);
        fixture.click("Card3");

        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        QVERIFY(fixture.coachWindow() && fixture.coachWindow()->isVisible());
        QVERIFY(fixture.state.gCoachOn);
        QSettings store(SettingsStore::path(), QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("Settings/Coach")).toString(), QStringLiteral("true"));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        QCOMPARE(fixture.rows().size(), 6);
        QCOMPARE(fixture.rows().last(), QStringLiteral("\u25b6|Your hold: 5\u2663|0.2397|$0.24"));

        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        QVERIFY(!fixture.coachWindow());
        QVERIFY(!fixture.state.gCoachOn);
        QCOMPARE(store.value(QStringLiteral("Settings/Coach")).toString(), QStringLiteral("false"));
        // The table plays on, heard by nobody.
        fixture.click("Card4");
        fixture.draw({1, 2, 3, 4, 5});
        const auto* deal = fixture.table->findChild<QAbstractButton*>("DrawDeal");
        QVERIFY(deal);
        QCOMPARE(deal->text(), QStringLiteral("&Deal"));
    }

    // Switched off and on at the same table, the coach goes on with the session: its
    // figures, chart and mistakes, without the hand played while it was off. A new table
    // starts a new session.
    void theSessionLastsWhileTheTableIsOpen()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal({10, 23, 27, 43, 8}); // J♠ J♥ 2♣ 5♦ 9♠ stood on: a mistake paid 1
        fixture.click("Stand");

        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        QVERIFY(!fixture.coachWindow());
        fixture.deal(kFourAces); // unheard
        fixture.click("Stand");
        fixture.deal(kRoyalDrawOrFives);
        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        QVERIFY(fixture.coachWindow());
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        QCOMPARE(fixture.rows()[0], QStringLiteral("|K\u2665 Q\u2665 J\u2665|1.0305|$1.03"));
        fixture.click("Card3");
        fixture.click("Card4");
        fixture.draw({1, 2, 3, 4, 5}); // the fives: a mistake of 0.2170

        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("2"));
        QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("2"));
        QCOMPARE(fixture.text("LifetimeHands"), QStringLiteral("2"));
        QCOMPARE(fixture.text("SessionActual"), QStringLiteral("50.00%"));
        const auto* log = fixture.part<QTreeView>("MistakeLog");
        QCOMPARE(rowsOf(log), 2);
        QCOMPARE(log->model()->index(0, 1).data().toString(), QStringLiteral("5\u2663 5\u2666"));
        QCOMPARE(log->model()->index(1, 1).data().toString(),
                 QStringLiteral("J\u2660 J\u2665 2\u2663 5\u2666 9\u2660"));
        fixture.part<QTabWidget>("CoachPages")->setCurrentIndex(1);
        const auto* chart = fixture.part<CoachChart>("Chart");
        QCOMPARE(chart->played()[chart->categories().indexOf("Jacks or Better")], 1.0);

        fixture.table.reset();
        fixture.table = std::make_unique<GameTableWindow>(
            gameDescription(Game::JacksOrBetter), fixture.state, fixture.random, fixture.windows);
        fixture.coachSwitch.tableOpened(*fixture.table);
        fixture.table->show();
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("0"));
        QCOMPARE(rowsOf(fixture.part<QTreeView>("MistakeLog")), 0);
        QCOMPARE(fixture.text("LifetimeHands"), QStringLiteral("2"));
    }

    // Five hands chosen in the coach: the table names them and deals five at a bet each; the
    // hold is judged once, Practice stops it at the cost of every hand, and the session counts
    // every hand of the round in its figures, its chart, its mistakes and the file.
    void handsChoicePlaysARoundOfSeveralHands()
    {
        CoachFixture fixture(Game::JacksOrBetter, true, Money::dollars(100), CoachMode::Practice);
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        auto* choice = fixture.part<QComboBox>("Hands");
        QStringList counts;
        for (int item = 0; item < choice->count(); ++item)
            counts << choice->itemText(item);
        QCOMPARE(counts, (QStringList{"1", "3", "5", "10"}));
        QCOMPARE(choice->currentText(), QStringLiteral("1"));
        QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Jacks or Better"));

        chooseHands(fixture, 5);
        QCOMPARE(choice->currentText(), QStringLiteral("5"));
        QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Jacks or Better, 5 hands"));
        QTRY_COMPARE(QApplication::activeWindow(), fixture.table.get());
        QCOMPARE(QSettings(SettingsStore::path(), QSettings::IniFormat)
                     .value(QStringLiteral("Settings/CoachHands/jacks"))
                     .toString(),
                 QStringLiteral("5"));

        fixture.deal(kRoyalDrawOrFives);
        auto* credit = fixture.table->findChild<QLineEdit*>(QStringLiteral("Credit"));
        QCOMPARE(credit->text(), QStringLiteral("$95.00"));
        QVERIFY(!choice->isEnabled()); // fixed from the deal to the draw
        fixture.click("Card3");
        fixture.click("Card4");
        fixture.click("DrawDeal");
        QCOMPARE(fixture.text("Verdict"),
                 QStringLiteral("That hold costs 5 \u00d7 0.2170 bets ($1.09). Best: K\u2665 "
                                "Q\u2665 J\u2665 (rule 9, Three to a Royal Flush)"));
        // Each hand's draw for slots 0 to 2 and the candidates that the held fives drop: the
        // table's 2♠ 3♠ 4♠, then four fives, a full house, three fives and two pair.
        for (const auto& draws : {std::initializer_list<int>{1, 2, 3, 6, 7},
                                  {4, 17, 5, 6, 7},
                                  {4, 0, 13, 6, 7},
                                  {4, 1, 2, 6, 7},
                                  {0, 13, 1, 6, 7}})
            fixture.random.pushCodes(draws, 52);
        fixture.click("DrawAnyway");
        QCOMPARE(fixture.random.remaining(), 0u);
        QCOMPARE(fixture.text("Verdict"),
                 QStringLiteral("Mistake: cost 5 \u00d7 0.2170 bets ($1.09). You held rule 8, Low "
                                "Pair; best play is rule 9, Three to a Royal Flush. Three to a "
                                "Royal Flush 1.0305 against Low Pair 0.8135. The "
                                "intermediate strategy holds 5\u2663 5\u2666 here (rule 8, Low "
                                "Pair); best play is K\u2665 Q\u2665 J\u2665, 0.2170 bets more."));
        QVERIFY(accessibleText(fixture.part("Verdict"), QAccessible::Description)
                    .startsWith(QStringLiteral("Mistake: cost 5 times 0.2170 bets ($1.09).")));
        QCOMPARE(credit->text(), QStringLiteral("$133.00")); // 25 + 8 + 3 + 2 won
        QVERIFY(choice->isEnabled());

        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("5 in 1 round"));
        QVERIFY(fixture.part("SessionHands")->toolTip().contains(QStringLiteral("round")));
        QCOMPARE(fixture.text("SessionMistakes"), QStringLiteral("1"));
        QCOMPARE(fixture.text("SessionCost"), QStringLiteral("0.2170 bets"));
        QCOMPARE(fixture.text("SessionCostMoney"), QStringLiteral("$1.09"));
        QCOMPARE(fixture.text("SessionAccuracy"), QStringLiteral("0.00%"));
        QCOMPARE(fixture.text("SessionPlayed"), QStringLiteral("81.35%"));
        QCOMPARE(fixture.text("SessionActual"), QStringLiteral("760.00%")); // $38 of $5
        QCOMPARE(fixture.text("LifetimeHands"), QStringLiteral("5 in 1 round"));
        QCOMPARE(fixture.text("LifetimeCostMoney"), QStringLiteral("$1.09"));

        auto* pages = fixture.part<QTabWidget>("CoachPages");
        pages->setCurrentIndex(1);
        const auto* chart = fixture.part<CoachChart>("Chart");
        const auto row = [chart](const char* name) {
            return chart->categories().indexOf(QLatin1String(name));
        };
        QCOMPARE(chart->played(),
                 (QList<double>{0, 0, 1, 1, 0, 0, 1, 1, 0})); // from the royal flush down
        // Best play, the hearts held in each of the five hands: a pair of jacks or better
        // 0.321924 of the time.
        QVERIFY(std::abs(chart->bestPlay()[row("Jacks or Better")] - 5 * 0.321924) < 1e-5);
        pages->setCurrentIndex(2);
        const auto* log = fixture.part<QTreeView>("MistakeLog");
        QCOMPARE(mistakeRow(log, 0).last(), QStringLiteral("0.2170 bets\n$1.09"));
        const QModelIndex cost = log->model()->index(0, log->model()->columnCount() - 1);
        QCOMPARE(cost.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("5 \u00d7 0.2170 bets ($1.09)"));
        QCOMPARE(cost.data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("5 times 0.2170 bets ($1.09)"));

        QTRY_COMPARE(StatsFile().read()["jacks"].otherHands, 4);
        const CoachFigures stored = StatsFile().read()["jacks"];
        QCOMPARE(stored.hands, 1);
        QCOMPARE(stored.wagered, Money::dollars(5));
        QCOMPARE(stored.paid, Money::dollars(38));
    }

    // The count is kept per game across windows and runs, as the settings file holds it.
    void handsChoiceKeptPerGame()
    {
        {
            CoachFixture fixture(Game::JacksOrBetter);
            chooseHands(fixture, 3);
        }
        {
            // As another run finds the file: Deuces Wild at ten hands.
            QSettings file(SettingsStore::path(), QSettings::IniFormat);
            QCOMPARE(file.value(QStringLiteral("Settings/CoachHands/jacks")).toString(),
                     QStringLiteral("3"));
            file.setValue(QStringLiteral("Settings/CoachHands/deuces"), QStringLiteral("10"));
        }
        for (const auto& [game, hands, caption] :
             {std::tuple{Game::JacksOrBetter, 3, "Jacks or Better, 3 hands"},
              std::tuple{Game::DeucesWild, 10, "Deuces Wild, 10 hands"},
              std::tuple{Game::JokerWild, 1, "Wild Joker"}}) {
            CoachFixture fixture(game);
            QCOMPARE(fixture.part<QComboBox>("Hands")->currentText(), QString::number(hands));
            QCOMPARE(fixture.table->windowTitle(), QLatin1String(caption));
            fixture.deal(game == Game::JokerWild ? Hand{52, 0, 12, 20, 27} : kFourAces);
            QCOMPARE(fixture.state.gCredit, Money::dollars(100 - hands));
        }
    }

    // Treasure Trips plays one hand whatever the file holds, and the choice says why.
    void treasureTripsKeepsOneHand()
    {
        QSettings(SettingsStore::path(), QSettings::IniFormat)
            .setValue(QStringLiteral("Settings/CoachHands/treasure"), QStringLiteral("5"));
        CoachFixture fixture(Game::TreasureTrips);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        auto* choice = fixture.part<QComboBox>("Hands");
        QCOMPARE(choice->count(), 1);
        QCOMPARE(choice->currentText(), QStringLiteral("1"));
        QVERIFY(!choice->isEnabled());
        const QString why = QStringLiteral(
            "Treasure Trips plays one hand: its Treasure Hunt is a bonus of one hand.");
        QCOMPARE(choice->toolTip(), why);
        QCOMPARE(choice->accessibleDescription(), why);
        QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Treasure Trips"));
        fixture.deal(kThreeThrees);
        fixture.click("Stand");
        QVERIFY(!choice->isEnabled());
        QCOMPARE(fixture.text("SessionHands"), QStringLiteral("1"));
    }

    // F2 takes the table back to one hand from the next deal, the round in play going on as
    // dealt; F2 again brings back the count chosen, between hands at once.
    void f2TakesTheTableBackToOneHand()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        chooseHands(fixture, 5);
        fixture.deal(kFourAces);
        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        QVERIFY(!fixture.coachWindow());
        QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Jacks or Better, 5 hands"));
        fixture.click("Stand");
        QCOMPARE(fixture.state.gCredit, Money::dollars(95 + 5 * 25));
        QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Jacks or Better"));

        fixture.deal(kFourAces);
        QCOMPARE(fixture.state.gCredit, Money::dollars(219));
        fixture.click("Stand");
        QTest::keyClick(fixture.table.get(), Qt::Key_F2);
        QCOMPARE(fixture.part<QComboBox>("Hands")->currentText(), QStringLiteral("5"));
        QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Jacks or Better, 5 hands"));
        fixture.deal(kFourAces);
        QCOMPARE(fixture.state.gCredit, Money::dollars(244 - 5));
    }

    // The coach hides with its table and goes when the table goes, writing the figures of
    // a hand played just before.
    void closesWithItsTable()
    {
        CoachFixture fixture(Game::JokerWild);
        QPointer<QWidget> coach = fixture.coachWindow();
        QVERIFY(coach->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        fixture.deal({52, 0, 12, 20, 27});
        fixture.click("Stand");
        fixture.table->close();
        QVERIFY(!coach->isVisible());
        fixture.table.reset();
        QVERIFY(!coach);
        QCOMPARE(StatsFile().read()["joker"].hands, 1);
    }

    // Opened from the main menu, the table is modal and the coach beside it still takes
    // clicks; it is gone when the table has closed.
    void usableWhileTheTableIsModal()
    {
        SharedState state;
        StackedRandom random;
        FakeWindows windows;
        Coach coach;
        CoachSwitch coachSwitch(state, [&] { return &coach; });
        CoachSetting::save(true);
        CoachModeSetting::saveMode(CoachMode::Advice);
        const auto menu = Main(state, random, windows, &coachSwitch);

        QString holds;
        ModalWindow::whenOpen("JBBoard", [&](QWidget* table) {
            QVERIFY(coachSwitch.coachWindow());
            QTRY_VERIFY_WITH_TIMEOUT(
                !qobject_cast<CoachWindow*>(coachSwitch.coachWindow())->session().analysing(),
                kBuilt);
            QTest::mouseClick(table->findChild<QAbstractButton*>("Purchase"), Qt::LeftButton);
            random.pushCodes({25, 24, 23, 30, 43}, 52);
            QTest::mouseClick(table->findChild<QAbstractButton*>("DrawDeal"), Qt::LeftButton);
            QTest::mouseClick(coachSwitch.coachWindow()->findChild<QAbstractButton*>("HoldBest"),
                              Qt::LeftButton);
            for (int slot = 0; slot < 5; ++slot)
                holds += table->findChild<QLabel*>(QStringLiteral("Card%1Ind").arg(slot))->text() ==
                                 QLatin1String("Hold")
                             ? u'H'
                             : u'.';
        });
        QTest::mouseClick(menu->findChild<QAbstractButton*>("JBBtn"), Qt::LeftButton);
        QCOMPARE(holds, QStringLiteral("HHH.."));
        QVERIFY(!coachSwitch.coachWindow());
        QCOMPARE(menu->findChild<QLabel*>("Panels(4)")->text(), QStringLiteral("Coach On"));
    }

    // Each draw table is built once in the background and kept for the last two games
    // asked for; a third game's pushes out the oldest, to keep within the memory budget,
    // while the paytables' returns stay known.
    void analysisBuiltOnceAndKept()
    {
        AnalysisCache cache;
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const GameDescription& deuces = gameDescription(Game::DeucesWild);
        const GameDescription& joker = gameDescription(Game::JokerWild);
        QVERIFY(!cache.drawTable(jacks));
        QTRY_VERIFY_WITH_TIMEOUT(cache.drawTable(jacks) != nullptr, kBuilt);
        const std::shared_ptr<const DrawTable> built = cache.drawTable(jacks);
        QCOMPARE(cache.drawTable(jacks), built);
        QTRY_VERIFY_WITH_TIMEOUT(cache.paytableReturn(jacks).has_value(), kBuilt);
        QCOMPARE(QString::number(*cache.paytableReturn(jacks) * 100, 'f', 4), "96.6104");

        QVERIFY(!cache.drawTable(deuces));
        QTRY_VERIFY_WITH_TIMEOUT(cache.paytableReturn(deuces).has_value(), kBuilt);
        QCOMPARE(QString::number(*cache.paytableReturn(deuces) * 100, 'f', 4), "94.9885");
        QCOMPARE(cache.drawTable(jacks), built); // still kept: no second build
        QCOMPARE(AnalysisCacheProbe::tablesHeld(cache), 2u);

        QVERIFY(!cache.drawTable(joker));
        QCOMPARE(AnalysisCacheProbe::tablesHeld(cache), 2u);
        QTRY_VERIFY_WITH_TIMEOUT(cache.drawTable(joker) != nullptr, kBuilt);
        QVERIFY(cache.drawTable(jacks) != nullptr); // the deuces' table went
        QVERIFY(!cache.drawTable(deuces));
        QVERIFY(cache.paytableReturn(deuces).has_value());
    }

    // The program loads the coach from the module beside it.
    void theModuleBesideTheProgramLoads()
    {
        QPluginLoader loader(QStringLiteral(VP_COACH_MODULE));
        QVERIFY2(qobject_cast<CoachModule*>(loader.instance()), qPrintable(loader.errorString()));
    }

private:
    std::optional<ScratchFolders> m_folders;
};

// Offscreen, on a screen wide enough for a table and its coach side by side.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VP_WIDE_SCREEN);
    QApplication application(argc, argv);
    TestCoachWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_coachwindow.moc"
