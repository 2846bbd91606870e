// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowPlaces.h"
#include "UiTestSupport.h"

#include "ui/widgets/PictureBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace heartpost::testing {
namespace {

using MainWindowLayout = GameWindowTest;

// Checks how the main window is laid out: the places of its elements, the room for their longest
// texts, which widget lies on top where they overlap, the state right after start-up, and the
// menus. The tests share the GameWindowTest fixture, reach elements by object name through find,
// and compare them with a table of places or with literal values. No game is played here; where a
// question or an enlarged treasure is needed, the test calls the window's own methods.
TEST_F(MainWindowLayout, EveryElementSitsWhereTheLayoutPutsItAndStaysThereOnResize)
{
    // The client area below the menu bar, at the top left of the window's white ground.
    EXPECT_EQ(find("ClientArea")->size(), QSize(724, 542));
    // QRect::bottom() is top + height - 1, so the + 1 names the first pixel row under the menu
    // bar.
    EXPECT_EQ(find("ClientGround")->geometry().top(), window->menuBar()->geometry().bottom() + 1);
    for (const bool resized : {false, true}) {
        if (resized) {
            window->resize(1000, 800);
            // The new size arrives through events. Once the ground is wider than 724, the resize
            // has been carried out and the places can be read again.
            EXPECT_TRUE(WaitUntil([&] { return find("ClientGround")->width() > 724; }));
        }
        EXPECT_EQ(find("ClientArea")->geometry(), QRect(0, 0, 724, 542));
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
    // The numbers are upper ends: 10 minutes and 15 turns are the largest choices in the options
    // window, and seconds reach 59 before they carry into a minute.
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
        // A button gets 8 pixels on top of its text, while a label's text may fill the full width.
        const int margin = button ? 8 : 0;
        EXPECT_LE(metrics.horizontalAdvance(caption.widest) + margin, widget->width());
        EXPECT_LE(metrics.ascent(), widget->height());
    }
    // The message line wraps within its two lines.
    const auto* message = find<QLabel>("message");
    // boundingRect wraps at the label's width but may return a rectangle taller than the label, so
    // comparing the heights shows whether a line would be cut off.
    const QRect needed = QFontMetrics(message->font())
                             .boundingRect(message->rect(), Qt::TextWordWrap | Qt::AlignHCenter,
                                           QStringLiteral("Make note of the locations."));
    EXPECT_LE(needed.height(), message->height());
    EXPECT_EQ(find("timeLeftCaption")->font().family(), QStringLiteral("Liberation Sans"));

    // A question shows below a blank line; a long one is shown whole all the same.
    auto* question = find<QLabel>("question");
    const ScreenAnswers answers = {"Shakespeare", "", "", ""};
    window->showQuestion("Who wrote it?", answers);
    EXPECT_EQ(question->text(), QStringLiteral("\nWho wrote it?"));
    for (const std::string& longQuestion :
         {std::string("In Japan, who traditionally gives chocolates on Valentine's Day?"),
          std::string("According to the old story told on the fourteenth of February, which Roman "
                      "priest secretly married young couples against the emperor's orders?")}) {
        SCOPED_TRACE(longQuestion);
        window->showQuestion(longQuestion, answers);
        // Font, rectangle and text are read after the call, so the check covers whatever
        // showQuestion set for this question.
        const QRect needed =
            QFontMetrics(question->font())
                .boundingRect(question->rect(), Qt::TextWordWrap | Qt::AlignHCenter,
                              question->text());
        EXPECT_LE(needed.height(), question->height());
        // Trimming drops a leading blank line if there is one, so a long question may come with or
        // without it, but not shortened.
        EXPECT_EQ(question->text().trimmed(), QString::fromStdString(longQuestion));
    }
    // font() gives the family that was asked for, QFontInfo the one Qt really uses. Without the
    // font installed the earlier check would still pass, and the widths measured above would
    // belong to a substitute.
    EXPECT_EQ(QFontInfo(find("timeLeftCaption")->font()).family(),
              QStringLiteral("Liberation Sans"));
}

// Asks Qt which child lies topmost at chosen points of overlap, so a change in the stacking order
// fails here even when every geometry is right.
TEST_F(MainWindowLayout, FramesAndButtonsLieAboveTheImagesAndTheZoomAboveTheStrip)
{
    QWidget* board = find("ClientArea");
    // childAt skips hidden widgets, so the panel and the zoom must be on show before the points
    // are probed.
    window->showQuestion("Who wrote it?", {"Shakespeare", "", "", ""});
    window->enlargeFoundTreasure(0);
    const QWidget* frame2 = find("answerPanel");
    const QWidget* zoom = find("zoom");
    struct Probe {
        const char* what;
        QPoint at;
        const QWidget* expected;
    };
    // Mailbox letters count from A as 0, so Q is cover 16. Its two points differ only in y, 240
    // and 290, and the panel's upper edge runs between them.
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
        // childAt returns the innermost widget, such as a button inside the panel. Climbing to the
        // board's direct child gives the widget the table names; with nothing at the point, hit
        // stays null and the comparison fails.
        while (hit && hit->parentWidget() != board)
            hit = hit->parentWidget();
        EXPECT_EQ(hit, probe.expected);
    }
}

TEST_F(MainWindowLayout, StartsWithTheBoardCoveredTheBeginButtonShownAndEveryValueAtZero)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Heartpost by Orlindel"));
    EXPECT_FALSE(find("answerPanel")->isVisible());
    // isHidden looks at the label's own state, whereas isVisible would also be false if only a
    // parent were hidden.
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

    // Works only for bar entries that own a menu: index 2 has none, so menu() would be null there.
    auto entries = [&](int index) {
        QStringList captions;
        for (const QAction* entry : bar[index]->menu()->actions())
            captions << entry->text();
        return captions;
    };
    EXPECT_EQ(entries(0), (QStringList{"&Begin New Game", "&New Questions", "Load New &Treasures",
                                       "&Edit Questions...", "&Review...", "E&xit"}));
    EXPECT_EQ(entries(1), (QStringList{"&Game Length", "Select New &Pictures", "&Zoom"}));
    EXPECT_EQ(entries(3), (QStringList{"&Help", "&About"}));
    QStringList zoomCaptions;
    for (const QAction* entry : bar[1]->menu()->actions()[2]->menu()->actions())
        zoomCaptions << entry->text();
    EXPECT_EQ(zoomCaptions,
              (QStringList{"100 %", "150 %", "200 %", "Fit to &Screen", "", "&Full Screen"}));
    // F1 opens the help in one key, F11 toggles full screen and Esc leaves it; every other
    // entry is reached by its access keys alone.
    for (const QAction* entry : window->findChildren<QAction*>()) {
        // A default QKeySequence is empty, so an action that matches none of the three names below
        // must have no shortcut at all.
        QKeySequence expected;
        if (entry == action("helpEntry"))
            expected = QKeySequence(Qt::Key_F1);
        else if (entry == action("fullScreenEntry"))
            expected = QKeySequence(Qt::Key_F11);
        else if (entry == action("leaveFullScreenEntry"))
            expected = QKeySequence(Qt::Key_Escape);
        EXPECT_EQ(entry->shortcut(), expected) << entry->text().toStdString();
    }
}

} // namespace
} // namespace heartpost::testing
