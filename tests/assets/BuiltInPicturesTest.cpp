// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/BuiltInPictures.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace heartpost {
namespace {

constexpr int kMailboxes = 20;
constexpr int kMailboxesPerRow = 5;
constexpr int kTwipsPerPixel = 15;
constexpr QRgb kWhite = 0xFFFFFFFF;

struct PictureCase {
    std::string name;
    QString path;
    QSize size;
};

std::ostream& operator<<(std::ostream& out, const PictureCase& c)
{
    return out << c.name;
}

std::vector<PictureCase> AllBuiltInPictures()
{
    std::vector<PictureCase> cases = {
        {"board", kBoardPicturePath, {640, 480}},
        {"logo", kLogoPicturePath, {263, 100}},
        {"empty", kEmptyPicturePath, {63, 70}},
    };
    // Every treasure is drawn at 4:3, the shape that fills a mailbox.
    for (int number = 1; number <= 30; ++number)
        cases.push_back(
            {"treasure" + std::to_string(number), BuiltInTreasurePath(number), {200, 150}});
    return cases;
}

QImage ReadPicture(const QString& path)
{
    QImageReader reader(path);
    return reader.read();
}

class BuiltInPicture : public ::testing::TestWithParam<PictureCase> {};

// The window stretches every picture over a cover or a found slot; a see-through pixel would
// let the mailbox drawing underneath show through a treasure.
TEST_P(BuiltInPicture, LoadsFromItsResourceAtItsOwnSizeWithNoSeeThroughPixel)
{
    const PictureCase& c = GetParam();
    ASSERT_TRUE(QFile::exists(c.path)) << "not compiled into the program: " << c.path.toStdString();

    QImageReader reader(c.path);
    EXPECT_EQ(reader.size(), c.size);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), c.size);

    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                FAIL() << "see-through pixel at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(AllThirtyThree, BuiltInPicture, ::testing::ValuesIn(AllBuiltInPictures()),
                         [](const auto& info) { return info.param.name; });

TEST(BuiltInPictures, NoTreasureNumberOutsideOneToThirtyHasAPath)
{
    EXPECT_TRUE(BuiltInTreasurePath(0).isEmpty());
    EXPECT_TRUE(BuiltInTreasurePath(31).isEmpty());
    EXPECT_EQ(BuiltInTreasurePath(7), ":/heartpost/treasures/treasure07.svg");
}

TEST(EmptyPicture, IsWhiteEverywhere)
{
    const QImage image = ReadPicture(kEmptyPicturePath);
    ASSERT_FALSE(image.isNull());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                FAIL() << "not white at " << x << "," << y;
}

QImage IconAt(int size)
{
    QImageReader reader(BuiltInIconPath(size));
    reader.setScaledSize(QSize(size, size));
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// The colours of the board's mailboxes (assets/board.svg), which the icon repeats.
constexpr QRgb kMailboxRed = qRgb(0xE8, 0x41, 0x4F);
constexpr QRgb kDoorCream = qRgb(0xFF, 0xF4, 0xE8);
constexpr QRgb kFlagHeart = qRgb(0xFF, 0x2D, 0x55);

constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon is its shape on a transparent ground at every size the desktop asks for: the
// corners, outside the mailbox, are clear, and the mailbox itself is solid.
TEST(Icon, IsTheMailboxOnATransparentGroundAtEverySizeTheDesktopUses)
{
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage image = IconAt(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size - 1, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 3, size * 3 / 5)), 255) << "the box's front";
    }
}

// The drawn pixels that touch the clear ground (or the image's edge): the icon's outline.
std::vector<QPoint> OutlinePixels(const QImage& image)
{
    const auto drawn = [&image](int x, int y) {
        return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) >= 128;
    };
    std::vector<QPoint> outline;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (drawn(x, y) &&
                (!drawn(x - 1, y) || !drawn(x + 1, y) || !drawn(x, y - 1) || !drawn(x, y + 1)))
                outline.push_back({x, y});
    return outline;
}

double Luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

// The contrast ratio of two colours as the web's accessibility guidelines reckon it, 1 to 21.
double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A task bar may be light or dark. The icon's outline stands out from both, all round: a
// near-black edge melts into a dark panel (#2A2A2A comes to 1.1 on this one) and a white one
// into a light panel. 1.6 is about where a shape still reads at a glance.
TEST(Icon, ItsOutlineStandsOutOnALightAndOnADarkPanel)
{
    constexpr double kLeastContrast = 1.6;
    const QRgb panels[] = {qRgb(0xF2, 0xF2, 0xF2), qRgb(0x20, 0x20, 0x24)};
    for (const int size : kIconSizes) {
        const QImage image = IconAt(size);
        const std::vector<QPoint> outline = OutlinePixels(image);
        ASSERT_FALSE(outline.empty());
        for (const QRgb panel : panels) {
            SCOPED_TRACE(std::to_string(size) + " on " + QColor(panel).name().toStdString());
            std::size_t faint = 0;
            for (const QPoint& p : outline)
                faint += Contrast(image.pixel(p) | 0xFF000000u, panel) < kLeastContrast;
            // Each pixel is judged by its own colour: a smoothed curve's half-covered pixels are
            // that colour, thinned.
            EXPECT_EQ(faint, 0u) << faint << " faint of " << outline.size();
        }
    }
}

// One drawing, no strays: every drawn pixel joins the mailbox through its neighbours, so no
// dot of colour stands apart at the top or under the box.
TEST(Icon, EveryDrawnPixelBelongsToTheOneDrawing)
{
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage image = IconAt(size);
        std::vector<bool> seen(static_cast<std::size_t>(size * size), false);
        const auto drawn = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < size && y < size && qAlpha(image.pixel(x, y)) > 0;
        };
        int pieces = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                if (!drawn(x, y) || seen[static_cast<std::size_t>(y * size + x)])
                    continue;
                ++pieces;
                std::vector<QPoint> todo = {{x, y}};
                seen[static_cast<std::size_t>(y * size + x)] = true;
                while (!todo.empty()) {
                    const QPoint p = todo.back();
                    todo.pop_back();
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = p.x() + dx;
                            const int ny = p.y() + dy;
                            if (drawn(nx, ny) && !seen[static_cast<std::size_t>(ny * size + nx)]) {
                                seen[static_cast<std::size_t>(ny * size + nx)] = true;
                                todo.push_back({nx, ny});
                            }
                        }
                }
            }
        EXPECT_EQ(pieces, 1);
    }
}

// At the small sizes each drawing is set on its own pixel grid: up to 32 every pixel is whole
// (solid or clear), and at 48 only the arch and the heart's curves are smoothed. Each is the
// board's mailbox in the board's colours: red box, cream door, the heart flag.
TEST(Icon, TheSmallSizesAreTheBoardsMailboxDrawnOnThePixelGrid)
{
    for (const int size : kHandTunedIconSizes) {
        SCOPED_TRACE(size);
        EXPECT_NE(BuiltInIconPath(size), QString::fromLatin1(kIconPicturePath));
        QImageReader own(BuiltInIconPath(size));
        EXPECT_EQ(own.size(), QSize(size, size));
        const QImage image = IconAt(size);
        int partial = 0;
        int drawn = 0;
        std::map<QRgb, int> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                drawn += qAlpha(pixel) > 0;
                partial += qAlpha(pixel) > 0 && qAlpha(pixel) < 255;
                ++colours[pixel];
            }
        if (size <= 32)
            EXPECT_EQ(partial, 0);
        else
            EXPECT_LT(partial * 8, drawn) << partial << " soft of " << drawn;
        // The red box is the largest part; the door and the flag are there, the flag at least
        // a heart of 3 by 3 even at 16.
        EXPECT_GT(colours[kMailboxRed] * 6, drawn);
        EXPECT_GT(colours[kDoorCream] * 10, drawn);
        EXPECT_GE(colours[kFlagHeart], 9);
    }
    // Drawn from the vector, 16 pixels are soft all round: the reason for a drawing of its own.
    QImageReader vector{QString::fromLatin1(kIconPicturePath)};
    vector.setScaledSize(QSize(16, 16));
    const QImage blurred = vector.read().convertToFormat(QImage::Format_ARGB32);
    int soft = 0;
    int drawn = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            drawn += qAlpha(blurred.pixel(x, y)) > 0;
            soft += qAlpha(blurred.pixel(x, y)) > 0 && qAlpha(blurred.pixel(x, y)) < 255;
        }
    EXPECT_GT(soft * 10, drawn);
}

// The logo's word reads as set on its ribbon: the lettering's middle is the ribbon's middle.
// The ribbon is the pale yellow band; the lettering, the dark red inside it.
TEST(Logo, TheWordStandsInTheMiddleOfItsRibbon)
{
    const QImage logo = ReadPicture(kLogoPicturePath).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(logo.isNull());
    const auto ribbon = [](QRgb pixel) {
        return qRed(pixel) > 240 && qGreen(pixel) > 200 && qBlue(pixel) > 110 && qBlue(pixel) < 170;
    };
    const auto lettering = [](QRgb pixel) {
        return qRed(pixel) > 100 && qRed(pixel) - qGreen(pixel) > 80 && qGreen(pixel) < 80;
    };
    // The rows where the ribbon runs the furthest: its band, without the forked ends.
    int longest = 0;
    QRect band;
    for (int y = 0; y < logo.height(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < logo.width(); ++x)
            if (ribbon(logo.pixel(x, y))) {
                first = first < 0 ? x : first;
                last = x;
            }
        if (first < 0)
            continue;
        if (last - first > longest) {
            longest = last - first;
            band = QRect(QPoint(first, y), QPoint(last, y));
        } else if (last - first == longest) {
            band |= QRect(QPoint(first, y), QPoint(last, y));
        }
    }
    ASSERT_GT(longest, logo.width() / 2);
    QRect word;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (lettering(logo.pixel(x, y)) && ribbon(logo.pixel(band.left() + 2, y)))
                word |= QRect(x, y, 1, 1);
    ASSERT_GT(word.width(), longest / 3) << "no lettering found on the ribbon";
    const double ribbonMiddle = (band.left() + band.right()) / 2.0;
    const double wordMiddle = (word.left() + word.right()) / 2.0;
    EXPECT_NEAR(wordMiddle, ribbonMiddle, 1.5);
}

// --- The board against the main window's layout -------------------------------------------

// Mailbox i is the letter A + i, in row i / 5 and column i % 5.
QChar Letter(int mailbox)
{
    return QChar('A' + mailbox);
}

// The pixel box each mailbox is drawn in, inclusive ranges turned into QRects.
QRect PixelBox(int mailbox)
{
    const std::array<std::array<int, 2>, 5> columns = {
        {{1, 75}, {80, 154}, {158, 233}, {237, 311}, {318, 392}}};
    const std::array<std::array<int, 2>, 4> rows = {{{2, 67}, {80, 145}, {155, 220}, {234, 299}}};
    const auto& column = columns[mailbox % kMailboxesPerRow];
    const auto& row = rows[mailbox / kMailboxesPerRow];
    return QRect(QPoint(column[0], row[0]), QPoint(column[1], row[1]));
}

// The invisible mailbox cover that the window lays over mailbox i, from its twips.
QRect Cover(int mailbox)
{
    struct Twips {
        int left, top, width, height;
    };
    const std::array<Twips, kMailboxes> covers = {{
        {-60, -15, 1260, 1095},   {1170, -15, 1230, 1095},  {2340, -15, 1230, 1095},
        {3525, -15, 1230, 1095},  {4740, -15, 1230, 1095},  {-45, 1185, 1230, 1095},
        {1155, 1185, 1230, 1095}, {2370, 1185, 1230, 1095}, {3525, 1185, 1230, 1095},
        {4740, 1185, 1230, 1095}, {0, 2295, 1230, 1095},    {1200, 2295, 1230, 1095},
        {2400, 2295, 1230, 1095}, {3540, 2295, 1230, 1095}, {4755, 2295, 1230, 1095},
        {15, 3450, 1230, 1095},   {1185, 3450, 1230, 1095}, {2355, 3450, 1230, 1095},
        {3555, 3450, 1230, 1095}, {4755, 3450, 1230, 1095},
    }};
    const Twips& t = covers[mailbox];
    return QRect(t.left / kTwipsPerPixel, t.top / kTwipsPerPixel, t.width / kTwipsPerPixel,
                 t.height / kTwipsPerPixel);
}

// The covers of neighbouring mailboxes overlap by a few pixels, and which lies on top is the
// window's business. So a drawn pixel opens its own mailbox only if no other cover reaches it.
std::vector<int> CoversAt(QPoint pixel)
{
    std::vector<int> hit;
    for (int mailbox = 0; mailbox < kMailboxes; ++mailbox)
        if (Cover(mailbox).contains(pixel))
            hit.push_back(mailbox);
    return hit;
}

int BoxAt(QPoint pixel)
{
    for (int mailbox = 0; mailbox < kMailboxes; ++mailbox)
        if (PixelBox(mailbox).contains(pixel))
            return mailbox;
    return -1;
}

TEST(Board, IsWhiteOutsideTheMailboxesAndEveryDrawnPixelOpensItsOwnMailbox)
{
    const QImage board = ReadPicture(kBoardPicturePath);
    ASSERT_EQ(board.size(), QSize(640, 480));

    std::array<int, kMailboxes> drawnPixels{};
    int strayPixels = 0;
    std::map<int, QPoint> misplaced; // mailbox -> first pixel another cover also reaches
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (board.pixel(x, y) == kWhite)
                continue;
            const QPoint pixel(x, y);
            const int mailbox = BoxAt(pixel);
            if (mailbox < 0) {
                if (strayPixels++ == 0)
                    ADD_FAILURE() << "drawn outside every mailbox box at " << x << "," << y;
                continue;
            }
            ++drawnPixels[mailbox];
            if (CoversAt(pixel) != std::vector<int>{mailbox})
                misplaced.emplace(mailbox, pixel);
        }
    }
    EXPECT_EQ(strayPixels, 0);
    for (const auto& [mailbox, pixel] : misplaced)
        ADD_FAILURE() << "mailbox " << Letter(mailbox).toLatin1() << " is drawn at " << pixel.x()
                      << "," << pixel.y() << ", which is not under its own cover alone";

    // A mailbox is far more than a few stray pixels: its box, post and letter.
    constexpr int kLeastDrawing = 1000;
    for (int mailbox = 0; mailbox < kMailboxes; ++mailbox)
        EXPECT_GT(drawnPixels[mailbox], kLeastDrawing) << Letter(mailbox).toLatin1();
}

// The text of each "letter-X" element of the board, read from the SVG itself.
std::map<QString, QString> LetterTexts()
{
    QFile file(kBoardPicturePath);
    std::map<QString, QString> texts;
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("text"))
            continue;
        const QString id = xml.attributes().value("id").toString();
        if (id.startsWith("letter-"))
            texts[id] = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return texts;
}

// The letter a player reads on a mailbox is the letter that opens it, and a click on that
// letter lands on that mailbox's cover only.
TEST(Board, EachMailboxCarriesItsOwnLetterInsideItsBoxAndCover)
{
    QSvgRenderer renderer{QString(kBoardPicturePath)};
    ASSERT_TRUE(renderer.isValid());
    const std::map<QString, QString> texts = LetterTexts();

    for (int mailbox = 0; mailbox < kMailboxes; ++mailbox) {
        const QString letter = Letter(mailbox);
        const QString id = "letter-" + letter;
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(renderer.elementExists(id));
        ASSERT_EQ(texts.count(id), 1u);
        EXPECT_EQ(texts.at(id).toStdString(), letter.toStdString());

        const QRectF bounds =
            renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
        EXPECT_FALSE(bounds.isEmpty());
        const QRectF box = QRectF(PixelBox(mailbox));
        EXPECT_TRUE(box.contains(bounds)) << "letter at " << bounds.x() << "," << bounds.y() << " "
                                          << bounds.width() << "x" << bounds.height();
        EXPECT_TRUE(QRectF(Cover(mailbox)).contains(bounds));
        for (int other = 0; other < kMailboxes; ++other) {
            if (other == mailbox)
                continue;
            EXPECT_FALSE(QRectF(Cover(other)).intersects(bounds))
                << "reaches the cover of " << Letter(other).toLatin1();
        }
    }
}

// The covers hold their whole boxes but one: M's cover starts two pixels inside M's box, and
// those two columns lie under L's cover. The board leaves them white (see above).
TEST(Board, EveryCoverHoldsItsWholeBoxExceptTwoColumnsOfM)
{
    constexpr int kM = 12;
    constexpr int kL = 11;
    for (int mailbox = 0; mailbox < kMailboxes; ++mailbox) {
        SCOPED_TRACE(Letter(mailbox).toLatin1());
        const QRect box = PixelBox(mailbox);
        if (mailbox != kM) {
            EXPECT_TRUE(Cover(mailbox).contains(box));
            continue;
        }
        const QRect leftColumns(box.left(), box.top(), 2, box.height());
        EXPECT_TRUE(Cover(mailbox).contains(box.adjusted(2, 0, 0, 0)));
        EXPECT_FALSE(Cover(mailbox).intersects(leftColumns));
        EXPECT_TRUE(Cover(kL).contains(leftColumns));
    }
}

} // namespace
} // namespace heartpost
