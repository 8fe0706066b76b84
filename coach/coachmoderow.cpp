#include "coach/coachmoderow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

CoachModeRow::CoachModeRow(CoachMode mode, double tolerance, PracticeStop stop, QWidget* parent)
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
        enableChoices();
        emit modeChosen(static_cast<CoachMode>(id));
    });
    layout->addStretch(1);

    auto* toleranceName = new QLabel(QStringLiteral("Tolerance"), this);
    layout->addWidget(toleranceName);
    m_tolerance = new QComboBox(this);
    m_tolerance->setObjectName(QStringLiteral("Tolerance"));
    m_tolerance->setToolTip(QStringLiteral("Practice stops a hold that costs more"));
    toleranceName->setBuddy(m_tolerance);
    for (double choice : CoachModeSetting::kTolerances) {
        m_tolerance->addItem(QStringLiteral("%1 bets").arg(choice), choice);
        if (choice == tolerance)
            m_tolerance->setCurrentIndex(m_tolerance->count() - 1);
    }
    connect(m_tolerance, &QComboBox::activated, this,
            [this](int index) { emit toleranceChosen(m_tolerance->itemData(index).toDouble()); });
    layout->addWidget(m_tolerance);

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
        enableChoices();
        emit practiceStopChosen(static_cast<PracticeStop>(m_stop->itemData(index).toInt()));
    });
    stopRow->addWidget(m_stop, 1);
    enableChoices();
}

void CoachModeRow::enableChoices()
{
    const bool practice = m_modes->checkedId() == int(CoachMode::Practice);
    m_stop->setEnabled(practice);
    m_tolerance->setEnabled(practice && m_stop->currentData().toInt() == int(PracticeStop::Cost));
}
