// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet text reader on any bytes: it must not crash, and the rows it reads, written
// out again with the same separator, must read back cell for cell.

#include "FuzzSupport.h"

#include "content/SpreadsheetText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = heartpost::fuzz::Bytes(data, size);
    const char separator = heartpost::SpreadsheetSeparator(text);
    HEARTPOST_REQUIRE(separator == ',' || separator == ';' || separator == '\t');
    const std::vector<heartpost::SpreadsheetRow> rows =
        heartpost::ReadSpreadsheetText(text, separator);
    for (const heartpost::SpreadsheetRow& row : rows) {
        HEARTPOST_REQUIRE(!row.empty());
        for (const std::string& cell : row)
            HEARTPOST_REQUIRE(cell.find('\r') == std::string::npos);
    }
    const std::string written = heartpost::SpreadsheetText(rows, separator);
    HEARTPOST_REQUIRE(heartpost::ReadSpreadsheetText(written, separator) == rows);
    return 0;
}
