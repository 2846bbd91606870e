// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;

namespace heartpost {

// The minutes and the seconds left stand before their captions ("59 sec."), each number in a
// box of the layout's fixed size that a two-digit number nearly fills. The number is drawn
// right-aligned in its box, so it keeps one gap from its caption at every value, and the gap
// is a space of the caption's font: taken from what is left of the number's box beside its
// widest value, and the rest as an indent of the caption within its own box. Neither box
// moves, and neither text is cut. Asked again whenever the fonts change with the zoom.
void KeepNumberBeforeCaption(QLabel& number, QLabel& caption, const QString& widestNumber);

} // namespace heartpost
