// SPDX-License-Identifier: GPL-3.0-or-later
// The content checks on any bytes, as heartpost-check runs them on a teacher's files: they
// must not crash, and every finding must name a line the file holds (or none, for the file
// as a whole) and be of a kind the windows word.

#include "FuzzSupport.h"

#include "content/ContentChecks.h"

namespace {

// A fit that judges by length alone, so the lengths are checked without fonts.
class LengthFit : public heartpost::PanelTextFit {
public:
    QuestionFit questionFit(const std::string& question) const override
    {
        if (question.size() > 120)
            return QuestionFit::Cut;
        return question.size() > 60 ? QuestionFit::SmallerType : QuestionFit::Whole;
    }
    bool answerFits(const std::string& answer) const override { return answer.size() <= 50; }
};

void RequireSound(const heartpost::CheckedFile& checked, size_t lines)
{
    HEARTPOST_REQUIRE(checked.opened);
    for (const heartpost::Finding& finding : checked.findings) {
        HEARTPOST_REQUIRE(static_cast<int>(finding.kind) >= 0 &&
                          static_cast<int>(finding.kind) < heartpost::kFindingKinds);
        HEARTPOST_REQUIRE(finding.line >= 0);
        HEARTPOST_REQUIRE(static_cast<size_t>(finding.line) <= std::max<size_t>(lines, 1));
        HEARTPOST_REQUIRE(finding.lastLine == 0 || finding.lastLine >= finding.line);
        HEARTPOST_REQUIRE(static_cast<size_t>(finding.lastLine) <= lines);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fuzz = heartpost::fuzz;
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::instance();
    const size_t lines = fuzz::SplitLines(fuzz::Bytes(data, size)).size();
    // Pictures whose names start with "good" can be read; no other file can.
    const heartpost::PictureReadable readable = [](const std::string& path) {
        return path.find("/good") != std::string::npos;
    };
    const LengthFit fit;

    const heartpost::CheckedFile quiz =
        heartpost::CheckQuestionFile(folder.write("quiz.qtn", data, size), {&fit, 15});
    RequireSound(quiz, lines);
    HEARTPOST_REQUIRE(quiz.count >= 0 && quiz.count <= heartpost::kMaxQuestions);
    RequireSound(heartpost::CheckSettingsFile(folder.write("hpt.ini", data, size), readable),
                 lines);
    RequireSound(heartpost::CheckTreasureList(folder.write("pictures.lst", data, size), readable),
                 lines);
    (void)heartpost::ContentKindOf(folder.write("unnamed", data, size));
    return 0;
}
