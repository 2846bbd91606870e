// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QStringList>

class QWidget;

namespace heartpost {

// Gives a control or window of the game the role a screen reader reports for it, where Qt's
// own would be a bare filler: a picture that is pressed like a button, a secondary window that
// is a dialog, the high-score rows that make a table.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// The column headers such a table reads out.
void SetAccessibleColumns(QWidget& table, const QStringList& headers);

// A cell of a table set up with SetAccessibleRole(table, QAccessible::Table): the table's
// direct children, each marked with its row and column.
void SetAccessibleCell(QWidget& cell, int row, int column);

// Tells a screen reader what just happened in the game without moving the keyboard: the text
// becomes the description of the line that shows the game's messages, which is announced.
void Announce(QWidget& messageLine, const QString& text);

} // namespace heartpost
