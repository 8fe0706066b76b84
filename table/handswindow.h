#pragma once

#include "cards/cardpictures.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;
struct GameDescription;
struct TableDisplay;

// The hands of a round of more than one, beside the game table that plays them: a line for
// Hand 1, whose cards are the table's, a row for each other hand with its cards small, its
// result and its win, and the round's total. It sits above the table (below it, or
// scrolling on the side with more room, where the screen has no room above), follows the
// table's moves, shows while the table shows a round and never takes the keyboard.
class HandsWindow : public QWidget
{
    Q_OBJECT

public:
    // The cards of a row: the table's at some two fifths of their size.
    static constexpr QSize kCardSize{30, 40};

    HandsWindow(QWidget* table, const GameDescription& game);

    // Shows the round the table's display model holds; hides when it holds none.
    void showRound(const TableDisplay& model);

    // The outer frame of a window of `outer` size beside `tableFrame`, inside `room`: just
    // above the table, else just below it, else on the side with more room and as tall as
    // that room, its contents scrolling. Where neither side has `minimumHeight`, it takes
    // that much (or `outer`'s height, if less) at the room's top, over the table. Its left
    // edge is the table's, moved inside the room.
    static QRect placed(const QRect& tableFrame, QSize outer, const QRect& room, int minimumHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Row
    {
        QWidget* row = nullptr;
        std::array<QLabel*, 5> cards{}; // none on Hand 1's line
        std::array<QString, 5> shownFiles;
        QLabel* result = nullptr;
        QLabel* win = nullptr;
    };

    void buildRows(std::size_t hands);
    Row makeRow(std::size_t hand);
    void place();

    QWidget* m_table;
    CardPictures m_pictures;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_rowsArea = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    std::vector<Row> m_rows;
    QWidget* m_total = nullptr;
    QLabel* m_totalLabel = nullptr;
    QLabel* m_totalWin = nullptr;
    int m_nameWidth = 0;
    int m_winWidth = 0;
};
