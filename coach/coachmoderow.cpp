#include "coach/coachmoderow.h"

#include "coach/testscore.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <tuple>
#include <utility>

namespace {

// A list of `choices` in `unit` ("0.01 bets") after its label at the end of `row`, with
// `current` chosen.
template <typename Choices>
std::pair<QLabel*, QComboBox*>
addChoice(QHBoxLayout& row, const QString& label, const QString& name, const QString& tip,
          const Choices& choices, typename Choices::value_type current, const QString& unit)
{
    QWidget* parent = row.parentWidget();
    auto* title = new QLabel(label, parent);
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    title->setBuddy(box);
    for (auto choice : choices) {
        box->addItem(QStringLiteral("%1 %2").arg(choice).arg(unit), choice);
        if (choice == current)
            box->setCurrentIndex(box->count() - 1);
    }
    row.addWidget(title);
    row.addWidget(box);
    return {title, box};
}

} // namespace

CoachModeRow::CoachModeRow(CoachMode mode, double tolerance, PracticeStop stop, int testLength,
                           QWidget* parent)
    : QWidget(parent)
{
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* layout = new QHBoxLayout;
    rows->addLayout(layout);
    layout->addWidget(new QLabel(QStringLiteral("Mode"), this));
    m_modes = new QButtonGroup(this);
    const std::array<std::pair<CoachMode, QString>, 3> modes = {{
        {CoachMode::Advice, QStringLiteral("Advice")},
        {CoachMode::Practice, QStringLiteral("Practice")},
        {CoachMode::Test, QStringLiteral("Test")},
    }};
    for (const auto& [choice, name] : modes) {
        auto* button = new QRadioButton(name, this);
        button->setObjectName(QStringLiteral("Mode") + name);
        button->setChecked(choice == mode);
        m_modes->addButton(button, static_cast<int>(choice));
        layout->addWidget(button);
    }
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int id) {
        showChoices();
        emit modeChosen(static_cast<CoachMode>(id));
    });
    layout->addStretch(1);

    std::tie(m_toleranceName, m_tolerance) =
        addChoice(*layout, QStringLiteral("Tolerance"), QStringLiteral("Tolerance"),
                  QStringLiteral("Practice stops a hold that costs more"),
                  CoachModeSetting::kTolerances, tolerance, QStringLiteral("bets"));
    connect(m_tolerance, &QComboBox::activated, this,
            [this](int index) { emit toleranceChosen(m_tolerance->itemData(index).toDouble()); });
    std::tie(m_testLengthName, m_testLength) =
        addChoice(*layout, QStringLiteral("Run"), QStringLiteral("TestLength"),
                  QStringLiteral("The hands of a Test run, scored at its end"), TestScore::kLengths,
                  testLength, QStringLiteral("hands"));
    connect(m_testLength, &QComboBox::activated, this,
            [this](int index) { emit testLengthChosen(m_testLength->itemData(index).toInt()); });

    auto* stopRow = new QHBoxLayout;
    rows->addLayout(stopRow);
    auto* stopName = new QLabel(QStringLiteral("In Practice"), this);
    stopRow->addWidget(stopName);
    m_stop = new QComboBox(this);
    m_stop->setObjectName(QStringLiteral("PracticeStop"));
    m_stop->setToolTip(QStringLiteral("What stops a draw in Practice"));
    stopName->setBuddy(m_stop);
    m_stop->addItem(QStringLiteral("Stop when my hold costs more than the tolerance"),
                    int(PracticeStop::Cost));
    m_stop->addItem(QStringLiteral("Stop when I leave the card"), int(PracticeStop::Card));
    m_stop->setCurrentIndex(m_stop->findData(int(stop)));
    connect(m_stop, &QComboBox::activated, this, [this](int index) {
        showChoices();
        emit practiceStopChosen(static_cast<PracticeStop>(m_stop->itemData(index).toInt()));
    });
    stopRow->addWidget(m_stop, 1);
    showChoices();
}

void CoachModeRow::showChoices()
{
    const int mode = m_modes->checkedId();
    const bool practice = mode == int(CoachMode::Practice);
    const bool test = mode == int(CoachMode::Test);
    m_stop->setEnabled(practice);
    m_tolerance->setEnabled(practice && m_stop->currentData().toInt() == int(PracticeStop::Cost));
    m_toleranceName->setVisible(!test);
    m_tolerance->setVisible(!test);
    m_testLength->setEnabled(test);
    m_testLengthName->setVisible(test);
    m_testLength->setVisible(test);
}
