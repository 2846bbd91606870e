// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/HighScoreWindow.h"

#include "ui/accessibility/Accessibility.h"
#include "ui/look/WindowLook.h"
#include "ui/words/GameText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace heartpost {

namespace {

namespace texts {
constexpr char kOk[] = QT_TRANSLATE_NOOP("heartpost::HighScoreWindow", "OK");
} // namespace texts

constexpr TwipsBox kClientArea = TwipsRect(0, 0, 6795, 4305);
constexpr int kFirstRowTop = 120;
constexpr int kRowStep = 240;
constexpr int kRowHeight = 255;
constexpr int kNameLeft = 720;
constexpr int kNameWidth = 4215;
constexpr int kScoreLeft = 5040;
constexpr int kScoreWidth = 1095;
constexpr int kRankWidth = 480;

QLabel* MakeBox(QWidget* parent, const QString& name, const TwipsBox& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    PlaceInTwips(*label, place);
    return label;
}

} // namespace

HighScoreWindow::HighScoreWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HighScoreWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());
    SetGameFont(*this, kWindowFontPoints);
    FixSizeInTwips(*this, kClientArea.width, kClientArea.height);
    SetAccessibleRole(*this, QAccessible::Dialog);
    CloseOnEscape(*this);

    // The rows lie on a surface of their own, which a screen reader reads as a table of
    // rank, name and score; the rank is the row's place and is not drawn.
    auto* table = new QWidget(this);
    table->setObjectName(QStringLiteral("scoreTable"));
    PlaceInTwips(*table, kClientArea);
    table->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetAccessibleRole(*table, QAccessible::Table);
    table->setAccessibleName(tr("High scores"));
    SetAccessibleColumns(*table, {tr("Rank"), tr("Name"), tr("Score")});
    for (int i = 0; i < kHighScoreEntries; ++i) {
        const int top = kFirstRowTop + kRowStep * i;
        auto* rank = new QLabel(table);
        rank->setObjectName(QStringLiteral("rank%1").arg(i));
        PlaceInTwips(*rank, TwipsRect(kNameLeft - kRankWidth, top, kRankWidth, kRowHeight));
        // Marked before it is given text or hidden, either of which asks for its accessible
        // interface.
        SetAccessibleCell(*rank, i, 0);
        rank->setText(QString::number(i + 1));
        rank->hide();
        names_[i] = MakeBox(table, QStringLiteral("name%1").arg(i),
                            TwipsRect(kNameLeft, top, kNameWidth, kRowHeight));
        SetAccessibleCell(*names_[i], i, 1);
        scores_[i] = MakeBox(table, QStringLiteral("score%1").arg(i),
                             TwipsRect(kScoreLeft, top, kScoreWidth, kRowHeight));
        SetAccessibleCell(*scores_[i], i, 2);
    }

    auto* ok = new QPushButton(tr(texts::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    PlaceInTwips(*ok, TwipsRect(3120, 3840, 975, 375));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setFocus(Qt::OtherFocusReason);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void HighScoreWindow::fill(const HighScoreTable& table)
{
    for (int i = 0; i < kHighScoreEntries; ++i) {
        names_[i]->setText(DisplayText(table.highScoreNames[i]));
        scores_[i]->setText(QString::number(table.highScores[i]));
    }
}

} // namespace heartpost
