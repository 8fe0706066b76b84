#include "table/bell.h"

#include <QDir>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

// The bell that a table rings on every win, as the build synthesized it, and as the table
// plays it.
class TestBell : public QObject
{
    Q_OBJECT

    static QString bellFile() { return QDir(QStringLiteral(VP_GAME_DIR)).filePath("bell.wav"); }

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

    // The bell opens the file it is given, by its full path, and loads it as a sound.
    void opensItsFile()
    {
        Bell bell(bellFile());
        QVERIFY(bell.isOpen());
        const QSoundEffect* sound = bell.sound();
        QVERIFY(sound);
        QCOMPARE(sound->source(), QUrl::fromLocalFile(QFileInfo(bellFile()).absoluteFilePath()));
        QTRY_COMPARE(sound->status(), QSoundEffect::Ready);
        QVERIFY(!sound->isPlaying());
    }

    // Without a bell in the working directory, the table's bell is the one in the installed
    // folder that the launcher names; one in the working directory comes first.
    void findsTheInstalledBell_data()
    {
        QTest::addColumn<bool>("inWorkingDirectory");
        QTest::newRow("the installed folder's bell") << false;
        QTest::newRow("the working directory's bell first") << true;
    }
    void findsTheInstalledBell()
    {
        QFETCH(bool, inWorkingDirectory);
        QTemporaryDir here;
        const QString local = here.filePath(QStringLiteral("bell.wav"));
        if (inWorkingDirectory)
            QVERIFY(QFile::copy(bellFile(), local));
        qputenv("VANDPOKER_FILES", VP_GAME_DIR);
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        const Bell bell;
        QDir::setCurrent(before);
        qunsetenv("VANDPOKER_FILES");

        QVERIFY(bell.isOpen());
        QCOMPARE(bell.sound()->source(),
                 QUrl::fromLocalFile(
                     QFileInfo(inWorkingDirectory ? local : bellFile()).absoluteFilePath()));
        // Loaded before it goes: the audio library's loader must not be left mid-way, whose
        // leftovers the leak check of the sanitizer tree reports at exit.
        QTRY_COMPARE(bell.sound()->status(), QSoundEffect::Ready);
    }

    // A ring plays the bell once; a second one while it sounds starts it again from its
    // beginning, rather than letting the first run on.
    void ringPlaysAndASecondRingRestarts()
    {
        Bell bell(bellFile());
        const QSoundEffect* sound = bell.sound();
        QTRY_COMPARE(sound->status(), QSoundEffect::Ready);
        bell.ring();
        QVERIFY(sound->isPlaying());
        QCOMPARE(sound->loopsRemaining(), 1);

        QSignalSpy playing(sound, &QSoundEffect::playingChanged);
        bell.ring();
        QCOMPARE(playing.count(), 2); // stopped, then playing again
        QVERIFY(sound->isPlaying());
        QCOMPARE(sound->loopsRemaining(), 1);
    }

    // Without its file the bell stays silent: no sound is loaded, and rings do nothing.
    void silentWithoutItsFile()
    {
        QTemporaryDir folder;
        Bell bell(folder.filePath(QStringLiteral("bell.wav")));
        QVERIFY(!bell.isOpen());
        QCOMPARE(bell.sound(), nullptr);
        bell.ring();
        bell.ring();
        QCOMPARE(bell.sound(), nullptr);
    }
};

QTEST_MAIN(TestBell)
#include "test_bell.moc"
