#include "app/datafile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

Q_DECLARE_METATYPE(std::optional<Money>)

namespace {
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Root writes into read-only folders and reads unreadable files, so those cases can only
// be shown by an ordinary user.
bool permissionsApply()
{
    return geteuid() != 0;
}

const QRegularExpression kWriteWarning(QStringLiteral("^Could not write vpdata\\.dat"));
} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
        QVERIFY(QDir::setCurrent(m_folder->path()));
        // Only the warnings a test expects may appear.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }
    void cleanup()
    {
        QDir::setCurrent(QDir::tempPath());
        m_folder.reset();
    }

    // The first field: blanks before it skipped, ended by a comma or the end of the line.
    void readsFirstField_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<Money>>("expected");

        QTest::newRow("what an exit writes")
            << QByteArray("125.5\r\n") << std::optional(Money::fromCents(12550));
        QTest::newRow("no line end") << QByteArray("42") << std::optional(Money::dollars(42));
        QTest::newRow("leading blanks")
            << QByteArray("  \t-20\r\n") << std::optional(Money::dollars(-20));
        QTest::newRow("comma and more text")
            << QByteArray("12,5x\r\n") << std::optional(Money::dollars(12));
        QTest::newRow("later lines unused")
            << QByteArray("7.25\r\nabc\r\n") << std::optional(Money::fromCents(725));
        QTest::newRow("bare line feed") << QByteArray("3\nxyz") << std::optional(Money::dollars(3));
        QTest::newRow("minus zero") << QByteArray("-0\r\n") << std::optional(Money());
        QTest::newRow("exponent form")
            << QByteArray("1.5e3\r\n") << std::optional(Money::dollars(1500));
        QTest::newRow("third decimal rounds")
            << QByteArray("0.125\r\n") << std::optional(Money::fromCents(13));
        QTest::newRow("largest amount")
            << QByteArray("90071992547409.92") << std::optional(Money::fromCents(Money::kMaxCents));
        QTest::newRow("empty") << QByteArray() << std::optional<Money>();
        QTest::newRow("blank line") << QByteArray("   \r\n12\r\n") << std::optional<Money>();
        QTest::newRow("comma first") << QByteArray(",12\r\n") << std::optional<Money>();
        QTest::newRow("text") << QByteArray("abc\r\n") << std::optional<Money>();
        QTest::newRow("blank inside the number")
            << QByteArray("12 34\r\n") << std::optional<Money>();
        QTest::newRow("not a number") << QByteArray("nan\r\n") << std::optional<Money>();
        QTest::newRow("infinity") << QByteArray("inf\r\n") << std::optional<Money>();
        QTest::newRow("beyond the money range") << QByteArray("1e40\r\n") << std::optional<Money>();
        QTest::newRow("just beyond the largest")
            << QByteArray("90071992547410") << std::optional<Money>();
        QTest::newRow("nul bytes") << QByteArray("\0\0\0"
                                                 "5",
                                                 4)
                                   << std::optional<Money>();
    }
    void readsFirstField()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::optional<Money>, expected);
        QCOMPARE(DataFile::parseFirstField(content), expected);
    }

    // Whatever lies in the folder, the start-up read gives a number, and an unreadable
    // file is replaced by one holding 0 after it is kept, byte for byte, as vpdata.dat.bad
    // in place of the copy an earlier recovery kept.
    void readsOrRecovers_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<bool>("recovered");

        QTest::newRow("amount kept as it is") << QByteArray("-12.5\r\n") << qint64(-1250) << false;
        QTest::newRow("comma and text kept") << QByteArray("12,5x\r\n") << qint64(1200) << false;
        QTest::newRow("minus zero reads as 0") << QByteArray("-0\r\n") << qint64(0) << false;
        QTest::newRow("empty file") << QByteArray() << qint64(0) << true;
        QTest::newRow("blank line") << QByteArray("\r\n") << qint64(0) << true;
        QTest::newRow("amount below a blank line")
            << QByteArray("\r\n125.5\r\n") << qint64(0) << true;
        QTest::newRow("text") << QByteArray("abc\r\n") << qint64(0) << true;
        QTest::newRow("too large") << QByteArray("1e40\r\n") << qint64(0) << true;
        QTest::newRow("nan") << QByteArray("nan\r\n") << qint64(0) << true;

        QByteArray junk(10 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(7);
        for (char& byte : junk)
            byte = static_cast<char>('A' + generator.bounded(26));
        QTest::newRow("10 MB of junk on one line") << junk << qint64(0) << true;
        junk.replace(0, 6, "99.5\r\n");
        QTest::newRow("an amount then 10 MB of junk") << junk << qint64(9950) << false;
    }
    void readsOrRecovers()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, cents);
        QFETCH(bool, recovered);

        const QByteArray olderCopy("-3.25,kept before\r\n");
        putContent(QStringLiteral("vpdata.dat.bad"), olderCopy);
        putContent(QStringLiteral("vpdata.dat"), content);
        QCOMPARE(DataFile().readAmount().cents(), cents);
        const QByteArray after = contentOf(QStringLiteral("vpdata.dat"));
        const QByteArray kept = contentOf(QStringLiteral("vpdata.dat.bad"));
        if (recovered) {
            QCOMPARE(after, QByteArray("0\r\n"));
            QVERIFY(kept == content); // QCOMPARE would print all 10 MB
        } else {
            QCOMPARE(after.size(), content.size()); // read only, never rewritten
            QCOMPARE(kept, olderCopy);
        }
    }

    // When the unreadable file cannot be kept, the recovery says so and still writes 0.
    void unkeptFileIsStillRecovered()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("vpdata.dat.bad")));
        putContent(QStringLiteral("vpdata.dat"), "abc\r\n");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Could not keep vpdata\\.dat")));
        QCOMPARE(DataFile().readAmount(), Money());
        QCOMPARE(contentOf(QStringLiteral("vpdata.dat")), QByteArray("0\r\n"));
        QVERIFY(QFileInfo(QStringLiteral("vpdata.dat.bad")).isDir());
    }

    void missingFileIsCreatedHoldingZero()
    {
        QCOMPARE(DataFile().readAmount(), Money());
        QCOMPARE(contentOf(QStringLiteral("vpdata.dat")), QByteArray("0\r\n"));
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{QStringLiteral("vpdata.dat")});
    }

    // The folder is the working directory at the moment of reading, not at start-up.
    void usesTheCurrentFolder()
    {
        QTemporaryDir other;
        putContent(other.filePath(QStringLiteral("vpdata.dat")), "5\r\n");
        QVERIFY(QDir::setCurrent(other.path()));
        QCOMPARE(DataFile().readAmount(), Money::dollars(5));
        QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("vpdata.dat"))));
    }

    void writesOneInvariantLine_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QByteArray>("line");

        QTest::newRow("zero") << qint64(0) << QByteArray("0\r\n");
        QTest::newRow("whole dollars") << qint64(4200) << QByteArray("42\r\n");
        QTest::newRow("one decimal") << qint64(12550) << QByteArray("125.5\r\n");
        QTest::newRow("cents") << qint64(-1) << QByteArray("-0.01\r\n");
        QTest::newRow("no grouping") << qint64(123456789) << QByteArray("1234567.89\r\n");
        QTest::newRow("largest") << qint64(Money::kMaxCents) << QByteArray("90071992547409.92\r\n");
    }
    void writesOneInvariantLine()
    {
        QFETCH(qint64, cents);
        QFETCH(QByteArray, line);

        putContent(QStringLiteral("vpdata.dat"), "older and much longer content\r\n");
        QVERIFY(DataFile().writeAmount(Money::fromCents(cents)));
        QCOMPARE(contentOf(QStringLiteral("vpdata.dat")), line);
        QCOMPARE(DataFile().readAmount().cents(), cents);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{QStringLiteral("vpdata.dat")});
    }

    // A data file that cannot be opened or replaced: the program still starts with 0 and
    // still exits, says so once per failed write, and leaves whatever was there.
    void unwritableFolder_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("a directory named vpdata.dat") << QStringLiteral("directory");
        QTest::newRow("working folder removed") << QStringLiteral("removed");
        QTest::newRow("read-only folder") << QStringLiteral("read-only");
    }
    void unwritableFolder()
    {
        QFETCH(QString, situation);
        const QString path = m_folder->filePath(QStringLiteral("vpdata.dat"));
        bool oldFileReadable = false;
        if (situation == QLatin1String("directory")) {
            QVERIFY(QDir().mkdir(QStringLiteral("vpdata.dat")));
        } else if (situation == QLatin1String("removed")) {
            QVERIFY(QDir(m_folder->path()).removeRecursively());
        } else {
            if (!permissionsApply())
                QSKIP("Running as root, which ignores file permissions.");
            putContent(path, "17.5\r\n");
            oldFileReadable = true;
            QVERIFY(QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::ExeOwner));
        }

        if (oldFileReadable) {
            QCOMPARE(DataFile().readAmount(), Money::fromCents(1750));
        } else {
            QTest::ignoreMessage(QtWarningMsg, kWriteWarning);
            QCOMPARE(DataFile().readAmount(), Money());
        }
        QTest::ignoreMessage(QtWarningMsg, kWriteWarning);
        QVERIFY(!DataFile().writeAmount(Money::dollars(3)));

        if (situation == QLatin1String("directory")) {
            QVERIFY(QFileInfo(path).isDir());
            QVERIFY(!QFileInfo::exists(path + QStringLiteral(".bad"))); // no file to keep
        }
        if (oldFileReadable) {
            QFile::setPermissions(m_folder->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(contentOf(path), QByteArray("17.5\r\n"));
        }
    }

    // A file that cannot be opened counts as unreadable: replaced by one holding 0.
    void unreadableFileIsRecovered()
    {
        if (!permissionsApply())
            QSKIP("Running as root, which reads any file.");
        putContent(QStringLiteral("vpdata.dat"), "17.5\r\n");
        QVERIFY(QFile::setPermissions(QStringLiteral("vpdata.dat"), QFile::WriteOwner));
        QCOMPARE(DataFile().readAmount(), Money());
        QCOMPARE(contentOf(QStringLiteral("vpdata.dat")), QByteArray("0\r\n"));
        QVERIFY(QFile::setPermissions(QStringLiteral("vpdata.dat.bad"),
                                      QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(contentOf(QStringLiteral("vpdata.dat.bad")), QByteArray("17.5\r\n"));
    }

    // The exit of a real process in a folder it cannot write to: one line on standard
    // error, exit status 0, the folder as it was.
    void failedExitWriteEndsCleanly()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("vpdata.dat")));
        QProcess writer;
        writer.start(QStringLiteral(VP_DATAFILE_WRITER),
                     {QStringLiteral("once"), QStringLiteral("8")});
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        const QByteArray errors = writer.readAllStandardError();
        QCOMPARE(errors.count('\n'), 1);
        QVERIFY(errors.contains("Could not write vpdata.dat"));
        QVERIFY(QFileInfo(QStringLiteral("vpdata.dat")).isDir());
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("vpdata.dat")});
    }

    // A process killed at any moment of writing leaves a file that reads back as one of
    // the amounts it was writing, never a torn or empty line.
    void killedWriterLeavesOldOrNew()
    {
        putContent(QStringLiteral("vpdata.dat"), "-12.5\r\n");
        QRandomGenerator generator(11);
        for (int round = 0; round < 25; ++round) {
            QProcess writer;
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QStringLiteral(VP_DATAFILE_WRITER),
                         {QStringLiteral("alternate"), QStringLiteral("1234567.89"),
                          QStringLiteral("-12.5")});
            QVERIFY(writer.waitForReadyRead(10000));
            QThread::usleep(generator.bounded(200, 20000));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));

            const QByteArray content = contentOf(QStringLiteral("vpdata.dat"));
            QVERIFY2(content == "1234567.89\r\n" || content == "-12.5\r\n", content.constData());
        }
    }

private:
    std::optional<QTemporaryDir> m_folder;
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "test_datafile.moc"
