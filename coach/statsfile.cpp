/*
 * Reads and writes the coach's lifetime figures and drill records as one JSON file. readStored
 * tells apart a file that is absent, not regular, unreadable, damaged, partly out of range or
 * good, and puts the player's message in m_notice. Content that cannot be used is moved to
 * badName(); if the move or the reading fails, m_leftAlone is set and write refuses until another
 * readStored clears it. So readStored has to run before the first write. parse and parseStored put
 * bytes through the same checks without touching a file.
 */
#include "coach/statsfile.h"

#include "app/regularfile.h"
#include "coach/coachschedule.h"
#include "coach/drill/drilljson.h"
#include "table/gamedescription.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

// The strings from here on are the file format itself: serialize() writes them and contentOf()
// looks for them. Changing one makes the files already written count as damaged.
const QString kFormatKey = QStringLiteral("format");
const QString kFormat = QStringLiteral("Vandrel Poker coach figures");
const QString kVersionKey = QStringLiteral("version");
// Compared for equality, so a file with another number, higher or lower, is refused as a whole.
constexpr int kVersion = 1;
const QString kGamesKey = QStringLiteral("games");
// Written only when some game has a drill record: a file without is as it was before.
const QString kDrillsKey = QStringLiteral("drills");

const QString kHands = QStringLiteral("hands");
const QString kMistakes = QStringLiteral("mistakes");
const QString kCostBets = QStringLiteral("costBets");
const QString kCostCents = QStringLiteral("costCents");
const QString kPlayedBets = QStringLiteral("playedBets");
const QString kBestBets = QStringLiteral("bestBets");
const QString kWageredCents = QStringLiteral("wageredCents");
const QString kPaidCents = QStringLiteral("paidCents");
// Written only where some round played more than one hand, so that a player of one hand a
// round has the file of before.
const QString kOtherHands = QStringLiteral("otherHands");
// The figures of a game as written before the wagers were kept, and as now (one more with
// the other hands).
constexpr qsizetype kOlderFigures = 6;
constexpr qsizetype kFigures = 8;

// Why an entry is refused: a figure of a valid shape beyond its largest value (left by an
// earlier writer that did not stop there), or anything else.
enum class Refusal
{
    // Costs the one game its figures; the rest of the file is still used.
    OutOfRange,
    // Makes contentOf() refuse the whole file.
    Damaged,
};

// Reads the fields of one entry and remembers why any was refused, so that figuresOf() can read
// them all and ask once at the end. The refusal is not reset, so an entry needs a reader of its
// own.
struct EntryReader
{
    std::optional<Refusal> refusal;

    // A whole number from 0 to `largest`.
    std::optional<std::int64_t> count(const QJsonValue& value, std::int64_t largest)
    {
        if (!value.isDouble())
            return refuse(Refusal::Damaged);
        const double number = value.toDouble();
        // The negated comparison refuses a NaN along with the negatives, since comparing a NaN
        // gives false. A count of 12.5 fails the last test.
        if (!(number >= 0.0) || !std::isfinite(number) || std::floor(number) != number)
            return refuse(Refusal::Damaged);
        // Comes after the tests of shape, so that a whole number is what counts as out of range,
        // and before the cast, which is undefined for a double that std::int64_t cannot hold.
        if (number > static_cast<double>(largest))
            return refuse(Refusal::OutOfRange);
        return static_cast<std::int64_t>(number);
    }
    // Bets may have fractions and have no largest value here, so an amount is either valid or
    // damaged, not out of range.
    std::optional<double> amount(const QJsonValue& value)
    {
        if (!value.isDouble())
            return refuse(Refusal::Damaged);
        const double number = value.toDouble();
        if (!std::isfinite(number) || number < 0.0)
            return refuse(Refusal::Damaged);
        return number;
    }
    // Returning nullopt lets a reading method record the reason and leave in one statement,
    // whatever its optional holds.
    std::nullopt_t refuse(Refusal why)
    {
        // Damage outweighs a figure out of range.
        if (!refusal || why == Refusal::Damaged)
            refusal = why;
        return std::nullopt;
    }
};

// The figures of one game's entry, or why it is refused.
std::optional<CoachFigures> figuresOf(const QJsonValue& value, EntryReader& reader)
{
    const QJsonObject object = value.toObject();
    const bool severalHands = object.contains(kOtherHands);
    // The optional key is taken off before the size is compared: nine keys with it and eight
    // without both give 8. As the number of keys must fit and every expected one must hold a
    // number, an unknown key cannot slip in, neither as an extra nor in place of another.
    const qsizetype size = object.size() - (severalHands ? 1 : 0);
    if (!value.isObject() || !(size == kFigures || (size == kOlderFigures && !severalHands)))
        return reader.refuse(Refusal::Damaged);
    // An older file has no wagers: they count from nothing.
    const bool older = size == kOlderFigures;
    const auto wageredCents =
        older ? std::int64_t{0} : reader.count(object.value(kWageredCents), Money::kMaxCents);
    const auto paidCents =
        older ? std::int64_t{0} : reader.count(object.value(kPaidCents), Money::kMaxCents);
    const auto hands = reader.count(object.value(kHands), CoachFigures::kLargestCount);
    const auto otherHands =
        severalHands ? reader.count(object.value(kOtherHands), CoachFigures::kLargestCount)
                     : std::int64_t{0};
    const auto mistakes = reader.count(object.value(kMistakes), CoachFigures::kLargestCount);
    const auto costCents = reader.count(object.value(kCostCents), Money::kMaxCents);
    const auto costBets = reader.amount(object.value(kCostBets));
    const auto playedBets = reader.amount(object.value(kPlayedBets));
    const auto bestBets = reader.amount(object.value(kBestBets));
    // Asked after all fields are read, because a damaged one further down must still outweigh one
    // out of range. Beyond this line every optional holds a value and may be dereferenced.
    if (reader.refusal)
        return std::nullopt;
    // Both counts can be valid alone and still not fit together: 5 mistakes in 3 hands are damage.
    if (*mistakes > *hands)
        return reader.refuse(Refusal::Damaged);
    CoachFigures figures;
    figures.hands = *hands;
    figures.otherHands = *otherHands;
    figures.mistakes = *mistakes;
    figures.costBets = *costBets;
    figures.cost = Money::fromCents(*costCents);
    figures.playedBets = *playedBets;
    figures.bestBets = *bestBets;
    figures.wagered = Money::fromCents(*wageredCents);
    figures.paid = Money::fromCents(*paidCents);
    return figures;
}

// The figures of a file's content, and the games whose entries are out of range, which
// it leaves out; empty when the file is damaged or not the coach's.
struct Content
{
    StatsFile::Stored stored;
    QStringList outOfRange;
};

// Damage anywhere, in a game or a drill record, refuses the whole content, whereas a game out of
// range is named in the list and left out. Callers have to look at that list, as the result alone
// does not tell a full reading from a partial one.
std::optional<Content> contentOf(QByteArrayView bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    const bool drills = root.contains(kDrillsKey);
    // Exactly three keys, or four with the drills: an unknown key is refused here instead of being
    // lost at the next write. The version is compared as a JSON value, so the text "1" does not
    // pass for the number.
    if (root.size() != (drills ? 4 : 3) || root.value(kFormatKey).toString() != kFormat ||
        root.value(kVersionKey) != QJsonValue(kVersion) || !root.value(kGamesKey).isObject() ||
        (drills && !root.value(kDrillsKey).isObject()))
        return std::nullopt;

    Content content;
    const QJsonObject games = root.value(kGamesKey).toObject();
    for (auto it = games.begin(); it != games.end(); ++it) {
        // A game's own paytable, or another schedule of it (CoachSchedule::statsKey).
        if (!CoachSchedule::gameOfStatsKey(it.key()))
            return std::nullopt;
        EntryReader reader;
        if (const std::optional<CoachFigures> game = figuresOf(it.value(), reader))
            content.stored.figures.emplace(it.key(), *game);
        else if (reader.refusal == Refusal::OutOfRange)
            content.outOfRange.append(it.key());
        else
            return std::nullopt;
    }
    // Without the drills key this is an empty object, and the loop does nothing.
    const QJsonObject records = root.value(kDrillsKey).toObject();
    for (auto it = records.begin(); it != records.end(); ++it) {
        // Drill records go by the game's command name, the figures above by the stats key. The
        // game also supplies the deck size that DrillJson needs to read the record.
        const GameDescription* game = gameByCommandName(it.key());
        if (!game)
            return std::nullopt;
        std::optional<DrillRecord> record = DrillJson::fromJson(it.value(), game->deckSize);
        if (!record)
            return std::nullopt;
        content.stored.drills.emplace(it.key(), std::move(*record));
    }
    return content;
}

} // namespace

// Stores the name and nothing more; the file is not touched until readStored() or write().
StatsFile::StatsFile(QString fileName) : m_fileName(std::move(fileName))
{
}

// Empty figures come back from every failure as well as from a first start, so the result alone
// does not tell them apart: a failure leaves a notice, an absent file none.
StatsFile::Stored StatsFile::readStored()
{
    // What an earlier reading found no longer holds, and a filled m_leftAlone would keep write()
    // refusing.
    m_leftAlone.clear();
    m_notice.clear();
    RegularFile file(m_fileName);
    file.removeLeftovers(&StatsFile::isWrittenStart);
    const RegularFile::Kind kind = file.kind();
    if (kind == RegularFile::Kind::Missing)
        return {};
    if (kind != RegularFile::Kind::Regular) {
        m_error = QStringLiteral("it is %1").arg(RegularFile::describe(kind));
        qWarning().noquote() << QStringLiteral("%1 is %2, not the coach's figures: it is left "
                                               "alone, and the figures start afresh.")
                                    .arg(m_fileName, RegularFile::describe(kind));
        m_notice = untouchedNotice(m_error);
        return {};
    }
    // One byte more than allowed is asked for, so that a file over the limit can be told from one
    // exactly at it.
    const std::optional<QByteArray> content = file.read(kReadLimit + 1);
    if (!content) {
        // Not damage: the figures may be fine, for whoever can read them.
        leaveAlone(file.errorString());
        qWarning().noquote() << QStringLiteral("Could not read %1 (%2): it is left as it was and "
                                               "not written, and the lifetime figures start "
                                               "empty for this run.")
                                    .arg(m_fileName, m_leftAlone);
        return {};
    }
    std::optional<Content> read;
    // Content that is too long is not parsed. It leaves read empty and takes the same way as
    // damage: the file is moved aside, not cut short.
    if (content->size() <= kReadLimit)
        read = contentOf(*content);
    if (!read) {
        keepDamaged();
        return {};
    }
    if (!read->outOfRange.isEmpty())
        return resetOutOfRange(std::move(read->stored), read->outOfRange);
    // The move is needed because a member of the optional would otherwise be copied on return.
    return std::move(read->stored);
}

QString StatsFile::untouchedNotice(const QString& why) const
{
    // Both texts go in with a single arg() call, so a "%2" in the file name is not taken for the
    // place of the reason.
    return QStringLiteral("The coach's lifetime figures in %1 could not be read (%2).\n\nThe "
                          "coach leaves the file untouched and counts this run's hands afresh; "
                          "they are not kept after the game ends.")
        .arg(m_fileName, why);
}

void StatsFile::leaveAlone(const QString& why)
{
    // An empty text means that writing is allowed, so the reason passed in must not be empty.
    m_leftAlone = why;
    m_notice = untouchedNotice(why);
}

// The figures in kept are those of the games in range, already without the ones named in games.
StatsFile::Stored StatsFile::resetOutOfRange(Stored kept, const QStringList& games)
{
    // The whole file first, so that nothing of it is lost; then the other games' figures
    // at once, which a run without a hand would otherwise not write.
    const QString reset = games.join(QStringLiteral(", "));
    const QString why = QStringLiteral("it holds figures out of range for %1").arg(reset);
    // An empty answer means the file was moved. Nothing is left under its own name then, and the
    // write below makes a new file.
    if (const QString notKept = keepAsBad(); !notKept.isEmpty()) {
        // The only copy: left as it is, and not written over in this run.
        leaveAlone(
            QStringLiteral("%1, and could not be kept as %2: %3").arg(why, badName(), notKept));
        qWarning().noquote() << QStringLiteral("%1 holds figures out of range for %2, and could "
                                               "not be kept as %3 (%4): it is left as it was "
                                               "and not written, and the lifetime figures start "
                                               "empty for this run.")
                                    .arg(m_fileName, reset, badName(), notKept);
        // The games in range are given up too: the run starts empty, as the warning above says,
        // and write() refuses, so the file keeps what it has.
        return {};
    }
    m_notice = QStringLiteral("The coach's lifetime figures in %1 could not all be read (%2).\n\n"
                              "The file is kept as %3; the figures of %4 start afresh, and the "
                              "other games' stay.")
                   .arg(m_fileName, why, badName(), reset);
    // write() does not refuse here, because readStored() cleared m_leftAlone before. If it fails,
    // its reason in m_error goes into the warning, and the run still goes on with the figures
    // kept, which the file moved aside holds as well.
    if (write(kept.figures, kept.drills))
        qWarning().noquote() << QStringLiteral("%1 holds figures out of range for %2: kept as %3, "
                                               "the figures of %2 start afresh and the other "
                                               "games' stay.")
                                    .arg(m_fileName, reset, badName());
    else
        qWarning().noquote() << QStringLiteral("%1 holds figures out of range for %2: kept as %3, "
                                               "the figures of %2 start afresh, and the other "
                                               "games' could not be written back (%4).")
                                    .arg(m_fileName, reset, badName(), m_error);
    return kept;
}

// Gives an empty string when the file was moved, or else the reason why not, for the callers'
// messages.
QString StatsFile::keepAsBad() const
{
    // Moved rather than copied: that needs no read access and keeps the bytes exactly. An
    // older copy is replaced, but nothing that is no file.
    const RegularFile::Kind badKind = RegularFile(badName()).kind();
    if (badKind != RegularFile::Kind::Missing && badKind != RegularFile::Kind::Regular)
        return QStringLiteral("it is %1").arg(RegularFile::describe(badKind));
    // QFile::rename does not replace an existing file, so the older copy has to go first. The
    // result of the removal is not needed: if the copy is still there, the rename fails and
    // reports it.
    QFile::remove(badName());
    QFile file(m_fileName);
    return file.rename(badName()) ? QString() : file.errorString();
}

// Unlike resetOutOfRange() this writes nothing after the move, as there are no figures to save.
// The next write() makes the new file.
void StatsFile::keepDamaged()
{
    if (const QString notKept = keepAsBad(); !notKept.isEmpty()) {
        // The only copy of what it holds: left as it is, and not written over in this run.
        leaveAlone(QStringLiteral("it is damaged or not the coach's, and could not be kept as "
                                  "%1: %2")
                       .arg(badName(), notKept));
        qWarning().noquote() << QStringLiteral("%1 is damaged or not the coach's, and could not "
                                               "be kept as %2 (%3): it is left as it was and not "
                                               "written, and the lifetime figures start empty "
                                               "for this run.")
                                    .arg(m_fileName, badName(), notKept);
        return;
    }
    m_notice = QStringLiteral("The coach's lifetime figures in %1 could not be read (it is "
                              "damaged or not the coach's).\n\nThe file is kept as %2, and the "
                              "figures start afresh.")
                   .arg(m_fileName, badName());
    qWarning().noquote() << QStringLiteral("%1 is damaged or not the coach's: kept as %2, the "
                                           "lifetime figures start afresh.")
                                .arg(m_fileName, badName());
}

bool StatsFile::write(const Figures& figures, const Drills& drills)
{
    RegularFile file(m_fileName);
    // Cleared first, so that after a success no reason from an earlier attempt remains.
    m_error.clear();
    // Comes before the file is written: what lies there may be the one copy of the player's
    // figures. The caller sees false and finds the reason in m_error.
    if (!m_leftAlone.isEmpty()) {
        m_error = QStringLiteral("it is left alone for this run: %1").arg(m_leftAlone);
        return false;
    }
    if (file.write(serialize(figures, drills)))
        return true;
    m_error = file.errorString();
    return false;
}

// The drill records are checked as well although they are not handed back, so a damaged one gives
// no figures either.
std::optional<StatsFile::Figures> StatsFile::parse(QByteArrayView content)
{
    std::optional<Stored> stored = parseStored(content);
    if (!stored)
        return std::nullopt;
    return std::move(stored->figures);
}

// Stricter than readStored(): a single game out of range refuses everything, where readStored()
// would go on with the other games.
std::optional<StatsFile::Stored> StatsFile::parseStored(QByteArrayView content)
{
    std::optional<Content> read = contentOf(content);
    if (!read || !read->outOfRange.isEmpty())
        return std::nullopt;
    return std::move(read->stored);
}

bool StatsFile::isWrittenStart(QByteArrayView content)
{
    static const QByteArray kStart = serialize({}).left(48);
    // Compares as many bytes as both have, so content cut off early still matches as far as it
    // goes, and empty content matches too.
    const qsizetype common = std::min(content.size(), kStart.size());
    return content.first(common) == QByteArrayView(kStart).first(common);
}

QByteArray StatsFile::serialize(const Figures& figures, const Drills& drills)
{
    QJsonObject games;
    for (const auto& [name, game] : figures) {
        // These eight keys are the ones figuresOf() counts. A new figure needs a change to
        // kFigures and to the reading as well, or the files written here would be refused as
        // damaged. The counts become doubles, which hold whole numbers exactly up to 2 to the
        // power of 53.
        QJsonObject entry{
            {kHands, static_cast<double>(game.hands)},
            {kMistakes, static_cast<double>(game.mistakes)},
            {kCostBets, game.costBets},
            {kCostCents, static_cast<double>(game.cost.cents())},
            {kPlayedBets, game.playedBets},
            {kBestBets, game.bestBets},
            {kWageredCents, static_cast<double>(game.wagered.cents())},
            {kPaidCents, static_cast<double>(game.paid.cents())},
        };
        if (game.otherHands > 0)
            entry.insert(kOtherHands, static_cast<double>(game.otherHands));
        games.insert(name, entry);
    }
    QJsonObject root{{kFormatKey, kFormat}, {kVersionKey, kVersion}, {kGamesKey, games}};
    QJsonObject records;
    // Empty records are passed over, and if none is left the key is not written at all.
    // contentOf() expects three or four keys in the root, so another one here would have to be
    // counted there.
    for (const auto& [name, record] : drills)
        if (!record.isEmpty())
            records.insert(name, DrillJson::toJson(record));
    if (!records.isEmpty())
        root.insert(kDrillsKey, records);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
