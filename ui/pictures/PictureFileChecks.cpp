// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/PictureFileChecks.h"

#include "content/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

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

// An SVG embedded in an SVG may hold another, this many deep at most.
constexpr int kMaxSvgNesting = 4;
constexpr char kGzipMagic[] = "\x1f\x8b";

bool IsGzip(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray(kGzipMagic, 2));
}

// What one SVG and every SVG embedded in it have cost so far.
struct SvgTreeBudget {
    qint64 embeddedPixels = 0;
};

bool SvgTreeIsSelfContained(const QByteArray& svg, int depth, SvgTreeBudget& budget);

// The bytes an embedded picture is drawn from. Qt's SVG reader takes an <image>'s reference as
// a picture of its own when it begins with a lower-case "data", decoding what follows the last
// "base64,"; anything else is a file's name. Only the plain form "data:<type>;base64,<bytes>"
// is taken, where the first comma and the last "base64," agree, so that no reading of the
// address finds other bytes than these.
std::optional<QByteArray> EmbeddedPictureBytes(const QString& reference)
{
    if (!reference.startsWith(QLatin1String("data:")))
        return std::nullopt;
    const qsizetype marker = reference.lastIndexOf(QLatin1String("base64,"));
    const qsizetype comma = reference.indexOf(QLatin1Char(','));
    if (marker < 0 || comma != marker + 6 || reference.at(marker - 1) != QLatin1Char(';'))
        return std::nullopt;
    return QByteArray::fromBase64(reference.mid(marker + 7).toLatin1());
}

// Whether a picture embedded in an SVG keeps within the tree's budget: a compressed SVG is not
// unpacked to be checked, an embedded SVG is checked as its own file is, and every picture in
// the tree counts its pixels, the embedded SVGs' own drawings too.
bool EmbeddedPictureAllowed(const QByteArray& bytes, int depth, SvgTreeBudget& budget)
{
    if (IsGzip(bytes))
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The same choice of reader as the SVG reader's own QImage::fromData.
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return true; // no picture Qt reads: drawn as nothing
    if (format.startsWith("svg")) {
        if (format == "svgz" || depth + 1 > kMaxSvgNesting ||
            !SvgTreeIsSelfContained(bytes, depth + 1, budget))
            return false;
    }
    // Only now that everything inside it is known to be whole may an SVG be read for its size.
    const QSize size = reader.size();
    if (!size.isValid())
        return false;
    budget.embeddedPixels += Pixels(size);
    return budget.embeddedPixels <= kMaxEmbeddedSvgPixels;
}

QStringView LocalName(QStringView qualifiedName)
{
    return qualifiedName.sliced(qualifiedName.lastIndexOf(QLatin1Char(':')) + 1);
}

// Whether a style (an attribute's value or a style sheet) names nothing outside the picture:
// no @import, and every url() a part of the same picture, url(#gradient).
bool StyleStaysInside(QStringView style)
{
    if (style.contains(QLatin1String("@import"), Qt::CaseInsensitive))
        return false;
    for (qsizetype at = style.indexOf(QLatin1String("url("), 0, Qt::CaseInsensitive); at >= 0;
         at = style.indexOf(QLatin1String("url("), at, Qt::CaseInsensitive)) {
        at += 4;
        while (at < style.size() && (style[at].isSpace() || style[at] == QLatin1Char('"') ||
                                     style[at] == QLatin1Char('\'')))
            ++at;
        if (at >= style.size() || style[at] != QLatin1Char('#'))
            return false;
    }
    return true;
}

// Reads the SVG as Qt's SVG reader reads it, with the same XML reader and the same settings,
// so that every attribute is looked at as the reader sees it: character references and the
// XML's own entities decoded, in whatever encoding the file declares.
bool SvgTreeIsSelfContained(const QByteArray& svg, int depth, SvgTreeBudget& budget)
{
    if (IsGzip(svg))
        return false;
    QXmlStreamReader xml(svg);
    xml.setNamespaceProcessing(false);
    int insideStyleSheet = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // A document type of its own can declare entities, which could spell out a
            // reference, and default attributes, which no element shows.
            if (xml.text().contains(QLatin1Char('[')) || !xml.entityDeclarations().isEmpty() ||
                !xml.notationDeclarations().isEmpty())
                return false;
            break;
        case QXmlStreamReader::EntityReference:
            return false; // an entity the reader could not resolve
        case QXmlStreamReader::ProcessingInstruction:
            return false; // <?xml-stylesheet?> has the SVG reader open a style sheet's file
        case QXmlStreamReader::StartElement: {
            const bool image =
                LocalName(xml.name()).compare(QLatin1String("image"), Qt::CaseInsensitive) == 0;
            if (LocalName(xml.name()).compare(QLatin1String("style"), Qt::CaseInsensitive) == 0)
                ++insideStyleSheet;
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                const QStringView value = attribute.value();
                if (!StyleStaysInside(value))
                    return false;
                if (LocalName(attribute.qualifiedName())
                        .compare(QLatin1String("href"), Qt::CaseInsensitive) != 0)
                    continue;
                const QString reference = value.toString().trimmed();
                // To an <image>, a "#part" is a file's name too.
                if (!image && reference.startsWith(QLatin1Char('#')))
                    continue;
                const std::optional<QByteArray> bytes = EmbeddedPictureBytes(reference);
                if (!bytes || !EmbeddedPictureAllowed(*bytes, depth, budget))
                    return false;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (insideStyleSheet > 0 &&
                LocalName(xml.name()).compare(QLatin1String("style"), Qt::CaseInsensitive) == 0)
                --insideStyleSheet;
            break;
        case QXmlStreamReader::Characters:
            if (insideStyleSheet > 0 && !StyleStaysInside(xml.text()))
                return false;
            break;
        default:
            break;
        }
    }
    // What the reader cannot read whole is not shown: it would draw the part before the fault.
    return !xml.hasError();
}

} // namespace

bool SvgIsSelfContained(const QByteArray& svg)
{
    SvgTreeBudget budget;
    return SvgTreeIsSelfContained(svg, 0, budget);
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
