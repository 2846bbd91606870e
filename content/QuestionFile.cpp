// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/QuestionFile.h"

#include "content/Utf8.h"

namespace heartpost {

void LoadData(const std::string& path, QuestionBank& bank, int16_t& questionCount)
{
    TextLines file(path);
    LoadData(file, bank, questionCount);
}

void LoadData(TextLines& file, QuestionBank& bank, int16_t& questionCount)
{
    if (!file.isOpen())
        return;
    if (file.hasFewerBytesThan(kShortestQuestionFileBytes)) {
        if (!file.failed())
            questionCount = 0;
        return;
    }
    std::string line;
    int j = 1;
    for (; j <= kMaxQuestions && !file.atEnd(); ++j) {
        if (!file.readLine(line))
            return;
        bank.questionText[j] = line;
        for (int i = 1; i < kLinesPerQuestion; ++i) {
            // A record cut short by the end of the file still counts; the answers it lacks
            // are absent, whatever an earlier load left in those places.
            if (file.atEnd()) {
                for (int rest = i; rest < kLinesPerQuestion; ++rest)
                    bank.answerText[j][rest].clear();
                break;
            }
            if (!file.readLine(line))
                return;
            bank.answerText[j][i] = line;
        }
    }
    if (file.failed())
        return;
    questionCount = static_cast<int16_t>(j - 1);
}

QuestionRecords ReadQuestionRecords(TextLines& file)
{
    QuestionRecords read;
    read.opened = file.isOpen();
    if (!read.opened || file.hasFewerBytesThan(kShortestQuestionFileBytes)) {
        read.readFailed = file.failed();
        return read;
    }
    while (!file.atEnd()) {
        QuestionRecord& record = read.records.emplace_back();
        record.linesInFile = 0;
        while (record.linesInFile < kLinesPerQuestion && !file.atEnd()) {
            if (!file.readLine(record.lines[record.linesInFile])) {
                read.readFailed = true;
                return read;
            }
            ++record.linesInFile;
        }
    }
    read.readFailed = file.failed();
    return read;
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
