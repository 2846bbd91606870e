// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fakes/TempFolder.h"
#include "tests/ui/BrowserDriving.h"

#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

// Checks the browser's drive, folder and file lists against real files, links, pipes and
// permissions in temporary folders. The browser opens on the process's current folder, so tests
// create a TempFolder(true), which becomes that folder, before they build the browser. The folder
// list and the file list each have a folder of their own, and the second follows the first only
// where a test connects folderChanged to setFileFolder(). Clicks and keys go through a shown
// window, while signals are tallied by counters attached to the browser.
QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Counts a signal's emissions.
struct Count {
    // The connected lambda holds the address of this Count, so a Count must stay where it was
    // built and be alive whenever the signal fires.
    template <typename Signal> Count(FileBrowser& browser, Signal signal)
    {
        QObject::connect(&browser, signal, &browser, [this] { ++times; });
    }
    int times = 0;
};

// A window holding one browser, shown so that clicks land on rows.
struct BrowserWindow {
    explicit BrowserWindow(DriveSource drives = SystemDrives) : browser(window, std::move(drives))
    {
        window.resize(600, 400);
        // The three lists get places that do not overlap, so a click aimed at a row of one cannot
        // land on another.
        browser.driveList()->setGeometry(0, 0, 200, 25);
        browser.folderList()->setGeometry(0, 30, 200, 360);
        browser.fileList()->setGeometry(210, 0, 380, 390);
        window.show();
        QApplication::processEvents();
    }
    // Declared before the browser, which is built on it: members are built in this order and
    // destroyed in reverse.
    QWidget window;
    FileBrowser browser;
};

TEST(FileBrowser, SystemDrivesAreTheRootAndVisibleMountsNotTheKernelsOwn)
{
    TempFolder folder(true);
    const std::vector<Drive> drives = SystemDrives();
    QStringList roots;
    for (const Drive& drive : drives)
        roots.append(drive.rootPath);
    EXPECT_TRUE(roots.contains("/"));
    for (const QString& root : roots) {
        SCOPED_TRACE(root.toStdString());
        // Compared whole or with a following slash, so "/dev" rules out "/dev/shm" but would not
        // rule out a mount called "/devices".
        for (const char* hidden : {"/proc", "/sys", "/dev", "/snap", "/boot/efi"})
            EXPECT_FALSE(root == hidden || root.startsWith(QString(hidden) + "/"));
        if (root.startsWith("/run/")) {
            EXPECT_TRUE(root.startsWith("/run/media/"));
        }
    }
    // removeDuplicates() returns how many entries it took out, so 0 means that no root was listed
    // twice. It changes the list, which is why it comes last.
    EXPECT_EQ(roots.removeDuplicates(), 0);
}

TEST(FileBrowser, ListsMatchingFilesOfTheCurrentFolderSortedWithLetterCaseIgnored)
{
    TempFolder folder(true);
    // Near misses sit among the matches: "qtn" has no dot, "z.qtn.bak" has the ending in the
    // middle, and ".qtn" has nothing before the dot yet still matches "*.qtn".
    for (const char* name : {"b.QTN", "a.qtn", "C.Dat", "notes.txt", "qtn", ".qtn", "z.qtn.bak"})
        folder.write(name, "x");
    // A folder whose name fits the pattern must not appear among the files.
    fs::create_directory(folder.path() / "sub.qtn");

    BrowserWindow shown;
    struct Case {
        const char* pattern;
        QStringList listed;
    };
    // Patterns are separated by semicolons, with or without a space after them, and match in
    // either letter case. The second case also names an ending no file has, which adds nothing;
    // the last matches no file and gives an empty list.
    const Case cases[] = {
        {"*.qtn;*.dat", {".qtn", "a.qtn", "b.QTN", "C.Dat"}},
        {"*.qtn; *.dat; *.lst", {".qtn", "a.qtn", "b.QTN", "C.Dat"}},
        {"*.TXT", {"notes.txt"}},
        {"*.lst", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        shown.browser.setPattern(QString::fromLatin1(c.pattern));
        EXPECT_EQ(Texts(*shown.browser.fileList()), c.listed);
    }
    EXPECT_EQ(shown.browser.folder(), Q(fs::current_path()));
    EXPECT_EQ(shown.browser.fileFolder(), Q(fs::current_path()));
}

// Letter case is ignored first and the spelling settles a tie, for plain ASCII names as for
// names in other letters.
TEST(FileBrowser, SortsNamesWithLetterCaseIgnoredThenAsSpelledWhateverTheirLetters)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;
        QStringList listed;
    };
    // "_" comes before the letters because names compare as if in small letters, where "_"
    // precedes "a"; in capitals it would follow "Z". "A.qtn" and "a.qtn" then tie, and the
    // spelling puts the capital first. The umlauts, written as UTF-8 bytes, sort by character code
    // and not by dictionary, so they follow "Zebra.qtn".
    const Case cases[] = {
        {"ascii",
         {"b.qtn", "A.qtn", "a.qtn", "B.qtn", "_.qtn"},
         {"_.qtn", "A.qtn", "a.qtn", "B.qtn", "b.qtn"}},
        {"other letters",
         {"Zebra.qtn", "\xc3\x84rger.qtn", "apfel.qtn", "\xc3\xa4rger.qtn"},
         {"apfel.qtn", "Zebra.qtn", QString::fromUtf8("\xc3\x84rger.qtn"),
          QString::fromUtf8("\xc3\xa4rger.qtn")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the files of one case never show up in the next.
        TempFolder folder(true);
        for (const std::string& file : c.files)
            folder.write(file, "x");
        BrowserWindow shown;
        shown.browser.setPattern(QStringLiteral("*.qtn"));
        EXPECT_EQ(Texts(*shown.browser.fileList()), c.listed);
    }
}

TEST(FileBrowser, LinksCountAsWhatTheyPointToAndOtherKindsOfEntryAreLeftOut)
{
    TempFolder folder(true);
    folder.write("real.qtn", "x");
    fs::create_directory(folder.path() / "realFolder");
    fs::create_symlink(folder.path() / "real.qtn", folder.path() / "link.qtn");
    fs::create_symlink(folder.path() / "realFolder", folder.path() / "linkFolder");
    fs::create_symlink(folder.path() / "nowhere.qtn", folder.path() / "broken.qtn");
    // This name fits the file pattern, but the link leads to a folder, so it belongs in the folder
    // list only.
    fs::create_symlink(folder.path() / "realFolder", folder.path() / "folder.qtn");
    fs::create_directory(folder.path() / ".hiddenFolder");
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.qtn").c_str(), 0600), 0);
    // A link to a pipe, once listed, froze the locator at the click that previewed it.
    fs::create_symlink(folder.path() / "pipe.qtn", folder.path() / "pipeLink.qtn");
    // A link to itself can never be resolved, so it must be left out like the broken one.
    fs::create_symlink(folder.path() / "loop.qtn", folder.path() / "loop.qtn");

    BrowserWindow shown;
    shown.browser.setPattern("*.qtn");
    EXPECT_EQ(Texts(*shown.browser.fileList()), (QStringList{"link.qtn", "real.qtn"}));
    QStringList folders = Texts(*shown.browser.folderList());
    // The rows above and including the open folder are its ancestors and itself; what is left
    // after cutting them off is its sub-folders.
    folders = folders.mid(folders.indexOf(Q(folder.path().filename())) + 1);
    EXPECT_EQ(folders, (QStringList{"folder.qtn", "linkFolder", "realFolder"}));
}

// Opening a chooser on a large folder once read it five times, the first time listing every
// name before its pattern was known.
TEST(FileBrowser, ChangesMadeTogetherReadTheFolderOnce)
{
    TempFolder folder(true);
    folder.write("a.qtn", "x");
    folder.write("b.lst", "x");
    fs::create_directory(folder.path() / "sub");
    folder.write("sub/c.qtn", "x");

    QWidget window;
    FileBrowser browser(window);
    // The lists as the window holds them, looked at without asking the browser to bring them
    // up to date.
    auto* folders = window.findChild<QListWidget*>();
    QListView* files = nullptr;
    // QListWidget is itself a QListView, so this search finds the folder list too and has to skip
    // it.
    for (QListView* list : window.findChildren<QListView*>())
        if (list != folders)
            files = list;
    ASSERT_TRUE(files && folders);
    // Counting starts after the browser is built, so only refills from here on are seen; each one
    // shows as a model reset.
    int fileListings = 0, folderListings = 0;
    QObject::connect(files->model(), &QAbstractItemModel::modelReset, [&] { ++fileListings; });
    QObject::connect(folders->model(), &QAbstractItemModel::modelReset, [&] { ++folderListings; });
    QObject::connect(&browser, &FileBrowser::folderChanged,
                     [&] { browser.setFileFolder(browser.folder()); });

    // Two patterns are set before any event is handled, and both lists must still be filled only
    // once, with the later pattern in force.
    browser.setPattern("*.*");
    browser.setPattern("*.qtn");
    QApplication::processEvents();
    EXPECT_EQ(fileListings, 1);
    EXPECT_EQ(folderListings, 1);
    EXPECT_EQ(Texts(*files), QStringList{"a.qtn"});

    ASSERT_TRUE(browser.setFolder(Q(folder.path() / "sub")));
    // Asked before the events run, while the window may still hold the old rows: the browser must
    // already have dropped the old folder's choice.
    EXPECT_EQ(browser.fileName(), "") << "a file of the folder left is not chosen";
    QApplication::processEvents();
    // The move and the setFileFolder() call it sets off through folderChanged add one refill to
    // each list, from 1 to 2.
    EXPECT_EQ(fileListings, 2);
    EXPECT_EQ(folderListings, 2);
    EXPECT_EQ(Texts(*files), QStringList{"c.qtn"});
}

TEST(FileBrowser, FolderListShowsAncestorsAndSubFoldersAndMovesWithoutChangingCurrentFolder)
{
    TempFolder folder(true);
    fs::create_directories(folder.path() / "quiz" / "hist");
    fs::create_directory(folder.path() / "Art");
    folder.write("quiz/hist/hist.qtn", "x");
    const fs::path started = fs::current_path();

    BrowserWindow shown;
    Count folderChanges(shown.browser, &FileBrowser::folderChanged);
    QListWidget& folders = *shown.browser.folderList();
    // The open folder is the chosen row; its sub-folders follow it, sorted.
    EXPECT_EQ(folders.currentItem()->text(), Q(started.filename()));
    // The two sub-folders are the last rows of the list, "Art" before "quiz", and row 0 is the
    // root of the drive.
    EXPECT_EQ(folders.item(folders.count() - 2)->text(), "Art");
    EXPECT_EQ(folders.item(folders.count() - 1)->text(), "quiz");
    EXPECT_EQ(folders.item(0)->text(), shown.browser.drive());

    OpenSubFolder(shown.browser, "quiz");
    OpenSubFolder(shown.browser, "hist");
    EXPECT_EQ(shown.browser.folder(), Q(started / "quiz" / "hist"));
    // One signal for each folder opened, "quiz" and then "hist".
    EXPECT_EQ(folderChanges.times, 2);
    // The file list follows only when its window links it.
    EXPECT_EQ(shown.browser.fileFolder(), Q(started));

    // Back up two levels through the ancestor rows.
    OpenFolderRow(shown.browser, RowNamed(folders, Q(started.filename())));
    EXPECT_EQ(shown.browser.folder(), Q(started));
    // Moving about in the browser must leave the process's own current folder alone.
    EXPECT_EQ(fs::current_path(), started);
}

TEST(FileBrowser, FolderThatCannotBeReadLeavesBothListsWhereTheyWere)
{
    TempFolder folder(true);
    fs::create_directory(folder.path() / "gone");
    fs::create_directory(folder.path() / "locked");
    folder.write("a.qtn", "x");

    BrowserWindow shown;
    shown.browser.setPattern("*.qtn");
    const QStringList foldersBefore = Texts(*shown.browser.folderList());

    // Removed by another program while the list still shows it.
    fs::remove(folder.path() / "gone");
    OpenSubFolder(shown.browser, "gone");
    EXPECT_EQ(shown.browser.folder(), Q(folder.path()));
    EXPECT_EQ(Texts(*shown.browser.folderList()), foldersBefore);
    // A refused folder is reported by false, and the files already listed stay.
    EXPECT_FALSE(shown.browser.setFileFolder(Q(folder.path() / "gone")));
    EXPECT_EQ(Texts(*shown.browser.fileList()), QStringList{"a.qtn"});

    if (::geteuid() != 0) { // permissions do not stop the superuser
        fs::permissions(folder.path() / "locked", fs::perms::none);
        OpenSubFolder(shown.browser, "locked");
        EXPECT_EQ(shown.browser.folder(), Q(folder.path()));
        // Gives the permissions back so that the same folder can be opened below.
        fs::permissions(folder.path() / "locked", fs::perms::owner_all);
    }

    // Still usable.
    OpenSubFolder(shown.browser, "locked");
    EXPECT_EQ(shown.browser.folder(), Q(folder.path() / "locked"));
}

TEST(FileBrowser, DriveWithoutMediumLeavesTheListsAndPutsTheDriveListBack)
{
    TempFolder folder(true);
    TempFolder stick;
    fs::create_directory(stick.path() / "pictures");
    // This path is never created, so opening it fails as a drive without a disc would.
    const QString noMedium = Q(folder.path() / "cdrom-without-disc");
    const QString stickRoot = Q(stick.path());
    BrowserWindow shown([&] {
        return std::vector<Drive>{{"/", ""}, {noMedium, "DISC"}, {stickRoot, "STICK"}};
    });
    // Choosing a drive only emits driveChanged; the window decides to open it, and this connection
    // plays that part.
    QObject::connect(&shown.browser, &FileBrowser::driveChanged, &shown.browser,
                     [&] { shown.browser.openChosenDrive(); });
    Count folderChanges(shown.browser, &FileBrowser::folderChanged);
    const QStringList foldersBefore = Texts(*shown.browser.folderList());
    ASSERT_EQ(shown.browser.drive(), "/");
    EXPECT_EQ(shown.browser.driveList()->itemText(1), noMedium + " [DISC]");

    // The failed open puts the drive list back on "/" and emits no folderChanged, so nothing that
    // follows the browser sees a move.
    ChooseDrive(shown.browser, 1);
    EXPECT_EQ(shown.browser.drive(), "/");
    EXPECT_EQ(shown.browser.folder(), Q(folder.path()));
    EXPECT_EQ(Texts(*shown.browser.folderList()), foldersBefore);
    EXPECT_EQ(folderChanges.times, 0);

    // A drive that can be read opens at its root; coming back finds the folder left there.
    ChooseDrive(shown.browser, 2);
    EXPECT_EQ(shown.browser.folder(), stickRoot);
    EXPECT_EQ(shown.browser.folderList()->item(0)->text(), stickRoot);
    OpenSubFolder(shown.browser, "pictures");
    // Each drive remembers its folder: returning to "/" opens the test's folder and not the root,
    // and going back to the stick opens "pictures".
    ChooseDrive(shown.browser, 0);
    EXPECT_EQ(shown.browser.folder(), Q(folder.path()));
    ChooseDrive(shown.browser, 2);
    EXPECT_EQ(shown.browser.folder(), stickRoot + "/pictures");
}

TEST(FileBrowser, ClickOrKeyboardChoosesAFileAndRefillingChoosesNothing)
{
    TempFolder folder(true);
    folder.write("a.lst", "x");
    folder.write("b.lst", "x");
    BrowserWindow shown;
    shown.browser.setPattern("*.lst");
    Count clicks(shown.browser, &FileBrowser::fileClicked);

    EXPECT_EQ(shown.browser.fileName(), "");
    ClickFile(shown.browser, "b.lst");
    EXPECT_EQ(clicks.times, 1);
    EXPECT_EQ(shown.browser.filePath(), Q(folder.path() / "b.lst"));
    ClickFile(shown.browser, "b.lst"); // the same file again counts again
    EXPECT_EQ(clicks.times, 2);
    // Moving up from "b.lst" with the keyboard makes "a.lst" the choice and counts as a click.
    PressKey(*shown.browser.fileList(), Qt::Key_Up);
    EXPECT_EQ(clicks.times, 3);
    EXPECT_EQ(shown.browser.fileName(), "a.lst");

    // Refilling the list, for the same folder or for a new pattern, clears the choice without
    // emitting fileClicked, so the count stays at 3.
    shown.browser.setFileFolder(Q(folder.path()));
    shown.browser.setPattern("*.*");
    EXPECT_EQ(clicks.times, 3);
    EXPECT_EQ(shown.browser.fileName(), "");
}

TEST(FileBrowser, FileInTheRootFolderGetsOneSeparator)
{
    TempFolder folder(true);
    BrowserWindow shown;
    shown.browser.setPattern("*");
    ASSERT_TRUE(shown.browser.setFileFolder("/"));
    const QStringList listed = Texts(*shown.browser.fileList());
    if (listed.isEmpty())
        GTEST_SKIP() << "no file in / to choose";
    const QString name = listed.front();
    ClickRow(*shown.browser.fileList(), 0);
    // The root already ends in a slash, so plain joining would give "//name".
    EXPECT_EQ(shown.browser.filePath(), "/" + name);
}

TEST(FileBrowser, ListsAFolderOfTenThousandFilesQuickly)
{
    TempFolder folder(true);
    constexpr int kFiles = 10000;
    // Odd numbers become .qtn and even ones .bmp, so exactly 5000 of the 10000 files match the
    // pattern below.
    for (int i = 0; i < kFiles; ++i)
        std::ofstream(folder.path() / ("f" + std::to_string(i) + (i % 2 ? ".qtn" : ".bmp")));
    BrowserWindow shown;
    shown.browser.setPattern("*.qtn;*.dat");

    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(shown.browser.setFileFolder(Q(folder.path())));
    // Read before Texts() copies the names out, so the time covers the setFileFolder() call alone.
    const qint64 took = timer.elapsed();
    EXPECT_EQ(Texts(*shown.browser.fileList()).size(), kFiles / 2);
    EXPECT_LT(took, 300) << "milliseconds to list the folder";
}

} // namespace
} // namespace heartpost::testing
