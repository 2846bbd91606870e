// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"

#include "ui/look/WindowLook.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/HighScoreWindow.h"
#include "ui/windows/OptionsWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace heartpost::testing {
namespace {

// A desktop theme of light text on dark grounds, as a dark desktop gives every program.
QPalette DarkDesktop()
{
    QPalette dark;
    const QColor ground(0x35, 0x35, 0x35);
    const QColor field(0x2A, 0x2A, 0x2A);
    const QColor text(0xEE, 0xEE, 0xEE);
    // The Disabled group keeps what a default palette gives it. TextsOf passes over disabled
    // widgets, so those colours are not measured.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, ground);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, field);
        dark.setColor(group, QPalette::AlternateBase, ground);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, ground);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::ToolTipBase, field);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return dark;
}

// Relative luminance, from 0 for black to 1 for white: the channels are turned back from their
// gamma-coded values to linear light, then weighted, green most and blue least. The weights add up
// to 1.
double Luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The contrast of two colours as the accessibility guidelines measure it, 1 to 21.
double Contrast(const QColor& one, const QColor& other)
{
    // For DarkDesktop's text on its window ground, 0xEE comes out near 0.855 and 0x35 near 0.036,
    // so the contrast is 0.905 / 0.086, about 10.6.
    const double a = Luminance(one);
    const double b = Luminance(other);
    // The lighter colour is divided by the darker whichever way round they are passed, so the
    // result is at least 1. The 0.05 keeps the divisor above zero for black: white on black gives
    // 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour a widget's text is drawn on: its own fill where it has one, else the fill of
// the nearest widget beneath it that paints its ground.
QColor GroundOf(const QWidget& widget, QPalette::ColorRole ownRole)
{
    // A role other than Window means the control fills its own shape, as a line edit does with
    // Base, so its parents are not searched.
    if (ownRole != QPalette::Window)
        return widget.palette().color(ownRole);
    // The search starts at the widget itself and ends at a window at the latest. The role is asked
    // of the widget found, which may paint its ground with something other than Window.
    for (const QWidget* w = &widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return widget.palette().color(QPalette::Window);
}

struct TextOnGround {
    QString widget;
    QColor text;
    QColor ground;
};

// Every text on show in a window, with its colour and the colour beneath it.
std::vector<TextOnGround> TextsOf(const QWidget& window)
{
    std::vector<TextOnGround> texts;
    const auto add = [&](const QWidget& widget, QPalette::ColorRole text,
                         QPalette::ColorRole ground) {
        // The object name may be empty, so the class name goes with it to tell the widgets apart
        // in a failure message.
        texts.push_back({widget.objectName() + QLatin1Char(' ') +
                             QString::fromLatin1(widget.metaObject()->className()),
                         widget.palette().color(text), GroundOf(widget, ground)});
    };
    // findChildren goes down through every level and also returns what lies in dialogs parented to
    // this window; the window() test leaves those out. isVisibleTo skips the panels hidden within
    // the window.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A control that is switched off may be dim, as the guidelines allow.
        if (widget->window() != &window || !widget->isVisibleTo(&window) || !widget->isEnabled())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().trimmed().isEmpty())
                add(*widget, QPalette::WindowText, QPalette::Window);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (button->text().trimmed().isEmpty())
                continue;
            // A push button is measured on its own face; check boxes, radio buttons and the rest
            // are measured on the ground behind them.
            if (qobject_cast<const QPushButton*>(widget))
                add(*widget, QPalette::ButtonText, QPalette::Button);
            else
                add(*widget, QPalette::WindowText, QPalette::Window);
        } else if (qobject_cast<const QGroupBox*>(widget) ||
                   qobject_cast<const QMenuBar*>(widget)) {
            add(*widget, QPalette::WindowText, QPalette::Window);
        } else if (qobject_cast<const QComboBox*>(widget)) {
            add(*widget, QPalette::ButtonText, QPalette::Button);
        } else if (qobject_cast<const QLineEdit*>(widget) ||
                   qobject_cast<const QAbstractItemView*>(widget) ||
                   qobject_cast<const QTextEdit*>(widget)) {
            add(*widget, QPalette::Text, QPalette::Base);
        }
    }
    return texts;
}

// The game started on a dark desktop: every window it opens from there.
class DarkDesktopWindows : public GameWindowTest {
protected:
    void SetUp() override
    {
        // The application palette is shared by the whole test program, so the present one is kept
        // for TearDown. The dark one is set before the base set-up, so that the game starts under
        // it.
        lightDesktop_ = QApplication::palette();
        QApplication::setPalette(DarkDesktop());
        GameWindowTest::SetUp();
    }
    void TearDown() override
    {
        GameWindowTest::TearDown();
        QApplication::setPalette(lightDesktop_);
    }

    void expectReadable(const QWidget* window)
    {
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->objectName().toStdString());
        const std::vector<TextOnGround> texts = TextsOf(*window);
        // With no texts found, the loop below would pass without measuring anything.
        EXPECT_FALSE(texts.empty());
        for (const TextOnGround& text : texts) {
            SCOPED_TRACE(text.widget.toStdString());
            // 4.5 to 1 is the least that WCAG level AA accepts for text of normal size.
            EXPECT_GE(Contrast(text.text, text.ground), 4.5)
                << text.text.name().toStdString() << " on " << text.ground.name().toStdString();
        }
    }

    // Every text of the window is in a proportional face.
    void expectProportional(const QWidget* window)
    {
        // QFontInfo describes the face actually found for a font, not the one asked for, so a
        // fixed-pitch substitute fails here too.
        ASSERT_NE(window, nullptr);
        for (const QWidget* widget : window->findChildren<QWidget*>())
            EXPECT_FALSE(QFontInfo(widget->font()).fixedPitch())
                << widget->objectName().toStdString() << " in "
                << QFontInfo(widget->font()).family().toStdString();
    }

private:
    QPalette lightDesktop_;
};

TEST_F(DarkDesktopWindows, TheMainWindowsTextsReadOnTheirGroundsDuringAQuestion)
{
    ClickButton(button("beginButton"));
    // TextsOf skips hidden widgets, so the question and its answers must be on show before the
    // window is measured.
    ASSERT_TRUE(WaitUntil([&] { return find("answerPanel")->isVisible(); }));
    ASSERT_TRUE(find("question")->isVisible());
    expectReadable(window.get());
    expectProportional(window.get());
}

TEST_F(DarkDesktopWindows, EveryWindowOfTheMenusReadsOnItsGround)
{
    checkEachMenuWindow([this](QWidget* opened) {
        expectReadable(opened);
        expectProportional(opened);
    });
}

TEST(DefaultFont, AFixedPitchDesktopFontGivesWayToTheProportionalFaceTheSetUpInstalls)
{
    const QFont desktop = QApplication::font();
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setPointSizeF(9.5);
    QApplication::setFont(fixed);
    // Were Liberation Mono not installed, a proportional substitute could stand in for it and the
    // checks below would prove nothing.
    ASSERT_TRUE(QFontInfo(QApplication::font()).fixedPitch());

    UseProportionalDefaultFont();
    const QFont chosen = QApplication::font();
    EXPECT_FALSE(QFontInfo(chosen).fixedPitch());
    EXPECT_EQ(QFontInfo(chosen).family(), QString::fromLatin1(kProportionalFallbackFamily));
    // Only the face is replaced: the size set above, 9.5 points, has to carry over.
    EXPECT_DOUBLE_EQ(chosen.pointSizeF(), 9.5);

    // A proportional desktop font is the player's choice and stays.
    QFont own(QStringLiteral("Liberation Serif"));
    QApplication::setFont(own);
    UseProportionalDefaultFont();
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Serif"));
    QApplication::setFont(desktop);
}

TEST(GameFonts, TheWindowsFontIsTheNamedFaceTheSetUpInstalls)
{
    EXPECT_EQ(QFontInfo(GameFont(kWindowFontPoints)).family(),
              QString::fromLatin1(kGameFontFamily));
    EXPECT_FALSE(QFontInfo(GameFont(kWindowFontPoints, true)).fixedPitch());
}

} // namespace
} // namespace heartpost::testing
