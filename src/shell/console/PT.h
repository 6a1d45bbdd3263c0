#pragma once

#include <string>
#include <vector>

namespace tilvane {

// Prints a table as lines of text, for the developer console's monospaced pane.
// Whoever prints makes one, fills it and drops it.
class PT {
public:
    using Row = std::vector<std::string>;

    explicit PT(Row headers, const std::string& tableName = {});

    // A row may have fewer or more cells than there are headers.
    void addRow(Row row);

    std::string toString() const;

private:
    std::vector<std::size_t> columnWidths() const;

    std::string mTitle;
    std::vector<Row> mRows;  // the headers first
};

}  // namespace tilvane
