// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GameWindow.h"
#include "ui/look/WindowLook.h"

#include <QColor>
#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

namespace heartpost {
// The labels of the main window whose text the game's events set.
enum class Label { Message, Score, Bonus, TurnsLeft, Minutes, Seconds, Question };
} // namespace heartpost

// Where everything of the main window stands, in twips, with its fixed texts, fonts and
// colours.
namespace heartpost::main_window_layout {

namespace texts {
inline constexpr char kFiles[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&Files");
inline constexpr char kBegin[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&Begin New Game");
inline constexpr char kQuiz[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&New Questions");
inline constexpr char kTreasures[] =
    QT_TRANSLATE_NOOP("heartpost::MainWindow", "Load New &Treasures");
inline constexpr char kEditQuestions[] =
    QT_TRANSLATE_NOOP("heartpost::MainWindow", "&Edit Questions...");
inline constexpr char kExit[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "E&xit");
inline constexpr char kOptions[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&Options");
inline constexpr char kGameLength[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&Game Length");
inline constexpr char kNewPictures[] =
    QT_TRANSLATE_NOOP("heartpost::MainWindow", "Select New &Pictures");
inline constexpr char kZoom[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&Zoom");
inline constexpr char kFullScreen[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&Full Screen");
inline constexpr char kScores[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&High Scores");
// The Help menu and the entry in it that opens the help share their caption.
inline constexpr char kHelp[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&Help");
inline constexpr char kAbout[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "&About");
inline constexpr char kQuestion[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "Question");
inline constexpr char kAnswer[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "Answer %1");
inline constexpr char kBeginButton[] =
    QT_TRANSLATE_NOOP("heartpost::MainWindow", "&BEGIN NEW GAME");
inline constexpr char kExitButton[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "E&xit");
inline constexpr char kTimeLeft[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "Time Left:");
inline constexpr char kMinutes[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "min.");
inline constexpr char kSeconds[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "sec.");
inline constexpr char kTurnsLeft[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "Turns Left:");
inline constexpr char kScore[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "Score:");
inline constexpr char kBonus[] = QT_TRANSLATE_NOOP("heartpost::MainWindow", "Bonus:");
inline constexpr char kZero[] = "0";
inline constexpr char kScoresCaption[] = "--";
inline constexpr char kPicturesLoading[] =
    QT_TRANSLATE_NOOP("heartpost::MainWindow", "Loading the treasure pictures...");
} // namespace texts

// 724 x 542 pixels at 100 %, white, with the 640 x 480 board picture at its top left.
inline constexpr TwipsBox kClientArea = TwipsRect(0, 0, 10860, 8130);
inline constexpr TwipsBox kBoardPicture = TwipsRect(0, 0, 9600, 7200);
inline const QColor kClientBackground(Qt::white);

// The zoom menu's fixed factors; its last entry, full screen, takes the largest factor that
// fits the screen.
struct ZoomEntry {
    const char* name;
    const char* caption;
    double factor;
};
inline constexpr std::array<ZoomEntry, 3> kZoomEntries = {{
    {"zoom100Entry", "100 %", 1.0},
    {"zoom150Entry", "150 %", 1.5},
    {"zoom200Entry", "200 %", 2.0},
}};
inline constexpr int kAnswerButtons = 4;

// Font sizes of the layout, in points.
inline constexpr double kPanelPoints = 9.75;
inline constexpr double kMessagePoints = 13.5;
inline constexpr double kBeginPoints = 18;
inline constexpr double kExitPoints = 24;
// Below this a long question would be too small to read; it is cut instead.
inline constexpr int kSmallestQuestionPixels = 9;

inline const QColor kPanelBackground(0xFF, 0xC0, 0xC0);
inline const QColor kPanelText(0xFF, 0x00, 0x00);
inline const QColor kQuestionBackground(0xC0, 0x00, 0x00);
// The question sits on dark red; white keeps it readable.
inline const QColor kQuestionText(Qt::white);

// The mailbox covers, A to T, over the painted mailboxes of the board picture.
inline constexpr std::array<TwipsBox, kMailboxes> kCoverPlaces = {{
    TwipsRect(-60, -15, 1260, 1095),   TwipsRect(1170, -15, 1230, 1095),
    TwipsRect(2340, -15, 1230, 1095),  TwipsRect(3525, -15, 1230, 1095),
    TwipsRect(4740, -15, 1230, 1095),  TwipsRect(-45, 1185, 1230, 1095),
    TwipsRect(1155, 1185, 1230, 1095), TwipsRect(2370, 1185, 1230, 1095),
    TwipsRect(3525, 1185, 1230, 1095), TwipsRect(4740, 1185, 1230, 1095),
    TwipsRect(0, 2295, 1230, 1095),    TwipsRect(1200, 2295, 1230, 1095),
    TwipsRect(2400, 2295, 1230, 1095), TwipsRect(3540, 2295, 1230, 1095),
    TwipsRect(4755, 2295, 1230, 1095), TwipsRect(15, 3450, 1230, 1095),
    TwipsRect(1185, 3450, 1230, 1095), TwipsRect(2355, 3450, 1230, 1095),
    TwipsRect(3555, 3450, 1230, 1095), TwipsRect(4755, 3450, 1230, 1095),
}};

inline constexpr int kFoundWidth = 1560;
inline constexpr int kFoundHeight = 1095;
inline constexpr std::array<QPoint, kFoundSlots> kFoundPlaces = {{
    {6180, 1185},
    {7770, 1230},
    {9330, 1245},
    {6180, 2265},
    {7755, 2310},
    {9330, 2355},
    {6180, 3405},
    {7755, 3405},
    {9330, 3450},
    {6180, 4500},
    {7755, 4470},
    {9330, 4530},
    {6180, 5565},
    {7755, 5520},
    {9330, 5595},
}};

inline constexpr TwipsBox kZoom = TwipsRect(5940, 2280, 4875, 3270);
inline constexpr TwipsBox kLogo = TwipsRect(7380, 135, 3135, 1095);
inline constexpr TwipsBox kEmptyHolder = TwipsRect(6345, 5865, 645, 1100);

inline constexpr TwipsBox kAnswerFrame = TwipsRect(1065, 3990, 6930, 3285);
inline constexpr TwipsBox kQuestionLabel = TwipsRect(240, 480, 6375, 495);
inline constexpr int kAnswerLeft = 240;
inline constexpr int kFirstAnswerTop = 1080;
inline constexpr int kAnswerStep = 480;
inline constexpr int kAnswerWidth = 6375;
inline constexpr int kAnswerHeight = 495;

inline constexpr TwipsBox kStatusFrame = TwipsRect(-405, 7200, 10650, 915);
inline constexpr TwipsBox kBeginButton = TwipsRect(0, 120, 4335, 690);
inline constexpr TwipsBox kExitButton = TwipsRect(9120, 120, 1455, 735);
inline constexpr TwipsBox kMessageLabel = TwipsRect(120, 120, 4215, 735);

struct StatusLabel {
    const char* name;
    const char* caption;
    TwipsBox place;
    std::optional<Label> value; // the labels the rules write
    // The phrase a screen reader hears on the box, caption and number as one: the number it
    // is read with, the minutes for every box of the time left.
    Label readWith;
};

// Each box ends where the next on its line begins: a number that changes is drawn again
// alone, where overlapping boxes would be drawn again with it. Each text keeps the place on
// screen that the game's layout gives it.
inline const std::array<StatusLabel, 11> kStatusLabels = {{
    {"timeLeftCaption", texts::kTimeLeft, TwipsRect(4440, 120, 1065, 225), std::nullopt,
     Label::Minutes},
    {"minutesValue", texts::kZero, TwipsRect(5640, 120, 240, 210), Label::Minutes, Label::Minutes},
    {"minutesCaption", texts::kMinutes, TwipsRect(5880, 120, 480, 195), std::nullopt,
     Label::Minutes},
    {"secondsValue", texts::kZero, TwipsRect(6360, 120, 240, 240), Label::Seconds, Label::Minutes},
    {"secondsCaption", texts::kSeconds, TwipsRect(6600, 120, 420, 225), std::nullopt,
     Label::Minutes},
    {"turnsLeftCaption", texts::kTurnsLeft, TwipsRect(4440, 480, 1095, 255), std::nullopt,
     Label::TurnsLeft},
    {"turnsLeftValue", texts::kZero, TwipsRect(5640, 480, 495, 255), Label::TurnsLeft,
     Label::TurnsLeft},
    {"scoreCaption", texts::kScore, TwipsRect(7320, 120, 810, 240), std::nullopt, Label::Score},
    {"scoreValue", texts::kZero, TwipsRect(8160, 120, 810, 225), Label::Score, Label::Score},
    {"bonusCaption", texts::kBonus, TwipsRect(7320, 480, 780, 255), std::nullopt, Label::Bonus},
    {"bonusValue", texts::kZero, TwipsRect(8160, 480, 825, 210), Label::Bonus, Label::Bonus},
}};

// The answer buttons' faces are drawn in their own colour, raised like any button.
inline constexpr char kAnswerButtonLook[] = "QPushButton { background-color: #FF0000; color: black;"
                                            " border: 2px outset #FF8080; }"
                                            "QPushButton:pressed { border-style: inset; }"
                                            "QPushButton:focus { border: 3px solid black; }";

} // namespace heartpost::main_window_layout
