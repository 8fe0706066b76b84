#include "coach/coachmoderow.h"

#include "coach/testscore.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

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

CoachModeRow::CoachModeRow(CoachMode mode, double tolerance, int testLength, QWidget* parent)
    : QWidget(parent)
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
        m_modes->addButton(button, static_cast<int>(choice));
        layout->addWidget(button);
    }
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int id) {
        const auto chosen = static_cast<CoachMode>(id);
        showChoicesOf(chosen);
        emit modeChosen(chosen);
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
    showChoicesOf(mode);
}

void CoachModeRow::showChoicesOf(CoachMode mode)
{
    m_tolerance->setEnabled(mode == CoachMode::Practice);
    const bool test = mode == CoachMode::Test;
    m_toleranceName->setVisible(!test);
    m_tolerance->setVisible(!test);
    m_testLength->setEnabled(test);
    m_testLengthName->setVisible(test);
    m_testLength->setVisible(test);
}
