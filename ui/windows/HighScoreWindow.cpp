// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/HighScoreWindow.h"

#include "ui/accessibility/Accessibility.h"
#include "ui/look/WindowLook.h"
#include "ui/words/GameText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <optional>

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

// The rows' surface. It takes the keyboard, so that a screen reader can be led through the
// entries with the arrow keys; the row the keyboard is on is ringed.
class ScoreTable : public QWidget {
public:
    explicit ScoreTable(QWidget* parent) : QWidget(parent)
    {
        // Clicks pass through to the window; Tab brings the keyboard here.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::TabFocus);
    }

    void setRowPlaces(std::array<QRect, kHighScoreEntries> places) { places_ = places; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!hasFocus())
            return;
        QPainter painter(this);
        DrawFocusRing(painter, places_[static_cast<std::size_t>(row_)].adjusted(-3, -3, 3, 3));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QWidget::focusInEvent(event);
        TellCurrentCell(*this, row_, 1);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        int row = row_;
        switch (event->key()) {
        case Qt::Key_Up:
            row = std::max(0, row - 1);
            break;
        case Qt::Key_Down:
            row = std::min(kHighScoreEntries - 1, row + 1);
            break;
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            row = 0;
            break;
        case Qt::Key_End:
        case Qt::Key_PageDown:
            row = kHighScoreEntries - 1;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
        }
        if (row != row_) {
            row_ = row;
            TellCurrentCell(*this, row_, 1);
            update();
        }
    }

private:
    std::array<QRect, kHighScoreEntries> places_{};
    int row_ = 0;
};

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
    auto* table = new ScoreTable(this);
    table->setObjectName(QStringLiteral("scoreTable"));
    PlaceInTwips(*table, kClientArea);
    SetAccessibleRole(*table, QAccessible::Table);
    table->setAccessibleName(tr("High scores"));
    SetAccessibleColumns(*table, {tr("Rank"), tr("Name"), tr("Score")});
    std::array<QRect, kHighScoreEntries> places{};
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
        places[static_cast<std::size_t>(i)] = names_[i]->geometry().united(scores_[i]->geometry());
    }
    table->setRowPlaces(places);
    TellCurrentCell(*table, 0, 1);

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
        const QString name = DisplayText(table.highScoreNames[i]);
        names_[i]->setText(name);
        scores_[i]->setText(QString::number(table.highScores[i]));
        // A name of spaces is no name, and the 0 beside it in an unused entry no score: a
        // screen reader reads both as empty.
        const bool unnamed = name.trimmed().isEmpty();
        SetAccessibleCellText(*names_[i],
                              unnamed ? std::optional<QString>(QString()) : std::nullopt);
        SetAccessibleCellText(*scores_[i], unnamed && table.highScores[i] == 0
                                               ? std::optional<QString>(QString())
                                               : std::nullopt);
    }
}

} // namespace heartpost
