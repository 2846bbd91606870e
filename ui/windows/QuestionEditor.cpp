// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/QuestionEditor.h"

#include "content/RegularFile.h"
#include "content/SpreadsheetText.h"
#include "content/TextLines.h"
#include "engine/GameSettings.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/look/WindowLook.h"
#include "ui/windows/ImportPreview.h"
#include "ui/windows/QuizChange.h"
#include "ui/words/FindingWords.h"
#include "ui/words/GameText.h"
#include "ui/words/ImportNoteWords.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace heartpost {

namespace {

// Edits a quiz as a table with one row for each question and one column for each of its lines.
// records_ holds the quiz and the table only mirrors it: an edit copies records_, alters the copy
// and gives it to change(), which pushes an undo step. setRecords then refills the table and
// checks the quiz again. Text still being typed lives in draft_ and counts for the findings, not
// for the quiz, until it is committed. The undo stack's clean state is the one record of whether
// the quiz is saved, so closing, playing and opening all ask it.
constexpr char kQuestionFiles[] = QT_TRANSLATE_NOOP(
    "heartpost::QuestionEditor", "Question files (*.qtn *.dat *.QTN *.DAT);;All files (*)");
// The endings are listed in both cases because a file dialog may match them case-sensitively.
constexpr char kSpreadsheetFiles[] =
    QT_TRANSLATE_NOOP("heartpost::QuestionEditor",
                      "Spreadsheet text (*.csv *.tsv *.txt *.CSV *.TSV *.TXT);;All files (*)");

QuestionRecord EmptyRecord()
{
    return QuestionRecord{};
}

int RowOfLine(int line)
{
    return (line - 1) / kLinesPerQuestion;
}

int ColumnOfLine(int line)
{
    return (line - 1) % kLinesPerQuestion;
}

// The table's cells are edited in a line editor that reports every key typed, so a row's
// findings follow the typing rather than wait for the cell to be left.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(QuestionEditor& editor) : QStyledItemDelegate(&editor), editor_(editor) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        auto* line =
            qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (!line)
            return nullptr;
        line->setObjectName(QStringLiteral("cellEditor"));
        // The line editor's own limit of 32,767 would cut a longer cell as soon as it opens.
        line->setMaxLength(kLongestCellCharacters);
        // Qt creates editors through a const method, hence the mutable member. The QPointer turns
        // null by itself when Qt deletes the editor, so commitTyping does nothing once the cell is
        // closed.
        typing_ = line;
        // Row and column are copied for the lambda, since a QModelIndex is not meant to be kept.
        const int row = index.row();
        const int column = index.column();
        // textEdited is sent for the user's typing only, not for setText, so merely opening a cell
        // makes no draft.
        connect(line, &QLineEdit::textEdited, &editor_, [this, row, column](const QString& text) {
            editor_.OnCellTyped(row, column, text);
        });
        return line;
    }

    // Puts the text of the cell being typed in into the quiz, as Enter does; the cell stays
    // open for more typing.
    void commitTyping()
    {
        // The signal makes the view write the editor's text into the table, which sends
        // itemChanged and so reaches OnCellChanged before this call returns.
        if (typing_)
            emit commitData(typing_);
    }

private:
    QuestionEditor& editor_;
    // The cell editor open now, if any.
    mutable QPointer<QLineEdit> typing_;
};

} // namespace

// The functions follow the order of EditorDialogs' fields. Open and save have the same signature,
// so the compiler would not notice a swap.
EditorDialogs SystemEditorDialogs()
{
    return {
        [](QWidget& owner, const QString& caption, const QString& start, const QString& filter) {
            return QFileDialog::getOpenFileName(&owner, caption, start, filter);
        },
        [](QWidget& owner, const QString& caption, const QString& start, const QString& filter) {
            return QFileDialog::getSaveFileName(&owner, caption, start, filter);
        },
        [](QWidget& owner, const std::vector<SpreadsheetRow>& rows) {
            return AskSheetLayout(rows, owner);
        },
    };
}

// Puts the table, the labels and the buttons together, connects the signals, and only then starts
// an empty quiz, which needs all of them.
QuestionEditor::QuestionEditor(CurrentQuestionFile current, PlayQuiz play, QWidget* owner,
                               EditorDialogs dialogs)
    : QMainWindow(owner, Qt::Window), currentQuestionFile_(std::move(current)),
      playQuiz_(std::move(play)), dialogs_(std::move(dialogs))
{
    setObjectName(QStringLiteral("QuestionEditor"));
    // An accepted close deletes the editor, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());

    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    table_ = new QTableWidget(0, kColumns, panel);
    table_->setObjectName(QStringLiteral("questionTable"));
    table_->setAccessibleName(tr("Questions and their answers"));
    table_->setHorizontalHeaderLabels(ColumnTitles());
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < kColumns; ++column)
        table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
    // commitTyping casts the table's delegate to CellDelegate without a check, so no other kind
    // may be set.
    table_->setItemDelegate(new CellDelegate(*this));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    // Tab leaves the table for the buttons below it; the arrows move from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setEditTriggers(kCellEditTriggers);
    layout->addWidget(table_);

    rowCount_ = new QLabel(panel);
    rowCount_->setObjectName(QStringLiteral("rowCount"));
    summary_ = new QLabel(panel);
    summary_->setObjectName(QStringLiteral("findingsSummary"));
    // The label's own text is what a screen reader reads as its name.
    summary_->setAccessibleDescription(tr("Findings"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);
    layout->addWidget(rowCount_);
    layout->addWidget(summary_);
    buildButtons(*panel);
    SetAccessibleRole(*panel, QAccessible::Pane);
    setCentralWidget(panel);
    buildMenus();
    OpenMenusOnF10(*this);

    // Qt sends itemChanged for changes made by code as well as by the user; filling_ tells the two
    // apart.
    connect(table_, &QTableWidget::itemChanged, this, &QuestionEditor::OnCellChanged);
    // Leaving a cell ends its draft. Text that was committed has already arrived through
    // itemChanged; text given up with Escape must not linger in the findings.
    connect(table_, &QTableWidget::currentCellChanged, this, [this] { draft_.reset(); });
    // Drives the [*] mark that setFilePath puts in the title, so the title and the stack cannot
    // disagree about unsaved changes.
    connect(&undoStack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });

    resize(900, 560);
    table_->setColumnWidth(1, 150);
    for (int column = 2; column < kColumns; ++column)
        table_->setColumnWidth(column, 130);
    // Qt accepts a new limit only while the stack is empty, so this stays ahead of the first step.
    undoStack_.setUndoLimit(kMostUndoSteps);
    startNewQuiz();
}

void QuestionEditor::buildMenus()
{
    // Makes an action that belongs to the window, so its shortcut works while the menu is closed.
    // Entries given no keys get an empty sequence, which means no shortcut.
    const auto entry = [this](QMenu* menu, const char* name, const QString& caption,
                              void (QuestionEditor::*handler)(), QKeySequence keys = {}) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
        menu->addAction(action);
        return action;
    };
    menuBar()->setAccessibleName(tr("Menu bar"));
    QMenu* quiz = menuBar()->addMenu(tr("&Quiz"));
    quiz->setObjectName(QStringLiteral("quizMenu"));
    entry(quiz, "newEntry", tr("&New Quiz"), &QuestionEditor::OnNewChosen, QKeySequence::New);
    entry(quiz, "openCurrentEntry", tr("Open the &Game's Quiz"),
          &QuestionEditor::OnOpenCurrentChosen);
    entry(quiz, "openEntry", tr("&Open..."), &QuestionEditor::OnOpenChosen, QKeySequence::Open);
    entry(quiz, "saveEntry", tr("&Save"), &QuestionEditor::OnSaveChosen, QKeySequence::Save);
    entry(quiz, "saveAsEntry", tr("Save &As..."), &QuestionEditor::OnSaveAsChosen,
          QKeySequence::SaveAs);
    quiz->addSeparator();
    entry(quiz, "importEntry", tr("&Import Spreadsheet..."), &QuestionEditor::OnImportChosen);
    entry(quiz, "exportEntry", tr("&Export Spreadsheet..."), &QuestionEditor::OnExportChosen);
    addBankEntries(*quiz);
    quiz->addSeparator();
    addPrinting(*quiz);
    quiz->addSeparator();
    entry(quiz, "playEntry", tr("&Play This Quiz"), &QuestionEditor::OnPlayChosen);
    quiz->addSeparator();
    // Made by hand because entry takes only this class's own void handlers, while QWidget::close
    // returns bool. It goes through closeEvent like the close box, so unsaved changes are asked
    // about.
    auto* closeEntry = new QAction(tr("&Close"), this);
    closeEntry->setObjectName(QStringLiteral("closeEntry"));
    closeEntry->setShortcut(QKeySequence::Close);
    connect(closeEntry, &QAction::triggered, this, &QWidget::close);
    quiz->addAction(closeEntry);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    // The stack makes these two actions itself: they go grey when there is nothing to undo or
    // redo, and their caption carries the text of the step at hand.
    QAction* undo = undoStack_.createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("undoEntry"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undoStack_.createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("redoEntry"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    entry(edit, "addEntry", tr("&Add Question"), &QuestionEditor::OnAddQuestionChosen,
          QKeySequence(Qt::CTRL | Qt::Key_Return));
    addSpreadsheetTyping(*edit);
    entry(edit, "insertEntry", tr("&Insert Question"), &QuestionEditor::OnInsertQuestionChosen,
          QKeySequence(Qt::CTRL | Qt::Key_Insert));
    entry(edit, "deleteEntry", tr("&Delete Question"), &QuestionEditor::OnDeleteQuestionChosen,
          QKeySequence(Qt::CTRL | Qt::Key_Delete));
    entry(edit, "moveUpEntry", tr("Move U&p"), &QuestionEditor::OnMoveUpChosen,
          QKeySequence(Qt::ALT | Qt::Key_Up));
    entry(edit, "moveDownEntry", tr("Move Do&wn"), &QuestionEditor::OnMoveDownChosen,
          QKeySequence(Qt::ALT | Qt::Key_Down));
}

// The buttons call the same handlers as the menu entries, so both ways behave alike.
void QuestionEditor::buildButtons(QWidget& panel)
{
    auto* row = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& caption,
                            void (QuestionEditor::*handler)()) {
        auto* pushButton = new QPushButton(caption, &panel);
        pushButton->setObjectName(QString::fromLatin1(name));
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, this, handler);
        row->addWidget(pushButton);
    };
    // Each button its own access key, clear of the menu bar's (Q, E): Move Up and Move Down
    // keep their menu entries' keys, so Play takes its Y.
    button("addButton", tr("&Add"), &QuestionEditor::OnAddQuestionChosen);
    button("insertButton", tr("&Insert"), &QuestionEditor::OnInsertQuestionChosen);
    button("deleteButton", tr("&Delete"), &QuestionEditor::OnDeleteQuestionChosen);
    button("moveUpButton", tr("Move U&p"), &QuestionEditor::OnMoveUpChosen);
    button("moveDownButton", tr("Move Do&wn"), &QuestionEditor::OnMoveDownChosen);
    row->addStretch();
    button("playButton", tr("Pla&y This Quiz"), &QuestionEditor::OnPlayChosen);
    // The cast relies on the constructor having given the panel a QVBoxLayout before this call.
    // The row lands below the labels, which were added first.
    static_cast<QBoxLayout*>(panel.layout())->addLayout(row);
}

// Sets the quiz directly through setRecords, not through change, so a new quiz cannot be undone
// back into the old one. Callers ask about unsaved changes first; nothing here does.
void QuestionEditor::startNewQuiz()
{
    // The old steps hold records of the quiz being left, and undoing one of them would bring it
    // back.
    undoStack_.clear();
    setFilePath({});
    suggestedName_.clear();
    readOnlyReason_.clear();
    fileStamp_.reset();
    // Goes with clearing readOnlyReason_: change refuses edits while a reason is set, so the cells
    // and the reason have to be switched together.
    table_->setEditTriggers(kCellEditTriggers);
    // A quiz has at least one row, if only a blank one, so there is a cell to type in.
    setRecords({EmptyRecord()}, 0);
    undoStack_.setClean();
}

QStringList QuestionEditor::rowFindings(int row) const
{
    QStringList sentences;
    for (const Finding& finding : findings_)
        if (finding.line > 0 && RowOfLine(finding.line) == row)
            sentences << Worded(finding);
    return sentences;
}

void QuestionEditor::OnNewChosen()
{
    if (mayDiscardChanges())
        startNewQuiz();
}

void QuestionEditor::OnOpenCurrentChosen()
{
    if (!mayDiscardChanges() || !currentQuestionFile_)
        return;
    // The path is asked for at the moment of choosing, not remembered from when the editor opened.
    openFile(QFile::decodeName(QByteArray::fromStdString(currentQuestionFile_())));
}

void QuestionEditor::OnOpenChosen()
{
    if (!mayDiscardChanges())
        return;
    const QString path = dialogs_.fileToOpen(
        *this, tr("Open a Question File"), QFileInfo(filePath_).absolutePath(), tr(kQuestionFiles));
    if (!path.isEmpty())
        openFile(path);
}

void QuestionEditor::OnSaveChosen()
{
    if (filePath_.isEmpty())
        OnSaveAsChosen();
    else
        saveTo(filePath_);
}

void QuestionEditor::OnSaveAsChosen()
{
    // A quiz without a file yet starts from the suggested name, if it has one.
    const QString path = askForSaveName(filePath_.isEmpty() ? suggestedName_ : filePath_);
    if (!path.isEmpty())
        saveTo(path);
}

QString QuestionEditor::askForSaveName(const QString& start)
{
    // A plain name gets ".qtn", so the quiz chooser lists the quiz.
    return QuizNameWithSuffix(
        dialogs_.fileToSave(*this, tr("Save the Quiz"), start, tr(kQuestionFiles)));
}

void QuestionEditor::OnImportChosen()
{
    if (!mayDiscardChanges())
        return;
    const QString path =
        dialogs_.fileToOpen(*this, tr("Import a Spreadsheet"), {}, tr(kSpreadsheetFiles));
    if (!path.isEmpty())
        importSpreadsheet(path);
}

void QuestionEditor::OnExportChosen()
{
    // Only the last ending is replaced: "birds.v2.qtn" suggests "birds.v2.csv".
    const QString start = filePath_.isEmpty()
                              ? QString()
                              : QFileInfo(filePath_).completeBaseName() + QStringLiteral(".csv");
    const QString path =
        dialogs_.fileToSave(*this, tr("Export as Spreadsheet Text"), start, tr(kSpreadsheetFiles));
    if (!path.isEmpty())
        exportSpreadsheet(path);
}

void QuestionEditor::OnPlayChosen()
{
    // Comes first because text in an open cell is not yet a step on the stack; without it the quiz
    // could look saved and be played without that text.
    commitTyping();
    // The game plays files, so the quiz is saved first, as it stands.
    if (filePath_.isEmpty())
        OnSaveAsChosen();
    else if (!undoStack_.isClean() || !QFileInfo::exists(filePath_))
        saveTo(filePath_);
    // A Save As that was cancelled leaves the path empty, and a failed save of changes leaves the
    // stack unclean; in either case nothing is played.
    if (filePath_.isEmpty() || !undoStack_.isClean() || !playQuiz_)
        return;
    playQuiz_(QFile::encodeName(filePath_).toStdString(),
              QFile::encodeName(QFileInfo(filePath_).fileName()).toStdString());
}

void QuestionEditor::OnAddQuestionChosen()
{
    std::vector<QuestionRecord> after = records_;
    after.push_back(EmptyRecord());
    // Counted before change, which replaces records_. With 3 questions the new one is row 3.
    const int added = static_cast<int>(records_.size());
    change(tr("add question"), std::move(after), added);
    // The new question is typed at once, from the keyboard where the Add came from.
    table_->setCurrentCell(added, 0);
    table_->setFocus(Qt::OtherFocusReason);
}

void QuestionEditor::OnInsertQuestionChosen()
{
    // Without a current cell Qt gives row -1, and the blank question then goes to the top.
    // Otherwise it goes in front of the current one, which moves down.
    const int row = std::max(currentRow(), 0);
    std::vector<QuestionRecord> after = records_;
    after.insert(after.begin() + row, EmptyRecord());
    change(tr("insert question"), std::move(after), row);
}

void QuestionEditor::OnDeleteQuestionChosen()
{
    const int row = currentRow();
    if (row < 0 || row >= static_cast<int>(records_.size()))
        return;
    std::vector<QuestionRecord> after = records_;
    after.erase(after.begin() + row);
    // Deleting the only question leaves a blank one in its place, keeping the quiz at one row or
    // more.
    if (after.empty())
        after.push_back(EmptyRecord());
    // Counted before `after` is handed on: the order in which a call's arguments are worked
    // out is the compiler's to choose.
    const int rowAfter = std::min(row, static_cast<int>(after.size()) - 1);
    change(tr("delete question"), std::move(after), rowAfter);
}

void QuestionEditor::OnMoveUpChosen()
{
    const int row = currentRow();
    // Leaves out the top question, which has nothing above it, and the case of no current row.
    if (row < 1 || row >= static_cast<int>(records_.size()))
        return;
    std::vector<QuestionRecord> after = records_;
    std::swap(after[row], after[row - 1]);
    // The current row goes with the question, so pressing again carries it further up.
    change(tr("move question up"), std::move(after), row - 1);
}

void QuestionEditor::OnMoveDownChosen()
{
    const int row = currentRow();
    // Leaves out the last question: with 3 of them, row 2 gives 2 + 1 >= 3.
    if (row < 0 || row + 1 >= static_cast<int>(records_.size()))
        return;
    std::vector<QuestionRecord> after = records_;
    std::swap(after[row], after[row + 1]);
    change(tr("move question down"), std::move(after), row + 1);
}

// Remembers the typing beside the quiz and checks again. No undo step is made for a key press; the
// whole entry becomes one step when the cell is committed.
void QuestionEditor::OnCellTyped(int row, int column, const QString& text)
{
    draft_ = Draft{row, column, CellBytes(text)};
    showFindings();
}

void QuestionEditor::OnCellChanged(QTableWidgetItem* item)
{
    // Filling and colouring the table send this signal too. Without the guard each would be taken
    // for typing and make undo steps of its own.
    if (filling_)
        return;
    draft_.reset();
    const int row = item->row();
    const int column = item->column();
    if (row >= static_cast<int>(records_.size()))
        return;
    // A cell left as it was keeps its bytes, Windows-1252 ones too.
    const std::string& before = records_[row].lines[column];
    if (DisplayText(before) == item->text())
        return;
    std::vector<QuestionRecord> after = records_;
    after[row].lines[column] = CellBytes(item->text());
    // A typed record is a whole record, even the last one of a file that ended inside it.
    after[row].linesInFile = kLinesPerQuestion;
    change(tr("typing"), std::move(after), row);
}

// Makes one undo step from the whole quiz before and after. The step takes effect when it is
// pushed, since QUndoStack::push runs the command's redo; callers must not change records_
// themselves. With `file` given, the step also carries the quiz's path and suggested name before
// and after. While the quiz is read-only the edit is dropped.
void QuestionEditor::change(const QString& what, std::vector<QuestionRecord> after, int currentRow,
                            std::optional<QuizFile> file)
{
    if (!readOnlyReason_.isEmpty())
        return;
    std::optional<std::pair<QuizFile, QuizFile>> files;
    if (file)
        files.emplace(quizFile(), std::move(*file));
    // The parameter currentRow hides the method of that name, so the row before the change needs
    // `this->`. Once pushed, the step belongs to the stack.
    auto* step = new QuizChange(*this, what, records_, after, this->currentRow(), currentRow,
                                std::move(files));
    // The history is bounded: when it would hold more than its share of memory, the changes
    // before this one are forgotten, and the quiz stays unsaved until it is saved.
    std::size_t history = step->bytes();
    // Counts only the steps that can still be undone, because push throws away those that were
    // undone. At index 4 of 6, steps 0 to 3 are added up. The cast relies on every command on the
    // stack being a QuizChange.
    for (int i = 0; i < undoStack_.index(); ++i)
        history += static_cast<const QuizChange*>(undoStack_.command(i))->bytes();
    if (history > kMostUndoBytes) {
        // Read before clear, which always leaves the stack clean.
        const bool saved = undoStack_.isClean();
        undoStack_.clear();
        undoStack_.push(step);
        // After clear, the point before this step counts as clean. That is right if the quiz was
        // saved there; if not, one Undo would make unsaved work look saved, so the clean point is
        // removed.
        if (!saved)
            undoStack_.resetClean();
        return;
    }
    undoStack_.push(step);
}

// Unlike the sum in change, this includes steps that were undone and can be redone, as they take
// memory too.
std::size_t QuestionEditor::undoHistoryBytes() const
{
    std::size_t bytes = 0;
    for (int i = 0; i < undoStack_.count(); ++i)
        bytes += static_cast<const QuizChange*>(undoStack_.command(i))->bytes();
    return bytes;
}

// Moves the quiz to the other name only if it still has the one the step started from. If a step
// led from A to B and the quiz was then saved as C, going back from B to A no longer matches and C
// stays.
void QuestionEditor::changeQuizFile(const QuizFile& from, const QuizFile& to)
{
    if (filePath_ != from.path)
        return;
    setFilePath(to.path);
    suggestedName_ = to.suggestedName;
}

// Replaces the quiz without making an undo step. The order matters: the draft refers to a cell of
// the old records, the current cell needs its row to exist, and the findings are written onto the
// items that fillTable makes.
void QuestionEditor::setRecords(std::vector<QuestionRecord> records, int currentRow)
{
    records_ = std::move(records);
    draft_.reset();
    fillTable();
    if (currentRow >= 0 && currentRow < table_->rowCount())
        table_->setCurrentCell(currentRow, std::max(table_->currentColumn(), 0));
    showFindings();
}

void QuestionEditor::fillTable()
{
    // A plain flag, not a counter: fillTable and showFindings each clear it at their end, so
    // neither may be called from inside the other's guarded part.
    filling_ = true;
    const int rows = static_cast<int>(records_.size());
    // Shrinking deletes the items of the rows cut off; growing adds rows without items, which the
    // loop then makes.
    table_->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const QString text = DisplayText(records_[row].lines[column]);
            QTableWidgetItem* item = table_->item(row, column);
            if (!item) {
                item = new QTableWidgetItem(text);
                table_->setItem(row, column, item);
            } else if (item->text() != text) {
                item->setText(text);
            }
        }
    filling_ = false;
}

// Checks the quiz as it would be with the draft in it, then rewrites the marks, the row count and
// the summary from scratch. records_ itself is not changed.
void QuestionEditor::showFindings()
{
    std::vector<QuestionRecord> checked = records_;
    // The row is tested because the draft may be older than the records.
    if (draft_ && draft_->row < static_cast<int>(checked.size()))
        checked[draft_->row].lines[draft_->column] = draft_->text;
    findings_ = CheckQuestionRecords(checked, {&fit_, kTurnChoices.back()});

    filling_ = true;
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QColor errorColour(255, 214, 214);
    const QColor warningColour(255, 240, 200);
    const QColor unreadColour(225, 225, 225);
    int errors = 0;
    int warnings = 0;
    QStringList wholeFile;
    for (const Finding& finding : findings_) {
        const bool error = finding.severity == Severity::Error;
        (error ? errors : warnings) += 1;
        if (finding.line == 0)
            wholeFile << Worded(finding);
    }
    for (int row = 0; row < table_->rowCount(); ++row) {
        // Rows count from 0, so row kMaxQuestions is the first one the game does not reach.
        const bool unread = row >= kMaxQuestions;
        std::optional<Severity> worst;
        std::array<std::optional<Severity>, kColumns> cellWorst;
        std::array<QStringList, kColumns> cellSentences;
        QStringList sentences;
        for (const Finding& finding : findings_) {
            if (finding.line == 0 || RowOfLine(finding.line) != row)
                continue;
            const int column = ColumnOfLine(finding.line);
            sentences << Worded(finding);
            cellSentences[column] << Worded(finding);
            // An error replaces whatever was found before, while a lesser finding counts only if
            // it is the first. Warning then error gives error, and error then warning stays error.
            if (!worst || finding.severity == Severity::Error)
                worst = finding.severity;
            if (!cellWorst[column] || finding.severity == Severity::Error)
                cellWorst[column] = finding.severity;
        }
        // fillTable makes items for the cells only, so the row header's item is made here the
        // first time.
        auto* header = table_->verticalHeaderItem(row);
        if (!header) {
            header = new QTableWidgetItem;
            table_->setVerticalHeaderItem(row, header);
        }
        header->setText(QString::number(row + 1));
        header->setIcon(!worst ? QIcon() : *worst == Severity::Error ? errorIcon : warningIcon);
        header->setToolTip(sentences.join(QLatin1Char('\n')));
        for (int column = 0; column < kColumns; ++column) {
            QTableWidgetItem* item = table_->item(row, column);
            // A change to the cell being typed in would put its committed text back into
            // the cell's editor.
            if (!item || (draft_ && draft_->row == row && draft_->column == column))
                continue;
            item->setToolTip(cellSentences[column].join(QLatin1Char('\n')));
            // The colour is not seen by everyone: a screen reader reads the findings with the
            // cell.
            item->setData(Qt::AccessibleDescriptionRole,
                          cellSentences[column].join(QLatin1Char(' ')));
            // A finding's colour goes before the grey of a row the game does not read. With
            // neither, the colour stays invalid and the cell goes back to the table's own look.
            QColor colour;
            if (cellWorst[column])
                colour = *cellWorst[column] == Severity::Error ? errorColour : warningColour;
            else if (unread)
                colour = unreadColour;
            item->setBackground(colour.isValid() ? QBrush(colour) : QBrush());
            // The mark colours are pale, so the text is set to black, or a dark theme's light text
            // would be hard to read on them. The empty brush gives the theme's colour back.
            if (colour.isValid())
                item->setForeground(QBrush(Qt::black));
            else
                item->setForeground(QBrush());
        }
    }
    filling_ = false;

    const int rows = static_cast<int>(records_.size());
    // One question has its own wording because, with no translation loaded, Qt only puts the
    // number into "%n questions" and would show "1 questions". Errors and warnings below are
    // treated alike.
    rowCount_->setText(
        rows > kMaxQuestions
            ? tr("%1 questions: the game reads the first %2, the rest never.")
                  .arg(rows)
                  .arg(kMaxQuestions)
            : tr("%1 of the %2 the game reads.")
                  .arg(rows == 1 ? tr("1 question") : tr("%n questions", nullptr, rows))
                  .arg(kMaxQuestions));
    QString summary =
        errors == 0 && warnings == 0
            ? tr("No findings: the game can use every question as it stands.")
            : tr("%1, %2: point at a marked row to read them.")
                  // Counted in each language's own plural forms ("0 avertissement").
                  .arg(errors == 1 ? tr("1 error") : tr("%n errors", nullptr, errors))
                  .arg(warnings == 1 ? tr("1 warning") : tr("%n warnings", nullptr, warnings));
    // Each finding about the whole file gets its own line, with a capital and a full stop added:
    // "abc def" becomes "Abc def."
    for (const QString& sentence : wholeFile)
        summary +=
            QLatin1Char('\n') + sentence.left(1).toUpper() + sentence.mid(1) + QLatin1Char('.');
    summary_->setText(summary);
}

void QuestionEditor::setFilePath(const QString& path)
{
    filePath_ = path;
    const QString name = path.isEmpty() ? tr("New quiz") : QFileInfo(path).fileName();
    // Qt shows [*] as an asterisk while the window is marked as modified and as nothing otherwise;
    // setWindowModified needs it in the title.
    setWindowTitle(tr("%1[*] - Heartpost Question Editor").arg(name));
}

void QuestionEditor::commitTyping()
{
    static_cast<CellDelegate*>(table_->itemDelegate())->commitTyping();
}

// Asks what to do with unsaved changes and returns true when the caller may replace or close the
// quiz. Call it before touching the quiz, since it may save it.
bool QuestionEditor::mayDiscardChanges()
{
    // Text in an open cell counts as a change only once it is on the stack, so it is committed
    // before the stack is asked.
    commitTyping();
    if (undoStack_.isClean())
        return true;
    // A second question while the first is up, as a close box pressed again, waits for the
    // first answer.
    if (asking_)
        return false;
    // The message box runs its own event loop, so a further close or menu choice can come back
    // here before the answer does.
    asking_ = true;
    const auto answer = QMessageBox::warning(
        this, tr("Unsaved Changes"), tr("The quiz has changes that are not saved. Save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    bool mayDiscard = answer == QMessageBox::Discard;
    if (answer == QMessageBox::Save) {
        OnSaveChosen();
        // Choosing Save is not enough: if the file dialog is cancelled or the write fails, the
        // stack stays unclean and the answer is no.
        mayDiscard = undoStack_.isClean();
    }
    asking_ = false;
    return mayDiscard;
}

int QuestionEditor::currentRow() const
{
    return table_->currentRow();
}

// Shows what went wrong and the path in the system's own notation; the reason is left out when it
// is empty.
void QuestionEditor::failed(const QString& what, const QString& path, const QString& reason)
{
    QString text = what + QStringLiteral("\n\n") + QDir::toNativeSeparators(path);
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    QMessageBox::warning(this, tr("Heartpost Question Editor"), text);
}

// Asks ahead of closing and keeps the answer, so that closeEvent does not put the same question
// again. If the user cancels, settled_ is false and a later close asks as usual.
bool QuestionEditor::settleUnsavedChanges()
{
    settled_ = mayDiscardChanges();
    return settled_;
}

// Ignoring the event keeps the window open; accepting it also deletes the editor, because of the
// attribute set in the constructor.
void QuestionEditor::closeEvent(QCloseEvent* event)
{
    if (settled_ || mayDiscardChanges())
        event->accept();
    else
        event->ignore();
}

} // namespace heartpost
