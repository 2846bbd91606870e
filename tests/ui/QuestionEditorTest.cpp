// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/QuestionEditor.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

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
    auto* line = table->findChild<QLineEdit*>(QStringLiteral("cellEditor"));
    ASSERT_NE(line, nullptr);
    line->selectAll();
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(line, &press);
    }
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
    for (int column = 0; column < 5; ++column)
        if (!cells[column].isEmpty())
            TypeIntoCell(editor, row, column, cells[column]);
}

bool AnyFindingHolds(const QStringList& findings, const char* words)
{
    for (const QString& finding : findings)
        if (finding.contains(QString::fromUtf8(words)))
            return true;
    return false;
}

class QuestionEditorTest : public ::testing::Test {
protected:
    QuestionEditorTest()
        : editor(new QuestionEditor([this] { return gameQuiz; },
                                    [this](const std::string& path, const std::string& name) {
                                        played.emplace_back(path, name);
                                    },
                                    nullptr))
    {
        editor->show();
    }
    ~QuestionEditorTest() override
    {
        // Deleted, not closed: a test's unsaved changes ask nothing.
        delete editor.data();
    }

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
    std::string line(int row, int column) const { return editor->records()[row].lines[column]; }

    TempFolder folder{true};
    ModalCloser closer;
    std::string gameQuiz = "Hpt.qtn";
    std::vector<std::pair<std::string, std::string>> played;
    QPointer<QuestionEditor> editor;
};

TEST_F(QuestionEditorTest, FindingsFollowTheTypingAndLeaveWhenTheRowIsMended)
{
    TypeIntoCell(*editor, 0, 0, QStringLiteral("Owl?"), false);
    // Not yet committed: the row is marked while the teacher types.
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(0), "shorter than 5 characters"));
    EXPECT_FALSE(editor->table()->verticalHeaderItem(0)->icon().isNull());
    EXPECT_THAT(editor->table()->verticalHeaderItem(0)->toolTip().toStdString(),
                HasSubstr("shorter than 5 characters"));
    TypeIntoCell(*editor, 0, 0, QStringLiteral("Which bird hoots at night?"));
    EXPECT_FALSE(AnyFindingHolds(editor->rowFindings(0), "shorter than 5 characters"));
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(0), "right answer to question 1 is empty"));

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
    EXPECT_THAT(summary().toStdString(), HasSubstr("nly 1 question can be asked"));
    EXPECT_THAT(rowCount().toStdString(), HasSubstr("1 question of the 100"));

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
    editor->table()->setCurrentCell(1, 0);
    ClickButton(button("insertButton"));
    TypeIntoCell(*editor, 1, 0, QStringLiteral("Inserted question"));
    ASSERT_EQ(editor->records().size(), 3u);
    EXPECT_EQ(line(1, 0), "Inserted question");
    EXPECT_EQ(line(2, 0), "Second question");

    editor->table()->setCurrentCell(2, 0);
    ClickButton(button("moveUpButton"));
    EXPECT_EQ(line(1, 0), "Second question");
    EXPECT_EQ(editor->table()->currentRow(), 1);
    ClickButton(button("moveDownButton"));
    EXPECT_EQ(line(2, 0), "Second question");
    ClickButton(button("deleteButton"));
    ASSERT_EQ(editor->records().size(), 2u);
    EXPECT_EQ(line(1, 0), "Inserted question");

    QAction* undo = editor->findChild<QAction*>(QStringLiteral("undoEntry"));
    undo->trigger();
    ASSERT_EQ(editor->records().size(), 3u);
    EXPECT_EQ(line(2, 0), "Second question");
    while (editor->undoStack().canUndo())
        undo->trigger();
    ASSERT_EQ(editor->records().size(), 1u);
    EXPECT_EQ(line(0, 0), "");
    EXPECT_EQ(editor->table()->item(0, 0)->text(), "");
}

TEST_F(QuestionEditorTest, FileOpenedAndSavedUnchangedKeepsItsBytesApartFromLineEnds)
{
    // Windows-1252 letters, spaces at the ends, LF and CR line ends, a blank line at the end
    // and a last record the end of the file cuts short.
    const std::string original = "Qui a \xE9\x63rit \xAB Candide \xBB ?\nVoltaire\rRousseau\r\n"
                                 "  Moli\xE8re  \n\nWhich planet is red?\nMars\n";
    const std::string crlf = "Qui a \xE9\x63rit \xAB Candide \xBB ?\r\nVoltaire\r\nRousseau\r\n"
                             "  Moli\xE8re  \r\n\r\nWhich planet is red?\r\nMars\r\n";
    const std::string path = folder.write("french.qtn", original);
    ASSERT_TRUE(editor->openFile(Q(path)));
    EXPECT_EQ(editor->table()->item(0, 0)->text(), QString::fromUtf8("Qui a écrit « Candide » ?"));
    EXPECT_EQ(editor->table()->item(0, 3)->text(), QString::fromUtf8("  Molière  "));
    ASSERT_TRUE(editor->saveTo(Q(path)));
    EXPECT_EQ(folder.read("french.qtn"), crlf);

    // An edit is saved as UTF-8, and reopening shows it.
    TypeIntoCell(*editor, 1, 2, QStringLiteral("Vénus"));
    EXPECT_TRUE(editor->isWindowModified());
    ASSERT_TRUE(editor->saveTo(Q(path)));
    EXPECT_FALSE(editor->isWindowModified());
    ASSERT_TRUE(editor->openFile(Q(path)));
    EXPECT_EQ(line(1, 2), "V\xC3\xA9nus");
    EXPECT_EQ(line(0, 1), "Voltaire");
    EXPECT_TRUE(closer.seen.empty());
}

TEST_F(QuestionEditorTest, FileOfFarMoreQuestionsThanAQuizIsRefusedWithAWord)
{
    std::string huge;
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
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(100), "only the first 100"));
    EXPECT_THAT(rowCount().toStdString(), HasSubstr("the first 100"));
}

struct FailedSaveCase {
    const char* name;
    // Sets the failure up; returns the path to save to.
    std::string (*arrange)(const TempFolder& folder);
};

void PrintTo(const FailedSaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedSaveTest : public QuestionEditorTest,
                       public ::testing::WithParamInterface<FailedSaveCase> {
protected:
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
    folder.write("quiz.qtn", old);
    const std::string path = GetParam().arrange(folder);
    TypeIntoCell(*editor, 0, 0, QStringLiteral("A new question that is long enough to fail"));
    EXPECT_FALSE(editor->saveTo(Q(path)));
    TearDown();
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_THAT(closer.seen[0].text.toStdString(), HasSubstr("could not be saved"));
    EXPECT_EQ(folder.read("quiz.qtn"), old);
    EXPECT_TRUE(editor->isWindowModified()) << "the changes are not taken for saved";
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename(), "quiz.qtn") << "no half-written file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Editor, FailedSaveTest,
    ::testing::Values(
        // The disk fills up in the middle of the save; this holds for root too.
        FailedSaveCase{"DiskFull",
                       [](const TempFolder& folder) {
                           std::signal(SIGXFSZ, SIG_IGN);
                           const rlimit tiny{16, RLIM_INFINITY};
                           setrlimit(RLIMIT_FSIZE, &tiny);
                           return folder.file("quiz.qtn");
                       }},
        FailedSaveCase{
            "FolderGone",
            [](const TempFolder& folder) { return folder.file("no such folder/quiz.qtn"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionEditorTest, ASpreadsheetThatIsAPipeOrADeviceIsRefusedAtOnce)
{
    ASSERT_EQ(::mkfifo(folder.file("pipe.csv").c_str(), 0600), 0);
    // Opening a pipe waited for a writer for ever; the alarm ends a test that still does.
    ::alarm(20);
    EXPECT_FALSE(editor->importSpreadsheet(Q(folder.file("pipe.csv"))));
    EXPECT_FALSE(editor->importSpreadsheet(QStringLiteral("/dev/zero")));
    ::alarm(0);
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
    ASSERT_EQ(editor->records().size(), 3u);
    EXPECT_EQ(line(0, 0), "What does \"au revoir\" mean?");
    EXPECT_EQ(line(1, 0), "Which is a fruit, not a vegetable?");
    // A question file's line holds no line break.
    EXPECT_EQ(line(1, 3), "Leek or onion");
    EXPECT_EQ(line(2, 0), "Where is the Caf\xC3\xA9 de Flore?");
    EXPECT_EQ(line(2, 3), "");
    EXPECT_TRUE(editor->filePath().isEmpty()) << "an import is a new quiz";

    ASSERT_TRUE(editor->exportSpreadsheet(Q(folder.file("out.csv"))));
    const std::string exported = folder.read("out.csv");
    EXPECT_THAT(exported, HasSubstr("\"What does \"\"au revoir\"\" mean?\",Goodbye,"));
    EXPECT_THAT(exported, HasSubstr("\"Which is a fruit, not a vegetable?\",Tomato,"));
    const std::vector<QuestionRecord> imported = editor->records();
    ASSERT_TRUE(editor->importSpreadsheet(Q(folder.file("out.csv"))));
    ASSERT_EQ(editor->records().size(), imported.size());
    for (std::size_t i = 0; i < imported.size(); ++i)
        EXPECT_EQ(editor->records()[i].lines, imported[i].lines) << i;

    // Tab-separated text, without a header row.
    ASSERT_TRUE(editor->importSpreadsheet(
        Q(folder.write("sheet.tsv", "Two and two make?\tFour\tThree\tFive\tSix\n"))));
    ASSERT_EQ(editor->records().size(), 1u);
    EXPECT_EQ(line(0, 0), "Two and two make?");
    EXPECT_EQ(line(0, 4), "Six");
    EXPECT_TRUE(closer.seen.empty());
}

// The quiz a teacher writes, through the game's own windows.
class EditorInTheGame : public GameWindowTest {
protected:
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

    bool gameOn(const std::string& path)
    {
        return WaitUntil([&] {
            return state().gameRunning == 1 && state().questionFile == path &&
                   !state().currentQuestion.empty();
        });
    }
};

TEST_F(EditorInTheGame, OpensFromTheKeyboardWithAltFThenE)
{
    ASSERT_TRUE(Activate(*window));
    QKeyEvent altF(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
    QApplication::sendEvent(QGuiApplication::focusWindow(), &altF);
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
    TypeRecord(*editor, 0, {"Cat", "Meow", "Woof", "", ""});
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(0), "shorter than 5 characters"));
    const QStringList animals = {"dog", "cow", "duck", "sheep", "horse"};
    for (int i = 0; i < animals.size(); ++i) {
        ClickButton(editor->findChild<QPushButton*>(QStringLiteral("addButton")));
        TypeRecord(
            *editor, i + 1,
            {"Which animal is a " + animals[i] + "?", "A " + animals[i], "A stone", "A cloud", ""});
    }
    ClickButton(editor->findChild<QPushButton*>(QStringLiteral("addButton")));
    TypeRecord(*editor, 6, {"Who has no right answer?", "", "Nobody", "", ""});
    EXPECT_TRUE(AnyFindingHolds(editor->rowFindings(6), "right answer to question 7 is empty"));
    ASSERT_TRUE(editor->saveTo(Q(folder.file("Animals.qtn"))));

    ClickButton(editor->findChild<QPushButton*>(QStringLiteral("playButton")));
    const std::string quiz = folder.file("Animals.qtn");
    ASSERT_TRUE(gameOn(quiz));
    EXPECT_EQ(state().scoreFile, "Animals.scr");
    EXPECT_TRUE(fs::exists(folder.path() / "Animals.scr")) << "its own score file";
    EXPECT_EQ(state().questionCount, 7);
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_THAT(state().currentQuestion, HasSubstr("Which animal is"));
        ClickButton(answerButton(true));
        Click(cover(mailbox(true)));
        ASSERT_TRUE(WaitUntil([&] { return state().gameRunning == 1; }));
    }
    EXPECT_TRUE(closer.seen.empty());
}

TEST_F(EditorInTheGame, PlayThisQuizEndsARunningGameWithoutAHighScoreOffer)
{
    ClickButton(button("beginButton"));
    ASSERT_TRUE(WaitUntil([&] { return answerButton(true) != nullptr; }));
    ClickButton(answerButton(true));
    Click(cover(mailbox(true)));
    ASSERT_GT(state().score, 0);

    QuestionEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // The game's own quiz, saved under another name and played.
    ASSERT_TRUE(editor->saveTo(Q(folder.file("Copy.qtn"))));
    ClickButton(editor->findChild<QPushButton*>(QStringLiteral("playButton")));
    ASSERT_TRUE(gameOn(folder.file("Copy.qtn")));
    EXPECT_EQ(state().score, 0);
    for (const auto& seen : closer.seen)
        EXPECT_FALSE(seen.prompt) << "a high-score offer: " << seen.text.toStdString();
    EXPECT_EQ(window->highScoreWindow(), nullptr);
}

TEST_F(EditorInTheGame, SpreadsheetImportedIsPlayed)
{
    QuestionEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    std::string csv = "Question;Answer;Wrong;Wrong;Wrong\r\n";
    for (int n = 1; n <= 15; ++n)
        csv += "\"How much is " + std::to_string(n) + " + 1, please?\";" + std::to_string(n + 1) +
               ";" + std::to_string(n + 2) + ";" + std::to_string(n + 3) + ";0\r\n";
    ASSERT_TRUE(editor->importSpreadsheet(Q(folder.write("Sums.csv", csv))));
    EXPECT_EQ(editor->records().size(), 15u);
    EXPECT_TRUE(editor->rowFindings(0).isEmpty());
    ASSERT_TRUE(editor->saveTo(Q(folder.file("Sums.qtn"))));
    editor->findChild<QAction*>(QStringLiteral("playEntry"))->trigger();
    ASSERT_TRUE(gameOn(folder.file("Sums.qtn")));
    EXPECT_THAT(state().currentQuestion, HasSubstr(", please?"));
    EXPECT_EQ(state().scoreFile, "Sums.scr");
    EXPECT_TRUE(closer.seen.empty());
}

} // namespace
} // namespace heartpost::testing
