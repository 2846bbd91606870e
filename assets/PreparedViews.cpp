// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/PreparedViews.h"

#include "assets/DrawnPictures.h"

namespace heartpost {

QImage::Format PreparedFormat(const PreparedView& view)
{
    return view.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

// An icon is drawn from its width alone, so a view that is not opaque must be square. The size
// test turns any mismatch, and a drawing that failed, into a null image.
QImage DrawPreparedView(const PreparedView& view)
{
    const QString source = QString::fromLatin1(view.source);
    const QImage drawn = view.opaque ? DrawVectorPicture(source, QSize(view.width, view.height))
                                     : DrawIconPicture(view.width);
    if (drawn.size() != QSize(view.width, view.height))
        return {};
    return drawn.convertToFormat(PreparedFormat(view));
}

} // namespace heartpost
