// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/StartUpNotice.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QWidget>

namespace heartpost {

namespace texts {
// Builds and opens the box that says what this run cannot keep. Whether a score folder is given
// picks the wording, the folders fill its markers after translation, and the box is handed back
// already open.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("heartpost::StartUpNotice", "Heartpost");
constexpr char kNothingKept[] = QT_TRANSLATE_NOOP(
    "heartpost::StartUpNotice",
    "The play folder %1 cannot be written, so scores and settings will not be kept this "
    "time. The game plays all the same.");
constexpr char kOnlyScoresKept[] = QT_TRANSLATE_NOOP(
    "heartpost::StartUpNotice",
    "The play folder %1 cannot be written, so settings will not be kept this time. Scores go "
    "to the class's score folder %2. The game plays all the same.");
} // namespace texts

QMessageBox* SayNothingWillBeKept(QWidget& owner, const std::string& playFolder,
                                  const std::optional<std::string>& scoreFolder)
{
    const auto word = [](const char* text) {
        return QCoreApplication::translate("heartpost::StartUpNotice", text);
    };
    // The folder arrives as bytes in the file system's encoding, so decodeName turns it into text.
    const QString folder = QFile::decodeName(QByteArray::fromStdString(playFolder));
    // Both folders go into one arg call: chained calls would also replace a "%2" that stands in
    // the first folder's own name.
    QString text =
        scoreFolder ? word(texts::kOnlyScoresKept)
                          .arg(folder, QFile::decodeName(QByteArray::fromStdString(*scoreFolder)))
                    : word(texts::kNothingKept).arg(folder);
    auto* box = new QMessageBox(QMessageBox::Information, word(texts::kTitle), text,
                                QMessageBox::Ok, &owner);
    box->setObjectName(QStringLiteral("nothingKeptNotice"));
    // The box deletes itself once closed, so the returned pointer must not be used after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Keeps a folder name that looks like markup from being formatted.
    box->setTextFormat(Qt::PlainText);
    // Window-modal and opened, not run: the game's own event loop goes on.
    box->open();
    return box;
}

} // namespace heartpost
