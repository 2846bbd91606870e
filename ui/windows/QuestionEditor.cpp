// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/QuestionEditor.h"

#include "content/RegularFile.h"
#include "content/SpreadsheetText.h"
#include "content/TextLines.h"
#include "engine/GameSettings.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/look/WindowLook.h"
#include "ui/windows/ImportPreview.h"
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
#include <QSaveFile>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace heartpost {

namespace {

// A spreadsheet export larger than this is no quiz; reading it whole would only stall.
constexpr std::size_t kLargestSpreadsheetBytes = 16 * 1024 * 1024;
// Ten times what the game reads: a file with more is no quiz, and a table of it would only
// make the window slow.
constexpr std::size_t kMostRows = 10 * kMaxQuestions;

constexpr char kQuestionFiles[] = QT_TRANSLATE_NOOP(
    "heartpost::QuestionEditor", "Question files (*.qtn *.dat *.QTN *.DAT);;All files (*)");
constexpr char kSpreadsheetFiles[] =
    QT_TRANSLATE_NOOP("heartpost::QuestionEditor",
                      "Spreadsheet text (*.csv *.tsv *.txt *.CSV *.TSV *.TXT);;All files (*)");

std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A line of the question file cannot hold a line break: one typed or pasted into a cell
// becomes a space.
std::string CellBytes(const QString& text)
{
    return OneLine(StoredText(text));
}

// Writes `text` as the whole new content of `file` and puts it in place. The write is flushed
// and checked before the commit: a disk that fills up part-way through lets the toolkit's
// commit go on and replace the old file with the cut-off new one.
bool WriteWhole(QSaveFile& file, const std::string& text)
{
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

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
        typing_ = line;
        const int row = index.row();
        const int column = index.column();
        connect(line, &QLineEdit::textEdited, &editor_, [this, row, column](const QString& text) {
            editor_.OnCellTyped(row, column, text);
        });
        return line;
    }

    // Puts the text of the cell being typed in into the quiz, as Enter does; the cell stays
    // open for more typing.
    void commitTyping()
    {
        if (typing_)
            emit commitData(typing_);
    }

private:
    QuestionEditor& editor_;
    // The cell editor open now, if any.
    mutable QPointer<QLineEdit> typing_;
};

// One change to the quiz, undone and redone as the whole table before and after it: a quiz
// is at most a few hundred short lines. An import also moves the quiz off its file, and its
// undoing brings the file back.
class QuizChange : public QUndoCommand {
public:
    using QuizFile = QuestionEditor::QuizFile;

    QuizChange(QuestionEditor& editor, const QString& what, std::vector<QuestionRecord> before,
               std::vector<QuestionRecord> after, int rowBefore, int rowAfter,
               std::optional<std::pair<QuizFile, QuizFile>> files)
        : QUndoCommand(what), editor_(editor), before_(std::move(before)), after_(std::move(after)),
          rowBefore_(rowBefore), rowAfter_(rowAfter), files_(std::move(files))
    {
    }

    void undo() override
    {
        editor_.setRecords(before_, rowBefore_);
        if (files_)
            editor_.changeQuizFile(files_->second, files_->first);
    }
    void redo() override
    {
        editor_.setRecords(after_, rowAfter_);
        if (files_)
            editor_.changeQuizFile(files_->first, files_->second);
    }

private:
    QuestionEditor& editor_;
    std::vector<QuestionRecord> before_;
    std::vector<QuestionRecord> after_;
    int rowBefore_;
    int rowAfter_;
    std::optional<std::pair<QuizFile, QuizFile>> files_;
};

QStringList ColumnTitles()
{
    return {QuestionEditor::tr("Question"), QuestionEditor::tr("Right answer"),
            QuestionEditor::tr("Wrong answer 1"), QuestionEditor::tr("Wrong answer 2"),
            QuestionEditor::tr("Wrong answer 3")};
}

} // namespace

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

QuestionEditor::QuestionEditor(CurrentQuestionFile current, PlayQuiz play, QWidget* owner,
                               EditorDialogs dialogs)
    : QMainWindow(owner, Qt::Window), currentQuestionFile_(std::move(current)),
      playQuiz_(std::move(play)), dialogs_(std::move(dialogs))
{
    setObjectName(QStringLiteral("QuestionEditor"));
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
    table_->setItemDelegate(new CellDelegate(*this));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    // A click on the selected cell opens no editor a moment later on its own: the letters
    // typed meanwhile open it, every one of them kept, as in a spreadsheet.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    layout->addWidget(table_);

    rowCount_ = new QLabel(panel);
    rowCount_->setObjectName(QStringLiteral("rowCount"));
    summary_ = new QLabel(panel);
    summary_->setObjectName(QStringLiteral("findingsSummary"));
    summary_->setAccessibleName(tr("Findings"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);
    layout->addWidget(rowCount_);
    layout->addWidget(summary_);
    buildButtons(*panel);
    SetAccessibleRole(*panel, QAccessible::Pane);
    setCentralWidget(panel);
    buildMenus();

    connect(table_, &QTableWidget::itemChanged, this, &QuestionEditor::OnCellChanged);
    connect(table_, &QTableWidget::currentCellChanged, this, [this] { draft_.reset(); });
    connect(&undoStack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });

    resize(900, 560);
    table_->setColumnWidth(1, 150);
    for (int column = 2; column < kColumns; ++column)
        table_->setColumnWidth(column, 130);
    startNewQuiz();
}

void QuestionEditor::buildMenus()
{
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
    auto* closeEntry = new QAction(tr("&Close"), this);
    closeEntry->setObjectName(QStringLiteral("closeEntry"));
    closeEntry->setShortcut(QKeySequence::Close);
    connect(closeEntry, &QAction::triggered, this, &QWidget::close);
    quiz->addAction(closeEntry);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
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
    button("addButton", tr("Add"), &QuestionEditor::OnAddQuestionChosen);
    button("insertButton", tr("Insert"), &QuestionEditor::OnInsertQuestionChosen);
    button("deleteButton", tr("Delete"), &QuestionEditor::OnDeleteQuestionChosen);
    button("moveUpButton", tr("Move Up"), &QuestionEditor::OnMoveUpChosen);
    button("moveDownButton", tr("Move Down"), &QuestionEditor::OnMoveDownChosen);
    row->addStretch();
    button("playButton", tr("Play This Quiz"), &QuestionEditor::OnPlayChosen);
    static_cast<QBoxLayout*>(panel.layout())->addLayout(row);
}

void QuestionEditor::startNewQuiz()
{
    undoStack_.clear();
    setFilePath({});
    suggestedName_.clear();
    setRecords({EmptyRecord()}, 0);
    undoStack_.setClean();
}

bool QuestionEditor::openFile(const QString& path)
{
    TextLines file(Bytes(path));
    QuestionRecords read = ReadQuestionRecords(file);
    if (!read.opened) {
        failed(tr("The question file could not be opened."), path,
               tr("It does not exist, or it is no file you may read."));
        return false;
    }
    if (read.readFailed) {
        failed(tr("The question file could not be read to its end."), path,
               tr("Nothing was opened."));
        return false;
    }
    if (read.records.size() > kMostRows) {
        failed(tr("The file holds %1 questions, far more than the %2 the game reads.")
                   .arg(read.records.size())
                   .arg(kMaxQuestions),
               path, tr("The editor opens question files of up to %1 questions.").arg(kMostRows));
        return false;
    }
    if (read.records.empty())
        read.records.push_back(EmptyRecord());
    undoStack_.clear();
    setFilePath(QFileInfo(path).absoluteFilePath());
    setRecords(std::move(read.records), 0);
    undoStack_.setClean();
    return true;
}

bool QuestionEditor::saveTo(const QString& path)
{
    commitTyping();
    // The file is replaced in one step: written beside it under another name, then renamed
    // over it, so a save that fails leaves the old file whole.
    QSaveFile file(path);
    if (!WriteWhole(file, QuestionFileText(records_))) {
        failed(tr("The quiz could not be saved."), path,
               file.errorString() + QLatin1Char('\n') + tr("The file as it was is kept."));
        return false;
    }
    setFilePath(QFileInfo(path).absoluteFilePath());
    undoStack_.setClean();
    return true;
}

bool QuestionEditor::importSpreadsheet(const QString& path)
{
    // Opened without waiting and read only when it is a regular file: a pipe at the name would
    // hold the editor for ever, a device never end.
    const FileHandle file = OpenRegularFile(Bytes(path));
    if (!file.isOpen()) {
        failed(tr("The spreadsheet file could not be opened."), path, {});
        return false;
    }
    const std::optional<std::string> whole = ReadWholeRegularFile(file, kLargestSpreadsheetBytes);
    if (!whole) {
        failed(tr("The spreadsheet file is too large for a quiz."), path, {});
        return false;
    }
    // UTF-8 when the whole file is UTF-8, Windows-1252 otherwise, as the game reads its texts.
    const std::string text = StoredText(DisplayText(*whole));
    const QString suffix = QFileInfo(path).suffix().toLower();
    const char separator = suffix == QLatin1String("tsv") || suffix == QLatin1String("tab")
                               ? '\t'
                               : SpreadsheetSeparator(text);
    const std::vector<SpreadsheetRow> rows = ReadSpreadsheetText(text, separator);
    // The teacher says what the columns hold (ImportPreview), or the sheet's own look does.
    std::optional<SheetLayout> layout = GuessSheetLayout(rows);
    if (dialogs_.sheetLayout && !rows.empty())
        layout = dialogs_.sheetLayout(*this, rows);
    if (!layout)
        return false;
    SheetImport sheet = RecordsFromSheet(rows, *layout);
    std::vector<QuestionRecord> records = std::move(sheet.records);
    for (QuestionRecord& record : records)
        for (std::string& line : record.lines)
            line = CellBytes(QString::fromStdString(line));
    if (records.empty()) {
        failed(tr("The spreadsheet file holds no questions."), path, {});
        return false;
    }
    if (records.size() > kMostRows) {
        failed(tr("The spreadsheet holds %1 rows, far more than the %2 questions the game reads.")
                   .arg(records.size())
                   .arg(kMaxQuestions),
               path, tr("The editor imports up to %1 rows.").arg(kMostRows));
        return false;
    }
    // An imported quiz is a new one until it is saved, named after its spreadsheet.
    change(tr("import"), std::move(records), 0,
           QuizFile{{}, QFileInfo(path).completeBaseName() + QStringLiteral(".qtn")});
    QStringList notes;
    for (const SheetNote& note : sheet.notes)
        notes << WordedSheetNote(note);
    tellImportNotes(notes);
    return true;
}

bool QuestionEditor::exportSpreadsheet(const QString& path)
{
    commitTyping();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const char separator =
        suffix == QLatin1String("tsv") || suffix == QLatin1String("tab") ? '\t' : ',';
    std::vector<SpreadsheetRow> rows;
    SpreadsheetRow titles;
    for (const QString& title : ColumnTitles())
        titles.push_back(StoredText(title));
    rows.push_back(std::move(titles));
    for (const QuestionRecord& record : records_) {
        SpreadsheetRow& row = rows.emplace_back();
        for (const std::string& line : record.lines)
            row.push_back(StoredText(DisplayText(line)));
    }
    // The mark in front tells spreadsheets that the text is UTF-8.
    const std::string text = "\xEF\xBB\xBF" + SpreadsheetText(rows, separator);
    QSaveFile file(path);
    if (!WriteWhole(file, text)) {
        failed(tr("The spreadsheet file could not be written."), path, file.errorString());
        return false;
    }
    return true;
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
    const QString start = filePath_.isEmpty() ? suggestedName_ : filePath_;
    // A plain name gets ".qtn", so the quiz chooser lists the quiz.
    const QString path = QuizNameWithSuffix(
        dialogs_.fileToSave(*this, tr("Save the Quiz"), start, tr(kQuestionFiles)));
    if (!path.isEmpty())
        saveTo(path);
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
    commitTyping();
    // The game plays files, so the quiz is saved first, as it stands.
    if (filePath_.isEmpty())
        OnSaveAsChosen();
    else if (!undoStack_.isClean() || !QFileInfo::exists(filePath_))
        saveTo(filePath_);
    if (filePath_.isEmpty() || !undoStack_.isClean() || !playQuiz_)
        return;
    playQuiz_(Bytes(filePath_), Bytes(QFileInfo(filePath_).fileName()));
}

void QuestionEditor::OnAddQuestionChosen()
{
    std::vector<QuestionRecord> after = records_;
    after.push_back(EmptyRecord());
    const int added = static_cast<int>(records_.size());
    change(tr("add question"), std::move(after), added);
    // The new question is typed at once, from the keyboard where the Add came from.
    table_->setCurrentCell(added, 0);
    table_->setFocus(Qt::OtherFocusReason);
}

void QuestionEditor::OnInsertQuestionChosen()
{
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
    if (row < 1 || row >= static_cast<int>(records_.size()))
        return;
    std::vector<QuestionRecord> after = records_;
    std::swap(after[row], after[row - 1]);
    change(tr("move question up"), std::move(after), row - 1);
}

void QuestionEditor::OnMoveDownChosen()
{
    const int row = currentRow();
    if (row < 0 || row + 1 >= static_cast<int>(records_.size()))
        return;
    std::vector<QuestionRecord> after = records_;
    std::swap(after[row], after[row + 1]);
    change(tr("move question down"), std::move(after), row + 1);
}

void QuestionEditor::OnCellTyped(int row, int column, const QString& text)
{
    draft_ = Draft{row, column, CellBytes(text)};
    showFindings();
}

void QuestionEditor::OnCellChanged(QTableWidgetItem* item)
{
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

void QuestionEditor::change(const QString& what, std::vector<QuestionRecord> after, int currentRow,
                            std::optional<QuizFile> file)
{
    std::optional<std::pair<QuizFile, QuizFile>> files;
    if (file)
        files.emplace(quizFile(), std::move(*file));
    undoStack_.push(new QuizChange(*this, what, records_, std::move(after), this->currentRow(),
                                   currentRow, std::move(files)));
}

void QuestionEditor::changeQuizFile(const QuizFile& from, const QuizFile& to)
{
    if (filePath_ != from.path)
        return;
    setFilePath(to.path);
    suggestedName_ = to.suggestedName;
}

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
    filling_ = true;
    const int rows = static_cast<int>(records_.size());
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

void QuestionEditor::showFindings()
{
    std::vector<QuestionRecord> checked = records_;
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
            if (!worst || finding.severity == Severity::Error)
                worst = finding.severity;
            if (!cellWorst[column] || finding.severity == Severity::Error)
                cellWorst[column] = finding.severity;
        }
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
            QColor colour;
            if (cellWorst[column])
                colour = *cellWorst[column] == Severity::Error ? errorColour : warningColour;
            else if (unread)
                colour = unreadColour;
            item->setBackground(colour.isValid() ? QBrush(colour) : QBrush());
            if (colour.isValid())
                item->setForeground(QBrush(Qt::black));
            else
                item->setForeground(QBrush());
        }
    }
    filling_ = false;

    const int rows = static_cast<int>(records_.size());
    rowCount_->setText(rows > kMaxQuestions
                           ? tr("%1 questions: the game reads the first %2, the rest never.")
                                 .arg(rows)
                                 .arg(kMaxQuestions)
                           : tr("%1 of the %2 the game reads.")
                                 .arg(rows == 1 ? tr("1 question") : tr("%1 questions").arg(rows))
                                 .arg(kMaxQuestions));
    QString summary =
        errors == 0 && warnings == 0
            ? tr("No findings: the game can use every question as it stands.")
            : tr("%1, %2: point at a marked row to read them.")
                  .arg(errors == 1 ? tr("1 error") : tr("%1 errors").arg(errors))
                  .arg(warnings == 1 ? tr("1 warning") : tr("%1 warnings").arg(warnings));
    for (const QString& sentence : wholeFile)
        summary +=
            QLatin1Char('\n') + sentence.left(1).toUpper() + sentence.mid(1) + QLatin1Char('.');
    summary_->setText(summary);
}

void QuestionEditor::setFilePath(const QString& path)
{
    filePath_ = path;
    const QString name = path.isEmpty() ? tr("New quiz") : QFileInfo(path).fileName();
    setWindowTitle(tr("%1[*] - Heartpost Question Editor").arg(name));
}

void QuestionEditor::commitTyping()
{
    static_cast<CellDelegate*>(table_->itemDelegate())->commitTyping();
}

bool QuestionEditor::mayDiscardChanges()
{
    commitTyping();
    if (undoStack_.isClean())
        return true;
    // A second question while the first is up, as a close box pressed again, waits for the
    // first answer.
    if (asking_)
        return false;
    asking_ = true;
    const auto answer = QMessageBox::warning(
        this, tr("Unsaved Changes"), tr("The quiz has changes that are not saved. Save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    bool mayDiscard = answer == QMessageBox::Discard;
    if (answer == QMessageBox::Save) {
        OnSaveChosen();
        mayDiscard = undoStack_.isClean();
    }
    asking_ = false;
    return mayDiscard;
}

int QuestionEditor::currentRow() const
{
    return table_->currentRow();
}

void QuestionEditor::failed(const QString& what, const QString& path, const QString& reason)
{
    QString text = what + QStringLiteral("\n\n") + QDir::toNativeSeparators(path);
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    QMessageBox::warning(this, tr("Heartpost Question Editor"), text);
}

bool QuestionEditor::settleUnsavedChanges()
{
    settled_ = mayDiscardChanges();
    return settled_;
}

void QuestionEditor::closeEvent(QCloseEvent* event)
{
    if (settled_ || mayDiscardChanges())
        event->accept();
    else
        event->ignore();
}

} // namespace heartpost
