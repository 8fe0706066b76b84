/*
 * Builds a row of radio buttons for the mode and a list for the tolerance, set to the values
 * given, and passes the user's choices on as signals. The row stores neither choice in a field of
 * its own: the buttons and the list hold them. The list can be used only while Practice is chosen.
 */
#include "coach/coachmoderow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <array>
#include <utility>

CoachModeRow::CoachModeRow(CoachMode mode, double tolerance, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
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
        // The mode's own number is the button's id, which the slot below casts back.
        m_modes->addButton(button, static_cast<int>(choice));
        layout->addWidget(button);
    }
    // idClicked comes from the user's clicks, not from setChecked, so restoring the mode emits
    // nothing. That also lets the lambda use m_tolerance, which is created further down.
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int id) {
        const auto chosen = static_cast<CoachMode>(id);
        m_tolerance->setEnabled(chosen == CoachMode::Practice);
        emit modeChosen(chosen);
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
        // Compared exactly, so the caller passes one of kTolerances; with another value the first
        // entry stays selected.
        if (choice == tolerance)
            m_tolerance->setCurrentIndex(m_tolerance->count() - 1);
    }
    m_tolerance->setEnabled(mode == CoachMode::Practice);
    // activated, unlike currentIndexChanged, is not emitted by setCurrentIndex above.
    connect(m_tolerance, &QComboBox::activated, this,
            [this](int index) { emit toleranceChosen(m_tolerance->itemData(index).toDouble()); });
    layout->addWidget(m_tolerance);
}
