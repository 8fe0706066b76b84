#pragma once

#include <QWidget>

#include <deque>

class ProgressModel;
class QLabel;
class QPushButton;
class QTreeView;
class RuleProgress;
class StrategyCard;
struct GameDescription;
struct JudgedHand;

// The coach's Progress tab: for each rule of the card in force, the hands it decided over
// every session, the mistakes on them and their cost, the cost an hour at the player's
// pace and the trend over the last sessions (ProgressModel), the costliest first; and
// Export, which writes them as CSV with the session's mistake log.
class ProgressPage final : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressPage(const GameDescription& game, QWidget* parent = nullptr);

    // The game whose name the export offers, from now on.
    void setGame(const GameDescription& game) { m_game = &game; }

    // The figures of `progress` by the rules of `card` (none while it is made); the export
    // adds `mistakes`, the session's, which must outlive the next call.
    void showProgress(const StrategyCard* card, const RuleProgress& progress,
                      const std::deque<JudgedHand>& mistakes);

signals:
    // The file dialog had the keyboard.
    void doneWithKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void exportCsv();
    void fitColumns();

    const GameDescription* m_game = nullptr;
    const std::deque<JudgedHand>* m_mistakes = nullptr;
    QLabel* m_summary = nullptr;
    ProgressModel* m_model = nullptr;
    QTreeView* m_rules = nullptr;
    QPushButton* m_export = nullptr;
};
