// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

namespace heartpost {

// The player's language, for the game's own words and for Qt's (the buttons of a message or
// input box, the file dialogs), installed for as long as the object lives. A language the
// game has no catalogue for leaves the English it is written in; the content of the game's
// files (questions, answers, the settings file's title and about text) is never translated.
class GameTranslations {
public:
    explicit GameTranslations(const QLocale& locale);
    ~GameTranslations();
    GameTranslations(const GameTranslations&) = delete;
    GameTranslations& operator=(const GameTranslations&) = delete;

    // Whether the game's own catalogue for the language was found.
    bool gameWordsLoaded() const { return gameLoaded_; }

private:
    QTranslator game_;
    QTranslator qt_;
    bool gameLoaded_ = false;
    bool qtLoaded_ = false;
};

} // namespace heartpost
