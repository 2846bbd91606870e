// SPDX-License-Identifier: GPL-3.0-or-later
// The question editor's open, save, import and export.

#include "ui/windows/QuizFileAccess.h"

#include "ui/words/ImportNoteWords.h"

#include "content/SheetLayout.h"
#include "content/TextLines.h"

#include "content/RegularFile.h"
#include "content/SpreadsheetText.h"
#include "ui/windows/QuestionEditor.h"
#include "ui/windows/SaveFailureText.h"
#include "ui/words/GameText.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableWidget>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <sys/stat.h>

namespace heartpost {

namespace {

// A quiz or an export is written whole as "<name>.new-<process>-<try>" beside itself, then
// renamed over it, unless it is written in place.
constexpr char kNewFileMark[] = ".new-";
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// Paths go to the system calls in the file system's own encoding, which need not be UTF-8.
std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// One decimal, in units of 1,048,576 bytes: 17,000,000 bytes are shown as 16.2, so a file just
// over a limit of 16.0 can still be told from it.
QString Megabytes(std::size_t bytes)
{
    return QString::number(static_cast<double>(bytes) / kBytesPerMegabyte, 'f', 1);
}

// Device and inode change when another file is renamed over the name, size and time when the file
// is rewritten in place. Together they show either kind of change.
FileStamp StampOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

enum class TextEncoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

// UTF-16 text, as some editors and spreadsheets save it, is told by its byte-order mark, or by
// a NUL beside the first character.
TextEncoding EncodingOf(const std::string& bytes)
{
    // A single byte can show neither a mark nor a NUL pair, and bytes[1] below needs a second
    // byte.
    if (bytes.size() < 2)
        return TextEncoding::Bytes;
    // An "A" saved without a mark is 41 00 in little-endian order and 00 41 in big-endian. Two
    // NULs at the start match neither test and leave the text as bytes.
    if (bytes.compare(0, 2, "\xFF\xFE") == 0 || (bytes[0] != '\0' && bytes[1] == '\0'))
        return TextEncoding::Utf16LittleEndian;
    if (bytes.compare(0, 2, "\xFE\xFF") == 0 || (bytes[0] == '\0' && bytes[1] != '\0'))
        return TextEncoding::Utf16BigEndian;
    return TextEncoding::Bytes;
}

// The UTF-16 text as UTF-8, or nothing when it is no whole UTF-16.
std::optional<std::string> Utf8FromUtf16(const std::string& bytes, TextEncoding encoding)
{
    // ConvertInitialBom keeps a leading mark in the decoded text, where it is taken off below.
    QStringDecoder decoder(encoding == TextEncoding::Utf16LittleEndian ? QStringConverter::Utf16LE
                                                                       : QStringConverter::Utf16BE,
                           QStringConverter::Flag::ConvertInitialBom);
    // UTF-16 comes in units of two bytes, so an odd count means that the last unit is incomplete.
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    // Left in, the mark would become the first character of the first question or cell.
    if (text.startsWith(QChar(QChar::ByteOrderMark)))
        text.remove(0, 1);
    return text.toUtf8().toStdString();
}

// How many lines a text holds, as TextLines cuts them, and its longest.
struct LineScan {
    std::size_t lines = 0;
    std::size_t longest = 0;
    std::size_t longestLine = 0; // from 1
};

LineScan ScanLines(const std::string& text)
{
    LineScan scan;
    std::size_t start = 0;
    // The length runs from start up to the line end, which is not counted in it.
    const auto endLine = [&](std::size_t end) {
        ++scan.lines;
        if (end - start > scan.longest) {
            scan.longest = end - start;
            scan.longestLine = scan.lines;
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        endLine(i);
        // A carriage return with a line feed is one line end: taken apart, "a\r\nb" would count as
        // three lines.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Only text after the last line end makes a further line: "a\n" is one line, "a\nb" is two.
    if (start < text.size())
        endLine(text.size());
    return scan;
}

// The reader refers to the text and does not copy it, so the text must outlive the returned
// TextLines. The position is shared, so copies of the reading function move on together.
TextLines LinesOf(const std::string& text)
{
    auto at = std::make_shared<std::size_t>(0);
    return TextLines([&text, at](char* buffer, std::size_t capacity) -> std::ptrdiff_t {
        // Never more than what is left; once the text is used up the count is 0, which tells the
        // reader that it has ended.
        const std::size_t count = std::min(capacity, text.size() - *at);
        std::copy_n(text.data() + *at, count, buffer);
        *at += count;
        return static_cast<std::ptrdiff_t>(count);
    });
}

// A file of the teacher's read whole, no larger than the editor reads, in UTF-8 or bytes.
struct TextFile {
    std::optional<std::string> text;
    // Taken before the contents are read, so a change made during the reading shows as a different
    // stamp at the next save.
    std::optional<FileStamp> stamp;
    bool convertedFromUtf16 = false;
    QString failure; // what went wrong, when there is no text
};

// Has three outcomes: a text; no text but a failure already worded for the teacher; or neither,
// when the file could not be opened, which each caller words for itself. tooLarge is a text marked
// for translation, with %1 for the file's size and %2 for the limit.
TextFile ReadTeachersFile(const QString& path, const char* tooLarge)
{
    TextFile read;
    const FileHandle file = OpenRegularFile(Bytes(path));
    struct stat status {};
    // The size and stamp are asked of the open handle and not of the path, so they belong to the
    // very file that is read, even if another is renamed over the name meanwhile.
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        return read;
    // Refused before a byte is read. A file of exactly the limit still passes.
    if (static_cast<std::size_t>(status.st_size) > kLargestQuizFileBytes) {
        read.failure = QuestionEditor::tr(tooLarge)
                           .arg(Megabytes(static_cast<std::size_t>(status.st_size)))
                           .arg(Megabytes(kLargestQuizFileBytes));
        return read;
    }
    read.stamp = StampOf(status);
    // The limit is given again because the file can grow after its size was taken.
    read.text = ReadWholeRegularFile(file, kLargestQuizFileBytes);
    if (!read.text) {
        read.failure = QuestionEditor::tr("The file could not be read to its end.");
        return read;
    }
    const TextEncoding encoding = EncodingOf(*read.text);
    if (encoding != TextEncoding::Bytes) {
        // A failed conversion empties the text, so callers need to test only for the text.
        read.text = Utf8FromUtf16(*read.text, encoding);
        read.convertedFromUtf16 = true;
        if (!read.text)
            read.failure =
                QuestionEditor::tr("The file begins as UTF-16 text but is not UTF-16 throughout.");
    }
    return read;
}

} // namespace

// The nanoseconds tell apart two saves of the same size within one second, where the file system
// keeps time that finely.
bool operator==(const FileStamp& a, const FileStamp& b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

// Follows a symbolic link to the file it names. Nothing is returned when the file is missing or
// cannot be asked about.
std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat status {};
    if (::stat(Bytes(path).c_str(), &status) != 0)
        return std::nullopt;
    return StampOf(status);
}

std::string CellBytes(QString text)
{
    return OneLine(StoredText(text));
}

// The order is that of a record's lines: exportSpreadsheet writes each record's first line under
// the first title, the second under the second, and so on.
QStringList ColumnTitles()
{
    return {QuestionEditor::tr("Question"), QuestionEditor::tr("Right answer"),
            QuestionEditor::tr("Wrong answer 1"), QuestionEditor::tr("Wrong answer 2"),
            QuestionEditor::tr("Wrong answer 3")};
}

// Every refusal comes before the first change to the editor, so false leaves the quiz in the table
// as it was. A quiz shown read only still counts as opened and returns true.
bool QuestionEditor::openFile(const QString& path)
{
    const TextFile read = ReadTeachersFile(
        path, QT_TR_NOOP("The question file holds %1 MB, more than the %2 MB the editor opens."));
    if (!read.text) {
        if (read.failure.isEmpty())
            failed(tr("The question file could not be opened."), path,
                   tr("It does not exist, or it is no file you may read."));
        else
            failed(read.failure, path, tr("Nothing was opened."));
        return false;
    }
    const std::string& text = *read.text;
    // Counted before a record is made: a file of nothing but line ends would make millions.
    const LineScan scan = ScanLines(text);
    // The limit on questions is checked in lines, as no records exist yet. The message rounds up,
    // so a last question begun but not finished counts as one: with 5 lines to a question, 5001
    // lines are 1001 questions.
    if (scan.lines > kMostQuizRows * kLinesPerQuestion) {
        failed(tr("The file holds %1 questions, far more than the %2 the game reads.")
                   .arg((scan.lines + kLinesPerQuestion - 1) / kLinesPerQuestion)
                   .arg(kMaxQuestions),
               path,
               tr("The editor opens question files of up to %1 questions.").arg(kMostQuizRows));
        return false;
    }
    TextLines lines = LinesOf(text);
    QuestionRecords records = ReadQuestionRecords(lines);
    // An empty file still gives the table one blank row to type in.
    if (records.records.empty())
        records.records.push_back(QuestionRecord{});
    // The undo steps belong to the quiz being replaced and would not fit the new rows.
    undoStack_.clear();
    setFilePath(QFileInfo(path).absoluteFilePath());
    // The stamp goes with the path just set: saveTo compares the two only when it writes to this
    // same file.
    fileStamp_ = read.stamp;
    // A line longer than the game reads is shown as the game reads it, cut: saved, the cut
    // would be all that is left of it.
    readOnlyReason_.clear();
    // Lengths are in bytes, and a line of exactly the limit is still editable.
    if (scan.longest > kMaxKeptLineBytes)
        readOnlyReason_ =
            tr("Line %1 of the question file is %L2 bytes long, longer than the %L3 bytes the "
               "game reads of a line. The editor shows the quiz to be read only: saved, the "
               "line would be cut.")
                .arg(scan.longestLine)
                .arg(static_cast<qulonglong>(scan.longest))
                .arg(static_cast<qulonglong>(kMaxKeptLineBytes));
    // Set on each opening, so a sound file opened after a read-only one can be edited again.
    table_->setEditTriggers(readOnlyReason_.isEmpty() ? kCellEditTriggers
                                                      : QAbstractItemView::NoEditTriggers);
    setRecords(std::move(records.records), 0);
    // Marked clean once the records are in, so a freshly opened quiz has nothing to save. For a
    // converted file this is taken back below, and no undo step then counts as the saved state
    // until saveTo has written the quiz.
    undoStack_.setClean();
    // The read-only reason goes first: a UTF-16 file with an overlong line cannot be saved from
    // here, so the advice to save it would be of no use.
    if (!readOnlyReason_.isEmpty()) {
        failed(readOnlyReason_, path, {});
    } else if (read.convertedFromUtf16) {
        // The quiz in the table is not yet what the file holds.
        undoStack_.resetClean();
        failed(tr("The question file is UTF-16 text, which the game cannot read. The editor has "
                  "turned it into UTF-8: save the quiz to keep it so."),
               path, {});
    }
    return true;
}

QuestionEditor::ChangedFileChoice QuestionEditor::askAboutChangedFile()
{
    QMessageBox box(
        QMessageBox::Warning, tr("Quiz Changed on Disk"),
        tr("The question file has changed on disk since the editor read it, perhaps "
           "saved by someone else. Overwrite it with this quiz, reload it and give up "
           "the changes made here, or save this quiz elsewhere?"),
        QMessageBox::Save | QMessageBox::Reset | QMessageBox::SaveAll | QMessageBox::Cancel, this);
    // The standard buttons serve only as handles to compare with the clicked one; their words are
    // replaced to say what each does here.
    box.button(QMessageBox::Save)->setText(tr("&Overwrite"));
    box.button(QMessageBox::Reset)->setText(tr("&Reload"));
    box.button(QMessageBox::SaveAll)->setText(tr("Save &Elsewhere..."));
    // Enter on the untouched box must not overwrite or throw away anything.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == box.button(QMessageBox::Save))
        return ChangedFileChoice::Overwrite;
    if (clicked == box.button(QMessageBox::Reset))
        return ChangedFileChoice::Reload;
    if (clicked == box.button(QMessageBox::SaveAll))
        return ChangedFileChoice::SaveElsewhere;
    // Closing the box without a choice ends here too, and neither file nor table is touched.
    return ChangedFileChoice::Cancel;
}

// Returns true only when the quiz has been written. A refusal, a cancel and a reload all return
// false, so a caller about to discard the quiz must not go on.
bool QuestionEditor::saveTo(const QString& path)
{
    // Text still being typed in an open cell has to reach the records before they are checked and
    // written.
    commitTyping();
    // Holds for every path, not only the quiz's own: the table has the line already cut, and a
    // copy elsewhere would be cut too.
    if (!readOnlyReason_.isEmpty()) {
        failed(tr("The quiz could not be saved."), path, readOnlyReason_);
        return false;
    }
    // All lines are measured before the file is touched, so one overlong line stops the whole
    // save.
    for (std::size_t row = 0; row < records_.size(); ++row)
        for (const std::string& line : records_[row].lines)
            if (line.size() > kMaxKeptLineBytes) {
                failed(tr("The quiz could not be saved."), path,
                       tr("Question %1 holds a line of %L2 bytes, longer than the %L3 bytes the "
                          "game reads of a line: shorten it, and save again.")
                           .arg(row + 1)
                           .arg(static_cast<qulonglong>(line.size()))
                           .arg(static_cast<qulonglong>(kMaxKeptLineBytes)));
                return false;
            }
    // Compared as absolute paths, so a relative spelling of the open file still gets the check for
    // changes on disk.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute == filePath_ && fileStamp_) {
        // A file that has since vanished gives no stamp: there is nothing to overwrite, and it is
        // written anew without a question.
        const std::optional<FileStamp> now = StampOf(path);
        if (now && !(*now == *fileStamp_)) {
            switch (askAboutChangedFile()) {
            case ChangedFileChoice::Overwrite:
                break;
            case ChangedFileChoice::Reload:
                // The reload gives up the changes made here, so nothing was saved even when it
                // succeeds.
                openFile(path);
                return false;
            case ChangedFileChoice::SaveElsewhere: {
                const QString elsewhere = askForSaveName(path);
                // An empty name is a cancelled choice. The same file again would only raise the
                // same question, so the save ends.
                if (elsewhere.isEmpty() || QFileInfo(elsewhere).absoluteFilePath() == absolute)
                    return false;
                return saveTo(elsewhere);
            }
            case ChangedFileChoice::Cancel:
                return false;
            }
        }
    }
    const FileWrite written =
        WriteKeepingOwner(Bytes(path), QuestionFileText(records_), kNewFileMark);
    if (!written) {
        failed(tr("The quiz could not be saved."), path,
               SaveFailureReason(written.error) + QLatin1Char('\n') +
                   tr("The file as it was is kept."));
        return false;
    }
    // The write itself changes the file's stamp. Without a new one, the next save would take the
    // editor's own work for someone else's change.
    fileStamp_ = StampOf(path);
    // After a save elsewhere the editor goes on with the new file.
    setFilePath(absolute);
    undoStack_.setClean();
    return true;
}

// The quiz in the table stays untouched until change() below, so every return of false leaves it
// as it was.
bool QuestionEditor::importSpreadsheet(const QString& path)
{
    // Opened without waiting and read only when it is a regular file: a pipe at the name would
    // hold the editor for ever, a device never end.
    const TextFile read = ReadTeachersFile(
        path,
        QT_TR_NOOP("The spreadsheet file holds %1 MB, more than the %2 MB the editor imports."));
    if (!read.text) {
        failed(read.failure.isEmpty() ? tr("The spreadsheet file could not be opened.")
                                      : read.failure,
               path, {});
        return false;
    }
    // UTF-8 when the whole file is UTF-8, Windows-1252 otherwise, as the game reads its texts.
    const std::string text = StoredText(DisplayText(*read.text));
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffixes tsv and tab settle the separator; for any other name it is judged from the
    // text.
    const char separator = suffix == QLatin1String("tsv") || suffix == QLatin1String("tab")
                               ? '\t'
                               : SpreadsheetSeparator(text);
    SpreadsheetTable table = ReadSpreadsheet(text, separator);
    // A stray quote takes the lines after it into one cell: an import of what is left would
    // lose them without a word.
    if (table.strayQuoteLine) {
        failed(tr("Line %1 of the spreadsheet file opens a quoted cell that its quotes do not "
                  "close: nothing was imported.")
                   .arg(*table.strayQuoteLine),
               path, tr("Close or remove that quote, and import the file again."));
        return false;
    }
    const std::vector<SpreadsheetRow>& rows = table.rows;
    // One row more than the questions, for a header.
    if (rows.size() > kMostQuizRows + 1) {
        failed(tr("The spreadsheet holds %1 rows, far more than the %2 questions the game reads.")
                   .arg(rows.size())
                   .arg(kMaxQuestions),
               path, tr("The editor imports up to %1 rows.").arg(kMostQuizRows));
        return false;
    }
    // The teacher says what the columns hold (ImportPreview), or the sheet's own look does.
    std::optional<SheetLayout> layout = GuessSheetLayout(rows);
    // Where a dialog is set its answer replaces the guess, and an empty answer, like no guess at
    // all, ends the import without a message.
    if (dialogs_.sheetLayout && !rows.empty())
        layout = dialogs_.sheetLayout(*this, rows);
    if (!layout)
        return false;
    // Only the records are moved out: the sheet's notes are still needed at the end.
    SheetImport sheet = RecordsFromSheet(rows, *layout);
    std::vector<QuestionRecord> records = std::move(sheet.records);
    for (std::size_t r = 0; r < records.size(); ++r)
        for (std::string& line : records[r].lines) {
            // A quoted cell can hold line breaks. They are replaced before the length is checked,
            // so what is measured is what will be kept.
            line = CellBytes(QString::fromStdString(line));
            if (line.size() > kMaxKeptLineBytes) {
                failed(tr("Row %1 of the spreadsheet holds a cell of %L2 bytes, longer than the "
                          "%L3 bytes the game reads of a line: nothing was imported.")
                           .arg(r + 1)
                           .arg(static_cast<qulonglong>(line.size()))
                           .arg(static_cast<qulonglong>(kMaxKeptLineBytes)),
                       path, {});
                return false;
            }
        }
    if (records.empty()) {
        failed(tr("The spreadsheet file holds no questions."), path, {});
        return false;
    }
    // The row check above leaves room for a header. If the layout made a question of every row,
    // the one too many is caught here.
    if (records.size() > kMostQuizRows) {
        failed(tr("The spreadsheet holds %1 rows, far more than the %2 questions the game reads.")
                   .arg(records.size())
                   .arg(kMaxQuestions),
               path, tr("The editor imports up to %1 rows.").arg(kMostQuizRows));
        return false;
    }
    // An imported quiz is a new one until it is saved, named after its spreadsheet.
    readOnlyReason_.clear();
    table_->setEditTriggers(kCellEditTriggers);
    // Goes through change() under the name "import" and with an empty path, so the quiz has no
    // file yet, only a suggested name: "week.3.csv" becomes "week.3.qtn".
    change(tr("import"), std::move(records), 0,
           QuizFile{{}, QFileInfo(path).completeBaseName() + QStringLiteral(".qtn")});
    QStringList notes;
    for (const SheetNote& note : sheet.notes)
        notes << WordedSheetNote(note);
    tellImportNotes(notes);
    return true;
}

// Leaves the quiz's path, stamp and undo state alone: an exported quiz with unsaved changes still
// has them.
bool QuestionEditor::exportSpreadsheet(const QString& path)
{
    commitTyping();
    const QString suffix = QFileInfo(path).suffix().toLower();
    // There is no text to judge by here, so any suffix but tsv and tab gets commas.
    const char separator =
        suffix == QLatin1String("tsv") || suffix == QLatin1String("tab") ? '\t' : ',';
    std::vector<SpreadsheetRow> rows;
    SpreadsheetRow titles;
    for (const QString& title : ColumnTitles())
        titles.push_back(StoredText(title));
    rows.push_back(std::move(titles));
    for (const QuestionRecord& record : records_) {
        // The reference holds only until the next row is added, so the row is filled within this
        // pass.
        SpreadsheetRow& row = rows.emplace_back();
        // Decoded for display and encoded again, so a line kept as Windows-1252 goes out as UTF-8
        // like the rest.
        for (const std::string& line : record.lines)
            row.push_back(StoredText(DisplayText(line)));
    }
    // The mark in front tells spreadsheets that the text is UTF-8.
    const std::string text = "\xEF\xBB\xBF" + SpreadsheetText(rows, separator);
    const FileWrite written = WriteKeepingOwner(Bytes(path), text, kNewFileMark);
    if (!written) {
        failed(tr("The spreadsheet file could not be written."), path,
               SaveFailureReason(written.error));
        return false;
    }
    return true;
}

} // namespace heartpost
