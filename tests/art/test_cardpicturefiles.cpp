#include "cards/card.h"
#include "cards/cardpainter.h"
#include "cards/cardpictures.h"
#include "cards/suit.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The card pictures that the build writes into the game folder, checked against the
// painter that the game also uses for a missing file.
class TestCardPictureFiles : public QObject
{
    Q_OBJECT

    // The files are written at twice the card button's size, for high-density screens.
    static constexpr qreal kDensity = 2.0;

    static QString path(const QString& name) { return QDir(VP_GAME_DIR).filePath(name); }

    static QStringList allNames()
    {
        QStringList names;
        for (int code = 0; code <= 52; ++code)
            names << QString::number(code) + QStringLiteral(".gif");
        for (const char* name : {"1W.gif", "14W.gif", "27W.gif", "40W.gif", "2T.gif", "15T.gif",
                                 "28T.gif", "41T.gif", "bb.gif"})
            names << QString::fromLatin1(name);
        return names;
    }

    struct Difference
    {
        int differing = 0; // pixels visibly apart: another colour, or clear against solid
        double mean = 0;   // mean channel difference over the solid pixels
    };

    // How far the file is from the painted face, after the same cut-off of the painter's
    // soft edge that the file's single transparent colour makes.
    static Difference difference(const QImage& fileImage, const QImage& painted)
    {
        const QImage a = fileImage.convertToFormat(QImage::Format_ARGB32);
        const QImage b = painted.convertToFormat(QImage::Format_ARGB32);
        Difference result;
        qint64 sum = 0;
        qint64 solid = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                const bool clearA = qAlpha(lineA[x]) < 128;
                const bool clearB = qAlpha(lineB[x]) < 128;
                if (clearA != clearB) {
                    ++result.differing;
                    continue;
                }
                if (clearA)
                    continue;
                const int d = std::max({std::abs(qRed(lineA[x]) - qRed(lineB[x])),
                                        std::abs(qGreen(lineA[x]) - qGreen(lineB[x])),
                                        std::abs(qBlue(lineA[x]) - qBlue(lineB[x]))});
                sum += d;
                ++solid;
                if (d > 40)
                    ++result.differing;
            }
        }
        result.mean = solid ? double(sum) / solid : 0;
        return result;
    }

private slots:
    // Every picture the tables and the Double Up window open by name is a real GIF of the
    // card at high density, and shows what the game would draw if the file were missing:
    // a stale or foreign file differs by whole pips and letters.
    void fileShowsThePaintedFace_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : allNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void fileShowsThePaintedFace()
    {
        QFETCH(QString, name);
        QImageReader reader(path(name));
        QCOMPARE(reader.format(), QByteArray("gif"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(154, 206)); // 77 x 103, twice
        QVERIFY(image.colorCount() <= 256);

        const Difference d =
            difference(image, CardPainter::paint(name, CardPictures::kCardSize, kDensity));
        // Quantization moves a colour by a few levels at most; 0.1% of the pixels is
        // about 30, far fewer than the smallest pip.
        QVERIFY2(d.differing <= image.width() * image.height() / 1000,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(d.differing)));
        QVERIFY2(d.mean < 1.5, qPrintable(QStringLiteral("mean difference %1").arg(d.mean)));
    }

    // No two pictures alike: a Deuces Wild Two differs from the plain Two, and so on.
    void picturesAllDiffer()
    {
        const QStringList names = allNames();
        QCOMPARE(names.size(), 62);
        QList<QImage> images;
        for (const QString& name : names)
            images << QImage(path(name)).convertToFormat(QImage::Format_ARGB32);
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j)
                QVERIFY2(images[i] != images[j], qPrintable(names[i] + " == " + names[j]));
    }

    // The picture cache shows each card at the button's size: a file written at twice that
    // size, and a face painted for a screen of twice the density, keep all their pixels
    // and are drawn at the ratio, not at twice the size.
    void cacheShowsPicturesAtTheCardSize_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<qreal>("screenRatio");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("pictureRatio");

        QTest::newRow("a file on an ordinary screen") << true << 1.0 << "0.gif" << 2.0;
        QTest::newRow("a file on a dense screen") << true << 2.0 << "27W.gif" << 2.0;
        QTest::newRow("the card back from its file") << true << 1.0 << "bb.gif" << 2.0;
        QTest::newRow("a missing file, ordinary screen") << false << 1.0 << "41T.gif" << 1.0;
        QTest::newRow("a missing file, dense screen") << false << 2.0 << "52.gif" << 2.0;
    }
    void cacheShowsPicturesAtTheCardSize()
    {
        QFETCH(bool, fromFile);
        QFETCH(qreal, screenRatio);
        QFETCH(QString, name);
        QFETCH(qreal, pictureRatio);

        // The cache reads by bare name from the working directory, as the game does.
        QTemporaryDir empty;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(fromFile ? QStringLiteral(VP_GAME_DIR) : empty.path()));
        CardPictures pictures(screenRatio);
        const QPixmap picture = pictures.picture(name);
        QDir::setCurrent(before);

        QCOMPARE(picture.devicePixelRatio(), pictureRatio);
        QCOMPARE(picture.size(), QSize(77, 103) * pictureRatio);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(77, 103));
    }

    // A per-user game folder holds only the player's files: the cache finds the pictures in
    // the installed folder that the launcher names, after the working directory, where a
    // link an older launcher left dangling counts as no file.
    void cacheFindsTheInstalledPictures_data()
    {
        QTest::addColumn<QString>("inWorkingDirectory"); // "" nothing, "copy", "dangling link"
        QTest::addColumn<bool>("folderNamed");
        QTest::addColumn<QString>("shown"); // the file shown, "" for the painted face

        QTest::newRow("the installed folder's file") << "" << true << "bb.gif";
        QTest::newRow("the working directory's file first") << "copy" << true << "0.gif";
        QTest::newRow("a dangling link passed over") << "dangling link" << true << "bb.gif";
        QTest::newRow("no folder named: painted") << "" << false << "";
    }
    void cacheFindsTheInstalledPictures()
    {
        QFETCH(QString, inWorkingDirectory);
        QFETCH(bool, folderNamed);
        QFETCH(QString, shown);

        QTemporaryDir here;
        const QString name = here.filePath(QStringLiteral("bb.gif"));
        if (inWorkingDirectory == QLatin1String("copy"))
            QVERIFY(QFile::copy(path(QStringLiteral("0.gif")), name));
        else if (inWorkingDirectory == QLatin1String("dangling link"))
            QVERIFY(QFile::link(here.filePath(QStringLiteral("gone/bb.gif")), name));
        if (folderNamed)
            qputenv("VANDPOKER_FILES", VP_GAME_DIR);
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        const QImage picture = CardPictures().picture(QStringLiteral("bb.gif")).toImage();
        QDir::setCurrent(before);
        qunsetenv("VANDPOKER_FILES");

        QImage expected = shown.isEmpty() ? CardPainter::paint(QStringLiteral("bb.gif"),
                                                               CardPictures::kCardSize, 1.0)
                                          : QImage(path(shown));
        expected.setDevicePixelRatio(qreal(expected.width()) / CardPictures::kCardSize.width());
        QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // The suit that an index shows is red exactly when the mapping says so, and the four
    // suits are four different marks.
    void suitColoursFollowTheMapping()
    {
        QList<QImage> aces;
        for (int suit = 0; suit < 4; ++suit) {
            const QString name = Card::pictureFileName(Card::codeOf(Card::kAce, suit));
            const QImage ace = CardPainter::paint(name, CardPictures::kCardSize, 1.0);
            const QColor centre = ace.pixelColor(ace.width() / 2, ace.height() / 2);
            const bool red = centre.red() > 150 && centre.green() < 80;
            const bool dark = centre.value() < 80;
            QVERIFY2(isRed(suitOfIndex(suit)) ? red : dark, qPrintable(name));
            aces << ace;
        }
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                QVERIFY(aces[i] != aces[j]);
        QCOMPARE(isRed(suitOfIndex(0)) + isRed(suitOfIndex(1)) + isRed(suitOfIndex(2)) +
                     isRed(suitOfIndex(3)),
                 2);
    }
};

QTEST_MAIN(TestCardPictureFiles)
#include "test_cardpicturefiles.moc"
