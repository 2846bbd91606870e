/*
 * Shows the high-score table as two columns of framed boxes, names and scores, above an OK button.
 * The constructor lays out a fixed number of empty rows in twips, and fill writes a table's
 * entries into them, so it can be called again to show newer scores.
 */
#include "ui/HighScoreWindow.h"

#include "ui/GameText.h"
#include "ui/WindowLook.h"

#include <QLabel>
#include <QPushButton>

namespace heartpost {

namespace {

namespace texts {
constexpr char kOk[] = "OK";
} // namespace texts

constexpr TwipsBox kClientArea = TwipsRect(0, 0, 6795, 4305);
constexpr int kFirstRowTop = 120;
// The step is 15 twips less than the row height, so neighbouring boxes overlap by that much: the
// rows start at 120, 360, 600 and so on.
constexpr int kRowStep = 240;
constexpr int kRowHeight = 255;
constexpr int kNameLeft = 720;
constexpr int kNameWidth = 4215;
constexpr int kScoreLeft = 5040;
constexpr int kScoreWidth = 1095;

QLabel* MakeBox(QWidget* parent, const QString& name, const TwipsBox& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // A player's name may hold characters that look like markup; plain text shows them as typed.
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
    // Closing, by OK or otherwise, deletes the window, so a pointer kept to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());
    SetGameFont(*this, kWindowFontPoints);
    FixSizeInTwips(*this, kClientArea.width, kClientArea.height);

    for (int i = 0; i < kHighScoreEntries; ++i) {
        const int top = kFirstRowTop + kRowStep * i;
        names_[i] = MakeBox(this, QStringLiteral("name%1").arg(i),
                            TwipsRect(kNameLeft, top, kNameWidth, kRowHeight));
        scores_[i] = MakeBox(this, QStringLiteral("score%1").arg(i),
                             TwipsRect(kScoreLeft, top, kScoreWidth, kRowHeight));
    }

    auto* ok = new QPushButton(QString::fromLatin1(texts::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    PlaceInTwips(*ok, TwipsRect(3120, 3840, 975, 375));
    ok->setDefault(true);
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
