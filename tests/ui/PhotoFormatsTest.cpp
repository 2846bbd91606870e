// SPDX-License-Identifier: GPL-3.0-or-later
// WebP and TIFF photographs, as teachers' cameras, phones and scanners make them: listed by the
// picture locator, loaded as treasures by the game's own loader, and held to the same bound
// on the pixels a file may declare as JPEG and PNG, checked before anything is decoded.
#include "UiTestSupport.h"
#include "tests/fakes/CaseNames.h"
#include "tests/ui/BrowserDriving.h"

#include "ui/pictures/PictureFileChecks.h"
#include "ui/pictures/PictureFiles.h"
#include "ui/pictures/QtPicture.h"
#include "ui/windows/PictureLocator.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <cstdlib>
#include <ostream>
#include <string>

namespace heartpost::testing {
namespace {

// A photo whose left half is red and right half blue, so a picture read turned or mirrored
// shows it.
QImage TwoColourPhoto(QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            photo.setPixelColor(x, y, Qt::red);
    return photo;
}

bool Near(const QColor& shown, const QColor& wanted)
{
    return std::abs(shown.red() - wanted.red()) < 40 &&
           std::abs(shown.green() - wanted.green()) < 40 &&
           std::abs(shown.blue() - wanted.blue()) < 40;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
    return bytes;
}

template <typename T> void Put(QByteArray& bytes, T value, bool bigEndian)
{
    char raw[sizeof(T)];
    if (bigEndian)
        qToBigEndian(value, raw);
    else
        qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

// A grey TIFF of one strip whose directory says it is `width` x `height` but which holds the
// pixels of a 4 x 4 picture: all a header needs to ask for gigabytes. `withWidth` false leaves
// the width out.
QByteArray TiffDeclaring(quint32 width, quint32 height, bool bigEndian, bool withWidth = true)
{
    struct Entry {
        quint16 tag;
        quint16 type;
        quint32 value;
    };
    std::vector<Entry> entries;
    if (withWidth)
        entries.push_back({256, 4, width}); // ImageWidth, LONG
    entries.push_back({257, 4, height});    // ImageLength
    entries.push_back({258, 3, 8});         // BitsPerSample
    entries.push_back({259, 3, 1});         // no compression
    entries.push_back({262, 3, 1});         // black is zero
    const quint32 pixelsAt = 8 + 2 + 12 * (static_cast<quint32>(entries.size()) + 3) + 4;
    entries.push_back({273, 4, pixelsAt}); // StripOffsets
    entries.push_back({278, 4, height});   // RowsPerStrip
    entries.push_back({279, 4, 16});       // StripByteCounts
    QByteArray bytes(bigEndian ? "MM" : "II");
    Put<quint16>(bytes, 42, bigEndian);
    Put<quint32>(bytes, 8, bigEndian);
    Put<quint16>(bytes, static_cast<quint16>(entries.size()), bigEndian);
    for (const Entry& entry : entries) {
        Put<quint16>(bytes, entry.tag, bigEndian);
        Put<quint16>(bytes, entry.type, bigEndian);
        Put<quint32>(bytes, 1, bigEndian);
        if (entry.type == 3) { // a SHORT sits in the first two bytes of the value
            Put<quint16>(bytes, static_cast<quint16>(entry.value), bigEndian);
            Put<quint16>(bytes, 0, bigEndian);
        } else {
            Put<quint32>(bytes, entry.value, bigEndian);
        }
    }
    Put<quint32>(bytes, 0, bigEndian); // no next directory
    bytes.append(QByteArray(16, '\x80'));
    return bytes;
}

// The simple lossy WebP that Qt writes, its frame header changed to say `width` x `height`
// (at most 16383 each).
QByteArray LossyWebpDeclaring(quint16 width, quint16 height)
{
    QByteArray bytes = Encoded(TwoColourPhoto({16, 12}), "webp");
    EXPECT_EQ(bytes.mid(12, 4), "VP8 ");
    EXPECT_EQ(bytes.mid(23, 3), QByteArray("\x9d\x01\x2a", 3));
    qToLittleEndian<quint16>(width, bytes.data() + 26);
    qToLittleEndian<quint16>(height, bytes.data() + 28);
    return bytes;
}

// An extended WebP (the form of animations) whose canvas is `width` x `height`, up to 2^24.
QByteArray ExtendedWebpDeclaring(quint32 width, quint32 height)
{
    const QByteArray inner = Encoded(TwoColourPhoto({16, 12}), "webp").mid(12);
    QByteArray chunk("VP8X");
    Put<quint32>(chunk, 10, false);
    Put<quint32>(chunk, 0, false); // no flags
    for (const quint32 side : {width - 1, height - 1})
        for (int byte = 0; byte < 3; ++byte)
            chunk.append(static_cast<char>((side >> (8 * byte)) & 0xFF));
    const QByteArray body = "WEBP" + chunk + inner;
    QByteArray bytes("RIFF");
    Put<quint32>(bytes, static_cast<quint32>(body.size()), false);
    return bytes + body;
}

struct DeclaredCase {
    const char* name;
    const char* file;
    std::function<QByteArray()> bytes;
    bool opened; // whether the checks let the reader at it
};

void PrintTo(const DeclaredCase& declared, std::ostream* out)
{
    *out << declared.name;
}

const DeclaredCase kDeclaredCases[] = {
    {"TiffDeclaring20000Squared", "bomb.tif", [] { return TiffDeclaring(20000, 20000, false); },
     false},
    {"BigEndianTiffDeclaring20000Squared", "bomb.tiff",
     [] { return TiffDeclaring(20000, 20000, true); }, false},
    {"TiffOneRowOverTheLimit", "tall.tif", [] { return TiffDeclaring(10000, 10001, false); },
     false},
    {"TiffDeclaringAWidthOfFourBillion", "wide.tif",
     [] { return TiffDeclaring(0xFFFFFFFFU, 1, false); }, false},
    {"TiffWithNoWidth", "nowidth.tif", [] { return TiffDeclaring(0, 4, false, false); }, false},
    {"TiffAtTheLimit", "limit.tif", [] { return TiffDeclaring(10000, 10000, false); }, true},
    {"SmallTiff", "small.tif", [] { return TiffDeclaring(4, 4, true); }, true},
    {"LossyWebpDeclaring16383Squared", "bomb.webp", [] { return LossyWebpDeclaring(16383, 16383); },
     false},
    {"ExtendedWebpDeclaring16000Squared", "bomb.webp",
     [] { return ExtendedWebpDeclaring(16000, 16000); }, false},
    {"ExtendedWebpOfAnOrdinaryPhoto", "photo.webp", [] { return ExtendedWebpDeclaring(16, 12); },
     true},
    {"WebpCutShortBeforeItsSize", "short.webp",
     [] {
         return Encoded(TwoColourPhoto({16, 12}), "webp").left(24);
     },
     false},
};

class DeclaredSize : public ::testing::TestWithParam<DeclaredCase> {};

TEST_P(DeclaredSize, IsCheckedBeforeTheReaderDecodesAnything)
{
    TempFolder folder;
    const std::string path = folder.write(GetParam().file, GetParam().bytes().toStdString());
    const QString name = QString::fromStdString(path);
    // The checks hand the reader the file, or nothing at all.
    EXPECT_EQ(OpenCheckedPicture(name) != nullptr, GetParam().opened);
    if (!GetParam().opened) {
        EXPECT_TRUE(ReadPictureFile(name, QSize(1024, 768)).isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(PhotoFormats, DeclaredSize, ::testing::ValuesIn(kDeclaredCases),
                         ByCaseName());

TEST(PhotoFormats, TheImageFormatPluginsOtherReadersAreNotUsed)
{
    TempFolder folder;
    // A Targa file of one red pixel: Qt's plugins read it, the game does not.
    QByteArray targa(18, '\0');
    targa[2] = 2; // true colour
    targa[12] = 1;
    targa[14] = 1;
    targa[16] = 24;
    targa.append("\x00\x00\xff", 3);
    const QString name = QString::fromStdString(folder.write("red.tga", targa.toStdString()));
    EXPECT_EQ(OpenCheckedPicture(name), nullptr);
}

// The game and its locator, with photos of each format in its folder.
class PhotosAsTreasures : public GameWindowTest {
protected:
    void writeContent() override
    {
        const QImage photo = TwoColourPhoto({640, 480});
        const std::string webp = folder.write("beach.webp", Encoded(photo, "webp").toStdString());
        const std::string tiff = folder.write("scan.TIF", Encoded(photo, "tiff").toStdString());
        const std::string tif = folder.write("tree.tiff", Encoded(photo, "tiff").toStdString());
        folder.write("notes.txt", "not a picture");
        folder.write("photos.lst", webp + "\r\n" + tiff + "\r\n" + tif + "\r\n");
        folder.write("hpt.ini", "piclist: photos.lst\r\n");
    }
};

TEST_F(PhotosAsTreasures, AListOfWebpAndTiffPhotosLoadsEachAsItsTreasure)
{
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const QPixmap shown = PixmapOf(window->game().treasures().picture(number));
        ASSERT_FALSE(shown.isNull());
        // The photo's own colours, the right way round, not a built-in treasure.
        const QImage image = shown.toImage();
        // (A lossy WebP is near its colours, not on them.)
        EXPECT_TRUE(Near(image.pixelColor(2, image.height() / 2), Qt::red));
        EXPECT_TRUE(Near(image.pixelColor(image.width() - 3, image.height() / 2), Qt::blue));
        // Bounded to the largest view that shows it, as a JPEG photo is.
        EXPECT_LE(shown.width(), 640);
    }
}

TEST_F(PhotosAsTreasures, TheLocatorListsThemInAnyCaseBesideTheOtherPictures)
{
    action("pictureLocatorEntry")->trigger();
    auto* locator = qobject_cast<PictureLocator*>(window->pictureLocator());
    ASSERT_NE(locator, nullptr);
    locator->browser().setFolder(QString::fromStdString(folder.path().string()));
    QApplication::processEvents();
    EXPECT_EQ(Texts(*locator->browser().fileList()),
              (QStringList{"beach.webp", "scan.TIF", "tree.tiff"}));
}

} // namespace
} // namespace heartpost::testing
