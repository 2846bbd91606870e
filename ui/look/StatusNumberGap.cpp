// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/StatusNumberGap.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace heartpost {

void KeepNumberBeforeCaption(QLabel& number, QLabel& caption, const QString& widestNumber)
{
    const QFontMetricsF numberMetrics(number.font());
    const QFontMetricsF captionMetrics(caption.font());
    const int gap = static_cast<int>(std::ceil(captionMetrics.horizontalAdvance(QLatin1Char(' '))));
    const int numberRoom =
        std::max(0, number.width() -
                        static_cast<int>(std::ceil(numberMetrics.horizontalAdvance(widestNumber))));
    const int captionRoom = std::max(
        0, caption.width() -
               static_cast<int>(std::ceil(captionMetrics.horizontalAdvance(caption.text()))));
    const int numberIndent = std::min(gap, numberRoom);
    const int captionIndent = std::min(gap - numberIndent, captionRoom);
    // Margins rather than a label's indent, which a top-aligned label would apply downwards
    // too, below a box that has no height to spare.
    number.setAlignment(Qt::AlignRight | Qt::AlignTop);
    number.setContentsMargins(0, 0, numberIndent, 0);
    caption.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption.setContentsMargins(captionIndent, 0, 0, 0);
}

} // namespace heartpost
