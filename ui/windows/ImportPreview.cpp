// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/ImportPreview.h"

#include "ui/look/PlayerSettings.h"

#include "ui/look/WindowLook.h"
#include "ui/words/GameText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace heartpost {

namespace {

namespace texts {
// These strings are only marked for translation here and looked up by tr() when the window is
// built or updated. The context has to stay the class's full name, or tr() finds no translation
// and shows the English text.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("heartpost::ImportPreview", "Import a Spreadsheet");
constexpr char kExplain[] = QT_TRANSLATE_NOOP(
    "heartpost::ImportPreview",
    "Say above each column what it holds. A column of letters (A-D), numbers (1-4) or the "
    "right answer's text can name the right one of the answers.");
constexpr char kHeaderRow[] =
    QT_TRANSLATE_NOOP("heartpost::ImportPreview", "Row 1 is a &header, not a question");
// %1 takes the number of records and %2 the rows that gave none, in the order of the arg() calls
// in showOutcome().
constexpr char kOutcome[] =
    QT_TRANSLATE_NOOP("heartpost::ImportPreview", "This gives %1 questions; %2 rows are left out.");
constexpr char kNoQuestion[] = QT_TRANSLATE_NOOP(
    "heartpost::ImportPreview", "No column holds the questions: choose one as Question.");
constexpr char kImport[] = QT_TRANSLATE_NOOP("heartpost::ImportPreview", "&Import");
constexpr char kColumn[] = QT_TRANSLATE_NOOP("heartpost::ImportPreview", "Column %1");
} // namespace texts

// Ties a column's role to its caption in the combo boxes and to the letter that stands for it in
// the player's settings.
struct RoleName {
    SheetColumn role;
    const char* caption;
    char stored;
};

// The order here is the order of the choices in each combo box. The letters must differ from one
// another and stay as they are: LayoutFromText() reads remembered layouts back by them, and a
// changed letter would make those unreadable.
const std::array<RoleName, 5> kRoles = {{
    {SheetColumn::Question, QT_TRANSLATE_NOOP("heartpost::ImportPreview", "Question"), 'Q'},
    {SheetColumn::RightAnswer, QT_TRANSLATE_NOOP("heartpost::ImportPreview", "Right answer"), 'R'},
    {SheetColumn::Answer, QT_TRANSLATE_NOOP("heartpost::ImportPreview", "Answer"), 'A'},
    {SheetColumn::RightAnswerKey,
     QT_TRANSLATE_NOOP("heartpost::ImportPreview", "Key: which answer is right"), 'K'},
    {SheetColumn::Ignored, QT_TRANSLATE_NOOP("heartpost::ImportPreview", "Ignored"), 'I'},
}};

// The preview shows this many rows of the sheet; the import takes them all.
constexpr int kRowsShown = 8;
constexpr char kLayoutGroup[] = "sheetLayouts";

// Rows may differ in length, so the widest one decides; a sheet without rows has 0 columns.
std::size_t ColumnsOf(const std::vector<SpreadsheetRow>& rows)
{
    std::size_t columns = 0;
    for (const SpreadsheetRow& row : rows)
        columns = std::max(columns, row.size());
    return columns;
}

// Writes a layout as "H:" or "-:" and then one letter for each column. A header row over Question,
// Right answer, Answer and Answer gives "H:QRAA".
QString LayoutText(const SheetLayout& layout)
{
    QString text = layout.headerRow ? QStringLiteral("H:") : QStringLiteral("-:");
    for (const SheetColumn column : layout.columns)
        for (const RoleName& role : kRoles)
            if (role.role == column)
                text += QLatin1Char(role.stored);
    return text;
}

// The reverse of LayoutText(). Text that does not fit the sheet gives no layout at all, never a
// partial one.
std::optional<SheetLayout> LayoutFromText(const QString& text, std::size_t columns)
{
    // Four columns need exactly six characters. The length is tested first, so text[1] is not
    // reached for the empty text of a setting that was never stored.
    if (text.size() != static_cast<qsizetype>(columns) + 2 || text[1] != QLatin1Char(':'))
        return std::nullopt;
    SheetLayout layout;
    layout.headerRow = text[0] == QLatin1Char('H');
    for (qsizetype i = 2; i < text.size(); ++i) {
        const auto role = std::find_if(kRoles.begin(), kRoles.end(), [&](const RoleName& r) {
            return QLatin1Char(r.stored) == text[i];
        });
        if (role == kRoles.end())
            return std::nullopt;
        layout.columns.push_back(role->role);
    }
    return layout;
}

// A settings key of its own for each column layout, whatever its header's characters.
QString SettingsKey(const std::vector<SpreadsheetRow>& rows, bool headerRow)
{
    // Hex digits keep the key to one level of the group: QSettings would take a slash in it for a
    // further group.
    return QString::fromLatin1(kLayoutGroup) + QLatin1Char('/') +
           QString::fromLatin1(QByteArray::fromStdString(SheetLayoutKey(rows, headerRow)).toHex());
}

} // namespace

// Chooses what the preview opens with: the layout remembered for such a sheet if there is one,
// else the guess.
SheetLayout StartingSheetLayout(const std::vector<SpreadsheetRow>& rows)
{
    const SheetLayout guessed = GuessSheetLayout(rows);
    const std::unique_ptr<QSettings> settings = OpenPlayerSettings();
    if (!settings)
        return guessed;
    // The key depends on whether row 1 counts as a header, and the player may have overruled the
    // guess, so both keys are tried, the guessed one first.
    for (const bool header : {guessed.headerRow, !guessed.headerRow}) {
        const auto remembered = LayoutFromText(
            settings->value(SettingsKey(rows, header)).toString(), guessed.columns.size());
        // A remembered layout counts only if its own header mark agrees with the key it was found
        // under.
        if (remembered && remembered->headerRow == header)
            return *remembered;
    }
    return guessed;
}

ImportPreview::ImportPreview(const std::vector<SpreadsheetRow>& rows, const SheetLayout& start,
                             QWidget* owner)
    : QDialog(owner), rows_(rows)
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(tr(texts::kTitle));
    resize(1180, 400);
    auto* layout = new QVBoxLayout(this);
    auto* explain = new QLabel(tr(texts::kExplain), this);
    explain->setWordWrap(true);
    layout->addWidget(explain);

    const int columns = static_cast<int>(ColumnsOf(rows));
    const int shown = std::min<int>(kRowsShown, static_cast<int>(rows.size()));
    // One row more than the sheet rows shown: table row 0 holds the combo boxes, so sheet row r,
    // counted from 0, lies in table row r + 1.
    preview_ = new QTableWidget(shown + 1, columns, this);
    preview_->setObjectName(QStringLiteral("sheetPreview"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setTabKeyNavigation(false);
    // The row of combo boxes has an empty label, so the numbers beside the others are the sheet's
    // own, from 1.
    QStringList rowNames{QString()};
    for (int r = 1; r <= shown; ++r)
        rowNames << QString::number(r);
    preview_->setVerticalHeaderLabels(rowNames);
    // Columns are lettered as a spreadsheet letters them.
    QStringList columnNames;
    // Letters reach to Z for the 26th column; the 27th is headed "27".
    for (int c = 0; c < columns; ++c)
        columnNames << (c < 26 ? QString(QChar(u'A' + c)) : QString::number(c + 1));
    preview_->setHorizontalHeaderLabels(columnNames);
    for (int c = 0; c < columns; ++c) {
        auto* role = new QComboBox(preview_);
        role->setObjectName(QStringLiteral("columnRole%1").arg(c + 1));
        role->setAccessibleName(tr(texts::kColumn).arg(c + 1));
        for (const RoleName& name : kRoles)
            role->addItem(tr(name.caption), static_cast<int>(name.role));
        // A column beyond the end of the starting layout is ignored until the player gives it a
        // role.
        const SheetColumn chosen =
            c < static_cast<int>(start.columns.size()) ? start.columns[c] : SheetColumn::Ignored;
        role->setCurrentIndex(role->findData(static_cast<int>(chosen)));
        // Connected after the choice is set: showOutcome() uses the check box and the label, which
        // are not made yet.
        connect(role, &QComboBox::currentIndexChanged, this, &ImportPreview::showOutcome);
        preview_->setCellWidget(0, c, role);
        roles_.push_back(role);
        for (int r = 0; r < shown; ++r) {
            const SpreadsheetRow& row = rows[r];
            // A row shorter than the widest one shows empty cells at its end.
            auto* cell = new QTableWidgetItem(c < static_cast<int>(row.size()) ? DisplayText(row[c])
                                                                               : QString());
            preview_->setItem(r + 1, c, cell);
        }
    }
    preview_->resizeColumnsToContents();
    // Contents 300 pixels wide get 260 in the first column and 170 in any other; narrow ones get
    // at least 110, leaving room for the combo box.
    for (int c = 0; c < columns; ++c)
        preview_->setColumnWidth(c, std::clamp(preview_->columnWidth(c), 110, c == 0 ? 260 : 170));
    layout->addWidget(preview_, 1);

    headerRow_ = new QCheckBox(tr(texts::kHeaderRow), this);
    headerRow_->setObjectName(QStringLiteral("headerRowOption"));
    headerRow_->setChecked(start.headerRow);
    connect(headerRow_, &QCheckBox::toggled, this, &ImportPreview::showOutcome);
    layout->addWidget(headerRow_);

    outcome_ = new QLabel(this);
    outcome_->setObjectName(QStringLiteral("importOutcome"));
    layout->addWidget(outcome_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr(texts::kImport));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("importButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Nothing has called this so far, as the signals were connected after the starting values were
    // set. It needs all the widgets above, the Import button included.
    showOutcome();
}

// Reads the choices straight from the widgets; roles_ was filled from left to right, so its order
// is that of the sheet's columns.
SheetLayout ImportPreview::layout() const
{
    SheetLayout chosen;
    chosen.headerRow = headerRow_->isChecked();
    for (const QComboBox* role : roles_)
        chosen.columns.push_back(static_cast<SheetColumn>(role->currentData().toInt()));
    return chosen;
}

// Runs on every change of a role or of the header option. It makes a trial import, so the counts
// shown are those of the real conversion, and allows Import only when at least one question
// results.
void ImportPreview::showOutcome()
{
    const SheetLayout chosen = layout();
    // The header row looks a header while it is one.
    for (int c = 0; c < preview_->columnCount(); ++c)
        if (QTableWidgetItem* first = preview_->item(1, c)) {
            QFont font = first->font();
            font.setItalic(chosen.headerRow);
            first->setFont(font);
            first->setForeground(chosen.headerRow ? Qt::darkGray : Qt::black);
        }
    const bool anyQuestion = std::find(chosen.columns.begin(), chosen.columns.end(),
                                       SheetColumn::Question) != chosen.columns.end();
    auto* import = findChild<QPushButton*>(QStringLiteral("importButton"));
    if (!anyQuestion) {
        outcome_->setText(tr(texts::kNoQuestion));
        if (import)
            import->setEnabled(false);
        return;
    }
    // Takes the whole sheet, not just the rows in the preview.
    const SheetImport sheet = RecordsFromSheet(rows_, chosen);
    // 21 rows with a header leave 20 for questions; if 18 records come of them, 2 are reported as
    // left out. An empty sheet with the header option on would give -1, which the max() below
    // turns into 0.
    const int dataRows = static_cast<int>(rows_.size()) - (chosen.headerRow ? 1 : 0);
    outcome_->setText(tr(texts::kOutcome)
                          .arg(sheet.records.size())
                          .arg(std::max(0, dataRows - static_cast<int>(sheet.records.size()))));
    if (import)
        import->setEnabled(!sheet.records.empty());
}

// Waits until the player closes the preview. Cancelling gives no layout and leaves the remembered
// one untouched.
std::optional<SheetLayout> AskSheetLayout(const std::vector<SpreadsheetRow>& rows, QWidget& owner)
{
    ImportPreview preview(rows, StartingSheetLayout(rows), &owner);
    if (preview.exec() != QDialog::Accepted)
        return std::nullopt;
    const SheetLayout chosen = preview.layout();
    // Stored under the header choice the player made, which may not be the guessed one;
    // StartingSheetLayout() looks under both. Without settings the layout is still returned, only
    // not remembered.
    if (const std::unique_ptr<QSettings> settings = OpenPlayerSettings())
        settings->setValue(SettingsKey(rows, chosen.headerRow), LayoutText(chosen));
    return chosen;
}

} // namespace heartpost
