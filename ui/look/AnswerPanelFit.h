// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentChecks.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <string>
#include <unordered_map>

namespace heartpost {

// How the question label shows a question: the font, and the text with or without the blank
// line in front of it.
struct QuestionLayout {
    QFont font;
    QString text;
    PanelTextFit::QuestionFit fit = PanelTextFit::QuestionFit::Whole;
};

// The question sits below a blank line. One too long for a single line gives up the blank
// line and then, if it must, font size, so the player reads all of it where that can be.
// `text` is the label's text, blank line first.
QuestionLayout FitQuestion(QString text, QSize label);

// The answer panel's measures, in the panel's own fonts at the layout's size: what the checks
// and the question editor judge a text's length by.
// Each text is measured once at a zoom: the editor checks every line of a quiz at every key.
class AnswerPanelFit : public PanelTextFit {
public:
    QuestionFit questionFit(const std::string& question) const override;
    bool answerFits(const std::string& answer) const override;

private:
    void forgetOtherZoom() const;

    mutable double zoom_ = 0;
    mutable std::unordered_map<std::string, QuestionFit> questions_;
    mutable std::unordered_map<std::string, bool> answers_;
};

} // namespace heartpost
