// SPDX-License-Identifier: GPL-3.0-or-later
// The question editor typing like a spreadsheet: Tab past the last cell adds a question, Ctrl+F
// finds a text, and whole questions are cut, copied and pasted as tab-separated rows, so rows
// copied in a spreadsheet paste in as questions and the other way round.
#include "ui/windows/QuestionEditor.h"

#include "content/SpreadsheetText.h"
#include "ui/words/GameText.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace heartpost {

namespace {

// Tab on the last cell: with the cell being typed in (the table's own Tab may leave the table
// for the keyboard's sake), or on the table when its Tab moves between cells.
class TabPastLastCell : public QObject {
public:
    TabPastLastCell(QuestionEditor& editor) : QObject(&editor), editor_(editor)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::NoModifier)
            return false;
        QTableWidget* table = editor_.table();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !table->isAncestorOf(widget) || widget == table->viewport())
            return false;
        const bool typing = widget != table;
        if (!typing && !table->tabKeyNavigation())
            return false;
        if (table->currentRow() != table->rowCount() - 1 ||
            table->currentColumn() != table->columnCount() - 1)
            return false;
        // The cell editor this key was sent to goes with the new row: the row comes once the
        // key is done with.
        QTimer::singleShot(0, &editor_, [editor = &editor_] { editor->OnTabPastLastCell(); });
        return true;
    }

private:
    QuestionEditor& editor_;
};

std::string CellText(const std::string& line)
{
    return StoredText(DisplayText(line));
}

} // namespace

QString QuizNameWithSuffix(const QString& path)
{
    if (path.isEmpty())
        return path;
    return QFile::decodeName(
        QByteArray::fromStdString(WithQuizSuffix(QFile::encodeName(path).toStdString())));
}

void QuestionEditor::addSpreadsheetTyping(QMenu& edit)
{
    new TabPastLastCell(*this);
    const auto entry = [this, &edit](const char* name, const QString& caption,
                                     void (QuestionEditor::*handler)(), QKeySequence keys) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // A cell being typed in keeps Ctrl+X, Ctrl+C and Ctrl+V for its own text.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, handler);
        edit.addAction(action);
        table()->addAction(action);
    };
    edit.addSeparator();
    entry("cutRowsEntry", tr("Cu&t Questions"), &QuestionEditor::OnCutRowsChosen,
          QKeySequence::Cut);
    entry("copyRowsEntry", tr("&Copy Questions"), &QuestionEditor::OnCopyRowsChosen,
          QKeySequence::Copy);
    entry("pasteRowsEntry", tr("Pa&ste Questions"), &QuestionEditor::OnPasteRowsChosen,
          QKeySequence::Paste);
    edit.addSeparator();
    auto* find = new QAction(tr("&Find..."), this);
    find->setObjectName(QStringLiteral("findEntry"));
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, &QuestionEditor::OnFindChosen);
    edit.addAction(find);
}

void QuestionEditor::OnTabPastLastCell()
{
    // The cell's text joins the quiz and its editor closes before the table is filled anew.
    commitTyping();
    if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        line && table_->isAncestorOf(line))
        emit table_->itemDelegate()->closeEditor(line, QAbstractItemDelegate::NoHint);
    // The new row's question cell has the keyboard: what the teacher types next opens it.
    OnAddQuestionChosen();
}

void QuestionEditor::OnFindChosen()
{
    bool ok = false;
    const QString wanted =
        QInputDialog::getText(this, tr("Find"), tr("Find the text:"), QLineEdit::Normal, {}, &ok)
            .trimmed();
    if (!ok || wanted.isEmpty())
        return;
    // From the cell after the current one, through the end and round again.
    const int rows = table_->rowCount();
    const int cells = rows * kColumns;
    const int start = std::max(currentRow(), 0) * kColumns + std::max(table_->currentColumn(), 0);
    for (int step = 1; step <= cells; ++step) {
        const int at = (start + step) % cells;
        const int row = at / kColumns;
        const int column = at % kColumns;
        const QString text = DisplayText(records_[row].lines[column]);
        if (text.contains(wanted, Qt::CaseInsensitive)) {
            table_->setCurrentCell(row, column);
            table_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    summary_->setText(tr("\"%1\" is not in the quiz.").arg(wanted));
}

std::vector<int> QuestionEditor::chosenRows() const
{
    std::vector<int> rows;
    for (const QTableWidgetSelectionRange& range : table_->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.push_back(row);
    if (rows.empty() && currentRow() >= 0)
        rows.push_back(currentRow());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void QuestionEditor::OnCopyRowsChosen()
{
    commitTyping();
    const std::vector<int> rows = chosenRows();
    std::vector<SpreadsheetRow> sheet;
    for (const int row : rows) {
        SpreadsheetRow& cells = sheet.emplace_back();
        for (const std::string& line : records_[row].lines)
            cells.push_back(CellText(line));
    }
    if (!sheet.empty())
        QApplication::clipboard()->setText(QString::fromStdString(SpreadsheetText(sheet, '\t')));
}

void QuestionEditor::OnCutRowsChosen()
{
    OnCopyRowsChosen();
    const std::vector<int> rows = chosenRows();
    if (rows.empty())
        return;
    std::vector<QuestionRecord> after;
    for (int row = 0; row < static_cast<int>(records_.size()); ++row)
        if (std::find(rows.begin(), rows.end(), row) == rows.end())
            after.push_back(records_[row]);
    if (after.empty())
        after.push_back(QuestionRecord{});
    const int current =
        std::min(*std::min_element(rows.begin(), rows.end()), static_cast<int>(after.size()) - 1);
    change(tr("cut questions"), std::move(after), current);
}

void QuestionEditor::OnPasteRowsChosen()
{
    const std::string text = StoredText(QApplication::clipboard()->text());
    if (text.empty())
        return;
    std::vector<QuestionRecord> pasted;
    for (const SpreadsheetRow& row : ReadSpreadsheetText(text, '\t')) {
        if (std::all_of(row.begin(), row.end(), [](const std::string& c) { return c.empty(); }))
            continue;
        QuestionRecord& record = pasted.emplace_back();
        for (std::size_t c = 0; c < row.size() && c < static_cast<std::size_t>(kColumns); ++c) {
            std::string cell = row[c];
            std::replace_if(
                cell.begin(), cell.end(), [](char ch) { return ch == '\r' || ch == '\n'; }, ' ');
            record.lines[c] = cell;
        }
    }
    if (pasted.empty())
        return;
    commitTyping();
    // After the current question; an empty quiz's one empty row is replaced.
    std::vector<QuestionRecord> after = records_;
    const bool onlyEmpty =
        after.size() == 1 && std::all_of(after[0].lines.begin(), after[0].lines.end(),
                                         [](const std::string& line) { return line.empty(); });
    int at = onlyEmpty ? 0 : std::max(currentRow(), 0) + 1;
    if (onlyEmpty)
        after.clear();
    at = std::min(at, static_cast<int>(after.size()));
    after.insert(after.begin() + at, pasted.begin(), pasted.end());
    change(tr("paste questions"), std::move(after), at);
}

} // namespace heartpost
