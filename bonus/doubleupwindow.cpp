/*
 * Shows the double-or-nothing gamble as a dialog and turns its buttons into calls on m_game. Both
 * call buttons end in makeCall(), which lets the game draw, shows the card and then sets which
 * buttons may still be pressed. The game object alone holds the factor, so however the dialog is
 * closed, factor() can be read afterwards.
 */
#include "bonus/doubleupwindow.h"

#include "app/buttonkey.h"
#include "app/twips.h"
#include "app/uifont.h"
#include "app/wrappingbutton.h"
#include "cards/cardname.h"

#include <QLabel>
#include <QPushButton>

// CustomizeWindowHint drops the default title bar buttons, so only the hints listed here apply.
// The picture store takes the screen's pixel ratio as it is at construction.
DoubleUpWindow::DoubleUpWindow(RandomSource& random, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_game(random), m_pictures(devicePixelRatioF())
{
    setObjectName(QStringLiteral("frmDup"));
    setWindowTitle(QStringLiteral("Double Up"));
    setFixedSize(Twips::toSize(4680, 3045));
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    setPalette(yellow);
    setAutoFillBackground(true);

    m_title = new QLabel(QStringLiteral("Double Up"), this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setFont(UiFont::sans(18, true));
    m_title->setGeometry(Twips::toRect(1440, 120, 1935, 495));

    m_card = new QPushButton(this);
    m_card->setObjectName(QStringLiteral("DUCard"));
    m_card->setGeometry(Twips::toRect(1772, 720, 1150, 1550));
    m_card->setIconSize(CardPictures::kCardSize);
    // The card only shows what was drawn; there is nothing to press.
    m_card->setFocusPolicy(Qt::NoFocus);

    m_low = new WrappingButton(QStringLiteral("&Low Card  2 - 7 Wins"), this);
    m_low->setObjectName(QStringLiteral("Low"));
    m_low->setGeometry(Twips::toRect(240, 960, 1095, 975));

    m_high = new WrappingButton(QStringLiteral("&High Card 9 - A Wins"), this);
    m_high->setObjectName(QStringLiteral("High"));
    m_high->setGeometry(Twips::toRect(3360, 960, 1095, 975));

    m_return = new QPushButton(this);
    m_return->setObjectName(QStringLiteral("RetBtn"));
    m_return->setGeometry(Twips::toRect(360, 2520, 3975, 375));

    for (QPushButton* button : {m_low, m_high, m_return})
        button->setFont(UiFont::smallBold());

    connect(m_low, &QPushButton::clicked, this, &DoubleUpWindow::Low_Click);
    connect(m_high, &QPushButton::clicked, this, &DoubleUpWindow::High_Click);
    connect(m_return, &QPushButton::clicked, this, &DoubleUpWindow::RetBtn_Click);
    // The captions' access keys need Alt; these bindings add the plain letters.
    ButtonKey::bind(QKeySequence(Qt::Key_L), m_low);
    ButtonKey::bind(QKeySequence(Qt::Key_H), m_high);
    m_low->setToolTip(QStringLiteral("Press L"));
    m_high->setToolTip(QStringLiteral("Press H"));

    // Comes last, as it works on the card and return buttons made above.
    Form_Load();
}

DoubleUpWindow::~DoubleUpWindow() = default;

void DoubleUpWindow::Form_Load()
{
    // A face-down card stands in until the first draw.
    showPicture(Card::kCardBackFile, kCardBackName);
    m_game.open();
    // The first press must be a call.
    m_return->setEnabled(false);
    m_return->setText(QString());
}

void DoubleUpWindow::Low_Click()
{
    makeCall(DoubleUpGame::Call::Low);
}

void DoubleUpWindow::High_Click()
{
    makeCall(DoubleUpGame::Call::High);
}

void DoubleUpWindow::RetBtn_Click()
{
    // Ends the dialog only; the factor has already been settled by the last call.
    accept();
}

void DoubleUpWindow::makeCall(DoubleUpGame::Call call)
{
    // DoubleUpGame::call() merely asserts this, and an assertion is gone from a release build.
    // Without the test, a call after a loss would draw again and one at the limit would double
    // past it.
    if (!m_game.canCall())
        return;
    const DoubleUpGame::Outcome outcome = m_game.call(call);
    // The plain card pictures, also on the tables whose twos or threes look different.
    showPicture(Card::pictureFileName(outcome.card), cardName(outcome.card));
    // The text follows the last call alone: after a win, then a loss, the button changes from
    // taking to returning. Setting it also renews the access key, T or T's counterpart u.
    m_return->setText(outcome.won ? QStringLiteral("&Take Doubled Winnings")
                                  : QStringLiteral("Re&turn"));
    m_return->setEnabled(true);
    // After a loss, and once the factor has reached its limit, only the return remains.
    const bool more = m_game.canCall();
    // After a first win the factor is 2 and both stay enabled; at 0 or 16384 both go grey.
    m_low->setEnabled(more);
    m_high->setEnabled(more);
}

// Changes the icon and its wording together, so that screen reader and tooltip name the card on
// show.
void DoubleUpWindow::showPicture(const QString& fileName, const QString& name)
{
    m_card->setIcon(m_pictures.picture(fileName));
    m_card->setAccessibleName(name);
    m_card->setToolTip(name);
    // Lets a test see which file the card shows.
    m_card->setProperty("pictureFile", fileName);
}
