#include "UiTestSupport.h"

#include "ui/PictureBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace heartpost::testing {
namespace {

using MainWindowLayout = GameWindowTest;

struct Place {
    const char* name;
    int x, y, w, h; // pixels, in the parent's coordinates
};

// The layout at 15 twips a pixel. The board covers must sit on the painted mailboxes of the
// 640 x 480 board picture, so one pixel off is a fault.
constexpr Place kPlaces[] = {
    {"mailbox0", -4, -1, 84, 73},
    {"mailbox1", 78, -1, 82, 73},
    {"mailbox2", 156, -1, 82, 73},
    {"mailbox3", 235, -1, 82, 73},
    {"mailbox4", 316, -1, 82, 73},
    {"mailbox5", -3, 79, 82, 73},
    {"mailbox6", 77, 79, 82, 73},
    {"mailbox7", 158, 79, 82, 73},
    {"mailbox8", 235, 79, 82, 73},
    {"mailbox9", 316, 79, 82, 73},
    {"mailbox10", 0, 153, 82, 73},
    {"mailbox11", 80, 153, 82, 73},
    {"mailbox12", 160, 153, 82, 73},
    {"mailbox13", 236, 153, 82, 73},
    {"mailbox14", 317, 153, 82, 73},
    {"mailbox15", 1, 230, 82, 73},
    {"mailbox16", 79, 230, 82, 73},
    {"mailbox17", 157, 230, 82, 73},
    {"mailbox18", 237, 230, 82, 73},
    {"mailbox19", 317, 230, 82, 73},
    {"foundSlot0", 412, 79, 104, 73},
    {"foundSlot1", 518, 82, 104, 73},
    {"foundSlot2", 622, 83, 104, 73},
    {"foundSlot3", 412, 151, 104, 73},
    {"foundSlot4", 517, 154, 104, 73},
    {"foundSlot5", 622, 157, 104, 73},
    {"foundSlot6", 412, 227, 104, 73},
    {"foundSlot7", 517, 227, 104, 73},
    {"foundSlot8", 622, 230, 104, 73},
    {"foundSlot9", 412, 300, 104, 73},
    {"foundSlot10", 517, 298, 104, 73},
    {"foundSlot11", 622, 302, 104, 73},
    {"foundSlot12", 412, 371, 104, 73},
    {"foundSlot13", 517, 368, 104, 73},
    {"foundSlot14", 622, 373, 104, 73},
    {"zoom", 396, 152, 325, 218},
    {"logo", 492, 9, 209, 73},
    {"emptyPicture", 423, 391, 43, 73},
    {"answerPanel", 71, 266, 462, 219},
    {"question", 16, 32, 425, 33},
    {"answer1", 16, 72, 425, 33},
    {"answer2", 16, 104, 425, 33},
    {"answer3", 16, 136, 425, 33},
    {"answer4", 16, 168, 425, 33},
    {"statusBar", -27, 480, 710, 61},
    {"beginButton", 0, 8, 289, 46},
    {"message", 8, 8, 281, 49},
    {"timeLeftCaption", 296, 8, 71, 15},
    {"minutesValue", 376, 8, 17, 14},
    {"minutesCaption", 392, 8, 33, 13},
    {"secondsValue", 424, 8, 21, 16},
    {"secondsCaption", 440, 8, 28, 15},
    {"turnsLeftCaption", 296, 32, 73, 17},
    {"turnsLeftValue", 376, 32, 33, 17},
    {"scoreCaption", 488, 8, 54, 16},
    {"scoreValue", 544, 8, 54, 15},
    {"bonusCaption", 488, 32, 52, 17},
    {"bonusValue", 544, 32, 55, 14},
    {"exitButton", 608, 8, 97, 49},
};

TEST_F(MainWindowLayout, EveryElementSitsWhereTheLayoutPutsItAndStaysThereOnResize)
{
    // The client area below the menu bar.
    EXPECT_EQ(find("ClientArea")->size(), QSize(724, 542));
    EXPECT_EQ(find("ClientArea")->geometry().top(), window->menuBar()->geometry().bottom() + 1);
    for (const bool resized : {false, true}) {
        if (resized) {
            window->resize(1000, 800);
            WaitUntil([&] { return find("ClientArea")->width() > 724; });
        }
        for (const Place& place : kPlaces) {
            SCOPED_TRACE(std::string(place.name) + (resized ? " after a resize" : ""));
            const QWidget* widget = find(place.name);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->geometry(), QRect(place.x, place.y, place.w, place.h));
        }
    }
}

TEST_F(MainWindowLayout, EveryCaptionFitsItsBox)
{
    struct Caption {
        const char* name;
        QString widest; // the longest text the element shows in play
    };
    const Caption captions[] = {
        {"timeLeftCaption", "Time Left:"},
        {"minutesCaption", "min."},
        {"secondsCaption", "sec."},
        {"turnsLeftCaption", "Turns Left:"},
        {"scoreCaption", "Score:"},
        {"bonusCaption", "Bonus:"},
        {"minutesValue", "10"},
        {"secondsValue", "59"},
        {"turnsLeftValue", "15"},
        {"scoreValue", "31600"},
        {"bonusValue", "30000"},
        {"beginButton", "BEGIN NEW GAME"},
        {"exitButton", "Exit"},
        {"question", "Question"},
    };
    for (const Caption& caption : captions) {
        SCOPED_TRACE(caption.name);
        const QWidget* widget = find(caption.name);
        ASSERT_NE(widget, nullptr);
        const QFontMetrics metrics(widget->font());
        const bool button = qobject_cast<const QPushButton*>(widget) != nullptr;
        const int margin = button ? 8 : 0;
        EXPECT_LE(metrics.horizontalAdvance(caption.widest) + margin, widget->width());
        EXPECT_LE(metrics.ascent(), widget->height());
    }
    // The message line wraps within its two lines.
    const auto* message = find<QLabel>("message");
    const QRect needed = QFontMetrics(message->font())
                             .boundingRect(message->rect(), Qt::TextWordWrap | Qt::AlignHCenter,
                                           QStringLiteral("Make note of the locations."));
    EXPECT_LE(needed.height(), message->height());
    EXPECT_EQ(find("timeLeftCaption")->font().family(), QStringLiteral("Liberation Sans"));

    // A question shows below a blank line; a long one is shown whole all the same.
    auto* question = find<QLabel>("question");
    window->setLabelText(Label::Question, "\rWho wrote it?");
    EXPECT_EQ(question->text(), QStringLiteral("\nWho wrote it?"));
    for (const std::string& longQuestion :
         {std::string("In Japan, who traditionally gives chocolates on Valentine's Day?"),
          std::string("According to the old story told on the fourteenth of February, which Roman "
                      "priest secretly married young couples against the emperor's orders?")}) {
        SCOPED_TRACE(longQuestion);
        window->setLabelText(Label::Question, "\r" + longQuestion);
        const QRect needed =
            QFontMetrics(question->font())
                .boundingRect(question->rect(), Qt::TextWordWrap | Qt::AlignHCenter,
                              question->text());
        EXPECT_LE(needed.height(), question->height());
        EXPECT_EQ(question->text().trimmed(), QString::fromStdString(longQuestion));
    }
    EXPECT_EQ(QFontInfo(find("timeLeftCaption")->font()).family(),
              QStringLiteral("Liberation Sans"));
}

TEST_F(MainWindowLayout, FramesAndButtonsLieAboveTheImagesAndTheZoomAboveTheStrip)
{
    QWidget* board = find("ClientArea");
    window->setAnswerFrameVisible(true);
    window->setZoomVisible(true);
    const QWidget* frame2 = find("answerPanel");
    const QWidget* zoom = find("zoom");
    struct Probe {
        const char* what;
        QPoint at;
        const QWidget* expected;
    };
    const Probe probes[] = {
        {"lower half of mailbox Q", {120, 290}, frame2},
        {"upper half of mailbox Q", {120, 240}, cover(16)},
        {"found slot 4 under the zoom", {560, 200}, zoom},
        {"answer panel over the zoom", {450, 300}, frame2},
        {"mailbox A", {30, 30}, cover(0)},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        QWidget* hit = board->childAt(probe.at);
        while (hit && hit->parentWidget() != board)
            hit = hit->parentWidget();
        EXPECT_EQ(hit, probe.expected);
    }
}

TEST_F(MainWindowLayout, StartsWithTheBoardCoveredTheBeginButtonShownAndEveryValueAtZero)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Heartpost by Orlindel"));
    EXPECT_FALSE(find("answerPanel")->isVisible());
    EXPECT_TRUE(find("question")->isHidden());
    EXPECT_TRUE(button("beginButton")->isVisible());
    EXPECT_TRUE(button("exitButton")->isEnabled());
    EXPECT_FALSE(find("zoom")->isVisible());
    EXPECT_FALSE(find("emptyPicture")->isVisible());
    for (const char* name :
         {"minutesValue", "secondsValue", "turnsLeftValue", "scoreValue", "bonusValue"})
        EXPECT_EQ(find<QLabel>(name)->text(), QStringLiteral("0")) << name;
    EXPECT_EQ(find<QLabel>("message")->text(), QString());
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(find<PictureBox>(("mailbox" + std::to_string(i)).c_str())->picture().isNone());
    for (int k = 0; k < 15; ++k) {
        const auto* slot = find<PictureBox>(("foundSlot" + std::to_string(k)).c_str());
        EXPECT_TRUE(slot->isVisible());
        EXPECT_TRUE(slot->picture().isNone());
    }
    EXPECT_FALSE(find<PictureBox>("logo")->picture().isNone());
    EXPECT_FALSE(window->emptyMailboxPicture().isNone());
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(MainWindowLayout, MenuBarHasItsEntriesWithAccessKeysAndOnlyF1AsAShortcut)
{
    const QList<QAction*> bar = window->menuBar()->actions();
    QStringList barCaptions;
    for (const QAction* entry : bar)
        barCaptions << entry->text();
    EXPECT_EQ(barCaptions, (QStringList{"&Files", "&Options", "&High Scores", "&Help"}));
    // "&High Scores" is a command on the bar itself.
    EXPECT_EQ(bar[2]->menu(), nullptr);
    EXPECT_EQ(bar[2], action("highScoresEntry"));

    auto entries = [&](int index) {
        QStringList captions;
        for (const QAction* entry : bar[index]->menu()->actions())
            captions << entry->text();
        return captions;
    };
    EXPECT_EQ(entries(0), (QStringList{"&Begin New Game", "&New Questions", "Load New &Treasures",
                                       "&Edit Questions...", "E&xit"}));
    EXPECT_EQ(entries(1), (QStringList{"&Game Length", "Select New &Pictures"}));
    EXPECT_EQ(entries(3), (QStringList{"&Help", "&About"}));
    // F1 opens the help in one key; every other entry is reached by its access keys alone.
    for (const QAction* entry : window->findChildren<QAction*>()) {
        const QKeySequence expected =
            entry == action("helpEntry") ? QKeySequence(Qt::Key_F1) : QKeySequence();
        EXPECT_EQ(entry->shortcut(), expected) << entry->text().toStdString();
    }
}

} // namespace
} // namespace heartpost::testing
