// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakes/TempFolder.h"
#include "ui/look/PlayerSettings.h"
#include "ui/platform/QtPlatform.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/HighScoreWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/OptionsWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace heartpost::testing {

// Game time runs this much faster than the wall clock in window tests: the four-second board
// show takes 80 ms.
inline constexpr double kTestTimeScale = 50.0;
inline constexpr int kPatienceMs = 5000;

// Runs the event loop until `done` holds or the patience runs out; says whether it held.
inline bool WaitUntil(const std::function<bool()>& done, int patienceMs = kPatienceMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > patienceMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

inline void RunEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Closes every modal box as it opens, the way a player would, and notes what it said.
// Name prompts are answered from `replies` in turn; nothing left there cancels the prompt.
class ModalCloser {
public:
    struct Seen {
        QString title;
        QString text;
        bool prompt;
    };

    ModalCloser()
    {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { closeModal(); });
        timer_.start();
    }

    std::deque<std::optional<QString>> replies;
    // A box that offers a choice, as Save, Discard or Cancel, is answered from `choices` in
    // turn; with none left it is cancelled.
    std::deque<QMessageBox::StandardButton> choices;
    std::vector<Seen> seen;

private:
    void closeModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back({box->windowTitle(), box->text(), false});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            } else if (!choices.empty() && box->button(choices.front())) {
                box->button(choices.front())->click();
                choices.pop_front();
            } else if (QAbstractButton* cancel = box->button(QMessageBox::Cancel)) {
                cancel->click();
            } else {
                box->reject();
            }
        } else if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
            seen.push_back({prompt->windowTitle(), prompt->labelText(), true});
            std::optional<QString> reply;
            if (!replies.empty()) {
                reply = replies.front();
                replies.pop_front();
            }
            if (reply) {
                prompt->setTextValue(*reply);
                prompt->accept();
            } else {
                prompt->reject();
            }
        }
    }

    QTimer timer_;
};

// A left click on a control, pressed and released at its centre.
inline void Click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible());
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

inline void ClickButton(QPushButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());
    button->click();
}

// A typed character, delivered as the windowing system delivers it: to the window that has
// the keyboard.
inline void Type(QWindow* window, QChar character)
{
    ASSERT_NE(window, nullptr);
    const QString text(character);
    const int key = character.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(window, &release);
}

inline bool Activate(QWidget& window)
{
    window.raise();
    window.activateWindow();
    return WaitUntil([&] {
        return window.isActiveWindow() && QGuiApplication::focusWindow() == window.windowHandle();
    });
}

// Twelve questions "Question number n?" whose right answer is "Right n".
inline std::string TwelveQuestions()
{
    std::string file;
    for (int n = 1; n <= 12; ++n)
        file += "Question number " + std::to_string(n) + "?\r\nRight " + std::to_string(n) +
                "\r\nWrong A\r\nWrong B\r\nWrong C\r\n";
    return file;
}

// Drags `frame` by a point at the right end of its own surface and drops it at `drop` on
// `surface`, pressing, moving and releasing the left button as a player does. `midway` runs
// once the drag has begun, before the frame reaches the drop point.
inline void DragFrameOnto(QWidget* frame, QWidget* surface, QPoint drop,
                          const std::function<void()>& midway = {})
{
    const QPoint grab(frame->width() - 2, frame->height() / 2);
    ASSERT_EQ(frame->childAt(grab), nullptr) << "the grab point must be the frame's own surface";
    ASSERT_EQ(surface->childAt(drop), nullptr);

    const auto send = [](QWidget* to, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
        QMouseEvent event(type, to->mapFromGlobal(global), global, Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    };
    const QPoint from = frame->mapToGlobal(grab);
    const QPoint to = surface->mapToGlobal(drop);
    send(frame, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(frame, QEvent::MouseMove, from + QPoint(20, 20), Qt::LeftButton);
    if (midway)
        midway();
    send(frame, QEvent::MouseMove, to, Qt::LeftButton);
    send(frame, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// A main window started in a folder of its own with the twelve questions, on a fast clock.
// The end of the program is only noted.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts as a player's first start: no quiz, pictures or options kept from
        // an earlier test of the same run.
        if (const std::unique_ptr<QSettings> settings = OpenPlayerSettings())
            settings->remove(QStringLiteral("choices"));
        folder.write("Hpt.qtn", TwelveQuestions());
        writeContent();
        platform = std::make_unique<QtPlatform>(kTestTimeScale);
        startWindow();
    }

    // A main window of its own for each run of the program.
    void startWindow()
    {
        window.reset();
        processEnds = 0;
        window = std::make_unique<MainWindow>(*platform, [this] { ++processEnds; });
        window->StartUp();
        window->show();
        waitUntilShown();
    }

    // Waits until the main window is on show and has the keyboard.
    virtual void waitUntilShown() { ASSERT_TRUE(Activate(*window)); }

    void TearDown() override
    {
        window.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // More files for the folder, before the window starts.
    virtual void writeContent() {}

    template <typename T = QWidget> T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QAction* action(const char* name) const { return find<QAction>(name); }
    const GameState& state() const { return window->game().state(); }

    // The answer button that carries the right answer, or a wrong one.
    QPushButton* answerButton(bool right)
    {
        for (int i = 1; i <= 4; ++i) {
            auto* candidate = button(("answer" + std::to_string(i)).c_str());
            if (candidate->isVisible() && (window->answerText(i) == state().correctAnswer) == right)
                return candidate;
        }
        return nullptr;
    }

    // A window the menus open, by the entry that opens it.
    struct MenuWindow {
        const char* entry;
        std::function<QWidget*()> opened;
    };

    // Every window the menus open, the content chooser once.
    std::vector<MenuWindow> menuWindows() const
    {
        return {
            {"aboutEntry", [this]() -> QWidget* { return window->aboutWindow(); }},
            {"highScoresEntry", [this]() -> QWidget* { return window->highScoreWindow(); }},
            {"gameLengthEntry", [this]() -> QWidget* { return window->optionsWindow(); }},
            {"helpEntry", [this]() -> QWidget* { return window->helpWindow(); }},
            {"pictureLocatorEntry", [this] { return window->pictureLocator(); }},
            {"newQuestionsEntry", [this] { return window->contentChooser(); }},
        };
    }

    // Opens each window of the menus, waits until it is on show, has `check` look at it and
    // closes it again.
    void checkEachMenuWindow(const std::function<void(QWidget* opened)>& check)
    {
        for (const MenuWindow& w : menuWindows()) {
            SCOPED_TRACE(w.entry);
            action(w.entry)->trigger();
            QWidget* opened = w.opened();
            ASSERT_NE(opened, nullptr);
            ASSERT_TRUE(WaitUntil([&] { return opened->isVisible(); }));
            check(opened);
            opened->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A mailbox that still hides a treasure, or an empty one.
    int mailbox(bool withTreasure)
    {
        for (int i = 0; i < 20; ++i)
            if ((state().mailboxTreasure[i] != 0) == withTreasure)
                return i;
        return -1;
    }

    // Right first answers, each followed by the opening of a treasure.
    void playRightAnswers(int answers)
    {
        for (int i = 0; i < answers; ++i) {
            ClickButton(answerButton(true));
            Click(cover(mailbox(true)));
        }
    }

    QWidget* cover(int index) const { return find(("mailbox" + std::to_string(index)).c_str()); }

    TempFolder folder{true};
    ModalCloser closer;
    std::unique_ptr<QtPlatform> platform;
    std::unique_ptr<MainWindow> window;
    int processEnds = 0;
};

} // namespace heartpost::testing
