// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/AboutWindow.h"

#include "ui/accessibility/Accessibility.h"
#include "ui/look/WindowLook.h"
#include "ui/widgets/PictureBox.h"
#include "ui/words/GameText.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace heartpost {

namespace {

namespace texts {
// Builds the about window in one pass of the constructor: window properties first, then the logo,
// version, description, separator and OK button. Everything is placed at fixed positions in twips
// inside a window of fixed size, so there is no layout to move a widget when its neighbour grows.
// Every widget is made with the window as its parent and dies with it. After construction nothing
// here changes the content; what remains is the button's connection, which ends the dialog.
constexpr char kCaption[] = QT_TRANSLATE_NOOP("heartpost::AboutWindow", "About ");
constexpr char kVersion[] =
    QT_TRANSLATE_NOOP("heartpost::AboutWindow", "Version 2.0    by Orlindel");
// Spelled as the game has always shown it.
constexpr char kDescription[] = QT_TRANSLATE_NOOP(
    "heartpost::AboutWindow", "Answer mutliple-choice questions about Lovecards and love in "
                              "order to seek lovecards in mailboxes.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("heartpost::AboutWindow", "OK");
} // namespace texts

// The first two values are the origin, the last two the width and height; the constructor passes
// just these last two to FixSizeInTwips. Every position below is measured inside this box.
constexpr TwipsBox kClientArea = TwipsRect(0, 0, 5835, 3555);
const QColor kSeparatorGrey(0x80, 0x80, 0x80);

// Makes a one-colour bar from a plain QFrame. The frame draws no border of its own, so the bar is
// simply its filled background, and the parent owns it.
QFrame* MakeLine(QWidget* parent, const TwipsBox& place, const QColor& colour)
{
    auto* line = new QFrame(parent);
    PlaceInTwips(*line, place);
    // Without this a child widget leaves its parent's background showing, and the palette colour
    // set next would have no effect.
    line->setAutoFillBackground(true);
    QPalette look = line->palette();
    look.setColor(QPalette::Window, colour);
    line->setPalette(look);
    SetAccessibleRole(*line, QAccessible::Separator);
    return line;
}

} // namespace

AboutWindow::AboutWindow(const std::string& gameTitle, const Picture& logo,
                         const std::optional<std::string>& description, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutWindow"));
    // Closing deletes the object, so the window has to be created with `new`, and a pointer kept
    // to it elsewhere must be able to notice its end, as a QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowIcon(GameIcon());
    setWindowTitle(tr(texts::kCaption) + DisplayText(gameTitle));
    SetGameFont(*this, kWindowFontPoints);
    FixSizeInTwips(*this, kClientArea.width, kClientArea.height);
    SetColours(*this, QPalette::Window, Qt::white, Qt::black);
    setAutoFillBackground(true);

    auto* image = new PictureBox(this);
    image->setObjectName(QStringLiteral("logo"));
    PlaceInTwips(*image, TwipsRect(1200, 0, 3585, 1485));
    image->setPicture(logo);
    SetAccessibleRole(*image, QAccessible::Graphic);
    image->setAccessibleName(DisplayText(gameTitle));

    auto* version = new QLabel(tr(texts::kVersion), this);
    version->setObjectName(QStringLiteral("version"));
    version->setTextFormat(Qt::PlainText);
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PlaceInTwips(*version, TwipsRect(720, 1575, 4245, 225));

    auto* about =
        new QLabel(description ? DisplayText(*description) : tr(texts::kDescription), this);
    about->setObjectName(QStringLiteral("description"));
    // The description may come from a settings file. As plain text, characters such as < and &
    // show as written; QLabel's automatic format could take them for markup.
    about->setTextFormat(Qt::PlainText);
    about->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    about->setWordWrap(true);
    // The box ends at 1920 + 690 = 2610 twips, 30 above the separator at 2640.
    PlaceInTwips(*about, TwipsRect(480, 1920, 4905, 690));

    // An etched separator: a grey line with a white one beneath it, each a pixel at 100 %.
    MakeLine(this, TwipsRect(120, 2640, 5684 - 120, kTwipsPerPixel), kSeparatorGrey);
    // Starts one pixel lower than the grey line and ends 15 twips sooner, at 5669 instead of 5684;
    // the widths are written as right edge minus left edge.
    MakeLine(this, TwipsRect(120, 2640 + kTwipsPerPixel, 5669 - 120, kTwipsPerPixel), Qt::white);

    auto* ok = new QPushButton(tr(texts::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    PlaceInTwips(*ok, TwipsRect(2160, 3105, 1260, 345));
    SetColours(*ok, QPalette::Button, Qt::white, Qt::black);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setFocus();
    // Enter presses OK, Esc rejects; either way the dialog closes and, closed, is destroyed.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace heartpost
