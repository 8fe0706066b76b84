// The paytable the coach teaches, chosen beside a real table as a player chooses it: the
// library's schedules and the player's own listed with their returns, the table's paytable
// and its pays following the choice between hands, the coach's return, strategy card and
// drill at the schedule, the figures kept apart per schedule, the choice kept in the
// settings, settings that name no paytable falling back to the game's own, and the bonus
// poker family played and taught at the Jacks or Better table.
#include "coachfixture.h"

#include "analysis/paytablelibrary.h"
#include "analysis/strategycard.h"
#include "analysis/workers.h"
#include "app/settingsstore.h"
#include "coach/coachpaytablesetting.h"
#include "coach/drill/drillanswer.h"
#include "coach/drill/drillcache.h"
#include "coach/drill/drillwindow.h"
#include "coach/lifetimestats.h"
#include "support/filecontent.h"
#include "support/modalwindow.h"
#include "support/scratchfolders.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include <optional>

Q_DECLARE_METATYPE(Game)

namespace {

constexpr int kBuilt = 300000;
// A small tier, generated as the coach generates its tiers but in a second.
constexpr int kLines = 8;

std::shared_ptr<const StrategyCard> generatedCard(const GameDescription& game, const PayScale& pays,
                                                  int)
{
    return StrategyCard::generate(game, pays, kLines, Workers::available());
}

QComboBox* paytableChoice(const CoachFixture& fixture)
{
    return fixture.part<QComboBox>(QStringLiteral("Paytable"));
}

// Chooses the item of the coach's list `list` that starts with `text`, as a player picks it.
void chooseIn(const CoachFixture& fixture, const QString& list, const QString& text)
{
    auto* box = fixture.part<QComboBox>(list);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).startsWith(text)) {
            box->setCurrentIndex(i);
            emit box->activated(i);
            return;
        }
    }
    qFatal("no %s %s to choose", qPrintable(list), qPrintable(text));
}

void choose(const CoachFixture& fixture, const QString& paytable)
{
    chooseIn(fixture, QStringLiteral("Paytable"), paytable);
}

QString box(const CoachFixture& fixture, const QString& name)
{
    return fixture.table->findChild<QLabel*>(name)
               ? fixture.table->findChild<QLabel*>(name)->text()
               : fixture.table->findChild<QLineEdit*>(name)->text();
}

QString storedChoice()
{
    return QSettings(SettingsStore::path(), QSettings::IniFormat)
        .value(QStringLiteral("Settings/CoachPaytable/jacks"))
        .toString();
}

// The rules vpcalc generates for `arguments`, without their comments.
QStringList vpcalcRules(const QStringList& arguments)
{
    QProcess vpcalc;
    vpcalc.start(QStringLiteral(VP_VPCALC), arguments);
    if (!vpcalc.waitForFinished(120000) || vpcalc.exitCode() != 0)
        return {QString::fromUtf8(vpcalc.readAllStandardError())};
    QStringList rules;
    for (const QString& line : QString::fromUtf8(vpcalc.readAllStandardOutput()).split(u'\n')) {
        const QString words = line.section(u'#', 0, 0).trimmed();
        if (!words.isEmpty())
            rules << words;
    }
    return rules;
}

QStringList shownRules(const CoachFixture& fixture)
{
    const auto* rules = fixture.part<QTreeWidget>(QStringLiteral("StrategyRules"));
    QStringList words;
    for (int row = 0; row < rules->topLevelItemCount(); ++row)
        words << rules->topLevelItem(row)->text(1);
    return words;
}

const Hand kFullHouse = {Card::codeOf(Card::kKing, 0), Card::codeOf(Card::kKing, 1),
                         Card::codeOf(Card::kKing, 2), Card::codeOf(4, 3), Card::codeOf(4, 0)};
const Hand kFourAcesWithATwo = {Card::codeOf(Card::kAce, 0), Card::codeOf(Card::kAce, 1),
                                Card::codeOf(Card::kAce, 2), Card::codeOf(Card::kAce, 3),
                                Card::codeOf(Card::kTwo, 0)};
// T♠ K♠ 7♦ 7♣ A♠: at 9/6 three to the royal beats the pair; at the game's own table not.
const Hand kRoyalDrawOrSevens = {Card::codeOf(Card::kTen, 0), Card::codeOf(Card::kKing, 0),
                                 Card::codeOf(6, 3), Card::codeOf(6, 2),
                                 Card::codeOf(Card::kAce, 0)};

} // namespace

class TestCoachPaytables : public QObject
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

    // 9/6 at the Jacks or Better table: the table's paytable at 800 and 9 times the bet, a
    // full house paid 9 times, the coach's return, its card the one vpcalc generates at
    // 9/6, the drill dealt and judged at 9/6; the game's own back after F2.
    void nineSixAtTheJacksTable()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        fixture.coach.analysis().setCardMaker(generatedCard);
        QComboBox* choice = paytableChoice(fixture);
        QCOMPARE(choice->itemText(0), QStringLiteral("Jacks or Better, 96.61%"));
        QCOMPARE(choice->itemText(1), QStringLiteral("9/6 Jacks or Better, 99.54%"));
        QCOMPARE(choice->itemText(choice->count() - 1), QStringLiteral("Custom\u2026"));
        choose(fixture, QStringLiteral("9/6 Jacks or Better"));
        QCOMPARE(box(fixture, "Royal"), QStringLiteral("$800.00"));
        QCOMPARE(box(fixture, "FullHouse"), QStringLiteral("$9.00"));
        QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Jacks or Better, 9/6"));
        QCOMPARE(CoachPaytableSetting::restore(fixture.table->tableGame()).name,
                 QStringLiteral("9/6"));
        QTRY_COMPARE_WITH_TIMEOUT(fixture.text("PaytableReturn"),
                                  QStringLiteral("This paytable returns 99.54% with best play"),
                                  kBuilt);

        const Money credit = fixture.state.gCredit;
        fixture.deal(kFullHouse);
        QVERIFY(!choice->isEnabled()); // not during the hand
        fixture.click(QStringLiteral("Stand"));
        QCOMPARE(fixture.state.gCredit - credit, Money::dollars(8)); // 9 less the bet
        QVERIFY(choice->isEnabled());

        QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
        QCOMPARE(shownRules(fixture), vpcalcRules({"strategy", "jacks", "--pays", "9/6", "--lines",
                                                   QString::number(kLines)}));

        fixture.click(QStringLiteral("DrillButton"));
        auto* drill = fixture.table->findChild<DrillWindow*>(QStringLiteral("Drill"));
        QVERIFY(drill);
        QCOMPARE(drill->windowTitle(), QStringLiteral("Drill: 9/6 Jacks or Better"));
        const std::shared_ptr<const DrillDeals> deals = fixture.coach.drills().waitFor(
            fixture.table->tableGame(), fixture.coachWindow()->schedule(),
            CoachModeSetting::restoreTier());
        const DrillAnswer pair = DrillAnswer::judge(*deals, kRoyalDrawOrSevens, 0b01100, 0.01);
        QVERIFY(!pair.right);
        QCOMPARE(pair.bestSlots, 0b10011);
        drill->close();

        fixture.table->activateWindow(); // the shortcut is the table window's
        QVERIFY(QTest::qWaitForWindowActive(fixture.table.get()));
        QTest::keyClick(fixture.table.get(), Qt::Key_F2);           // the coach off
        QCOMPARE(box(fixture, "Royal"), QStringLiteral("$250.00")); // between hands: at once
        QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Jacks or Better"));
    }

    // A schedule chosen while a hand waits for its Double Up is the table's from the next
    // deal: the hand in play is paid and judged as it was dealt.
    void aChoiceDuringAHandWaitsForTheNextDeal()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        fixture.state.gDoubleUpOn = true;
        fixture.deal(kFullHouse);
        fixture.click(QStringLiteral("Stand")); // a win: Take Score or Double Up
        QVERIFY(paytableChoice(fixture)->isEnabled());
        choose(fixture, QStringLiteral("9/6"));
        QCOMPARE(fixture.coachWindow()->schedule().name, QString()); // the own still taught
        const Money credit = fixture.state.gCredit;
        fixture.click(QStringLiteral("DrawDeal"));                   // Take Score
        QCOMPARE(fixture.state.gCredit - credit, Money::dollars(8)); // the own Full House
        fixture.deal(kFullHouse);
        QCOMPARE(fixture.coachWindow()->schedule().name, QStringLiteral("9/6"));
        QCOMPARE(box(fixture, "FullHouse"), QStringLiteral("$9.00"));
    }

    // The figures of each schedule apart, under the game's own key and the schedule's pays.
    void figuresAreKeptPerSchedule()
    {
        {
            CoachFixture fixture(Game::JacksOrBetter);
            QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
            fixture.deal(kFullHouse);
            fixture.click(QStringLiteral("Stand"));
            choose(fixture, QStringLiteral("9/6"));
            QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
            for (int hand = 0; hand < 2; ++hand) {
                fixture.deal(kFullHouse);
                fixture.click(QStringLiteral("Stand"));
            }
            QCOMPARE(fixture.text("SessionHands"), QStringLiteral("2"));
            QCOMPARE(fixture.text("LifetimeHands"), QStringLiteral("2"));
            choose(fixture, QStringLiteral("Jacks or Better"));
            QCOMPARE(fixture.text("SessionHands"), QStringLiteral("1"));
            QCOMPARE(fixture.text("LifetimeHands"), QStringLiteral("1"));
        }
        const QJsonObject games = QJsonDocument::fromJson(contentOf("vpstats.json"))
                                      .object()[QStringLiteral("games")]
                                      .toObject();
        QCOMPARE(games.keys(), (QStringList{"jacks", "jacks@800,50,25,9,6,4,3,2,1"}));
        QCOMPARE(games["jacks@800,50,25,9,6,4,3,2,1"].toObject()["hands"].toInt(), 2);
        QCOMPARE(LifetimeStats().of(QStringLiteral("jacks")).hands, 1);
    }

    // "Custom…": a list --pays refuses is refused with its words; a good one shows its exact
    // return, is added, played, kept, and deleted again.
    void aScheduleOfTheirOwn()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        ModalWindow::whenOpen(QStringLiteral("CustomPaytables"), [](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("CustomName"));
            auto* pays = dialog->findChild<QLineEdit*>(QStringLiteral("CustomPays"));
            auto* verdict = dialog->findChild<QLabel*>(QStringLiteral("CustomVerdict"));
            auto* add = dialog->findChild<QPushButton*>(QStringLiteral("CustomAdd"));
            name->setText(QStringLiteral("Ten six"));
            pays->setText(QStringLiteral("800,50,25,10,6,4,3,2"));
            QCOMPARE(verdict->text(), QStringLiteral("--pays needs 9 multipliers for jacks "
                                                     "(codes 9 down to 1), got 8"));
            QVERIFY(!add->isEnabled());
            pays->setText(QStringLiteral("800,50,25,10,6,4,3,2,x"));
            QVERIFY(verdict->text().startsWith(QStringLiteral("--pays: \"x\" is not")));
            pays->setText(QStringLiteral("800,50,25,9,6,4,3,2,1"));
            QCOMPARE(verdict->text(),
                     QStringLiteral("That paytable is in the list already: 9/6 Jacks or Better."));
            pays->setText(QStringLiteral("800,50,25,10,6,4,3,2,1"));
            QTRY_VERIFY_WITH_TIMEOUT(verdict->text().startsWith(QStringLiteral("It returns ")),
                                     kBuilt);
            QCOMPARE(verdict->text(), QStringLiteral("It returns 100.70% with best play."));
            QVERIFY(add->isEnabled());
            QTest::mouseClick(add, Qt::LeftButton);
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("CustomList"));
            QCOMPARE(list->count(), 1);
            QVERIFY(list->item(0)->text().startsWith(QStringLiteral("Ten six: 800,50,25,10,6")));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CustomPlay")),
                              Qt::LeftButton);
        });
        choose(fixture, QStringLiteral("Custom"));
        QCOMPARE(fixture.coachWindow()->schedule().name, QStringLiteral("Ten six"));
        QCOMPARE(box(fixture, "FullHouse"), QStringLiteral("$10.00"));
        QTRY_COMPARE_WITH_TIMEOUT(paytableChoice(fixture)->currentText(),
                                  QStringLiteral("Ten six, 100.70%"), kBuilt);
        QCOMPARE(CoachPaytableSetting::restore(fixture.table->tableGame()).name,
                 QStringLiteral("Ten six"));

        ModalWindow::whenOpen(QStringLiteral("CustomPaytables"), [](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("CustomList"));
            list->setCurrentRow(0);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CustomDelete")),
                              Qt::LeftButton);
            QCOMPARE(list->count(), 0);
        });
        choose(fixture, QStringLiteral("Custom"));
        // The one played is gone: the game's own again.
        QVERIFY(fixture.coachWindow()->schedule().isOwn());
        QCOMPARE(box(fixture, "FullHouse"), QStringLiteral("$8.00"));
        QVERIFY(CoachPaytableSetting::restoreCustom(fixture.table->tableGame()).empty());
    }

    // The bonus poker family at the Jacks or Better table: listed after Jacks or Better's
    // schedules with their published returns; Double Double Bonus 9/6 chosen, the table
    // plays that game (its title, its rows, its evaluation and announcement, four Aces with
    // a Two paid 400 times the bet) and the coach teaches it: its return, its card as vpcalc
    // generates it, the verdict by its rule, the figures and the drill apart from Jacks or
    // Better's. The choice is kept for the next coach, in a word that the build before,
    // which knows only Jacks or Better's names, reads as none.
    void theFamilyAtTheJacksTable()
    {
        {
            CoachFixture fixture(Game::JacksOrBetter);
            QComboBox* choice = paytableChoice(fixture);
            const int first = choice->findText(QStringLiteral("Bonus Poker 8/5, 99.17%"));
            QVERIFY(first > 1);
            QStringList family;
            for (int i = first; i < first + 12; ++i)
                family << choice->itemText(i);
            QCOMPARE(
                family,
                (QStringList{"Bonus Poker 8/5, 99.17%", "Bonus Poker 7/5, 98.01%",
                             "Double Bonus 10/7, 100.17%", "Double Bonus 9/7, 99.10%",
                             "Double Double Bonus 9/6, 98.98%", "Double Double Bonus 10/6, 100.07%",
                             "Double Double Bonus 9/5, 97.87%", "Double Double Bonus 8/5, 96.79%",
                             "Bonus Poker Deluxe 9/6, 99.64%", "Bonus Poker Deluxe 8/6, 98.49%",
                             "Bonus Poker Deluxe 8/5, 97.40%", "Triple Double Bonus 9/7, 99.58%"}));
            QCOMPARE(choice->itemText(first + 12), QStringLiteral("Custom\u2026"));

            fixture.deal(kFullHouse); // a hand of Jacks or Better first
            fixture.click(QStringLiteral("Stand"));
            choose(fixture, QStringLiteral("Double Double Bonus 9/6"));
            QCOMPARE(box(fixture, "Label1"), QStringLiteral("Double Double Bonus"));
            QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Double Double Bonus, 9/6"));
            QCOMPARE(box(fixture, "LabelFourAcesKicker"), QStringLiteral("Four Aces w/2-4"));
            QCOMPARE(box(fixture, "FourAcesKicker"), QStringLiteral("$400.00"));
            QCOMPARE(box(fixture, "FourAces"), QStringLiteral("$160.00"));
            QCOMPARE(box(fixture, "FullHouse"), QStringLiteral("$9.00"));
            QCOMPARE(storedChoice(), QStringLiteral("double-double-bonus@9/6"));
            QVERIFY(!PaytableLibrary::names(u"jacks").contains(storedChoice()));
            QVERIFY(!storedChoice().startsWith(QStringLiteral("custom:")));
            QTRY_COMPARE_WITH_TIMEOUT(fixture.text("PaytableReturn"),
                                      QStringLiteral("This paytable returns 98.98% with best play"),
                                      kBuilt);

            QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
            const Money credit = fixture.state.gCredit;
            fixture.deal(kFourAcesWithATwo);
            fixture.click(QStringLiteral("Stand"));
            QCOMPARE(fixture.state.gCredit - credit, Money::dollars(399)); // 400 less the bet
            QCOMPARE(box(fixture, "Win"), QStringLiteral("$400.00"));
            QCOMPARE(box(fixture, "Output2"), QStringLiteral("Four Aces with a Two"));
            // The test's card, Jacks or Better's words read for the game, stands pat on it.
            QCOMPARE(fixture.text("Verdict"),
                     QStringLiteral("Best play: rule 1, Full House or better: Four Aces with a "
                                    "Two."));
            QCOMPARE(fixture.text("SessionHands"), QStringLiteral("1"));

            fixture.click(QStringLiteral("DrillButton"));
            auto* drill = fixture.table->findChild<DrillWindow*>(QStringLiteral("Drill"));
            QVERIFY(drill);
            QCOMPARE(drill->windowTitle(), QStringLiteral("Drill: Double Double Bonus 9/6"));
            drill->close();

            choose(fixture, QStringLiteral("Jacks or Better"));
            QCOMPARE(box(fixture, "Label1"), QStringLiteral("Jacks or Better"));
            QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Jacks or Better"));
            QCOMPARE(fixture.text("SessionHands"), QStringLiteral("1")); // the full house
            QVERIFY(!fixture.table->findChild<DrillWindow*>(QStringLiteral("Drill")));
            choose(fixture, QStringLiteral("Double Double Bonus 9/6"));
        }
        const QJsonObject games = QJsonDocument::fromJson(contentOf("vpstats.json"))
                                      .object()[QStringLiteral("games")]
                                      .toObject();
        QCOMPARE(games.keys(), (QStringList{"double-double-bonus", "jacks"}));
        QCOMPARE(games["double-double-bonus"].toObject()["hands"].toInt(), 1);

        CoachFixture again(Game::JacksOrBetter);
        QCOMPARE(paytableChoice(again)->currentText(),
                 QStringLiteral("Double Double Bonus 9/6, 98.98%"));
        QCOMPARE(&again.coachWindow()->schedule().gameAt(again.table->tableGame()),
                 &gameDescription(Game::DoubleDoubleBonus));
        QCOMPARE(box(again, "Label1"), QStringLiteral("Double Double Bonus"));
    }

    // The family's strategy card is generated for its game and schedule, as vpcalc generates
    // it, and a short schedule's figures are kept under the game and its pays.
    void theFamilysCardAndFigures()
    {
        {
            CoachFixture fixture(Game::JacksOrBetter);
            fixture.coach.analysis().setCardMaker(generatedCard);
            choose(fixture, QStringLiteral("Double Double Bonus 10/6"));
            QTRY_VERIFY_WITH_TIMEOUT(fixture.ready(), kBuilt);
            QCOMPARE(shownRules(fixture),
                     vpcalcRules({"strategy", "double-double-bonus", "--pays", "10/6", "--lines",
                                  QString::number(kLines)}));
            fixture.deal(kFullHouse);
            fixture.click(QStringLiteral("Stand"));
            QCOMPARE(box(fixture, "Win"), QStringLiteral("$10.00"));
        }
        const QJsonObject games = QJsonDocument::fromJson(contentOf("vpstats.json"))
                                      .object()[QStringLiteral("games")]
                                      .toObject();
        QCOMPARE(games.keys(),
                 QStringList{"double-double-bonus@800,50,400,160,160,80,50,10,6,4,3,1,1"});
    }

    // A round of three hands at Bonus Poker: each hand evaluated and paid by the game's
    // rows, the Aces held drawn to four Aces, a full house and three Aces.
    void aRoundAtBonusPoker()
    {
        CoachFixture fixture(Game::JacksOrBetter);
        choose(fixture, QStringLiteral("Bonus Poker 8/5"));
        chooseIn(fixture, QStringLiteral("Hands"), QStringLiteral("3"));
        QCOMPARE(fixture.table->windowTitle(), QStringLiteral("Bonus Poker, 8/5, 3 hands"));
        using Card::codeOf;
        fixture.deal({codeOf(Card::kAce, 0), codeOf(Card::kAce, 1), codeOf(Card::kAce, 2),
                      codeOf(7, 3), codeOf(Card::kKing, 0)});
        for (const char* slot : {"Card0", "Card1", "Card2"})
            fixture.click(QString::fromLatin1(slot));
        // Each hand's candidates: the held Aces drop Fives to Sevens of spades.
        for (const auto& [first, second] :
             {std::pair{codeOf(Card::kAce, 3), codeOf(Card::kKing, 2)},
              std::pair{codeOf(Card::kKing, 1), codeOf(Card::kKing, 3)},
              std::pair{codeOf(Card::kTwo, 2), codeOf(Card::kThree, 3)}})
            fixture.random.pushCodes({4, 5, 6, first, second}, 52);
        fixture.click(QStringLiteral("DrawDeal"));
        QCOMPARE(fixture.random.remaining(), 0u);
        const auto* hands = fixture.table->findChild<QWidget*>(QStringLiteral("HandsWindow"));
        QVERIFY(hands);
        QStringList paid;
        for (int hand = 1; hand <= 3; ++hand) {
            paid << hands->findChild<QLabel*>(QStringLiteral("HandResult%1").arg(hand))->text() +
                        u' ' +
                        hands->findChild<QLabel*>(QStringLiteral("HandWin%1").arg(hand))->text();
        }
        QCOMPARE(paid,
                 (QStringList{"Four Aces $80.00", "Full House $8.00", "Three of a Kind $3.00"}));
        QCOMPARE(box(fixture, "Win"), QStringLiteral("$91.00"));
        QCOMPARE(box(fixture, "Credit"), QStringLiteral("$188.00"));
    }

    // A setting that names no paytable falls back to the game's own, with one line on
    // standard error; the player's own schedules that read stay.
    void settingsThatNameNoneFallBack_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("warnings");
        const QString leftOut = QStringLiteral("paytable 2 of jacks is left out: --pays needs");
        QTest::newRow("an unknown library name")
            << "9/7" << QStringList{"\"9/7\" of jacks is none"};
        QTest::newRow("a custom schedule gone")
            << "custom:Gone" << QStringList{leftOut, "\"custom:Gone\" of jacks is none"};
        QTest::newRow("a custom schedule that does not read")
            << "custom:Bad" << QStringList{leftOut, "\"custom:Bad\" of jacks is none"};
        QTest::newRow("no name at all") << "" << QStringList{"\"\" of jacks is none"};
        QTest::newRow("a game no table plays")
            << "nonesuch@9/6" << QStringList{"\"nonesuch@9/6\" of jacks is none"};
        QTest::newRow("a schedule the game does not have")
            << "double-double-bonus@7/5"
            << QStringList{"\"double-double-bonus@7/5\" of jacks is none"};
        QTest::newRow("another game's schedule without its game")
            << "10/7" << QStringList{"\"10/7\" of jacks is none"};
    }
    void settingsThatNameNoneFallBack()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, warnings);
        {
            QSettings settings(SettingsStore::path(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Settings/CoachPaytable/jacks"), chosen);
            settings.beginWriteArray(QStringLiteral("Settings/CoachCustomPaytables/jacks"));
            settings.setArrayIndex(0);
            settings.setValue(QStringLiteral("name"), QStringLiteral("Good"));
            settings.setValue(QStringLiteral("pays"), QStringLiteral("800,50,25,9,6,4,3,2,1"));
            settings.setArrayIndex(1);
            settings.setValue(QStringLiteral("name"), QStringLiteral("Bad"));
            settings.setValue(QStringLiteral("pays"), QStringLiteral("800,50,25"));
            settings.endArray();
        }
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        for (const QString& warning : warnings)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(warning)));
        QVERIFY(CoachPaytableSetting::restore(jacks).isOwn());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("paytable 2")));
        const std::vector<CoachSchedule> custom = CoachPaytableSetting::restoreCustom(jacks);
        QCOMPARE(custom.size(), std::size_t(1));
        QCOMPARE(custom.front().name, QStringLiteral("Good"));
    }

private:
    std::optional<ScratchFolders> m_folders;
};

QTEST_MAIN(TestCoachPaytables)
#include "test_coachpaytables.moc"
