// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QStringList>

#include <optional>

class QMainWindow;
class QWidget;

namespace heartpost {

// Gives a control or window of the game the role a screen reader reports for it, where Qt's
// own would be a bare filler: a picture that is pressed like a button, a secondary window that
// is a dialog, the high-score rows that make a table.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// The column headers such a table reads out, as its columns' descriptions and as a header
// object that each cell of the column names.
void SetAccessibleColumns(QWidget& table, const QStringList& headers);

// A cell of a table set up with SetAccessibleRole(table, QAccessible::Table): the table's
// direct children, each marked with its row and column.
void SetAccessibleCell(QWidget& cell, int row, int column);

// What such a cell reads, where it differs from what it shows (an empty entry drawn as spaces
// and a 0 reads as empty); nothing gives it back its own text.
void SetAccessibleCellText(QWidget& cell, const std::optional<QString>& text);

// The cell of a focusable table that the keyboard is on: a screen reader follows it there.
void TellCurrentCell(QWidget& table, int row, int column);

// A control whose words another control of its container already reads (the number beside
// its caption): a screen reader walking the container passes over it. Only the children of a
// container given a role by SetAccessibleRole are passed over.
void SetReadWithAnother(QWidget& widget, bool readWithAnother);

// F10 opens the first menu of the window's menu bar, as on the desktop.
void OpenMenusOnF10(QMainWindow& window);

// Tells a screen reader what just happened in the game without moving the keyboard: the text
// becomes the description of the line that shows the game's messages, which is announced.
void Announce(QWidget& messageLine, const QString& text);

} // namespace heartpost
