// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/HelpWindow.h"

#include "content/RegularFile.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/look/WindowLook.h"
#include "ui/pictures/PictureFiles.h"
#include "ui/words/GameText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace heartpost {

namespace {

namespace texts {
constexpr char kSubtitle[] = QT_TRANSLATE_NOOP("heartpost::HelpWindow", "--Help");
constexpr char kHelpFile[] = "hpt.hlp";
constexpr char kBack[] = QT_TRANSLATE_NOOP("heartpost::HelpWindow", "&Back");
constexpr char kForward[] = QT_TRANSLATE_NOOP("heartpost::HelpWindow", "&Forward");
constexpr char kMissing[] = QT_TRANSLATE_NOOP(
    "heartpost::HelpWindow", "The help file \"%1\" could not be found. It is looked for in:");
} // namespace texts

// Where the help opens: an anchor of this name, else the top of the file.
constexpr char kContentsAnchor[] = "contents";
constexpr QSize kWindowSize(600, 500);
// The help and the pages it links to are read whole, so a file larger than this is not read.
constexpr std::size_t kMaxHelpBytes = 4 * 1024 * 1024;
// A picture in the help is drawn at most this large.
constexpr QSize kHelpPictureBound(2048, 2048);

std::optional<std::string> ReadHelpFile(const QString& path)
{
    return ReadWholeRegularFile(QFile::encodeName(path).toStdString(), kMaxHelpBytes);
}

QImage BlankPicture()
{
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

// The help's own browser: the pages, style sheets and pictures the help names are read as
// every file of the game is, so a link to a pipe, a huge file or an SVG that names itself
// shows nothing rather than stopping the game.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* owner) : QTextBrowser(owner) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        // What cannot be read is a blank picture or an empty text, not nothing: given nothing,
        // or a null picture, the document reads the file on its own, unchecked.
        const QVariant unreadable =
            type == QTextDocument::ImageResource ? QVariant(BlankPicture()) : QVariant(QString());
        QString path;
        if (name.isLocalFile())
            path = name.toLocalFile();
        else if (name.scheme().isEmpty())
            path = name.path();
        else
            return unreadable;
        QStringList candidates{path};
        if (QFileInfo(path).isRelative()) {
            candidates.clear();
            for (const QString& folder : searchPaths())
                candidates.append(QDir(folder).filePath(path));
        }
        for (const QString& candidate : candidates) {
            if (type == QTextDocument::ImageResource) {
                QImage image = ReadPictureFile(candidate, kHelpPictureBound);
                if (!image.isNull())
                    return image;
            } else if (const std::optional<std::string> bytes = ReadHelpFile(candidate)) {
                return DisplayText(*bytes);
            }
        }
        return unreadable;
    }
};

} // namespace

HelpWindow::HelpWindow(const std::string& gameTitle, QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new HelpBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());
    setWindowTitle(DisplayText(gameTitle) + tr(texts::kSubtitle));
    resize(kWindowSize * ZoomFactor());
    CloseOnEscape(*this);
    SetAccessibleRole(*this, QAccessible::Dialog);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(true);
    browser_->setAccessibleName(tr("Help text"));
    // A caret that the arrow keys move, so a screen reader reads the help line by line and
    // word by word, not only all at once.
    browser_->setTextInteractionFlags(browser_->textInteractionFlags() |
                                      Qt::TextSelectableByKeyboard);
    SetAccessibleRole(*browser_->viewport(), QAccessible::Pane);

    // Back and Forward through the pages and places the links led to; Alt+Left and Alt+Right
    // from anywhere in the window.
    backButton_ = new QPushButton(tr(texts::kBack), this);
    backButton_->setObjectName(QStringLiteral("backButton"));
    forwardButton_ = new QPushButton(tr(texts::kForward), this);
    forwardButton_->setObjectName(QStringLiteral("forwardButton"));
    for (QPushButton* button : {backButton_, forwardButton_}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QWidget::setEnabled);
    const auto shortcut = [this](QKeyCombination keys, void (QTextBrowser::*go)()) {
        auto* made = new QShortcut(QKeySequence(keys), this);
        connect(made, &QShortcut::activated, browser_, go);
    };
    shortcut(Qt::ALT | Qt::Key_Left, &QTextBrowser::backward);
    shortcut(Qt::ALT | Qt::Key_Right, &QTextBrowser::forward);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 0);
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    browser_->setFont(DesktopFontAtZoom(*browser_));
    // The keyboard starts in the text, at its top.
    setFocusProxy(browser_);
}

void HelpWindow::applyZoom(double previousFactor)
{
    browser_->setFont(DesktopFontAtZoom(*browser_));
    // The player may have sized the window; it keeps that shape at the new factor.
    if (previousFactor > 0)
        resize(size() * (ZoomFactor() / previousFactor));
}

QStringList HelpWindow::helpFolders()
{
    // Installed, the program sits in bin/ or in libexec/heartpost/, and the help it came with
    // in share/heartpost/samples/.
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {QDir::currentPath(), programFolder,
            QDir::cleanPath(programFolder + QStringLiteral("/../share/heartpost/samples")),
            QDir::cleanPath(programFolder + QStringLiteral("/../../share/heartpost/samples"))};
}

QStringList HelpWindow::helpFileNames()
{
    const QString english = QString::fromLatin1(texts::kHelpFile);
    // Each catalogue gives its own language's code, so the help follows the words of the
    // windows.
    const QString language =
        tr("en", "the code of this language in the name of its help page, hpt_CODE.hlp").trimmed();
    // Only a plain code names a file: a catalogue cannot lead the help elsewhere.
    static const QRegularExpression plainCode(QStringLiteral("^[a-z]{2,3}$"));
    if (language == QLatin1String("en") || !plainCode.match(language).hasMatch())
        return {english};
    return {QStringLiteral("hpt_%1.hlp").arg(language), english};
}

void HelpWindow::showContents()
{
    const QStringList names = helpFileNames();
    const QStringList folders = helpFolders();
    // The page in the windows' language wherever it is, before the English one.
    for (const QString& name : names) {
        for (const QString& folder : folders) {
            const QString path = QDir(folder).filePath(name);
            // A pipe, a device or a huge file at the name is a help file that cannot be read.
            if (!ReadHelpFile(path))
                continue;
            // Pictures and pages the help links to live beside it. Opened by its address, the
            // page is the first of the history that Back returns to; the browser reads it
            // through the same checks.
            browser_->setSearchPaths({QFileInfo(path).absolutePath()});
            QUrl page = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
            page.setFragment(QString::fromLatin1(kContentsAnchor));
            browser_->setSource(page, QTextDocument::HtmlResource);
            browser_->clearHistory();
            return;
        }
    }
    QString missing = tr(texts::kMissing).arg(names.back());
    for (const QString& folder : folders)
        missing += QStringLiteral("\n") + QDir::toNativeSeparators(folder);
    browser_->setPlainText(missing);
    browser_->clearHistory();
}

} // namespace heartpost
