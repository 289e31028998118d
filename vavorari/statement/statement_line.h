#pragma once

#include <QString>

#include <array>

// One line of a statement as a reader took it from the sheet, in sheet
// order: its name as the sheet writes it (white space removed) and its
// amounts in the statement's two columns (closing then opening, or current
// then comparison), in the sheet's own unit. A column the reader has no
// amount of for the line (no such column, or a cell it could not read) is
// not held; a line with an empty cell holds 0 and is blank there (also a
// dash): a total left blank, or a breakdown whose parts are all blank, is
// not given, so there is nothing to check.
struct StatementLine
{
    QString name;
    std::array<double, 2> amounts{};
    std::array<bool, 2> held{{true, true}};
    std::array<bool, 2> blank{{false, false}};
    // A formula whose result the file's writer did not save: no figure of
    // its own (not held), but one its statement's lines may give.
    std::array<bool, 2> pending{{false, false}};
    // Blank by a dash printed for none: the column was read there.
    std::array<bool, 2> dashed{{false, false}};
    // A word under the amount heading (见附注, 无): read as 0 with a note,
    // but no figure printed there.
    std::array<bool, 2> worded{{false, false}};

    // Whether it holds a figure other than 0 in either column.
    bool Figured() const { return (held[0] && amounts[0] != 0.0) || (held[1] && amounts[1] != 0.0); }
};
