/*
 * Shows the three-chest bonus round as a dialog around one TreasureHunt. The three chest buttons
 * share the slot Tr_Click(), which makes the single pick, shows the bonus, disables the chests and
 * brings up the button that ends the dialog. The money stays in m_hunt, so bonus() gives the right
 * sum whether or not a chest was opened.
 */
#include "bonus/treasurehuntwindow.h"

#include "app/buttonkey.h"
#include "app/moneyformat.h"
#include "app/twips.h"
#include "app/uifont.h"
#include "bonus/chestpainter.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The leading colon makes this a path into Qt's compiled-in resources, not the disk.
const QString kChestResource = QStringLiteral(":/images/chest.bmp");

// Prefers the picture from the resources and paints one when it is absent or cannot be decoded. A
// QPixmap needs a running QGuiApplication, so the picture is made on demand and not as a constant
// beside the path.
QPixmap chestPicture()
{
    if (QFile::exists(kChestResource)) {
        const QPixmap picture(kChestResource);
        // A file that exists may still fail to load, which leaves a null pixmap.
        if (!picture.isNull())
            return picture;
    }
    return QPixmap::fromImage(ChestPainter::paint());
}
} // namespace

TreasureHuntWindow::TreasureHuntWindow(Money stake, RandomSource& random, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_hunt(stake, random)
{
    setObjectName(QStringLiteral("TrTrip"));
    setWindowTitle(QStringLiteral("Treasure Hunt"));
    setFixedSize(Twips::toSize(3180, 2865));
    QPalette blue = palette();
    // The same blue as ChestPainter::kBackground, on which the painted chest is opaque; change the
    // two together.
    blue.setColor(QPalette::Window, QColor(0, 0, 192));
    setPalette(blue);
    setAutoFillBackground(true);

    // Light lettering, so the texts read on the dark blue.
    QPalette lettering = blue;
    // QLabel draws its text in the WindowText role.
    lettering.setColor(QPalette::WindowText, Qt::white);

    m_title = new QLabel(QStringLiteral("Treasure Hunt"), this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setFont(UiFont::sans(18, true));
    m_title->setPalette(lettering);
    m_title->setGeometry(Twips::toRect(323, 120, 2535, 375));

    m_instruction = new QLabel(QStringLiteral("Select Your Bonus Treasure"), this);
    m_instruction->setObjectName(QStringLiteral("Label2"));
    m_instruction->setFont(UiFont::smallBold());
    m_instruction->setPalette(lettering);
    m_instruction->setGeometry(Twips::toRect(383, 600, 2415, 255));

    // The chests keep their picture once the pick has disabled them.
    const QPixmap picture = chestPicture();
    QIcon chest(picture);
    // Without a pixmap for the disabled state, Qt would derive a greyed one from the normal
    // picture.
    chest.addPixmap(picture, QIcon::Disabled);
    const std::array<TwipsRect, 3> chestRects{{
        {383, 1320, 495, 615},
        {1343, 960, 495, 615}, // the middle chest stands higher
        {2303, 1320, 495, 615},
    }};
    // The index counts from 0, but names and keys count from 1: index 0 becomes Tr1 and is opened
    // with the key 1.
    for (std::size_t i = 0; i < m_chests.size(); ++i) {
        QPushButton* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Tr%1").arg(i + 1));
        button->setGeometry(Twips::toRect(chestRects[i]));
        button->setIcon(chest);
        button->setIconSize(QSize(32, 32));
        const QString number = QString::number(i + 1);
        button->setAccessibleName(QStringLiteral("Treasure chest %1").arg(number));
        // arg() replaces both %1 marks with the same number, as in "Treasure chest 2: press 2 to
        // open".
        button->setToolTip(QStringLiteral("Treasure chest %1: press %1 to open").arg(number));
        ButtonKey::bind(QKeySequence(number), button);
        // Which chest is picked makes no difference to the draw.
        connect(button, &QPushButton::clicked, this, &TreasureHuntWindow::Tr_Click);
        // Kept so that Tr_Click() can disable all three; the dialog owns the buttons as their
        // parent.
        m_chests[i] = button;
    }

    m_pay = new QLineEdit(this);
    m_pay->setObjectName(QStringLiteral("TrPay"));
    m_pay->setReadOnly(true);
    // Only shows the bonus: no caret, no selection.
    m_pay->setFocusPolicy(Qt::NoFocus);
    m_pay->setFont(UiFont::smallBold());
    QPalette greenOnBlack = m_pay->palette();
    greenOnBlack.setColor(QPalette::Base, Qt::black);
    greenOnBlack.setColor(QPalette::Text, QColor(0, 255, 0));
    m_pay->setPalette(greenOnBlack);
    m_pay->setGeometry(Twips::toRect(1103, 1680, 975, 285));
    m_pay->setAccessibleName(QStringLiteral("Bonus"));

    m_close = new QPushButton(QStringLiteral("&Open Chest"), this);
    m_close->setObjectName(QStringLiteral("TClose"));
    m_close->setFont(UiFont::smallBold());
    m_close->setGeometry(Twips::toRect(983, 2160, 1215, 255));
    connect(m_close, &QPushButton::clicked, this, &TreasureHuntWindow::TClose_Click);

    // Hides the closing button, so it has to follow that button's creation.
    Form_Load();
}

TreasureHuntWindow::~TreasureHuntWindow() = default;

void TreasureHuntWindow::Form_Load()
{
    // Before a pick the only way on is a chest.
    m_close->setVisible(false);
}

void TreasureHuntWindow::Tr_Click()
{
    // TreasureHunt::pick() only asserts this. A second pick would multiply the bonus already won,
    // not the stake.
    if (m_hunt.picked())
        return;
    // The program's one generator was seeded from the system's entropy at start-up; it is
    // not re-seeded here, so picks in the same clock tick still differ.
    const TreasureHunt::Outcome outcome = m_hunt.pick();
    m_pay->setText(MoneyFormat::format(outcome.bonus, MoneyFormat::kThousands));
    // All three go, not just the one pressed, since the hunt allows one pick.
    for (QPushButton* chest : m_chests)
        chest->setEnabled(false);
    m_close->setVisible(true);
    // A disabled chest cannot keep the keyboard focus, so it is handed to the one button left to
    // press.
    m_close->setFocus();
}

void TreasureHuntWindow::TClose_Click()
{
    // The bonus was fixed by the pick; this only ends the dialog.
    accept();
}
