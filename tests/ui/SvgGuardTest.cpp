// SPDX-License-Identifier: GPL-3.0-or-later
// SVG pictures that reach past the SVG guard by the way the SVG reader reads them: character
// references spelling out an embedded SVG, an embedded SVG inside an embedded SVG, a "DATA:"
// the reader takes for a file's name. Each is loaded the four ways the game loads a player's
// picture (a picture file, the settings file's logo, a treasure list's picture, a picture in
// the help) in a process of its own, which must end, refuse it, stay under 100 MB more memory
// and open no file the picture names. And every SVG the guard lets through is drawn without
// opening any file but itself.

#include "fakes/TempFolder.h"
#include "tests/fakes/CaseNames.h"
#include "tests/ui/PictureProbe.h"
#include "ui/pictures/PictureFileChecks.h"

#include <QByteArray>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include <sys/stat.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

std::string Base64(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toBase64().toStdString();
}

std::string EmbeddedSvg(const std::string& svg)
{
    return "data:image/svg+xml;base64," + Base64(svg);
}

// An SVG whose only picture is a pipe beside it: drawn, it would wait in the pipe's open for
// ever.
std::string SvgNamingAPipe(const TempFolder& folder)
{
    MakePipe(folder, "pipe.png");
    return Svg(ImageElement("pipe.png"));
}

uint32_t Crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray LittleEndian(uint32_t value)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

// `bytes` as a gzip file: its header, the deflate stream of zlib's, its check and length.
QByteArray Gzipped(const QByteArray& bytes)
{
    const QByteArray zlib = qCompress(bytes, 9).mid(4); // Qt puts the length before the stream
    return QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10) + zlib.mid(2, zlib.size() - 6) +
           LittleEndian(Crc32(bytes)) + LittleEndian(static_cast<uint32_t>(bytes.size()));
}

// A PNG of 9000 x 9000 grey pixels, 81 megabytes drawn and a few hundred kilobytes packed.
const QByteArray& HugeGreyPng()
{
    static const QByteArray png = [] {
        QImage grey(9000, 9000, QImage::Format_Grayscale8);
        grey.fill(0x80);
        return Encoded(grey, "png");
    }();
    return png;
}

struct HostileSvg {
    const char* name;
    // Makes the files the SVG reaches for in `folder` and returns the SVG's text.
    std::function<std::string(const TempFolder& folder)> make;
};

void PrintTo(const HostileSvg& svg, std::ostream* out)
{
    *out << svg.name;
}

const HostileSvg kHostileSvgs[] = {
    {"CommaAsACharacterReference",
     [](const TempFolder& folder) {
         return Svg(
             ImageElement("data:image/svg+xml;base64&#44;" + Base64(SvgNamingAPipe(folder))));
     }},
    {"Base64LetterAsAReference",
     [](const TempFolder& folder) {
         const std::string encoded = Base64(SvgNamingAPipe(folder));
         EXPECT_EQ(encoded.front(), 'P'); // "<s" begins "PH"
         return Svg(ImageElement("data:image/svg+xml;base64,&#80;" + encoded.substr(1)));
     }},
    {"CapitalisedScheme",
     [](const TempFolder& folder) {
         // The reader takes "DATA:image/png;base64,AAAA" for a file in the folder "DATA:image".
         fs::create_directory(folder.path() / "DATA:image");
         MakePipe(folder, "DATA:image/png;base64,AAAA");
         return Svg(ImageElement("DATA:image/png;base64,AAAA"));
     }},
    {"PipeThreeSvgsDeep",
     [](const TempFolder& folder) {
         return Svg(
             ImageElement(EmbeddedSvg(Svg(ImageElement(EmbeddedSvg(SvgNamingAPipe(folder)))))));
     }},
    {"GzipSvgInsideData",
     [](const TempFolder&) {
         std::string rects;
         for (int i = 0; i < 200'000; ++i)
             rects += "<rect width='9000' height='9000' fill='red'/>";
         const QByteArray packed =
             Gzipped(QByteArray::fromStdString("<svg xmlns='http://www.w3.org/2000/svg' "
                                               "width='9000' height='9000'>" +
                                               rects + "</svg>"));
         return Svg(ImageElement("data:image/svg+xml;base64," + packed.toBase64().toStdString()));
     }},
    {"ThreeHugePngsBehindReferences",
     [](const TempFolder&) {
         std::string images;
         for (int i = 0; i < 3; ++i)
             images += ImageElement("data:image/png;base64&#44;" +
                                    HugeGreyPng().toBase64().toStdString());
         return Svg(images);
     }},
    {"HugePngInsideAnEmbeddedSvg",
     [](const TempFolder&) {
         return Svg(ImageElement(EmbeddedSvg(Svg(
             ImageElement("data:image/png;base64," + HugeGreyPng().toBase64().toStdString())))));
     }},
    {"ImageNamingAPartOfItself",
     [](const TempFolder& folder) {
         // To an <image>, "#part" is the name of a file.
         MakePipe(folder, "#part");
         return Svg(ImageElement("#part"));
     }},
    {"StyleSheetNamingAPipe",
     [](const TempFolder& folder) {
         MakePipe(folder, "pipe.css");
         return "<?xml-stylesheet type=\"text/css\" href=\"pipe.css\"?>" + Svg("");
     }},
};

enum class Use { Picture, Logo, Treasure, HelpPicture };

const char* NameOf(Use use)
{
    switch (use) {
    case Use::Picture:
        return "Picture";
    case Use::Logo:
        return "Logo";
    case Use::Treasure:
        return "Treasure";
    case Use::HelpPicture:
        return "HelpPicture";
    }
    return "?";
}

void PrintTo(Use use, std::ostream* out)
{
    *out << NameOf(use);
}

class HostileSvgInUse : public ::testing::TestWithParam<std::tuple<HostileSvg, Use>> {};

TEST_P(HostileSvgInUse, RefusedUnfrozenSmallAndAlone)
{
    const auto& [svg, use] = GetParam();
    TempFolder folder;
    folder.write("hostile.svg", svg.make(folder));
    const QString where = QString::fromStdString(folder.path().string());
    QStringList arguments;
    switch (use) {
    case Use::Picture:
        arguments = {"picture", QString::fromStdString(folder.file("hostile.svg"))};
        break;
    case Use::Logo:
        folder.write("hpt.ini", "gametitle: Hostile\r\nlogo: hostile.svg\r\n");
        arguments = {"logo", QString::fromStdString(folder.file("hpt.ini")), "hostile.svg"};
        break;
    case Use::Treasure:
        folder.write("hostile.lst", "hostile.svg\r\n");
        arguments = {"treasure", QString::fromStdString(folder.file("hostile.lst")), "hostile.svg"};
        break;
    case Use::HelpPicture:
        folder.write("hpt.hlp",
                     "<html><body><p>Help text</p><img src='hostile.svg'></body></html>");
        arguments = {"help-picture", where, "hostile.svg"};
        break;
    }
    const ProbeEnd end = RunProbe(arguments, where);
    ASSERT_TRUE(end.finished) << "crashed or frozen: " << end.output.toStdString();
    EXPECT_EQ(end.exitCode, 0) << "1: shown, 2: more than 100 MB more memory, 3: opened "
                               << "another file\n"
                               << end.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(SvgGuard, HostileSvgInUse,
                         ::testing::Combine(::testing::ValuesIn(kHostileSvgs),
                                            ::testing::Values(Use::Picture, Use::Logo,
                                                              Use::Treasure, Use::HelpPicture)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    NameOf(std::get<1>(info.param));
                         });

// SVGs the guard lets through, with every kind of reference the guard takes.
struct WholeSvg {
    const char* name;
    std::string text;
};

void PrintTo(const WholeSvg& svg, std::ostream* out)
{
    *out << svg.name;
}

std::string SmallPngData()
{
    return "data:image/png;base64," + Encoded(OneColour({20, 10}), "png").toBase64().toStdString();
}

const WholeSvg kWholeSvgs[] = {
    {"Plain", Svg("")},
    {"EmbeddedPng", Svg(ImageElement(SmallPngData()))},
    {"EmbeddedPngWithSpacesAround", Svg(ImageElement("  " + SmallPngData() + "\n"))},
    {"EmbeddedSvgEmbeddingAPng", Svg(ImageElement(EmbeddedSvg(Svg(ImageElement(SmallPngData())))))},
    {"GradientAndUse",
     Svg("<defs><linearGradient id='g'><stop offset='0' stop-color='blue'/></linearGradient>"
         "<g id='a'><rect width='5' height='5'/></g></defs>"
         "<rect style='fill:url(#g)' width='50' height='50'/><use xlink:href='#a'/>")},
    {"StyleSheet", Svg("<style>rect { fill: url( '#g' ) }</style><rect width='9' height='9'/>")},
    {"Text", Svg("<text x='10' y='50' font-family='sans-serif' font-size='30'>Heartpost</text>")},
    {"CharacterReferencesInText", Svg("<text x='1' y='40'>&#72;&#x65;art &amp; post</text>")},
    {"PublicDocumentType",
     "<?xml version='1.0' encoding='UTF-8'?><!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
     "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">" +
         Svg("")},
};

class WholeSvgDrawn : public ::testing::TestWithParam<WholeSvg> {};

TEST_P(WholeSvgDrawn, IsShownAndOpensNoFileButItself)
{
    TempFolder folder;
    const std::string path = folder.write("whole.svg", GetParam().text);
    ASSERT_TRUE(SvgIsSelfContained(QByteArray::fromStdString(GetParam().text)));
    const ProbeEnd end = RunProbe({"picture", QString::fromStdString(path)},
                                  QString::fromStdString(folder.path().string()));
    ASSERT_TRUE(end.finished) << "crashed or frozen: " << end.output.toStdString();
    EXPECT_EQ(end.exitCode, 1) << "0: refused, 2: more than 100 MB more memory, 3: opened "
                               << "another file\n"
                               << end.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(SvgGuard, WholeSvgDrawn, ::testing::ValuesIn(kWholeSvgs), ByCaseName());

TEST(SvgGuard, ReadsTheReferencesAsTheXmlSpellsThem)
{
    struct Case {
        const char* name;
        std::string svg;
        bool whole;
    };
    const std::string png = SmallPngData();
    const Case cases[] = {
        {"file behind a character reference", Svg(ImageElement("&#120;.png")), false},
        {"colon of data as a reference",
         Svg(ImageElement("data&#58;image/png;base64," + png.substr(22))), true},
        {"scheme in capitals", Svg(ImageElement("Data:image/png;base64," + png.substr(22))), false},
        {"no base64 marker", Svg(ImageElement("data:image/png,abc")), false},
        {"two base64 markers", Svg(ImageElement("data:a;base64,x;base64," + png.substr(22))),
         false},
        {"entity declared", "<!DOCTYPE svg [<!ENTITY e 'x'>]>" + Svg("<text>&e;</text>"), false},
        {"default attribute declared",
         "<!DOCTYPE svg [<!ATTLIST image xlink:href CDATA 'x.png'>]>" + Svg("<image/>"), false},
        {"href with another prefix", Svg("<image width='9' height='9' svg:href='x.png'/>"), false},
        {"url behind a reference", Svg("<rect fill='&#117;rl(x.svg#g)'/>"), false},
        {"import in a style sheet", Svg("<style>@im&#112;ort 'x.css';</style>"), false},
        {"broken XML", Svg("<g>"), false},
        {"embedded svg broken", Svg(ImageElement(EmbeddedSvg("<svg><g></svg>"))), false},
        {"seven svgs deep",
         [] {
             std::string svg = Svg("");
             for (int i = 0; i < 7; ++i)
                 svg = Svg(ImageElement(EmbeddedSvg(svg)));
             return svg;
         }(),
         false},
        {"two svgs deep", Svg(ImageElement(EmbeddedSvg(Svg(ImageElement(EmbeddedSvg(Svg(""))))))),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SvgIsSelfContained(QByteArray::fromStdString(c.svg)), c.whole);
    }
}

} // namespace
} // namespace heartpost::testing
