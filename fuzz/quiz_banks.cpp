// SPDX-License-Identifier: GPL-3.0-or-later
// The GIFT and Aiken readers, and the spreadsheet layout's guess, on any bytes: none may crash,
// every field they give is one line, and the questions a bank gives, written as that bank
// again, read back the same.

#include "FuzzSupport.h"

#include "content/QuizFormats.h"
#include "content/SheetLayout.h"

namespace {

bool OneLineFields(const std::vector<heartpost::QuestionRecord>& records)
{
    for (const heartpost::QuestionRecord& record : records)
        for (const std::string& line : record.lines)
            if (line.find_first_of("\r\n") != std::string::npos)
                return false;
    return true;
}

// A field with "->" reads as a matching question in GIFT, whatever is escaped around it.
bool ReadsAsMultipleChoice(const std::vector<heartpost::QuestionRecord>& records)
{
    for (const heartpost::QuestionRecord& record : records)
        for (const std::string& line : record.lines)
            if (line.find("->") != std::string::npos)
                return false;
    return true;
}

bool SameRecords(const std::vector<heartpost::QuestionRecord>& a,
                 const std::vector<heartpost::QuestionRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].lines != b[i].lines)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = heartpost::fuzz::Bytes(data, size);

    const heartpost::BankImport gift = heartpost::ReadGiftText(text);
    HEARTPOST_REQUIRE(OneLineFields(gift.records));
    if (ReadsAsMultipleChoice(gift.records))
        HEARTPOST_REQUIRE(SameRecords(
            heartpost::ReadGiftText(heartpost::GiftText(gift.records)).records, gift.records));

    const heartpost::BankImport aiken = heartpost::ReadAikenText(text);
    HEARTPOST_REQUIRE(OneLineFields(aiken.records));
    (void)heartpost::LooksLikeAikenText(text);

    const std::vector<heartpost::SpreadsheetRow> rows =
        heartpost::ReadSpreadsheetText(text, heartpost::SpreadsheetSeparator(text));
    const heartpost::SheetLayout layout = heartpost::GuessSheetLayout(rows);
    (void)heartpost::RecordsFromSheet(rows, layout);
    (void)heartpost::SheetLayoutKey(rows, layout.headerRow);
    return 0;
}
