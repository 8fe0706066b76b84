#pragma once

#include "coach/coachmodesetting.h"
#include "coach/coachschedule.h"
#include "coach/coachsession.h"

#include <QWidget>

#include <functional>
#include <memory>

class AnalysisCache;
class BestHoldsArea;
class CoachChart;
class DrillCache;
class HandsChoice;
class LifetimeStats;
class MistakesPage;
class PaytableChoice;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class SessionPage;
class StrategyPage;
class WatchedTable;

// "Coach": a window of its own beside a game table, belonging to it so that it stays
// usable while the table is modal. It lists the five best holds of the deal with their
// values, marks the hold set on the table, judges the hold played, and shows the
// session's figures, its chart and its mistakes beside the lifetime figures. It never
// takes the keyboard from the table; "Hold best" presses the table's own cards.
//
// In Advice the holds show at the deal; in Practice and Test they show after the draw,
// and Practice stops a draw or stand that costs more than the tolerance until the player
// changes the hold or draws anyway.
//
// The window hears the table (TableObserver), tells the session, and shows what changed on
// its parts: the mode row, the best holds, the verdict, and a page per tab (Session,
// Chart, Mistakes, Strategy). It keeps the settings and the lifetime figures' file up to
// date and hands the table's mistakes to the drill.
class CoachWindow final : public QWidget, public TableObserver
{
    Q_OBJECT

public:
    // Its width until the player gives it another, and the least it takes.
    static constexpr int kWidth = 440;
    static constexpr int kLeastHeight = 420;

    // The table's session at a paytable schedule, which outlives the window and goes on
    // where it left off.
    using SessionSource = std::function<std::shared_ptr<CoachSession>(const CoachSchedule&)>;
    CoachWindow(WatchedTable& table, AnalysisCache& analysis, DrillCache& drills,
                LifetimeStats& lifetime, SessionSource sessionOf);
    // Writes the lifetime figures of a hand that had no time to be written yet; the session
    // lets its draw tables go until the coach is back.
    ~CoachWindow() override;

    const CoachSession& session() const { return *m_session; }
    CoachMode mode() const { return m_mode; }
    // The schedule the table pays and the coach teaches now; the one chosen, which the table
    // pays from its next deal where a hand is in play.
    const CoachSchedule& schedule() const { return m_inForce; }
    const CoachSchedule& chosenSchedule() const { return m_chosen; }

    // TableObserver
    void dealt(const Hand& hand, Money bet) override;
    void holdsChanged(const HoldFlags& held) override;
    void played(const HoldFlags& held, const Hand& final, const HandResult& result) override;
    void bonusPaid(Money bonus) override;
    void roundPlayed(const std::vector<PlayedHand>& hands, Money total) override;
    bool mayPlay(const HoldFlags& held) override;
    void stopAnswered(bool played) override;

signals:
    // A new verdict is shown; it is also raised to a screen reader as an alert.
    void verdictAnnounced(const QString& verdict);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    // The player chose a schedule: the table pays it between hands at once, else from its
    // next deal, and the coach follows.
    void chooseSchedule(const CoachSchedule& schedule);
    // The coach teaches `schedule`, which the table pays: its session, card and figures.
    void teach(const CoachSchedule& schedule);
    // The schedule the table pays now, as the coach knows it.
    CoachSchedule scheduleOfTable() const;
    // Where the lifetime figures of the schedule taught are kept.
    QString statsKey() const;
    void takeStrategyCard();
    void setTier(StrategyTier tier);
    // The rule that decides the hand, highlighted on the card once the mode shows it.
    void showDecidingRule();
    void takeDrawTable();
    void judged(const JudgedHand& counted, const JudgedHand& drawn);
    // Right of the table, or left of it where the screen has no room, at its top; as large
    // as the player made it (kept in the settings), else as tall as the table.
    void place();

    void showPaytableReturn();
    void showHolds();
    // `spoken`: what a screen reader says, the verdict itself unless given.
    void showVerdict(const QString& verdict, const QString& spoken = {});
    // While the player chooses: what the mode says then, if anything.
    QString choosingNote() const;
    void setMode(CoachMode mode);
    void setTolerance(double tolerance);
    // The table plays `hands` hands a round from the next deal (at once between hands).
    void setHands(int hands);
    // What the session counted as wagered and paid since it stood at `wagered` and `paid`
    // goes into the lifetime figures too.
    void addPlayToLifetime(Money wagered, Money paid);
    void showSession();
    void showChart();
    // The table has the keyboard again, after a list or a dialog of the coach had it.
    void giveBackKeyboard();

    void holdBest();
    void clearFigures();
    void openDrill();
    void saveLifetime();
    // The lifetime figures are written once the events of the moment are handled.
    void saveSoon();

    WatchedTable& m_table;
    AnalysisCache& m_analysis;
    DrillCache& m_drills;
    LifetimeStats& m_lifetime;
    SessionSource m_sessionOf;
    CoachSchedule m_chosen;
    CoachSchedule m_inForce;
    std::shared_ptr<CoachSession> m_session;
    bool m_saveDue = false;
    bool m_placing = false;       // the window's own resizes, not the player's
    QTimer* m_sizeSave = nullptr; // the size the player gave, written once the resizing ends
    CoachMode m_mode = CoachModeSetting::kDefaultMode;
    double m_tolerance = CoachModeSetting::kDefaultTolerance;
    StrategyTier m_tier = CoachModeSetting::kDefaultTier;

    PaytableChoice* m_paytables = nullptr;
    HandsChoice* m_handsChoice = nullptr;
    QLabel* m_paytableReturn = nullptr;
    BestHoldsArea* m_holdsArea = nullptr;
    QPushButton* m_holdBest = nullptr;
    QLabel* m_verdict = nullptr;
    QTabWidget* m_tabs = nullptr;
    SessionPage* m_sessionPage = nullptr;
    CoachChart* m_chart = nullptr;
    MistakesPage* m_mistakesPage = nullptr;
    StrategyPage* m_strategyPage = nullptr;
};
