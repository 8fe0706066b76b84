#include "app/datafile.h"
#include "support/filecontent.h"
#include "support/nonfile.h"
#include "support/permissionschecked.h"
#include "support/tinyfilesystem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

Q_DECLARE_METATYPE(std::optional<Money>)

namespace {

// Root writes into read-only folders and reads unreadable files, so those cases can only
// be shown by an ordinary user.
bool permissionsApply()
{
    return geteuid() != 0;
}

// The immutable flag: what keeps even root from adding to a folder or changing a file.
bool setImmutable(const QString& path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

QString kindOnDisk(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("socket");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device");
    return QStringLiteral("file");
}

const QRegularExpression kWriteWarning(QStringLiteral("^Could not write vpdata\\.dat"));
const QRegularExpression kInPlaceWarning(QStringLiteral("^vpdata\\.dat is written in place"));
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
        for (const QString& path : std::as_const(m_immutable))
            setImmutable(path, false);
        m_immutable.clear();
        QDir::setCurrent(QDir::tempPath());
        m_folder.reset();
        m_tiny.reset();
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
        QTest::newRow("lowest") << -qint64(Money::kMaxCents)
                                << QByteArray("-90071992547409.92\r\n");
    }
    void writesOneInvariantLine()
    {
        QFETCH(qint64, cents);
        QFETCH(QByteArray, line);

        putContent(QStringLiteral("vpdata.dat"), "older and much longer content\r\n");
        QVERIFY(QFile::setPermissions(QStringLiteral("vpdata.dat"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(DataFile().writeAmount(Money::fromCents(cents)));
        QCOMPARE(contentOf(QStringLiteral("vpdata.dat")), line);
        QCOMPARE(DataFile().readAmount().cents(), cents);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{QStringLiteral("vpdata.dat")});
        // The replacement keeps the permissions the player gave the file.
        struct stat status;
        QCOMPARE(::stat("vpdata.dat", &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0640));
    }

    // Reading and writing hold one range: what cannot be read back is not written.
    void refusesAmountsOutOfRange_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::newRow("a cent above the largest") << qint64(Money::kMaxCents + 1);
        QTest::newRow("a cent below the lowest") << -qint64(Money::kMaxCents + 1);
    }
    void refusesAmountsOutOfRange()
    {
        QFETCH(qint64, cents);
        putContent(QStringLiteral("vpdata.dat"), "12.5\r\n");
        QTest::ignoreMessage(QtWarningMsg, kWriteWarning);
        DataFile file;
        QVERIFY(!file.writeAmount(Money::fromCents(cents)));
        QCOMPARE(file.errorString(), QStringLiteral("the amount is out of range"));
        QCOMPARE(contentOf(QStringLiteral("vpdata.dat")), QByteArray("12.5\r\n"));
    }

    // On a full disk the write fails, says so, and leaves what was there: never an empty
    // file, which the next start would read as 0.
    void fullDisk_data()
    {
        QTest::addColumn<QByteArray>("content"); // what vpdata.dat holds; null: no file
        QTest::addColumn<QString>("step");

        QTest::newRow("the exit write keeps the old amount")
            << QByteArray("125.5,x\r\n") << "write";
        QTest::newRow("a missing file is not made empty") << QByteArray() << "read";
        QTest::newRow("an unreadable file is kept, not emptied") << QByteArray("abc\r\n") << "read";
    }
    void fullDisk()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, step);

        m_tiny.emplace();
        if (!m_tiny->isMounted())
            QSKIP(qPrintable(m_tiny->whyNot()));
        QVERIFY(QDir::setCurrent(m_tiny->path()));
        if (!content.isNull())
            putContent(QStringLiteral("vpdata.dat"), content);
        QVERIFY(m_tiny->fill());

        DataFile file;
        QTest::ignoreMessage(QtWarningMsg, kWriteWarning);
        if (step == QLatin1String("write")) {
            QVERIFY(!file.writeAmount(Money::dollars(7)));
            QCOMPARE(contentOf(QStringLiteral("vpdata.dat")), content);
        } else {
            QCOMPARE(file.readAmount(), Money());
            QVERIFY(!QFileInfo::exists(QStringLiteral("vpdata.dat")));
            if (!content.isNull())
                QCOMPARE(contentOf(QStringLiteral("vpdata.dat.bad")), content);
        }
        QCOMPARE(file.errorString(), QStringLiteral("No space left on device"));
        QCOMPARE(QDir().entryList(QDir::Files).filter(QStringLiteral("vpdata.dat.")).size(),
                 content.isNull() || step == QLatin1String("write") ? 0 : 1); // only the .bad
    }

    // Only a regular file is read or written. Anything else of that name is left as it
    // is, whatever lies behind it: the run starts at 0 and says so once.
    void nameHoldingSomethingElse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");

        QTest::newRow("a link to an amount") << "link"
                                             << "a symbolic link";
        QTest::newRow("a dangling link") << "dangling"
                                         << "a symbolic link";
        QTest::newRow("a FIFO holding an amount") << "fifo"
                                                  << "a FIFO";
        QTest::newRow("a folder") << "folder"
                                  << "a folder";
        QTest::newRow("a socket") << "socket"
                                  << "a socket";
        QTest::newRow("a device") << "device"
                                  << "a device";
    }
    void nameHoldingSomethingElse()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);

        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        const QByteArray name("vpdata.dat");
        int fifoHeld = -1;
        int socket = -1;
        if (kind == QLatin1String("link")) {
            putContent(target, "50\r\n");
            QVERIFY(QFile::link(target, QStringLiteral("vpdata.dat")));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(target, QStringLiteral("vpdata.dat")));
        } else if (kind == QLatin1String("fifo")) {
            // Held open with an amount in it, which a blocking reader would wait behind.
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
            fifoHeld = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(fifoHeld >= 0);
            QCOMPARE(::write(fifoHeld, "9\r\n", 3), ssize_t(3));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(QStringLiteral("vpdata.dat")));
        } else if (kind == QLatin1String("socket")) {
            socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strcpy(address.sun_path, name.constData());
            QCOMPARE(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        } else if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            QSKIP("Making a device node needs root.");
        }
        const QString before = kindOnDisk(QStringLiteral("vpdata.dat"));

        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("vpdata.dat is %1, not a data file: it is "
                                                       "neither read nor written, and the amount "
                                                       "is not kept.")
                                            .arg(told)));
        // Should the FIFO be opened and waited on, its writer lets go after a while: the
        // reader then reads 9, and the test fails rather than hangs.
        std::promise<void> done;
        std::thread watchdog([&fifoHeld, finished = done.get_future()] {
            if (fifoHeld >= 0 &&
                finished.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
                ::close(fifoHeld);
                fifoHeld = -1;
            }
        });
        DataFile file;
        const Money amount = file.readAmount();
        done.set_value();
        watchdog.join();
        QCOMPARE(amount, Money());
        QCOMPARE(file.foundInstead(), told);
        QVERIFY(!file.writeAmount(Money::dollars(3)));
        QVERIFY(!file.writeAmount(Money::dollars(4))); // told once only

        QCOMPARE(kindOnDisk(QStringLiteral("vpdata.dat")), before);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("vpdata.dat")});
        if (kind == QLatin1String("link"))
            QCOMPARE(contentOf(target), QByteArray("50\r\n"));
        if (kind == QLatin1String("dangling"))
            QVERIFY(!QFileInfo::exists(target));
        if (kind == QLatin1String("fifo")) {
            char left[8] = {};
            QVERIFY(fifoHeld >= 0);
            QCOMPARE(::read(fifoHeld, left, sizeof left), ssize_t(3)); // never read
            ::close(fifoHeld);
        }
        if (socket >= 0)
            ::close(socket);
    }

    // A kill between writing the temporary and renaming it leaves the temporary behind; the
    // next start removes what is recognisably one, and nothing else.
    void removesOnlyLeftoversOfItsWriter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("removed");

        const QByteArray amount("12.5\r\n");
        QTest::newRow("a temporary holding an amount") << "vpdata.dat.Ab3xYz"
                                                       << "file" << amount << true;
        QTest::newRow("a temporary cut short") << "vpdata.dat.QwErT1"
                                               << "file" << QByteArray("-12") << true;
        QTest::newRow("an empty temporary") << "vpdata.dat.zzTop9"
                                            << "file" << QByteArray("") << true;
        QTest::newRow("of the older writer, letters only") << "vpdata.dat.aBcDeF"
                                                           << "file" << amount << true;
        QTest::newRow("the kept copy") << "vpdata.dat.bad"
                                       << "file" << QByteArray("abc\r\n") << false;
        QTest::newRow("a word of the player's") << "vpdata.dat.backup"
                                                << "file" << amount << false;
        QTest::newRow("a date") << "vpdata.dat.201224"
                                << "file" << amount << false;
        QTest::newRow("five characters") << "vpdata.dat.Ab3xY"
                                         << "file" << amount << false;
        QTest::newRow("seven characters") << "vpdata.dat.Ab3xYz7"
                                          << "file" << amount << false;
        QTest::newRow("another file's temporary") << "other.dat.Ab3xYz"
                                                  << "file" << amount << false;
        QTest::newRow("other content") << "vpdata.dat.NoTes1"
                                       << "file" << QByteArray("my notes\n") << false;
        QTest::newRow("two lines") << "vpdata.dat.TwO222"
                                   << "file" << QByteArray("1\r\n2\r\n") << false;
        QTest::newRow("too long") << "vpdata.dat.LoNg12"
                                  << "file" << QByteArray(5000, '1') << false;
        QTest::newRow("a link") << "vpdata.dat.LiNk12"
                                << "link" << amount << false;
        QTest::newRow("a folder") << "vpdata.dat.DiR123"
                                  << "folder" << QByteArray() << false;
        QTest::newRow("another user's") << "vpdata.dat.UsEr12"
                                        << "foreign" << amount << false;
    }
    void removesOnlyLeftoversOfItsWriter()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, removed);

        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        putContent(QStringLiteral("vpdata.dat"), "5\r\n");
        if (kind == QLatin1String("link")) {
            putContent(target, content);
            QVERIFY(QFile::link(target, name));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(name));
        } else {
            putContent(name, content);
            if (kind == QLatin1String("foreign") &&
                ::chown(QFile::encodeName(name).constData(), ::geteuid() + 1, gid_t(-1)) != 0)
                QSKIP("Giving a file to another user needs root.");
        }

        QCOMPARE(DataFile().readAmount(), Money::dollars(5));
        QCOMPARE(kindOnDisk(name) == QLatin1String("missing"), removed);
        if (kind == QLatin1String("link"))
            QCOMPARE(contentOf(target), content);
    }

    // A folder that cannot be written at all: the program still starts with 0 and still
    // exits, says so once per failed write, and leaves whatever was there.
    void removedFolder()
    {
        QVERIFY(QDir(m_folder->path()).removeRecursively());
        QTest::ignoreMessage(QtWarningMsg, kWriteWarning);
        QCOMPARE(DataFile().readAmount(), Money());
        QTest::ignoreMessage(QtWarningMsg, kWriteWarning);
        QVERIFY(!DataFile().writeAmount(Money::dollars(3)));
    }

    // A folder that refuses the temporary file beside vpdata.dat: a file that can itself be
    // written is rewritten in place, as told once on standard error; one that cannot is
    // left as it was.
    void folderRefusingATemporary_data()
    {
        QTest::addColumn<bool>("fileWritable");
        QTest::newRow("writable file, written in place") << true;
        QTest::newRow("read-only file, left as it was") << false;
    }
    void folderRefusingATemporary()
    {
        QFETCH(bool, fileWritable);
        const QString path = m_folder->filePath(QStringLiteral("vpdata.dat"));
        putContent(path, "1234567.89,notes\r\n");
        // Root ignores permissions, but not the immutable flag.
        const auto refuseChanges = [this](const QString& target, QFile::Permissions readOnly) {
            if (permissionsApply())
                return QFile::setPermissions(target, readOnly);
            m_immutable.append(target);
            return setImmutable(target, true);
        };
        if (!fileWritable && !refuseChanges(path, QFile::ReadOwner))
            QSKIP("This filesystem cannot make a file read-only for root.");
        if (!refuseChanges(m_folder->path(), QFile::ReadOwner | QFile::ExeOwner))
            QSKIP("This filesystem cannot make a folder read-only for root.");

        DataFile file;
        QCOMPARE(file.readAmount(), Money::fromCents(123456789));
        if (fileWritable) {
            QTest::ignoreMessage(QtWarningMsg, kInPlaceWarning);
            QVERIFY(file.writeAmount(Money::dollars(3)));
            QCOMPARE(contentOf(path), QByteArray("3\r\n"));
            QVERIFY(file.writeAmount(Money::fromCents(-1250)));
            QCOMPARE(contentOf(path), QByteArray("-12.5\r\n"));
        } else {
            QTest::ignoreMessage(QtWarningMsg, kWriteWarning);
            QVERIFY(!file.writeAmount(Money::dollars(3)));
            QCOMPARE(contentOf(path), QByteArray("1234567.89,notes\r\n"));
        }
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("vpdata.dat")});
    }

    // A file that cannot be read is no damaged one: the run starts at 0 and leaves it
    // where it is, as it was, and writes no amount over it; it is told once why.
    void unreadableFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("no permission") << "vpdata.dat"
                                       << "Permission denied";
        // A regular file whose read fails, for want of a disk that fails on demand.
        QTest::newRow("an I/O error") << "/proc/self/mem"
                                      << "Input/output error";
    }
    void unreadableFileIsLeftAlone()
    {
        QFETCH(QString, name);
        QFETCH(QString, why);
        const bool own = name == QLatin1String("vpdata.dat");
        if (own) {
            putContent(name, "1000\r\n");
            QVERIFY(QFile::setPermissions(name, {}));
        }
        const NonFile::Identity before = NonFile::identity(name);
        PermissionsChecked checked;
        if (!checked.active())
            QSKIP("File permissions cannot be made to apply to root here.");

        DataFile file(name);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Could not read %1 (%2): it is left as it "
                                                       "was and not written, and the amount is "
                                                       "not kept.")
                                            .arg(name, why)));
        QCOMPARE(file.readAmount(), Money());
        QCOMPARE(file.unreadable(), why);
        QVERIFY(file.foundInstead().isEmpty());
        QVERIFY(!file.writeAmount(Money::dollars(5)));
        QCOMPARE(file.errorString(), QStringLiteral("it could not be read: %1").arg(why));
        QVERIFY(!file.writeAmount(Money()));

        QCOMPARE(NonFile::identity(name), before);
        if (own) {
            QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("vpdata.dat")});
            QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(contentOf(name), QByteArray("1000\r\n"));
        }
    }

    // The exit of a real process that finds a folder named vpdata.dat: one line on standard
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
        QVERIFY(errors.contains("vpdata.dat is a folder, not a data file"));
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
        // The temporaries of the killed writes go at the next start.
        const Money amount = DataFile().readAmount();
        QVERIFY(amount == Money::fromCents(123456789) || amount == Money::fromCents(-1250));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("vpdata.dat")});
    }

private:
    std::optional<QTemporaryDir> m_folder;
    std::optional<TinyFilesystem> m_tiny;
    QStringList m_immutable;
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "test_datafile.moc"
