// The bonus windows without a mouse and without sight: the names a screen reader hears,
// and the keys L and H, and 1 to 3.
#include "bonus/doubleupwindow.h"
#include "bonus/treasurehuntwindow.h"

#include "support/accessibletext.h"
#include "support/stackedrandom.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
constexpr int kDeck = 52;

// A bonus window, open and active, over a stacked random source; `before` are the
// window's arguments ahead of the random source.
template <typename Window> struct Open
{
    template <typename... Before>
    explicit Open(Before... before) : window(std::make_unique<Window>(before..., random))
    {
        window->show();
        window->activateWindow();
    }
    QPushButton* button(const char* name) const
    {
        auto* found = window->template findChild<QPushButton*>(name);
        if (!found)
            qFatal("no button %s", name);
        return found;
    }
    void press(const QString& keys)
    {
        for (QChar key : keys)
            QTest::keyClick(window.get(), key.toLatin1());
    }

    StackedRandom random;
    std::unique_ptr<Window> window;
};
} // namespace

class TestBonusAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void doubleUpNamesItsCardAndKeys()
    {
        Open<DoubleUpWindow> open;
        QPushButton* card = open.button("DUCard");
        QCOMPARE(accessibleText(card, QAccessible::Name), "Card back");
        QCOMPARE(card->toolTip(), "Card back");
        // The keys are told to the mouse by the tooltip, to a screen reader as the
        // description the tooltip stands in for.
        QCOMPARE(open.button("Low")->toolTip(), "Press L");
        QCOMPARE(open.button("High")->toolTip(), "Press H");
        QCOMPARE(accessibleText(open.button("High"), QAccessible::Description), "Press H");
        // The captions keep reading as they show.
        QCOMPARE(accessibleText(open.button("Low"), QAccessible::Name), "Low Card  2 - 7 Wins");
    }

    void doubleUpKeysCall_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("cards"); // stacked for the calls, in order
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("unused"); // stacked cards no call drew

        QTest::newRow("H on a King wins") << "H" << QList<int>{12} << "King of Spades" << 2 << 0;
        QTest::newRow("L on a Three wins") << "L" << QList<int>{15} << "Three of Hearts" << 2 << 0;
        QTest::newRow("L, then H, both win")
            << "LH" << QList<int>{28, 0} << "Ace of Spades" << 4 << 0;
        QTest::newRow("after a lost L neither L nor H calls")
            << "LLH" << QList<int>{50, 1, 1} << "Queen of Diamonds" << 0 << 2;
        QTest::newRow("after a lost H neither key calls")
            << "HHL" << QList<int>{40, 1, 1} << "Two of Diamonds" << 0 << 2;
        QTest::newRow("other letters call nothing")
            << "xa" << QList<int>{12} << "Card back" << 1 << 1;
    }

    void doubleUpKeysCall()
    {
        QFETCH(QString, keys);
        QFETCH(QList<int>, cards);
        QFETCH(QString, shown);
        QFETCH(int, factor);
        QFETCH(int, unused);
        Open<DoubleUpWindow> open;
        QVERIFY(QTest::qWaitForWindowActive(open.window.get()));
        for (int code : cards)
            open.random.push(StackedRandom::forCode(code, kDeck));

        open.press(keys);
        QPushButton* card = open.button("DUCard");
        QCOMPARE(accessibleText(card, QAccessible::Name), shown);
        QCOMPARE(card->toolTip(), shown);
        QCOMPARE(open.window->factor(), factor);
        QCOMPARE(open.random.remaining(), static_cast<std::size_t>(unused));
    }

    void chestsAreNamedAndKeyed()
    {
        Open<TreasureHuntWindow> open(Money::dollars(1));
        for (int chest = 1; chest <= 3; ++chest) {
            QPushButton* button = open.button(qPrintable(QStringLiteral("Tr%1").arg(chest)));
            QCOMPARE(accessibleText(button, QAccessible::Name),
                     QStringLiteral("Treasure chest %1").arg(chest));
            QCOMPARE(button->toolTip(),
                     QStringLiteral("Treasure chest %1: press %1 to open").arg(chest));
        }
    }

    void chestKeysPickOnce_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("picked");

        QTest::newRow("1 picks") << "1" << true;
        QTest::newRow("2 picks") << "2" << true;
        QTest::newRow("3 picks") << "3" << true;
        QTest::newRow("2 after a pick picks nothing more") << "22" << true;
        QTest::newRow("1 and 3 after a pick pick nothing more") << "213" << true;
        QTest::newRow("0 and 4 are no chests") << "04" << false;
    }

    void chestKeysPickOnce()
    {
        QFETCH(QString, keys);
        QFETCH(bool, picked);
        Open<TreasureHuntWindow> open(Money::dollars(5));
        QVERIFY(QTest::qWaitForWindowActive(open.window.get()));
        // Chest 4 of 10, twelve times the stake; a second draw would give chest 10.
        open.random.push(0.35);
        open.random.push(0.95);

        open.press(keys);
        auto* pay = open.window->findChild<QLineEdit*>("TrPay");
        QVERIFY(pay);
        QCOMPARE(open.button("TClose")->isVisible(), picked);
        QCOMPARE(open.window->bonus(), picked ? Money::dollars(60) : Money::dollars(5));
        QCOMPARE(open.random.remaining(), picked ? 1u : 2u);
        QCOMPARE(pay->text(), picked ? QStringLiteral("$60.00") : QString());
        // The bonus box reads under its name and with what it shows.
        QCOMPARE(accessibleText(pay, QAccessible::Name), "Bonus");
        QCOMPARE(accessibleText(pay, QAccessible::Value), pay->text());
    }
};

QTEST_MAIN(TestBonusAccess)
#include "test_bonusaccess.moc"
