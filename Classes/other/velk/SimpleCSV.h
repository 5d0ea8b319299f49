#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velk {

/// Comma-separated text as rows of cells. Cells may be quoted; rows end at a line feed alone.
class SimpleCSV {
public:
    using Row = std::vector<std::string>;

    /// Appends the text's rows. At a malformed row it stops, keeps the rows before it and returns false.
    bool importFromString(std::string_view text);

    /// Tables are only ever read: this is always empty.
    std::string exportToString() const { return {}; }

    std::vector<Row>& getRows() { return mRows; }
    const std::vector<Row>& getRows() const { return mRows; }
    void clear() { mRows.clear(); }

private:
    std::vector<Row> mRows;
};

} // namespace velk
