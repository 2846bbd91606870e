// SPDX-License-Identifier: GPL-3.0-or-later
// The game's picture loader on a player's picture file of arbitrary bytes: whatever the
// bytes, the load ends, is bounded to the size asked for, and never reads outside the file.

#include "FuzzSupport.h"
#include "ui/pictures/PictureFileChecks.h"
#include "ui/pictures/PictureFiles.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdlib>
#include <memory>

namespace fuzz = heartpost::fuzz;

namespace {

constexpr QSize kViewBound(320, 240);

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // SVG text needs fonts, which need the application object.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static std::unique_ptr<QGuiApplication> application =
        std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::instance();
    const std::string path = folder.write("picture", data, size);

    const QImage image = heartpost::ReadPictureFile(QString::fromStdString(path), kViewBound);
    HEARTPOST_REQUIRE(image.isNull() || (image.width() <= kViewBound.width() &&
                                         image.height() <= kViewBound.height()));
    // The SVG check reads any bytes at all, whatever reader the loader chose.
    heartpost::SvgIsSelfContained(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
