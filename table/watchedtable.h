#pragma once

class QWidget;
class TableObserver;
struct PaySchedule;
struct GameDescription;
struct SharedState;

// What a window beside a game table (the coach) may use of it: it sees the game and the
// shared state, hears the play through an observer, and presses a card the way the player
// does, so that the table's own rules decide what the press does.
class WatchedTable
{
public:
    virtual QWidget* tableWindow() = 0;
    virtual const GameDescription& tableGame() const = 0;
    virtual const SharedState& tableState() const = 0;
    // Who hears the play; nullptr for nobody.
    virtual void setTableObserver(TableObserver* observer) = 0;
    // A click on the card of slot 0 to 4.
    virtual void pressCard(int slot) = 0;
    // The answer to a play the observer stopped: play it anyway, or choose again.
    virtual void answerStop(bool playAnyway) = 0;
    // The paytable the table pays, and another for it: shown and paid between hands at
    // once, during a hand from the next deal (GameTable::setPaySchedule).
    virtual const PaySchedule& paySchedule() const = 0;
    virtual void setPaySchedule(const PaySchedule& schedule) = 0;
    // How many hands a round plays (1, 3, 5 or 10), and another count, fixed at the deal
    // like the paytable (GameTable::setHandCount); refused (false) in Treasure Trips, which
    // plays one hand. Beyond one hand, the table shows the others in its Hands window.
    virtual int handCount() const = 0;
    virtual bool setHandCount(int count) = 0;

protected:
    ~WatchedTable() = default;
};
