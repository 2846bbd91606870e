// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/SheetLayout.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace heartpost {

// The spreadsheet import's preview: the sheet's first rows as they stand, a choice above each
// column of what it holds (the question, the right answer, a wrong answer, the letter, number
// or text of the right one, or nothing for the quiz), and whether row 1 is a header. It opens
// on the layout the teacher chose last for sheets with the same columns, else on the one the
// sheet seems to have, and says how many questions the choice gives.
class ImportPreview : public QDialog {
    Q_OBJECT
public:
    ImportPreview(const std::vector<SpreadsheetRow>& rows, const SheetLayout& start,
                  QWidget* owner);

    SheetLayout layout() const;
    QComboBox* columnRole(int column) const { return roles_.at(column); }
    QCheckBox* headerRowOption() const { return headerRow_; }
    QLabel* outcome() const { return outcome_; }
    int columnCount() const { return static_cast<int>(roles_.size()); }

private:
    void showOutcome();

    const std::vector<SpreadsheetRow>& rows_;
    std::vector<QComboBox*> roles_;
    QCheckBox* headerRow_ = nullptr;
    QTableWidget* preview_ = nullptr;
    QLabel* outcome_ = nullptr;
};

// The layout to import `rows` with, asked of the teacher in the preview; nothing when the
// teacher cancels. The layout chosen is remembered for sheets with the same columns.
std::optional<SheetLayout> AskSheetLayout(const std::vector<SpreadsheetRow>& rows, QWidget& owner);

// The layout remembered for sheets like `rows`, else the one they seem to have.
SheetLayout StartingSheetLayout(const std::vector<SpreadsheetRow>& rows);

} // namespace heartpost
