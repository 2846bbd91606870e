// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: Qt's print support and its printer dialog, in a library of their own that
// the game loads when a quiz is printed (PaperPrinting.h) and never at start-up.
#include "ui/platform/PaperPrinting.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <type_traits>

extern "C" Q_DECL_EXPORT int heartpost_print_page(QWidget* owner, const QString* title,
                                                  const QString* html)
{
    QPrinter printer;
    printer.setDocName(*title);
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    QTextDocument page;
    page.setHtml(*html);
    page.print(&printer);
    return 1;
}

// The function has the type the game calls it by.
static_assert(std::is_same_v<decltype(&heartpost_print_page), heartpost::PrintPageFunction>);
