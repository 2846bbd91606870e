// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/Narrator.h"

#include "ui/accessibility/Accessibility.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace heartpost {

namespace {

QString Letter(int mailbox)
{
    // Mailboxes count from 0: 0 is A, 3 is D. There is one letter per mailbox, so numbers above 25
    // have no letter here.
    return QString(QChar(u'A' + mailbox));
}

} // namespace

// The narrator and its notification are both children of the news holder and are deleted with it.
// The message line is held by reference and must live as long as news is told.
Narrator::Narrator(QWidget& newsHolder, QLabel& messageLine)
    : QObject(&newsHolder), messageLine_(messageLine), notification_(new QWidget(&newsHolder))
{
    notification_->setObjectName(QStringLiteral("news"));
    // Not drawn and never in the way: a point in the corner that only a screen reader finds.
    notification_->setGeometry(0, 0, 1, 1);
    notification_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notification_->setFocusPolicy(Qt::NoFocus);
    // The role is set before the notification is ever shown, so its accessible object is made as a
    // notification from the start.
    SetAccessibleRole(*notification_, QAccessible::Notification);
    notification_->hide();
    QAccessible::installActivationObserver(this);
}

Narrator::~Narrator()
{
    // Qt holds a bare pointer to the observer and would go on calling it after its end.
    QAccessible::removeActivationObserver(this);
}

void Narrator::accessibilityActiveChanged(bool active)
{
    listened_ = active;
    if (!active)
        return;
    // The list is emptied as it is taken, so each waiting fact is named once. Names are worked out
    // now, from the current numbers, not from those at the time of the change.
    for (const Label fact : std::exchange(behind_, {}))
        nameFact(fact);
}

// The order counts: the name must be in place before the notification appears, or the old news
// would be spoken. An empty text tells nothing, so the result of emptyMailboxesNews can be passed
// on even when no mailbox is empty.
void Narrator::tell(const QString& text)
{
    if (text.isEmpty())
        return;
    // Shown again for each piece of news: the showing is what a screen reader speaks.
    notification_->hide();
    notification_->setAccessibleName(text);
    notification_->show();
    Announce(messageLine_, text);
    emit told(text);
}

QString Narrator::questionNews(const QString& question, const std::array<QString, 4>& answers)
{
    // Line breaks and runs of spaces in the question become single spaces.
    QString told = question.simplified();
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (!answers[i].isEmpty())
            told += QLatin1Char(' ') + tr("%1: %2.").arg(i + 1).arg(answers[i]);
    return told;
}

// Mailboxes 0 and 2 give "Empty mailboxes: A, C."; an empty list gives an empty string.
QString Narrator::emptyMailboxesNews(const std::vector<int>& emptyMailboxes)
{
    QStringList letters;
    for (const int mailbox : emptyMailboxes)
        letters << Letter(mailbox);
    if (letters.isEmpty())
        return {};
    return tr("Empty mailboxes: %1.").arg(letters.join(QStringLiteral(", ")));
}

QString Narrator::mailboxNews(int mailbox, bool treasure)
{
    return treasure ? tr("Mailbox %1 holds a treasure.").arg(Letter(mailbox))
                    : tr("Mailbox %1 is empty.").arg(Letter(mailbox));
}

QString Narrator::gameOverNews(int score)
{
    return tr("The game is over. Score: %1").arg(score);
}

QString Narrator::timeUpNews(int score)
{
    return tr("Time is up. The game is over. Score: %1").arg(score);
}

QString Narrator::answerName(int button, const QString& answer)
{
    // The number is filled in first, so a percent sign and digit inside the answer is not taken
    // for a place to fill.
    return tr("%1: %2").arg(button).arg(answer);
}

QString Narrator::mailboxState(MailboxLook look)
{
    switch (look) {
    case MailboxLook::Empty:
        return tr("open, empty");
    case MailboxLook::Treasure:
        return tr("showing a treasure");
    case MailboxLook::Covered:
        // Leaves the switch for the return below, which also covers any other value. With no
        // default, a compiler can warn when a new look is not handled.
        break;
    }
    return tr("covered");
}

void Narrator::readStatusBar(QWidget& statusBar, std::vector<QLabel*> labels,
                             std::function<QString(Label)> value,
                             std::function<std::optional<int>()> turnsNow)
{
    SetAccessibleRole(statusBar, QAccessible::StatusBar);
    statusLabels_ = std::move(labels);
    value_ = std::move(value);
    turnsNow_ = std::move(turnsNow);
    using main_window_layout::kStatusLabels;
    std::vector<Label> named;
    // Labels and kStatusLabels are matched by position; the shorter of the two ends the walk. The
    // first label of a fact reads it, later ones are passed over.
    for (std::size_t i = 0; i < statusLabels_.size() && i < kStatusLabels.size(); ++i) {
        const Label fact = kStatusLabels[i].readWith;
        const bool first = std::find(named.begin(), named.end(), fact) == named.end();
        if (first)
            named.push_back(fact);
        // Flat review reads each fact once, at its caption.
        SetReadWithAnother(*statusLabels_[i], !first);
    }
    for (const Label fact : named)
        statusChanged(fact);
}

void Narrator::statusChanged(Label label)
{
    // Minutes and seconds are spoken as one phrase, kept under Minutes.
    const Label readWith = label == Label::Seconds ? Label::Minutes : label;
    if (listened_ || QAccessible::isActive()) {
        nameFact(readWith);
        return;
    }
    // Each fact waits at most once, so a hundred ticks of the clock leave a single entry.
    if (std::find(behind_.begin(), behind_.end(), readWith) == behind_.end())
        behind_.push_back(readWith);
}

void Narrator::nameFact(Label readWith)
{
    // Caption and number are read as one, whichever of the two the reader lands on; a tick
    // names again only the boxes of the number that changed.
    const QString name = statusPhrase(readWith);
    using main_window_layout::kStatusLabels;
    for (std::size_t i = 0; i < statusLabels_.size() && i < kStatusLabels.size(); ++i)
        if (kStatusLabels[i].readWith == readWith && statusLabels_[i]->accessibleName() != name)
            statusLabels_[i]->setAccessibleName(name);
}

QString Narrator::statusPhrase(Label readWith) const
{
    // No reader of numbers is set until readStatusBar is called.
    if (!value_)
        return {};
    const auto phrase = [](const QString& caption, const QString& number) {
        return number.isEmpty() ? caption : caption + QLatin1Char(' ') + number;
    };
    switch (readWith) {
    case Label::Minutes: {
        const QString minutesShown = value_(Label::Minutes);
        const QString secondsShown = value_(Label::Seconds);
        if (minutesShown.isEmpty() && secondsShown.isEmpty())
            return tr("Time left:");
        // One of each is said in the singular, other counts in each language's plural forms
        // ("0 minute" in French).
        const auto counted = [](const QString& number, const char* one, const char* many) {
            bool whole = false;
            // Reading the text as a number drops a leading zero: "05" is said as "5 seconds" and
            // "01" as "1 second". Text that is not a whole number is put into the plural phrase as
            // it stands.
            const int count = number.toInt(&whole);
            if (!whole)
                return tr(many).replace(QLatin1String("%n"), number);
            return count == 1 ? tr(one) : tr(many, nullptr, count);
        };
        const QString minutes =
            counted(minutesShown, QT_TR_NOOP("1 minute"), QT_TR_N_NOOP("%n minutes"));
        const QString seconds =
            counted(secondsShown, QT_TR_NOOP("1 second"), QT_TR_N_NOOP("%n seconds"));
        return tr("Time left: %1 %2").arg(minutes, seconds);
    }
    case Label::TurnsLeft: {
        QString turns = value_(Label::TurnsLeft);
        // The rules' count replaces a number on show; a blank label stays blank and only its
        // caption is read.
        if (!turns.isEmpty() && turnsNow_)
            if (const std::optional<int> now = turnsNow_())
                turns = QString::number(*now);
        return phrase(tr("Turns left:"), turns);
    }
    case Label::Score:
        return phrase(tr("Score:"), value_(Label::Score));
    case Label::Bonus:
        return phrase(tr("Bonus:"), value_(Label::Bonus));
    default:
        return {};
    }
}

} // namespace heartpost
