#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

// The bell that a table rings on every win, as the build synthesized it.
class TestBell : public QObject
{
    Q_OBJECT

private slots:
    // 16-bit PCM WAV, about half a second, loud enough to hear but never clipped, and
    // starting and ending at silence so that neither end clicks.
    void bellIsAShortCleanChime()
    {
        SF_INFO info{};
        SNDFILE* file = sf_open(VP_GAME_DIR "/bell.wav", SFM_READ, &info);
        QVERIFY2(file, sf_strerror(nullptr));
        std::vector<short> samples(size_t(info.frames) * info.channels);
        const sf_count_t read = sf_read_short(file, samples.data(), sf_count_t(samples.size()));
        sf_close(file);

        QCOMPARE(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
        QCOMPARE(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
        QCOMPARE(read, sf_count_t(samples.size()));
        const double seconds = double(info.frames) / info.samplerate;
        QVERIFY2(seconds >= 0.3 && seconds <= 1.0, qPrintable(QString::number(seconds)));

        int peak = 0;
        for (const short sample : samples)
            peak = std::max(peak, std::abs(int(sample)));
        QVERIFY2(peak < 32767 && peak > 32767 / 4, qPrintable(QString::number(peak)));
        QVERIFY(std::abs(int(samples.front())) < 100);
        QVERIFY(std::abs(int(samples.back())) < 100);
    }
};

QTEST_GUILESS_MAIN(TestBell)
#include "test_bell.moc"
