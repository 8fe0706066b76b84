#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The icons the installation puts into the desktop's icon theme: each PNG of its size,
// and the scalable one drawing the same picture as the PNGs.
class TestIconFiles : public QObject
{
    Q_OBJECT

    static QString iconPath(const QString& name)
    {
        return QDir(QStringLiteral(VP_IMAGES_DIR)).filePath(name);
    }

    // The share of pixels whose colour or alpha differs by more than `tolerance`.
    static double differingShare(const QImage& a, const QImage& b, int tolerance)
    {
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                if (std::abs(p.red() - q.red()) > tolerance ||
                    std::abs(p.green() - q.green()) > tolerance ||
                    std::abs(p.blue() - q.blue()) > tolerance ||
                    std::abs(p.alpha() - q.alpha()) > tolerance)
                    ++differing;
            }
        }
        return double(differing) / (a.width() * a.height());
    }

private slots:
    void pngOfEachSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::newRow("48") << "icon-48.png" << 48;
        QTest::newRow("128") << "icon-128.png" << 128;
        QTest::newRow("256") << "icon.png" << 256;
    }
    void pngOfEachSize()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        const QImage icon(iconPath(name));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        // Transparent around the fan, painted in the middle.
        QCOMPARE(icon.pixelColor(size - 1, 0).alpha(), 0);
        QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
    }

    void scalableIconDrawsTheSamePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::newRow("at 48") << "icon-48.png" << 48;
        QTest::newRow("at 256") << "icon.png" << 256;
    }
    void scalableIconDrawsTheSamePicture()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QSvgRenderer svg(iconPath(QStringLiteral("icon.svg")));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, 256, 256));

        QImage drawn(size, size, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        const QImage png = QImage(iconPath(name)).convertToFormat(QImage::Format_ARGB32);
        // Both come from one painter; only the edges' antialiasing may differ a little.
        QVERIFY2(differingShare(drawn, png, 48) < 0.01,
                 qPrintable(QString::number(differingShare(drawn, png, 48))));
    }
};

QTEST_MAIN(TestIconFiles)
#include "test_iconfiles.moc"
