// SPDX-License-Identifier: GPL-3.0-or-later
// Run by the build: draws the views listed in assets/PreparedViews.h from the game's own
// sources and writes them, as the game reads them, into one file:
//   heartpost_prepare_pictures <file>

#include "assets/PreparedViews.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: heartpost_prepare_pictures <file>\n", stderr);
        return 2;
    }
    // The logo's lettering needs the fonts; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSaveFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    file.write(heartpost::kPreparedPicturesMark, sizeof heartpost::kPreparedPicturesMark);
    for (const heartpost::PreparedView& view : heartpost::kPreparedViews) {
        const QImage image = heartpost::DrawPreparedView(view);
        if (image.isNull() || image.bytesPerLine() != view.width * 4) {
            std::fprintf(stderr, "cannot draw %s at %d x %d\n", view.source, view.width,
                         view.height);
            return 1;
        }
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }
    if (file.size() != heartpost::PreparedPicturesBytes() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
