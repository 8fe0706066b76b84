#pragma once

#include "coach/coachschedule.h"

#include <QDialog>

#include <optional>
#include <vector>

class AnalysisCache;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct GameDescription;

// "Custom paytables": the player's own schedules of a game, each a name and its pays as
// vpcalc's --pays takes them, at most CoachPaytableSetting::kMostCustom. A new one is
// refused as --pays refuses a list, and shows its exact return before it is added; one can
// be renamed or deleted, and one chosen to play. Changes are kept in the settings at once.
class CustomPaytablesDialog final : public QDialog
{
    Q_OBJECT

public:
    CustomPaytablesDialog(const GameDescription& game, AnalysisCache& analysis,
                          QWidget* parent = nullptr);

    // The player's schedules as they stand now.
    const std::vector<CoachSchedule>& schedules() const { return m_custom; }
    // The one chosen to play, once the dialog is accepted with one.
    const std::optional<CoachSchedule>& chosen() const { return m_chosen; }

private:
    void showList();
    // The new schedule as typed: its pays, or why they are refused; its exact return.
    void check();
    void add();
    void rename();
    void remove();
    void play();
    void save();
    // The selected schedule, or none.
    int selected() const;

    const GameDescription& m_game;
    AnalysisCache& m_analysis;
    std::vector<CoachSchedule> m_custom;
    std::optional<CoachSchedule> m_chosen;
    std::optional<CoachSchedule> m_typed; // the new one, once its pays read
    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_pays = nullptr;
    QLabel* m_verdict = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_play = nullptr;
};
