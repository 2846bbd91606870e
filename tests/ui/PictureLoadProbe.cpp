// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one picture or opens the help as the game does, in a process of its own, for the
// picture fault tests: a freeze or a crash ends only this process, and its memory is its own.
//   picture_load_probe picture <path>      exit 0 refused, 1 shown
//   picture_load_probe help <folder> <text> exit 0 when the help shows <text>, 1 when not
// Either exits 2 when the load took more than 100 MB more memory than the process began with.

#include "ScratchHome.h"
#include "ui/pictures/PictureFiles.h"
#include "ui/windows/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>

#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr long kMaxExtraKilobytes = 100 * 1024;
// The size the game bounds a loaded picture to on an ordinary screen.
constexpr QSize kViewBound(1024, 768);

long PeakKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    heartpost::testing::UseScratchHome();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 3)
        return 64;
    const long before = PeakKilobytes();
    int result = 64;
    if (std::strcmp(argv[1], "picture") == 0) {
        const QImage image =
            heartpost::ReadPictureFile(QString::fromLocal8Bit(argv[2]), kViewBound);
        result = image.isNull() ? 0 : 1;
    } else if (std::strcmp(argv[1], "help") == 0 && argc >= 4) {
        QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
        heartpost::HelpWindow help("Heartpost", nullptr);
        help.showContents();
        // The pictures of a page are read when it is laid out to be drawn.
        help.show();
        QCoreApplication::processEvents();
        (void)help.browser()->document()->size();
        result = help.browser()->toPlainText().contains(QString::fromUtf8(argv[3])) ? 0 : 1;
    }
    if (PeakKilobytes() - before > kMaxExtraKilobytes)
        return 2;
    std::fflush(nullptr);
    return result;
}
