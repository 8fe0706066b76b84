#include "coach/drill/drillwindow.h"

#include "cards/cardname.h"
#include "cards/randomsource.h"
#include "coach/cardcolours.h"
#include "coach/cardtextdelegate.h"
#include "coach/coachmodesetting.h"
#include "coach/coachtext.h"
#include "coach/drill/drillcache.h"
#include "coach/drill/drillchart.h"
#include "coach/drill/drilldealer.h"
#include "coach/drill/drilldeals.h"
#include "coach/drill/drillschedule.h"
#include "coach/drill/drillsetting.h"
#include "coach/lifetimestats.h"
#include "table/gamedescription.h"

#include <QAccessible>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kHeld = QStringLiteral("Held");
const QString kCheck = QStringLiteral("Check");
const QString kNext = QStringLiteral("Next");

enum Column
{
    kHoldColumn,
    kBetsColumn,
    kRuleColumn,
};

} // namespace

DrillWindow::DrillWindow(const GameDescription& game, DrillCache& cache, LifetimeStats& lifetime,
                         RandomSource& random, Tolerance tolerance, QWidget* parent,
                         std::optional<CoachSchedule> schedule)
    : QWidget(parent, Qt::Window), m_game(game),
      m_schedule(schedule.value_or(CoachSchedule::own(game))),
      m_tier(CoachModeSetting::restoreTier()), m_cache(cache), m_lifetime(lifetime),
      m_random(random), m_tolerance(tolerance), m_pictures(devicePixelRatioF())
{
    setObjectName(QStringLiteral("Drill"));
    setWindowTitle(QStringLiteral("Drill: ") + m_schedule.label);
    setAttribute(Qt::WA_DeleteOnClose);
    const DrillRecord& record = m_lifetime.drill(game.commandName);
    m_source = DrillSetting::restoreSource().value_or(
        record.confusions.empty() ? DrillSource::Random : DrillSource::Mistakes);
    buildLayout();
    connect(&m_cache, &DrillCache::ready, this, &DrillWindow::dealsReady);
    dealsReady();
}

DrillWindow::~DrillWindow() = default;

DrillWindow* DrillWindow::openFor(QWidget* table, const GameDescription& game,
                                  const CoachSchedule& schedule, DrillCache& cache,
                                  LifetimeStats& lifetime)
{
    auto* window =
        table->findChild<DrillWindow*>(QStringLiteral("Drill"), Qt::FindDirectChildrenOnly);
    if (!window) {
        static SystemRandomSource random;
        window = new DrillWindow(game, cache, lifetime, random, &CoachModeSetting::restoreTolerance,
                                 table, schedule);
    } else {
        window->setSchedule(schedule);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void DrillWindow::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSourceRow());

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("DrillNote"));
    m_note->setAccessibleName(QStringLiteral("Note"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);

    auto* cards = new QHBoxLayout;
    for (std::size_t slot = 0; slot < m_cards.size(); ++slot) {
        auto* column = new QVBoxLayout;
        auto* card = new QPushButton(this);
        card->setObjectName(QStringLiteral("DrillCard%1").arg(slot + 1));
        card->setFocusPolicy(Qt::NoFocus);
        card->setFlat(true);
        card->setIconSize(CardPictures::kCardSize);
        card->setFixedSize(CardPictures::kCardSize + QSize(6, 6));
        connect(card, &QPushButton::clicked, this, [this, slot] { toggle(int(slot)); });
        m_cards[slot] = card;
        auto* held = new QLabel(this);
        held->setObjectName(QStringLiteral("DrillHeld%1").arg(slot + 1));
        held->setAlignment(Qt::AlignCenter);
        held->setMinimumWidth(fontMetrics().horizontalAdvance(kHeld) + 4);
        m_holdLabels[slot] = held;
        column->setSpacing(4);
        column->addWidget(card);
        column->addWidget(held);
        cards->addLayout(column);
    }
    cards->addStretch(1);
    layout->addLayout(cards);

    auto* actionRow = new QHBoxLayout;
    m_action = new QPushButton(kCheck, this);
    m_action->setObjectName(QStringLiteral("DrillCheck"));
    m_action->setFocusPolicy(Qt::NoFocus);
    m_action->setToolTip(QStringLiteral("Check the hold, then deal the next hand (Enter)"));
    connect(m_action, &QPushButton::clicked, this, &DrillWindow::checkOrNext);
    actionRow->addWidget(m_action);
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("DrillVerdict"));
    m_verdict->setAccessibleName(QStringLiteral("Verdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextFormat(Qt::RichText);
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    actionRow->addWidget(m_verdict, 1);
    layout->addLayout(actionRow);

    m_holds = new QTreeWidget(this);
    m_holds->setObjectName(QStringLiteral("DrillHolds"));
    m_holds->setAccessibleName(QStringLiteral("Best holds"));
    m_holds->setRootIsDecorated(false);
    m_holds->setFocusPolicy(Qt::NoFocus);
    m_holds->setHeaderLabels(
        {QStringLiteral("Best holds"), QStringLiteral("Bets"), QStringLiteral("Rule")});
    m_holds->setItemDelegateForColumn(kHoldColumn, new CardTextDelegate(m_holds));
    m_holds->header()->setStretchLastSection(true);
    m_holds->setColumnWidth(kHoldColumn, 150);
    m_holds->setColumnWidth(kBetsColumn, 60);
    for (int row = 0; row < DrillAnswer::kShownHolds; ++row)
        m_holds->addTopLevelItem(new QTreeWidgetItem);
    const int rowHeight =
        m_holds->sizeHintForRow(0) > 0 ? m_holds->sizeHintForRow(0) : fontMetrics().height() + 4;
    m_holds->setFixedHeight(m_holds->header()->sizeHint().height() +
                            DrillAnswer::kShownHolds * rowHeight + 2 * m_holds->frameWidth() + 2);
    layout->addWidget(m_holds);

    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("DrillScore"));
    m_score->setAccessibleName(QStringLiteral("Score"));
    m_score->setWordWrap(true);
    layout->addWidget(m_score);
    m_chart = new DrillChart(this);
    m_chart->setObjectName(QStringLiteral("DrillChart"));
    m_chart->setAccessibleName(QStringLiteral("Last rounds"));
    m_chart->setMinimumHeight(200);
    layout->addWidget(m_chart, 1);

    // The window's keys; the typed hand's field keeps what it takes while it has focus.
    for (int slot = 0; slot < 5; ++slot) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_1 + slot), this);
        connect(key, &QShortcut::activated, this, [this, slot] { toggle(slot); });
    }
    for (const int keyCode : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* key = new QShortcut(QKeySequence(keyCode), this);
        connect(key, &QShortcut::activated, this, [this] {
            if (m_typed->hasFocus())
                dealTyped();
            else
                checkOrNext();
        });
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Room for a rule of the longest words beside the hold and its value.
    setMinimumWidth(m_holds->columnWidth(kHoldColumn) + m_holds->columnWidth(kBetsColumn) +
                    fontMetrics().horizontalAdvance(QString(Confusion::kLongestRule, QChar('n'))) +
                    40);
}

QWidget* DrillWindow::buildSourceRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(QStringLiteral("&Hands"), row);
    layout->addWidget(name);
    m_sources = new QComboBox(row);
    m_sources->setObjectName(QStringLiteral("DrillSource"));
    name->setBuddy(m_sources);
    for (DrillSource source : DrillSources::kAll)
        m_sources->addItem(DrillSources::name(source), int(source));
    m_sources->setCurrentIndex(m_sources->findData(int(m_source)));
    connect(m_sources, &QComboBox::activated, this,
            [this](int index) { chooseSource(DrillSource(m_sources->itemData(index).toInt())); });
    layout->addWidget(m_sources);

    m_margins = new QComboBox(row);
    m_margins->setObjectName(QStringLiteral("DrillMargin"));
    m_margins->setAccessibleName(QStringLiteral("Margin"));
    m_margins->setToolTip(QStringLiteral("The two best holds differ by less than this"));
    for (double margin : DrillSources::kMargins)
        m_margins->addItem(QStringLiteral("under %1 bets").arg(margin), margin);
    m_margins->setCurrentIndex(std::max(0, m_margins->findData(DrillSetting::restoreMargin())));
    connect(m_margins, &QComboBox::activated, this, [this](int index) {
        DrillSetting::saveMargin(m_margins->itemData(index).toDouble());
        next();
    });
    layout->addWidget(m_margins);

    m_rules = new QComboBox(row);
    m_rules->setObjectName(QStringLiteral("DrillRule"));
    m_rules->setAccessibleName(QStringLiteral("Rule"));
    m_rules->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_rules->setMinimumContentsLength(24);
    connect(m_rules, &QComboBox::activated, this, [this](int index) {
        DrillSetting::saveRule(m_deals ? m_deals->ruleTexts().value(index) : QString());
        next();
    });
    layout->addWidget(m_rules, 1);

    m_typed = new QLineEdit(row);
    m_typed->setObjectName(QStringLiteral("DrillTyped"));
    m_typed->setAccessibleName(QStringLiteral("Hand to type"));
    m_typed->setPlaceholderText(QStringLiteral("Ah Kh Qh Jh 9s"));
    m_typed->setToolTip(QStringLiteral("Five cards as vpcalc reads them; Enter deals them"));
    layout->addWidget(m_typed, 1);
    return row;
}

void DrillWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The keys act on the hand unless a hand is to be typed.
    if (m_source == DrillSource::Typed)
        m_typed->setFocus();
    else
        setFocus();
}

void DrillWindow::dealsReady()
{
    if (m_deals)
        return;
    m_deals = m_cache.deals(m_game, m_schedule, m_tier);
    if (!m_deals) {
        showSourceOptions();
        setNote(preparing() + QStringLiteral(": this takes a while, once per game."));
        showHand();
        showScore();
        return;
    }
    m_dealer = std::make_unique<DrillDealer>(*m_deals, m_random);
    for (int rule = 0; rule < m_deals->ruleTexts().size(); ++rule)
        m_rules->addItem(m_deals->card().ruleText(rule));
    m_rules->setCurrentIndex(
        std::max(0, int(m_deals->ruleTexts().indexOf(DrillSetting::restoreRule()))));
    next();
}

void DrillWindow::setSchedule(const CoachSchedule& schedule)
{
    if (schedule.key(m_game) == m_schedule.key(m_game))
        return;
    m_schedule = schedule;
    setWindowTitle(QStringLiteral("Drill: ") + m_schedule.label);
    // Its deals and rules are the new schedule's, dealt from the next hand.
    m_deals.reset();
    m_dealer.reset();
    m_rules->clear();
    m_hand.reset();
    m_answer.reset();
    dealsReady();
}

void DrillWindow::chooseSource(DrillSource source)
{
    m_source = source;
    DrillSetting::saveSource(source);
    next();
    if (source == DrillSource::Typed)
        m_typed->setFocus();
    else
        setFocus();
}

void DrillWindow::showSourceOptions()
{
    m_margins->setVisible(m_source == DrillSource::CloseCalls || m_source == DrillSource::Mistakes);
    m_rules->setVisible(m_source == DrillSource::OneRule);
    m_typed->setVisible(m_source == DrillSource::Typed);
}

void DrillWindow::next()
{
    showSourceOptions();
    if (!m_dealer)
        return;
    m_answer.reset();
    m_dealtFor.reset();
    m_held = 0;
    const double margin = m_margins->currentData().toDouble();
    QString note;
    switch (m_source) {
    case DrillSource::Mistakes: {
        DrillSchedule schedule(m_lifetime.drill(m_game.commandName), m_schedule.key(m_game));
        m_hand.reset();
        const std::vector<Confusion> due =
            schedule.due(StrategyTiers::name(m_tier), m_deals->ruleTexts());
        for (const Confusion& confusion : due) {
            m_hand = m_dealer->forConfusion(confusion);
            if (m_hand) {
                m_dealtFor = confusion;
                break;
            }
        }
        if (m_hand) {
            note = QStringLiteral("A mistake due again: %1 over %2.")
                       .arg(m_dealtFor->best, m_dealtFor->played.isEmpty()
                                                  ? QStringLiteral("a hold of no rule")
                                                  : m_dealtFor->played);
        } else {
            m_hand = m_dealer->closeCall(margin);
            note = !due.empty()
                       ? QStringLiteral("No deal brings up the mistakes due: close calls instead.")
                   : DrillSchedule::toLearn(m_lifetime.drill(m_game.commandName),
                                            StrategyTiers::name(m_tier), m_schedule.key(m_game)) > 0
                       ? QStringLiteral("Nothing is due: close calls until a mistake comes due.")
                       : QStringLiteral("No mistakes to practise yet: close calls instead.");
        }
        break;
    }
    case DrillSource::CloseCalls:
        m_hand = m_dealer->closeCall(margin);
        note = QStringLiteral("Two best holds less than %1 bets apart.").arg(margin);
        break;
    case DrillSource::OneRule:
        m_hand = m_dealer->decidedBy(m_rules->currentIndex());
        note = m_hand ? QStringLiteral("Hands that %1 decides.")
                            .arg(m_deals->card().ruleText(m_rules->currentIndex()))
                      : QStringLiteral("No hand is decided by this rule: an earlier one always "
                                       "comes first.");
        break;
    case DrillSource::Random:
        m_hand = m_dealer->random();
        break;
    case DrillSource::Typed:
        m_hand.reset();
        note = QStringLiteral("Type five cards, such as Ah Kh Qh Jh 9s, and press Enter.");
        m_typed->selectAll();
        break;
    }
    setNote(note);
    showHand();
    showScore();
}

QString DrillWindow::preparing() const
{
    return QStringLiteral("Preparing the hands of %1 at the %2 strategy")
        .arg(m_schedule.label, StrategyTiers::name(m_tier));
}

void DrillWindow::dealTyped()
{
    // A hand is judged on the deals: none is dealt before they are there.
    if (!m_deals) {
        const QString note =
            preparing() + QStringLiteral(": press Enter again once they are ready.");
        setNote(note);
        announce(m_note, note);
        return;
    }
    QString error;
    const std::optional<Hand> hand =
        DrillDealer::parseTyped(m_typed->text(), m_game.deckSize, error);
    if (!hand) {
        setNote(error);
        announce(m_note, error);
        return;
    }
    m_answer.reset();
    m_dealtFor.reset();
    m_held = 0;
    m_hand = hand;
    setNote(QStringLiteral("Your hand: hold with 1 to 5 or a click, then Check (Enter)."));
    showHand();
    // The hand's keys act once the field is left.
    setFocus();
}

void DrillWindow::toggle(int slot)
{
    if (!m_hand || m_answer)
        return;
    m_held ^= 1 << slot;
    showHand();
}

void DrillWindow::checkOrNext()
{
    if (m_answer || (!m_hand && m_source != DrillSource::Typed))
        next();
    else if (m_hand)
        check();
}

void DrillWindow::check()
{
    if (!m_deals || !m_hand)
        return;
    m_answer = DrillAnswer::judge(*m_deals, *m_hand, m_held, m_tolerance());
    DrillRecord& record = m_lifetime.drill(m_game.commandName);
    DrillSchedule schedule(record, m_schedule.key(m_game));
    schedule.answered(m_dealtFor, m_answer->right, m_answer->costBets());
    if (!m_answer->right && m_answer->bestRule >= 0)
        schedule.mistake(StrategyTiers::name(m_tier), m_deals->ruleTexts()[m_answer->bestRule],
                         m_answer->playedRule < 0 ? QString()
                                                  : m_deals->ruleTexts()[m_answer->playedRule]);
    ++m_hands;
    m_right += m_answer->right;
    m_costBets += m_answer->right ? 0.0 : m_answer->costBets();
    if (m_hands == DrillRecord::kRoundHands)
        schedule.finishRound({m_hands, m_right, m_costBets});
    m_lifetime.save();
    emit recordChanged();
    showHand();
    showAnswer();
    showScore();
    if (m_hands == DrillRecord::kRoundHands) {
        m_hands = 0;
        m_right = 0;
        m_costBets = 0;
    }
}

void DrillWindow::showHand()
{
    for (std::size_t slot = 0; slot < m_cards.size(); ++slot) {
        QPushButton* card = m_cards[slot];
        const bool held = m_held & (1 << slot);
        if (m_hand) {
            const CardCode code = (*m_hand)[slot];
            card->setIcon(m_pictures.picture(m_game.pictureFileName(code)));
            card->setAccessibleName(cardName(code));
            card->setAccessibleDescription(held ? QStringLiteral("%1, held").arg(cardName(code))
                                                : QString());
            card->setToolTip(QStringLiteral("%1: press %2 to %3")
                                 .arg(cardName(code))
                                 .arg(slot + 1)
                                 .arg(held ? QStringLiteral("release") : QStringLiteral("hold")));
        } else {
            card->setIcon(m_pictures.picture(Card::kCardBackFile));
            card->setAccessibleName(kCardBackName);
            card->setAccessibleDescription(QString());
            card->setToolTip(QString());
        }
        // Checked, a click does nothing; the pictures stay in their colours.
        card->setEnabled(m_hand.has_value());
        m_holdLabels[slot]->setText(held ? kHeld : QString());
    }
    m_action->setText(m_answer ? kNext : kCheck);
    // Nothing to check or deal until the deals are there.
    m_action->setEnabled(m_dealer && (m_hand || m_source != DrillSource::Typed));
    if (!m_answer) {
        m_verdict->clear();
        m_verdict->setAccessibleDescription(QString());
        for (int row = 0; row < m_holds->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = m_holds->topLevelItem(row);
            for (int column = kHoldColumn; column <= kRuleColumn; ++column)
                item->setText(column, QString());
            item->setData(kHoldColumn, Qt::AccessibleTextRole, QString());
        }
    }
}

void DrillWindow::showAnswer()
{
    const QString verdict = m_answer->verdict(m_deals->card());
    m_verdict->setText(CardColours::richText(verdict, palette()));
    announce(m_verdict, verdict);
    for (std::size_t row = 0; row < m_answer->best.size(); ++row) {
        const DrillAnswer::Row& hold = m_answer->best[row];
        QTreeWidgetItem* item = m_holds->topLevelItem(int(row));
        const bool yours = hold.heldSlots == m_answer->playedSlots;
        const QString cards = CoachText::heldCards(*m_hand, hold.heldSlots);
        item->setText(kHoldColumn, yours ? cards + QStringLiteral(" (yours)") : cards);
        item->setText(kBetsColumn, CoachText::bets(hold.bets));
        item->setText(kRuleColumn,
                      m_deals->card().ruleText(m_deals->ruleOfHold(*m_hand, hold.heldSlots)));
        item->setData(kHoldColumn, Qt::AccessibleTextRole,
                      CoachText::spokenRow(*m_hand, hold.heldSlots, hold.bets) +
                          (yours ? QStringLiteral(", your hold") : QString()));
    }
    emit verdictAnnounced(verdict);
}

void DrillWindow::showScore()
{
    const DrillRecord& record = m_lifetime.drill(m_game.commandName);
    const int toLearn =
        DrillSchedule::toLearn(record, StrategyTiers::name(m_tier), m_schedule.key(m_game));
    const QString round =
        m_hands == 0
            ? QStringLiteral("Round: no hands yet of %1").arg(DrillRecord::kRoundHands)
            : QStringLiteral("Round: %1 of %2 hands, %3 right, accuracy %4, cost per hand %5 bets")
                  .arg(m_hands)
                  .arg(DrillRecord::kRoundHands)
                  .arg(m_right)
                  .arg(CoachText::percent(double(m_right) / m_hands),
                       CoachText::bets(m_costBets / m_hands));
    const QString text = QStringLiteral("%1. Mistakes to learn: %2.").arg(round).arg(toLearn);
    m_chart->showRounds(record.rounds);
    if (m_score->text() != text) {
        m_score->setText(text);
        m_score->setAccessibleDescription(text);
    }
}

void DrillWindow::setNote(const QString& note)
{
    m_note->setText(note);
    m_note->setAccessibleDescription(note);
}

void DrillWindow::announce(QLabel* label, const QString& text)
{
    label->setAccessibleDescription(text);
    QAccessibleEvent announcement(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);
}
