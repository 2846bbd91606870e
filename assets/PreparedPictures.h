// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assets/PreparedViews.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace heartpost {

// The view of `source` prepared at `deviceSize`, or a null image when none is. The image
// reads the program's own copy, so making one costs nothing; a picture painted over it
// makes a copy of its own first.
QImage PreparedPicture(const QString& source, QSize deviceSize);

} // namespace heartpost
