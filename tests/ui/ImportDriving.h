// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windows/ImportPreview.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace heartpost::testing {

// Answers the next spreadsheet import's preview as a teacher does: `choose` sets what the
// columns hold (nothing: the preview as it opens), then Import is pressed.
inline void AcceptNextImportPreview(std::function<void(ImportPreview&)> choose = {})
{
    QTimer::singleShot(0, [choose] {
        auto* preview = qobject_cast<ImportPreview*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        if (choose)
            choose(*preview);
        if (auto* import = preview->findChild<QPushButton*>(QStringLiteral("importButton")))
            import->click();
        if (preview->isVisible())
            preview->reject();
    });
}

} // namespace heartpost::testing
