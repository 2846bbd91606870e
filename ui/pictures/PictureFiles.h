// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace heartpost {

// Reads the picture file `name` into an image, or a null image when it cannot be read.
// With a `bound`, a larger picture is decoded at that size at most, each side on its own:
// every view stretches its picture to its box. A smaller picture keeps its own size.
// Safe to call from any thread: it touches no pixmap and no widget.
QImage ReadPictureFile(const QString& name, std::optional<QSize> bound);

// Whether the picture file `name` can be read, told from a small read of it.
bool PictureFileReadable(const QString& name);

} // namespace heartpost
