#include "ui/HelpWindow.h"

#include "ui/GameText.h"
#include "ui/WindowLook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace heartpost {

namespace {

namespace texts {
constexpr char kSubtitle[] = "--Help";
constexpr char kHelpFile[] = "hpt.hlp";
constexpr char kMissing[] = "The help file \"%1\" could not be found. It is looked for in:";
} // namespace texts

// Where the help opens: an anchor of this name, else the top of the file.
constexpr char kContentsAnchor[] = "contents";
constexpr QSize kWindowSize(600, 500);

} // namespace

HelpWindow::HelpWindow(const std::string& gameTitle, QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GameIcon());
    setWindowTitle(DisplayText(gameTitle + texts::kSubtitle));
    resize(kWindowSize);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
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

void HelpWindow::showContents()
{
    const QString name = QString::fromLatin1(texts::kHelpFile);
    const QStringList folders = helpFolders();
    for (const QString& folder : folders) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // Pictures and pages the help links to live beside it.
        browser_->setSearchPaths({QFileInfo(file).absolutePath()});
        browser_->setHtml(DisplayText(bytes.toStdString()));
        browser_->scrollToAnchor(QString::fromLatin1(kContentsAnchor));
        return;
    }
    QString missing = QString::fromLatin1(texts::kMissing).arg(name);
    for (const QString& folder : folders)
        missing += QStringLiteral("\n") + QDir::toNativeSeparators(folder);
    browser_->setPlainText(missing);
}

} // namespace heartpost
