// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GameState.h"
#include "engine/GameWindow.h"
#include "fakes/FakePicture.h"

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace heartpost {
// A message as a failing test shows it: its kind and its parts.
void PrintTo(const Message& message, std::ostream* out);
} // namespace heartpost

namespace heartpost::testing {

// The labels of the main window whose text the rules decide.
enum class Label { Message, Score, Bonus, TurnsLeft, Minutes, Seconds, Question };

// The main window as a record of what the rules' events leave on it, starting from the
// window's layout: answer frame and question hidden, Begin shown, Exit enabled, status values
// "0", covers and found slots visible without pictures, zoom view hidden, timer enabled
// without an interval. Each event is recorded in the elements the real window changes for it;
// the message line and the boxes are kept as the rules' messages. An index outside an element
// array fails the running test.
class FakeWindow : public GameWindow {
public:
    FakeWindow();

    void showGameTitle(const std::string& title) override;
    void showLogo(const Picture& logo) override;
    void readyToPlay() override;
    void showBusy(bool busy) override;
    void showMessage(const Message& message) override;
    void gameBegun() override;
    void clearBoard() override;
    void showBoard(const std::array<MailboxContent, kMailboxes>& board) override;
    void coverBoard() override;
    void clockStarted() override;
    void showQuestion(const std::string& question, const ScreenAnswers& answers) override;
    void answerJudged(int button, Verdict verdict) override;
    void closeQuestion() override;
    void revealMailbox(int mailbox, const MailboxContent& content) override;
    void closeMailbox(int mailbox) override;
    void putInFoundStrip(int slot, const Picture& treasure) override;
    void enlargeFoundTreasure(int slot) override;
    void endEnlargement(std::optional<int> slotBack) override;
    void enlargementDismissed(const std::vector<int>& slotsShownAgain) override;
    void showScore(int32_t score) override;
    void showClock(const ClockReading& reading) override;
    void gameEnded(EndedBy how, int32_t score) override;
    void showHighScores(const Message& caption) override;
    void showReview(const GameRecord& record) override;

    // The one-second timer's interval once the game is ready to play.
    static constexpr int kTimerMilliseconds = 1000;

    // The name of the plain white picture that marks an empty mailbox.
    static constexpr const char* kWhite = "(white)";

    std::string label(Label which) const { return labels.at(which); }
    // The picture that an empty mailbox shows when opened.
    Picture emptyMailboxPicture() const { return whitePicture; }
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
    // The message line: what the rules last put there.
    Message message = Message::Nothing{};
    // Every answer judged, as (button, verdict), and every end, in order.
    std::vector<std::pair<int, Verdict>> judged;
    std::vector<std::pair<EndedBy, int32_t>> ends;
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
    std::vector<Message> highScoreCaptions;
    // Every review shown, in order.
    std::vector<GameRecord> reviews;
};

} // namespace heartpost::testing
