// makeart: writes the pictures a player's installation needs, all painted in code.
//   makeart GAME_DIR IMAGES_DIR
// GAME_DIR receives the 62 card pictures; IMAGES_DIR the chest bitmap and the icons that
// the program embeds and the installation puts on the desktop (48, 128, 256 px and SVG).

#include "bonus/chestpainter.h"
#include "cards/card.h"
#include "cards/cardpainter.h"
#include "cards/cardpictures.h"
#include "gifwriter.h"
#include "iconpainter.h"
#include "palettequantizer.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <utility>

namespace {
// GIF carries no pixel density, so the pictures are written at twice the card button's
// size: sharp on a high-density screen, and CardPictures takes any picture larger than
// the button as a high-density image of it (a normal screen shows it scaled down).
constexpr qreal kPictureDensity = 2.0;

QStringList cardPictureNames()
{
    QStringList names;
    for (CardCode code = 0; code <= Card::kJoker; ++code)
        names << Card::pictureFileName(code);
    for (int suit = 0; suit < 4; ++suit)
        names << Card::pictureFileName(Card::codeOf(Card::kTwo, suit), Card::kTwo,
                                       QStringLiteral("W.gif"));
    for (int suit = 0; suit < 4; ++suit)
        names << Card::pictureFileName(Card::codeOf(Card::kThree, suit), Card::kThree,
                                       QStringLiteral("T.gif"));
    names << Card::kCardBackFile;
    return names;
}

bool fail(const QString& what)
{
    std::fprintf(stderr, "makeart: %s\n", qPrintable(what));
    return false;
}

bool writeCards(const QDir& gameDir)
{
    for (const QString& name : cardPictureNames()) {
        const QImage face = CardPainter::paint(name, CardPictures::kCardSize, kPictureDensity);
        const QString error =
            GifWriter::write(PaletteQuantizer::toIndexed8(face, 255), gameDir.filePath(name));
        if (!error.isEmpty())
            return fail(name + QStringLiteral(": ") + error);
    }
    return true;
}

bool writeImages(const QDir& imagesDir)
{
    const QString chest = imagesDir.filePath(QStringLiteral("chest.bmp"));
    if (!PaletteQuantizer::toIndexed8(ChestPainter::paint()).save(chest, "BMP"))
        return fail(QStringLiteral("cannot write ") + chest);
    // The desktop's icon theme takes these sizes and the scalable one.
    const std::pair<int, QString> icons[] = {{256, QStringLiteral("icon.png")},
                                             {128, QStringLiteral("icon-128.png")},
                                             {48, QStringLiteral("icon-48.png")}};
    for (const auto& [size, name] : icons) {
        if (!IconPainter::paint(size).save(imagesDir.filePath(name), "PNG"))
            return fail(QStringLiteral("cannot write ") + name);
    }
    if (!IconPainter::writeSvg(imagesDir.filePath(QStringLiteral("icon.svg"))))
        return fail(QStringLiteral("cannot write icon.svg"));
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    // The painters need fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: makeart GAME_DIR IMAGES_DIR\n");
        return 2;
    }
    const QDir gameDir(arguments[1]);
    const QDir imagesDir(arguments[2]);
    if (!QDir().mkpath(gameDir.path()) || !QDir().mkpath(imagesDir.path()))
        return fail(QStringLiteral("cannot create the output folders")) ? 0 : 1;
    return writeCards(gameDir) && writeImages(imagesDir) ? 0 : 1;
}
