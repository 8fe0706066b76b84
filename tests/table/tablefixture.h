#pragma once

#include "app/sharedstate.h"
#include "support/stackeddeal.h"
#include "support/stackedrandom.h"
#include "table/gamedescription.h"
#include "table/gametable.h"
#include "table/tablehost.h"

#include <QString>

// The evaluation a test puts in place of the game's own: every hand gets `injectedResult`.
inline HandResult injectedResult;
inline HandResult evaluateInjected(const Hand&)
{
    return injectedResult;
}

// The game's description with the injected evaluation.
inline GameDescription withInjectedEvaluation(Game game, HandResult result)
{
    injectedResult = result;
    GameDescription description = gameDescription(game);
    description.evaluate = evaluateInjected;
    return description;
}

// "..H.H": the rules' hold flags, H for held.
inline QString heldFlagsOf(const SharedState& state)
{
    QString text;
    for (bool held : state.gHeld)
        text += held ? u'H' : u'.';
    return text;
}

// Stands in for the table window: counts bells and refreshes, and plays the bonus
// windows by handing back the factor and chest that the test chose.
class FakeHost final : public TableHost
{
public:
    void refresh() override { ++refreshes; }
    void ringBell() override { ++bells; }
    int runDoubleUp() override
    {
        ++doubleUpRuns;
        return doubleFactor;
    }
    Money runTreasureHunt(Money stake) override
    {
        ++treasureHuntRuns;
        bonusStake = stake;
        return stake * chestMultiplier;
    }

    int doubleFactor = 1;
    int chestMultiplier = 3;
    int refreshes = 0;
    int bells = 0;
    int doubleUpRuns = 0;
    int treasureHuntRuns = 0;
    Money bonusStake;
};

// One open table with a stacked deck: every deal draws codes 0 to 4, every draw 5 to 9.
struct TableFixture
{
    TableFixture(Game game, HandResult result, Money winLoss, Money betUnit, bool doubleUpOn)
        : description(withInjectedEvaluation(game, result)), table(description, state, random, host)
    {
        state.gWinLoss = winLoss;
        state.gBetUnit = betUnit;
        state.gDoubleUpOn = doubleUpOn;
        table.Form_Load();
    }

    // Presses by letter: D DrawDeal, S Stand, 0 to 4 a card, P Purchase, U Bet Up, N Bet Dn,
    // a to h selects POption(0) to POption(7).
    void press(const QString& presses)
    {
        for (QChar key : presses) {
            if (key == u'D') {
                stackNextDrawDeal(random, state, description.deckSize);
                table.DrawDeal_Click();
            } else if (key == u'S') {
                table.Stand_Click();
            } else if (key == u'P') {
                table.Purchase_Click();
            } else if (key == u'U') {
                table.BetUp_Click();
            } else if (key == u'N') {
                table.BetDn_Click();
            } else if (key >= u'a' && key <= u'h') {
                table.POption_Click(key.unicode() - u'a');
            } else if (key.isDigit()) {
                table.Card_Click(key.digitValue());
            }
        }
    }

    // "..H.H": the hold labels, H for "Hold".
    QString holdLabels() const
    {
        QString text;
        for (const QString& label : table.display().holdLabels)
            text += label == u"Hold" ? u'H' : (label.isEmpty() ? u'.' : u'?');
        return text;
    }
    QString heldFlags() const { return heldFlagsOf(state); }
    bool faceDown() const
    {
        for (const QString& file : table.display().cardPictures) {
            if (file != u"bb.gif")
                return false;
        }
        return true;
    }

    SharedState state;
    StackedRandom random;
    GameDescription description;
    FakeHost host;
    GameTable table;
};
