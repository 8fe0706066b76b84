// A Qt plugin that the process test loads into the real program (QT_QPA_GENERIC_PLUGINS)
// to play Jacks or Better with the coach on, as a player would, by clicks on the buttons
// alone. With VP_COACH_PROBE=mistakes it deals and draws holding nothing until the coach's
// mistake log holds eight mistakes, and prints "mistakes: N"; with VP_COACH_PROBE=drill
// it opens the coach's drill and prints the drill's score once it counts mistakes to learn:
// "drill: Round: ... Mistakes to learn: N."; with VP_COACH_PROBE=table it prints "table
// open" once the table is there, and "card ready" once the coach shows its strategy card
// (tools/bench/time_exit.sh times the end of the game in between and after).
#include "support/shownwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QLabel>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int kMistakes = 8;

template <typename T> T* anywhere(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            if (T* found = window->findChild<T*>(QLatin1String(name)))
                return found;
    }
    return nullptr;
}

// Steps through the play by polling, so that it goes on inside the table's own event loop.
class CoachProbe final : public QObject
{
public:
    CoachProbe() : m_mode(qgetenv("VP_COACH_PROBE"))
    {
        connect(&m_poll, &QTimer::timeout, this, &CoachProbe::step);
        m_poll.start(20);
    }

private:
    void step()
    {
        if (!m_opened) {
            if (QWidget* menu = shownWindow("frmMain"))
                m_opened = press(menu->findChild<QAbstractButton*>(QStringLiteral("JBBtn")));
            return;
        }
        QWidget* table = shownWindow("JBBoard");
        if (!table)
            return;
        if (m_mode == "drill")
            readDrill();
        else if (m_mode == "table")
            watchCard();
        else
            makeMistakes(table);
    }

    void watchCard()
    {
        if (!m_told) {
            m_told = true;
            std::printf("table open\n");
            std::fflush(stdout);
        }
        const auto* card = anywhere<QLabel>("StrategyReturn");
        if (card && card->text().startsWith(QLatin1String("This strategy returns"))) {
            std::printf("card ready\n");
            finish();
        }
    }

    void makeMistakes(QWidget* table)
    {
        const auto* log = anywhere<QTreeView>("MistakeLog");
        if (log && log->model()->rowCount() >= kMistakes) {
            std::printf("mistakes: %d\n", log->model()->rowCount());
            finish();
            return;
        }
        // Deal, then draw holding nothing, and again.
        press(table->findChild<QAbstractButton*>(QStringLiteral("DrawDeal")));
    }

    void readDrill()
    {
        const auto* score = anywhere<QLabel>("DrillScore");
        if (!score) {
            press(anywhere<QAbstractButton>("DrillButton"));
            return;
        }
        if (!score->text().contains(QLatin1String("Mistakes to learn: 0.")) &&
            score->text().contains(QLatin1String("Mistakes to learn: "))) {
            std::printf("drill: %s\n", qPrintable(score->text()));
            finish();
        }
    }

    // The click comes after this poll has returned, since opening the table runs the
    // table's own loop until it closes.
    bool press(QAbstractButton* button)
    {
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        QTimer::singleShot(0, button, &QAbstractButton::click);
        return true;
    }

    void finish()
    {
        std::fflush(stdout);
        m_poll.stop();
    }

    const QByteArray m_mode;
    bool m_opened = false;
    bool m_told = false;
    QTimer m_poll;
};

} // namespace

class CoachProbePlugin final : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "coachprobe.json")

public:
    QObject* create(const QString& key, const QString&) override
    {
        return key == QLatin1String("coachprobe") ? new CoachProbe : nullptr;
    }
};

#include "coachprobe.moc"
