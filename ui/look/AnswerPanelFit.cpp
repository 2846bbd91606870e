// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/AnswerPanelFit.h"

#include "ui/look/MainWindowLayout.h"
#include "ui/words/GameText.h"

#include <QFontMetrics>
#include <QWidget>

#include <cmath>

namespace heartpost {
using namespace main_window_layout;

namespace {

// The answer buttons' 2-pixel border, and a little air so that no text touches it.
constexpr int kButtonBorderPixels = 2;
constexpr int kButtonAirPixels = 4;
// The measures remembered, a few quizzes' worth, forgotten together when there are more.
constexpr std::size_t kRememberedTexts = 20'000;

// A word too long for a line is not broken: it runs past both sides of the label, so the
// text fits only when its widest line does too.
bool Fits(const QFont& font, const QString& text, QSize label)
{
    const QRect room(0, 0, label.width(), QWIDGETSIZE_MAX);
    const QRect used =
        QFontMetrics(font).boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, text);
    return used.height() <= label.height() && used.width() <= label.width();
}

} // namespace

QuestionLayout FitQuestion(QString text, QSize label)
{
    QuestionLayout layout{GameFont(kPanelPoints, true), std::move(text)};
    if (!Fits(layout.font, layout.text, label))
        while (layout.text.startsWith(QLatin1Char('\n')))
            layout.text.remove(0, 1);
    if (Fits(layout.font, layout.text, label))
        return layout;
    layout.fit = PanelTextFit::QuestionFit::SmallerType;
    // The smallest type grows with the game's zoom, as the label does.
    const int smallest = static_cast<int>(std::lround(kSmallestQuestionPixels * ZoomFactor()));
    while (!Fits(layout.font, layout.text, label) && layout.font.pixelSize() > smallest)
        layout.font.setPixelSize(layout.font.pixelSize() - 1);
    if (!Fits(layout.font, layout.text, label))
        layout.fit = PanelTextFit::QuestionFit::Cut;
    return layout;
}

void AnswerPanelFit::forgetOtherZoom() const
{
    if (zoom_ == ZoomFactor() && questions_.size() + answers_.size() < kRememberedTexts)
        return;
    zoom_ = ZoomFactor();
    questions_.clear();
    answers_.clear();
}

PanelTextFit::QuestionFit AnswerPanelFit::questionFit(const std::string& question) const
{
    forgetOtherZoom();
    if (const auto known = questions_.find(question); known != questions_.end())
        return known->second;
    const QuestionFit fit =
        FitQuestion(WithLineBreaks(DisplayText("\r" + question)), Pixels(kQuestionLabel).size())
            .fit;
    questions_.emplace(question, fit);
    return fit;
}

bool AnswerPanelFit::answerFits(const std::string& answer) const
{
    forgetOtherZoom();
    if (const auto known = answers_.find(answer); known != answers_.end())
        return known->second;
    const int room = Pixels(kAnswerWidth) - 2 * kButtonBorderPixels - 2 * kButtonAirPixels;
    const bool fits =
        QFontMetrics(GameFont(kPanelPoints, true)).horizontalAdvance(DisplayText(answer)) <= room;
    answers_.emplace(answer, fits);
    return fits;
}

} // namespace heartpost
