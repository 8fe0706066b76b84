/*
 * Lays out a status line, a score panel and a chart once, then changes only their texts, fonts and
 * visibility. The panel starts hidden: showScore() fills and shows it, showRun() and
 * showUnscored() hide it, and showWaiting() changes the line alone, so a score on show stays there
 * until the next run reports. The chart is fed separately through showRuns(), so a newly finished
 * run appears in it only when the caller passes the list again.
 */
#include "coach/testpage.h"

#include "coach/coachtext.h"
#include "coach/testchart.h"
#include "coach/testgrade.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace {

// "≤ 0.001", "> 0.05": a band's edge as the panel shows it beside its grade.
QString shortBand(std::size_t band)
{
    // The last band has no edge of its own, its limit being infinite, so it borrows the one
    // before: band 0 gives "≤ 0.001", band 5 gives "> 0.05".
    const auto& bands = TestGrade::bands();
    if (band + 1 < bands.size())
        return QStringLiteral("\u2264 %1").arg(bands[band].most);
    return QStringLiteral("> %1").arg(bands[band - 1].most);
}

QLabel* named(QLabel* label, const QString& name)
{
    // Hands the label back so that it can be created, named and stored in one expression.
    label->setObjectName(name);
    return label;
}

} // namespace

TestPage::TestPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TestPage"));
    setAccessibleName(QStringLiteral("Test"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 4, 8, 2);
    page->setSpacing(4);
    m_line = named(new QLabel(this), QStringLiteral("TestRunLine"));
    m_line->setWordWrap(true);
    page->addWidget(m_line);

    // The figures two by two, then the grade with the bands beside it: short enough for the
    // chart below in a window as tall as the table.
    m_score = new QFrame(this);
    m_score->setObjectName(QStringLiteral("TestScore"));
    m_score->setAccessibleName(QStringLiteral("Test score"));
    auto* panel = new QGridLayout(m_score);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setVerticalSpacing(1);
    panel->setHorizontalSpacing(12);
    // The order is shared with showScore(), which fills the figures by index. The grade has to
    // stay last, since the bold font and the place of the bands below rely on it.
    const std::array<std::pair<QString, QString>, kFigureRows> rows = {{
        {QStringLiteral("Hands"), QStringLiteral("TestHands")},
        {QStringLiteral("Mistakes"), QStringLiteral("TestMistakes")},
        {QStringLiteral("Accuracy"), QStringLiteral("TestAccuracy")},
        {QStringLiteral("Cost per hand"), QStringLiteral("TestCostPerHand")},
        {QStringLiteral("Your holds return"), QStringLiteral("TestPlayed")},
        {QStringLiteral("Best play returns"), QStringLiteral("TestBest")},
        {QStringLiteral("Grade"), QStringLiteral("TestGrade")},
    }};
    for (std::size_t row = 0; row < kFigureRows; ++row) {
        const auto& [title, name] = rows[row];
        const int line = int(row / 2);
        const int column = int(row % 2) * 2;
        panel->addWidget(new QLabel(title, m_score), line, column);
        m_figures[row] = named(new QLabel(m_score), name);
        m_figures[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The title is a separate label, so the figure carries it as a description for screen
        // readers.
        m_figures[row]->setAccessibleDescription(title);
        panel->addWidget(m_figures[row], line, column + 1);
    }
    QFont bold = m_figures.back()->font();
    bold.setBold(true);
    m_figures.back()->setFont(bold);
    // Both figure columns take the spare width equally, which keeps the two halves of the panel
    // aligned.
    panel->setColumnStretch(1, 1);
    panel->setColumnStretch(3, 1);

    // Beside the grade, its bands in bets a hand, the run's own in bold, a line of their own.
    auto* bands = new QHBoxLayout;
    bands->setSpacing(10);
    // Label i stands for TestGrade::bands()[i]; showScore() uses the same index to find the run's
    // own band.
    for (std::size_t band = 0; band < m_bands.size(); ++band) {
        const TestGrade::Band& shown = TestGrade::bands()[band];
        m_bands[band] = named(new QLabel(shown.grade + u' ' + shortBand(band), m_score),
                              QStringLiteral("TestBand") + QString::number(band));
        m_bands[band]->setToolTip(TestGrade::bandText(shown));
        bands->addWidget(m_bands[band]);
    }
    bands->addStretch(1);
    const int gradeLine = int(kFigureRows / 2);
    panel->addWidget(new QLabel(QStringLiteral("Its bands, bets a hand:"), m_score), gradeLine, 2,
                     1, 2);
    panel->addLayout(bands, gradeLine + 1, 0, 1, 4);
    page->addWidget(m_score);
    m_score->hide();

    m_chart = new TestChart(this);
    m_chart->setMinimumHeight(90);
    // The stretch gives the chart the height that the line and the panel leave over.
    page->addWidget(m_chart, 1);
}

void TestPage::showWaiting(int length)
{
    m_line->setText(
        QStringLiteral("The next hand dealt in Test starts a run of %1 hands.").arg(length));
}

void TestPage::showRun(const TestScore& run)
{
    m_score->hide();
    m_line->setText(QStringLiteral("Test run: %1 of %2 hands.")
                        .arg(QString::number(run.figures.hands), QString::number(run.length)));
}

void TestPage::showScore(const TestScore& score)
{
    const CoachFigures& figures = score.figures;
    // All three values go into one arg() call, so a percent sign within one of them is not taken
    // for a place marker.
    m_line->setText(QStringLiteral("Test run of %1 hands scored, %2 strategy: grade %3.")
                        .arg(QString::number(score.length), score.tier, score.grade()));
    m_figures[0]->setText(QString::number(figures.hands));
    m_figures[1]->setText(QString::number(figures.mistakes));
    m_figures[2]->setText(CoachText::percent(figures.accuracy()));
    m_figures[3]->setText(CoachText::bets(score.costPerHand()) + QStringLiteral(" bets"));
    m_figures[4]->setText(CoachText::percent(figures.playedReturn()));
    m_figures[5]->setText(CoachText::percent(figures.bestReturn()));
    m_figures[6]->setText(score.grade());
    for (std::size_t band = 0; band < m_bands.size(); ++band) {
        QFont font = m_bands[band]->font();
        // Set for each band, not just the matching one, so that the bold of an earlier score is
        // cleared.
        font.setBold(TestGrade::bands()[band].grade == score.grade());
        m_bands[band]->setFont(font);
    }
    m_score->show();
}

void TestPage::showUnscored(const QString& line)
{
    m_score->hide();
    m_line->setText(line);
}

void TestPage::showRuns(const std::vector<TestScore>& runs)
{
    m_chart->showRuns(runs);
}
