// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportDriving.h"
#include "UiTestSupport.h"

#include "content/QuizFormats.h"
#include "ui/windows/ImportPreview.h"
#include "ui/windows/QuestionEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>

#include <cstdlib>

namespace heartpost::testing {
namespace {

// Drives a question editor through spreadsheet and quiz bank imports and compares the records it
// then holds with the expected rows. The editor gets its file names from two fields but opens the
// real layout preview, so a spreadsheet test must queue its answer to the preview before it calls
// importSpreadsheet, which returns only after that window has closed. Bank imports are judged by
// their records and by the message boxes gathered during the test.
std::string Fixture(const char* name)
{
    return std::string(HEARTPOST_SOURCE_DIR) + "/tests/content/fixtures/" + name;
}

QString Q(const std::string& path)
{
    return QString::fromStdString(path);
}

// The editor on its own, its file names answered by the test and its spreadsheet layouts
// asked in the real preview.
class ImportTest : public ::testing::Test {
protected:
    ImportTest()
    {
        // The temporary is destroyed at the semicolon, and QSettings writes pending changes in its
        // destructor, so the settings are empty before the editor is built.
        QSettings(QStringLiteral("Heartpost"), QStringLiteral("Heartpost")).clear();
        editor = new QuestionEditor(
            [] { return std::string("Hpt.qtn"); }, [](const std::string&, const std::string&) {},
            nullptr,
            EditorDialogs{[this](QWidget&, const QString&, const QString&, const QString&) {
                              // Read when the editor asks, not when it is built, so a test can set
                              // the field at any time before that.
                              return fileToOpen;
                          },
                          [this](QWidget&, const QString&, const QString&, const QString&) {
                              return fileToSave;
                          },
                          [](QWidget& owner, const std::vector<SpreadsheetRow>& rows) {
                              return AskSheetLayout(rows, owner);
                          }});
        editor->show();
    }
    ~ImportTest() override
    {
        // Deleted in the destructor's body, while the fields its callbacks read still exist, and
        // before the settings are cleared, so nothing it may write on the way out stays behind. If
        // the editor is already gone the QPointer is null and the delete does nothing.
        delete editor.data();
        QSettings(QStringLiteral("Heartpost"), QStringLiteral("Heartpost")).clear();
    }

    // The question and answers of each record, in order.
    std::vector<std::vector<std::string>> quiz() const
    {
        std::vector<std::vector<std::string>> rows;
        for (const QuestionRecord& record : editor->records())
            rows.emplace_back(record.lines.begin(), record.lines.end());
        return rows;
    }

    TempFolder folder;
    QString fileToOpen;
    QString fileToSave;
    QPointer<QuestionEditor> editor;
    ModalCloser closer;
};

// The sheet teachers make most: the answers in columns A to D and the right one's letter in
// a Correct column. Taken column by column it would count "10" as right for "half of 10".
TEST_F(ImportTest, SheetOfAnswersAToDAndACorrectLetterImportsWithTheRightAnswers)
{
    QString outcome;
    std::vector<QString> roles;
    // Starts false, as the texts start empty, so a preview that never opened cannot pass the
    // checks below.
    bool header = false;
    // The references stay valid because this runs inside importSpreadsheet, while the test's
    // locals are alive. The texts are copied out here since the preview may be gone once the
    // import returns.
    AcceptNextImportPreview([&](ImportPreview& preview) {
        outcome = preview.outcome()->text();
        header = preview.headerRowOption()->isChecked();
        for (int c = 0; c < preview.columnCount(); ++c)
            roles.push_back(preview.columnRole(c)->currentText());
        // A picture of the preview is saved only when the variable names a folder for it.
        if (const char* shots = std::getenv("HEARTPOST_SCREENSHOTS"))
            preview.grab().save(QString::fromLocal8Bit(shots) + "/import-preview.png");
    });
    ASSERT_TRUE(editor->importSpreadsheet(Q(Fixture("a-d-correct.csv"))));

    EXPECT_TRUE(header);
    // The lambda only reads the roles, so these are the ones the preview chose by itself.
    EXPECT_EQ(roles, (std::vector<QString>{"Question", "Answer", "Answer", "Answer", "Answer",
                                           "Key: which answer is right"}));
    EXPECT_EQ(outcome, QStringLiteral("This gives 3 questions; 0 rows are left out."));
    // A record holds the right answer directly after the question, so the import has to reorder
    // the sheet's columns: 10 comes first in the sheet, yet 5 leads the answers here.
    EXPECT_EQ(quiz(), (std::vector<std::vector<std::string>>{
                          {"What is half of 10?", "5", "10", "20", "2"},
                          {"What is 1 - 1/3?", "2/3", "1/2", "1/3", "1"},
                          {"What is the bottom number of a fraction called?", "The denominator",
                           "The numerator", "The divisor", "The fraction bar"},
                      }));
    EXPECT_TRUE(closer.seen.empty());
}

// A German sheet in Windows-1252 with a header and a column the quiz has no place for: the
// teacher marks that column Ignored once, and the next sheet like it opens that way.
TEST_F(ImportTest, ColumnMarkedIgnoredIsLeftOutAndTheLayoutIsRememberedForTheNextSheetLikeIt)
{
    AcceptNextImportPreview([](ImportPreview& preview) {
        // Columns count from 0, so this is the sixth.
        QComboBox* page = preview.columnRole(5);
        page->setCurrentIndex(page->findText(QStringLiteral("Ignored")));
        // Read while the preview is still open: the count must already follow the new role.
        EXPECT_EQ(preview.outcome()->text(),
                  QStringLiteral("This gives 2 questions; 0 rows are left out."));
    });
    ASSERT_TRUE(editor->importSpreadsheet(Q(Fixture("header-extra-column.csv"))));
    EXPECT_EQ(quiz(), (std::vector<std::vector<std::string>>{
                          {"Wie heißt Regen aus Wolken?", "Niederschlag", "Verdunstung",
                           "Kondensation", "Versickerung"},
                          {"Wohin fließt ein Fluß?", "Ins Meer", "In die Wolken", "Bergauf",
                           "Nirgendwohin"},
                      }));

    QString remembered;
    // Nothing is chosen this time, so the role read here can only come from the preview's own
    // start.
    AcceptNextImportPreview(
        [&](ImportPreview& preview) { remembered = preview.columnRole(5)->currentText(); });
    ASSERT_TRUE(editor->importSpreadsheet(Q(Fixture("header-extra-column.csv"))));
    EXPECT_EQ(remembered, QStringLiteral("Ignored"));
}

TEST_F(ImportTest, PreviewCancelledImportsNothing)
{
    // AcceptNextImportPreview would press Import, so the cancel is queued by hand. The timer fires
    // once the preview's own event loop runs.
    QTimer::singleShot(0, [] {
        if (auto* preview = qobject_cast<ImportPreview*>(QApplication::activeModalWidget()))
            preview->reject();
    });
    // A copy, so any change the cancelled import made to the editor's records would show.
    const std::vector<QuestionRecord> before = editor->records();
    EXPECT_FALSE(editor->importSpreadsheet(Q(Fixture("a-d-correct.csv"))));
    EXPECT_EQ(editor->records(), before);
}

// A course quiz with comments, a category, titles, feedback, escaped braces, colon and equals
// sign, and a true/false question the game cannot ask.
TEST_F(ImportTest, GiftQuizImportsItsMultipleChoiceQuestionsAndTellsWhatItLeftOut)
{
    ASSERT_TRUE(editor->importBank(Q(Fixture("water-cycle.gift"))));
    // Escaped characters arrive without their escapes, and the question with three answers gets an
    // empty text in the fourth place.
    EXPECT_EQ(quiz(), (std::vector<std::vector<std::string>>{
                          {"What do we call water falling from clouds?", "Precipitation",
                           "Evaporation", "Condensation", "Collection"},
                          {"Which of these is { really } a gas: steam, ice or water?", "Steam",
                           "Ice", "Water", ""},
                          {"What makes water vapour rise = go up?", "Warm air", "Cold air",
                           "Magnets", "Nothing"},
                      }));
    // Must stop the test on failure, because the next check reads seen[0].
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_TRUE(closer.seen[0].text.contains(
        QStringLiteral("Line 13: not a multiple-choice question, left out.")));
}

TEST_F(ImportTest, AikenQuizImportsWithTheLetteredRightAnswers)
{
    ASSERT_TRUE(editor->importBank(Q(Fixture("fractions-aiken.txt"))));
    EXPECT_EQ(quiz(), (std::vector<std::vector<std::string>>{
                          {"What is half of 10?", "5", "10", "20", "2"},
                          {"What is 1 - 1/3?", "2/3", "1/2", "1/3", "1"},
                      }));
    // A question left out does not make the import fail: importBank still returns true and one box
    // reports it.
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_TRUE(closer.seen[0].text.contains(
        QStringLiteral("Line 15: ANSWER: names no answer of the question, it is left out.")));
}

struct RoundTrip {
    const char* name;
    QuestionEditor::BankFormat format;
    // The ending alone; the test puts "quiz" in front, which gives quiz.gift or quiz.txt.
    const char* file;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTrip. Without it a failure would print the struct as raw bytes.
void PrintTo(const RoundTrip& trip, std::ostream* out)
{
    *out << trip.name;
}

class BankRoundTrip : public ImportTest, public ::testing::WithParamInterface<RoundTrip> {};

// Exported and imported again, a quiz comes back as it was, the format's special characters
// and all.
TEST_P(BankRoundTrip, ExportThenImportGivesTheSameQuiz)
{
    const RoundTrip& trip = GetParam();
    // The texts use what the formats give a meaning to: braces, =, :, ~, # and the backslash in
    // GIFT, and lines that start like "ANSWER:", "A)" or "B." in Aiken. The last question also has
    // two empty answers, which must come back empty.
    const std::string quizText = QuestionFileText({
        {{"Is {x} = 1: yes~no?", "Yes # sure", "No", "Maybe ~", "\\ back"}},
        {{"What is half of 10?", "5", "10", "20", "2"}},
        {{"ANSWER: which?", "A) this", "B. that", "", ""}},
    });
    ASSERT_TRUE(editor->openFile(Q(folder.write("quiz.qtn", quizText))));
    // Taken from the editor after loading, so both sides of the comparison are read the same way.
    const auto original = quiz();
    const std::string exported = folder.file(std::string("quiz") + trip.file);
    ASSERT_TRUE(editor->exportBank(Q(exported), trip.format));
    // Without a fresh quiz in between, the records compared below could be those opened above
    // instead of the imported ones.
    editor->startNewQuiz();
    // No format is passed, so the import has to tell it from the file.
    ASSERT_TRUE(editor->importBank(Q(exported)));
    EXPECT_EQ(quiz(), original);
    EXPECT_TRUE(closer.seen.empty());
}

// The lambda names each run after its case, Gift or Aiken. GoogleTest accepts only letters, digits
// and underscores in these names.
INSTANTIATE_TEST_SUITE_P(
    Formats, BankRoundTrip,
    ::testing::Values(RoundTrip{"Gift", QuestionEditor::BankFormat::Gift, ".gift"},
                      RoundTrip{"Aiken", QuestionEditor::BankFormat::Aiken, ".txt"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace heartpost::testing
