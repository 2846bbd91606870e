// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/words/GameText.h"

#include <QStringDecoder>

#include <array>

namespace heartpost {

namespace {

constexpr unsigned char kFirstWindowsExtra = 0x80;
constexpr unsigned char kLastWindowsExtra = 0x9F;

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five codes it leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their Latin-1 control characters, as Windows does.
constexpr std::array<char16_t, 32> kWindowsExtras = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t FromWindows1252(unsigned char byte)
{
    if (byte >= kFirstWindowsExtra && byte <= kLastWindowsExtra)
        return kWindowsExtras[byte - kFirstWindowsExtra];
    return byte;
}

} // namespace

QString DisplayText(const std::string& bytes)
{
    // Stateless, so a text that stops inside a character counts as not UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text.append(QChar(FromWindows1252(static_cast<unsigned char>(byte))));
    return text;
}

std::string StoredText(const QString& typed)
{
    return typed.toUtf8().toStdString();
}

QString WithLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString LiteralForButton(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

std::optional<int> Windows1252Code(char32_t character)
{
    if (character < kFirstWindowsExtra || (character > kLastWindowsExtra && character <= 0xFF))
        return static_cast<int>(character);
    for (std::size_t i = 0; i < kWindowsExtras.size(); ++i)
        if (kWindowsExtras[i] == character)
            return static_cast<int>(kFirstWindowsExtra + i);
    return std::nullopt;
}

} // namespace heartpost
