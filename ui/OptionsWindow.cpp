/*
 * Lets the player choose the number of mailboxes to open and the length of the game. The
 * constructor does all the work: it builds two framed groups of radio buttons from the kOptions
 * table and ties each button to a field of the shared GameState. A marked button writes its value
 * there at once, so OK has nothing to save and merely closes the window.
 */
#include "ui/OptionsWindow.h"

#include "ui/GameText.h"
#include "ui/WindowLook.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace heartpost {

namespace {

namespace texts {
constexpr char kSubtitle[] = "--Options";
constexpr char kTurnsFrame[] = "Number of Mailboxes to Open";
constexpr char kLengthFrame[] = "Length of Game";
constexpr char kOk[] = "OK";
} // namespace texts

const QColor kBackground(0xC0, 0xC0, 0xC0);
constexpr TwipsBox kClientArea = TwipsRect(0, 0, 4815, 2580);

struct OptionLayout {
    const char* caption;
    TwipsBox place;
    // Measured from the corner of the group's frame, not of the window, because the button is a
    // child of that frame.
    bool turns; // else the game length
    // A count of mailboxes when turns is true, otherwise seconds: 3 minutes is 180.
    int16_t value;
};

// Captions keep their leading spaces: they line the numbers up.
const std::array<OptionLayout, 7> kOptions = {{
    {" 5 Mailboxes", TwipsRect(495, 390, 1575, 255), true, 5},
    {"10 Mailboxes", TwipsRect(495, 870, 1455, 255), true, 10},
    {"15 Mailboxes", TwipsRect(495, 1350, 1335, 255), true, 15},
    {" 1 minute", TwipsRect(120, 360, 1575, 255), false, 60},
    {" 3 minutes", TwipsRect(120, 720, 1455, 255), false, 180},
    {" 5 minutes", TwipsRect(120, 1080, 1575, 255), false, 300},
    {"10 minutes", TwipsRect(120, 1440, 1455, 255), false, 600},
}};

} // namespace

// Keeps a reference to the state, which therefore has to outlive the window.
OptionsWindow::OptionsWindow(GameState& state, QWidget* owner)
    : QWidget(owner, Qt::Window), state_(state)
{
    setObjectName(QStringLiteral("OptionsWindow"));
    // Closing destroys the window and its buttons, so a plain pointer kept elsewhere dangles
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());
    setWindowTitle(DisplayText(state_.gameTitle + texts::kSubtitle));
    SetGameFont(*this, kWindowFontPoints);
    FixSizeInTwips(*this, kClientArea.width, kClientArea.height);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kBackground);
    setPalette(grey);
    setAutoFillBackground(true);

    auto* turnsFrame = new QGroupBox(QString::fromLatin1(texts::kTurnsFrame), this);
    turnsFrame->setObjectName(QStringLiteral("turnsFrame"));
    PlaceInTwips(*turnsFrame, TwipsRect(135, 165, 2430, 1815));
    auto* lengthFrame = new QGroupBox(QString::fromLatin1(texts::kLengthFrame), this);
    lengthFrame->setObjectName(QStringLiteral("lengthFrame"));
    PlaceInTwips(*lengthFrame, TwipsRect(2760, 165, 1935, 1815));

    // Each frame is one group; the two are independent.
    auto* turnsGroup = new QButtonGroup(this);
    auto* lengthGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        const OptionLayout& layout = kOptions[i];
        auto* button = new QRadioButton(QString::fromLatin1(layout.caption),
                                        layout.turns ? turnsFrame : lengthFrame);
        // Names count from 1, as option() does: option1 is options_[0], the button for 5
        // mailboxes.
        button->setObjectName(QStringLiteral("option%1").arg(i + 1));
        PlaceInTwips(*button, layout.place);
        (layout.turns ? turnsGroup : lengthGroup)->addButton(button);
        // Marking a button, by a click or from the stored values, stores its value.
        connect(button, &QRadioButton::toggled, this, [this, layout](bool on) {
            if (!on)
                return;
            (layout.turns ? state_.turnsPerGame : state_.gameSeconds) = layout.value;
        });
        options_[i] = button;
    }

    auto* ok = new QPushButton(QString::fromLatin1(texts::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    PlaceInTwips(*ok, TwipsRect(1800, 2040, 1095, 375));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace heartpost
