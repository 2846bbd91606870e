// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/EditorHistoryPanel.h"

#include "ui/windows/QuestionEditor.h"
#include "ui/words/GameText.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

namespace heartpost {

namespace {

namespace texts {
// Joins two sources into one table: the questions the editor holds now, and the counts from the
// game history on disk. refresh() reads the history into history_ and then calls fill(), which
// tallies it and rebuilds every row; fill() alone reuses the history already read. A change of the
// editor's window title triggers the first, an edited cell the second. Question numbers, counted
// from 1, link the tally, the rows and the editor's table, because sorting makes a row's position
// here meaningless.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("heartpost::EditorHistoryPanel", "Class History");
constexpr char kEntry[] = QT_TRANSLATE_NOOP("heartpost::EditorHistoryPanel", "Class &History");
constexpr char kView[] = QT_TRANSLATE_NOOP("heartpost::EditorHistoryPanel", "&View");
constexpr char kNumber[] = QT_TRANSLATE_NOOP("heartpost::EditorHistoryPanel", "No.");
constexpr char kQuestion[] = QT_TRANSLATE_NOOP("heartpost::EditorHistoryPanel", "Question");
constexpr char kAsked[] = QT_TRANSLATE_NOOP("heartpost::EditorHistoryPanel", "Asked");
constexpr char kMissed[] = QT_TRANSLATE_NOOP("heartpost::EditorHistoryPanel", "Missed");
constexpr char kTable[] = QT_TRANSLATE_NOOP("heartpost::EditorHistoryPanel",
                                            "How often each question was asked and missed");
} // namespace texts

// The counts come before the question, so a narrow panel still shows them.
enum Column { NumberColumn, AskedColumn, MissedColumn, QuestionColumn, Columns };
constexpr int kPanelWidthPixels = 380;

// The value is stored as an int, not as text, so the column sorts by number: 9 comes before 10,
// where text would put "10" first.
QTableWidgetItem* NumberCell(int value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// Needs an editor whose table and menu bar can already be used, since it connects to the one and
// adds to the other. The editor is also the parent and so owns the panel, which is why a caller
// may create it with `new` and keep no pointer.
EditorHistoryPanel::EditorHistoryPanel(QuestionEditor& editor, HistoryFileOf historyFileOf)
    : QDockWidget(tr(texts::kTitle), &editor), editor_(editor),
      historyFileOf_(std::move(historyFileOf))
{
    setObjectName(QStringLiteral("classHistory"));
    // `Columns` stands last in the enum and so equals the number of columns; a new column has to
    // be put before it.
    tally_ = new QTableWidget(0, Columns, this);
    tally_->setObjectName(QStringLiteral("historyTally"));
    tally_->setAccessibleName(tr(texts::kTable));
    // The labels go by position and must follow the order of the Column enum.
    tally_->setHorizontalHeaderLabels(
        {tr(texts::kNumber), tr(texts::kAsked), tr(texts::kMissed), tr(texts::kQuestion)});
    for (const int column : {NumberColumn, AskedColumn, MissedColumn})
        tally_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    tally_->horizontalHeader()->setSectionResizeMode(QuestionColumn, QHeaderView::Stretch);
    tally_->setWordWrap(false);
    tally_->setMinimumWidth(kPanelWidthPixels);
    tally_->verticalHeader()->hide();
    tally_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tally_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tally_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the table for the next widget instead of stepping through its cells.
    tally_->setTabKeyNavigation(false);
    tally_->setSortingEnabled(true);
    setWidget(tally_);
    editor.addDockWidget(Qt::RightDockWidgetArea, this);

    QMenu* view = editor.menuBar()->addMenu(tr(texts::kView));
    view->setObjectName(QStringLiteral("viewMenu"));
    // QDockWidget supplies this checkable action and keeps it in step with whether the panel is
    // shown. Its text is replaced to give the menu entry a keyboard mnemonic.
    QAction* toggle = toggleViewAction();
    toggle->setObjectName(QStringLiteral("classHistoryEntry"));
    toggle->setText(tr(texts::kEntry));
    view->addAction(toggle);

    // A row chosen takes the editor to its question.
    connect(tally_, &QTableWidget::cellActivated, this, [this](int row, int) {
        // The row is a position in the current sort, so the question is found by its number cell.
        // If question 7 is sorted to row 0, the cell gives 7 and the editor goes to its row 6.
        const int number = tally_->item(row, NumberColumn)->data(Qt::DisplayRole).toInt();
        // Skips a number for which the editor's table has no row.
        if (number >= 1 && number <= editor_.table()->rowCount()) {
            editor_.table()->setCurrentCell(number - 1, 0);
            editor_.table()->setFocus(Qt::OtherFocusReason);
        }
    });
    // Another quiz opened or saved under another name has another history; a question
    // typed shows in its row.
    connect(&editor, &QWidget::windowTitleChanged, this, &EditorHistoryPanel::refresh);
    // Typing needs no new read of the history file, so this goes to fill(). fill() changes the
    // panel's own table, not the editor's, and so does not set off this signal again.
    connect(editor.table(), &QTableWidget::itemChanged, this, &EditorHistoryPanel::fill);
    refresh();
}

void EditorHistoryPanel::refresh()
{
    // Cleared first, so a quiz without a file does not go on showing the counts of the quiz before
    // it.
    history_.clear();
    if (!editor_.filePath().isEmpty())
        history_ = ReadGameHistory(historyFileOf_(editor_.filePath()));
    fill();
}

// Rebuilds all rows from history_ and the editor's current records. It reads no history file,
// which matters because it runs at each edit in the editor's table.
void EditorHistoryPanel::fill()
{
    const std::map<int, QuestionTally> tally =
        TallyByQuestion(history_, QFile::encodeName(editor_.filePath()).toStdString());
    const std::vector<QuestionRecord>& records = editor_.records();
    // The sort is the teacher's: kept while the rows are filled again.
    const int sortColumn = tally_->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = tally_->horizontalHeader()->sortIndicatorOrder();
    // With sorting on, setting a cell in the sorted column can move its row at once, and the
    // remaining cells of the same question would land in another row.
    tally_->setSortingEnabled(false);
    tally_->setRowCount(static_cast<int>(records.size()));
    for (int row = 0; row < static_cast<int>(records.size()); ++row) {
        const int number = row + 1;
        const auto found = tally.find(number);
        // The tally need not have an entry for each question; one that is missing gets default
        // counts, so its row still appears.
        const QuestionTally counts = found == tally.end() ? QuestionTally{} : found->second;
        // setItem takes ownership of the new cell and deletes the one it replaces, so refilling
        // leaves no old items behind.
        tally_->setItem(row, NumberColumn, NumberCell(number));
        auto* question = new QTableWidgetItem(DisplayText(records[row].question()));
        question->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tally_->setItem(row, QuestionColumn, question);
        tally_->setItem(row, AskedColumn, NumberCell(counts.asked));
        tally_->setItem(row, MissedColumn, NumberCell(counts.missed));
    }
    tally_->setSortingEnabled(true);
    // Applies the column and order saved before the refill, now that every row is complete.
    tally_->sortByColumn(sortColumn, order);
}

} // namespace heartpost
