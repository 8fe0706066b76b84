#pragma once

#include <QWidget>

class CoachSession;
class MistakeModel;
class QLabel;
class QTreeView;

// The coach's Mistakes tab: the session's mistakes newest first (MistakeModel), a note
// where the session keeps only the newest of them, and Copy, which puts them on the
// clipboard as tab-separated text.
class MistakesPage final : public QWidget
{
    Q_OBJECT

public:
    MistakesPage(const CoachSession& session, QWidget* parent = nullptr);

    // The session's mistakes changed: one more, or none.
    void mistakesChanged();
    // Another session's mistakes, that of another paytable.
    void setSession(const CoachSession& session);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDropped();
    // Each row on one line where the list is wide enough, else the hands on two.
    void fitColumns();

    const CoachSession* m_session = nullptr;
    MistakeModel* m_model = nullptr;
    QLabel* m_dropped = nullptr;
    QTreeView* m_log = nullptr;
};
