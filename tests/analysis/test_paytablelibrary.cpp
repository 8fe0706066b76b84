// The named paytables: every entry's exact return against the one published for it, the
// entries against their games, and finding them as the table and the coach do.

#include "testtables.h"

#include "analysis/optimalreturn.h"
#include "analysis/paytablelibrary.h"
#include "analysis/workers.h"
#include "table/gamedescription.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using TestTables::tableFor;

class TestPaytableLibrary : public QObject
{
    Q_OBJECT

private slots:
    void returnsAreThePublishedOnes_data();
    void returnsAreThePublishedOnes();
    void entriesFitTheirGames();
    void entriesAreFoundByGameAndName_data();
    void entriesAreFoundByGameAndName();
    void ownTableComesFirst();
};

void TestPaytableLibrary::returnsAreThePublishedOnes_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("name");
    for (const PaytableEntry& entry : PaytableLibrary::entries()) {
        QTest::addRow("%s %s", qPrintable(entry.game), qPrintable(entry.name))
            << entry.game << entry.name;
    }
}

// The exact return under the best play, rounded to the decimals of the publication, is the
// published figure.
void TestPaytableLibrary::returnsAreThePublishedOnes()
{
    QFETCH(QString, game);
    QFETCH(QString, name);
    const PaytableEntry* entry = PaytableLibrary::find(game, name);
    QVERIFY(entry);
    const GameDescription& description = *gameByCommandName(game);
    const OptimalReturn figures(tableFor(description.deckSize, description.evaluate),
                                entry->scale(), Workers::available());
    const qsizetype point = entry->published.indexOf('.');
    const int decimals = point < 0 ? 0 : int(entry->published.size() - point - 1);
    QCOMPARE(QString::number(figures.returnToPlayer() * 100, 'f', decimals), entry->published);
}

// Each entry pays one whole number of bets per code of its game, names are unique within a
// game in any letter case, and the own table is the game's.
void TestPaytableLibrary::entriesFitTheirGames()
{
    QSet<QString> names;
    QSet<QString> ownGames;
    for (const PaytableEntry& entry : PaytableLibrary::entries()) {
        const QString what = entry.game + ' ' + entry.name;
        const GameDescription* game = gameByCommandName(entry.game);
        QVERIFY2(game, qPrintable(what));
        QCOMPARE(qsizetype(entry.pays.size()), qsizetype(game->highestCode));
        QVERIFY2(!names.contains(entry.game + ' ' + entry.name.toLower()), qPrintable(what));
        names.insert(entry.game + ' ' + entry.name.toLower());
        QVERIFY2(!entry.name.contains(',') && !entry.name.contains(' '), qPrintable(what));
        QVERIFY2(QRegularExpression("^\\d+(\\.\\d+)?$").match(entry.published).hasMatch(),
                 qPrintable(what));
        QCOMPARE(entry.label.isEmpty(), entry.isOwn());
        if (entry.isOwn()) {
            ownGames.insert(entry.game);
            const PayScale own = PayScale::ofGame(*game);
            QCOMPARE(entry.scale().perCode, own.perCode);
            QCOMPARE(entry.scale().treasureHunt, own.treasureHunt);
        }
    }
    for (Game game : allGames())
        QVERIFY(ownGames.contains(gameDescription(game).commandName));
    for (Game game : bonusFamily())
        QVERIFY(ownGames.contains(gameDescription(game).commandName));
}

void TestPaytableLibrary::entriesAreFoundByGameAndName_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title"); // empty: no such entry
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("pay"); // thousandths of the bet

    QTest::newRow("9/6 Jacks or Better: the full house pays 9")
        << "jacks"
        << "9/6"
        << "9/6 Jacks or Better"
        << "Jacks or Better, 9/6" << 6 << qint64(9000);
    QTest::newRow("the royal flush on top") << "jacks"
                                            << "9/6"
                                            << "9/6 Jacks or Better"
                                            << "Jacks or Better, 9/6" << 9 << qint64(800'000);
    QTest::newRow("the high pair at the bottom") << "jacks"
                                                 << "6/5"
                                                 << "6/5 Jacks or Better"
                                                 << "Jacks or Better, 6/5" << 1 << qint64(1000);
    QTest::newRow("full pay deuces: Flush and Straight alike")
        << "deuces"
        << "full-pay"
        << "Full Pay Deuces Wild"
        << "Deuces Wild, Full Pay" << 3 << qint64(2000);
    QTest::newRow("not so ugly deuces: the Flush pays 3")
        << "deuces"
        << "NSUD"
        << "Not So Ugly Deuces Wild"
        << "Deuces Wild, Not So Ugly" << 3 << qint64(3000);
    QTest::newRow("the game's own table under its title")
        << "treasure"
        << "own"
        << "Treasure Trips"
        << "Treasure Trips" << 9 << qint64(250'000);
    QTest::newRow("9/6 double double bonus: four aces with a kicker pay 400")
        << "double-double-bonus"
        << "9/6"
        << "9/6 Double Double Bonus"
        << "Double Double Bonus, 9/6" << 11 << qint64(400'000);
    QTest::newRow("10/6 double double bonus: the full house pays 10")
        << "double-double-bonus"
        << "10/6"
        << "10/6 Double Double Bonus"
        << "Double Double Bonus, 10/6" << 6 << qint64(10'000);
    QTest::newRow("triple double bonus: the kicker pays as the royal")
        << "triple-double-bonus"
        << "9/7"
        << "9/7 Triple Double Bonus"
        << "Triple Double Bonus, 9/7" << 11 << qint64(800'000);
    QTest::newRow("7/5 bonus poker: four twos to fours pay 40")
        << "bonus"
        << "7/5"
        << "7/5 Bonus Poker"
        << "Bonus Poker, 7/5" << 8 << qint64(40'000);
    QTest::newRow("8/6 bonus poker deluxe: every four pays 80")
        << "bonus-deluxe"
        << "8/6"
        << "8/6 Bonus Poker Deluxe"
        << "Bonus Poker Deluxe, 8/6" << 7 << qint64(80'000);
    QTest::newRow("double bonus's own table is 10/7") << "double-bonus"
                                                      << "own"
                                                      << "Double Bonus"
                                                      << "Double Bonus" << 6 << qint64(10'000);
    QTest::newRow("a name of another game")
        << "jacks"
        << "full-pay" << QString() << QString() << 0 << qint64(0);
    QTest::newRow("no game of that name") << "poker"
                                          << "own" << QString() << QString() << 0 << qint64(0);
}

void TestPaytableLibrary::entriesAreFoundByGameAndName()
{
    QFETCH(QString, game);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, schedule);
    QFETCH(int, code);
    QFETCH(qint64, pay);
    const PaytableEntry* entry = PaytableLibrary::find(game, name);
    if (title.isEmpty()) {
        QVERIFY(!entry);
        return;
    }
    QVERIFY(entry);
    QCOMPARE(entry->title(), title);
    QCOMPARE(entry->schedule(), schedule);
    QCOMPARE(entry->scale().perCode[code], pay);
    QCOMPARE(entry->scale().treasureHunt, game == "treasure" ? qint64(16'500) : qint64(0));
}

// A game's entries start with its own table, whatever their place in the table, and hold
// every entry of the game once.
void TestPaytableLibrary::ownTableComesFirst()
{
    qsizetype listed = 0;
    for (const QString& game : PaytableLibrary::games()) {
        const std::vector<const PaytableEntry*> entries = PaytableLibrary::ofGame(game);
        QVERIFY(!entries.empty());
        QVERIFY(entries.front()->isOwn());
        for (const PaytableEntry* entry : entries)
            QCOMPARE(entry->game, game);
        QCOMPARE(PaytableLibrary::names(game).size(), qsizetype(entries.size()));
        QCOMPARE(PaytableLibrary::names(game).first(), QString("own"));
        listed += qsizetype(entries.size());
    }
    QCOMPARE(listed, qsizetype(PaytableLibrary::entries().size()));
    QVERIFY(PaytableLibrary::ofGame(u"poker").empty());
}

QTEST_GUILESS_MAIN(TestPaytableLibrary)
#include "test_paytablelibrary.moc"
