// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files and help files made to crash, freeze or exhaust the game: each is loaded in a
// fresh process (picture_load_probe), which must end within its time with no more than 100 MB
// more memory than it began with, and the picture is refused or shown as its case says. A
// fresh process rather than a fork: a child forked from this one, whose Qt thread pool has
// already started threads, waits for ever on threads it does not have.

#include "fakes/TempFolder.h"
#include "tests/fakes/CaseNames.h"
#include "tests/ui/PictureProbe.h"
#include "ui/pictures/PictureFileChecks.h"
#include "ui/pictures/PictureFiles.h"
#include "ui/windows/HelpWindow.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

// These values are the exit codes of the probe's "picture" mode and must stay equal to them. The
// probe's other codes, 3 for opening a foreign file and 64 for a wrong call, match no outcome and
// so fail a case.
enum Outcome { Refused = 0, Shown = 1, TooMuchMemory = 2 };

// One row of the table: files to make and the exit code the probe must end with. A case that
// expects Refused fails just as surely when the picture is shown as when it takes too much memory.
struct PictureCase {
    const char* name;
    // Makes the files of the case in `folder` and returns the picture's path.
    std::function<std::string(const TempFolder& folder)> make;
    Outcome expected;
};

// GoogleTest finds this overload by the type of its argument when it prints a parameter. Without
// it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const PictureCase& picture, std::ostream* out)
{
    *out << picture.name;
}

class HostilePicture : public ::testing::TestWithParam<PictureCase> {};

// The files are made here, but only their path goes to the probe, so this process never reads the
// picture itself. The folder must live until the probe has ended.
TEST_P(HostilePicture, LoadsWithoutACrashAFreezeOrAHundredMegabytes)
{
    TempFolder folder;
    const std::string path = GetParam().make(folder);
    const ProbeEnd end = RunProbe({QStringLiteral("picture"), QString::fromStdString(path)});
    // A probe that did not finish has no exit code worth comparing, so the test stops here and
    // shows what it printed.
    ASSERT_TRUE(end.finished) << "crashed or frozen: " << end.output.toStdString();
    EXPECT_EQ(end.exitCode, GetParam().expected)
        << "0: refused, 1: shown, 2: more than 100 MB more memory";
}

// One colour packs into a small file, yet 5000 by 5000 pixels at four bytes each take 100,000,000
// bytes once decoded. That is just under the limit of 102,400 kilobytes for one copy, and two
// copies are over it.
std::string BigPng(const TempFolder& folder)
{
    return WriteBytes(folder, "big.png", Encoded(OneColour({5000, 5000}), "png"));
}

const PictureCase kPictureCases[] = {
    {"SvgNamingItself",
     [](const TempFolder& folder) {
         // The relative name leads back to the file being read, so a reader that followed it would
         // load the same drawing again without end.
         return folder.write("self.svg", Svg(ImageElement("self.svg")));
     },
     Refused},
    {"SvgNamingItselfByFullPath",
     [](const TempFolder& folder) {
         return folder.write("self.svg", Svg(ImageElement(folder.file("self.svg"))));
     },
     Refused},
    {"TwoSvgsNamingEachOther",
     [](const TempFolder& folder) {
         // Neither file names itself, so the circle shows only after a second step; comparing a
         // reference with the file's own name would miss it.
         folder.write("b.svg", Svg(ImageElement("a.svg")));
         return folder.write("a.svg", Svg(ImageElement("b.svg")));
     },
     Refused},
    {"Pipe", [](const TempFolder& folder) { return MakePipe(folder, "pipe.png"); }, Refused},
    {"SymlinkToAPipe",
     [](const TempFolder& folder) {
         // Opening a pipe for reading waits until someone opens it for writing, which nobody does
         // here. The link hides the pipe behind an ordinary name, so the kind of file must be
         // judged after following the link.
         MakePipe(folder, "pipe.png");
         fs::create_symlink(folder.file("pipe.png"), folder.file("link.png"));
         return folder.file("link.png");
     },
     Refused},
    {"SvgNamingAPipe",
     [](const TempFolder& folder) {
         // The drawing itself is an ordinary file. The pipe would only be opened by whoever
         // follows the reference inside it.
         MakePipe(folder, "pipe.png");
         return folder.write("pipe.svg", Svg(ImageElement("pipe.png")));
     },
     Refused},
    {"SymlinkLoop",
     [](const TempFolder& folder) {
         // A link may be made before its target exists, so it can point at itself. The system
         // gives up on such a path with an error instead of opening anything.
         fs::create_symlink(folder.file("loop.png"), folder.file("loop.png"));
         return folder.file("loop.png");
     },
     Refused},
    {"Folder",
     [](const TempFolder& folder) {
         // The name ends like a picture's, so only the kind of file tells the folder apart.
         fs::create_directory(folder.path() / "folder.png");
         return folder.file("folder.png");
     },
     Refused},
    {"EndlessDevice", [](const TempFolder&) { return std::string("/dev/zero"); }, Refused},
    {"ProgressiveJpegDeclaring45000Squared",
     [](const TempFolder& folder) {
         // 45000 by 45000 is 2,025,000,000 pixels, about 8.1 GB at four bytes each, declared by a
         // file that need not hold that much data.
         return WriteBytes(folder, "bomb.jpg", ProgressiveJpegDeclaring(45000, 45000));
     },
     Refused},
    {"ProgressiveJpegOverItsLimit",
     [](const TempFolder& folder) {
         // A progressive JPEG arrives in several passes, and its decoder keeps the coefficients of
         // the whole picture between them. Memory thus follows the declared size, here 25 million
         // pixels, even when the result is to be shrunk.
         return WriteBytes(folder, "large.jpg", ProgressiveJpegDeclaring(5000, 5000));
     },
     Refused},
    {"SmallProgressiveJpeg",
     [](const TempFolder& folder) {
         // The counterpart of the two cases above: being progressive is no reason for refusal,
         // only the size is.
         return WriteBytes(folder, "small.jpg", Encoded(OneColour({64, 48}), "jpeg", true));
     },
     Shown},
    {"SvgNamingAHugePngThirtyTimes",
     [](const TempFolder& folder) {
         // The file lies on disk once but is named thirty times. Decoded separately for each
         // mention it would take about 3 GB.
         BigPng(folder);
         std::string images;
         for (int i = 0; i < 30; ++i)
             images += ImageElement("big.png");
         return folder.write("many.svg", Svg(images));
     },
     Refused},
    {"SvgEmbeddingAHugePngThirtyTimes",
     [](const TempFolder& folder) {
         // The same load without a second file: the bitmap travels inside the drawing as base64,
         // so a check that looked only for outside references would let it through.
         const std::string embedded =
             "data:image/png;base64," +
             Encoded(OneColour({5000, 5000}), "png").toBase64().toStdString();
         std::string images;
         for (int i = 0; i < 30; ++i)
             images += ImageElement(embedded);
         return folder.write("many.svg", Svg(images));
     },
     Refused},
    {"SvgEmbeddingAnSvg",
     [](const TempFolder& folder) {
         // The inner drawing names the outer file, but base64 hides that name from a search of the
         // outer text. Refusing an embedded SVG as such avoids having to unpack it.
         const std::string inner =
             QByteArray::fromStdString(Svg(ImageElement("outer.svg"))).toBase64().toStdString();
         return folder.write("outer.svg", Svg(ImageElement("data:image/svg+xml;base64," + inner)));
     },
     Refused},
    {"SvgNamingAWebAddressInAStyle",
     [](const TempFolder& folder) {
         // Here the reference stands in a paint value and not in an href, so looking at links
         // alone would not find it.
         return folder.write("styled.svg", Svg("<rect fill='url(http://example.org/x.svg#g)' "
                                               "width='5' height='5'/>"));
     },
     Refused},
    {"SvgSpellingAReferenceWithAnEntity",
     [](const TempFolder& folder) {
         // The file's name stands only in the entity's declaration. The link reads "&e;" until the
         // XML reader expands it to self.svg.
         return folder.write("entity.svg",
                             "<!DOCTYPE svg [<!ENTITY e 'self.svg'>]>" + Svg(ImageElement("&e;")));
     },
     Refused},
    {"SvgEmbeddingASmallPng",
     [](const TempFolder& folder) {
         // The counterpart of the huge embedded bitmaps: embedding a small one is allowed and must
         // still be shown.
         const std::string embedded = "data:image/png;base64," +
                                      Encoded(OneColour({20, 10}), "png").toBase64().toStdString();
         return folder.write("small.svg", Svg(ImageElement(embedded)));
     },
     Shown},
    {"SvgWhosePartsUseEachOther",
     [](const TempFolder& folder) {
         // Groups a and b use each other and c uses itself. These references stay within the
         // document, so the drawing is not refused, and drawing it must come to an end in spite of
         // the circles.
         return folder.write("use.svg", Svg("<defs><g id='a'><use xlink:href='#b'/></g>"
                                            "<g id='b'><use xlink:href='#a'/></g></defs>"
                                            "<g id='c'><use xlink:href='#c'/></g>"
                                            "<use xlink:href='#a'/>"));
     },
     Shown},
    {"SvgWithAGradientOfItsOwn",
     [](const TempFolder& folder) {
         // Shows that url() and href pass when they begin with "#", that is, when they point into
         // the same document.
         return folder.write(
             "gradient.svg",
             Svg("<defs><linearGradient id='g'><stop offset='0' stop-color='blue'/>"
                 "</linearGradient></defs><rect fill='url(#g)' width='50' height='50'/>"
                 "<use xlink:href='#g'/>"));
     },
     Shown},
};

INSTANTIATE_TEST_SUITE_P(PictureFault, HostilePicture, ::testing::ValuesIn(kPictureCases),
                         ByCaseName());

TEST(PictureFault, TheJpegBombDeclaresTheSizeItIsMadeFor)
{
    // Shows that the bomb is refused for what it declares, not for being broken.
    QByteArray bytes = ProgressiveJpegDeclaring(45000, 45000);
    QBuffer buffer(&bytes);
    // The buffer reads the byte array in place, so the array has to outlive it. Asking the reader
    // for the size decodes no pixels, which keeps this case cheap enough to run without a probe.
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(QImageReader(&buffer).size(), QSize(45000, 45000));
}

// Calls the check on bytes directly, with no file and no probe, since nothing is decoded here.
TEST(PictureFault, AWholeSvgPassesItsCheckAndOneNamingAFileDoesNot)
{
    EXPECT_TRUE(SvgIsSelfContained(QByteArray::fromStdString(Svg(""))));
    EXPECT_FALSE(SvgIsSelfContained(QByteArray::fromStdString(Svg(ImageElement("x.png")))));
    // Capital letters, spaces around the equals sign and double quotes must not hide the
    // reference.
    EXPECT_FALSE(SvgIsSelfContained(
        QByteArray::fromStdString(Svg("<image HREF = \"file:///etc/passwd\"/>"))));
    // A style sheet can load a file with no attribute involved at all.
    EXPECT_FALSE(
        SvgIsSelfContained(QByteArray::fromStdString(Svg("<style>@import 'other.css';</style>"))));
    // The XML reader reads UTF-16 and the encodings a declaration names; the check does not.
    const QString wide = QString::fromStdString(Svg(ImageElement("x.png")));
    // Each UTF-16 unit takes two bytes, hence the doubled length. The plain letters are then
    // parted by zero bytes, and a search for "href" byte by byte would find nothing.
    EXPECT_FALSE(SvgIsSelfContained(
        QByteArray(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2)));
    // The drawing is the empty one that passed above, so the declared encoding is the only ground
    // for refusal. The next check repeats it with UTF-8 and passes.
    EXPECT_FALSE(SvgIsSelfContained(
        QByteArray::fromStdString("<?xml version='1.0' encoding='IBM037'?>" + Svg(""))));
    EXPECT_TRUE(SvgIsSelfContained(
        QByteArray::fromStdString("<?xml version='1.0' encoding='UTF-8'?>" + Svg(""))));
    // A quote never closed: the check ends at once rather than scanning on for ever.
    EXPECT_FALSE(SvgIsSelfContained(QByteArray::fromStdString(Svg("<image href='x.png/>"))));
}

// Unlike a picture case, this one returns no path: the probe gets the folder and looks for the
// text in "shown", which is either the page's own or the message for a help file that was refused.
struct HelpCase {
    const char* name;
    std::function<void(const TempFolder& folder)> make;
    const char* shown;
};

void PrintTo(const HelpCase& help, std::ostream* out)
{
    *out << help.name;
}

class HostileHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HostileHelp, OpensWithoutACrashAFreezeOrAHundredMegabytes)
{
    TempFolder folder;
    GetParam().make(folder);
    // The probe makes this folder its current one before it opens the help, so the cases can name
    // their files without a path.
    const ProbeEnd end = RunProbe({QStringLiteral("help"), QString::fromStdString(folder.file("")),
                                   QString::fromUtf8(GetParam().shown)});
    ASSERT_TRUE(end.finished) << "crashed or frozen: " << end.output.toStdString();
    EXPECT_EQ(end.exitCode, 0) << "1: the help does not show the text, 2: too much memory";
}

const HelpCase kHelpCases[] = {
    {"Pipe", [](const TempFolder& folder) { MakePipe(folder, "hpt.hlp"); }, "could not be found"},
    {"SparseFileOfThreeGigabytes",
     [](const TempFolder& folder) {
         const std::string path = folder.write("hpt.hlp", "<p>start</p>");
         // Growing the file writes no data, so it takes hardly any disk space, but reading it
         // whole would yield 3 GB of mostly zeros. The ull suffix matters: 3,221,225,472 does not
         // fit in a 32-bit int.
         fs::resize_file(path, 3ull * 1024 * 1024 * 1024);
     },
     "could not be found"},
    {"PageWithASelfNamingSvgAndAPipeAsPictures",
     [](const TempFolder& folder) {
         // The page itself is sound and its text must appear, although each of its three pictures
         // and its style sheet leads to something that would recurse, block or never end.
         folder.write("self.svg", Svg(ImageElement("self.svg")));
         MakePipe(folder, "pipe.png");
         fs::create_symlink("/dev/zero", folder.file("zero.png"));
         folder.write("hpt.hlp", "<html><body><p>Help text</p><img src='self.svg'>"
                                 "<img src='pipe.png'><img src='zero.png'>"
                                 "<link rel='stylesheet' href='pipe.png'></body></html>");
     },
     "Help text"},
};

INSTANTIATE_TEST_SUITE_P(PictureFault, HostileHelp, ::testing::ValuesIn(kHelpCases), ByCaseName());

// The counterpart of the cases above: an ordinary picture next to the help file must still be
// loaded.
TEST(PictureFault, TheHelpStillShowsAPictureBesideIt)
{
    TempFolder folder(true);
    WriteBytes(folder, "dot.png", Encoded(OneColour({20, 10}), "png"));
    folder.write("hpt.hlp", "<html><body><p>Help text</p><img src='dot.png'></body></html>");
    HelpWindow help("Heartpost", nullptr);
    help.showContents();
    // Asks the document for the picture by the name the page uses, so the window need not be shown
    // or painted.
    const QVariant picture =
        help.browser()->document()->resource(QTextDocument::ImageResource, QUrl("dot.png"));
    // The exact size matters, since a picture the help could not read would not measure 20 by 10.
    EXPECT_EQ(qvariant_cast<QImage>(picture).size(), QSize(20, 10));
}

} // namespace
} // namespace heartpost::testing
