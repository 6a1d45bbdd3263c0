/*
 * Lays out rows of strings as a text table. Rows are only collected at first; `toString` measures
 * them all and then pads, so a wide cell added late still widens its whole column.
 */
#include "shell/console/PT.h"

#include <algorithm>
#include <numeric>

#include "platform/display/Utf8.h"

namespace tilvane {
namespace {

constexpr std::size_t COLUMN_GAP = 4;

// Counts decoded characters, not bytes, so that a label in Japanese is padded by what is seen of
// it.
std::size_t countCharacters(const std::string& text) {
    return decodeUtf8(text).size();
}

std::string printRow(const PT::Row& row, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const std::string cell = column < row.size() ? row[column] : "";
        line += cell;
        // The subtraction is unsigned but cannot wrap: the widths come from these same rows, so
        // each is at least the cell's count plus the gap. A short row is filled up with blank
        // cells.
        line.append(widths[column] - countCharacters(cell), ' ');
    }
    return line + '\n';
}

}  // namespace

PT::PT(Row headers, const std::string& tableName) : mTitle(tableName.empty() ? "" : "--- " + tableName + " ---") {
    addRow(std::move(headers));
}

void PT::addRow(Row row) {
    mRows.push_back(std::move(row));
}

std::vector<std::size_t> PT::columnWidths() const {
    std::vector<std::size_t> widths;
    for (const Row& row : mRows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], countCharacters(row[column]) + COLUMN_GAP);
        }
    }
    return widths;
}

// The rules are as wide as all columns or the title, whichever is more. With widths 8 and 10 and a
// title of 10 characters, the total is 18 and each flank gets (18 - 10) / 2 = 4 dashes. The
// constructor has added the headers, so `mRows.front()` exists.
std::string PT::toString() const {
    const auto widths = columnWidths();
    const std::size_t titleWidth = countCharacters(mTitle);
    const std::size_t total = std::max(std::reduce(widths.begin(), widths.end()), titleWidth);
    const std::string rule = std::string(total, '-') + '\n';
    const std::string flank((total - titleWidth) / 2, '-');

    std::string text = mTitle.empty() ? rule : flank + mTitle + flank + '\n';
    text += printRow(mRows.front(), widths) + rule;
    for (std::size_t row = 1; row < mRows.size(); ++row) text += printRow(mRows[row], widths);
    return text + rule;
}

}  // namespace tilvane
