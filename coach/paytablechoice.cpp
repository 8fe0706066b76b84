/*
 * Fills a combo box with the game's paytables and reports the one in force when it changes or is
 * picked. The box's items run parallel to m_schedules, with one more at the end that opens the
 * dialog of custom schedules. fill() rebuilds both, choose() turns an index back into a schedule,
 * and showReturns() rewrites the texts each time the cache has a return ready.
 */
#include "coach/paytablechoice.h"

#include "coach/analysiscache.h"
#include "coach/coachpaytablesetting.h"
#include "coach/coachtext.h"
#include "coach/custompaytablesdialog.h"
#include "table/gamedescription.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

const QString PaytableChoice::kCustomItem = QStringLiteral("Custom\u2026");

namespace {

// "9/6 Jacks or Better, 99.54%": the published return to the two decimals published.
QString itemText(const CoachSchedule& schedule, std::optional<double> exact)
{
    // Both arguments go in at once, so a label that itself contains "%2" is left as it is.
    if (!schedule.published.isEmpty())
        return QStringLiteral("%1, %2%").arg(
            schedule.label, QString::number(schedule.published.toDouble(), 'f', 2));
    return exact ? QStringLiteral("%1, %2").arg(schedule.label, CoachText::percent(*exact))
                 : schedule.label;
}

} // namespace

PaytableChoice::PaytableChoice(const GameDescription& game, AnalysisCache& analysis,
                               const CoachSchedule& chosen, QWidget* parent)
    : QWidget(parent), m_game(game), m_analysis(analysis), m_chosen(chosen)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(QStringLiteral("Paytable"), this);
    layout->addWidget(name);
    m_box = new QComboBox(this);
    m_box->setObjectName(QStringLiteral("Paytable"));
    m_box->setToolTip(QStringLiteral("The paytable the table pays and the coach teaches; "
                                     "it changes between hands"));
    m_box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    name->setBuddy(m_box);
    layout->addWidget(m_box, 1);
    fill();
    // activated comes from the user's picks alone, so setCurrentIndex() in fill() does not lead to
    // choose().
    connect(m_box, &QComboBox::activated, this, &PaytableChoice::choose);
    connect(&m_analysis, &AnalysisCache::paytableReturnReady, this, &PaytableChoice::showReturns);
}

void PaytableChoice::fill()
{
    m_schedules = CoachSchedule::library(m_game);
    for (const CoachSchedule& custom : CoachPaytableSetting::restoreCustom(m_game))
        m_schedules.push_back(custom);
    m_box->clear();
    int chosenIndex = 0;
    for (std::size_t i = 0; i < m_schedules.size(); ++i) {
        // Blank for now, to give the schedule its index; showReturns() writes the text.
        m_box->addItem(QString());
        if (m_schedules[i].origin == m_chosen.origin && m_schedules[i].name == m_chosen.name)
            chosenIndex = int(i);
    }
    m_box->addItem(kCustomItem);
    m_box->setCurrentIndex(chosenIndex);
    showReturns();
}

void PaytableChoice::showReturns()
{
    for (std::size_t i = 0; i < m_schedules.size(); ++i) {
        const CoachSchedule& schedule = m_schedules[i];
        // The cache is asked only where no return is published. Until it has an answer the label
        // stands alone, and paytableReturnReady brings this method back.
        const std::optional<double> exact = schedule.published.isEmpty()
                                                ? m_analysis.paytableReturn(m_game, schedule.pays)
                                                : std::nullopt;
        m_box->setItemText(int(i), itemText(schedule, exact));
    }
}

void PaytableChoice::setChangeable(bool changeable)
{
    m_box->setEnabled(changeable);
}

void PaytableChoice::choose(int index)
{
    // The item after the last schedule: with 6 schedules, index 6.
    if (index == int(m_schedules.size())) {
        openCustom();
        return;
    }
    m_chosen = m_schedules[std::size_t(index)];
    emit chosen(m_chosen);
    emit doneWithKeyboard();
}

void PaytableChoice::openCustom()
{
    CustomPaytablesDialog dialog(m_game, m_analysis, this);
    const CoachSchedule before = m_chosen;
    if (dialog.exec() == QDialog::Accepted && dialog.chosen()) {
        m_chosen = *dialog.chosen();
    } else if (m_chosen.origin == CoachSchedule::Origin::Custom) {
        // Renamed, it is the one of the same pays; deleted, the game's own is played.
        const std::vector<CoachSchedule>& left = dialog.schedules();
        // By pays, since a rename changes the name; of several with the same pays the first is
        // taken.
        const auto same = std::find_if(left.begin(), left.end(), [&](const CoachSchedule& s) {
            return s.pays == m_chosen.pays;
        });
        m_chosen = same != left.end() ? *same : CoachSchedule::own(m_game);
    }
    // Needed even where nothing was picked: the dialog may have changed the list, and the box must
    // go back from the custom item to the schedule in force.
    fill();
    // A new name alone counts as a change, while closing the dialog without effect emits nothing.
    if (m_chosen.origin != before.origin || m_chosen.name != before.name ||
        !(m_chosen.pays == before.pays))
        emit chosen(m_chosen);
    emit doneWithKeyboard();
}
