#pragma once

class WatchedTable;

// What opens beside every game table that the main menu opens (the coach).
class TableCompanion
{
public:
    virtual ~TableCompanion() = default;
    // `table` is laid out and about to be shown; it lives until it has closed.
    virtual void tableOpened(WatchedTable& table) = 0;
};
