// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/look/MainWindowLayout.h"

#include <QAccessible>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace heartpost {

// What a screen reader hears of the game: its news as it happens, and the status bar's facts
// when the player asks for them.
//
// News is told through a small notification object that is shown afresh with each piece of
// news (a screen reader speaks a notification as it appears, wherever the keyboard is), and
// through the message line's accessible description. The message line itself shows what it
// always shows.
//
// The status bar's facts are named again as they change only while a screen reader or another
// assistive technology listens; the names that fell behind meanwhile are brought up to date
// when one starts to listen, so a running clock costs nothing more when nobody hears it.
class Narrator : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // The notification lies in `newsHolder`; `messageLine` is the line of the game's messages.
    Narrator(QWidget& newsHolder, QLabel& messageLine);
    ~Narrator() override;

    // Tells `text` now, the same news again included.
    void tell(const QString& text);

    // The news of the game's events, worded. The answers are in their order on screen, button
    // 1 first; an empty one is a button not on show.
    static QString questionNews(const QString& question, const std::array<QString, 4>& answers);
    static QString emptyMailboxesNews(const std::vector<int>& emptyMailboxes);
    static QString mailboxNews(int mailbox, bool treasure);
    static QString gameOverNews(int score);
    // The end of a game whose clock ran out, with its score.
    static QString timeUpNews(int score);

    // An answer button as a screen reader names it: with the digit that presses it.
    static QString answerName(int button, const QString& answer);

    // What a mailbox shows.
    enum class MailboxLook { Covered, Empty, Treasure };
    static QString mailboxState(MailboxLook look);

    // The status bar read one fact at a time. `labels` are the status bar's labels in the
    // layout's order (kStatusLabels); `value` reads the number a label shows; `turnsNow` gives
    // the turns left as the rules count them, when a game is under way, ahead of the clock's
    // next tick that draws them. The caption of each fact carries the fact; the other labels
    // of the fact are not read again.
    void readStatusBar(QWidget& statusBar, std::vector<QLabel*> labels,
                       std::function<QString(Label)> value,
                       std::function<std::optional<int>()> turnsNow);
    // A number of the status bar changed: its fact is named again.
    void statusChanged(Label label);
    QString statusPhrase(Label readWith) const;

    QWidget* notification() const { return notification_; }

signals:
    // Each piece of news as it is told, for a log or a test to follow.
    void told(const QString& text);

private:
    void accessibilityActiveChanged(bool active) override;
    void nameFact(Label readWith);

    QLabel& messageLine_;
    QWidget* notification_;
    std::vector<QLabel*> statusLabels_;
    std::function<QString(Label)> value_;
    std::function<std::optional<int>()> turnsNow_;
    bool listened_ = QAccessible::isActive();
    // The facts whose names wait for a listener.
    std::vector<Label> behind_;
};

} // namespace heartpost
