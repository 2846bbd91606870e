// SPDX-License-Identifier: GPL-3.0-or-later
// The question editor's course quizzes: question banks that learning platforms export, in
// Moodle's GIFT and Aiken formats, imported as a new quiz and exported from the quiz.
#include "ui/windows/QuestionEditor.h"

#include "content/QuizFormats.h"
#include "content/RegularFile.h"
#include "ui/words/GameText.h"
#include "ui/words/ImportNoteWords.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>

#include <algorithm>

namespace heartpost {

namespace {

// Moves whole quizzes between the editor's records and course quiz files. An import reads the
// file, normalises its text, picks a parser, and hands the resulting records to change() in one
// step, so a failure on the way leaves the open quiz as it was. An export takes the opposite path:
// typing is committed, the records are copied and converted to UTF-8, and the text is written
// through QSaveFile. The menu handlers do no more than ask for a path and call importBank or
// exportBank; both report their own failures and return whether they succeeded.
constexpr char kBankFiles[] = QT_TRANSLATE_NOOP(
    "heartpost::QuestionEditor", "Course quizzes (*.gift *.txt);;GIFT (*.gift);;Aiken (*.txt)");
constexpr char kGiftFiles[] = QT_TRANSLATE_NOOP("heartpost::QuestionEditor", "GIFT (*.gift)");
constexpr char kAikenFiles[] = QT_TRANSLATE_NOOP("heartpost::QuestionEditor", "Aiken (*.txt)");
// A course quiz of a thousand questions is far below this.
constexpr std::size_t kLargestBankBytes = 16 * 1024 * 1024;
// Notes past this many are counted, not listed, so the box fits the screen.
constexpr int kNotesListed = 12;

// Looks at the part after the last dot, in any case: `week1.GIFT` counts as GIFT, `week1.gift.txt`
// does not.
bool IsGiftName(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("gift"), Qt::CaseInsensitive) == 0;
}

} // namespace

void QuestionEditor::addBankEntries(QMenu& quiz)
{
    const auto entry = [this, &quiz](const char* name, const QString& caption,
                                     void (QuestionEditor::*handler)()) {
        // The editor owns the action; QMenu::addAction only shows an existing action and does not
        // take it over.
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        quiz.addAction(action);
    };
    entry("importBankEntry", tr("Import Course &Quiz (GIFT, Aiken)..."),
          &QuestionEditor::OnImportBankChosen);
    entry("exportGiftEntry", tr("Export as GI&FT..."), &QuestionEditor::OnExportGiftChosen);
    entry("exportAikenEntry", tr("Export as Ai&ken..."), &QuestionEditor::OnExportAikenChosen);
}

void QuestionEditor::OnImportBankChosen()
{
    // Asked before the file dialog, because a successful import replaces the quiz in the editor.
    if (!mayDiscardChanges())
        return;
    const QString path = dialogs_.fileToOpen(*this, tr("Import a Course Quiz"), {}, tr(kBankFiles));
    if (!path.isEmpty())
        importBank(path);
}

void QuestionEditor::OnExportGiftChosen()
{
    // Only the last suffix is replaced: `unit.1.qtn` offers `unit.1.gift`. A quiz with no file yet
    // offers no name.
    const QString start = filePath_.isEmpty()
                              ? QString()
                              : QFileInfo(filePath_).completeBaseName() + QStringLiteral(".gift");
    const QString path = dialogs_.fileToSave(*this, tr("Export as GIFT"), start, tr(kGiftFiles));
    if (!path.isEmpty())
        exportBank(path, BankFormat::Gift);
}

void QuestionEditor::OnExportAikenChosen()
{
    const QString start = filePath_.isEmpty()
                              ? QString()
                              : QFileInfo(filePath_).completeBaseName() + QStringLiteral(".txt");
    const QString path = dialogs_.fileToSave(*this, tr("Export as Aiken"), start, tr(kAikenFiles));
    if (!path.isEmpty())
        exportBank(path, BankFormat::Aiken);
}

// Returns false after telling the user why, and true once the records are in the editor, even when
// some questions were left out or cut.
bool QuestionEditor::importBank(const QString& path)
{
    const FileHandle file = OpenRegularFile(QFile::encodeName(path).toStdString());
    if (!file.isOpen()) {
        failed(tr("The course quiz could not be opened."), path, {});
        return false;
    }
    const std::optional<std::string> whole = ReadWholeRegularFile(file, kLargestBankBytes);
    if (!whole) {
        failed(tr("The course quiz is too large."), path, {});
        return false;
    }
    // GIFT by its name; a text file is Aiken when it reads as Aiken, else GIFT, which also
    // keeps its questions in plain .txt files.
    const std::string text = StoredText(DisplayText(*whole));
    // The condition groups as (GIFT name or not Aiken) ? GIFT : Aiken. So `a.gift` is read as GIFT
    // whatever it holds, while `a.txt` is read as Aiken only if its text looks like it.
    const BankImport bank =
        IsGiftName(path) || !LooksLikeAikenText(text) ? ReadGiftText(text) : ReadAikenText(text);
    QStringList notes;
    for (const BankNote& note : bank.notes)
        notes << WordedBankNote(note);
    // Checked before change(), so a file without a usable question cannot empty the editor. The
    // notes go along to say what was wrong with the questions found.
    if (bank.records.empty()) {
        failed(tr("The course quiz holds no multiple-choice question the game can ask."), path,
               notes.mid(0, kNotesListed).join(QLatin1Char('\n')));
        return false;
    }
    std::vector<QuestionRecord> records = bank.records;
    // Each entry of `lines` must remain a single line. Characters are replaced one for one, so a
    // CR LF pair becomes two spaces.
    for (QuestionRecord& record : records)
        for (std::string& line : record.lines)
            std::replace_if(
                line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // The import gets a quiz name of its own rather than the path of the bank: `week1.gift`
    // becomes `week1.qtn`.
    change(tr("import"), std::move(records), 0,
           QuizFile{{}, QFileInfo(path).completeBaseName() + QStringLiteral(".qtn")});
    // Shown after the change, so the imported quiz is already in place while the message box
    // waits.
    tellImportNotes(notes);
    return true;
}

bool QuestionEditor::exportBank(const QString& path, BankFormat format)
{
    // Brings text still being typed in a cell into records_ before they are copied.
    commitTyping();
    std::vector<QuestionRecord> records;
    for (const QuestionRecord& record : records_) {
        // The conversion works on a copy; the quiz in the editor keeps its own encoding.
        QuestionRecord utf8 = record;
        // The platforms read UTF-8: a line the quiz holds in Windows-1252 is written as it
        // shows.
        for (std::string& line : utf8.lines)
            line = StoredText(DisplayText(line));
        records.push_back(std::move(utf8));
    }
    const std::string text = format == BankFormat::Gift ? GiftText(records) : AikenText(records);
    // QSaveFile writes to a temporary file and replaces the target at commit(). If opening or
    // writing fails, the chain stops before the commit and a file already at the path keeps its
    // content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        failed(tr("The course quiz could not be written."), path, file.errorString());
        return false;
    }
    return true;
}

void QuestionEditor::tellImportNotes(const QStringList& notes)
{
    if (notes.isEmpty())
        return;
    QString text = tr("The import left out or cut these questions:") + QLatin1Char('\n') +
                   notes.mid(0, kNotesListed).join(QLatin1Char('\n'));
    // With 15 notes, 12 are listed and the last line says that 3 more follow.
    if (notes.size() > kNotesListed)
        text += QLatin1Char('\n') + tr("... and %1 more.").arg(notes.size() - kNotesListed);
    QMessageBox::information(this, tr("Heartpost Question Editor"), text);
}

} // namespace heartpost
