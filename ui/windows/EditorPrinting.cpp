// SPDX-License-Identifier: GPL-3.0-or-later
// The question editor's printing: the quiz, to hand out or to read aloud, and its answer key
// for the teacher, on paper or as a PDF.
#include "ui/windows/QuestionEditor.h"

#include "ui/platform/PaperPrinting.h"
#include "ui/words/GameText.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace heartpost {

namespace {

QString Html(const std::string& line)
{
    return DisplayText(line).toHtmlEscaped();
}

} // namespace

void QuestionEditor::addPrinting(QMenu& quiz)
{
    const auto entry = [this, &quiz](const char* name, const QString& caption,
                                     void (QuestionEditor::*handler)(), QKeySequence keys) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
        quiz.addAction(action);
    };
    entry("printEntry", tr("P&rint..."), &QuestionEditor::OnPrintChosen, QKeySequence::Print);
    entry("exportPdfEntry", tr("Export P&DF..."), &QuestionEditor::OnExportPdfChosen, {});
    entry("exportAnswerKeyEntry", tr("Export Answer Ke&y PDF..."),
          &QuestionEditor::OnExportAnswerKeyPdfChosen, {});
}

// The quiz as a page: each question numbered as in the quiz with its answers lettered A to D,
// the right one first only in the key, where it is also marked.
static QString QuizHtml(const QString& title, const std::vector<QuestionRecord>& records,
                        bool answerKey)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
    int number = 0;
    for (const QuestionRecord& record : records) {
        ++number;
        if (record.question().empty())
            continue;
        html += QStringLiteral("<p><b>%1. %2</b></p><ol type=\"A\">")
                    .arg(number)
                    .arg(Html(record.question()));
        // A printed quiz does not give the right answer away by its place: it stands at A, B,
        // C and D in turn, as the Aiken export has it.
        std::vector<int> order = {1, 2, 3, 4};
        std::rotate(order.begin(), order.begin() + (4 - (number - 1) % 4) % 4, order.end());
        for (const int line : order) {
            if (record.lines[line].empty())
                continue;
            const QString answer = Html(record.lines[line]);
            html += answerKey && line == 1
                        ? QStringLiteral("<li><b>%1 &#10004;</b></li>").arg(answer)
                        : QStringLiteral("<li>%1</li>").arg(answer);
        }
        html += QStringLiteral("</ol>");
    }
    return html;
}

void QuestionEditor::OnPrintChosen()
{
    commitTyping();
    const QString title = windowTitle().remove(QStringLiteral("[*]"));
    QString why;
    if (dialogs_.printPage(*this, title, QuizHtml(title, records_, false), why) ==
        PrintedPage::NoPrinting)
        failed(tr("The quiz cannot be printed: the game's printing could not be loaded."),
               PrintModulePath(), why);
}

void QuestionEditor::OnExportPdfChosen()
{
    const QString start = filePath_.isEmpty()
                              ? QString()
                              : QFileInfo(filePath_).completeBaseName() + QStringLiteral(".pdf");
    const QString path = dialogs_.fileToSave(*this, tr("Export as PDF"), start, tr("PDF (*.pdf)"));
    if (!path.isEmpty())
        exportPdf(path, false);
}

void QuestionEditor::OnExportAnswerKeyPdfChosen()
{
    const QString start = filePath_.isEmpty() ? QString()
                                              : QFileInfo(filePath_).completeBaseName() +
                                                    QStringLiteral(" answer key.pdf");
    const QString path =
        dialogs_.fileToSave(*this, tr("Export the Answer Key as PDF"), start, tr("PDF (*.pdf)"));
    if (!path.isEmpty())
        exportPdf(path, true);
}

bool QuestionEditor::exportPdf(const QString& path, bool answerKey)
{
    commitTyping();
    const QString name = filePath_.isEmpty() ? suggestedName_ : QFileInfo(filePath_).fileName();
    const QString title = answerKey ? tr("%1: answer key").arg(name) : name;
    // Written by Qt's own PDF writer, which needs none of the print support.
    {
        QPdfWriter pdf(path);
        pdf.setTitle(title);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QTextDocument page;
        page.setHtml(QuizHtml(title, records_, answerKey));
        page.print(&pdf);
    }
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
        failed(tr("The PDF could not be written."), path, {});
        return false;
    }
    return true;
}

} // namespace heartpost
