// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/Picture.h"

#include <string>

namespace heartpost {

// The labels of the main window whose text the rules write.
enum class Label { Message, Score, Bonus, TurnsLeft, Minutes, Seconds, Question };

// What the rules do to the main window, and nothing more. Indices are the windows' own:
// answer buttons 1 to 4, mailbox covers 0 to 19 (A to T), found slots 0 to 14.
class MainWindowElements {
public:
    virtual ~MainWindowElements() = default;

    // MainWindow
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setKeyPreview(bool on) = 0;
    virtual void setBusyPointer(bool busy) = 0;

    // Labels, Question included.
    virtual void setLabelText(Label label, const std::string& text) = 0;
    virtual void setQuestionVisible(bool visible) = 0;

    // The four answer buttons and the answer panel that holds them.
    virtual void setAnswerText(int index, const std::string& text) = 0;
    virtual std::string answerText(int index) const = 0;
    virtual void setAnswerVisible(int index, bool visible) = 0;
    virtual void setAnswerFrameVisible(bool visible) = 0;

    // The begin button and the exit button.
    virtual void setBeginVisible(bool visible) = 0;
    virtual void setExitEnabled(bool enabled) = 0;

    // The twenty mailbox covers.
    virtual void setMailboxPicture(int index, const Picture& picture) = 0;
    virtual void setMailboxBorder(int index, bool border) = 0;
    virtual void setMailboxVisible(int index, bool visible) = 0;

    // The found strip's fifteen slots.
    virtual void setFoundPicture(int slot, const Picture& picture) = 0;
    virtual Picture foundPicture(int slot) const = 0;
    virtual void setFoundVisible(int slot, bool visible) = 0;

    // The zoom view.
    virtual void setZoomPicture(const Picture& picture) = 0;
    virtual void setZoomBorder(bool border) = 0;
    virtual void setZoomVisible(bool visible) = 0;

    // A picture holder never shown: its plain white picture marks an empty mailbox.
    virtual Picture emptyMailboxPicture() const = 0;

    // The logo.
    virtual void setLogoPicture(const Picture& picture) = 0;

    // The one-second clock timer.
    virtual void setTimerInterval(int milliseconds) = 0;
    virtual void setTimerEnabled(bool enabled) = 0;

    // The high-score window (HighScoreWindow), opened by the rules after a new high score: shown,
    // refilled from the table and given this caption, modeless.
    virtual void showHighScores(const std::string& caption) = 0;
};

} // namespace heartpost
