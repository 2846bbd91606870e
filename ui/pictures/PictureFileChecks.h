// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

namespace heartpost {

// The most pixels a picture file may declare: a larger one is refused before any of it is
// decoded, whatever size it would be shown at.
inline constexpr qint64 kMaxPicturePixels = 100'000'000;
// A progressive JPEG is held whole while it is decoded, however small it is shown: about
// three bytes a pixel, so its limit is lower.
inline constexpr qint64 kMaxProgressiveJpegPixels = 16'000'000;
// All the pictures embedded in one SVG together; each is held whole while the SVG is shown.
inline constexpr qint64 kMaxEmbeddedSvgPixels = 16'000'000;
// An SVG is read whole to be checked, so its text is bounded.
inline constexpr qint64 kMaxSvgBytes = 16 * 1024 * 1024;
// What Qt's image readers may allocate for one picture: four bytes for each pixel allowed.
inline constexpr int kPictureAllocationLimitMegabytes =
    static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024));

// Opens the picture file `name` for a QImageReader, or nothing when it is not to be read. The
// game's own pictures (Qt resources) open as they are. A player's file must be a regular file,
// checked on the descriptor opened without waiting (a pipe, a device, a folder or a symlink
// loop is a file that cannot be read); it must declare no more pixels than its format's
// limit; and an SVG must be whole in itself: an SVG that refers to anything but a picture
// embedded as "data:" (another file, itself, a web address) is refused, as is one whose
// embedded pictures are an SVG or too large together.
// Safe to call from any thread.
std::unique_ptr<QIODevice> OpenCheckedPicture(const QString& name);

// Whether the SVG text `svg` stays within itself, as above, read as Qt's SVG reader reads it:
// every attribute and style sheet after the XML's character references are decoded; no
// entity declaration, no processing instruction, nothing the XML reader finds broken; an
// <image> names only a picture embedded as lower-case "data:...;base64,", never a file; an
// embedded SVG is checked the same way, and the pictures of the whole tree share one budget
// of pixels. A compressed SVG, at the top or embedded, is refused.
bool SvgIsSelfContained(const QByteArray& svg);

} // namespace heartpost
