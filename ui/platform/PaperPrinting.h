// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace heartpost {

// Printing on paper. Qt's print support, with its printer dialog, is a library of its own that
// the game loads only when something is printed (the print module beside the game program), so
// a start-up never waits for it.

enum class PrintedPage { Printed, Cancelled, NoPrinting };

// Asks for a printer over `owner` and prints the page of HTML under `title`: Printed, or
// Cancelled when the player closes the dialog; NoPrinting when the print module cannot be
// loaded, with what went wrong in `why`.
PrintedPage PrintOnPaper(QWidget& owner, const QString& title, const QString& html, QString& why);

// The same with the print module at `modulePath`.
PrintedPage PrintOnPaperWith(const QString& modulePath, QWidget& owner, const QString& title,
                             const QString& html, QString& why);

// The print module's file beside the running program.
QString PrintModulePath();

// What the print module holds: one function of this name and type, answering 1 when the page
// was printed and 0 when the player cancelled.
inline constexpr char kPrintPageFunction[] = "heartpost_print_page";
using PrintPageFunction = int (*)(QWidget* owner, const QString* title, const QString* html);

} // namespace heartpost
