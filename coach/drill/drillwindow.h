#pragma once

#include "cards/card.h"
#include "cards/cardpictures.h"
#include "coach/coachmodesetting.h"
#include "coach/coachschedule.h"
#include "coach/drill/confusion.h"
#include "coach/drill/drillanswer.h"
#include "coach/drill/drillsource.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class DrillCache;
class DrillChart;
class DrillDealer;
class DrillDeals;
class LifetimeStats;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class RandomSource;
struct GameDescription;

// "Drill: " and the game's name: one hand at a time of the game's own paytable, from the
// source the player picks, for practice without money. The player holds cards (click, or
// 1 to 5) and presses "Check" (Enter); the verdict names the rules and the cost, the best
// holds show with their values, and "Next" (Enter again) deals on. Rounds of 20 hands are
// scored, and the game's schedule of confusions is kept in the lifetime figures' file.
class DrillWindow final : public QWidget
{
    Q_OBJECT

public:
    // Whether a hold is right: the coach's tolerance, in bets.
    using Tolerance = double (*)();

    // `schedule`: the paytable the hands are judged and their confusions kept by; the
    // game's own without one.
    DrillWindow(const GameDescription& game, DrillCache& cache, LifetimeStats& lifetime,
                RandomSource& random, Tolerance tolerance, QWidget* parent = nullptr,
                std::optional<CoachSchedule> schedule = std::nullopt);
    ~DrillWindow() override;

    // The drill of a table's game, in a window of the table's own: the one open is raised,
    // else one opens, with the coach's deals, the system's random numbers and the coach's
    // tolerance.
    static DrillWindow* openFor(QWidget* table, const GameDescription& game,
                                const CoachSchedule& schedule, DrillCache& cache,
                                LifetimeStats& lifetime);
    // The paytable changed at the table: the drill follows it from its next hand.
    void setSchedule(const CoachSchedule& schedule);

    // The hand shown, none while the deals are being prepared or a hand is to be typed.
    const std::optional<Hand>& hand() const { return m_hand; }
    bool checked() const { return m_answer.has_value(); }

signals:
    // A hand was checked; its verdict, also raised to a screen reader as an alert.
    void verdictAnnounced(const QString& verdict);
    // The game's drill record changed.
    void recordChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    QWidget* buildSourceRow();
    void dealsReady();
    void chooseSource(DrillSource source);
    void showSourceOptions();
    void next();
    void check();
    void checkOrNext();
    void dealTyped();
    // "Preparing the hands of Jacks or Better at the intermediate strategy".
    QString preparing() const;
    void toggle(int slot);
    void showHand();
    void showAnswer();
    void showScore();
    void setNote(const QString& note);
    void announce(QLabel* label, const QString& text);

    const GameDescription& m_game;
    CoachSchedule m_schedule;
    // The coach's tier when the window opened: the confusions' and the deals' own.
    StrategyTier m_tier;
    DrillCache& m_cache;
    LifetimeStats& m_lifetime;
    RandomSource& m_random;
    Tolerance m_tolerance;
    std::shared_ptr<const DrillDeals> m_deals;
    std::unique_ptr<DrillDealer> m_dealer;
    CardPictures m_pictures;
    DrillSource m_source = DrillSource::Mistakes;

    std::optional<Hand> m_hand;
    int m_held = 0;
    std::optional<Confusion> m_dealtFor;
    std::optional<DrillAnswer> m_answer;
    // This round's figures.
    int m_hands = 0;
    int m_right = 0;
    double m_costBets = 0;

    QComboBox* m_sources = nullptr;
    QComboBox* m_margins = nullptr;
    QComboBox* m_rules = nullptr;
    QLineEdit* m_typed = nullptr;
    QLabel* m_note = nullptr;
    std::array<QPushButton*, 5> m_cards{};
    std::array<QLabel*, 5> m_holdLabels{};
    QPushButton* m_action = nullptr;
    QLabel* m_verdict = nullptr;
    QTreeWidget* m_holds = nullptr;
    QLabel* m_score = nullptr;
    DrillChart* m_chart = nullptr;
};
