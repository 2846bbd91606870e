// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one picture or opens the help as the game does, in a process of its own, for the
// picture fault tests: a freeze or a crash ends only this process, and its memory is its own.
//   picture_load_probe picture <path>        exit 0 refused, 1 shown
//   picture_load_probe logo <settings file> <picture>
//                                            exit 0 when its "logo:" is refused, 1 when shown
//   picture_load_probe treasure <list> <picture>
//                                            exit 0 when its first picture is refused, 1 when not
//   picture_load_probe help <folder> <text>  exit 0 when the help shows <text>, 1 when not
//   picture_load_probe help-picture <folder> <name>
//                                            exit 0 when the help's picture <name> is refused
// Each exits 2 when the load took more than 100 MB more memory than the process began with,
// and 3 when it opened a file other than the ones it was given (and the fonts of a text), each
// of which it names; such a file is never really opened. The help opens what its page names.

#include "ScratchHome.h"
#include "content/SettingsFile.h"
#include "content/TreasureListFile.h"
#include "content/TreasureSet.h"
#include "fakes/OpenRecorder.h"
#include "ui/pictures/PictureFiles.h"
#include "ui/platform/QtPlatform.h"
#include "ui/windows/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextBrowser>
#include <QTextDocument>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

HEARTPOST_RECORD_OPENS

namespace {

using heartpost::testing::OpenRecorder;

constexpr long kMaxExtraKilobytes = 100 * 1024;
// The size the game bounds a loaded picture to on an ordinary screen.
constexpr QSize kViewBound(1024, 768);

long PeakKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string LastPart(const char* path)
{
    return QFileInfo(QString::fromLocal8Bit(path)).fileName().toStdString();
}

int ShowHelp(const char* folder, const std::vector<std::string>& allowed,
             const std::function<int(heartpost::HelpWindow& help)>& result)
{
    QDir::setCurrent(QString::fromLocal8Bit(folder));
    heartpost::HelpWindow help("Heartpost", nullptr);
    if (!allowed.empty())
        OpenRecorder::start(allowed);
    help.showContents();
    // The pictures of a page are read when it is laid out to be drawn.
    help.show();
    QCoreApplication::processEvents();
    (void)help.browser()->document()->size();
    return result(help);
}

} // namespace

int main(int argc, char** argv)
{
    heartpost::testing::UseScratchHome();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 3)
        return 64;
    // The image readers are loaded before anything is counted.
    (void)QImageReader::supportedImageFormats();
    const long before = PeakKilobytes();
    int result = 64;
    if (std::strcmp(argv[1], "picture") == 0) {
        OpenRecorder::start({LastPart(argv[2])});
        const QImage image =
            heartpost::ReadPictureFile(QString::fromLocal8Bit(argv[2]), kViewBound);
        result = image.isNull() ? 0 : 1;
    } else if (std::strcmp(argv[1], "logo") == 0 || std::strcmp(argv[1], "treasure") == 0) {
        // Its pictures are named relative to the folder the game plays in.
        const std::string file = LastPart(argv[2]);
        QDir::setCurrent(QFileInfo(QString::fromLocal8Bit(argv[2])).absolutePath());
        heartpost::QtPlatform platform;
        std::vector<std::string> allowed{file};
        for (int at = 3; at < argc; ++at)
            allowed.push_back(LastPart(argv[at]));
        OpenRecorder::start(allowed);
        const heartpost::PictureLoader load = [&platform](const std::string& path) {
            return platform.loadPicture(path);
        };
        if (std::strcmp(argv[1], "logo") == 0) {
            result = heartpost::ReadSettings(file, load).logo ? 1 : 0;
        } else {
            heartpost::TreasureSet set;
            const heartpost::Picture before = set.picture(1);
            heartpost::LoadTreasureList(file, set, load, [&platform](const auto& paths) {
                platform.prefetchPictures(paths);
            });
            result = set.picture(1) == before ? 0 : 1;
        }
    } else if (std::strcmp(argv[1], "help") == 0 && argc >= 4) {
        result = ShowHelp(argv[2], {}, [&](heartpost::HelpWindow& help) {
            return help.browser()->toPlainText().contains(QString::fromUtf8(argv[3])) ? 0 : 1;
        });
    } else if (std::strcmp(argv[1], "help-picture") == 0 && argc >= 4) {
        result =
            ShowHelp(argv[2], {"hpt.hlp", LastPart(argv[3])}, [&](heartpost::HelpWindow& help) {
                const QImage picture = qvariant_cast<QImage>(help.browser()->document()->resource(
                    QTextDocument::ImageResource, QUrl(QString::fromLocal8Bit(argv[3]))));
                // What the help cannot read it shows as a blank dot.
                return picture.width() > 1 ? 1 : 0;
            });
    }
    const std::vector<std::string> foreign = OpenRecorder::stop();
    if (!foreign.empty()) {
        for (const std::string& name : foreign)
            std::printf("opened another file: %s\n", name.c_str());
        result = 3;
    } else if (PeakKilobytes() - before > kMaxExtraKilobytes) {
        result = 2;
    }
    std::fflush(nullptr);
    return result;
}
