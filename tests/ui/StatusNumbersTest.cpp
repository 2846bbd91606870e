// SPDX-License-Identifier: GPL-3.0-or-later
// The time left reads "59 sec.", never "59sec.": the minutes and the seconds stand before their
// captions in boxes of fixed size, and a number of two digits once filled its box to the edge.
#include "UiTestSupport.h"
#include "tests/fakes/CaseNames.h"

#include "ui/look/WindowLook.h"
#include "ui/look/ZoomChoice.h"
#include "ui/words/Translations.h"

#include <QAction>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>

#include <cmath>
#include <optional>
#include <ostream>

namespace heartpost::testing {
namespace {

struct StatusNumberCase {
    const char* name;
    const char* language; // the player's, or nullptr for English
    const char* zoomEntry;
    Label number;
    const char* numberBox;
    const char* captionBox;
};

void PrintTo(const StatusNumberCase& shown, std::ostream* out)
{
    *out << shown.name;
}

constexpr StatusNumberCase kCases[] = {
    {"SecondsAt100", nullptr, "zoom100Entry", Label::Seconds, "secondsValue", "secondsCaption"},
    {"MinutesAt100", nullptr, "zoom100Entry", Label::Minutes, "minutesValue", "minutesCaption"},
    {"SecondsAt150", nullptr, "zoom150Entry", Label::Seconds, "secondsValue", "secondsCaption"},
    {"MinutesAt150", nullptr, "zoom150Entry", Label::Minutes, "minutesValue", "minutesCaption"},
    {"SecondsAt200", nullptr, "zoom200Entry", Label::Seconds, "secondsValue", "secondsCaption"},
    // "Sek." nearly fills the box that "sec." was drawn for; "s" is one letter.
    {"GermanSecondsAt100", "de_DE", "zoom100Entry", Label::Seconds, "secondsValue",
     "secondsCaption"},
    {"GermanMinutesAt150", "de_DE", "zoom150Entry", Label::Minutes, "minutesValue",
     "minutesCaption"},
    {"FrenchSecondsAt100", "fr_FR", "zoom100Entry", Label::Seconds, "secondsValue",
     "secondsCaption"},
};

bool Ink(QRgb pixel)
{
    return qGray(pixel) < 96;
}

// The first and last columns of `area` of `image` that hold a dark stroke, or nothing.
std::optional<std::pair<int, int>> InkColumns(const QImage& image, const QRect& area)
{
    int first = area.right() + 1;
    int last = area.left() - 1;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            if (Ink(image.pixel(x, y))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    if (last < first)
        return std::nullopt;
    return std::make_pair(first, last);
}

// How wide `text` is in ink when nothing cuts it.
int InkWidthOfWhole(const QString& text, const QFont& font)
{
    QImage image(600, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(40, 120, text);
    }
    const auto columns = InkColumns(image, image.rect());
    return columns ? columns->second - columns->first + 1 : 0;
}

class StatusNumbers : public GameWindowTest,
                      public ::testing::WithParamInterface<StatusNumberCase> {
protected:
    void SetUp() override
    {
        if (GetParam().language)
            translations.emplace(QLocale(QString::fromLatin1(GetParam().language)));
        GameWindowTest::SetUp();
    }
    void TearDown() override
    {
        GameWindowTest::TearDown();
        translations.reset();
        StoreZoomChoice(ZoomChoice{});
        SetZoomFactor(1.0);
    }

    std::optional<GameTranslations> translations;
};

TEST_P(StatusNumbers, KeepASpacesGapFromTheirCaptionAtEveryValueWithinTheirBoxes)
{
    action(GetParam().zoomEntry)->trigger();
    QApplication::processEvents();
    QWidget* bar = find("statusBar");
    auto* number = find<QLabel>(GetParam().numberBox);
    auto* caption = find<QLabel>(GetParam().captionBox);
    ASSERT_TRUE(bar && number && caption);
    if (translations) {
        ASSERT_TRUE(translations->gameWordsLoaded());
    }
    // A space of the caption's font, as "0 sec." is set in running text.
    const int space =
        static_cast<int>(std::floor(QFontMetricsF(caption->font()).horizontalAdvance(' ')));

    std::optional<int> gapAtZero;
    for (const char* value : {"0", "9", "10", "59"}) {
        SCOPED_TRACE(value);
        // The clock shows the value in the box under test.
        ClockReading reading;
        reading.secondsLeft = std::atoi(value) * (GetParam().number == Label::Minutes ? 60 : 1);
        window->showClock(reading);
        ASSERT_EQ(number->text(), QString::fromLatin1(value));
        const QImage shown = bar->grab().toImage();
        const auto numberInk = InkColumns(shown, number->geometry());
        const auto captionInk = InkColumns(shown, caption->geometry());
        ASSERT_TRUE(numberInk && captionInk);
        // The whole number shows inside its own box, none of it cut off.
        EXPECT_NEAR(numberInk->second - numberInk->first + 1,
                    InkWidthOfWhole(number->text(), number->font()), 1);
        const int gap = captionInk->first - numberInk->second - 1;
        EXPECT_GE(gap, space) << "pixels between the number and its caption";
        if (!gapAtZero)
            gapAtZero = gap;
        // Right-aligned: the same gap whatever the number.
        EXPECT_NEAR(gap, *gapAtZero, 1);
        // And the caption shows whole.
        EXPECT_NEAR(captionInk->second - captionInk->first + 1,
                    InkWidthOfWhole(caption->text(), caption->font()), 1);
    }
    // The boxes stay where the layout puts them.
    EXPECT_EQ(number->geometry().right() + 1, caption->geometry().left());
}

INSTANTIATE_TEST_SUITE_P(TimeLeft, StatusNumbers, ::testing::ValuesIn(kCases), ByCaseName());

} // namespace
} // namespace heartpost::testing
