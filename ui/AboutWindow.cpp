/*
 * Builds a small non-modal dialog that shows a game's title, logo and description above an OK
 * button. The constructor does all the work: it sets up the window, then places each child at a
 * fixed position converted from twips, so no layout manager moves anything later. The caller
 * supplies the title, logo and description, and a built-in description is available from a
 * separate accessor.
 */
#include "ui/AboutWindow.h"

#include "ui/Accessibility.h"
#include "ui/GameText.h"
#include "ui/PictureBox.h"
#include "ui/WindowLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace heartpost {

namespace {

namespace texts {
// The trailing space separates the caption from the game title appended to it, so a translation
// has to keep it.
constexpr char kCaption[] = QT_TRANSLATE_NOOP("heartpost::AboutWindow", "About ");
constexpr char kVersion[] =
    QT_TRANSLATE_NOOP("heartpost::AboutWindow", "Version 2.0    by Orlindel");
// Spelled as the game has always shown it.
constexpr char kDescription[] = QT_TRANSLATE_NOOP(
    "heartpost::AboutWindow", "Answer mutliple-choice questions about Lovecards and love in "
                              "order to seek lovecards in mailboxes.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("heartpost::AboutWindow", "OK");
} // namespace texts

// At 15 twips to the pixel, 5835 by 3555 is 389 by 237 pixels.
const QRect kClientArea = TwipsRect(0, 0, 5835, 3555);
const QColor kSeparatorGrey(0x80, 0x80, 0x80);

QFrame* MakeLine(QWidget* parent, QRect place, const QColor& colour)
{
    auto* line = new QFrame(parent);
    line->setGeometry(place);
    // The frame has no border shape, so the line is visible only as its filled background in the
    // palette's Window colour.
    line->setAutoFillBackground(true);
    QPalette look = line->palette();
    look.setColor(QPalette::Window, colour);
    line->setPalette(look);
    SetAccessibleRole(*line, QAccessible::Separator);
    return line;
}

} // namespace

AboutWindow::AboutWindow(const std::string& gameTitle, const Picture& logo,
                         const std::string& description, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutWindow"));
    // Closing destroys the dialog, so it must be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowIcon(GameIcon());
    setWindowTitle(tr(texts::kCaption) + DisplayText(gameTitle));
    setFont(GameFont(kWindowFontPoints));
    setFixedSize(kClientArea.size());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* image = new PictureBox(this);
    image->setObjectName(QStringLiteral("logo"));
    image->setGeometry(TwipsRect(1200, 0, 3585, 1485));
    image->setPicture(logo);
    SetAccessibleRole(*image, QAccessible::Graphic);
    image->setAccessibleName(DisplayText(gameTitle));

    auto* version = new QLabel(tr(texts::kVersion), this);
    version->setObjectName(QStringLiteral("version"));
    version->setTextFormat(Qt::PlainText);
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    version->setGeometry(TwipsRect(720, 1575, 4245, 225));

    auto* about = new QLabel(DisplayText(description), this);
    about->setObjectName(QStringLiteral("description"));
    // The description comes from the caller; as plain text, any markup characters in it appear
    // literally.
    about->setTextFormat(Qt::PlainText);
    about->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    about->setWordWrap(true);
    about->setGeometry(TwipsRect(480, 1920, 4905, 690));

    // An etched separator: a grey line with a white one beneath it.
    MakeLine(this, QRect(Pixels(120), Pixels(2640), Pixels(5684 - 120), 1), kSeparatorGrey);
    // The one pixel is added after the conversion, which puts this line directly under the grey
    // one: 2640 twips is row 176, so this is row 177.
    MakeLine(this, QRect(Pixels(120), Pixels(2640) + 1, Pixels(5669 - 120), 1), Qt::white);

    auto* ok = new QPushButton(tr(texts::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(TwipsRect(2160, 3105, 1260, 345));
    // A button's face uses the Button role, which the window's white Window role does not change.
    QPalette face = ok->palette();
    face.setColor(QPalette::Button, Qt::white);
    ok->setPalette(face);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setFocus();
    // Enter presses OK, Esc rejects; either way the dialog closes and, closed, is destroyed.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

const char* AboutWindow::builtInDescription()
{
    return texts::kDescription;
}

} // namespace heartpost
