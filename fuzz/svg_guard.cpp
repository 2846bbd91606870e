// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG guard on arbitrary bytes, held to what it promises: an SVG it lets through is drawn
// by Qt's SVG reader without opening any file but its own (a library the reader loads, a font
// its text is drawn in aside). Every open call of the process is taken while the picture is
// read and drawn; a file the picture reaches for is not opened, so a name of a pipe cannot
// stop the run, and the run stops with the input kept.

#include "FuzzSupport.h"
#include "tests/fakes/OpenRecorder.h"
#include "ui/pictures/PictureFileChecks.h"
#include "ui/pictures/PictureFiles.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <memory>

HEARTPOST_RECORD_OPENS

namespace fuzz = heartpost::fuzz;
using heartpost::testing::OpenRecorder;

namespace {

constexpr QSize kViewBound(320, 240);
constexpr char kPictureName[] = "picture.svg";

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static std::unique_ptr<QGuiApplication> application =
        std::make_unique<QGuiApplication>(*argc, *argv);
    (void)QImageReader::supportedImageFormats();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::instance();
    const std::string path = folder.write(kPictureName, data, size);
    OpenRecorder::start({kPictureName});
    // Through the game's own loader: the guard, then Qt's reader on what it let through.
    (void)heartpost::ReadPictureFile(QString::fromStdString(path), kViewBound);
    const std::vector<std::string> foreign = OpenRecorder::stop();
    for (const std::string& name : foreign)
        std::fprintf(stderr, "the picture opened another file: %s\n", name.c_str());
    HEARTPOST_REQUIRE(foreign.empty());
    return 0;
}
