#pragma once

#include "coach/coachsession.h"

#include <QWidget>

#include <array>
#include <memory>

class AnalysisCache;
class CoachChart;
class LifetimeStats;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class WatchedTable;

// "Coach": a window of its own beside a game table, belonging to it so that it stays
// usable while the table is modal. It lists the five best holds of the deal with their
// values, marks the hold set on the table, judges the hold played, and shows the
// session's figures, its chart and its mistakes beside the lifetime figures. It never
// takes the keyboard from the table; "Hold best" presses the table's own cards.
class CoachWindow final : public QWidget, public TableObserver
{
    Q_OBJECT

public:
    static constexpr int kWidth = 440;
    static constexpr int kListed = 5;

    // `session`: the table's, which outlives the window and goes on where it left off.
    CoachWindow(WatchedTable& table, AnalysisCache& analysis, LifetimeStats& lifetime,
                std::shared_ptr<CoachSession> session);
    // Writes the lifetime figures of a hand that had no time to be written yet; the session
    // lets its draw tables go until the coach is back.
    ~CoachWindow() override;

    const CoachSession& session() const { return *m_session; }

    // TableObserver
    void dealt(const Hand& hand, Money bet) override;
    void holdsChanged(const HoldFlags& held) override;
    void played(const HoldFlags& held, const Hand& final, const HandResult& result) override;
    void bonusPaid(Money bonus) override;

signals:
    // A new verdict is shown; it is also raised to a screen reader as an alert.
    void verdictAnnounced(const QString& verdict);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    QWidget* buildSessionPage();
    QWidget* buildMistakesPage();
    void takeDrawTable();
    void judged(const JudgedHand& hand);
    // Newest first, at most as many as the session keeps.
    void addMistake(const JudgedHand& hand);
    static QTreeWidgetItem* mistakeItem(const JudgedHand& hand);
    void showDropped();
    // Right of the table, or left of it where the screen has no room; the table's height.
    void place();

    void showPaytableReturn();
    void showHolds();
    void showHoldRow(QTreeWidgetItem* item, int place, bool yours);
    void showVerdict(const QString& verdict);
    void showSession();
    void showChart();

    void holdBest();
    void copyMistakes();
    void clearFigures();
    void saveLifetime();

    WatchedTable& m_table;
    AnalysisCache& m_analysis;
    LifetimeStats& m_lifetime;
    std::shared_ptr<CoachSession> m_session;
    bool m_saveDue = false;

    QLabel* m_paytableReturn = nullptr;
    QTreeWidget* m_holds = nullptr;
    QPushButton* m_holdBest = nullptr;
    QLabel* m_verdict = nullptr;
    QTabWidget* m_tabs = nullptr;
    CoachChart* m_chart = nullptr;
    QLabel* m_dropped = nullptr; // says so when the session has dropped older mistakes
    QTreeWidget* m_mistakes = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_clear = nullptr;
    // The figures' values by row (hands, mistakes, cost in bets and in money, your holds,
    // best play, actual): this session's and those of all sessions of the game.
    static constexpr std::size_t kFigureRows = 7;
    std::array<QLabel*, kFigureRows> m_thisSession{};
    std::array<QLabel*, kFigureRows> m_allSessions{};
};
