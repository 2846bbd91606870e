// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/QuestionFile.h"

#include "content/Utf8.h"

namespace heartpost {

namespace {

// An empty file, or one of a single byte, holds no question.
constexpr std::size_t kShortestQuestionFileBytes = 2;

} // namespace

QuestionRecords ReadQuestionRecords(TextLines& file, std::size_t mostRecords)
{
    QuestionRecords read;
    read.opened = file.isOpen();
    if (!read.opened || file.hasFewerBytesThan(kShortestQuestionFileBytes)) {
        read.readFailed = file.failed();
        return read;
    }
    while (read.records.size() < mostRecords && !file.atEnd()) {
        // The record joins the list before its lines are read, so one that a read error breaks off
        // is still returned, even with no lines.
        QuestionRecord& record = read.records.emplace_back();
        // The default is a full record, so the count restarts at zero. A file of seven lines gives
        // two records, with counts 5 and 2.
        record.linesInFile = 0;
        while (record.linesInFile < kLinesPerQuestion && !file.atEnd()) {
            if (!file.readLine(record.lines[record.linesInFile])) {
                // Anything the failed call put here is dropped, so lines at or past linesInFile
                // stay empty.
                record.lines[record.linesInFile].clear();
                read.readFailed = true;
                return read;
            }
            ++record.linesInFile;
        }
    }
    read.readFailed = file.failed();
    return read;
}

void LoadData(const std::string& path, QuestionBank& bank, int16_t& questionCount)
{
    TextLines file(path);
    LoadData(file, bank, questionCount);
}

void LoadData(TextLines& file, QuestionBank& bank, int16_t& questionCount)
{
    const QuestionRecords read = ReadQuestionRecords(file, kMaxQuestions);
    if (!read.opened)
        return;
    for (std::size_t k = 0; k < read.records.size(); ++k) {
        const QuestionRecord& record = read.records[k];
        // Only a read error on a record's first line gives this; the bank's entry is then left
        // alone.
        if (record.linesInFile == 0)
            continue;
        if (bank.size() <= k)
            bank.resize(k + 1);
        QuestionRecord& kept = bank[k];
        for (int i = 0; i < record.linesInFile; ++i)
            kept.lines[i] = record.lines[i];
        // A record cut short by the end of the file lacks its last answers; one a read error
        // broke off keeps what was there.
        const bool cutByTheEnd = !(read.readFailed && k + 1 == read.records.size());
        for (int i = record.linesInFile; i < kLinesPerQuestion && cutByTheEnd; ++i)
            kept.lines[i].clear();
        kept.linesInFile = cutByTheEnd ? record.linesInFile : kLinesPerQuestion;
    }
    // The bank has already changed here; only the count stays as it was.
    if (read.readFailed)
        return;
    questionCount = static_cast<int16_t>(read.records.size());
}

std::string QuestionFileText(const std::vector<QuestionRecord>& records)
{
    std::string text;
    for (const QuestionRecord& record : records)
        for (int i = 0; i < record.linesInFile && i < kLinesPerQuestion; ++i) {
            text += record.lines[i];
            text += "\r\n";
        }
    return text;
}

bool IsAskableQuestion(std::string_view question, std::string_view rightAnswer)
{
    return CharacterCount(question) >= kShortestAskedQuestion && !rightAnswer.empty();
}

} // namespace heartpost
