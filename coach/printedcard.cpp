/*
 * Lays a strategy card out on A6 sides and prints each side four times on an A4 page of a PDF.
 * Layout first builds a list of pieces, each with a measured height and a closure that paints it,
 * and then flows them over the sides by those heights. The constructor tries arrangements and type
 * sizes on a writer whose output is dropped and keeps just the settings that won. pdf() builds the
 * layout again from these on the real writer, set up alike so that the sides break at the same
 * places.
 */
#include "coach/printedcard.h"

#include "analysis/payscale.h"
#include "analysis/strategycard.h"
#include "analysis/strategyglossary.h"
#include "cards/cardname.h"
#include "table/gamedescription.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Ten dots to the point: sizes in millimetres and points both come out whole enough.
constexpr int kResolution = 720;
// A6 cards, two by two on the A4 sheet; the content kept clear of the cuts and of the
// sheet's edges that printers leave blank.
constexpr double kSheetWidthMm = 210;
constexpr double kSheetHeightMm = 297;
// Taken off each edge of a card, which leaves 210 / 2 - 12 = 93 mm of width and 297 / 2 - 12 =
// 136.5 mm of height.
constexpr double kInsetMm = 6;
constexpr double kCutMarkMm = 4;
// Largest first: the constructor takes the first size that fits and falls back on the last.
constexpr std::array<double, 3> kPointSizes = {8.0, 7.5, 7.0};

double dots(double millimetres)
{
    // 25.4 mm make an inch, so the 93 mm of a card's text come to about 2636 dots.
    return millimetres * kResolution / 25.4;
}

QString pays(std::int64_t thousandths)
{
    // The whole part by integer division, then a remainder with three decimals less its leading 0.
    // With a unit of 1000, 2500 gives "2" and ".500", and 4000 just "4".
    QString text = QString::number(thousandths / PayScale::kUnit);
    if (const std::int64_t rest = thousandths % PayScale::kUnit; rest != 0)
        text += QString::number(double(rest) / PayScale::kUnit, 'f', 3).mid(1);
    return text;
}

// The schedule's pays as its table's rows name them, highest first; a row whose codes
// pay differently is one entry per code.
std::vector<std::pair<QString, QString>> paysTable(const StrategyCard& card)
{
    const GameDescription& game = card.description();
    std::vector<std::pair<QString, QString>> entries;
    for (const PaytableRow& row : game.rows) {
        // front() below needs at least one code.
        if (row.codes.empty())
            continue;
        const std::int64_t first = card.pays().perCode[std::size_t(row.codes.front())];
        const bool alike = std::all_of(row.codes.begin(), row.codes.end(), [&](int code) {
            return card.pays().perCode[std::size_t(code)] == first;
        });
        if (alike) {
            entries.emplace_back(row.name(), pays(first));
            continue;
        }
        for (int code : row.codes)
            entries.emplace_back(game.resultTexts[std::size_t(code)],
                                 pays(card.pays().perCode[std::size_t(code)]));
    }
    return entries;
}

QString percent(double perBet)
{
    // 0.995439 reads "99.5439%".
    return QString::number(perBet * 100.0, 'f', 4) + u'%';
}

// Where the examples stand.
enum class Examples
{
    BesideRules,
    Listed, // a list of their own after the rules
    OnBack, // that list on the back, all the rules on the front
};

struct Config
{
    double pointSize;
    Examples examples;
};

// The card as pieces flowed down its sides.
class Layout
{
public:
    // Keeps references to the card and the content and a pointer to the device, so all three must
    // outlive the layout. The order in the body counts: build() measures with the fonts and the
    // width, and flow() needs the pieces and the height.
    Layout(const StrategyCard& card, const PrintedCard::Content& content, const Config& config,
           QPaintDevice* device)
        : m_card(card), m_content(content), m_config(config), m_device(device)
    {
        m_body = QFont(QStringLiteral("Liberation Sans"));
        m_body.setPointSizeF(config.pointSize);
        m_bold = m_body;
        m_bold.setBold(true);
        m_title = m_bold;
        m_title.setPointSizeF(config.pointSize + 2);
        m_width = dots(kSheetWidthMm / 2 - 2 * kInsetMm);
        m_height = dots(kSheetHeightMm / 2 - 2 * kInsetMm);
        build();
        flow();
    }

    // The pieces of each side, with their tops.
    const std::vector<std::vector<std::pair<int, double>>>& sides() const { return m_sides; }
    // Whether every rule is on the first side.
    bool rulesOnFront() const { return m_lastRuleSide == 0; }

    void paintSide(QPainter& painter, int side) const
    {
        // The rectangle reaches down to the end of the side, not just of the piece; each piece
        // keeps to its own height.
        for (const auto& [piece, top] : m_sides[std::size_t(side)])
            m_pieces[std::size_t(piece)].paint(painter, QRectF(0, top, m_width, m_height - top));
    }

private:
    // A block that stays whole on one side. Its height alone decides where the next piece starts,
    // so a change to what paint() draws needs the same change to the height. Some closures hold
    // the layout's `this`, so a Layout must not be copied or moved once built.
    struct Piece
    {
        double height = 0;
        bool keepWithNext = false;
        bool startsSide = false;
        bool rule = false;
        std::function<void(QPainter&, const QRectF&)> paint;
    };

    // Measured for the output device, so that lengths come in its dots and not in the screen's
    // pixels.
    double lineOf(const QFont& font) const { return QFontMetricsF(font, m_device).lineSpacing(); }
    double widthOf(const QFont& font, const QString& text) const
    {
        return QFontMetricsF(font, m_device).horizontalAdvance(text);
    }
    double wrappedHeight(const QFont& font, double width, const QString& text) const
    {
        // The height of 1e6 is only a limit far beyond any side, so that the width alone decides
        // the wrapping.
        return QFontMetricsF(font, m_device)
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text)
            .height();
    }

    void addText(const QFont& font, const QString& text, bool keepWithNext = false,
                 double spaceAbove = 0)
    {
        Piece piece;
        // The space above is part of the height here and is skipped again when painting; the two
        // must agree.
        piece.height = spaceAbove + wrappedHeight(font, m_width, text);
        piece.keepWithNext = keepWithNext;
        piece.paint = [font, text, spaceAbove](QPainter& painter, const QRectF& room) {
            painter.setFont(font);
            painter.drawText(room.adjusted(0, spaceAbove, 0, 0), Qt::TextWordWrap, text);
        };
        m_pieces.push_back(std::move(piece));
    }

    void addPays()
    {
        const std::vector<std::pair<QString, QString>> entries = paysTable(m_card);
        constexpr int kColumns = 3;
        const double column = m_width / kColumns;
        const double line = lineOf(m_body);
        // Rounded up, and filled column by column: 10 entries take 4 rows, and entry 5 stands in
        // column 5 / 4 = 1, row 5 % 4 = 1. Without entries there are 0 rows, but then the painting
        // loop does not run and nothing is divided by them.
        const int rows = int((entries.size() + kColumns - 1) / kColumns);
        Piece piece;
        // Half a line more than the rows, for the line drawn through the middle of that space.
        piece.height = rows * line + line / 2;
        piece.paint = [this, entries, column, line, rows](QPainter& painter, const QRectF& room) {
            painter.setFont(m_body);
            for (int i = 0; i < int(entries.size()); ++i) {
                const QRectF cell(room.left() + (i / rows) * column, room.top() + (i % rows) * line,
                                  column - dots(2), line);
                // Name and pay share the cell, one at each edge; the cell is 2 mm short of its
                // column to keep a pay off the next name.
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                                 entries[std::size_t(i)].first);
                painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter,
                                 entries[std::size_t(i)].second);
            }
            painter.drawLine(QPointF(room.left(), room.top() + rows * line + line / 4),
                             QPointF(room.right(), room.top() + rows * line + line / 4));
        };
        m_pieces.push_back(std::move(piece));
    }

    QString figuresOf(int rule) const
    {
        const StrategyCard::Line& line = m_card.lines()[std::size_t(rule)];
        // build() sizes the figures' column with a sample of this form, the two spaces included,
        // so change both together.
        return StrategyCard::cycle(line.decides) + QStringLiteral("  ") + percent(line.cost);
    }

    // Number and words are placed from the left, figures and example from the right, and the words
    // wrap in what is left between. Of 93 mm, with a number of 3, an example of 22 and figures of
    // 24, each with its gap of 1.5, they get 93 - 4.5 - 23.5 - 25.5 = 39.5 mm.
    void addRule(int rule, const std::optional<StrategyCard::Example>& example)
    {
        const QString number = QString::number(rule + 1);
        const QString words = m_card.lines()[std::size_t(rule)].words;
        const QString cards = m_config.examples == Examples::BesideRules && example
                                  ? StrategyCard::exampleText(*example, shortCardName)
                                  : QString();
        const QString figures = m_content.withFigures ? figuresOf(rule) : QString();
        const double gap = dots(1.5);
        const double wordsLeft = m_numberWidth + gap;
        // Depends on the arrangement and not on this rule's example, so that a rule without one
        // leaves the column blank and its words wrap at the same width as the others'. A width of
        // 0 also takes away the gap.
        const double exampleWidth = m_config.examples == Examples::BesideRules ? m_exampleWidth : 0;
        const double figuresWidth = m_content.withFigures ? m_figuresWidth : 0;
        const double wordsWidth = m_width - wordsLeft - (exampleWidth ? exampleWidth + gap : 0) -
                                  (figuresWidth ? figuresWidth + gap : 0);
        Piece piece;
        piece.rule = true;
        // At least one line, which the number, the example and the figures take beside the words.
        piece.height = std::max(wrappedHeight(m_body, wordsWidth, words), lineOf(m_body));
        piece.paint = [=, this](QPainter& painter, const QRectF& room) {
            painter.setFont(m_body);
            painter.drawText(QRectF(room.left(), room.top(), m_numberWidth, lineOf(m_body)),
                             Qt::AlignRight | Qt::AlignTop, number);
            painter.drawText(QRectF(room.left() + wordsLeft, room.top(), wordsWidth, room.height()),
                             Qt::TextWordWrap, words);
            double right = room.right();
            if (figuresWidth) {
                painter.drawText(
                    QRectF(right - figuresWidth, room.top(), figuresWidth, lineOf(m_body)),
                    Qt::AlignRight | Qt::AlignTop, figures);
                // Moves the right edge past the figures, so that the example ends where their gap
                // begins.
                right -= figuresWidth + gap;
            }
            if (exampleWidth)
                painter.drawText(
                    QRectF(right - exampleWidth, room.top(), exampleWidth, lineOf(m_body)),
                    Qt::AlignLeft | Qt::AlignTop, cards);
        };
        m_pieces.push_back(std::move(piece));
        // Overwritten by each rule, so after build() it is the index of the last one, from which
        // flow() finds the side for rulesOnFront().
        m_lastRule = int(m_pieces.size()) - 1;
    }

    void addExampleList()
    {
        addText(m_bold, QStringLiteral("Examples: the held cards, then the discards"), true,
                lineOf(m_body) / 2);
        // Sends the heading to a new side even where the front has room, and the list, glossary
        // and returns follow it there.
        if (m_config.examples == Examples::OnBack)
            m_pieces.back().startsSide = true;
        // As many to a line as fit.
        const double cell = m_numberWidth + dots(1.5) + m_exampleWidth + dots(3);
        // At least 1, or the loop below would not move on with a cell wider than the card. A cell
        // of 28 mm goes 3 times into 93 mm.
        const int perLine = std::max(1, int(m_width / cell));
        std::vector<std::pair<QString, QString>> entries;
        for (int rule = 0; rule < int(m_card.lines().size()); ++rule) {
            // Numbered as the rules are, so rules without an example leave gaps in the numbers.
            if (const auto& example = m_card.lines()[std::size_t(rule)].example)
                entries.emplace_back(QString::number(rule + 1),
                                     StrategyCard::exampleText(*example, shortCardName));
        }
        // Each line is a piece of its own, so that a long list can break between sides. 10
        // examples at 3 to a line make 4 pieces, and std::min() ends the last after one.
        for (std::size_t first = 0; first < entries.size(); first += std::size_t(perLine)) {
            const std::vector<std::pair<QString, QString>> line(
                entries.begin() + long(first),
                entries.begin() + long(std::min(entries.size(), first + std::size_t(perLine))));
            Piece piece;
            piece.height = lineOf(m_body);
            piece.paint = [this, line, cell](QPainter& painter, const QRectF& room) {
                painter.setFont(m_body);
                for (std::size_t i = 0; i < line.size(); ++i) {
                    const double left = room.left() + double(i) * cell;
                    painter.drawText(QRectF(left, room.top(), m_numberWidth, lineOf(m_body)),
                                     Qt::AlignRight | Qt::AlignTop, line[i].first);
                    painter.drawText(QRectF(left + m_numberWidth + dots(1.5), room.top(),
                                            m_exampleWidth, lineOf(m_body)),
                                     Qt::AlignLeft | Qt::AlignTop, line[i].second);
                }
            };
            m_pieces.push_back(std::move(piece));
        }
    }

    void addGlossary()
    {
        const std::vector<const StrategyGlossary::Entry*> used =
            StrategyGlossary::usedBy(m_card.strategy().texts(m_card.game()), m_card.game());
        if (used.empty())
            return;
        addText(m_bold, QStringLiteral("Words"), true, lineOf(m_body) / 2);
        for (const StrategyGlossary::Entry* entry : used) {
            // Shared because std::function needs a closure that can be copied, which a
            // QTextDocument cannot. It also keeps the document alive until the piece is painted.
            auto document = std::make_shared<QTextDocument>();
            document->setDefaultFont(m_body);
            document->setDocumentMargin(0);
            // Makes the document measure in the PDF's dots; its height would otherwise not match
            // the other pieces.
            document->documentLayout()->setPaintDevice(m_device);
            document->setTextWidth(m_width);
            // Escaped, or a "<" or "&" in the glossary would be read as markup.
            document->setHtml(
                QStringLiteral("<b>%1</b>: %2")
                    .arg(entry->term.toHtmlEscaped(), entry->meaning.toHtmlEscaped()));
            Piece piece;
            piece.height = document->size().height();
            piece.paint = [document](QPainter& painter, const QRectF& room) {
                painter.save();
                // drawContents() paints from the origin, so the origin is moved to the piece.
                painter.translate(room.topLeft());
                document->drawContents(&painter);
                painter.restore();
            };
            m_pieces.push_back(std::move(piece));
        }
    }

    // Measures the columns first, since the rules and the example list are laid out with them, and
    // then adds the pieces in reading order. Nothing is placed yet.
    void build()
    {
        m_numberWidth = widthOf(m_body, QStringLiteral("40"));
        m_figuresWidth = widthOf(m_body, QStringLiteral("1 in 99999  0.0000%"));
        // Unlike the two columns above, sized by samples, this one is as wide as the widest
        // example among the rules and the groups by wild cards, so that one width serves every
        // piece.
        m_exampleWidth = 0;
        const auto measure = [&](const std::optional<StrategyCard::Example>& example) {
            if (example)
                m_exampleWidth =
                    std::max(m_exampleWidth,
                             widthOf(m_body, StrategyCard::exampleText(*example, shortCardName)));
        };
        for (const StrategyCard::Line& line : m_card.lines())
            measure(line.example);
        for (const StrategyCard::WildGroup& group : m_card.byWild()) {
            for (const StrategyCard::Example& example : group.examples)
                measure(example);
        }

        const QString tier = m_content.tier.left(1).toUpper() + m_content.tier.mid(1);
        addText(m_title, m_content.schedule);
        addText(m_body, QStringLiteral("%1 strategy, %2 rules: the first that fits the hand "
                                       "decides.")
                            .arg(tier)
                            .arg(m_card.lines().size()));
        addPays();
        if (m_card.byWild().empty()) {
            for (int rule = 0; rule < int(m_card.lines().size()); ++rule)
                addRule(rule, m_card.lines()[std::size_t(rule)].example);
        } else {
            for (const StrategyCard::WildGroup& group : m_card.byWild()) {
                addText(m_bold, m_card.wildHeading(group.wilds), true);
                // A group's examples run parallel to its rules. The number printed is the rule's
                // place on the whole card, not in the group.
                for (std::size_t i = 0; i < group.rules.size(); ++i)
                    addRule(group.rules[i], group.examples[i]);
            }
        }
        if (m_config.examples != Examples::BesideRules)
            addExampleList();
        addGlossary();
        addText(m_body,
                QStringLiteral("This strategy returns %1; best play returns %2.")
                    .arg(percent(m_card.returnToPlayer()), percent(m_card.optimalReturn())),
                false, lineOf(m_body) / 2);
    }

    // Stacks the pieces in order and starts a new side when the next does not fit. On 136.5 mm,
    // with 130 mm used, a heading of 4 mm would fit, but with the rule of 4 mm below it 138 mm are
    // needed, so the heading moves to the next side with its rule.
    void flow()
    {
        m_sides.assign(1, {});
        double top = 0;
        for (int i = 0; i < int(m_pieces.size()); ++i) {
            const Piece& piece = m_pieces[std::size_t(i)];
            // A heading stays with the piece below it.
            double needed = piece.height;
            if (piece.keepWithNext && i + 1 < int(m_pieces.size()))
                needed += m_pieces[std::size_t(i) + 1].height;
            // Only where the side already has something: a piece too high for a whole side is
            // still placed at the top of one, and no side is left empty.
            if (top > 0 && (piece.startsSide || top + needed > m_height)) {
                m_sides.emplace_back();
                top = 0;
            }
            m_sides.back().emplace_back(i, top);
            // Its own height alone; that of the piece below a heading is added in its own turn.
            top += piece.height;
            if (i == m_lastRule)
                m_lastRuleSide = int(m_sides.size()) - 1;
        }
    }

    const StrategyCard& m_card;
    const PrintedCard::Content& m_content;
    Config m_config;
    QPaintDevice* m_device;
    QFont m_body;
    QFont m_bold;
    QFont m_title;
    double m_width = 0;
    double m_height = 0;
    double m_numberWidth = 0;
    double m_exampleWidth = 0;
    double m_figuresWidth = 0;
    std::vector<Piece> m_pieces;
    int m_lastRule = -1;
    int m_lastRuleSide = 0;
    std::vector<std::vector<std::pair<int, double>>> m_sides;
};

// Used for the measuring and the real writer alike, or the heights would not agree. Without
// margins the origin is the sheet's corner, from which the cut marks and the cards are placed.
void setUp(QPdfWriter& pdf)
{
    pdf.setResolution(kResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

// Short lines on the cuts between the cards, at the sheet's edges and its middle.
void paintCutMarks(QPainter& painter)
{
    const double middleX = dots(kSheetWidthMm / 2);
    const double middleY = dots(kSheetHeightMm / 2);
    const double edge = dots(2);
    const double mark = dots(kCutMarkMm);
    painter.setPen(QPen(Qt::black, dots(0.15)));
    // On the upright cut the marks run from 2 to 6 mm at the top and from 297 - 2 - 4 = 291 to 295
    // mm at the bottom.
    for (double from : {edge, dots(kSheetHeightMm) - edge - mark})
        painter.drawLine(QPointF(middleX, from), QPointF(middleX, from + mark));
    for (double from : {edge, dots(kSheetWidthMm) - edge - mark})
        painter.drawLine(QPointF(from, middleY), QPointF(from + mark, middleY));
    painter.drawLine(QPointF(middleX - mark / 2, middleY), QPointF(middleX + mark / 2, middleY));
    painter.drawLine(QPointF(middleX, middleY - mark / 2), QPointF(middleX, middleY + mark / 2));
}

} // namespace

PrintedCard::PrintedCard(const StrategyCard& card, Content content)
    : m_card(card), m_content(std::move(content))
{
    // The writer needs a device to exist, but is only asked for its measures.
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter measure(&nowhere);
    setUp(measure);
    // The first way that fits: all on one side; all the rules on the front with their
    // examples on the back; the rules with their examples over both sides; the examples
    // listed after the rules; each in the largest type that does it.
    const auto tryWay = [&](Examples examples, auto fits) {
        // All sizes are tried before the next arrangement, so one side in 7 points wins over two
        // sides in 8.
        for (double size : kPointSizes) {
            const Layout layout(m_card, m_content, {size, examples}, &measure);
            if (fits(layout)) {
                m_sides = int(layout.sides().size());
                m_pointSize = size;
                // Two flags for three arrangements: with neither set, pdf() takes the examples as
                // listed after the rules.
                m_examplesBeside = examples == Examples::BesideRules;
                m_examplesOnBack = examples == Examples::OnBack;
                return true;
            }
        }
        return false;
    };
    const auto oneSide = [](const Layout& layout) { return layout.sides().size() == 1; };
    const auto twoSides = [](const Layout& layout) { return layout.sides().size() <= 2; };
    const auto frontRules = [](const Layout& layout) {
        // Both are needed: a last rule on the second side, or a list too long for the back, makes
        // this way fail.
        return layout.sides().size() <= 2 && layout.rulesOnFront();
    };
    // || stops at the first success, so the order of the calls is the order of preference.
    if (tryWay(Examples::BesideRules, oneSide) || tryWay(Examples::OnBack, frontRules) ||
        tryWay(Examples::BesideRules, twoSides) || tryWay(Examples::Listed, twoSides))
        return;
    // Longer than a card: on as many sides as it takes, in the smallest type.
    const Layout layout(m_card, m_content, {kPointSizes.back(), Examples::Listed}, &measure);
    m_sides = int(layout.sides().size());
    m_pointSize = kPointSizes.back();
    m_examplesBeside = false;
}

QByteArray PrintedCard::pdf(const QString& title) const
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        setUp(pdf);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Vandrel Poker"));
        const Examples examples = m_examplesBeside   ? Examples::BesideRules
                                  : m_examplesOnBack ? Examples::OnBack
                                                     : Examples::Listed;
        // The settings found in the constructor, without trying again, so that the number of sides
        // comes out as m_sides.
        const Layout layout(m_card, m_content, {m_pointSize, examples}, &pdf);
        QPainter painter;
        // An empty array tells the caller that nothing could be painted.
        if (!painter.begin(&pdf))
            return {};
        for (int side = 0; side < int(layout.sides().size()); ++side) {
            // The first page is there once the painter begins; only the further sides need a new
            // one.
            if (side > 0)
                pdf.newPage();
            paintCutMarks(painter);
            // The cut marks leave their thin pen set, and the cards are drawn with a plain black
            // one.
            painter.setPen(Qt::black);
            // The same side in all four places, so that on a sheet printed on both sides each
            // front has the right back, whichever way the sheet is turned.
            for (int row = 0; row < 2; ++row) {
                for (int column = 0; column < 2; ++column) {
                    painter.save();
                    // The card at column 1, row 1 starts at 105 + 6 = 111 mm across and 148.5 + 6
                    // = 154.5 mm down. save() and restore() keep these shifts from adding up.
                    painter.translate(dots(column * kSheetWidthMm / 2 + kInsetMm),
                                      dots(row * kSheetHeightMm / 2 + kInsetMm));
                    layout.paintSide(painter, side);
                    painter.restore();
                }
            }
        }
        if (!painter.end())
            return {};
    }
    // Read after the block has ended the painter and the writer, so that the buffer holds the
    // whole document.
    return bytes.data();
}
