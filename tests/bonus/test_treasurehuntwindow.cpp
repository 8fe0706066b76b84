/*
 * Plays the treasure hunt window through its buttons and checks its layout, the single pick and
 * the bonus it leaves. Each opening owns a stacked random source and a window made with a stake; a
 * value is pushed before a chest is clicked, because the click draws it. The pick fills the pay
 * box, disables the chests and reveals the button that closes the window. The bonus is read from
 * the window even after it has closed.
 */
#include "bonus/treasurehuntwindow.h"

#include "app/moneyformat.h"
#include "app/twips.h"
#include "support/stackedrandom.h"
#include "support/textfit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
struct Opening
{
    // Declared ahead of the window that draws from it, so it is destroyed after the window.
    StackedRandom random;
    std::unique_ptr<TreasureHuntWindow> window;
    // Left, middle, right: index 0 is Tr1 and index 2 is Tr3. The buttons belong to the window.
    QList<QPushButton*> chests;
    QLineEdit* pay = nullptr;
    QPushButton* close = nullptr;

    // Nothing is stacked here; a test that picks a chest has to push its value first.
    explicit Opening(Money stake = Money::dollars(1))
    {
        window = std::make_unique<TreasureHuntWindow>(stake, random);
        window->show();
        for (const char* name : {"Tr1", "Tr2", "Tr3"})
            chests.append(window->findChild<QPushButton*>(name));
        pay = window->findChild<QLineEdit*>("TrPay");
        close = window->findChild<QPushButton*>("TClose");
    }
};
} // namespace

class TestTreasureHuntWindow : public QObject
{
    Q_OBJECT

private slots:
    void layoutAsDesigned()
    {
        Opening opening;
        TreasureHuntWindow& window = *opening.window;
        QCOMPARE(window.objectName(), QString("TrTrip"));
        QCOMPARE(window.windowTitle(), QString("Treasure Hunt"));
        QCOMPARE(window.size(), Twips::toSize(3180, 2865));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0, 0, 192));
        // Covers the minimize and the maximize button at once; neither may be there.
        QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

        struct LabelRow
        {
            const char* name;
            QString text;
            QRect rect;
            int pixelSize;
        };
        for (const LabelRow& row : {
                 LabelRow{"Label1", "Treasure Hunt", Twips::toRect(323, 120, 2535, 375), 24},
                 LabelRow{"Label2", "Select Your Bonus Treasure",
                          Twips::toRect(383, 600, 2415, 255), 11},
             }) {
            auto* label = window.findChild<QLabel*>(row.name);
            QVERIFY2(label, row.name);
            QCOMPARE(label->text(), row.text);
            QCOMPARE(label->geometry(), row.rect);
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().pixelSize(), row.pixelSize); // 18 pt, 8.25 pt
        }

        // The middle chest stands 1320 - 960 = 360 twips above its neighbours, which leaves room
        // for the pay box beneath it.
        const QList<QRect> chestRects{Twips::toRect(383, 1320, 495, 615),
                                      Twips::toRect(1343, 960, 495, 615),
                                      Twips::toRect(2303, 1320, 495, 615)};
        // The first chest's picture serves as the reference for all three.
        const QImage picture = opening.chests[0]->icon().pixmap(32, 32).toImage();
        for (int i = 0; i < 3; ++i) {
            QPushButton* chest = opening.chests[i];
            QVERIFY(chest);
            QCOMPARE(chest->geometry(), chestRects[i]);
            QVERIFY(chest->text().isEmpty());
            QCOMPARE(chest->icon().pixmap(32, 32).toImage(), picture);
        }
        // Two null images compare equal, so without this check the loop would also pass if no
        // chest had a picture.
        QVERIFY(!picture.isNull());

        QVERIFY(opening.pay->isReadOnly());
        QCOMPARE(opening.pay->geometry(), Twips::toRect(1103, 1680, 975, 285));
        QCOMPARE(opening.pay->palette().color(QPalette::Base), QColor(Qt::black));
        // Just the green channel is pinned down; red and blue are left open.
        QCOMPARE(opening.pay->palette().color(QPalette::Text).green(), 255);
        // Despite its caption this button doesn't pick a chest: pressing it closes the window.
        QCOMPARE(opening.close->text(), QString("&Open Chest"));
        QCOMPARE(opening.close->geometry(), Twips::toRect(983, 2160, 1215, 255));
        TextFit::verifyCaptionsFit(&window);
    }

    void opensWithOnlyTheChests()
    {
        Opening opening(Money::dollars(1));
        QVERIFY(!opening.close->isVisible());
        QVERIFY(opening.pay->text().isEmpty());
        for (QPushButton* chest : opening.chests)
            QVERIFY(chest->isEnabled());
        // With no pick made, the window already reports the stake as its bonus.
        QCOMPARE(opening.window->bonus(), Money::dollars(1));
    }

    // Any chest draws the bonus, shows it and hands it back; then only the way out
    // remains.
    void pickShowsBonus_data()
    {
        QTest::addColumn<int>("chest");
        QTest::addColumn<qint64>("stakeCents");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("shown");

        // Which chest is clicked has no part in the result; x alone decides. 0.05 lies in the
        // first tenth, so the multiplier is 3.
        QTest::newRow("left chest, bet 1.00, three times") << 0 << qint64(100) << 0.05 << "$3.00";
        // 0.55 lies in the sixth tenth: 6 * 3 = 18, and 25 * 18 = 450 cents.
        QTest::newRow("middle chest, bet 0.25, eighteen times")
            << 1 << qint64(25) << 0.55 << "$4.50";
        QTest::newRow("right chest, bet 200.00, thirty times")
            << 2 << qint64(20000) << 0.97 << "$6,000.00";
    }
    void pickShowsBonus()
    {
        QFETCH(int, chest);
        QFETCH(qint64, stakeCents);
        QFETCH(double, x);
        QFETCH(QString, shown);

        Opening opening(Money::fromCents(stakeCents));
        // Exactly one value, so the check for an empty source below shows that the click drew it.
        opening.random.push(x);
        QTest::mouseClick(opening.chests[chest], Qt::LeftButton);

        QCOMPARE(opening.pay->text(), shown);
        // The last row gives the widest amount here, thousands separator included, and it has to
        // fit the pay box too.
        TextFit::verifyFits(opening.pay, shown);
        QVERIFY(opening.close->isVisible());
        // The two chests that weren't picked are disabled as well.
        for (QPushButton* each : opening.chests)
            QVERIFY(!each->isEnabled());
        QCOMPARE(MoneyFormat::format(opening.window->bonus(), MoneyFormat::kThousands), shown);
        QVERIFY(opening.random.empty());

        // A second press on a chest changes nothing.
        QTest::mouseClick(opening.chests[(chest + 1) % 3], Qt::LeftButton);
        // The press went to a different chest from the first, with the right one wrapping round to
        // the left: (2 + 1) % 3 = 0.
        QCOMPARE(opening.pay->text(), shown);

        QTest::mouseClick(opening.close, Qt::LeftButton);
        QVERIFY(!opening.window->isVisible());
        // Leaving by the button keeps the bonus that was shown.
        QCOMPARE(MoneyFormat::format(opening.window->bonus(), MoneyFormat::kThousands), shown);
    }

    // The close box before a pick leaves one bet, after a pick the bonus.
    void closeBoxLeavesBonus_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::addColumn<qint64>("bonusCents");
        QTest::newRow("before a pick") << false << qint64(500);
        // The pick uses x = 0.1, the very start of the second tenth: the multiplier is 6 and 500 *
        // 6 = 3000 cents.
        QTest::newRow("after a pick of six times") << true << qint64(3000);
    }
    void closeBoxLeavesBonus()
    {
        QFETCH(bool, pick);
        QFETCH(qint64, bonusCents);
        Opening opening(Money::dollars(5));
        // Without a pick nothing is stacked, as closing alone needs no draw.
        if (pick) {
            opening.random.push(0.1);
            QTest::mouseClick(opening.chests[1], Qt::LeftButton);
        }
        opening.window->close();
        QVERIFY(!opening.window->isVisible());
        // Read after the close, which hides the window but leaves the object alive.
        QCOMPARE(opening.window->bonus(), Money::fromCents(bonusCents));
    }
};

QTEST_MAIN(TestTreasureHuntWindow)
#include "test_treasurehuntwindow.moc"
