// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/PictureFileChecks.h"

#include "content/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <iterator>
#include <optional>

namespace heartpost {

namespace {

// The game's own pictures are compiled in under this prefix.
constexpr char kResourcePrefix[] = ":/";
// No JPEG the game reads has its frame header further in than this: what lies before it is
// metadata, a few segments of at most 64 KB each.
constexpr qint64 kMaxJpegHeaderScan = 16 * 1024 * 1024;
constexpr int kMaxJpegSegments = 4096;

void LimitQtAllocations()
{
    static const bool limited = [] {
        QImageReader::setAllocationLimit(kPictureAllocationLimitMegabytes);
        return true;
    }();
    (void)limited;
}

struct JpegFrame {
    bool progressive = false;
    qint64 pixels = 0;
};

// Finds the frame header of the JPEG on `device` by walking its segments from the start.
std::optional<JpegFrame> ReadJpegFrame(QIODevice& device)
{
    if (!device.seek(0))
        return std::nullopt;
    QByteArray start = device.read(2);
    if (start.size() != 2 || static_cast<unsigned char>(start[0]) != 0xFF ||
        static_cast<unsigned char>(start[1]) != 0xD8)
        return std::nullopt;
    qint64 at = 2;
    for (int segment = 0; segment < kMaxJpegSegments && at < kMaxJpegHeaderScan; ++segment) {
        if (!device.seek(at))
            return std::nullopt;
        const QByteArray head = device.read(4);
        if (head.size() < 2 || static_cast<unsigned char>(head[0]) != 0xFF)
            return std::nullopt;
        const auto marker = static_cast<unsigned char>(head[1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (head.size() < 4 || marker == 0xD9 || marker == 0xDA)
            return std::nullopt;
        const int length =
            (static_cast<unsigned char>(head[2]) << 8) | static_cast<unsigned char>(head[3]);
        // Start of frame: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            const QByteArray frame = device.read(5);
            if (frame.size() < 5)
                return std::nullopt;
            const int height =
                (static_cast<unsigned char>(frame[1]) << 8) | static_cast<unsigned char>(frame[2]);
            const int width =
                (static_cast<unsigned char>(frame[3]) << 8) | static_cast<unsigned char>(frame[4]);
            // Progressive and lossless frames (C2, C3, C6, C7, CA, CB, CE, CF) are decoded whole.
            const bool progressive = marker != 0xC0 && marker != 0xC1 && marker != 0xC5 &&
                                     marker != 0xC9 && marker != 0xCD;
            return JpegFrame{progressive, static_cast<qint64>(width) * height};
        }
        if (length < 2)
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

qint64 Pixels(QSize size)
{
    return static_cast<qint64>(size.width()) * size.height();
}

// The picture formats the game reads: Qt's own readers, and the WebP and TIFF of the image
// format plugins. The plugins' other readers (Apple icons, MNG, Targa, WAP bitmaps) are
// nobody's treasure pictures, and their declared sizes go unchecked here: refused.
bool IsReadFormat(const QByteArray& format)
{
    static const char* const kReadFormats[] = {"bmp", "cur", "gif", "ico",  "jpeg", "jpg",
                                               "pbm", "pgm", "png", "ppm",  "svg",  "svgz",
                                               "xbm", "xpm", "tif", "tiff", "webp"};
    return std::any_of(std::begin(kReadFormats), std::end(kReadFormats),
                       [&format](const char* read) { return format == read; });
}

quint64 Unsigned(const QByteArray& bytes, qsizetype at, int size, bool bigEndian)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : size - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

// The width times the height that a TIFF's first picture (the one Qt reads) declares, from
// its first directory, in classic or BigTIFF form; nothing when either is missing.
std::optional<qint64> DeclaredTiffPixels(QIODevice& device)
{
    if (!device.seek(0))
        return std::nullopt;
    const QByteArray head = device.read(16);
    if (head.size() < 8 || (!head.startsWith("II") && !head.startsWith("MM")))
        return std::nullopt;
    const bool big = head.startsWith("MM");
    const quint64 version = Unsigned(head, 2, 2, big);
    const bool bigTiff = version == 43;
    if (version != 42 && !(bigTiff && head.size() == 16))
        return std::nullopt;
    const quint64 directory = bigTiff ? Unsigned(head, 8, 8, big) : Unsigned(head, 4, 4, big);
    const int countSize = bigTiff ? 8 : 2;
    const int entrySize = bigTiff ? 20 : 12;
    const int valueAt = bigTiff ? 12 : 8;
    if (directory > static_cast<quint64>(device.size()) || !device.seek(directory))
        return std::nullopt;
    const QByteArray countBytes = device.read(countSize);
    if (countBytes.size() < countSize)
        return std::nullopt;
    // A directory holds one entry per tag, in tag order: a few dozen at most.
    const quint64 entries = std::min<quint64>(Unsigned(countBytes, 0, countSize, big), 1024);
    const QByteArray table = device.read(static_cast<qint64>(entries) * entrySize);
    quint64 width = 0;
    quint64 height = 0;
    for (qsizetype at = 0; at + entrySize <= table.size(); at += entrySize) {
        const quint64 tag = Unsigned(table, at, 2, big);
        const quint64 type = Unsigned(table, at + 2, 2, big);
        // SHORT, LONG or (BigTIFF) LONG8, held in the entry itself.
        const int size = type == 3 ? 2 : type == 4 ? 4 : type == 16 ? 8 : 0;
        if ((tag != 256 && tag != 257) || size == 0)
            continue;
        (tag == 256 ? width : height) = Unsigned(table, at + valueAt, size, big);
    }
    if (width == 0 || height == 0)
        return std::nullopt;
    // One side beyond the limit is enough to refuse, and the product of two within it fits.
    const auto limit = static_cast<quint64>(kMaxPicturePixels);
    if (width > limit || height > limit)
        return kMaxPicturePixels + 1;
    return static_cast<qint64>(width * height);
}

// The canvas a WebP declares, from the header of its one picture ("VP8 ", "VP8L") or of its
// extended form ("VP8X", which animations and pictures with transparency use).
std::optional<qint64> DeclaredWebpPixels(QIODevice& device)
{
    if (!device.seek(0))
        return std::nullopt;
    const QByteArray head = device.read(30);
    if (head.size() < 30 || !head.startsWith("RIFF") || head.mid(8, 4) != "WEBP")
        return std::nullopt;
    const QByteArray chunk = head.mid(12, 4);
    quint64 width = 0;
    quint64 height = 0;
    if (chunk == "VP8X") {
        width = Unsigned(head, 24, 3, false) + 1;
        height = Unsigned(head, 27, 3, false) + 1;
    } else if (chunk == "VP8L" && static_cast<unsigned char>(head[20]) == 0x2f) {
        const quint64 bits = Unsigned(head, 21, 4, false);
        width = (bits & 0x3fff) + 1;
        height = ((bits >> 14) & 0x3fff) + 1;
    } else if (chunk == "VP8 " && head.mid(23, 3) == QByteArray("\x9d\x01\x2a", 3)) {
        width = Unsigned(head, 26, 2, false) & 0x3fff;
        height = Unsigned(head, 28, 2, false) & 0x3fff;
    } else {
        return std::nullopt;
    }
    if (width == 0 || height == 0)
        return std::nullopt;
    return static_cast<qint64>(width * height);
}

bool DeclaredSizeAllowed(QIODevice& device, const QByteArray& format)
{
    QImageReader reader(&device, format);
    const QSize declared = reader.size();
    if (declared.isValid() && Pixels(declared) > kMaxPicturePixels)
        return false;
    // A TIFF or a WebP whose header declares no size is not read either.
    if (format == "tiff" || format == "tif") {
        const std::optional<qint64> pixels = DeclaredTiffPixels(device);
        if (!pixels || *pixels > kMaxPicturePixels)
            return false;
    }
    if (format == "webp") {
        const std::optional<qint64> pixels = DeclaredWebpPixels(device);
        if (!pixels || *pixels > kMaxPicturePixels)
            return false;
    }
    if (format == "jpeg" || format == "jpg") {
        // The reader's size comes from the same header; a JPEG with no frame header found is
        // left to the reader, which refuses it.
        if (const std::optional<JpegFrame> frame = ReadJpegFrame(device))
            if (frame->pixels >
                (frame->progressive ? kMaxProgressiveJpegPixels : kMaxPicturePixels))
                return false;
    }
    return device.seek(0);
}

// What Qt's SVG reader makes of an embedded picture: the bytes after the last "base64,".
std::optional<QByteArray> EmbeddedPictureBytes(const QString& reference)
{
    const qsizetype at = reference.lastIndexOf(QLatin1String("base64,"));
    if (at < 0)
        return std::nullopt;
    return QByteArray::fromBase64(reference.mid(at + 7).toLatin1());
}

// The check reads the SVG's bytes as ASCII: an SVG in an encoding that spells ASCII
// otherwise (UTF-16 and UTF-32, with their NUL bytes, or whatever an XML declaration may
// name) would hide its references from it.
bool SpellsAsciiAsItself(const QByteArray& lowered)
{
    if (lowered.contains('\0'))
        return false;
    if (!lowered.trimmed().startsWith("<?xml") && !lowered.startsWith("\xef\xbb\xbf<?xml"))
        return true;
    const qsizetype declarationEnd = lowered.indexOf("?>");
    const qsizetype encoding = lowered.indexOf("encoding");
    if (encoding < 0 || (declarationEnd >= 0 && encoding > declarationEnd))
        return true;
    static const char* const kAsciiEncodings[] = {
        "utf-8", "us-ascii", "ascii", "iso-8859-1", "latin1", "iso-8859-15", "windows-1252"};
    const QByteArray declared = lowered.mid(encoding, declarationEnd - encoding);
    for (const char* name : kAsciiEncodings)
        if (declared.contains(QByteArray("\"") + name + "\"") ||
            declared.contains(QByteArray("'") + name + "'"))
            return true;
    return false;
}

} // namespace

bool SvgIsSelfContained(const QByteArray& svg)
{
    // Every place an SVG can name something: an href attribute of any prefix, a CSS url() or
    // @import, an entity declaration (which could name a file or spell out a reference). Names are
    // matched in any case, and each byte is looked at a bounded number of times.
    const QByteArray text = svg.toLower();
    if (!SpellsAsciiAsItself(text) || text.contains("<!entity") || text.contains("@import"))
        return false;
    const auto skipSpace = [&text](qsizetype at) {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
            ++at;
        return at;
    };
    for (qsizetype at = text.indexOf("url("); at >= 0; at = text.indexOf("url(", at)) {
        at = skipSpace(at + 4);
        if (at < text.size() && (text[at] == '"' || text[at] == '\''))
            at = skipSpace(at + 1);
        // url(#gradient) names a part of the same picture.
        if (at >= text.size() || text[at] != '#')
            return false;
    }
    qint64 embeddedPixels = 0;
    for (qsizetype at = text.indexOf("href"); at >= 0; at = text.indexOf("href", at)) {
        at = skipSpace(at + 4);
        if (at >= text.size() || text[at] != '=')
            continue;
        at = skipSpace(at + 1);
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            return false;
        const qsizetype end = text.indexOf(text[at], at + 1);
        if (end < 0)
            return false;
        const QString reference = QString::fromUtf8(svg.mid(at + 1, end - at - 1)).trimmed();
        at = end + 1;
        if (reference.startsWith(QLatin1Char('#')))
            continue;
        if (!reference.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
            return false;
        const std::optional<QByteArray> bytes = EmbeddedPictureBytes(reference);
        if (!bytes)
            continue; // no picture Qt reads: drawn as nothing
        QBuffer buffer;
        buffer.setData(*bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // An SVG inside an SVG would be read with no such check.
        if (reader.format().startsWith("svg"))
            return false;
        const QSize size = reader.size();
        if (size.isValid())
            embeddedPixels += Pixels(size);
        if (embeddedPixels > kMaxEmbeddedSvgPixels)
            return false;
    }
    return true;
}

std::unique_ptr<QIODevice> OpenCheckedPicture(const QString& name)
{
    LimitQtAllocations();
    if (name.startsWith(QLatin1String(kResourcePrefix))) {
        auto resource = std::make_unique<QFile>(name);
        if (!resource->open(QIODevice::ReadOnly))
            return nullptr;
        return resource;
    }
    FileHandle handle = OpenRegularFile(QFile::encodeName(name).toStdString());
    if (!handle.isOpen())
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(handle.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return nullptr;
    handle.release();

    const QByteArray format = QImageReader::imageFormat(file.get());
    if (!IsReadFormat(format))
        return nullptr;
    if (format.startsWith("svg")) {
        // Compressed SVG cannot be checked without unpacking it whole: a player's is refused.
        if (format == "svgz" || file->peek(2) == QByteArray("\x1f\x8b", 2) ||
            file->size() > kMaxSvgBytes)
            return nullptr;
        const QByteArray svg = file->read(kMaxSvgBytes + 1);
        if (svg.size() > kMaxSvgBytes || !SvgIsSelfContained(svg))
            return nullptr;
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(svg);
        buffer->open(QIODevice::ReadOnly);
        if (!DeclaredSizeAllowed(*buffer, format))
            return nullptr;
        return buffer;
    }
    if (!DeclaredSizeAllowed(*file, format))
        return nullptr;
    return file;
}

} // namespace heartpost
