#pragma once

#include <QList>
#include <QString>

// One balance-sheet item. A plain value: copying an item copies its whole
// subtree. Positions are 0-based sheet cells of the item's name span; the
// finished set keeps nameRow/nameColumn at 0 and children carry no positions.
struct StatementItem
{
    QString name;          // white space removed, "(" ")" for full-width parentheses
    double opening = 0.0;  // opening column (期初, 年初 …)
    double closing = 0.0;  // closing column (期末 …)
    // The sheet gives the amount (a figure, not an empty cell or a dash);
    // a total left without one is not checked.
    bool openingGiven = true;
    bool closingGiven = true;
    // The cell is a formula whose result the file's writer did not save: no
    // figure of its own until the statement's lines give one (only during
    // extraction; a finished set holds the figure its lines give).
    bool openingPending = false;
    bool closingPending = false;
    // No amount, a dash printed for none.
    bool openingDashed = false;
    bool closingDashed = false;
    // How the import's reading of the statement takes the line: an item of
    // its section, or a part of another line (a 其中 line, what builds a net
    // value, a line the forms do not know that enters no total). Unread in
    // a set made otherwise.
    enum class Reading : signed char { Unread, Item, Part };
    Reading reading = Reading::Unread;
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
    int nameRow = 0;       // only during extraction
    int nameColumn = 0;
    QList<StatementItem> children;
};

// Multiplies opening and closing of every item of the list and of all their
// descendants by 10000 (万元 to 元). Units and income-statement amounts are
// left alone; callers apply it to a copy.
void ScaleStatementItemsToYuan(QList<StatementItem> &items);
