// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/ReviewWindow.h"

#include "content/QuestionFile.h"
#include "content/QuizFileName.h"
#include "content/RegularFile.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/look/WindowLook.h"
#include "ui/words/GameText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace heartpost {

namespace {

namespace texts {
// These texts are only marked for translation here; tr() looks them up when they are shown.
constexpr char kSubtitle[] = QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "--Review");
// fill() picks this or the practice text and hands either the same two numbers, so both must keep
// %1 for questions asked and %2 for those right at once.
constexpr char kCounts[] = QT_TRANSLATE_NOOP("heartpost::ReviewWindow",
                                             "Questions asked: %1    Right at the first try: %2");
constexpr char kPracticeCounts[] = QT_TRANSLATE_NOOP(
    "heartpost::ReviewWindow", "Practice round. Questions asked: %1    Right at the first try: %2");
constexpr char kNothingMissed[] =
    QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "Every question was right at the first try.");
constexpr char kQuestion[] = QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "Question");
constexpr char kRightAnswer[] = QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "Right answer");
constexpr char kGivenAnswer[] = QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "Answer given");
constexpr char kMissedTable[] =
    QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "Questions answered wrong at the first try");
constexpr char kPractise[] = QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "&Practise These");
constexpr char kSaveAsQuiz[] = QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "&Save as Quiz...");
constexpr char kClose[] = QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "Close");
constexpr char kSaveTitle[] = QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "Save as Quiz");
constexpr char kQuizFiles[] =
    QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "Question files (*.qtn *.dat)");
constexpr char kSaved[] = QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "Saved as %1.");
constexpr char kNotSaved[] =
    QT_TRANSLATE_NOOP("heartpost::ReviewWindow", "%1 could not be written: nothing was saved.");
} // namespace texts

constexpr int kWidthPixels = 760;
constexpr int kHeightPixels = 420;
constexpr const char* kPartMark = ".part";

// Makes a cell that can be selected but not edited. The table owns it once it is set.
QTableWidgetItem* Cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(DisplayText(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// The owner is the parent, yet Qt::Window makes this a window of its own. The window starts
// without a record: fill() must give it one before its buttons have anything to work on.
ReviewWindow::ReviewWindow(const std::string& gameTitle, QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("ReviewWindow"));
    // Closing destroys the window, so its address must not be used after that, and a later review
    // needs a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());
    setWindowTitle(DisplayText(gameTitle) + tr(texts::kSubtitle));
    SetGameFont(*this, kWindowFontPoints);
    SetAccessibleRole(*this, QAccessible::Dialog);
    CloseOnEscape(*this);
    resize(kWidthPixels, kHeightPixels);

    auto* layout = new QVBoxLayout(this);
    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("reviewCounts"));
    counts_->setTextFormat(Qt::PlainText);
    layout->addWidget(counts_);

    missed_ = new QTableWidget(0, 3, this);
    missed_->setObjectName(QStringLiteral("missedQuestions"));
    missed_->setAccessibleName(tr(texts::kMissedTable));
    missed_->setHorizontalHeaderLabels(
        {tr(texts::kQuestion), tr(texts::kRightAnswer), tr(texts::kGivenAnswer)});
    // The question column takes the width the two answer columns leave, and long questions wrap.
    missed_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    missed_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    missed_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    missed_->setWordWrap(true);
    missed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    missed_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The keyboard moves on from the table to the buttons.
    missed_->setTabKeyNavigation(false);
    layout->addWidget(missed_, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("reviewStatus"));
    // Plain text, because the status names a file: a name with something like "<b>" in it is shown
    // as it stands.
    status_->setTextFormat(Qt::PlainText);
    layout->addWidget(status_);

    auto* buttons = new QHBoxLayout;
    practise_ = new QPushButton(tr(texts::kPractise), this);
    practise_->setObjectName(QStringLiteral("practiseButton"));
    saveAsQuiz_ = new QPushButton(tr(texts::kSaveAsQuiz), this);
    saveAsQuiz_->setObjectName(QStringLiteral("saveAsQuizButton"));
    closeButton_ = new QPushButton(tr(texts::kClose), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(practise_);
    buttons->addWidget(saveAsQuiz_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    // The numbers are gathered first and the window is closed before the signal goes out, so the
    // practice round does not begin under an open review. Closing only schedules the deletion, so
    // the window can still emit the signal.
    connect(practise_, &QPushButton::clicked, this, [this] {
        std::vector<int> numbers;
        for (const AskedQuestion& question : record_.missed())
            numbers.push_back(question.number);
        close();
        emit practiseChosen(numbers);
    });
    connect(saveAsQuiz_, &QPushButton::clicked, this, &ReviewWindow::chooseQuizFile);
}

// Can be called again on an open window: counts, rows, status and buttons are all set anew, and
// nothing of the earlier game stays.
void ReviewWindow::fill(const GameRecord& record)
{
    // A copy is kept, since the practise and save buttons read it long after this call.
    record_ = record;
    const int asked = static_cast<int>(record.asked.size());
    counts_->setText(tr(record.practice ? texts::kPracticeCounts : texts::kCounts)
                         .arg(asked)
                         .arg(record.rightFirstTimeCount()));
    const std::vector<AskedQuestion> missed = record.missed();
    // Fewer rows than before drop the surplus with their cells; in the rows that stay, setItem
    // below replaces the old cells.
    missed_->setRowCount(static_cast<int>(missed.size()));
    // Each row is numbered as the question stands in the quiz, where a teacher finds it.
    QStringList numbers;
    for (const AskedQuestion& question : missed)
        numbers << QString::number(question.number);
    // With questions 4 and 17 missed, the two rows are headed 4 and 17, not 1 and 2.
    missed_->setVerticalHeaderLabels(numbers);
    for (int row = 0; row < static_cast<int>(missed.size()); ++row) {
        const AskedQuestion& question = missed[row];
        missed_->setItem(row, 0, Cell(question.question));
        missed_->setItem(row, 1, Cell(question.rightAnswer()));
        missed_->setItem(row, 2, Cell(question.firstAnswer));
    }
    // Heights depend on the wrapped text, so they are set after the cells are filled.
    missed_->resizeRowsToContents();
    // Also wipes a "Saved as" message left from the game shown before.
    status_->setText(missed.empty() ? tr(texts::kNothingMissed) : QString());
    // Both buttons need at least one missed question. They are set before the focus is given, as a
    // disabled button cannot take it; with nothing missed it goes to Close.
    practise_->setEnabled(!missed.empty());
    saveAsQuiz_->setEnabled(!missed.empty());
    (missed.empty() ? closeButton_ : practise_)->setFocus(Qt::OtherFocusReason);
}

// A cancelled dialog leaves file and status as they were.
void ReviewWindow::chooseQuizFile()
{
    QFileDialog dialog(this, tr(texts::kSaveTitle));
    dialog.setObjectName(QStringLiteral("saveQuizDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr(texts::kQuizFiles));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The returned path is not needed here, as the status line already tells how the save went.
    saveMissedAsQuiz(dialog.selectedFiles().constFirst());
}

// Writes the missed questions of the record last given to fill() as a quiz of their own. Returns
// the path really written, or an empty string on failure; the status line reports either.
QString ReviewWindow::saveMissedAsQuiz(const QString& path)
{
    std::vector<QuestionRecord> records;
    for (const AskedQuestion& question : record_.missed()) {
        QuestionRecord record;
        // The question comes first and the answers follow in the order the record holds them. Four
        // answers must be there, as they are read by index without a check.
        record.lines = {question.question, question.answers[0], question.answers[1],
                        question.answers[2], question.answers[3]};
        records.push_back(record);
    }
    // The suffix rule can change the chosen name, so the messages and the returned path are made
    // from the target and not from what was chosen.
    const std::string target = WithQuizSuffix(QFile::encodeName(path).toStdString());
    const QString shown = QFile::decodeName(QByteArray::fromStdString(target));
    // A new file under a name of its own, renamed over the target: a quiz that was there is
    // whole until the new one is.
    const Replacement written =
        ReplaceWithNewFile(target, QuestionFileText(records), kPartMark, std::nullopt);
    // Any outcome but Done counts as not saved, and the status line then names the file that could
    // not be written.
    if (written != Replacement::Done) {
        status_->setText(tr(texts::kNotSaved).arg(shown));
        return {};
    }
    status_->setText(tr(texts::kSaved).arg(shown));
    return shown;
}

} // namespace heartpost
