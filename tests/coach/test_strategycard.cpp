// The strategy card the coach follows: the rule it names for a hold is the one vpcalc names
// for the same hand and the same card, and the card exported is a PDF that shows its rules
// and a strategy text that vpcalc checks, written whole over a regular file or not at all.
#include "analysis/payscale.h"
#include "analysis/strategycard.h"
#include "analysis/strategyglossary.h"
#include "cards/cardname.h"
#include "coach/coachsession.h"
#include "coach/printedcard.h"
#include "coach/strategyexport.h"
#include "support/filecontent.h"
#include "support/nonfile.h"
#include "support/smallstrategycards.h"
#include "support/tinyfilesystem.h"
#include "table/gamedescription.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <stop_token>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Game)

namespace {

// A small tier, generated as the coach generates its tiers (a bound on the rules) but in
// a second: the same search as the tiers' 15, 25 and 40 rules.
constexpr int kLines = 8;

const StrategyCard& generated(Game game)
{
    static std::map<Game, std::shared_ptr<const StrategyCard>> cards;
    std::shared_ptr<const StrategyCard>& card = cards[game];
    if (!card) {
        const GameDescription& description = gameDescription(game);
        card = StrategyCard::generate(description, PayScale::ofGame(description), kLines, 4);
    }
    return *card;
}

// The 25-rule card of tests/coach/strategies/intermediate, read once.
const StrategyCard& intermediateCard(const GameDescription& game)
{
    static std::map<QString, std::shared_ptr<const StrategyCard>> cards;
    std::shared_ptr<const StrategyCard>& card = cards[game.commandName];
    if (!card) {
        QString error;
        card = StrategyCard::read(
            QString::fromUtf8(contentOf(
                QStringLiteral(VP_TEST_STRATEGIES "/intermediate/%1.txt").arg(game.commandName))),
            game, PayScale::ofGame(game), 4, error);
        if (!card)
            qFatal("%s", qPrintable(error));
    }
    return *card;
}

QString jacksTitle()
{
    return gameDescription(Game::JacksOrBetter).title;
}

// What pdftotext reads in a PDF, with `options`.
QString pdfText(const QString& pdf, const QStringList& options)
{
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    if (!extract.waitForFinished(30000) || extract.exitCode() != 0)
        return {};
    return QString::fromUtf8(extract.readAllStandardOutput());
}

// vpcalc's answer for one hand: the cells of its line (cards, held slots, rule, words).
QStringList vpcalc(const QStringList& arguments, const QString& hand)
{
    QProcess process;
    process.start(QStringLiteral(VP_VPCALC), arguments);
    process.write(hand.toUtf8() + '\n');
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {QString::fromUtf8(process.readAllStandardError())};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(u'\t');
}

// A reader that opens a FIFO only when the writer has not come back within some seconds,
// so that a write that waits for a reader ends instead of hanging the test; what it read
// tells that the FIFO was written to.
class FifoRescue
{
public:
    explicit FifoRescue(const QString& path)
        : m_path(QFile::encodeName(path)), m_thread([this] { rescue(); })
    {
    }
    ~FifoRescue() { finish(); }
    // The writer is back: the bytes the FIFO carried.
    qint64 finish()
    {
        m_back = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_read;
    }

private:
    void rescue()
    {
        using namespace std::chrono_literals;
        const auto giveUp = std::chrono::steady_clock::now() + 3s;
        while (!m_back && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(10ms);
        if (m_back)
            return;
        const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0)
                m_read += got;
            else if (m_back)
                break;
            else
                std::this_thread::sleep_for(10ms);
        }
        ::close(fd);
    }

    QByteArray m_path;
    std::atomic<bool> m_back = false;
    std::atomic<qint64> m_read = 0;
    std::thread m_thread;
};

} // namespace

class TestStrategyCard : public QObject
{
    Q_OBJECT

private slots:
    // The coach's rule of the card's own hold, and of the best hold, for hands of each game.
    void namesTheRuleVpcalcNames_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<Hand>("cards");
        QTest::newRow("jacks: four to a flush or a low pair")
            << Game::JacksOrBetter << "2h 7h 9h Kh 9s" << Hand{14, 19, 21, 25, 8};
        QTest::newRow("jacks: nothing")
            << Game::JacksOrBetter << "2c 5d 8s Jh 4c" << Hand{27, 43, 7, 23, 29};
        QTest::newRow("deuces: two deuces")
            << Game::DeucesWild << "2s 2h 7c 9d Kh" << Hand{1, 14, 32, 47, 25};
        QTest::newRow("joker: the joker and an ace")
            << Game::JokerWild << "Jk As Kd 8h 3c" << Hand{52, 0, 51, 20, 28};
        QTest::newRow("treasure: a pair of threes")
            << Game::TreasureTrips << "3s 3h 8c Qd 5s" << Hand{2, 15, 33, 50, 4};
    }
    void namesTheRuleVpcalcNames()
    {
        QFETCH(Game, game);
        QFETCH(QString, hand);
        QFETCH(Hand, cards);
        const GameDescription& description = gameDescription(game);
        const StrategyCard& card = generated(game);
        const QStringList answer =
            vpcalc({QStringLiteral("strategy"), description.commandName, QStringLiteral("--lines"),
                    QString::number(kLines), QStringLiteral("--hold"), QStringLiteral("-")},
                   hand);
        QCOMPARE(answer.size(), 4);

        const StrategyMatcher::Decision decision = card.decide(cards);
        int held = 0;
        for (const QString& slot : answer[1].split(u' ', Qt::SkipEmptyParts))
            held |= slot == u"-" ? 0 : 1 << slot.toInt();
        QCOMPARE(decision.held, held);
        QCOMPARE(QString::number(decision.rule + 1), answer[2]);
        // The session names the card's hold by that rule, as the verdicts do.
        CoachSession session(description);
        session.setStrategyCard(std::shared_ptr<const StrategyCard>(&card, [](auto*) {}),
                                QStringLiteral("test"));
        session.dealt(cards, Money::dollars(1));
        QCOMPARE(session.ruleOf(held), QStringLiteral("rule %1, %2").arg(answer[2], answer[3]));
        QCOMPARE(session.decidingRule(), decision.rule);
    }

    // Asked to stop, the generation makes no card.
    void generationStopsWhenAsked()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        std::stop_source stop;
        stop.request_stop();
        QVERIFY(
            !StrategyCard::generate(jacks, PayScale::ofGame(jacks), kLines, 4, stop.get_token()));
    }

    // A hold no rule of the card yields is "no rule"; a later rule's hold is that rule's,
    // though an earlier one decides the hand.
    void theFirstRuleThatYieldsTheHold()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const StrategyCard& card = *smallStrategyCard(jacks, PayScale::ofGame(jacks), 0);
        const Hand royalDrawOrFives = {25, 24, 23, 30, 43}; // K♥ Q♥ J♥ 5♣ 5♦
        QCOMPARE(card.ruleText(card.decide(royalDrawOrFives).rule), "rule 8, Low Pair");
        QCOMPARE(card.ruleText(card.ruleOf(royalDrawOrFives, 0b00111)),
                 "rule 9, Three to a Royal Flush");
        QCOMPARE(card.ruleText(card.ruleOf(royalDrawOrFives, 0b00011)),
                 "rule 10, Two Suited High Cards");
        QCOMPARE(card.ruleText(card.ruleOf(royalDrawOrFives, 0b11111)), "no rule");
        QCOMPARE(card.ruleText(card.ruleOf(royalDrawOrFives, 0)), "rule 12, Discard everything");
    }

    // The card to print, read back: every page a side, every rule with its example (in its
    // group in games with wild cards), the words of the glossary it uses, the schedule, its
    // pays and the tier; the figures only when asked for. Each word lies inside one of the
    // four cards of the sheet, clear of the cuts: nothing runs off a card.
    void printedCardHoldsEveryRule_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<bool>("intermediate");
        QTest::addColumn<bool>("withFigures");
        QTest::addColumn<int>("sides");
        QTest::newRow("jacks, a short card") << Game::JacksOrBetter << false << false << 1;
        QTest::newRow("jacks, with figures") << Game::JacksOrBetter << false << true << 1;
        QTest::newRow("jacks, 25 rules") << Game::JacksOrBetter << true << false << 2;
        QTest::newRow("deuces, a short card") << Game::DeucesWild << false << false << 1;
        QTest::newRow("deuces, 25 rules grouped") << Game::DeucesWild << true << false << 2;
        QTest::newRow("joker, 25 rules grouped") << Game::JokerWild << true << true << 2;
    }
    void printedCardHoldsEveryRule()
    {
        QFETCH(Game, game);
        QFETCH(bool, intermediate);
        QFETCH(bool, withFigures);
        QFETCH(int, sides);
        const GameDescription& description = gameDescription(game);
        const StrategyCard& card =
            intermediate ? intermediateCard(description)
                         : *smallStrategyCard(description, PayScale::ofGame(description), 0);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("card.pdf"));
        QString error;
        const PrintedCard::Content content{QStringLiteral("The Schedule"),
                                           QStringLiteral("intermediate"), withFigures};
        QVERIFY2(StrategyExport::write(card, content, pdf, error), qPrintable(error));
        const PrintedCard printed(card, content);
        QCOMPARE(printed.sides(), sides);
        QVERIFY(printed.pointSize() >= 7);

        const QString raw = pdfText(pdf, {QStringLiteral("-raw")});
        QCOMPARE(raw.count(u'\f'), sides);
        const QString text = raw.simplified();
        QVERIFY2(text.contains("The Schedule"), qPrintable(text));
        QVERIFY(text.contains(
            QStringLiteral("Intermediate strategy, %1 rules").arg(card.lines().size())));
        // The pays: the top row's multiplier after its name.
        QVERIFY(text.contains(description.rows.front().name() + u' ' +
                              QString::number(description.rows.front().multiplier)));
        QVERIFY(text.contains(QStringLiteral("This strategy returns %1%")
                                  .arg(card.returnToPlayer() * 100.0, 0, 'f', 4)));
        const auto shows = [&](int rule, const std::optional<StrategyCard::Example>& example) {
            const QString words =
                QString::number(rule + 1) + u' ' + card.lines()[std::size_t(rule)].words;
            if (!text.contains(words))
                return false;
            return !example ||
                   text.contains(StrategyCard::exampleText(*example, shortCardName).simplified());
        };
        if (card.byWild().empty()) {
            for (int rule = 0; rule < int(card.lines().size()); ++rule)
                QVERIFY2(shows(rule, card.lines()[std::size_t(rule)].example),
                         qPrintable(card.lines()[std::size_t(rule)].words));
        } else {
            for (const StrategyCard::WildGroup& group : card.byWild()) {
                QVERIFY(text.contains(card.wildHeading(group.wilds)));
                for (std::size_t i = 0; i < group.rules.size(); ++i)
                    QVERIFY2(shows(group.rules[i],
                                   printed.examplesBesideRules()
                                       ? group.examples[i]
                                       : card.lines()[std::size_t(group.rules[i])].example),
                             qPrintable(card.lines()[std::size_t(group.rules[i])].words));
            }
        }
        const std::vector<const StrategyGlossary::Entry*> words =
            StrategyGlossary::usedBy(card.strategy().texts(card.game()), card.game());
        QVERIFY(!words.empty());
        for (const StrategyGlossary::Entry* entry : words)
            QVERIFY2(
                text.contains(entry->term + QStringLiteral(": ") + entry->meaning.simplified()),
                qPrintable(entry->term));
        QCOMPARE(text.contains(StrategyCard::cycle(card.lines().front().decides) + u' '),
                 withFigures);

        // Every word's box within one card's printed area, 6 mm inside its edges.
        const QString boxes = pdfText(pdf, {QStringLiteral("-bbox")});
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">"));
        constexpr double kPointsPerMm = 72 / 25.4;
        const double inset = 6 * kPointsPerMm - 0.5;
        const double cardWidth = 105 * kPointsPerMm;
        const double cardHeight = 148.5 * kPointsPerMm;
        int count = 0;
        for (auto match = word.globalMatch(boxes); match.hasNext(); ++count) {
            const QRegularExpressionMatch box = match.next();
            const QRectF rect(QPointF(box.captured(1).toDouble(), box.captured(2).toDouble()),
                              QPointF(box.captured(3).toDouble(), box.captured(4).toDouble()));
            const double column = std::floor(rect.left() / cardWidth);
            const double row = std::floor(rect.top() / cardHeight);
            const QRectF area(column * cardWidth + inset, row * cardHeight + inset,
                              cardWidth - 2 * inset, cardHeight - 2 * inset);
            QVERIFY2(area.contains(rect), qPrintable(box.captured(0)));
        }
        QVERIFY(count > 100);
    }

    // The text passes vpcalc's check with the same rules and return; a file that cannot be
    // written says so.
    void exportsTheText()
    {
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const StrategyCard& card = *smallStrategyCard(jacks, PayScale::ofGame(jacks), 0);
        const QString heading = StrategyExport::heading(QStringLiteral("test"), card);
        QCOMPARE(heading, "Jacks or Better (pays 250,100,25,8,5,4,3,2,1): test strategy, 12 rules");
        const PrintedCard::Content content{jacks.title, QStringLiteral("test")};
        QTemporaryDir folder;
        QString error;
        const QString strategy = folder.filePath(QStringLiteral("card.txt"));
        QVERIFY2(StrategyExport::write(card, content, strategy, error), qPrintable(error));
        QVERIFY(contentOf(strategy).startsWith("# " + heading.toUtf8() + '\n'));
        QProcess check;
        check.start(QStringLiteral(VP_VPCALC), {QStringLiteral("strategy"), QStringLiteral("check"),
                                                QStringLiteral("jacks"), strategy});
        QVERIFY(check.waitForFinished(120000));
        QCOMPARE(check.exitCode(), 0);
        const QString checked = QString::fromUtf8(check.readAllStandardOutput());
        for (std::size_t rule = 0; rule < card.lines().size(); ++rule) {
            QVERIFY2(checked.contains(QStringLiteral("%1  # %2")
                                          .arg(card.lines()[rule].words, -StrategyRule::kLongest)
                                          .arg(rule + 1, 2)),
                     qPrintable(checked));
        }
        QVERIFY(checked.contains(
            QStringLiteral("# return %1%").arg(card.returnToPlayer() * 100.0, 0, 'f', 6)));

        const QString nowhere = folder.filePath(QStringLiteral("missing/card.pdf"));
        QVERIFY(!StrategyExport::write(card, content, nowhere, error));
        QVERIFY(error.contains(nowhere));
        QVERIFY(!StrategyExport::write(card, content, folder.filePath("missing/card.txt"), error));
    }

    // Anything at the name but a regular file (a FIFO, which would wait for a reader, a
    // folder, a device, a link or a dangling link) is refused with a message and left as
    // it was; nothing is written through a link.
    void exportLeavesWhatIsNoFileAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("found");
        for (const char* suffix : {"pdf", "txt"}) {
            for (const auto& [kind, found] :
                 {std::pair{"fifo", "a FIFO"}, std::pair{"folder", "a folder"},
                  std::pair{"device", "a device"}, std::pair{"link", "a symbolic link"},
                  std::pair{"dangling", "a symbolic link"}}) {
                QTest::addRow("%s, %s", kind, suffix) << kind << suffix << found;
            }
        }
    }
    void exportLeavesWhatIsNoFileAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, found);
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const StrategyCard& card = *smallStrategyCard(jacks, PayScale::ofGame(jacks), 0);
        QTemporaryDir folder;
        const QString name = folder.filePath("card." + suffix);
        const QString target = folder.filePath("target");
        if (!NonFile::make(kind, name, target))
            QSKIP(qPrintable("cannot make " + found + " here"));
        const NonFile::Identity before = NonFile::identity(name);
        constexpr QDir::Filters kEverything =
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        const QStringList entries = QDir(folder.path()).entryList(kEverything);
        QString error;
        FifoRescue rescue(name);
        QVERIFY(!StrategyExport::write(card, {jacksTitle(), QStringLiteral("test")}, name, error));
        QCOMPARE(rescue.finish(), 0);
        QCOMPARE(error, QStringLiteral("Cannot write %1: it is %2").arg(name, found));
        QCOMPARE(NonFile::identity(name), before);
        if (kind == QLatin1String("link"))
            QCOMPARE(contentOf(target), QByteArray(NonFile::kTargetContent));
        if (kind == QLatin1String("dangling"))
            QVERIFY(!QFile::exists(target));
        // Nothing left beside it.
        QCOMPARE(QDir(folder.path()).entryList(kEverything), entries);
    }

    // On a full disk the export fails with the reason, and the card exported before is
    // still there, byte for byte, with no temporary beside it.
    void exportOnAFullDiskKeepsTheOldCard_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("PDF") << "pdf";
        QTest::newRow("text") << "txt";
    }
    void exportOnAFullDiskKeepsTheOldCard()
    {
        QFETCH(QString, suffix);
        TinyFilesystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.whyNot()));
        const GameDescription& jacks = gameDescription(Game::JacksOrBetter);
        const StrategyCard& card = *smallStrategyCard(jacks, PayScale::ofGame(jacks), 0);
        const QString name = disk.path() + "/card." + suffix;
        const QByteArray old = "the card exported last week\n";
        putContent(name, old);
        QVERIFY(disk.fill());
        QString error;
        QVERIFY(!StrategyExport::write(card, {jacksTitle(), QStringLiteral("test")}, name, error));
        QCOMPARE(error, "Cannot write " + name + ": No space left on device");
        QCOMPARE(contentOf(name), old);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files),
                 (QStringList{"card." + suffix, "filler"}));
    }
};

QTEST_MAIN(TestStrategyCard)
#include "test_strategycard.moc"
