// SPDX-License-Identifier: GPL-3.0-or-later
// The two treasure sets a player meets, as the game shows them in its mailboxes: the built-in
// set, and the children's set that the sample settings file Kids.ini chooses.
#include "UiTestSupport.h"

#include "assets/BuiltInPictures.h"
#include "assets/DrawnPictures.h"
#include "ui/pictures/PictureFileChecks.h"
#include "ui/pictures/QtPicture.h"
#include "ui/widgets/PictureBox.h"

#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace heartpost::testing {
namespace {

const std::filesystem::path kChildrensSample = HEARTPOST_SOURCE_DIR "/assets/kids";
const std::filesystem::path kChildrensQuiz = HEARTPOST_SOURCE_DIR "/assets/content/Kids.qtn";
constexpr int kTreasures = 30;

// A pixel a player sees as part of the drawing rather than the white ground.
bool Drawn(QRgb pixel)
{
    constexpr int kPaper = 235;
    return qRed(pixel) < kPaper || qGreen(pixel) < kPaper || qBlue(pixel) < kPaper;
}

// The smallest rectangle holding every drawn pixel of `image`.
QRect DrawnExtent(const QImage& image)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Drawn(image.pixel(x, y)))
                extent |= QRect(x, y, 1, 1);
    return extent;
}

// What a mailbox cover shows of `picture` on a screen of one device pixel per pixel.
QImage ShownInMailbox(MainWindow& window, PictureBox& cover, const Picture& picture)
{
    // Opened as the game opens a mailbox: covers without their frames, then the picture.
    window.coverBoard();
    window.revealMailbox(1, picture);
    QImage image(cover.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    cover.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// How a picture reads at mailbox size: its main colour (the mean of its drawn pixels) and its
// silhouette (which pixels are drawn), both taken from a render halved in each direction, as
// an eye blurs a small picture.
struct Look {
    double red = 0, green = 0, blue = 0;
    std::vector<bool> silhouette;
};

Look LookOf(const QImage& shown)
{
    const QImage halved =
        shown.scaled(shown.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Look look;
    int drawn = 0;
    for (int y = 0; y < halved.height(); ++y)
        for (int x = 0; x < halved.width(); ++x) {
            const QRgb pixel = halved.pixel(x, y);
            look.silhouette.push_back(Drawn(pixel));
            if (!Drawn(pixel))
                continue;
            ++drawn;
            look.red += qRed(pixel);
            look.green += qGreen(pixel);
            look.blue += qBlue(pixel);
        }
    if (drawn > 0) {
        look.red /= drawn;
        look.green /= drawn;
        look.blue /= drawn;
    }
    return look;
}

// The distance of the two main colours as a share of the colour cube's diagonal, 0 to 1.
double ColourDifference(const Look& a, const Look& b)
{
    return std::hypot(a.red - b.red, a.green - b.green, a.blue - b.blue) /
           std::sqrt(3.0 * 255 * 255);
}

// One less the share of the two silhouettes' pixels that both cover, 0 to 1.
double SilhouetteDifference(const Look& a, const Look& b)
{
    int both = 0;
    int either = 0;
    for (std::size_t i = 0; i < a.silhouette.size() && i < b.silhouette.size(); ++i) {
        both += a.silhouette[i] && b.silhouette[i];
        either += a.silhouette[i] || b.silhouette[i];
    }
    return either ? 1.0 - static_cast<double>(both) / either : 0.0;
}

// Two pictures a player mixes up in a memory game share both their main colour and their
// shape. Below a tenth of the colour cube two main colours are one colour to a child (two reds,
// two pinks), and silhouettes that overlap by more than 70 % are one shape at 82 x 73 (two
// hearts): pictures closer than both are near-duplicates. These limits find hearts that differ
// only in what is drawn on them (an arrow-pierced red heart and a red heart dotted with hearts
// come to 0.06 and 0.27, a pink lace heart and a pink candy heart to 0.02 and 0.28), and pass a
// green apple and a green frog (0.10 and 0.33) or a teddy bear and a sunflower, both brown at
// the middle (0.10 and 0.28).
constexpr double kLeastColourDifference = 0.10;
constexpr double kLeastSilhouetteDifference = 0.30;

// The rules that every set of treasures keeps, at the mailbox's size: each drawing fills at
// least three quarters of the mailbox's shorter side and keeps clear of its own edges (a tip or a
// wing that touches the edge is cut), and no two are near-duplicates.
void ExpectTreasuresTellApart(MainWindow& window, PictureBox& cover, const TreasureSet& set,
                              const std::function<QImage(int number)>& ownSize)
{
    std::vector<Look> looks;
    for (int number = 1; number <= kTreasures; ++number) {
        SCOPED_TRACE("treasure " + std::to_string(number));
        const QImage shown = ShownInMailbox(window, cover, set.picture(number));
        const QRect extent = DrawnExtent(shown);
        const int shorter = std::min(shown.width(), shown.height());
        const int across = shown.width() < shown.height() ? extent.width() : extent.height();
        EXPECT_GE(across * 4, shorter * 3) << across << " of " << shorter << " pixels";
        looks.push_back(LookOf(shown));

        const QImage own = ownSize(number);
        ASSERT_FALSE(own.isNull());
        const QRect drawing = DrawnExtent(own);
        EXPECT_TRUE(own.rect().adjusted(1, 1, -1, -1).contains(drawing))
            << "runs into its edge: drawn over " << drawing.x() << "," << drawing.y() << " "
            << drawing.width() << "x" << drawing.height() << " of " << own.width() << "x"
            << own.height();
    }
    for (int a = 0; a < kTreasures; ++a)
        for (int b = a + 1; b < kTreasures; ++b) {
            const double colour = ColourDifference(looks[a], looks[b]);
            const double shape = SilhouetteDifference(looks[a], looks[b]);
            EXPECT_FALSE(colour < kLeastColourDifference && shape < kLeastSilhouetteDifference)
                << "treasures " << a + 1 << " and " << b + 1 << " look alike: colour " << colour
                << ", silhouette " << shape;
        }
}

PictureBox& Cover(MainWindow& window)
{
    auto* cover = window.findChild<PictureBox*>(QStringLiteral("mailbox1"));
    EXPECT_NE(cover, nullptr);
    return *cover;
}

class BuiltInTreasures : public GameWindowTest {};

TEST_F(BuiltInTreasures, FillTheirMailboxesAndNoTwoLookAlike)
{
    ExpectTreasuresTellApart(*window, Cover(*window), window->game().treasures(), [](int number) {
        const QString source = BuiltInTreasurePath(number);
        return DrawVectorPicture(source, QImageReader(source).size());
    });
}

// The words on a picture stay English in every language the windows speak.
TEST(BuiltInTreasurePictures, CarryNoWords)
{
    for (int number = 1; number <= kTreasures; ++number) {
        QFile file(BuiltInTreasurePath(number));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("<text")) << "treasure " << number;
    }
}

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The children's sample as a new player's play folder holds it, with Kids.ini taken as the
// game's settings file.
class ChildrensTreasures : public GameWindowTest {
protected:
    void writeContent() override
    {
        folder.write("hpt.ini", ReadWhole(kChildrensSample / "Kids.ini"));
        folder.write("Kids.lst", ReadWhole(kChildrensSample / "Kids.lst"));
        folder.write("Kids.qtn", ReadWhole(kChildrensQuiz));
        std::filesystem::copy(kChildrensSample / "kids-pictures", folder.path() / "kids-pictures");
    }

    // The picture files the list names, picture 1 first.
    std::vector<std::string> listed() const
    {
        std::vector<std::string> paths;
        std::istringstream lines(ReadWhole(kChildrensSample / "Kids.lst"));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            paths.push_back(line);
        }
        return paths;
    }
};

TEST_F(ChildrensTreasures, TheSampleSettingsLoadTheChildrensQuizAndAllThirtyPictures)
{
    EXPECT_EQ(state().questionFile, "Kids.qtn");
    EXPECT_EQ(state().treasureListFile, "Kids.lst");
    const std::vector<std::string> paths = listed();
    ASSERT_EQ(paths.size(), static_cast<std::size_t>(kTreasures));
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
    const TreasureSet& set = window->game().treasures();
    for (int number = 1; number <= kTreasures; ++number) {
        SCOPED_TRACE(paths[number - 1]);
        const QImage loaded = PixmapOf(set.picture(number)).toImage();
        // The game reads a picture at no more than the size its largest view shows.
        QImageReader reader(QString::fromStdString(paths[number - 1]));
        ASSERT_FALSE(loaded.isNull());
        reader.setScaledSize(loaded.size());
        const QImage file = reader.read();
        ASSERT_FALSE(file.isNull());
        EXPECT_TRUE(loaded.convertToFormat(QImage::Format_ARGB32) ==
                    file.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST_F(ChildrensTreasures, FillTheirMailboxesAndNoTwoLookAlike)
{
    const std::vector<std::string> paths = listed();
    ASSERT_EQ(paths.size(), static_cast<std::size_t>(kTreasures));
    ExpectTreasuresTellApart(*window, Cover(*window), window->game().treasures(),
                             [&paths](int number) {
                                 return QImageReader(QString::fromStdString(paths[number - 1]))
                                     .read()
                                     .convertToFormat(QImage::Format_RGB32);
                             });
}

// The elements a plain drawing is made of. Each picture of the sample is such a drawing, so
// it passes the game's guard on any player's machine and shows the same everywhere: no
// lettering (which needs fonts), no picture inside the picture, nothing named by reference.
const std::set<QString> kPlainShapes = {"svg",  "g",       "rect",     "circle", "ellipse",
                                        "path", "polygon", "polyline", "line"};

TEST(ChildrensPictureFiles, AreSelfContainedPlainShapesNearFourByThree)
{
    int pictures = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(kChildrensSample / "kids-pictures")) {
        SCOPED_TRACE(entry.path().filename().string());
        ++pictures;
        QFile file(QString::fromStdString(entry.path().string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        EXPECT_TRUE(SvgIsSelfContained(svg));
        EXPECT_TRUE(svg.left(200).contains("SPDX-License-Identifier: GPL-3.0-or-later"));
        QXmlStreamReader xml(svg);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                EXPECT_EQ(kPlainShapes.count(xml.name().toString()), 1u)
                    << xml.name().toString().toStdString();
            }
            EXPECT_FALSE(xml.isDTD());
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        const QSize size = QImageReader(QString::fromStdString(entry.path().string())).size();
        ASSERT_FALSE(size.isEmpty());
        const double shape = static_cast<double>(size.width()) / size.height();
        EXPECT_NEAR(shape, 4.0 / 3.0, 0.1);
    }
    EXPECT_EQ(pictures, kTreasures);
}

} // namespace
} // namespace heartpost::testing
