/*
 * Cuts input into lines using one fixed buffer, whose unread bytes lie between m_start and m_end.
 * next() looks for a newline in that range and calls fill() when there is none; fill() moves the
 * range to the front and appends what the descriptor or the string still has. Once a read brings
 * nothing, m_atEnd stays set and no further read is tried.
 */
#include "linereader.h"

#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Must stay larger than kLongestLine. next() calls fill() with at most 4096 unread bytes, which
// leaves room for at least 61440; with no room, a read of 0 bytes would pass for the end of the
// input.
constexpr qsizetype kBufferSize = 64 * 1024;

} // namespace

LineReader::LineReader(QTextStream& in, std::function<void()> beforeWaiting, qint64 firstNumber)
    : m_beforeWaiting(std::move(beforeWaiting)), m_buffer(kBufferSize, Qt::Uninitialized),
      m_number(firstNumber - 1)
{
    // The descriptor is read past the stream's own buffer, so nothing may be read through `in`
    // beforehand: those bytes would be missing here.
    if (const auto* file = qobject_cast<QFile*>(in.device()))
        m_descriptor = file->handle();
    else if (in.string())
        m_text = in.string()->toUtf8();
}

bool LineReader::fill()
{
    if (m_atEnd)
        return false;
    // Keep the unread bytes at the front.
    if (m_start > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_start,
                     static_cast<std::size_t>(m_end - m_start));
        m_end -= m_start;
        m_start = 0;
    }
    const qsizetype room = m_buffer.size() - m_end;
    qsizetype got = 0;
    if (m_descriptor >= 0) {
        if (m_beforeWaiting)
            m_beforeWaiting();
        do {
            got = ::read(m_descriptor, m_buffer.data() + m_end, static_cast<std::size_t>(room));
        } while (got < 0 && errno == EINTR);
    } else {
        got = std::min(room, m_text.size() - m_textRead);
        std::memcpy(m_buffer.data() + m_end, m_text.constData() + m_textRead,
                    static_cast<std::size_t>(got));
        m_textRead += got;
    }
    if (got <= 0) {
        m_atEnd = true;
        return false;
    }
    m_end += got;
    return true;
}

bool LineReader::next(Line& line)
{
    while (true) {
        const char* begin = m_buffer.constData() + m_start;
        const auto* newline = static_cast<const char*>(
            std::memchr(begin, '\n', static_cast<std::size_t>(m_end - m_start)));
        if (newline) {
            const qsizetype length = newline - begin;
            // A line that lies whole in the buffer can still exceed the limit; it is then flagged,
            // but its text is set.
            line = {QByteArrayView(begin, length), ++m_number, length > kLongestLine};
            m_start += length + 1;
            return true;
        }
        if (m_end - m_start > kLongestLine) {
            // Too long: pass over the rest of the line piece by piece.
            line = {QByteArrayView(), ++m_number, true};
            // Dropping all unread bytes makes the next fill() start at index 0, which is why the
            // search below begins at the front of the buffer.
            m_start = m_end;
            while (fill()) {
                const auto* end = static_cast<const char*>(
                    std::memchr(m_buffer.constData(), '\n', static_cast<std::size_t>(m_end)));
                if (end) {
                    m_start = end - m_buffer.constData() + 1;
                    break;
                }
                m_start = m_end;
            }
            return true;
        }
        // A last line without a newline still counts, while input that ends in a newline yields no
        // extra empty line.
        if (!fill()) {
            if (m_start == m_end)
                return false;
            const qsizetype length = m_end - m_start;
            line = {QByteArrayView(m_buffer.constData() + m_start, length), ++m_number,
                    length > kLongestLine};
            m_start = m_end;
            return true;
        }
    }
}
