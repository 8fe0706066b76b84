#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

// The pictures embedded in the program, as a test linking the windows library sees them.
class TestEmbeddedImages : public QObject
{
    Q_OBJECT

private slots:
    // The Treasure Hunt's chest: a 32 x 32, 256-colour bitmap, a real picture rather than
    // a blank, on the window's blue.
    void chestIsA256ColourBitmap()
    {
        QFile file(QStringLiteral(":/images/chest.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Headers, a full 256-entry palette and one byte a pixel.
        QCOMPARE(bytes.size(), 14 + 40 + 256 * 4 + 32 * 32);

        const QImage chest = QImage::fromData(bytes, "BMP");
        QCOMPARE(chest.size(), QSize(32, 32));
        QCOMPARE(chest.format(), QImage::Format_Indexed8);
        QCOMPARE(chest.colorCount(), 256);
        QSet<QRgb> used;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                used.insert(chest.pixel(x, y));
        QVERIFY(used.size() > 8);
        QCOMPARE(chest.pixelColor(0, 0), QColor(0, 0, 192));
    }

    void iconIsEmbedded()
    {
        const QImage icon(QStringLiteral(":/images/icon.png"));
        QCOMPARE(icon.size(), QSize(256, 256));
        QVERIFY(icon.hasAlphaChannel());
    }
};

QTEST_MAIN(TestEmbeddedImages)
#include "test_embeddedimages.moc"
