// SPDX-License-Identifier: GPL-3.0-or-later
#include "torture/TortureRun.h"

#include "content/ChooserRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

namespace heartpost::testing {

namespace {

// A run stops making moves after this many, or once its games are played, so every run ends.
constexpr long kMovesPerRun = 400;
// This counts games begun, not games finished: the loop in play goes on until the last of them has
// stopped running as well.
constexpr int kGamesPerRun = 5;
// Moves scripted by moves that are themselves scripted nest no deeper than this.
constexpr int kDeepestScriptedMove = 4;
// Once the player stops, the clock alone must end the game within the longest game length
// and a little more.
constexpr int kSecondsForTheClockToEndAGame = 700;
// The events shown with a broken rule.
constexpr std::size_t kRecentEventsShown = 30;

// Each question takes five CR LF lines: the question, its right answer, then three wrong ones. The
// number k is in every line, so no two questions made with one prefix share an answer, and a count
// of 0 gives an empty file.
std::string Questions(const std::string& prefix, int count)
{
    std::string file;
    for (int k = 1; k <= count; ++k) {
        const std::string n = std::to_string(k);
        file += prefix + " question " + n + "\r\nRight " + n + "\r\nWrong " + n + " a\r\nWrong " +
                n + " b\r\nWrong " + n + " c\r\n";
    }
    return file;
}

// Questions that are not what a question usually is.
const char* const kOddQuestions = "Hi\r\nx\r\ny\r\nz\r\nw\r\n"
                                  "What colour is a rose?\r\nRed\r\n\r\nGreen\r\nBlue\r\n"
                                  "No right answer here\r\n\r\nOne\r\nTwo\r\nThree\r\n"
                                  "Nothing to answer\r\n\r\n\r\n\r\n\r\n"
                                  "Twice right\r\nSame\r\nSame\r\nOther\r\nOther\r\n"
                                  "Cut short at the end\r\nOnly answer\r\n";

// Entry i scores best - step * i, so 900 and 60 run from 900 down to 60 over the fifteen entries.
// The scores must stay at 0 or above: a negative one would come out as " -5 ", with a space before
// the sign, which ScoreFileFault rejects.
std::string ScoresFrom(int best, int step, const std::string& name)
{
    std::string file;
    for (int i = 0; i < kHighScoreEntries; ++i)
        file += name + "\r\n " + std::to_string(best - step * i) + " \r\n";
    return file;
}

// What is wrong with a score file's bytes, or nothing. A file the game has created empty and
// not yet written is fine; a written one is fifteen pairs in the game's format.
std::string ScoreFileFault(const std::string& bytes)
{
    if (bytes.empty())
        return {};
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Each line must end in CR LF, the last one too, so a well-formed file leaves the position
    // exactly at the end of the bytes. Anything after the last pair is reported, not dropped.
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos)
            return "its last line has no CR LF";
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    if (lines.size() != 2 * kHighScoreEntries)
        return "it has " + std::to_string(lines.size()) + " lines";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Splitting on the pair leaves a single CR or LF inside its line: "Ann\nBo\r\n" is one
        // line here, and is caught by this test.
        if (line.find_first_of("\r\n") != std::string::npos)
            return "line " + std::to_string(i + 1) + " holds a lone CR or LF";
        // Even indexes are names, which may hold any other text; only the scores at odd indexes
        // have a fixed form.
        if (i % 2 == 0)
            continue;
        const bool negative = !line.empty() && line[0] == '-';
        const std::string digits = line.size() >= 3 ? line.substr(1, line.size() - 2) : "";
        // A score is a space or a minus, the digits, and a space: " 900 " and "-32768 " pass, "
        // 007 " and " 32768 " do not. The order of the tests matters: the length tests come before
        // std::stol, so it gets one to five digits and can neither throw nor overflow.
        const bool wellFormed =
            line.size() >= 3 && (line[0] == ' ' || negative) && line.back() == ' ' &&
            digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 5 &&
            std::stol(digits) <= (negative ? 32768 : 32767) && (digits == "0" || digits[0] != '0');
        if (!wellFormed)
            return "score line " + std::to_string(i + 1) + " reads \"" + line + "\"";
    }
    return {};
}

} // namespace

// All the run's choices come from the seed, so the same seed replays the same run. The hooks set
// here capture this, so the object must stay at one address for as long as the fakes may call
// them.
TortureRun::TortureRun(uint32_t seed, bool narrate)
    : seed_(seed), narrate_(narrate),
      game_(window_, platform_,
            [] {
                TreasureSet set;
                for (int n = 1; n <= kTreasurePictures; ++n)
                    set.treasurePicture[n - 1] = MakeFakePicture("treasure " + std::to_string(n));
                return set;
            }()),
      player_(seed)
{
    // Some players play their games out, some keep breaking them off.
    constexpr double kRestlessness[] = {0.05, 0.3, 1.0, 3.0};
    // Three seeds in a row share a value: 0 to 2 give 0.05, 3 to 5 give 0.3, and seed 12 starts
    // the round again. pickMove multiplies the weights of the menu moves by it.
    restlessness_ = kRestlessness[seed / 3 % 4];
    // The platform gets a random stream of its own, apart from player_. The arithmetic is
    // unsigned, so a large seed wraps round; seed 0 gives 1.
    platform_.followWithSeededRandom(seed * 2654435761u + 1u);
    // This name is the second entry of broken.lst, so choosing that list meets a picture that
    // can't be read between two that can.
    platform_.unreadablePictures = {"missing.bmp"};
    platform_.whileMessageOpen = [this](const Message&) {
        ++stats_.messageBoxes;
        insideModalBox("message");
    };
    // The ticks come before the name is returned, so the clock may have moved on and the tick
    // handler may have run by the time the game gets its answer.
    platform_.onAsk = [this] {
        require(!game_.state().gameRunning, "the name is asked for only after the game");
        insideModalBox("name");
        return typedName();
    };
    window_.onHighScores = [this] { highScoresShown(); };
    writeContent();
}

// The seed is read as three digits: seed % 8 picks the questions, seed / 8 % 4 the scores and seed
// / 32 % 3 the settings file. Any 96 seeds in a row from a multiple of 96 therefore meet every
// combination. Seed 45 gives 5, 1 and 1: twelve questions, the "Earlier" scores and no hpt.ini.
void TortureRun::writeContent()
{
    switch (seed_ % 8) {
    case 0:
        folder_.write("Hpt.qtn", Questions("Short", 3));
        break;
    case 1:
        folder_.write("Hpt.qtn", kOddQuestions);
        break;
    case 2:
        break; // no question file: no game has a question to ask
    case 3:
        folder_.write("Hpt.qtn", Questions("Only", 1));
        break;
    // Cases 4 to 7 all land here, so half of the seeds play with a full question file.
    default:
        folder_.write("Hpt.qtn", Questions("Main", 12));
        break;
    }
    switch (seed_ / 8 % 4) {
    case 0:
        break; // no score file yet
    case 1:
        folder_.write("Hpt.scr", ScoresFrom(900, 60, "Earlier"));
        break;
    case 2:
        folder_.write("Hpt.scr", ScoresFrom(30000, 0, "Unbeatable"));
        break;
    // The names already on file equal the mark for a new entry, which typedName can also return as
    // the player's own name.
    default:
        folder_.write("Hpt.scr", ScoresFrom(400, 25, kNewEntryMark));
        break;
    }
    if (seed_ / 32 % 3 == 0)
        folder_.write("hpt.ini", "gametitle: Torture\r\npiclist: hearts.lst\r\n");
    // These files are there for the chooser to pick whatever the seed. The chooser also offers
    // gone.qtn and gone.lst, which are not written, so that choosing an absent file is tried too.
    folder_.write("second.qtn", Questions("Second", 5));
    folder_.write("third.dat", "Tiny\r\na\r\nb\r\nc\r\nd\r\n" + Questions("Third", 2));
    folder_.write("hearts.lst", "red.bmp\r\npink.bmp\r\n\r\nblue.ico\r\n");
    folder_.write("broken.lst", "one.bmp\r\nmissing.bmp\r\nthree.bmp\r\n");
}

// Returns the report of the first broken rule, or an empty string. The player moves first, with
// the clock running only as the moves let it; then the player falls silent and the clock is run
// alone to see that the last game ends.
std::string TortureRun::play()
{
    note("start-up");
    engine([this] { game_.StartUp(); });
    checkAlways();
    checkQuietMoment();
    startTimer();

    // A broken rule sets stopped_, which ends the loop. Reaching the number of games is not enough
    // while the last one still runs, so that game is played on until it ends or the moves run out.
    while (!stopped_ && movesMade_ < kMovesPerRun &&
           !(gamesBegun() >= kGamesPerRun && !game_.state().gameRunning))
        perform(pickMove(true));

    // The player stops; what was scripted still comes, as moves that do nothing, and the clock
    // must end the game on its own.
    const bool failedWhilePlaying = stopped_;
    // From here stopped_ no longer tells a broken rule from a player who has finished, which is
    // why its old value is kept in failedWhilePlaying. It turns scripted moves and ticks inside
    // modal boxes into nothing, but require still records a failure, since it looks at failure_
    // and not at stopped_.
    stopped_ = true;
    // The clock goes on a second at a time until no game runs and no event is left, so moves
    // scripted for later are used up before the final checks.
    for (int second = 0; !failedWhilePlaying && second < kSecondsForTheClockToEndAGame &&
                         (game_.state().gameRunning || platform_.hasEventsLeft());
         ++second)
        platform_.runFor(1.0);
    if (!failedWhilePlaying && failure_.empty()) {
        require(!game_.state().gameRunning,
                "every game ends: the clock alone did not end this one");
        checkIdleAtTheEnd();
    }
    return failure_;
}

// Draws one move at random, by weight, from those the window offers now. A weight of 0 rules a
// move out, and perform relies on that: it picks a wrong answer or a found slot from a list that
// would otherwise be empty.
TortureRun::Move TortureRun::pickMove(bool topLevel)
{
    const GameState& s = game_.state();
    const bool running = s.gameRunning;
    const bool questionOnShow = window_.answerFrameVisible;
    // A blank right answer never counts as being on show, as with the questions in kOddQuestions
    // whose second line is empty; such a question can only be answered wrong.
    const bool rightOnShow =
        questionOnShow && !s.correctAnswer.empty() && window_.answerButtonWith(s.correctAnswer);
    bool wrongOnShow = false;
    bool slotOnShow = false;
    // Answer buttons are numbered from 1. A second button with the same text as the right answer
    // is not a wrong one, as in the question "Twice right".
    for (int i = 1; i <= 4; ++i)
        wrongOnShow = wrongOnShow || (questionOnShow && window_.answerVisible[i] &&
                                      window_.answerTexts[i] != s.correctAnswer);
    for (int slot = 0; slot < kFoundSlots; ++slot)
        slotOnShow = slotOnShow || window_.foundVisible[slot];
    const bool opening = running && s.mayOpenMailbox;
    // Inside a wait the player mostly clicks about the board; menus come less often there.
    const double rare = (topLevel ? 1.0 : 0.4) * restlessness_;

    // The weights are relative to one another, not percentages: with both kinds of answer on show,
    // 6.0 against 2.5 makes about 71 in 100 answers right. A mailbox click keeps 0.8 when no
    // opening is earned, so that clicks out of turn are tried as well.
    std::vector<std::pair<double, Move>> choices = {
        {rightOnShow ? 6.0 : 0.0, Move::RightAnswer},
        {wrongOnShow ? 2.5 : 0.0, Move::WrongAnswer},
        {opening ? 6.0 : 0.8, Move::Mailbox},
        {window_.keyPreview ? (opening ? 2.0 : 0.4) : 0.0, Move::MailboxLetter},
        {window_.keyPreview ? 0.3 : 0.0, Move::OtherKey},
        {slotOnShow && !window_.zoomVisible ? 0.8 : 0.0, Move::FoundSlot},
        {window_.zoomVisible ? 1.0 : 0.0, Move::ZoomView},
        {window_.beginVisible ? (running ? 0.3 * rare : 5.0) : 0.0, Move::BeginButton},
        {0.25 * rare, Move::BeginMenu},
        {0.2 * rare, Move::GameLengthMenu},
        {optionsOpen_ ? 0.5 : 0.0, Move::TurnsOption},
        {optionsOpen_ ? 0.5 : 0.0, Move::LengthOption},
        {optionsOpen_ ? 0.4 : 0.0, Move::CloseOptions},
        {0.15 * rare, Move::QuizMenu},
        {0.15 * rare, Move::TreasuresMenu},
        {chooserOpen_ ? 0.6 : 0.0, Move::ChooseFile},
        {chooserOpen_ ? 0.4 : 0.0, Move::CloseChooser},
        {0.3, Move::TickNow},
        {0.2, Move::ClockJumps},
        {topLevel ? 3.0 : 0.0, Move::TimePasses},
        {topLevel ? 0.3 : 0.0, Move::LongTimePasses},
    };
    double total = 0;
    for (const auto& [weight, move] : choices)
        total += weight;
    // The total is never 0, as a mailbox click always weighs at least 0.8. The walk below takes
    // each weight off the number drawn until one is larger than what is left; with weights 6 and
    // 2.5, a draw of 7 passes the first, leaves 1 and picks the second.
    double pick = std::uniform_real_distribution<double>(0.0, total)(player_);
    for (const auto& [weight, move] : choices) {
        if (pick < weight)
            return move;
        pick -= weight;
    }
    // Reached only if rounding leaves the number at or past the last weight. Both moves named here
    // can be made in any state.
    return topLevel ? Move::TimePasses : Move::TickNow;
}

void TortureRun::scheduleMovesInside()
{
    // Moves scripted now arrive inside whatever wait the coming move makes; those scripted for
    // this very moment are pending events, and EndGame's one pass runs them.
    if (stopped_ || scriptedDepth_ >= kDeepestScriptedMove)
        return;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    // About one move in three scripts more: one move 70 times in 100, two otherwise. That averages
    // 0.35 * 1.3, or 0.455, new moves for each one made, so the chains die out instead of growing.
    if (chance(player_) >= 0.35)
        return;
    const int count = chance(player_) < 0.7 ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        // One in five is due at this very moment, the others within the next 2.5 seconds. Those
        // that meet no wait inside the coming move stay pending and run when time next passes.
        const double when =
            chance(player_) < 0.2 ? platform_.clock() : platform_.clock() + 2.5 * chance(player_);
        platform_.at(when, [this] { scriptedMove(); });
    }
}

void TortureRun::scriptedMove()
{
    // perform does not check the number of moves, so it is checked here; otherwise moves still
    // pending could carry the run past its limit.
    if (stopped_ || movesMade_ >= kMovesPerRun)
        return;
    if (modalBoxesOpen_ > 0) {
        // A modal box is open: the toolkit throws away clicks and keys meant for the windows
        // behind it, even when a tick inside the box lets the pending events run.
        note("a click thrown away behind a modal box");
        return;
    }
    // The depth is raised before perform, which may script further moves; at the deepest level
    // scheduleMovesInside adds none. Passing false to pickMove leaves out the moves that let time
    // pass, so a scripted move never runs the platform's clock from inside another wait.
    ++scriptedDepth_;
    perform(pickMove(false));
    --scriptedDepth_;
}

// Makes one move and then checks the rules. It can be entered again before it returns, because a
// handler that waits lets scripted moves run, and those call perform too.
void TortureRun::perform(Move move)
{
    if (stopped_)
        return;
    ++movesMade_;
    // This has to come before the move, or there would be nothing pending to arrive during the
    // move's own wait.
    scheduleMovesInside();
    const GameState& s = game_.state();
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    // Gives a number from 0 to count - 1, so count must be at least 1.
    auto oneOf = [&](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(player_);
    };

    switch (move) {
    case Move::RightAnswer: {
        const int16_t button = window_.answerButtonWith(s.correctAnswer);
        note("right answer, button " + std::to_string(button));
        engine([&] { game_.OnAnswerClicked(button); });
        break;
    }
    case Move::WrongAnswer: {
        // The test for a wrong button is the same as in pickMove and must stay so, or the list
        // could be empty when one is drawn from it.
        std::vector<int16_t> wrong;
        for (int16_t i = 1; i <= 4; ++i)
            if (window_.answerVisible[i] && window_.answerTexts[i] != s.correctAnswer)
                wrong.push_back(i);
        const int16_t button = wrong[oneOf(static_cast<int>(wrong.size()))];
        note("wrong answer, button " + std::to_string(button));
        engine([&] { game_.OnAnswerClicked(button); });
        break;
    }
    case Move::Mailbox: {
        const auto mailbox = static_cast<int16_t>(oneOf(kMailboxes));
        note("click on mailbox " + std::string(1, static_cast<char>('A' + mailbox)));
        engine([&] { game_.OnMailboxClicked(mailbox); });
        break;
    }
    case Move::MailboxLetter: {
        // The keys run over twenty letters, a to t or A to T, since 'a' + 19 is 't'.
        const auto key = static_cast<int16_t>((chance(player_) < 0.5 ? 'a' : 'A') + oneOf(20));
        note("key " + std::string(1, static_cast<char>(key)));
        engine([&] { game_.OnKeyTyped(key); });
        break;
    }
    case Move::OtherKey: {
        // U is the first letter past those MailboxLetter types. The rest take in digits, control
        // codes, 0, codes above 127 and one, 300, that does not fit in a byte.
        constexpr int16_t kOtherKeys[] = {'U', 'u', 'z', '0', '9', ' ', 13,
                                          27,  0,   200, 233, 255, 300};
        const int16_t key = kOtherKeys[oneOf(static_cast<int>(std::size(kOtherKeys)))];
        note("key code " + std::to_string(key));
        engine([&] { game_.OnKeyTyped(key); });
        break;
    }
    case Move::FoundSlot: {
        std::vector<int16_t> shown;
        for (int16_t slot = 0; slot < kFoundSlots; ++slot)
            if (window_.foundVisible[slot])
                shown.push_back(slot);
        const int16_t slot = shown[oneOf(static_cast<int>(shown.size()))];
        note("click on found slot " + std::to_string(slot));
        engine([&] { game_.OnFoundSlotClicked(slot); });
        break;
    }
    case Move::ZoomView:
        note("click on the zoom view");
        engine([&] { game_.OnZoomClicked(); });
        break;
    case Move::BeginButton:
        note("BEGIN NEW GAME button");
        engine([&] { game_.OnBeginChosen(); });
        break;
    case Move::BeginMenu:
        note("menu Begin New Game");
        engine([&] { game_.OnBeginChosen(); });
        break;
    case Move::GameLengthMenu:
        // As the main window's entry does: the options window, loaded when it is not open,
        // puts the question away; then the game ends without an offer.
        note("menu Game Length");
        if (!optionsOpen_)
            window_.answerFrameVisible = false;
        // Set before the engine call, so that moves arriving inside its wait can already change an
        // option or close the window.
        optionsOpen_ = true;
        engine([&] { game_.EndGameWithoutOffer(); });
        break;
    case Move::TurnsOption: {
        const int16_t turns = kTurnChoices[oneOf(static_cast<int>(kTurnChoices.size()))];
        note("option " + std::to_string(turns) + " turns");
        // try_emplace must come before SetTurnsPerGame: the first change in a game records the
        // limit in force until then, and later changes only lower the record. If the limit went
        // from 20 to 10 to 30, 10 stays recorded. The mere presence of the entry also lifts the
        // turn check in checkAlways for that game.
        const auto known = fewestTurns_.try_emplace(gamesBegun(), s.turnsPerGame).first;
        known->second = std::min(known->second, turns);
        game_.SetTurnsPerGame(turns);
        break;
    }
    case Move::LengthOption: {
        const int16_t seconds = kGameLengths[oneOf(static_cast<int>(kGameLengths.size()))].seconds;
        note("option " + std::to_string(seconds) + " seconds");
        game_.SetGameLength(seconds);
        break;
    }
    case Move::CloseOptions:
        note("options window closed");
        optionsOpen_ = false;
        break;
    case Move::QuizMenu:
        note("menu New Questions");
        game_.SetChooserMode(ChooserMode::QuestionFile);
        window_.answerFrameVisible = false;
        // As with the options window, this is set before the engine call, so a file can be chosen
        // while the game is still ending.
        chooserOpen_ = true;
        engine([&] { game_.EndGameForQuestionChoice(); });
        break;
    case Move::TreasuresMenu:
        note("menu Load New Treasures");
        game_.SetChooserMode(ChooserMode::TreasureList);
        window_.answerFrameVisible = false;
        chooserOpen_ = true;
        engine([&] { game_.EndGameForTreasureChoice(); });
        break;
    case Move::ChooseFile:
        // The mode decides which kind of file is offered. Hpt.qtn itself is absent for one seed in
        // eight, besides the names that never exist.
        if (s.chooserMode == ChooserMode::QuestionFile) {
            const char* names[] = {"Hpt.qtn", "second.qtn", "third.dat", "gone.qtn"};
            const std::string name = names[oneOf(4)];
            note("chooser: question file " + name);
            game_.ChooseContentFile(FullPath(folder_.path().string(), name), name);
        } else if (s.chooserMode == ChooserMode::TreasureList) {
            const char* names[] = {"hearts.lst", "broken.lst", "gone.lst"};
            const std::string name = names[oneOf(3)];
            note("chooser: treasure list " + name);
            game_.ChooseContentFile(FullPath(folder_.path().string(), name), name);
        } else {
            note("chooser: a file chosen in no mode");
            game_.ChooseContentFile(FullPath(folder_.path().string(), "Hpt.qtn"), "Hpt.qtn");
        }
        break;
    case Move::CloseChooser:
        note("chooser closed");
        chooserOpen_ = false;
        break;
    case Move::TickNow:
        note("a tick off the whole second");
        engine([&] { game_.OnClockTick(); });
        break;
    case Move::ClockJumps: {
        // The program was held up: the clock has moved on, and the timer's next tick comes
        // late, once, as a desktop timer does, not as a burst of the ticks it missed.
        const double jump = 1.0 + 89.0 * chance(player_);
        note("the clock jumps " + std::to_string(jump) + " s, then a late tick");
        platform_.setClock(platform_.clock() + jump);
        startTimer();
        engine([&] { game_.OnClockTick(); });
        break;
    }
    case Move::TimePasses:
    case Move::LongTimePasses: {
        const double span =
            move == Move::TimePasses ? 0.05 + 1.45 * chance(player_) : 5.0 + 55.0 * chance(player_);
        note("time passes, " + std::to_string(span) + " s");
        // This is not wrapped in engine, so ticks and moves that arrive here count as top-level
        // ones and get the quiet-moment checks as well.
        platform_.runFor(span);
        break;
    }
    }
    checkAlways();
    // Inside another handler's wait the state may rightly be half changed, so the stricter checks
    // are left until the outermost move is done.
    if (inEngine_ == 0)
        checkQuietMoment();
}

// Half of the boxes see no tick, a quarter see one and a quarter two. The open boxes are counted,
// not flagged, because a tick in one box may open another, and closing the inner one must not let
// clicks through to the main window.
void TortureRun::insideModalBox(const char* box)
{
    // A modal box keeps the player's clicks from the main window, but the timer may still
    // tick while the box is open.
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    ++modalBoxesOpen_;
    for (int i = 0; !stopped_ && i < 2 && chance(player_) < 0.5; ++i) {
        platform_.setClock(platform_.clock() + 0.2 + 2.8 * chance(player_));
        startTimer();
        note(std::string("a tick while the ") + box + " box is open");
        engine([&] { game_.OnClockTick(); });
        // Only the lasting rules are checked here: the handler that opened the box has not
        // finished yet.
        checkAlways();
    }
    --modalBoxesOpen_;
}

// Besides plain names, these are a cancelled box, the new-entry mark, names with spaces around
// them or nothing else, a two-byte letter and one of 300 characters. The draw from 0 to 7 must
// match the length of the list.
std::string TortureRun::typedName()
{
    const std::string names[] = {"",
                                 "Ann",
                                 kNewEntryMark,
                                 "  Bo  ",
                                 "Zo\xc3\xab",
                                 std::string(20, ' '),
                                 "Carol A.",
                                 std::string(300, 'x')};
    const std::string& name = names[std::uniform_int_distribution<int>(0, 7)(player_)];
    note(name.empty() ? "name box cancelled" : "name typed: " + name.substr(0, 20));
    return name;
}

// The next tick is due on the first whole second after now: both 12.0 and 12.7 give 13. Called
// after the clock has been moved, it keeps the skipped seconds from each bringing a tick.
void TortureRun::startTimer()
{
    platform_.runTimer(
        window_, [this] { tick(); }, std::floor(platform_.clock()) + 1);
}

void TortureRun::tick()
{
    note("tick");
    engine([this] { game_.OnClockTick(); });
    checkAlways();
    if (inEngine_ == 0)
        checkQuietMoment();
}

void TortureRun::highScoresShown()
{
    const GameState& s = game_.state();
    const int game = gamesBegun();
    const auto fewest = fewestTurns_.find(game);
    // The lowest limit the game has had is the one that counts: if its turns ran out at 10 and the
    // limit was then raised to 30, the offer is still due.
    const int16_t turnLimit =
        fewest == fewestTurns_.end() ? s.turnsPerGame : std::min(fewest->second, s.turnsPerGame);
    const bool endedByTurns = s.turnsUsed >= turnLimit;
    // Half a second of grace is allowed, so an end time of 100 is accepted from 99.5 on.
    const bool endedByTime = s.secondsLeft < 1 || platform_.clock() >= s.endTime - 0.5;
    require(!s.gameRunning, "a high score is offered only once its game has ended");
    require(endedByTurns || endedByTime,
            "a high score is offered only for a game ended by its turns or its time");
    // A game's count starts at 0 when first looked up, so the first offer makes it 1 and a second
    // one breaks the rule.
    require(++offers_[game] == 1, "one game gets at most one high-score offer");
    ++stats_.highScoreOffers;
}

// inEngine_ counts the handlers now in progress, one inside another. At 0 none is waiting, which
// is when checkQuietMoment may be called.
void TortureRun::engine(const std::function<void()>& handler)
{
    ++inEngine_;
    handler();
    --inEngine_;
}

// Called before the event is carried out, so the depth shown is that of the handlers already in
// progress, and a report ends with the event that broke the rule.
void TortureRun::note(const std::string& what)
{
    ++eventIndex_;
    if (inEngine_ > 0)
        ++stats_.eventsInsideWaits;
    if (platform_.inEndGamePass > 0)
        ++stats_.eventsInEndGamePass;
    stats_.deepestNesting = std::max(stats_.deepestNesting, inEngine_);
    std::ostringstream line;
    line << "#" << eventIndex_ << " t=" << std::fixed << platform_.clock() << " in " << inEngine_
         << ": " << what;
    recent_.push_back(line.str());
    if (recent_.size() > kRecentEventsShown)
        recent_.pop_front();
    if (narrate_)
        std::cout << line.str() << "\n";
}

// Keeps only the first broken rule, as later ones may just follow from it. It neither throws nor
// returns early for its caller, so code after a failed rule still runs and must cope with the bad
// value.
void TortureRun::require(bool holds, const std::string& rule)
{
    if (holds || !failure_.empty())
        return;
    std::ostringstream report;
    report << "seed " << seed_ << ", event " << eventIndex_ << ": " << rule << "\n"
           << "replay: HEARTPOST_TORTURE_SEED=" << seed_
           << " rules_tests --gtest_filter=TortureReplay.*\n"
           << "the events that led there:\n";
    for (const std::string& event : recent_)
        report << "  " << event << "\n";
    failure_ = report.str();
    stopped_ = true;
}

// Returns one more than the last filled slot, not how many are filled: with slots 0 and 2 filled
// it gives 3, and checkAlways then finds slot 1 empty below it.
int TortureRun::filledFoundSlots() const
{
    int filled = 0;
    for (int slot = 0; slot < kFoundSlots; ++slot) {
        const std::string name = window_.foundPictureName(slot);
        if (!name.empty() && name != FakeWindow::kWhite)
            filled = slot + 1;
    }
    return filled;
}

// These rules must hold at every moment, even while a handler is waiting, so they are checked
// after each tick and move at any depth.
void TortureRun::checkAlways()
{
    const GameState& s = game_.state();
    // A failure the fakes report through GoogleTest becomes a broken rule here, so it stops the
    // run and comes with the seed and recent events. The leading :: is needed because this
    // namespace is itself called testing.
    require(!::testing::Test::HasFailure(), "the fake window or platform reported a fault");
    for (const int16_t flag : {s.mayOpenMailbox, s.reloadQuestions, s.reloadTreasures,
                               s.firstAttempt, s.checkHighScore, s.gameRunning})
        require(flag == 0 || flag == 1, "flags hold 0 or 1");

    // Each question on show takes at most one first answer, and the turns are checked before
    // every question is shown; only the options window, changing the turns, can upset that.
    require(s.correctCount >= 0 && s.correctCount <= s.turnsUsed,
            "more right first answers than turns used");
    if (s.gameRunning && !fewestTurns_.count(gamesBegun()))
        require(s.turnsUsed <= s.turnsPerGame, "more turns used than the game has");

    std::array<bool, kTreasurePictures + 1> placed{};
    for (int i = 0; i < kMailboxes; ++i) {
        const int16_t picture = s.mailboxTreasure[i];
        require(picture >= 0 && picture <= kTreasurePictures - 1,
                "mailbox " + std::to_string(i) + " holds picture " + std::to_string(picture));
        // Picture 0 may stand in several mailboxes, so only higher numbers are checked for
        // repeats. The bounds are tested again because require does not stop an out-of-range
        // number from reaching the array.
        if (picture > 0 && picture < kTreasurePictures) {
            require(!placed[picture],
                    "picture " + std::to_string(picture) + " is in two mailboxes");
            placed[picture] = true;
        }
    }

    // The found strip fills from slot 0 up, and foundCount counts finds whose zoom is over.
    const int filled = filledFoundSlots();
    // Only growth is counted: going from 3 to 5 adds 2, and a strip emptied for a new game takes
    // nothing away.
    if (filled > lastFilled_)
        stats_.treasuresFound += filled - lastFilled_;
    lastFilled_ = filled;
    for (int slot = 0; slot < filled; ++slot) {
        const std::string name = window_.foundPictureName(slot);
        require(!name.empty() && name != FakeWindow::kWhite,
                "found slot " + std::to_string(slot) + " is empty below a filled one");
    }
    require(s.foundCount >= 0 && s.foundCount <= filled,
            "foundCount " + std::to_string(s.foundCount) + " with " + std::to_string(filled) +
                " found slots filled");

    // The score files are read back even in the middle of a wait, so a half-written one would be
    // caught at whichever check came next.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        if (entry.path().extension() != ".scr")
            continue;
        const std::string fault = ScoreFileFault(folder_.read(entry.path().filename().string()));
        require(fault.empty(), "score file " + entry.path().filename().string() +
                                   " is out of its format: " + fault);
    }
}

// Call this only when inEngine_ is 0. In the middle of a wait a zoom may be showing or a question
// already put away, and these rules would fail with nothing wrong.
void TortureRun::checkQuietMoment()
{
    // No handler is half way through a wait now.
    const GameState& s = game_.state();
    const bool running = s.gameRunning;
    require(!window_.zoomVisible, "the zoom view stays on show after every zoom has ended");
    require(!(!s.firstAttempt && s.mayOpenMailbox),
            "an opening earned on a question answered wrong");
    require(running || (!s.firstAttempt && !s.mayOpenMailbox),
            "answer flags left set between games");
    require(running || !window_.answerFrameVisible, "a question on show between games");
    // Without one of the two the player would have no way to go on, and the game would just run
    // out its time.
    require(!running || s.mayOpenMailbox || window_.answerFrameVisible,
            "a running game with neither a question on show nor an opening earned");
    if (running) {
        const int filled = filledFoundSlots();
        // Stricter than in checkAlways, where foundCount may lag behind the strip: no zoom is in
        // progress now, so the two must be equal.
        require(s.foundCount == filled, "foundCount " + std::to_string(s.foundCount) + " with " +
                                            std::to_string(filled) +
                                            " found slots filled in a running game");
        for (int slot = 0; slot < kFoundSlots; ++slot)
            require(window_.foundVisible[slot] == (slot < filled),
                    "found slot " + std::to_string(slot) +
                        (slot < filled ? " hidden though filled" : " shown though empty"));
        for (int i = 0; i < kMailboxes; ++i)
            require(window_.mailboxVisible[i] && !window_.mailboxBorder[i] &&
                        window_.mailboxPicture[i].isNone(),
                    "mailbox " + std::to_string(i) + " is not covered in a running game");
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        require(entry.path().extension() != ".tmp",
                "a temporary file is left beside the score file");
}

// Comes after the clock has ended the last game. Beyond the quiet-moment rules it asks that no
// high-score check is still pending and that a new game could be begun.
void TortureRun::checkIdleAtTheEnd()
{
    const GameState& s = game_.state();
    checkQuietMoment();
    require(window_.beginVisible, "the begin button is back after the last game");
    require(!s.mayOpenMailbox && !s.firstAttempt && !s.checkHighScore,
            "flags left set after the last game");
}

} // namespace heartpost::testing
