// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentChecks.h"
#include "content/QuestionFile.h"
#include "content/QuizFileName.h"
#include "content/SheetLayout.h"
#include "ui/look/AnswerPanelFit.h"
#include "ui/platform/PaperPrinting.h"
#include "ui/windows/QuizFileAccess.h"

#include <QMainWindow>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace heartpost {

// The file names the editor asks the teacher for, empty when the teacher cancels. Tests answer
// them without a dialog.
struct EditorDialogs {
    using AskForFile = std::function<QString(QWidget& owner, const QString& caption,
                                             const QString& start, const QString& filter)>;
    AskForFile fileToOpen;
    AskForFile fileToSave;
    // What the columns of a spreadsheet being imported hold; nothing when the teacher
    // cancels. Without it the layout the sheet seems to have is taken.
    using AskForSheetLayout = std::function<std::optional<SheetLayout>(
        QWidget& owner, const std::vector<SpreadsheetRow>& rows)>;
    AskForSheetLayout sheetLayout;
    // Prints a page on paper, asking for the printer first.
    using PrintPage = std::function<PrintedPage(QWidget& owner, const QString& title,
                                                const QString& html, QString& why)>;
    PrintPage printPage = PrintOnPaper;
};

// The name a quiz is saved under: ".qtn" added to a plain name; empty stays empty.
QString QuizNameWithSuffix(const QString& path);

// Qt's own file dialogs.
EditorDialogs SystemEditorDialogs();

// The question editor: a quiz as a table, one row a question with its right answer and three
// wrong answers, each row marked with what the content checks find in it as the teacher
// types. It opens and saves question files, imports and exports spreadsheet text, and hands
// a saved quiz to the game to be played.
class QuestionEditor : public QMainWindow {
    Q_OBJECT
public:
    // The question file the game plays now, as the game names it.
    using CurrentQuestionFile = std::function<std::string()>;
    // Makes a saved quiz the game's question file: its full path and its file name, as bytes.
    using PlayQuiz = std::function<void(const std::string& fullPath, const std::string& name)>;

    static constexpr int kColumns = kLinesPerQuestion;
    // The undo history keeps this many changes at most, and no more memory than this.
    static constexpr int kMostUndoSteps = 1000;
    static constexpr std::size_t kMostUndoBytes = 64 * 1024 * 1024;

    QuestionEditor(CurrentQuestionFile current, PlayQuiz play, QWidget* owner,
                   EditorDialogs dialogs = SystemEditorDialogs());

    // Each says whether it did what it says; a failure is told in a message box.
    bool openFile(const QString& path);
    bool saveTo(const QString& path);
    bool importSpreadsheet(const QString& path);
    bool exportSpreadsheet(const QString& path);
    // A course quiz of a learning platform: GIFT (.gift) or Aiken (EditorBanks.cpp).
    enum class BankFormat { Gift, Aiken };
    bool importBank(const QString& path);
    bool exportBank(const QString& path, BankFormat format);
    // An empty quiz of one empty row, with no file yet.
    void startNewQuiz();

    // Asks once, before the program ends, about unsaved changes: true when they are saved or
    // given up, and the editor then closes without asking again; false when the teacher
    // cancels or the save fails, and the editor stays as it is.
    bool settleUnsavedChanges();

    // Why the quiz is shown to be read only (it cannot be saved whole); empty when it is not.
    const QString& readOnlyReason() const { return readOnlyReason_; }
    // The file the quiz was opened from or last saved to; empty for a new one.
    QString filePath() const { return filePath_; }
    const std::vector<QuestionRecord>& records() const { return records_; }
    // What the checks find in a row (0-based), sentences in line order.
    QStringList rowFindings(int row) const;
    QTableWidget* table() const { return table_; }
    QUndoStack& undoStack() { return undoStack_; }
    // About how much memory the undo history holds.
    std::size_t undoHistoryBytes() const;

    // The menu entries and buttons.
    void OnNewChosen();
    void OnOpenCurrentChosen();
    void OnOpenChosen();
    void OnSaveChosen();
    void OnSaveAsChosen();
    void OnImportChosen();
    void OnExportChosen();
    void OnImportBankChosen();
    void OnExportGiftChosen();
    void OnExportAikenChosen();
    void OnPlayChosen();
    void OnAddQuestionChosen();
    void OnInsertQuestionChosen();
    void OnDeleteQuestionChosen();
    void OnMoveUpChosen();
    void OnMoveDownChosen();
    void OnFindChosen();
    void OnCutRowsChosen();
    void OnCopyRowsChosen();
    void OnPasteRowsChosen();
    // The last cell left by Tab: a new question, its question cell open for typing.
    void OnTabPastLastCell();
    void OnPrintChosen();
    void OnExportPdfChosen();
    void OnExportAnswerKeyPdfChosen();
    // The quiz as a PDF, its questions with their answers in the order a game might show
    // them, or as the answer key with the right answer marked.
    bool exportPdf(const QString& path, bool answerKey);

    // A cell's text while it is being typed, before it is committed.
    void OnCellTyped(int row, int column, const QString& text);

    // The file a quiz belongs to: where it saves, and the name a first save suggests.
    struct QuizFile {
        QString path;
        QString suggestedName;
    };
    QuizFile quizFile() const { return {filePath_, suggestedName_}; }

    // Replaces the quiz in the table; the undo stack's commands call this.
    void setRecords(std::vector<QuestionRecord> records, int currentRow);
    // Moves the quiz from one file to another, as undoing or redoing an import does; a quiz
    // that has been saved elsewhere since keeps its new file.
    void changeQuizFile(const QuizFile& from, const QuizFile& to);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildButtons(QWidget& panel);
    void addBankEntries(QMenu& quiz);
    // Tab past the last cell, find, and rows cut, copied and pasted as tab-separated text
    // (EditorTyping.cpp); printing and PDF of the quiz and its answer key (EditorPrinting.cpp).
    void addSpreadsheetTyping(QMenu& edit);
    void addPrinting(QMenu& quiz);
    // What an import left out or cut, told once the import is done.
    void tellImportNotes(const QStringList& notes);
    void OnCellChanged(QTableWidgetItem* item);
    // Pushes an undoable change from the current records to `after`, and from the current
    // file to `file` when one is given.
    void change(const QString& what, std::vector<QuestionRecord> after, int currentRow,
                std::optional<QuizFile> file = std::nullopt);
    void fillTable();
    void showFindings();
    void setFilePath(const QString& path);
    // A cell still being typed in is a change like any other: its text joins the quiz before
    // the quiz is saved, played or given up, as it does when the cell is left.
    void commitTyping();
    // With unsaved changes, asks whether to save them; false when the teacher cancels.
    bool mayDiscardChanges();
    int currentRow() const;
    // The rows a copy or a cut takes: those selected, else the current one; in order, once each.
    std::vector<int> chosenRows() const;
    void failed(const QString& what, const QString& path, const QString& reason);
    // The file a quiz is saved to, asked for starting at `start`; empty when cancelled.
    QString askForSaveName(const QString& start);
    // What the teacher does about a quiz file that changed on disk since it was read.
    enum class ChangedFileChoice { Overwrite, Reload, SaveElsewhere, Cancel };
    ChangedFileChoice askAboutChangedFile();

    CurrentQuestionFile currentQuestionFile_;
    PlayQuiz playQuiz_;
    EditorDialogs dialogs_;
    AnswerPanelFit fit_;
    QUndoStack undoStack_;
    std::vector<QuestionRecord> records_;
    std::vector<Finding> findings_;
    // The cell being typed in, with its text so far.
    struct Draft {
        int row;
        int column;
        std::string text;
    };
    std::optional<Draft> draft_;
    QString filePath_;
    QString suggestedName_;
    // The file as it was read or last written, to tell whether it has changed since.
    std::optional<FileStamp> fileStamp_;
    QString readOnlyReason_;
    bool filling_ = false;
    // The unsaved-changes question is on screen.
    bool asking_ = false;
    // The changes are saved or given up for the end of the program.
    bool settled_ = false;

    QTableWidget* table_ = nullptr;
    QLabel* rowCount_ = nullptr;
    QLabel* summary_ = nullptr;
};

} // namespace heartpost
