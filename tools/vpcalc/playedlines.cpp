/*
 * Turns input lines into played hands, going on after a bad one. A call to next() reads until a
 * line parses, so it may print several refusals on the way, and status() is final only once next()
 * has returned none.
 */
#include "playedlines.h"

PlayedLines::PlayedLines(LineReader& reader, const GameDescription& game, const char* command,
                         QTextStream& err)
    : m_reader(reader), m_game(game), m_command(command), m_err(err)
{
}

std::optional<PlayedLines::Played> PlayedLines::next()
{
    LineReader::Line line;
    while (m_reader.next(line)) {
        const auto refuse = [&](const QString& reason) {
            m_err << m_command << ": line " << line.number << ": " << reason << '\n';
            m_status = HandArguments::kBadArguments;
        };
        if (line.tooLong) {
            refuse(QStringLiteral("longer than %1 bytes").arg(LineReader::kLongestLine));
            continue;
        }
        const std::string_view content = HandArguments::trimmed(
            std::string_view(line.text.data(), std::size_t(line.text.size())));
        // Skipped blank lines keep their numbers, as those come from the reader, so a refusal
        // names the line's true place.
        if (content.empty())
            continue;
        QString error;
        std::optional<HandArguments::PlayedHand> played =
            HandArguments::parsePlayedLine(content, m_game, error);
        if (!played) {
            refuse(error);
            continue;
        }
        return Played{line.number, *played};
    }
    return std::nullopt;
}
