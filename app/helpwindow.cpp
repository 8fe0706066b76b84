#include "app/helpwindow.h"

#include "app/gamefiles.h"
#include "app/twips.h"
#include "app/uifont.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace {
struct HelpLine
{
    const char* text;
    TwipsRect rect;
    bool heading;
    bool centred = false; // the headings and the last line stand in the page's middle
};

// In Liberation Sans two lines run past the boxes they were first given: the bonus line is
// as wide as the lines above it, and the centred readme line grows on both sides.
// clang-format off
const std::array<HelpLine, 21> kLines = {{
    {"Main Menu", {2903, 0, 975, 255}, true, true},
    {"Play Settings: Sets the bet amount allowed, from Play Settings * 1 to Play Settings * 20.", {120, 360, 6375, 255}, false},
    {"Clear: Clears the Win/Loss Amount in the Main Menu.", {120, 600, 6375, 255}, false},
    {"Exit: Exits from Main Menu and stores essential information.  Windows X Button Same.", {120, 840, 6375, 255}, false},
    {"Status Bar: Clicking toggles between Double Up Enabled and Double Up Not Enabled.", {120, 1080, 6375, 255}, false},
    {"Games", {3083, 1440, 615, 255}, true, true},
    {"Purchase: Buys Credits and transfers to Credit Box.  Required for game to deal hand.", {120, 1800, 6495, 255}, false},
    {"BetUp: Increases the Bet by the amount selected in the Main Menu Play Settings", {120, 2040, 6495, 255}, false},
    {"BetDn: Decreases the Bet by the amount selected in the Main Menu Play Settings", {120, 2280, 6495, 255}, false},
    {"Exit: Quits game and returns to Main Menu", {120, 2520, 6495, 255}, false},
    {"Deal: Deals a hand only if there are enough Credits purchased.", {120, 2760, 6495, 255}, false},
    {"Cash Out: Transfers unused Credits to Winnings, and recalculates Win/Loss Amounts", {120, 3000, 6495, 255}, false},
    {"Draw: Draws new cards.  Cards can be kept by clicking the card.  'Held' shows over card.", {120, 3240, 6495, 255}, false},
    {"Stand: Does not draw new cards.  Allows players to keep the five existing cards.", {120, 3480, 6495, 255}, false},
    {"Double Up: Allows player to bet double or nothing on win.  No limit to amount of doubling.", {120, 3720, 6495, 255}, false},
    {"Take Score: If Double Up enabled, allows player to take winnings instead of doubling up.", {120, 3960, 6495, 255}, false},
    {"Double Up", {2903, 4320, 975, 255}, true, true},
    {"Player chooses either Low (2-7) or High (9-A).  If card dealt matches, then win doubled.", {120, 4680, 6375, 255}, false},
    {"Treasure Trips Bonus", {2423, 5040, 1935, 255}, true, true},
    {"Player selects treasure from three chest.  Amount of bonus shown.  Click Button to return", {120, 5400, 6495, 255}, false},
    {"Full Help Details in File  'VPReadme.txt'", {1763, 5640, 3255, 255}, false, true},
}};
// The coach's section, below the bonus and above the readme's line, which moves down with
// the OK button and the page's foot by its height.
constexpr int kCoachTop = 5760;  // the heading, spaced as the others are
constexpr int kCoachText = 6120; // its first line
constexpr int kLineStep = 240;
constexpr int kReadmeTop = 5640; // the readme's line as the page had it
const std::array<const char*, 7> kCoachLines = {{
    "Coach",
    "Coach: F2 at a table (or the status bar's last panel).  The value of every hold, best first.",
    "Modes: Advice shows the best holds; Practice stops a hold that costs over the Tolerance.",
    "Test shows all after the draw.  Strategy tab: the card of a tier, each rule's example, words.",
    "Export writes the card to print (With figures: its analysis) or as text for vpcalc.",
    "Paytable, Hands: what a round pays and plays.  Drill (F3): mistakes, close calls, any hand.",
    "vpcalc strategy GAME --tier T prints a card; vpcalc paytables names the schedules.",
}};
constexpr int kCoachHeight = kCoachText + int(kCoachLines.size() - 1) * kLineStep - kReadmeTop;
// clang-format on
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Vandrel Poker Help"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(Twips::toSize(6825, 6330 + kCoachHeight));
    setFont(UiFont::sans(8.25, false));

    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    for (std::size_t i = 0; i < kLines.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(kLines[i].text), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        TwipsRect rect = kLines[i].rect;
        if (rect.top >= kReadmeTop) // the readme's line, below the coach's section
            rect.top += kCoachHeight;
        label->setGeometry(Twips::toRect(rect));
        if (kLines[i].heading)
            label->setFont(UiFont::sans(8.25, true));
        if (kLines[i].centred)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    for (std::size_t i = 0; i < kCoachLines.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(kCoachLines[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(kLines.size() + i + 1));
        const bool heading = i == 0;
        label->setGeometry(Twips::toRect(heading ? 2903 : 120,
                                         heading ? kCoachTop : kCoachText + int(i - 1) * kLineStep,
                                         heading ? 975 : 6585, 255));
        if (heading) {
            label->setFont(UiFont::sans(8.25, true));
            label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
    // The readme's line names a bare file; where the game found it tells the player where
    // to look, when the game folder holds only the player's own files.
    const QFileInfo readme(GameFiles::path(QStringLiteral("VPReadme.txt")));
    if (readme.isFile())
        findChild<QLabel*>(QStringLiteral("Label21"))->setToolTip(readme.canonicalFilePath());

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(Twips::toRect(3105, 5880 + kCoachHeight, 615, 375));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
