#include "coach/statsfile.h"

#include "app/regularfile.h"
#include "table/gamedescription.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kFormat = QStringLiteral("Vandrel Poker coach figures");
const QString kVersionKey = QStringLiteral("version");
constexpr int kVersion = 1;
const QString kGamesKey = QStringLiteral("games");

const QString kHands = QStringLiteral("hands");
const QString kMistakes = QStringLiteral("mistakes");
const QString kCostBets = QStringLiteral("costBets");
const QString kCostCents = QStringLiteral("costCents");
const QString kPlayedBets = QStringLiteral("playedBets");
const QString kBestBets = QStringLiteral("bestBets");

// Whole numbers that a double holds exactly.
constexpr double kLargestCount = 9007199254740992.0; // 2^53

std::optional<std::int64_t> count(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= 0.0 && number <= kLargestCount) || std::floor(number) != number)
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::optional<double> amount(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < 0.0)
        return std::nullopt;
    return number;
}

std::optional<CoachFigures> figuresOf(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject() || object.size() != 6)
        return std::nullopt;
    const auto hands = count(object.value(kHands));
    const auto mistakes = count(object.value(kMistakes));
    const auto costCents = count(object.value(kCostCents));
    const auto costBets = amount(object.value(kCostBets));
    const auto playedBets = amount(object.value(kPlayedBets));
    const auto bestBets = amount(object.value(kBestBets));
    if (!hands || !mistakes || !costCents || !costBets || !playedBets || !bestBets ||
        *mistakes > *hands || *costCents > Money::kMaxCents)
        return std::nullopt;
    CoachFigures figures;
    figures.hands = *hands;
    figures.mistakes = *mistakes;
    figures.costBets = *costBets;
    figures.cost = Money::fromCents(*costCents);
    figures.playedBets = *playedBets;
    figures.bestBets = *bestBets;
    return figures;
}

} // namespace

StatsFile::StatsFile(QString fileName) : m_fileName(std::move(fileName))
{
}

StatsFile::Figures StatsFile::read()
{
    m_unreadable.clear();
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
        return {};
    }
    const std::optional<QByteArray> content = file.read(kReadLimit + 1);
    if (!content) {
        // Not damage: the figures may be fine, for whoever can read them.
        m_unreadable = file.errorString();
        qWarning().noquote() << QStringLiteral("Could not read %1 (%2): it is left as it was and "
                                               "not written, and the lifetime figures start "
                                               "empty for this run.")
                                    .arg(m_fileName, m_unreadable);
        return {};
    }
    std::optional<Figures> figures;
    if (content->size() <= kReadLimit)
        figures = parse(*content);
    if (figures)
        return *figures;
    keepDamaged();
    return {};
}

void StatsFile::keepDamaged() const
{
    // Moved rather than copied: that needs no read access and keeps the bytes exactly. An
    // older copy is replaced, but nothing that is no file.
    const RegularFile::Kind badKind = RegularFile(badName()).kind();
    bool kept = false;
    if (badKind == RegularFile::Kind::Missing || badKind == RegularFile::Kind::Regular) {
        QFile::remove(badName());
        kept = QFile::rename(m_fileName, badName());
    }
    qWarning().noquote() << (kept ? QStringLiteral("%1 is damaged or not the coach's: kept as %2, "
                                                   "the lifetime figures start afresh.")
                                        .arg(m_fileName, badName())
                                  : QStringLiteral("%1 is damaged or not the coach's, and could "
                                                   "not be kept as %2: the lifetime figures "
                                                   "start afresh.")
                                        .arg(m_fileName, badName()));
}

bool StatsFile::write(const Figures& figures)
{
    RegularFile file(m_fileName);
    m_error.clear();
    if (!m_unreadable.isEmpty()) {
        m_error = QStringLiteral("it could not be read: %1").arg(m_unreadable);
        return false;
    }
    if (file.write(serialize(figures)))
        return true;
    m_error = file.errorString();
    return false;
}

std::optional<StatsFile::Figures> StatsFile::parse(QByteArrayView content)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.size() != 3 || root.value(kFormatKey).toString() != kFormat ||
        root.value(kVersionKey) != QJsonValue(kVersion) || !root.value(kGamesKey).isObject())
        return std::nullopt;

    Figures figures;
    const QJsonObject games = root.value(kGamesKey).toObject();
    for (auto it = games.begin(); it != games.end(); ++it) {
        const std::optional<CoachFigures> game = figuresOf(it.value());
        if (!gameByCommandName(it.key()) || !game)
            return std::nullopt;
        figures.emplace(it.key(), *game);
    }
    return figures;
}

bool StatsFile::isWrittenStart(QByteArrayView content)
{
    static const QByteArray kStart = serialize({}).left(48);
    const qsizetype common = std::min(content.size(), kStart.size());
    return content.first(common) == QByteArrayView(kStart).first(common);
}

QByteArray StatsFile::serialize(const Figures& figures)
{
    QJsonObject games;
    for (const auto& [name, game] : figures) {
        games.insert(name, QJsonObject{
                               {kHands, static_cast<double>(game.hands)},
                               {kMistakes, static_cast<double>(game.mistakes)},
                               {kCostBets, game.costBets},
                               {kCostCents, static_cast<double>(game.cost.cents())},
                               {kPlayedBets, game.playedBets},
                               {kBestBets, game.bestBets},
                           });
    }
    const QJsonObject root{{kFormatKey, kFormat}, {kVersionKey, kVersion}, {kGamesKey, games}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
