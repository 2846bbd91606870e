// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace heartpost {

// The words the desktop menus and the software centres show for the game: the desktop entry's
// name, generic name and comment and the metainfo's summary and description paragraphs, as
// packaging/ writes them in English. The build takes each one's translation from the
// catalogues into the installed desktop entry and metainfo, and stops when one has none.
inline constexpr const char* kDesktopEntryTexts[] = {
    QT_TRANSLATE_NOOP("heartpost::DesktopEntry", "Heartpost"),
    QT_TRANSLATE_NOOP("heartpost::DesktopEntry", "Quiz and Memory Game"),
    QT_TRANSLATE_NOOP(
        "heartpost::DesktopEntry",
        "Answer quiz questions to open mailboxes and find the treasures hidden in them"),
    QT_TRANSLATE_NOOP("heartpost::DesktopEntry",
                      "Answer quiz questions to find the treasures hidden in twenty mailboxes"),
    QT_TRANSLATE_NOOP(
        "heartpost::DesktopEntry",
        "Heartpost joins a multiple-choice quiz to a memory game. Twenty lettered mailboxes, "
        "fifteen of them hiding treasure pictures, are shown for four seconds and then covered. "
        "Each right first answer earns the opening of one mailbox, by a click or by typing its "
        "letter: a treasure found is worth 100 points, an empty mailbox costs 100."),
    QT_TRANSLATE_NOOP("heartpost::DesktopEntry",
                      "The turns and the clock end the game, the seconds left become a time bonus, "
                      "and a good score enters a fifteen-place high-score table."),
    QT_TRANSLATE_NOOP(
        "heartpost::DesktopEntry",
        "The content is yours to write: question files, lists of your own treasure pictures and a "
        "settings file that gives the game its own title, logo and description. The help inside "
        "the game describes every format with an example."),
};

} // namespace heartpost
