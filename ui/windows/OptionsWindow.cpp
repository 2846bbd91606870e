// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/OptionsWindow.h"

#include "ui/accessibility/Accessibility.h"
#include "ui/look/WindowLook.h"
#include "ui/platform/RememberedChoices.h"
#include "ui/words/GameText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace heartpost {

namespace {

namespace texts {
constexpr char kSubtitle[] = QT_TRANSLATE_NOOP("heartpost::OptionsWindow", "--Options");
// A frame's access key takes the keyboard to its marked choice.
constexpr char kTurnsFrame[] =
    QT_TRANSLATE_NOOP("heartpost::OptionsWindow", "&Number of Mailboxes to Open");
constexpr char kLengthFrame[] = QT_TRANSLATE_NOOP("heartpost::OptionsWindow", "&Length of Game");
constexpr char kOk[] = QT_TRANSLATE_NOOP("heartpost::OptionsWindow", "OK");
constexpr char kReviewAtEnd[] =
    QT_TRANSLATE_NOOP("heartpost::OptionsWindow", "Open the review at the end of a game");
} // namespace texts

const QColor kBackground(0xC0, 0xC0, 0xC0);
constexpr TwipsBox kClientArea = TwipsRect(0, 0, 4815, 3300);

struct OptionLayout {
    const char* caption;
    TwipsBox place;
};

// One button a choice, in the order of the game's tables. Captions keep their leading spaces:
// they line the numbers up.
const std::array<OptionLayout, kTurnChoices.size()> kTurnsOptions = {{
    {QT_TRANSLATE_NOOP("heartpost::OptionsWindow", " 5 Mailboxes"), TwipsRect(495, 390, 1575, 255)},
    {QT_TRANSLATE_NOOP("heartpost::OptionsWindow", "10 Mailboxes"), TwipsRect(495, 870, 1455, 255)},
    // As wide as the first, so that "15 Briefkästen" shows whole like " 5 Briefkästen".
    {QT_TRANSLATE_NOOP("heartpost::OptionsWindow", "15 Mailboxes"),
     TwipsRect(495, 1350, 1575, 255)},
}};
const std::array<OptionLayout, kGameLengths.size()> kLengthOptions = {{
    {QT_TRANSLATE_NOOP("heartpost::OptionsWindow", " 1 minute"), TwipsRect(120, 360, 1575, 255)},
    {QT_TRANSLATE_NOOP("heartpost::OptionsWindow", " 3 minutes"), TwipsRect(120, 720, 1455, 255)},
    {QT_TRANSLATE_NOOP("heartpost::OptionsWindow", " 5 minutes"), TwipsRect(120, 1080, 1575, 255)},
    {QT_TRANSLATE_NOOP("heartpost::OptionsWindow", "10 minutes"), TwipsRect(120, 1440, 1455, 255)},
    {QT_TRANSLATE_NOOP("heartpost::OptionsWindow", "No time limit"),
     TwipsRect(120, 1800, 1755, 255)},
}};

} // namespace

OptionsWindow::OptionsWindow(Game& game, QWidget* owner) : QWidget(owner, Qt::Window), game_(game)
{
    setObjectName(QStringLiteral("OptionsWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());
    setWindowTitle(DisplayText(game_.state().gameTitle) + tr(texts::kSubtitle));
    SetGameFont(*this, kWindowFontPoints);
    FixSizeInTwips(*this, kClientArea.width, kClientArea.height);
    SetAccessibleRole(*this, QAccessible::Dialog);
    SetColours(*this, QPalette::Window, kBackground, Qt::black);
    setAutoFillBackground(true);

    auto* turnsFrame = new QGroupBox(tr(texts::kTurnsFrame), this);
    turnsFrame->setObjectName(QStringLiteral("turnsFrame"));
    PlaceInTwips(*turnsFrame, TwipsRect(135, 165, 2430, 2175));
    auto* lengthFrame = new QGroupBox(tr(texts::kLengthFrame), this);
    lengthFrame->setObjectName(QStringLiteral("lengthFrame"));
    PlaceInTwips(*lengthFrame, TwipsRect(2760, 165, 1935, 2175));

    // Each frame is one group; the two are independent. Marking a button, by a click or from
    // the stored values, hands its value to the game.
    auto* turnsGroup = new QButtonGroup(this);
    auto* lengthGroup = new QButtonGroup(this);
    const auto addOption = [&](std::size_t number, const OptionLayout& layout, QGroupBox* frame,
                               QButtonGroup* group, auto choose) {
        auto* button = new QRadioButton(tr(layout.caption), frame);
        button->setObjectName(QStringLiteral("option%1").arg(number + 1));
        PlaceInTwips(*button, layout.place);
        group->addButton(button);
        connect(button, &QRadioButton::toggled, this, [choose, group](bool on) {
            if (!on)
                return;
            // Tab enters a frame at its marked choice, where the arrows move from it.
            for (QAbstractButton* member : group->buttons())
                member->setFocusPolicy(member->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
            choose();
        });
        options_[number] = button;
    };
    for (std::size_t i = 0; i < kTurnChoices.size(); ++i)
        addOption(i, kTurnsOptions[i], turnsFrame, turnsGroup, [this, i] {
            game_.SetTurnsPerGame(kTurnChoices[i]);
            RememberTurnsPerGame(kTurnChoices[i]);
        });
    for (std::size_t i = 0; i < kGameLengths.size(); ++i)
        addOption(kTurnChoices.size() + i, kLengthOptions[i], lengthFrame, lengthGroup, [this, i] {
            game_.SetGameLength(kGameLengths[i].seconds);
            RememberGameSeconds(kGameLengths[i].seconds);
        });

    reviewAtEnd_ = new QCheckBox(tr(texts::kReviewAtEnd), this);
    reviewAtEnd_->setObjectName(QStringLiteral("reviewAtEndOption"));
    PlaceInTwips(*reviewAtEnd_, TwipsRect(255, 2430, 4440, 255));
    reviewAtEnd_->setChecked(LoadRememberedChoices().reviewAtGameEnd);
    connect(reviewAtEnd_, &QCheckBox::toggled, this, [](bool on) { RememberReviewAtGameEnd(on); });

    auto* ok = new QPushButton(tr(texts::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    PlaceInTwips(*ok, TwipsRect(1800, 2790, 1095, 375));
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // Every choice is the game's as soon as it is marked, so Esc and Enter both close the
    // window as OK does.
    CloseOnEscape(*this);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, ok, &QPushButton::click);
    }
}

void OptionsWindow::markStoredChoices()
{
    const GameState& state = game_.state();
    for (std::size_t i = 0; i < kTurnChoices.size(); ++i)
        if (state.turnsPerGame == kTurnChoices[i])
            turnsOption(i)->setChecked(true);
    for (std::size_t i = 0; i < kGameLengths.size(); ++i)
        if (state.gameSeconds == kGameLengths[i].seconds)
            lengthOption(i)->setChecked(true);
    // A window just opened gives the keyboard to the marked number of mailboxes, where the
    // arrow keys change it.
    if (!focusWidget())
        for (std::size_t i = 0; i < kTurnChoices.size(); ++i)
            if (turnsOption(i)->isChecked())
                turnsOption(i)->setFocus(Qt::OtherFocusReason);
}

} // namespace heartpost
