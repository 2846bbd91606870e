// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/windows/QuestionEditor.h"

#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

namespace heartpost::testing {
namespace {

// Drives a question editor with synthetic key and mouse events and checks the records it holds,
// the cell it moves to, the clipboard and the files it writes. The fixture writes a quiz of two
// questions to a temporary folder and opens it, so a test starts from records 0 and 1. Typed keys
// go to whichever widget has the keyboard focus, so a test that types first puts the focus in the
// table or in a cell. The file choosers are answered from the fixture's strings, which a test sets
// before it triggers the action.
QString Q(const std::string& path)
{
    return QString::fromStdString(path);
}

// The editor on its own with a quiz of two questions, its file names answered by the test.
class EditorTypingTest : public ::testing::Test {
protected:
    EditorTypingTest()
    {
        // The chooser lambdas hold this and read fileToOpen and fileToSave only when called, so a
        // test can set a path long after the editor is built.
        editor = new QuestionEditor([] { return std::string("Hpt.qtn"); },
                                    [](const std::string&, const std::string&) {}, nullptr,
                                    EditorDialogs{[this](QWidget&, const QString&, const QString&,
                                                         const QString&) { return fileToOpen; },
                                                  [this](QWidget&, const QString&, const QString&,
                                                         const QString&) { return fileToSave; },
                                                  {}});
        editor->show();
        // QApplication::focusWidget() is null while no window of the application is active, and
        // the key helpers below send to it without checking.
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        // Each record is the question, the right answer and then three wrong ones. Table columns 0
        // to 4 and indexes 0 to 4 of a record's lines follow the same order.
        editor->openFile(Q(folder.write(
            "water.qtn", QuestionFileText({
                             {{"What do we call water falling from clouds?", "Precipitation",
                               "Evaporation", "Condensation", "Collection"}},
                             {{"What is the bottom number of a fraction called?", "The denominator",
                               "The numerator", "The divisor", "The bar"}},
                         }))));
    }
    // QPointer turns null if the editor is destroyed earlier, and deleting null does nothing. The
    // strings the lambdas read are members, so they outlive this body.
    ~EditorTypingTest() override { delete editor.data(); }

    QTableWidget* table() const { return editor->table(); }

    // Keys as a teacher types them, each to whatever has the keyboard at that moment.
    static void TypeKeys(const QString& text)
    {
        // The focus widget is looked up again for each letter, because the first letter may open a
        // cell editor that takes the keyboard for the rest. The events carry text but no key code.
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
    }

    // Enter on what has the keyboard, and the cell editor it closes gone.
    static void PressEnter()
    {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &enter);
        QApplication::processEvents();
        // processEvents() leaves deleteLater() requests pending here, so they are delivered by
        // hand; the null receiver means those of every object. Otherwise a closed cell editor
        // could still be around for the next step.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void clickCell(int row, int column)
    {
        // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and
        // not to the table around it.
        const QRect place = table()->visualItemRect(table()->item(row, column));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    }

    TempFolder folder;
    QString fileToOpen;
    QString fileToSave;
    QPointer<QuestionEditor> editor;
    ModalCloser closer;
};

// Tab on the last cell used to wrap round to question 1, where the next question typed
// replaced it.
TEST_F(EditorTypingTest, TabPastTheLastCellAddsAQuestionAndTypesIntoIt)
{
    // Row 1, column 4 is the last cell of the two-question quiz, holding "The bar".
    table()->setCurrentCell(1, 4);
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_F2);
    // F2 opens the cell, and its line edit then has the keyboard. Tab has to be sent there too,
    // since the open editor is what turns it into a move to the next cell.
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    TypeKeys(QStringLiteral("The line"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();

    // Stops the test here if no record was added, because records()[2] is read below.
    ASSERT_EQ(editor->records().size(), 3u);
    EXPECT_EQ(editor->records()[1].lines[4], "The line");
    EXPECT_EQ(table()->currentRow(), 2);
    EXPECT_EQ(table()->currentColumn(), 0);
    TypeKeys(QStringLiteral("Where does rain go?"));
    PressEnter();
    EXPECT_EQ(editor->records()[2].question(), "Where does rain go?");
    EXPECT_EQ(editor->records()[0].question(), "What do we call water falling from clouds?");
}

// Letters typed right after a click on the cell already selected were lost to an editor the
// click opened a moment later.
TEST_F(EditorTypingTest, ClickOnTheSelectedCellThenFastTypingKeepsEveryLetter)
{
    clickCell(0, 0);
    // The first click makes the cell the selected one, so this second click is the one that can
    // start a delayed edit.
    clickCell(0, 0);
    TypeKeys(QStringLiteral("Wh"));
    // Item views wait one double-click interval before such a click opens an editor, so twice that
    // is past the moment. "Wh" must survive it and join "at falls from clouds?" to give "What
    // falls from clouds?".
    QTest::qWait(2 * QApplication::doubleClickInterval());
    TypeKeys(QStringLiteral("at falls from clouds?"));
    PressEnter();
    EXPECT_EQ(editor->records()[0].question(), "What falls from clouds?");
}

TEST_F(EditorTypingTest, AddGivesTheKeyboardToTheNewQuestionCellAndCtrlReturnAddsToo)
{
    // Starts away from the first column, so that landing on row 2, column 0 can only come from the
    // add.
    table()->setCurrentCell(0, 3);
    ClickButton(editor->findChild<QPushButton*>(QStringLiteral("addButton")));
    ASSERT_EQ(editor->records().size(), 3u);
    EXPECT_EQ(table()->currentRow(), 2);
    EXPECT_EQ(table()->currentColumn(), 0);
    EXPECT_TRUE(table()->hasFocus());

    QTest::keyClick(table(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(editor->records().size(), 4u);
    EXPECT_EQ(table()->currentRow(), 3);
}

TEST_F(EditorTypingTest, PlainNameIsSavedAsAQtnFileTheChooserLists)
{
    // The chooser's answer has no ending, so the editor adds .qtn: "fractions" becomes
    // "fractions.qtn", no bare "fractions" is left behind, and filePath() gives the name really
    // written.
    fileToSave = Q(folder.file("fractions"));
    editor->findChild<QAction*>(QStringLiteral("saveAsEntry"))->trigger();
    EXPECT_TRUE(QFileInfo(Q(folder.file("fractions.qtn"))).isFile());
    EXPECT_FALSE(QFileInfo(Q(folder.file("fractions"))).exists());
    EXPECT_EQ(editor->filePath(), Q(folder.file("fractions.qtn")));
    // A name with an ending of its own keeps it.
    fileToSave = Q(folder.file("old.dat"));
    editor->findChild<QAction*>(QStringLiteral("saveAsEntry"))->trigger();
    EXPECT_TRUE(QFileInfo(Q(folder.file("old.dat"))).isFile());
}

TEST_F(EditorTypingTest, CtrlFFindsTheNextCellHoldingTheText)
{
    table()->setCurrentCell(0, 0);
    // The reply must be in place before the key press, because keyClick() delivers the key at
    // once. Capitals show that the search ignores letter case: the first match after cell (0, 0)
    // is "The denominator" at row 1, column 1.
    closer.replies = {QStringLiteral("DENOMINATOR")};
    QTest::keyClick(table(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(table()->currentRow(), 1);
    EXPECT_EQ(table()->currentColumn(), 1);
}

// Rows copied here paste into a spreadsheet as its rows, and a spreadsheet's rows paste in
// as questions.
TEST_F(EditorTypingTest, QuestionsAreCopiedAndPastedAsTabSeparatedRows)
{
    table()->setCurrentCell(1, 0);
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("What is the bottom number of a fraction called?\tThe "
                             "denominator\tThe numerator\tThe divisor\tThe bar\r\n"));

    // Rows may end in a bare \n as well as \r\n, and the second row has only three of the five
    // fields.
    QApplication::clipboard()->setText(
        QStringLiteral("What is 2 + 2?\t4\t5\t6\t3\nWhat is half of 10?\t5\t10\n"));
    table()->setCurrentCell(0, 0);
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    // Pasted rows go in after the current row: with row 0 current, the two new questions become
    // records 1 and 2, and the old record 1 moves to 3.
    ASSERT_EQ(editor->records().size(), 4u);
    EXPECT_EQ(editor->records()[1].question(), "What is 2 + 2?");
    EXPECT_EQ(editor->records()[2].lines[2], "10");
    EXPECT_EQ(editor->records()[3].question(), "What is the bottom number of a fraction called?");

    table()->setCurrentCell(1, 0);
    QTest::keyClick(table(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor->records().size(), 3u);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("What is 2 + 2?\t")));
}

// The words of a PDF as a reader shows them, read back by poppler's pdftotext.
QString PdfText(const std::string& path)
{
    QProcess reader;
    // The "-" sends the text to standard output, and UTF-8 keeps the check mark readable for
    // fromUtf8() below.
    reader.start(QStringLiteral(HEARTPOST_PDFTOTEXT),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Q(path), QStringLiteral("-")});
    EXPECT_TRUE(reader.waitForFinished(30000)) << "pdftotext (poppler-utils) did not run";
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    // simplified() turns line breaks and runs of spaces into single spaces, so a sentence wrapped
    // on the page still matches as one string.
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

TEST_F(EditorTypingTest, AnswerKeyIsWrittenAsAPdfOfItsQuestions)
{
    const std::string key = folder.file("water answer key.pdf");
    ASSERT_TRUE(editor->exportPdf(Q(key), true));
    const std::string pdf = folder.read("water answer key.pdf");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // file begins with the PDF marker.
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // The newline keeps "/Type /Pages", the page tree, from passing for a page.
    EXPECT_NE(pdf.find("/Type /Page\n"), std::string::npos);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);

    // The key marks the right answer of each question; the quiz handed out marks none.
    const QString keyText = PdfText(key);
    EXPECT_TRUE(keyText.contains(QStringLiteral("water.qtn: answer key"))) << keyText.toStdString();
    EXPECT_TRUE(keyText.contains(QStringLiteral("1. What do we call water falling from clouds?")))
        << keyText.toStdString();
    EXPECT_TRUE(keyText.contains(QStringLiteral("Precipitation \u2714"))) << keyText.toStdString();
    EXPECT_TRUE(keyText.contains(QStringLiteral("The denominator \u2714")))
        << keyText.toStdString();
    const std::string quiz = folder.file("water.pdf");
    ASSERT_TRUE(editor->exportPdf(Q(quiz), false));
    const QString quizText = PdfText(quiz);
    EXPECT_TRUE(
        quizText.contains(QStringLiteral("2. What is the bottom number of a fraction called?")))
        << quizText.toStdString();
    EXPECT_TRUE(quizText.contains(QStringLiteral("Evaporation"))) << quizText.toStdString();
    EXPECT_FALSE(quizText.contains(QChar(0x2714))) << quizText.toStdString();
}

} // namespace
} // namespace heartpost::testing
