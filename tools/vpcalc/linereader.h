#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

class QTextStream;

// The lines of vpcalc's input, read in pieces of bounded size: a line longer than
// kLongestLine bytes is passed over to its end without being kept, and reported as too
// long, so that no input, however long its lines, costs more than a small buffer.
class LineReader
{
public:
    static constexpr qsizetype kLongestLine = 4096;

    struct Line
    {
        QByteArrayView text; // without its line end; valid until the next call
        qint64 number = 0;   // from 1 (or firstNumber): no input is long enough to wrap it
        bool tooLong = false;
    };

    // Reads what `in` reads from: its file's descriptor directly (standard input), or its
    // string. `beforeWaiting` runs whenever the reader is about to wait for more input,
    // so that answers reach a player typing at a terminal. `firstNumber` numbers the first
    // line (tests start near the limits of narrower counters).
    explicit LineReader(QTextStream& in, std::function<void()> beforeWaiting = {},
                        qint64 firstNumber = 1);

    // The next line; false at the end of the input.
    bool next(Line& line);

private:
    // Reads more after the kept bytes; false at the end of the input.
    bool fill();

    int m_descriptor = -1;
    QByteArray m_text; // the string of a stream without a file
    qsizetype m_textRead = 0;
    std::function<void()> m_beforeWaiting;
    QByteArray m_buffer;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
    qint64 m_number = 0; // of the last line
};
