#include "coach/custompaytablesdialog.h"

#include "coach/analysiscache.h"
#include "coach/coachpaytablesetting.h"
#include "coach/coachtext.h"
#include "table/gamedescription.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CustomPaytablesDialog::CustomPaytablesDialog(const GameDescription& game, AnalysisCache& analysis,
                                             QWidget* parent)
    : QDialog(parent), m_game(game), m_analysis(analysis),
      m_custom(CoachPaytableSetting::restoreCustom(game))
{
    setObjectName(QStringLiteral("CustomPaytables"));
    setWindowTitle(QStringLiteral("Custom paytables: ") + game.title);
    auto* layout = new QVBoxLayout(this);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("CustomList"));
    m_list->setAccessibleName(QStringLiteral("Your paytables"));
    // Wide enough for a long name, the game's list of pays with fractions, and the return.
    const QString widest = QString(CoachSchedule::kLongestName / 2, u'n') + QStringLiteral(": ") +
                           PayScale::ofGame(game).listText(game) +
                           QStringLiteral(",.5,.5 (100.00%)");
    m_list->setMinimumWidth(m_list->fontMetrics().horizontalAdvance(widest) +
                            2 * m_list->frameWidth() + 24);
    layout->addWidget(m_list);
    auto* listButtons = new QHBoxLayout;
    m_play = new QPushButton(QStringLiteral("&Play it"), this);
    m_play->setObjectName(QStringLiteral("CustomPlay"));
    m_rename = new QPushButton(QStringLiteral("&Rename\u2026"), this);
    m_rename->setObjectName(QStringLiteral("CustomRename"));
    m_delete = new QPushButton(QStringLiteral("&Delete"), this);
    m_delete->setObjectName(QStringLiteral("CustomDelete"));
    for (QPushButton* button : {m_play, m_rename, m_delete})
        listButtons->addWidget(button);
    listButtons->addStretch(1);
    layout->addLayout(listButtons);

    auto* form = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("CustomName"));
    m_name->setMaxLength(CoachSchedule::kLongestName);
    form->addRow(QStringLiteral("&Name"), m_name);
    m_pays = new QLineEdit(this);
    m_pays->setObjectName(QStringLiteral("CustomPays"));
    m_pays->setPlaceholderText(PayScale::ofGame(game).listText(game));
    m_pays->setToolTip(QStringLiteral("The multipliers from the top row down, comma-separated, "
                                      "as vpcalc's --pays takes them"));
    form->addRow(QStringLiteral("P&ays"), m_pays);
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("CustomVerdict"));
    m_verdict->setWordWrap(true);
    form->addRow(m_verdict);
    layout->addLayout(form);
    m_add = new QPushButton(QStringLiteral("A&dd"), this);
    m_add->setObjectName(QStringLiteral("CustomAdd"));
    layout->addWidget(m_add, 0, Qt::AlignRight);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(close);

    connect(m_name, &QLineEdit::textChanged, this, &CustomPaytablesDialog::check);
    connect(m_pays, &QLineEdit::textChanged, this, &CustomPaytablesDialog::check);
    connect(&m_analysis, &AnalysisCache::paytableReturnReady, this, [this] {
        check();
        showList();
    });
    connect(m_add, &QPushButton::clicked, this, &CustomPaytablesDialog::add);
    connect(m_rename, &QPushButton::clicked, this, &CustomPaytablesDialog::rename);
    connect(m_delete, &QPushButton::clicked, this, &CustomPaytablesDialog::remove);
    connect(m_play, &QPushButton::clicked, this, &CustomPaytablesDialog::play);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { showList(); });
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showList();
    check();
}

int CustomPaytablesDialog::selected() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < int(m_custom.size()) ? row : -1;
}

void CustomPaytablesDialog::showList()
{
    const int row = m_list->currentRow();
    m_list->blockSignals(true);
    m_list->clear();
    for (const CoachSchedule& schedule : m_custom) {
        const std::optional<double> exact = m_analysis.paytableReturn(m_game, schedule.pays);
        m_list->addItem(
            QStringLiteral("%1: %2%3")
                .arg(schedule.name, schedule.pays.listText(m_game),
                     exact ? QStringLiteral(" (%1)").arg(CoachText::percent(*exact)) : QString()));
    }
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    m_list->blockSignals(false);
    const bool any = selected() >= 0;
    for (QPushButton* button : {m_play, m_rename, m_delete})
        button->setEnabled(any);
}

void CustomPaytablesDialog::check()
{
    m_typed.reset();
    m_add->setEnabled(false);
    const QString name = m_name->text().trimmed();
    const QString list = m_pays->text();
    if (list.trimmed().isEmpty()) {
        m_verdict->setText(QStringLiteral("Type a name and the pays, from the top row down."));
        return;
    }
    QString error;
    const std::optional<PayScale> pays = PayScale::fromList(m_game, list, error);
    if (!pays) {
        m_verdict->setText(error);
        return;
    }
    const std::vector<CoachSchedule> library = CoachSchedule::library(m_game);
    for (const std::vector<CoachSchedule>* known :
         {&library, static_cast<const std::vector<CoachSchedule>*>(&m_custom)}) {
        const auto same = std::find_if(known->begin(), known->end(),
                                       [&](const CoachSchedule& s) { return s.pays == *pays; });
        if (same != known->end()) {
            m_verdict->setText(
                QStringLiteral("That paytable is in the list already: %1.").arg(same->label));
            return;
        }
    }
    const std::optional<double> exact = m_analysis.paytableReturn(m_game, *pays);
    if (!exact) {
        m_verdict->setText(QStringLiteral("Computing its return\u2026"));
        return;
    }
    QString refusal;
    if (!CoachSchedule::isName(name))
        refusal = QStringLiteral(" Give it a name of up to %1 characters.")
                      .arg(CoachSchedule::kLongestName);
    else if (std::any_of(m_custom.begin(), m_custom.end(),
                         [&](const CoachSchedule& s) { return s.name == name; }))
        refusal = QStringLiteral(" That name is taken.");
    else if (int(m_custom.size()) >= CoachPaytableSetting::kMostCustom)
        refusal = QStringLiteral(" %1 paytables are kept at most: delete one first.")
                      .arg(CoachPaytableSetting::kMostCustom);
    m_verdict->setText(
        QStringLiteral("It returns %1 with best play.%2").arg(CoachText::percent(*exact), refusal));
    if (!refusal.isEmpty())
        return;
    m_typed = CoachSchedule::custom(name, *pays);
    m_add->setEnabled(true);
}

void CustomPaytablesDialog::add()
{
    if (!m_typed)
        return;
    m_custom.push_back(*m_typed);
    save();
    m_name->clear();
    m_pays->clear();
    showList();
    m_list->setCurrentRow(int(m_custom.size()) - 1);
}

void CustomPaytablesDialog::rename()
{
    const int row = selected();
    if (row < 0)
        return;
    CoachSchedule& schedule = m_custom[std::size_t(row)];
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, QStringLiteral("Rename"), QStringLiteral("New name"),
                              QLineEdit::Normal, schedule.name, &ok)
            .trimmed();
    const bool taken = std::any_of(m_custom.begin(), m_custom.end(), [&](const CoachSchedule& s) {
        return &s != &schedule && s.name == name;
    });
    if (!ok || !CoachSchedule::isName(name) || taken)
        return;
    schedule.name = name;
    schedule.label = name;
    save();
    showList();
}

void CustomPaytablesDialog::remove()
{
    const int row = selected();
    if (row < 0)
        return;
    m_custom.erase(m_custom.begin() + row);
    save();
    showList();
}

void CustomPaytablesDialog::play()
{
    const int row = selected();
    if (row < 0)
        return;
    m_chosen = m_custom[std::size_t(row)];
    accept();
}

void CustomPaytablesDialog::save()
{
    CoachPaytableSetting::saveCustom(m_game, m_custom);
}
