// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/words/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace heartpost {

namespace {
// The build compiles translations/heartpost_<language>.ts into the program under this folder.
constexpr char kCatalogueFolder[] = ":/i18n";
constexpr char kCatalogueName[] = "heartpost";
constexpr char kQtCatalogueName[] = "qtbase";
} // namespace

GameTranslations::GameTranslations(const QLocale& locale)
{
    // English is what the game is written in: it needs no catalogue, and Qt's own English
    // stays as it is.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    gameLoaded_ = game_.load(locale, QString::fromLatin1(kCatalogueName), QStringLiteral("_"),
                             QString::fromLatin1(kCatalogueFolder));
    if (gameLoaded_)
        QCoreApplication::installTranslator(&game_);
    qtLoaded_ = qt_.load(locale, QString::fromLatin1(kQtCatalogueName), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtLoaded_)
        QCoreApplication::installTranslator(&qt_);
}

GameTranslations::~GameTranslations()
{
    if (gameLoaded_)
        QCoreApplication::removeTranslator(&game_);
    if (qtLoaded_)
        QCoreApplication::removeTranslator(&qt_);
}

} // namespace heartpost
