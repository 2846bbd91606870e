// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/PaperPrinting.h"

#include "ui/platform/FailureCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace heartpost {

QString PrintModulePath()
{
    // The build names the file (HEARTPOST_PRINT_MODULE_FILE) and puts it where the game program
    // is, in the build folder as in an installation.
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(HEARTPOST_PRINT_MODULE_FILE));
}

PrintedPage PrintOnPaperWith(const QString& modulePath, QWidget& owner, const QString& title,
                             const QString& html, QString& why)
{
    // Loaded by its full path only, never looked for along a search path. It stays loaded, as
    // the printer dialog's own plugins may keep parts of it in use.
    QLibrary module(modulePath);
    const auto print = reinterpret_cast<PrintPageFunction>(module.resolve(kPrintPageFunction));
    if (print == nullptr) {
        why = module.errorString();
        qCWarning(lcPrinting) << "printing is not available:" << why;
        return PrintedPage::NoPrinting;
    }
    return print(&owner, &title, &html) == 1 ? PrintedPage::Printed : PrintedPage::Cancelled;
}

PrintedPage PrintOnPaper(QWidget& owner, const QString& title, const QString& html, QString& why)
{
    return PrintOnPaperWith(PrintModulePath(), owner, title, html, why);
}

} // namespace heartpost
