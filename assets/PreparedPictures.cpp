// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/PreparedPictures.h"

#include <cstring>

// The build's file, as the assembler took it into the program (assets/CMakeLists.txt).
extern "C" const unsigned char heartpost_prepared_views[];
extern "C" const unsigned char heartpost_prepared_views_end[];

namespace heartpost {

namespace {
// The build's file, or nullptr when it does not match the list this program was built with.
const uchar* PreparedFile()
{
    static const uchar* const file = []() -> const uchar* {
        const uchar* data = heartpost_prepared_views;
        if (heartpost_prepared_views_end - data != PreparedPicturesBytes() ||
            std::memcmp(data, kPreparedPicturesMark, sizeof kPreparedPicturesMark) != 0)
            return nullptr;
        return data;
    }();
    return file;
}
} // namespace

QImage PreparedPicture(const QString& source, QSize deviceSize)
{
    const uchar* const file = PreparedFile();
    if (file == nullptr)
        return {};
    std::int64_t offset = sizeof kPreparedPicturesMark;
    for (const PreparedView& view : kPreparedViews) {
        const int rowBytes = view.width * 4;
        if (deviceSize == QSize(view.width, view.height) && source == QLatin1String(view.source)) {
            // Each view starts on a four-byte boundary, as QImage reads its pixels.
            return QImage(file + offset, view.width, view.height, rowBytes, PreparedFormat(view));
        }
        offset += std::int64_t{rowBytes} * view.height;
    }
    return {};
}

} // namespace heartpost
