#pragma once

#include "coach/coachschedule.h"

#include <QWidget>

#include <vector>

class AnalysisCache;
class QComboBox;
struct GameDescription;

// The coach window's "Paytable" choice for the table's game: the game's own first, the
// library's schedules of the game, the player's own, each with its return ("9/6 Jacks or
// Better, 99.54%"), and "Custom…", which opens the player's own schedules to add, rename
// and delete.
class PaytableChoice final : public QWidget
{
    Q_OBJECT

public:
    static const QString kCustomItem;

    PaytableChoice(const GameDescription& game, AnalysisCache& analysis,
                   const CoachSchedule& chosen, QWidget* parent = nullptr);

    const CoachSchedule& current() const { return m_chosen; }
    // The schedules listed, in the list's order.
    const std::vector<CoachSchedule>& schedules() const { return m_schedules; }
    // Only between hands.
    void setChangeable(bool changeable);

signals:
    void chosen(const CoachSchedule& schedule);
    // The list or a dialog had the keyboard: it goes back to the table.
    void doneWithKeyboard();

private:
    void fill();
    void showReturns();
    void choose(int index);
    void openCustom();

    const GameDescription& m_game;
    AnalysisCache& m_analysis;
    CoachSchedule m_chosen;
    std::vector<CoachSchedule> m_schedules;
    QComboBox* m_box = nullptr;
};
