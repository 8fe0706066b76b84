#pragma once

// The coach beside a real table, as the window tests meet it.

#include "app/sharedstate.h"
#include "coach/coach.h"
#include "coach/coachmodesetting.h"
#include "coach/coachswitch.h"
#include "coach/coachwindow.h"
#include "support/holdlabels.h"
#include "support/smallstrategycards.h"
#include "support/stackedrandom.h"
#include "table/fakewindows.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// A real table of `game` with the coach's switch beside it, as the main menu opens one;
// the coach keeps its lifetime figures in the working folder and opens in `mode`.
struct CoachFixture
{
    explicit CoachFixture(Game game, bool coachOn = true, Money winLoss = Money::dollars(100),
                          CoachMode mode = CoachMode::Advice)
        : coachSwitch(state, [this] { return &coach; })
    {
        coach.analysis().setCardMaker(smallStrategyCard);
        CoachModeSetting::saveMode(mode);
        state.gWinLoss = winLoss;
        state.gBetUnit = Money::dollars(1);
        state.gCoachOn = coachOn;
        table = std::make_unique<GameTableWindow>(gameDescription(game), state, random, windows);
        coachSwitch.tableOpened(*table);
        table->show();
    }

    CoachWindow* coachWindow() const
    {
        return qobject_cast<CoachWindow*>(coachSwitch.coachWindow());
    }
    template <typename T = QWidget> T* part(const QString& name) const
    {
        T* found = coachWindow() ? coachWindow()->findChild<T*>(name) : nullptr;
        if (!found)
            qFatal("no %s in the coach", qPrintable(name));
        return found;
    }
    QString text(const QString& name) const { return part<QLabel>(name)->text(); }
    // The name at the start of the row of the Session page's figure `name`.
    QString rowName(const QString& name) const
    {
        const QWidget* value = part(name);
        const auto* grid = qobject_cast<QGridLayout*>(value->parentWidget()->layout());
        int row = -1;
        int column = -1;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(grid->indexOf(value), &row, &column, &rowSpan, &columnSpan);
        return qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->text();
    }
    QTreeWidget* holds() const { return part<QTreeWidget>(QStringLiteral("BestHolds")); }
    // The visible rows of the best holds: mark, hold, bets, money.
    QStringList rows() const
    {
        QStringList shown;
        for (int row = 0; row < holds()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = holds()->topLevelItem(row);
            if (!item->isHidden())
                shown << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}
                             .join(u'|');
        }
        return shown;
    }
    // The draw tables and the strategy card are there.
    bool ready() const
    {
        return coachWindow() && !coachWindow()->session().analysing() &&
               coachWindow()->session().strategyCard();
    }

    void click(const QString& name) const
    {
        auto* button = table->findChild<QAbstractButton*>(name);
        if (!button)
            button = part<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void deal(const Hand& cards)
    {
        for (CardCode card : cards)
            random.pushCodes({card}, table->tableGame().deckSize);
        click(QStringLiteral("DrawDeal"));
    }
    // Five candidates, one per slot; held slots drop theirs.
    void draw(const Hand& candidates) { deal(candidates); }
    QString holdLabels() const { return holdLabelsOf(*table); }
    bool shown(const QString& name) const { return part(name)->isVisible(); }
    // What the table shows of the hand: its cards' names, the hold labels, the credit and
    // the state of the hand, with the numbers left on the stacked deck.
    QString tableAsItStands() const
    {
        QStringList seen;
        for (int slot = 0; slot < 5; ++slot)
            seen << table->findChild<QAbstractButton*>(QStringLiteral("Card%1").arg(slot))
                        ->accessibleName();
        seen << holdLabels() << table->findChild<QLineEdit*>(QStringLiteral("Credit"))->text()
             << QString::number(int(state.gDrawPhase)) << QString::number(random.remaining());
        return seen.join(u'|');
    }
    // Escape, Return or Enter at the table, which has the keyboard: to the control that has
    // the focus there (Draw, after a click on it), as a player's key goes.
    void key(Qt::Key key) const
    {
        QWidget* focus = table->focusWidget();
        QTest::keyClick(focus ? focus : table.get(), key);
    }

    SharedState state;
    StackedRandom random;
    FakeWindows windows;
    Coach coach;
    CoachSwitch coachSwitch;
    std::unique_ptr<GameTableWindow> table;
};
