// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GameState.h"
#include "engine/MainWindowElements.h"
#include "fakes/FakePicture.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace heartpost::testing {

// The main window as a record of what the rules set on it, starting from the window's layout:
// answer frame and question hidden, Begin shown, Exit enabled, status values "0", covers and
// found slots visible without pictures, zoom view hidden, timer enabled without an interval.
// An index outside an element array fails the running test.
class FakeWindow : public MainWindowElements {
public:
    FakeWindow();

    void setCaption(const std::string& caption) override;
    void setKeyPreview(bool on) override;
    void setBusyPointer(bool busy) override;
    void setLabelText(Label label, const std::string& text) override;
    void setQuestionVisible(bool visible) override;
    void setAnswerText(int index, const std::string& text) override;
    std::string answerText(int index) const override;
    void setAnswerVisible(int index, bool visible) override;
    void setAnswerFrameVisible(bool visible) override;
    void setBeginVisible(bool visible) override;
    void setExitEnabled(bool enabled) override;
    void setMailboxPicture(int index, const Picture& picture) override;
    void setMailboxBorder(int index, bool border) override;
    void setMailboxVisible(int index, bool visible) override;
    void setFoundPicture(int slot, const Picture& picture) override;
    Picture foundPicture(int slot) const override;
    void setFoundVisible(int slot, bool visible) override;
    void setZoomPicture(const Picture& picture) override;
    void setZoomBorder(bool border) override;
    void setZoomVisible(bool visible) override;
    Picture emptyMailboxPicture() const override;
    void setLogoPicture(const Picture& picture) override;
    void setTimerInterval(int milliseconds) override;
    void setTimerEnabled(bool enabled) override;
    void showHighScores(const std::string& caption) override;

    // The name of the plain white picture that marks an empty mailbox.
    static constexpr const char* kWhite = "(white)";

    std::string label(Label which) const { return labels.at(which); }
    // Picture names; "" for no picture.
    std::string mailboxPictureName(int index) const;
    std::string foundPictureName(int slot) const;
    std::string zoomPictureName() const { return PictureName(zoomPicture); }
    std::string logoPictureName() const { return PictureName(logoPicture); }
    // The texts of the answer buttons on show, from button 1 to 4.
    std::vector<std::string> visibleAnswers() const;
    // The index of a shown answer button with this text, or 0.
    int16_t answerButtonWith(const std::string& text) const;

    std::string caption;
    bool keyPreview = false;
    bool busyPointer = false;
    std::vector<bool> busyPointerChanges;
    std::map<Label, std::string> labels;
    bool questionVisible = false;
    std::array<std::string, 5> answerTexts; // 1 to 4
    std::array<bool, 5> answerVisible{};
    bool answerFrameVisible = false;
    bool beginVisible = true;
    bool exitEnabled = true;
    std::array<Picture, kMailboxes> mailboxPicture;
    std::array<bool, kMailboxes> mailboxBorder{};
    std::array<bool, kMailboxes> mailboxVisible{};
    std::array<Picture, kFoundSlots> foundPictures;
    std::array<bool, kFoundSlots> foundVisible{};
    Picture zoomPicture;
    bool zoomBorder = false;
    bool zoomVisible = false;
    Picture whitePicture = MakeFakePicture(kWhite);
    Picture logoPicture = MakeFakePicture("(logo)");
    int timerInterval = 0;
    bool timerEnabled = true;
    std::vector<std::string> highScoreCaptions;
};

} // namespace heartpost::testing
