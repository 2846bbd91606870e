// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportDriving.h"
#include "UiTestSupport.h"
#include "tests/fakes/CaseNames.h"

#include "ui/windows/HelpWindow.h"
#include "ui/windows/QuestionEditor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Tests the question editor in two settings: alone, with the game and the file dialogs replaced by
// callbacks into the fixture, and inside the game's main window. Text goes in as key events to an
// open cell editor, and commands mostly go through buttons and menu entries; results are read back
// from the records, the row findings, the window's state and the bytes on disk. Message boxes are
// answered from choices planted before the call that opens them, and what they said is kept in
// order. Exits are counted while the test goes on, except in the last test, where a child process
// really ends.
QString Q(const std::string& path)
{
    return QString::fromStdString(path);
}

// Types `text` into a table cell as a teacher does: the cell's editor opened, one key press
// a character, Enter at the end when `commit`.
void TypeIntoCell(QuestionEditor& editor, int row, int column, const QString& text,
                  bool commit = true)
{
    QTableWidget* table = editor.table();
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    // Found by object name, which works only while one cell editor exists; that is why a committed
    // one is cleared away at the end. A failed ASSERT leaves this helper only, not the test that
    // called it.
    auto* line = table->findChild<QLineEdit*>(QStringLiteral("cellEditor"));
    ASSERT_NE(line, nullptr);
    // With the old text selected, the first key replaces it, and typing sets the cell instead of
    // adding to it.
    line->selectAll();
    for (const QChar character : text) {
        // The key code is 0 because the line edit takes the character from the event's text. That
        // lets accented letters through without a key of their own. The event goes straight to the
        // line edit, so keyboard focus does not matter.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(line, &press);
    }
    // Without the commit the cell editor stays open and the text lives only there, which is the
    // state some tests are about.
    if (commit) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(line, &enter);
        QApplication::processEvents();
        // The closed cell editor goes now, so that the next cell's is the one found.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TypeRecord(QuestionEditor& editor, int row, const std::array<QString, 5>& cells)
{
    // An empty string skips its cell and does not clear it. A caller can so fill in the answers
    // and leave a question typed earlier alone.
    for (int column = 0; column < 5; ++column)
        if (!cells[column].isEmpty())
            TypeIntoCell(editor, row, column, cells[column]);
}

// Looks for part of a finding, so a test names only the words it depends on and not the whole
// sentence.
bool AnyFindingHolds(const QStringList& findings, const char* words)
{
    for (const QString& finding : findings)
        if (finding.contains(QString::fromUtf8(words)))
            return true;
    return false;
}

// A file dialog the editor opened: its caption and the name it started at.
struct AskedForFile {
    QString caption;
    // Only the caption and this starting name are kept; the dialog's last argument is dropped by
    // the callbacks.
    QString start;
};

// The editor without the game around it. Its callbacks capture the fixture and read the members
// when they are called, so a test may set fileToSave or fileToOpen long after the editor was
// built.
class QuestionEditorTest : public ::testing::Test {
protected:
    QuestionEditorTest()
        : editor(new QuestionEditor(
              [this] { return gameQuiz; },
              [this](const std::string& path, const std::string& name) {
                  played.emplace_back(path, name);
              },
              nullptr,
              EditorDialogs{
                  [this](QWidget&, const QString& caption, const QString& start, const QString&) {
                      asked.push_back({caption, start});
                      return fileToOpen;
                  },
                  [this](QWidget&, const QString& caption, const QString& start, const QString&) {
                      asked.push_back({caption, start});
                      return fileToSave;
                  },
                  {}}))
    {
        editor->show();
    }
    ~QuestionEditorTest() override
    {
        // Deleted, not closed: a test's unsaved changes ask nothing.
        delete editor.data();
    }

    // Gives null for a name that no button has, so a renamed button shows up where the result is
    // used.
    QPushButton* button(const char* name) const
    {
        return editor->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString summary() const
    {
        return editor->findChild<QLabel*>(QStringLiteral("findingsSummary"))->text();
    }
    QString rowCount() const
    {
        return editor->findChild<QLabel*>(QStringLiteral("rowCount"))->text();
    }
    // The row must exist, since nothing is checked here; tests that add or remove rows assert the
    // number of records first. The text comes back as UTF-8, whatever encoding the file had.
    std::string line(int row, int column) const { return editor->records()[row].lines[column]; }

    QAction* entry(const char* name) const
    {
        return editor->findChild<QAction*>(QString::fromLatin1(name));
    }

    TempFolder folder{true};
    ModalCloser closer;
    std::string gameQuiz = "Hpt.qtn";
    // Path and display name of each quiz handed over to be played, in order. An empty list proves
    // that Play did not get that far.
    std::vector<std::pair<std::string, std::string>> played;
    // What the file dialogs answer: empty is the teacher's Cancel.
    QString fileToOpen;
    QString fileToSave;
    // One entry for each file dialog opened, whether or not it was answered with a name; its size
    // tells whether a step asked at all.
    std::vector<AskedForFile> asked;
    // Declared last, so the members its callbacks use are built before it. A QPointer turns null
    // if the editor is deleted elsewhere, and the delete in the destructor then does nothing.
    QPointer<QuestionEditor> editor;
};

TEST_F(QuestionEditorTest, FindingsFollowTheTypingAndLeaveWhenTheRowIsMended)
{
    // Four characters, one short of the least a question needs, and left uncommitted.
    TypeIntoCell(*editor, 0, 0, QStringLiteral("Owl?"), false);
    // Not yet committed: the row is marked while the teacher types.
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(0), "shorter than 5 characters"));
    EXPECT_FALSE(editor->table()->verticalHeaderItem(0)->icon().isNull());
    EXPECT_THAT(editor->table()->verticalHeaderItem(0)->toolTip().toStdString(),
                HasSubstr("shorter than 5 characters"));
    TypeIntoCell(*editor, 0, 0, QStringLiteral("Which bird hoots at night?"));
    EXPECT_FALSE(AnyFindingHolds(editor->rowFindings(0), "shorter than 5 characters"));
    // The short-question finding makes way for the next one. Findings count questions from one,
    // while rows count from zero, so row 0 is question 1.
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(0), "right answer to question 1 is empty"));

    // The empty first string leaves the question typed above as it is.
    TypeRecord(*editor, 0,
               {QString(), QStringLiteral("The owl"), QStringLiteral("The robin"),
                QStringLiteral("The swan"), QStringLiteral("The duck")});
    EXPECT_EQ(line(0, 0), "Which bird hoots at night?");
    EXPECT_EQ(line(0, 1), "The owl");
    EXPECT_TRUE(editor->rowFindings(0).isEmpty())
        << editor->rowFindings(0).join('\n').toStdString();
    EXPECT_TRUE(editor->table()->verticalHeaderItem(0)->icon().isNull());
    // One question is too few for a game of fifteen turns: a finding for the whole quiz.
    EXPECT_THAT(summary().toStdString(), HasSubstr("0 errors, 1 warning:"));
    // The first letter is left out so that the words match with a capital or without.
    EXPECT_THAT(summary().toStdString(), HasSubstr("nly 1 question can be asked"));
    EXPECT_THAT(rowCount().toStdString(), HasSubstr("1 question of the 100"));

    // Differs from the right answer "The owl" only in capitals and a space at the end, and still
    // has to count as the same.
    TypeIntoCell(*editor, 0, 3, QStringLiteral("the OWL "));
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(0), "looks the same as the right answer"));
    TypeIntoCell(*editor, 0, 3,
                 QStringLiteral("A bird whose name is far too long to fit on any button of the "
                                "answer panel, however small its letters"));
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(0), "too long for its button"));
}

TEST_F(QuestionEditorTest, RowsAreAddedInsertedMovedAndDeletedAndEveryStepUndoes)
{
    TypeIntoCell(*editor, 0, 0, QStringLiteral("First question"));
    ClickButton(button("addButton"));
    TypeIntoCell(*editor, 1, 0, QStringLiteral("Second question"));
    // Insert works at the current row: the new row takes place 1 and "Second question" moves down
    // to 2.
    editor->table()->setCurrentCell(1, 0);
    ClickButton(button("insertButton"));
    TypeIntoCell(*editor, 1, 0, QStringLiteral("Inserted question"));
    ASSERT_EQ(editor->records().size(), 3u);
    EXPECT_EQ(line(1, 0), "Inserted question");
    EXPECT_EQ(line(2, 0), "Second question");

    editor->table()->setCurrentCell(2, 0);
    ClickButton(button("moveUpButton"));
    EXPECT_EQ(line(1, 0), "Second question");
    // The cursor travels with the moved row. The next click relies on it, for moveDown has to act
    // on the same question.
    EXPECT_EQ(editor->table()->currentRow(), 1);
    ClickButton(button("moveDownButton"));
    EXPECT_EQ(line(2, 0), "Second question");
    // Row 2 is still current after the move down, so this deletes "Second question" and leaves two
    // rows.
    ClickButton(button("deleteButton"));
    ASSERT_EQ(editor->records().size(), 2u);
    EXPECT_EQ(line(1, 0), "Inserted question");

    QAction* undo = editor->findChild<QAction*>(QStringLiteral("undoEntry"));
    undo->trigger();
    ASSERT_EQ(editor->records().size(), 3u);
    EXPECT_EQ(line(2, 0), "Second question");
    // Back through every step to the state the editor opened in: one row with nothing in it.
    while (editor->undoStack().canUndo())
        undo->trigger();
    ASSERT_EQ(editor->records().size(), 1u);
    EXPECT_EQ(line(0, 0), "");
    // The records and the table's cells are checked separately, since an undo could bring back one
    // without the other.
    EXPECT_EQ(editor->table()->item(0, 0)->text(), "");
}

TEST_F(QuestionEditorTest, DeletingAQuestionPutsTheCursorOnTheRowThatTakesItsPlace)
{
    struct Case {
        int rows;
        int deleted;
        int currentAfter;
    };
    QAction* undo = editor->findChild<QAction*>(QStringLiteral("undoEntry"));
    QAction* redo = editor->findChild<QAction*>(QStringLiteral("redoEntry"));
    ASSERT_TRUE(undo && redo);
    // A middle row: the one below moves up, and the cursor stays at 1. The last row: nothing
    // follows, so the cursor steps back from 2 to 1. The only row: the cursor is on row 0 again,
    // so a row is still there.
    for (const Case& c : {Case{3, 1, 1}, Case{3, 2, 1}, Case{1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, row " + std::to_string(c.deleted) +
                     " deleted");
        // The cases share one editor, so the rows are brought to the wanted number first. The
        // first case grows from 1 to 3; each of the first two ends with 2 rows, from which the
        // second adds one and the third deletes one.
        while (editor->records().size() < static_cast<std::size_t>(c.rows))
            ClickButton(button("addButton"));
        while (editor->records().size() > static_cast<std::size_t>(c.rows)) {
            editor->table()->setCurrentCell(0, 0);
            ClickButton(button("deleteButton"));
        }
        editor->table()->setCurrentCell(c.deleted, 0);
        ClickButton(button("deleteButton"));
        EXPECT_EQ(editor->table()->currentRow(), c.currentAfter);
        // Redone from elsewhere, the deletion puts the cursor back where it left it.
        undo->trigger();
        EXPECT_EQ(editor->table()->currentRow(), c.deleted);
        // Moved to row 0 on purpose: had the cursor stayed where it was, a redo that forgot to
        // place it could pass.
        editor->table()->setCurrentCell(0, 1);
        redo->trigger();
        EXPECT_EQ(editor->table()->currentRow(), c.currentAfter);
    }
}

TEST_F(QuestionEditorTest, FileOpenedAndSavedUnchangedKeepsItsBytesApartFromLineEnds)
{
    // Windows-1252 letters, spaces at the ends, LF and CR line ends, a blank line at the end
    // and a last record the end of the file cuts short.
    const std::string original = "Qui a \xE9\x63rit \xAB Candide \xBB ?\nVoltaire\rRousseau\r\n"
                                 "  Moli\xE8re  \n\nWhich planet is red?\nMars\n";
    // The same text with each line end made CR LF and nothing else changed: letters stay single
    // bytes, the spaces stay, and the short last record gets no blank lines to fill it up. The c
    // of "écrit" is written \x63 because a plain c would be read as another digit of \xE9.
    const std::string crlf = "Qui a \xE9\x63rit \xAB Candide \xBB ?\r\nVoltaire\r\nRousseau\r\n"
                             "  Moli\xE8re  \r\n\r\nWhich planet is red?\r\nMars\r\n";
    const std::string path = folder.write("french.qtn", original);
    ASSERT_TRUE(editor->openFile(Q(path)));
    EXPECT_EQ(editor->table()->item(0, 0)->text(), QString::fromUtf8("Qui a écrit « Candide » ?"));
    // The spaces at both ends belong to the answer and must reach the cell untrimmed.
    EXPECT_EQ(editor->table()->item(0, 3)->text(), QString::fromUtf8("  Molière  "));
    ASSERT_TRUE(editor->saveTo(Q(path)));
    EXPECT_EQ(folder.read("french.qtn"), crlf);

    // An edit is saved as UTF-8, and reopening shows it.
    TypeIntoCell(*editor, 1, 2, QStringLiteral("Vénus"));
    EXPECT_TRUE(editor->isWindowModified());
    ASSERT_TRUE(editor->saveTo(Q(path)));
    EXPECT_FALSE(editor->isWindowModified());
    ASSERT_TRUE(editor->openFile(Q(path)));
    // The second record ended after "Mars" in the file, so this cell did not exist there. After
    // the save it has to come back from UTF-8, at its own place.
    EXPECT_EQ(line(1, 2), "V\xC3\xA9nus");
    EXPECT_EQ(line(0, 1), "Voltaire");
    // Neither opening nor saving had anything to say in a message box.
    EXPECT_TRUE(closer.seen.empty());
}

TEST_F(QuestionEditorTest, FileOfFarMoreQuestionsThanAQuizIsRefusedWithAWord)
{
    std::string huge;
    // 1001 questions are far beyond a quiz and must be refused, while 101, further down, must
    // still open. The difference lets a teacher cut a quiz that is slightly too long in the editor
    // itself.
    for (int k = 0; k < 1001; ++k)
        huge += "Question " + std::to_string(k) + "\r\nA\r\nB\r\nC\r\nD\r\n";
    EXPECT_FALSE(editor->openFile(Q(folder.write("huge.qtn", huge))));
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_THAT(closer.seen[0].text.toStdString(), HasSubstr("1001 questions"));
    EXPECT_EQ(editor->records().size(), 1u) << "the quiz in the editor stays";

    // A hundred and one is a quiz with one question too many: opened, and the row marked.
    std::string over;
    for (int k = 0; k < 101; ++k)
        over += "Question " + std::to_string(k) + "\r\nA\r\nB\r\nC\r\nD\r\n";
    ASSERT_TRUE(editor->openFile(Q(folder.write("over.qtn", over))));
    // Rows count from zero, so row 100 holds the hundred and first question.
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(100), "only the first 100"));
    EXPECT_THAT(rowCount().toStdString(), HasSubstr("the first 100"));
}

// The setup is a plain function pointer, so the lambdas given for it can capture nothing; the
// folder is handed to them instead.
struct FailedSaveCase {
    const char* name;
    // Sets the failure up; returns the path to save to.
    std::string (*arrange)(const TempFolder& folder);
};

// googletest finds this by the argument's type and prints the case by name; without it a failure
// would show the struct as raw bytes.
void PrintTo(const FailedSaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedSaveTest : public QuestionEditorTest,
                       public ::testing::WithParamInterface<FailedSaveCase> {
protected:
    // The size limit and the signal's handling belong to the whole process and would spoil later
    // tests. The limit goes first: with the default handling back and the limit still in force, a
    // write past it would end the process. Calling this twice does no harm, as it sets the same
    // values again.
    void TearDown() override
    {
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, SIG_DFL);
    }
};

TEST_P(FailedSaveTest, SaysSoAndKeepsTheOldFileWhole)
{
    const std::string old = "Old question\r\nOld answer\r\nA\r\nB\r\nC\r\n";
    // Written before arrange runs, because the size limit it may set would stop this write too.
    folder.write("quiz.qtn", old);
    const std::string path = GetParam().arrange(folder);
    // Longer than the 16 bytes that the small limit allows, so the save cannot get through.
    TypeIntoCell(*editor, 0, 0, QStringLiteral("A new question that is long enough to fail"));
    EXPECT_FALSE(editor->saveTo(Q(path)));
    // Lifts the limit before the checks, so that reports of a failure can be written. googletest
    // calls it once more after the body, which also covers a body that ended early.
    TearDown();
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_THAT(closer.seen[0].text.toStdString(), HasSubstr("could not be saved"));
    EXPECT_EQ(folder.read("quiz.qtn"), old);
    EXPECT_TRUE(editor->isWindowModified()) << "the changes are not taken for saved";
    // Any other name in the folder would be a leftover of the broken save.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename(), "quiz.qtn") << "no half-written file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Editor, FailedSaveTest,
    ::testing::Values(
        // The disk fills up in the middle of the save; this holds for root too.
        FailedSaveCase{"DiskFull",
                       [](const TempFolder& folder) {
                           // By default this signal ends the process when a write passes the
                           // limit. Ignored, it lets the write fail with an error that the editor
                           // can report.
                           std::signal(SIGXFSZ, SIG_IGN);
                           // Only the soft limit is lowered. With the hard limit left open,
                           // TearDown can raise it again without special rights.
                           const rlimit tiny{16, RLIM_INFINITY};
                           setrlimit(RLIMIT_FSIZE, &tiny);
                           return folder.file("quiz.qtn");
                       }},
        FailedSaveCase{
            "FolderGone",
            [](const TempFolder& folder) { return folder.file("no such folder/quiz.qtn"); }}),
    ByCaseName());

TEST_F(QuestionEditorTest, ASpreadsheetThatIsAPipeOrADeviceIsRefusedAtOnce)
{
    ASSERT_EQ(::mkfifo(folder.file("pipe.csv").c_str(), 0600), 0);
    // Opening a pipe waited for a writer for ever; the alarm ends a test that still does.
    ::alarm(20);
    EXPECT_FALSE(editor->importSpreadsheet(Q(folder.file("pipe.csv"))));
    // This device can be opened but never comes to an end, so reading it whole would not finish.
    EXPECT_FALSE(editor->importSpreadsheet(QStringLiteral("/dev/zero")));
    ::alarm(0);
    // One message for each refused file.
    ASSERT_EQ(closer.seen.size(), 2u);
    EXPECT_TRUE(closer.seen[0].text.contains(QStringLiteral("could not be opened")));
}

TEST_F(QuestionEditorTest, SpreadsheetCellsWithQuotesCommasAndLineBreaksImportAndExport)
{
    // As a spreadsheet saves it on Windows: a header row, Windows-1252, CR LF.
    const std::string csv =
        "Question,Right answer,Wrong 1,Wrong 2,Wrong 3\r\n"
        "\"What does \"\"au revoir\"\" mean?\",Goodbye,Hello,Thank you,Please\r\n"
        "\"Which is a fruit, not a vegetable?\",Tomato,Carrot,\"Leek\r\nor "
        "onion\",Potato\r\n"
        "Where is the Caf\xE9 de Flore?,Paris,Rome,,\r\n";
    ASSERT_TRUE(editor->importSpreadsheet(Q(folder.write("sheet.csv", csv))));
    // Four rows in the sheet, three questions: the header row is not taken for one.
    ASSERT_EQ(editor->records().size(), 3u);
    EXPECT_EQ(line(0, 0), "What does \"au revoir\" mean?");
    EXPECT_EQ(line(1, 0), "Which is a fruit, not a vegetable?");
    // A question file's line holds no line break.
    EXPECT_EQ(line(1, 3), "Leek or onion");
    EXPECT_EQ(line(2, 0), "Where is the Caf\xC3\xA9 de Flore?");
    // The last row leaves its final two cells empty; they become empty answers, and the record is
    // kept.
    EXPECT_EQ(line(2, 3), "");
    EXPECT_TRUE(editor->filePath().isEmpty()) << "an import is a new quiz";

    ASSERT_TRUE(editor->exportSpreadsheet(Q(folder.file("out.csv"))));
    const std::string exported = folder.read("out.csv");
    // Quotes inside a cell are doubled and the cell is quoted, while a plain one such as Goodbye
    // goes out bare.
    EXPECT_THAT(exported, HasSubstr("\"What does \"\"au revoir\"\" mean?\",Goodbye,"));
    EXPECT_THAT(exported, HasSubstr("\"Which is a fruit, not a vegetable?\",Tomato,"));
    // A copy, because the next import replaces the editor's records and the two are compared
    // below.
    const std::vector<QuestionRecord> imported = editor->records();
    // The editor reads its own export back, so quoting that only one side understood would show up
    // here.
    ASSERT_TRUE(editor->importSpreadsheet(Q(folder.file("out.csv"))));
    ASSERT_EQ(editor->records().size(), imported.size());
    for (std::size_t i = 0; i < imported.size(); ++i)
        EXPECT_EQ(editor->records()[i].lines, imported[i].lines) << i;

    // Tab-separated text, without a header row.
    ASSERT_TRUE(editor->importSpreadsheet(
        Q(folder.write("sheet.tsv", "Two and two make?\tFour\tThree\tFive\tSix\n"))));
    // With no header in the text, the first row has to count as a question.
    ASSERT_EQ(editor->records().size(), 1u);
    EXPECT_EQ(line(0, 0), "Two and two make?");
    EXPECT_EQ(line(0, 4), "Six");
    EXPECT_TRUE(closer.seen.empty());
}

TEST_F(QuestionEditorTest, PlayingANeverSavedQuizAsksForAFileAndCancelPlaysNothingAndLosesNothing)
{
    TypeRecord(*editor, 0,
               {"Which bird hoots at night?", "The owl", "The robin", "The swan", "The duck"});
    const std::vector<QuestionRecord> typed = editor->records();

    // fileToSave is still empty, so the save dialog that Play opens is answered with Cancel.
    ClickButton(button("playButton"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "Save the Quiz");
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->isWindowModified()) << "the quiz is still to be saved";
    EXPECT_TRUE(editor->filePath().isEmpty());
    ASSERT_EQ(editor->records().size(), typed.size());
    EXPECT_EQ(editor->records()[0].lines, typed[0].lines);
    EXPECT_TRUE(editor->undoStack().canUndo()) << "the typing can still be undone";
    EXPECT_TRUE(fs::is_empty(folder.path())) << "no file is written";

    // The same again, chosen from the menu, with a file given this time: saved, then played.
    fileToSave = Q(folder.file("Birds.qtn"));
    entry("playEntry")->trigger();
    ASSERT_EQ(asked.size(), 2u);
    ASSERT_EQ(played.size(), 1u);
    // The game gets the full path to read from and the bare file name beside it.
    EXPECT_EQ(played[0].first, folder.file("Birds.qtn"));
    EXPECT_EQ(played[0].second, "Birds.qtn");
    EXPECT_EQ(folder.read("Birds.qtn"),
              "Which bird hoots at night?\r\nThe owl\r\nThe robin\r\nThe swan\r\nThe duck\r\n");
    EXPECT_FALSE(editor->isWindowModified());

    // Saved and unchanged, it is played without a dialog.
    ClickButton(button("playButton"));
    // Still two dialogs from before, but a second quiz played.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(played.size(), 2u);
    EXPECT_TRUE(closer.seen.empty());
}

TEST_F(QuestionEditorTest, BeforeTheEndASaveWithoutAFileKeepsTheQuizAndAGivingUpIsAskedOnce)
{
    TypeIntoCell(*editor, 0, 0, QStringLiteral("Which bird hoots at night?"));
    // The box is answered with Save, but fileToSave is empty, so the file dialog that follows is
    // cancelled. The changes are then not settled, and the call has to return false.
    closer.choices = {QMessageBox::Save};
    EXPECT_FALSE(editor->settleUnsavedChanges()) << "no file given, nothing saved";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "Save the Quiz");
    EXPECT_TRUE(editor->isWindowModified());
    EXPECT_EQ(line(0, 0), "Which bird hoots at night?");

    // Given up, the changes are not asked about again when the editor closes.
    closer.choices = {QMessageBox::Discard};
    EXPECT_TRUE(editor->settleUnsavedChanges());
    EXPECT_TRUE(editor->close());
    // One question for each settleUnsavedChanges call and none for close(), which must remember
    // that the changes were given up.
    EXPECT_EQ(closer.seen.size(), 2u);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(QuestionEditorTest, UndoingAnImportBringsBackTheQuizFileAndItsTitle)
{
    // Written with CR LF, the form the editor saves in, so a later save of the unchanged quiz can
    // be compared byte for byte.
    const std::string quiz = "Which planet is red?\r\nMars\r\nVenus\r\nJupiter\r\nSaturn\r\n";
    ASSERT_TRUE(editor->openFile(Q(folder.write("Planets.qtn", quiz))));
    const QString planets = Q(folder.file("Planets.qtn"));
    EXPECT_THAT(editor->windowTitle().toStdString(), HasSubstr("Planets.qtn"));
    ASSERT_TRUE(editor->importSpreadsheet(
        Q(folder.write("Sums.csv", "How much is two and two?,Four,Three,Five,Six\r\n"))));
    EXPECT_TRUE(editor->filePath().isEmpty()) << "an import is a new quiz";
    EXPECT_THAT(editor->windowTitle().toStdString(), HasSubstr("New quiz"));

    QAction* undo = entry("undoEntry");
    // The entry names the step it would take back, so an import counts as one step and not as many
    // cell edits.
    EXPECT_EQ(undo->text(), "&Undo import");
    undo->trigger();
    EXPECT_EQ(line(0, 0), "Which planet is red?");
    // The import cleared the path, so undoing it has to bring back the file along with the
    // questions. Otherwise the next save would ask for a name.
    EXPECT_EQ(editor->filePath(), planets);
    EXPECT_THAT(editor->windowTitle().toStdString(), HasSubstr("Planets.qtn"));
    EXPECT_FALSE(editor->isWindowModified()) << "the quiz is the file's again";
    // A save goes to the file the quiz came from, without a dialog.
    entry("saveEntry")->trigger();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(folder.read("Planets.qtn"), quiz);

    // Redone, the import is a new quiz again, and its first save suggests the spreadsheet's
    // name.
    entry("redoEntry")->trigger();
    EXPECT_EQ(line(0, 0), "How much is two and two?");
    EXPECT_TRUE(editor->filePath().isEmpty());
    EXPECT_THAT(editor->windowTitle().toStdString(), HasSubstr("New quiz"));
    fileToSave = Q(folder.file("Sums.qtn"));
    entry("saveEntry")->trigger();
    ASSERT_EQ(asked.size(), 1u);
    // The suggestion is the spreadsheet's name with the ending of a quiz file, and it has to
    // survive the undo and the redo.
    EXPECT_EQ(asked[0].start, "Sums.qtn");
    EXPECT_EQ(editor->filePath(), Q(folder.file("Sums.qtn")));

    // Once saved under a name of its own, the quiz keeps that file when the import is undone,
    // as a saved quiz does whatever is undone.
    undo->trigger();
    EXPECT_EQ(line(0, 0), "Which planet is red?");
    EXPECT_EQ(editor->filePath(), Q(folder.file("Sums.qtn")));
    // Sums.qtn holds the sums while the table shows the planets again, so there is something to
    // save.
    EXPECT_TRUE(editor->isWindowModified());
    EXPECT_TRUE(closer.seen.empty());
}

// The quiz a teacher writes, through the game's own windows.
class EditorInTheGame : public GameWindowTest {
protected:
    // Records a failure and still returns null if no editor opened, because ASSERT cannot be used
    // in a function that returns a value. Callers check the pointer themselves.
    QuestionEditor* openEditor()
    {
        action("editQuestionsEntry")->trigger();
        QuestionEditor* editor = window->questionEditor();
        EXPECT_NE(editor, nullptr);
        if (editor) {
            EXPECT_TRUE(editor->isVisible());
        }
        return editor;
    }

    // All three conditions are needed. A game of the previous quiz may still be running, so the
    // path is compared; and a question must be on show before a test can answer it.
    bool gameOn(const std::string& path)
    {
        return WaitUntil([&] {
            return state().gameRunning && state().questionFile == path &&
                   !state().currentQuestion.empty();
        });
    }
};

TEST_F(EditorInTheGame, OpensFromTheKeyboardWithAltFThenE)
{
    ASSERT_TRUE(Activate(*window));
    QKeyEvent altF(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
    QApplication::sendEvent(QGuiApplication::focusWindow(), &altF);
    // The menu has to be open before the second key is sent, since that key goes to the popup and
    // not to the main window.
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    QKeyEvent e(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
    QApplication::sendEvent(QApplication::activePopupWidget(), &e);
    ASSERT_TRUE(WaitUntil([&] { return window->questionEditor() != nullptr; }));
    EXPECT_TRUE(window->questionEditor()->isVisible());
    EXPECT_FALSE(window->questionEditor()->isModal()) << "the game goes on beside it";
}

TEST_F(EditorInTheGame, OpensTheGamesQuizAndPlaysAQuizWrittenInIt)
{
    QuestionEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->records().size(), 12u) << "it opens the game's question file";
    EXPECT_EQ(editor->filePath(), Q(folder.file("Hpt.qtn")));

    editor->startNewQuiz();
    // Too short a question, with two wrong answers missing: row 0 is there to be passed over by
    // the game.
    TypeRecord(*editor, 0, {"Cat", "Meow", "Woof", "", ""});
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(0), "shorter than 5 characters"));
    const QStringList animals = {"dog", "cow", "duck", "sheep", "horse"};
    // Rows 1 to 5 are the good questions. Their fourth answer is left empty, and they must be
    // playable all the same.
    for (int i = 0; i < animals.size(); ++i) {
        ClickButton(editor->findChild<QPushButton*>(QStringLiteral("addButton")));
        TypeRecord(
            *editor, i + 1,
            {"Which animal is a " + animals[i] + "?", "A " + animals[i], "A stone", "A cloud", ""});
    }
    ClickButton(editor->findChild<QPushButton*>(QStringLiteral("addButton")));
    // Row 6 has a wrong answer but no right one, so it cannot be asked either.
    TypeRecord(*editor, 6, {"Who has no right answer?", "", "Nobody", "", ""});
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(6), "right answer to question 7 is empty"));
    ASSERT_TRUE(editor->saveTo(Q(folder.file("Animals.qtn"))));

    ClickButton(editor->findChild<QPushButton*>(QStringLiteral("playButton")));
    const std::string quiz = folder.file("Animals.qtn");
    ASSERT_TRUE(gameOn(quiz));
    EXPECT_EQ(state().scoreFile, "Animals.scr");
    EXPECT_TRUE(fs::exists(folder.path() / "Animals.scr")) << "its own score file";
    // The count covers all seven records, the two that cannot be asked included.
    EXPECT_EQ(state().questionCount, 7);
    // Four turns stay within the five questions that can be asked. Each must show one of the
    // animals; "Cat" or the question without a right answer would fail the check.
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_THAT(state().currentQuestion, HasSubstr("Which animal is"));
        ClickButton(answerButton(true));
        Click(cover(mailbox(true)));
        // The next round reads the question and clicks an answer at once, so the game must be
        // running by then.
        ASSERT_TRUE(WaitUntil([&] { return state().gameRunning; }));
    }
    EXPECT_TRUE(closer.seen.empty());
}

TEST_F(EditorInTheGame, PlayThisQuizEndsARunningGameWithoutAHighScoreOffer)
{
    ClickButton(button("beginButton"));
    ASSERT_TRUE(WaitUntil([&] { return answerButton(true) != nullptr; }));
    ClickButton(answerButton(true));
    Click(cover(mailbox(true)));
    // Points are needed first: with a score of 0 the lack of a high-score offer later would prove
    // little.
    ASSERT_GT(state().score, 0);

    QuestionEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // The game's own quiz, saved under another name and played.
    ASSERT_TRUE(editor->saveTo(Q(folder.file("Copy.qtn"))));
    ClickButton(editor->findChild<QPushButton*>(QStringLiteral("playButton")));
    ASSERT_TRUE(gameOn(folder.file("Copy.qtn")));
    // The new game starts from nothing; the points of the interrupted one are not carried over.
    EXPECT_EQ(state().score, 0);
    // Other messages may appear; only one that asks for input would be the offer.
    for (const auto& seen : closer.seen)
        EXPECT_FALSE(seen.prompt) << "a high-score offer: " << seen.text.toStdString();
    EXPECT_EQ(window->highScoreWindow(), nullptr);
}

TEST_F(EditorInTheGame, SpreadsheetImportedIsPlayed)
{
    QuestionEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // Cells are parted by semicolons here, and each question holds a comma inside quotes. For n =
    // 1 the row is "How much is 1 + 1, please?" with 2, 3, 4 and 0, so splitting at commas would
    // break it.
    std::string csv = "Question;Answer;Wrong;Wrong;Wrong\r\n";
    for (int n = 1; n <= 15; ++n)
        csv += "\"How much is " + std::to_string(n) + " + 1, please?\";" + std::to_string(n + 1) +
               ";" + std::to_string(n + 2) + ";" + std::to_string(n + 3) + ";0\r\n";
    // Has to come before the import, which does not return until its preview is answered.
    AcceptNextImportPreview();
    ASSERT_TRUE(editor->importSpreadsheet(Q(folder.write("Sums.csv", csv))));
    // Fifteen sums, with the header row left out.
    EXPECT_EQ(editor->records().size(), 15u);
    EXPECT_TRUE(editor->rowFindings(0).isEmpty());
    ASSERT_TRUE(editor->saveTo(Q(folder.file("Sums.qtn"))));
    editor->findChild<QAction*>(QStringLiteral("playEntry"))->trigger();
    ASSERT_TRUE(gameOn(folder.file("Sums.qtn")));
    // The end of the question, after the comma, reached the game, so the cell was not cut there.
    EXPECT_THAT(state().currentQuestion, HasSubstr(", please?"));
    EXPECT_EQ(state().scoreFile, "Sums.scr");
    EXPECT_TRUE(closer.seen.empty());
}

// The three ways out of the game: Files > Exit, the main window's close box, the Exit button.
struct ExitWay {
    const char* name;
    // Takes the window as an argument because a plain function pointer cannot capture the
    // fixture's.
    void (*leave)(MainWindow& window);
};

void PrintTo(const ExitWay& way, std::ostream* out)
{
    *out << way.name;
}

const ExitWay kExitWays[] = {
    {"FilesExit",
     [](MainWindow& window) {
         window.findChild<QAction*>(QStringLiteral("exitEntry"))->trigger();
     }},
    {"CloseBox", [](MainWindow& window) { window.close(); }},
    {"ExitButton",
     [](MainWindow& window) {
         ClickButton(window.findChild<QPushButton*>(QStringLiteral("exitButton")));
     }},
};

class ExitWithAnUnsavedQuiz : public EditorInTheGame,
                              public ::testing::WithParamInterface<ExitWay> {
protected:
    // The editor on the game's quiz, with its first question changed and not saved.
    QuestionEditor* changedQuiz()
    {
        // Null when the editor did not open, with the failure already recorded; the tests assert
        // on the result.
        QuestionEditor* editor = openEditor();
        if (editor) {
            TypeIntoCell(*editor, 0, 0, kChanged);
            EXPECT_TRUE(editor->isWindowModified());
        }
        return editor;
    }

    static inline const QString kChanged = QStringLiteral("Which question did the teacher change?");
};

TEST_P(ExitWithAnUnsavedQuiz, AsksOnceAndCancelKeepsTheGameAndTheEditorWhileSaveSavesAndEnds)
{
    // A second window besides the editor, to show that a cancelled exit closes neither.
    action("helpEntry")->trigger();
    QuestionEditor* editor = changedQuiz();
    ASSERT_NE(editor, nullptr);
    // Kept for comparison: a cancelled exit must not touch the file.
    const std::string quizBefore = folder.read("Hpt.qtn");

    closer.choices = {QMessageBox::Cancel};
    GetParam().leave(*window);
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_THAT(closer.seen[0].text.toStdString(), HasSubstr("not saved"));
    EXPECT_EQ(processEnds, 0);
    // Carries out deletions put off until later. Without this, an editor wrongly closed by the
    // cancelled exit could still be there for the checks that follow.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->questionEditor(), editor) << "the editor stays open";
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->isWindowModified());
    EXPECT_EQ(editor->table()->item(0, 0)->text(), kChanged);
    ASSERT_NE(window->helpWindow(), nullptr) << "nothing is closed";
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(folder.read("Hpt.qtn"), quizBefore);

    // The way out still works, and Save saves the quiz before the program ends.
    closer.choices = {QMessageBox::Save};
    GetParam().leave(*window);
    // Two in all, one for each way out taken.
    EXPECT_EQ(closer.seen.size(), 2u) << "one question for the whole exit";
    EXPECT_EQ(processEnds, 1);
    // The changed question is followed by the old right answer, so the save replaced one line and
    // kept the next.
    EXPECT_THAT(folder.read("Hpt.qtn"), HasSubstr(kChanged.toStdString() + "\r\nRight 1\r\n"));
    // Windows closed by the exit may be deleted late; once this has run, both pointers must be
    // null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->questionEditor(), nullptr);
    EXPECT_EQ(window->helpWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Editor, ExitWithAnUnsavedQuiz, ::testing::ValuesIn(kExitWays),
                         ByCaseName());

// Runs once, outside the list of exit ways, so GetParam must not be called here; both exits go
// through the menu entry.
TEST_F(ExitWithAnUnsavedQuiz, CancelledInAGameTheGameGoesOnAndDiscardedNothingOfItResumes)
{
    ClickButton(button("beginButton"));
    ASSERT_TRUE(WaitUntil([&] { return answerButton(true) != nullptr; }));
    QuestionEditor* editor = changedQuiz();
    ASSERT_NE(editor, nullptr);
    const std::string quizBefore = folder.read("Hpt.qtn");

    closer.choices = {QMessageBox::Cancel};
    action("exitEntry")->trigger();
    EXPECT_EQ(processEnds, 0);
    // A copy, so the wait below compares the running clock with the value just after the cancelled
    // exit.
    const int16_t secondsLeft = state().secondsLeft;
    EXPECT_TRUE(WaitUntil([&] { return state().secondsLeft < secondsLeft; })) << "the clock runs";
    ClickButton(answerButton(true));
    Click(cover(mailbox(true)));
    EXPECT_GT(state().score, 0) << "the game takes answers";
    // Waits for the next question, so the second exit happens while a turn is open and its clock
    // could still run.
    ASSERT_TRUE(WaitUntil([&] { return answerButton(true) != nullptr; }));

    // Discarded, the changes are gone with the program, and the game stops where it is.
    closer.choices = {QMessageBox::Discard};
    action("exitEntry")->trigger();
    EXPECT_EQ(closer.seen.size(), 2u);
    EXPECT_EQ(processEnds, 1);
    EXPECT_EQ(folder.read("Hpt.qtn"), quizBefore);
    const int16_t secondsAtExit = state().secondsLeft;
    const int32_t scoreAtExit = state().score;
    // Three seconds of game time, shortened by the test's time scale. A clock that still ran would
    // show it in secondsLeft.
    RunEventsFor(int(3 * 1000 / kTestTimeScale));
    // An answer clicked after the exit must score nothing and bring up no message.
    button("answer1")->click();
    EXPECT_EQ(state().secondsLeft, secondsAtExit);
    EXPECT_EQ(state().score, scoreAtExit);
    EXPECT_EQ(closer.seen.size(), 2u);
}

// Guards a fault: the text of a cell still being typed in, never committed with Enter, went
// with the program without a question.
TEST_F(ExitWithAnUnsavedQuiz, ACellStillBeingTypedInIsAskedAboutAndSaved)
{
    QuestionEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    TypeIntoCell(*editor, 0, 0, kChanged, false);
    EXPECT_FALSE(editor->isWindowModified()) << "nothing committed yet";

    closer.choices = {QMessageBox::Cancel};
    ClickButton(button("exitButton"));
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(processEnds, 0);
    // Asking about the quiz has turned the open cell's text into an ordinary change, and Cancel
    // must not take that back.
    EXPECT_TRUE(editor->isWindowModified());
    EXPECT_EQ(editor->table()->item(0, 0)->text(), kChanged) << "the typing is kept";

    closer.choices = {QMessageBox::Save};
    ClickButton(button("exitButton"));
    EXPECT_EQ(closer.seen.size(), 2u);
    EXPECT_EQ(processEnds, 1);
    // Only the first line differs, so the typed cell was saved and the rest of the record kept.
    EXPECT_THAT(folder.read("Hpt.qtn"), HasSubstr(kChanged.toStdString() + "\r\nRight 1\r\n"));
}

TEST_F(ExitWithAnUnsavedQuiz, ASaveThatFailsKeepsTheProgramRunning)
{
    QuestionEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    fs::create_directory(folder.path() / "Lessons");
    // The quiz lies in a folder of its own, which can be removed without taking the game's Hpt.qtn
    // along.
    ASSERT_TRUE(editor->openFile(Q(folder.write("Lessons/Birds.qtn", TwelveQuestions()))));
    TypeIntoCell(*editor, 0, 0, kChanged);
    // The folder goes while the quiz is open, as a memory stick pulled out.
    fs::remove_all(folder.path() / "Lessons");

    closer.choices = {QMessageBox::Save};
    window->close();
    // First the question, answered with Save, then the message that the save failed. The exit has
    // to stop there, although the teacher had agreed to leave.
    ASSERT_EQ(closer.seen.size(), 2u);
    EXPECT_THAT(closer.seen[1].text.toStdString(), HasSubstr("could not be saved"));
    EXPECT_EQ(processEnds, 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The only copy of the changes is now in this editor, so it must be the same one, still open
    // and still marked as changed.
    ASSERT_EQ(window->questionEditor(), editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->isWindowModified());

    closer.choices = {QMessageBox::Discard};
    window->close();
    // The failed save does not count as settled, so the second attempt asks again, and only
    // Discard lets the program end.
    EXPECT_EQ(closer.seen.size(), 3u);
    EXPECT_EQ(processEnds, 1);
}

// The real end of the program: the teacher gives the changes up during the board show, and
// the set-up never resumes. The statement runs in a fresh copy of the test program, which the
// exit ends; the question is told on the error output on its way.
TEST(ExitProgramWithAnUnsavedQuiz, DiscardedDuringTheBoardShowEndsTheProcessBeforeTheSetUpGoesOn)
{
    // In this style the child starts the test program afresh. A bare fork would carry over only
    // the calling thread, and Qt may have others running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QtPlatform platform(kTestTimeScale);
            MainWindow window(platform);
            QTimer discarder;
            discarder.setInterval(2);
            QObject::connect(&discarder, &QTimer::timeout, [] {
                // Polled by a timer because the box opens inside the click on beginButton, which
                // does not return. No fixture is at work here to answer it.
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // A box without a Discard button is not the question about changes and is left
                // alone.
                if (box && box->button(QMessageBox::Discard)) {
                    // EXPECT_EXIT looks for its pattern in the child's error output, so this line
                    // is the proof that the question was asked. It has to be out before the click,
                    // after which the process ends.
                    std::fprintf(stderr, "asked: %s\n", qPrintable(box->text()));
                    std::fflush(stderr);
                    box->button(QMessageBox::Discard)->click();
                }
            });
            discarder.start();
            {
                // The game and the editor have read their files; the folder can go, so the
                // ended process leaves nothing behind.
                TempFolder folder(true);
                folder.write("Hpt.qtn", TwelveQuestions());
                window.StartUp();
                window.show();
                window.findChild<QAction*>(QStringLiteral("editQuestionsEntry"))->trigger();
                TypeIntoCell(*window.questionEditor(), 0, 0, QStringLiteral("A changed question"));
            }
            QTimer::singleShot(
                20, [&] { window.findChild<QAction*>(QStringLiteral("exitEntry"))->trigger(); });
            // Returning from the click at all would fail the test.
            window.findChild<QPushButton*>(QStringLiteral("beginButton"))->click();
        },
        ::testing::ExitedWithCode(0), "asked: The quiz has changes that are not saved");
}

} // namespace
} // namespace heartpost::testing
