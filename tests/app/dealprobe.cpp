// A Qt plugin that the process test loads into the real program (QT_QPA_GENERIC_PLUGINS):
// it plays as a player would, opening Jacks or Better from the main menu and dealing, and
// prints the five cards dealt as a screen reader names them. The program has no hook for
// it: it only sees clicks on its buttons.
#include "support/shownwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Steps through the play by polling, so that it goes on inside the table's own event loop.
class DealProbe final : public QObject
{
public:
    DealProbe()
    {
        connect(&m_poll, &QTimer::timeout, this, &DealProbe::step);
        m_poll.start(20);
    }

private:
    enum class Step
    {
        OpenTable,
        Deal,
        ReadHand,
        Done,
    };

    void step()
    {
        if (m_step == Step::OpenTable) {
            if (QWidget* menu = shownWindow("frmMain"))
                press(menu, "JBBtn", Step::Deal);
        } else if (m_step == Step::Deal) {
            if (QWidget* table = shownWindow("JBBoard"))
                press(table, "DrawDeal", Step::ReadHand);
        } else if (m_step == Step::ReadHand) {
            readHand();
        }
    }

    // The click comes after this poll has returned, since opening the table runs the
    // table's own loop until it closes.
    void press(QWidget* window, const char* name, Step next)
    {
        auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
        if (!button || !button->isEnabled())
            return;
        QTimer::singleShot(0, button, &QAbstractButton::click);
        m_step = next;
    }

    void readHand()
    {
        QWidget* table = shownWindow("JBBoard");
        if (!table)
            return;
        QStringList cards;
        for (int slot = 0; slot < 5; ++slot) {
            const auto* card = table->findChild<QWidget*>(QStringLiteral("Card%1").arg(slot));
            if (!card || card->accessibleName() == QLatin1String("Card back"))
                return;
            cards << card->accessibleName();
        }
        std::printf("first hand: %s\n", qPrintable(cards.join(QLatin1String(", "))));
        std::fflush(stdout);
        m_step = Step::Done;
        m_poll.stop();
    }

    Step m_step = Step::OpenTable;
    QTimer m_poll;
};

} // namespace

class DealProbePlugin final : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "dealprobe.json")

public:
    QObject* create(const QString& key, const QString&) override
    {
        return key == QLatin1String("dealprobe") ? new DealProbe : nullptr;
    }
};

#include "dealprobe.moc"
