// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiTestSupport.h"
#include "tests/fakes/CaseNames.h"

#include "app/GameProgram.h"

#include "assets/BuiltInPictures.h"
#include "content/TreasureListFile.h"
#include "ui/look/MainWindowLayout.h"
#include "ui/pictures/ParallelPictureLoader.h"
#include "ui/pictures/QtPicture.h"
#include "ui/platform/QtPlatform.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

// The pictures of a list are told apart by their colour; the built-in ones are grey.
QColor ListColour(int number)
{
    // A step of 37 degrees shares no factor with 360, so the hues differ for 360 numbers in a row:
    // 9 gives 333 and 10 gives 10. The fixed saturation keeps each of them apart from the greys.
    return QColor::fromHsv((number * 37) % 360, 200, 220);
}

QColor BuiltInColour(int number)
{
    // Three equal parts make a grey. Number 30 gives 240; the numbers must stay below 32, where
    // 256 would leave the range of a colour part.
    return QColor(number * 8, number * 8, number * 8);
}

Picture Coloured(QColor colour)
{
    QPixmap pixmap(4, 3);
    pixmap.fill(colour);
    return MakePicture(pixmap);
}

// What a slot shows: its colour, or "empty" for the empty picture.
std::string SlotShows(const Picture& picture)
{
    // The empty picture has a null pixmap with no pixel to read, so it has to be told apart before
    // the colour is taken.
    const QPixmap pixmap = PixmapOf(picture);
    if (pixmap.isNull())
        return "empty";
    // One corner pixel stands for the whole picture, since the test pictures are filled with one
    // colour. The result has the form "#rrggbb".
    return pixmap.toImage().pixelColor(0, 0).name().toStdString();
}

// A line of a list in a case: "c<n>" a picture of colour n, "bad" a file that is no picture,
// "missing" a file that is not there, "" the empty picture, "builtin" a picture of the game's
// own, by its resource name.
struct ListCase {
    // Becomes the name of the test case, so it must be unique and usable as an identifier.
    const char* name;
    std::vector<std::string> lines;
    // What the slots from 1 upward show after the load, in the colours' numbers: n a list
    // colour, -n the built-in picture n, 0 the empty picture. Slots beyond keep the built-in.
    std::vector<int> slotColours;
};

void PrintTo(const ListCase& listCase, std::ostream* out)
{
    *out << listCase.name;
}

std::vector<std::string> Numbered(int count)
{
    // Gives "c1", "c2" and so on up to count; with 40 it makes a list longer than the set has
    // slots.
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n)
        lines.push_back("c" + std::to_string(n));
    return lines;
}

std::vector<int> Upward(int count)
{
    std::vector<int> colours;
    for (int n = 1; n <= count; ++n)
        colours.push_back(n);
    return colours;
}

// After a failing line the slots keep their built-in pictures, even where later lines name good
// files: "c1", "missing", "c3" gives 1, -2, -3. The number 99 is no colour but marks the slot that
// holds the game's own picture.
const ListCase kListCases[] = {
    {"ThirtyPicturesFillEverySlotInOrder", Numbered(30), Upward(30)},
    {"FortyLinesLoadOnlyTheFirstThirty", Numbered(40), Upward(30)},
    {"ABadFileStopsTheListAtItsLine", {"c1", "c2", "c3", "bad", "c5", "c6"}, {1, 2, 3, -4}},
    {"AMissingFileStopsTheListAtItsLine", {"c1", "missing", "c3"}, {1, -2, -3}},
    {"AnUnreadableFirstPictureChangesNothing", {"bad", "c2", "c3"}, {-1, -2}},
    {"AnEmptyLineGivesTheEmptyPicture", {"c1", "", "c3"}, {1, 0, 3}},
    {"APictureNamedTwiceFillsBothSlots", {"c1", "c2", "c1", "c4"}, {1, 2, 1, 4}},
    {"AFailureAfterAPictureNamedTwiceStillStops", {"c1", "c1", "bad", "c1"}, {1, 1, -3, -4}},
    {"TheGamesOwnPictureLoadsLikeAnyOther", {"c1", "builtin", "c3"}, {1, 99, 3}},
};

class ParallelTreasureList : public ::testing::TestWithParam<ListCase> {
protected:
    std::string write(const std::vector<std::string>& lines)
    {
        // Each entry becomes one line ended by CR LF, and an empty entry a line with nothing
        // before it. Calling fileFor also creates the picture files, so they exist before the list
        // is loaded.
        std::string bytes;
        for (const std::string& line : lines)
            bytes += fileFor(line) + "\r\n";
        return folder.write("pictures.lst", bytes);
    }

    std::string fileFor(const std::string& line)
    {
        if (line.empty())
            return "";
        if (line == "builtin")
            return kLogoPicturePath;
        if (line == "missing")
            return folder.file("missing.png");
        // The file begins with the PNG signature, so it looks like a picture until its contents
        // are decoded. The failure therefore comes from the decoder and not from a missing file.
        if (line == "bad")
            return folder.write("bad.png", "\x89PNG\r\n\x1a\n but no picture follows");
        const std::string path = folder.file(line + ".png");
        // A name used twice in a list must lead to the same path, so the file is made at its first
        // use and then left alone.
        if (!QFile::exists(QString::fromStdString(path))) {
            QImage image(16, 12, QImage::Format_RGB32);
            // The number follows the "c", so "c12" is filled with list colour 12. PNG loses
            // nothing, and the colour read back can be compared exactly.
            image.fill(ListColour(std::stoi(line.substr(1))));
            image.save(QString::fromStdString(path), "PNG");
        }
        return path;
    }

    static TreasureSet BuiltIn()
    {
        TreasureSet set;
        for (int n = 1; n <= kTreasurePictures; ++n)
            set.treasurePicture[n - 1] = Coloured(BuiltInColour(n));
        return set;
    }

    static std::vector<std::string> Shown(const TreasureSet& set)
    {
        std::vector<std::string> shown;
        for (const Picture& picture : set.treasurePicture)
            shown.push_back(SlotShows(picture));
        return shown;
    }

    // `oneByOne` says what the game's own picture shows: it is not of one colour.
    static std::vector<std::string> Expected(const std::vector<int>& slotColours,
                                             const std::vector<std::string>& oneByOne)
    {
        // Starts from the untouched set and overwrites the slots a case names, so those beyond its
        // numbers are checked as still built-in. A case must not name more slots than the set has.
        std::vector<std::string> shown = Shown(BuiltIn());
        for (size_t k = 0; k < slotColours.size(); ++k) {
            const int n = slotColours[k];
            // The special numbers 0 and 99 are tested first, since 99 would otherwise be taken for
            // a list colour. For {1, -2, -3} the result is list colour 1 and then the greys 2 and
            // 3.
            shown[k] = n == 0    ? "empty"
                       : n == 99 ? oneByOne[k]
                       : n < 0   ? BuiltInColour(-n).name().toStdString()
                                 : ListColour(n).name().toStdString();
        }
        return shown;
    }

    TempFolder folder;
    QtPlatform platform;
};

TEST_P(ParallelTreasureList, ComesOutAsTheOneByOneLoadDoes)
{
    const ListCase& listCase = GetParam();
    const std::string list = write(listCase.lines);
    // Both loads read pictures through the same platform. They differ in the prefetch, which hands
    // the platform the paths of the list ahead of the single requests.
    const PictureLoader loader = [&](const std::string& path) {
        return platform.loadPicture(path);
    };
    const PicturePrefetch prefetch = [&](const std::vector<std::string>& paths) {
        platform.prefetchPictures(paths);
    };

    TreasureSet oneByOne = BuiltIn();
    // The plain load goes first, while nothing has been prefetched on the platform, so it can
    // serve as the yardstick for the second.
    LoadTreasureList(list, oneByOne, loader);
    TreasureSet parallel = BuiltIn();
    LoadTreasureList(list, parallel, loader, prefetch);

    EXPECT_EQ(Shown(parallel), Shown(oneByOne));
    // The line above would hold if both loads were wrong in the same way, so the outcome is also
    // compared with the colours written down in the case.
    EXPECT_EQ(Shown(parallel), Expected(listCase.slotColours, Shown(oneByOne)));
}

INSTANTIATE_TEST_SUITE_P(Lists, ParallelTreasureList, ::testing::ValuesIn(kListCases),
                         ByCaseName());

TEST(ParallelPictureLoader, DecodesOnAsManyWorkerThreadsAsTheMachineHasCores)
{
    ParallelPictureLoader loader;
    EXPECT_EQ(loader.threadCount(), QThread::idealThreadCount());
    if (loader.threadCount() < 2)
        GTEST_SKIP() << "one processor core: nothing runs side by side";

    // Each decode waits until the other has begun: done one after the other, neither could
    // finish, so finishing shows that they ran side by side, and off the game's thread.
    std::atomic<int> begun{0};
    std::mutex threadsSeen;
    std::set<QThread*> threads;
    const auto decode = [&](const QString&) {
        {
            // The decodes insert from different threads, and a std::set does not allow that
            // without a lock. The lock is released before the wait, or the other decode could
            // never get past it.
            std::lock_guard<std::mutex> lock(threadsSeen);
            threads.insert(QThread::currentThread());
        }
        ++begun;
        QElapsedTimer waited;
        waited.start();
        while (begun < 2) {
            // With a single worker the count would never reach 2. Giving up with a null image
            // turns that hang into a failed check below.
            if (waited.elapsed() > kPatienceMs)
                return QImage();
            QThread::usleep(100);
        }
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    };
    loader.start({QStringLiteral("a"), QStringLiteral("b")}, decode);
    const auto a = loader.find(QStringLiteral("a"));
    const auto b = loader.find(QStringLiteral("b"));
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->result().isNull());
    EXPECT_FALSE(b->result().isNull());
    // Both decodes have entered their threads before returning their results, so the set no longer
    // changes and can be read without the lock.
    EXPECT_EQ(threads.size(), 2u);
    EXPECT_EQ(threads.count(QThread::currentThread()), 0u);
}

TEST(ParallelPictureLoader, HeldToOneThreadItDecodesOneAtATimeUntilGivenMore)
{
    // Start-up holds the decoders to one thread until the window is painted, then lets the
    // queued pictures start on every core.
    ParallelPictureLoader loader;
    loader.setThreadCount(1);
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    // Starts with no permits, so each decode stops at acquire() and stays countable as running
    // until the test lets it go.
    QSemaphore gate;
    const auto decode = [&](const QString&) {
        const int now = ++running;
        mostAtOnce = std::max(mostAtOnce.load(), now);
        gate.acquire();
        --running;
        return QImage();
    };
    loader.start({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, decode);
    ASSERT_TRUE(WaitUntil([&] { return running == 1; }));
    // Leaves time for a second decode to start by mistake; the maximum would then be 2.
    RunEventsFor(30);
    EXPECT_EQ(mostAtOnce.load(), 1);
    // Three decodes side by side are expected just where the machine has three cores. The raised
    // limit has to reach entries already waiting in the queue, as nothing new is started here.
    if (ParallelPictureLoader::coreCount() >= 3) {
        loader.setThreadCount(3);
        EXPECT_TRUE(WaitUntil([&] { return running == 3; }));
    }
    // One permit for each of the three names. A decode that has not begun yet finds its permit
    // waiting when it gets there.
    gate.release(3);
    // The decodes use the semaphore and counters of this function, which are destroyed before the
    // loader, so they must be finished before it returns.
    loader.waitForWorkers();
}

TEST(ParallelPictureLoader, ADroppedListBeginsNoMoreDecodes)
{
    ParallelPictureLoader loader;
    const int workers = loader.threadCount();
    QSemaphore gate;
    std::atomic<int> entered{0};
    std::atomic<int> decoded{0};
    const auto decode = [&](const QString&) {
        ++entered;
        gate.acquire();
        ++decoded;
        return QImage();
    };
    std::vector<QString> names;
    // Twenty names more than there are workers, so the queue cannot be empty while each worker is
    // held.
    for (int n = 0; n < workers + 20; ++n)
        names.push_back(QString::number(n));
    loader.start(names, decode);
    // Every worker is held inside a decode; the rest wait in the queue.
    ASSERT_TRUE(WaitUntil([&] { return entered == workers; }));
    RunEventsFor(20);
    EXPECT_EQ(entered.load(), workers);
    loader.drop();
    EXPECT_FALSE(loader.find(names.front()).has_value());
    // There are permits for every name, including those dropped. A decode begun after the drop
    // could thus run to its end and push the count past the number of workers.
    gate.release(workers + 20);
    loader.waitForWorkers();
    // Dropping does not cut short a decode already under way: those finish, and the twenty queued
    // ones never start.
    EXPECT_EQ(decoded.load(), workers);
}

// A picture that takes the decoder a while, so the game surely waits for it.
std::string SlowPicture(TempFolder& folder, QSize size = QSize(2400, 2400))
{
    QImage image(size, QImage::Format_RGB32);
    // Noise hardly compresses, so the decoder has a full-sized stream to work through. The fixed
    // seed gives the same picture on each run.
    std::mt19937 noise(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = noise();
    }
    const std::string path = folder.file("slow.png");
    image.save(QString::fromStdString(path), "PNG", 0);
    return path;
}

TEST(ParallelPictureLoader, WaitingForAPictureKeepsTheEventsGoingAndSaysSoUntilTheListIsDone)
{
    TempFolder folder;
    const std::string slow = SlowPicture(folder);
    QtPlatform platform;
    std::vector<bool> said;
    platform.setPicturesLoadingView([&](bool loading) { said.push_back(loading); });
    bool timerRan = false;

    // The same path twice makes a list of two entries, which leaves one still to come after the
    // first has been handed out.
    platform.prefetchPictures({slow, slow});
    // A zero timer needs a running event loop. It can have fired by the time loadPicture returns
    // only if events were handled during the wait.
    QTimer::singleShot(0, [&] { timerRan = true; });
    const std::optional<Picture> first = platform.loadPicture(slow);
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(said, (std::vector<bool>{true}));
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(PixmapOf(*first).isNull());
    // Decoded at the size the largest view needs, as the one-by-one load does.
    EXPECT_LE(PixmapOf(*first).width(), LoadedPictureBound(1.0).width());
    // Taking the last entry neither repeats the notice nor ends it. The empty list prefetched next
    // is what reports that loading is over.
    platform.loadPicture(slow);
    EXPECT_EQ(said, (std::vector<bool>{true}));
    platform.prefetchPictures({});
    EXPECT_EQ(said, (std::vector<bool>{true, false}));
}

// Start-up holds a list's decoding until the first paint: a picture asked for meanwhile is
// waited for, and it is read from its file only once the hold ends.
TEST(ParallelPictureLoader, AListNamedWhileDecodingIsHeldIsReadOnlyWhenTheHoldEnds)
{
    TempFolder folder;
    const std::string path = SlowPicture(folder, QSize(40, 30));
    QtPlatform platform;
    std::vector<bool> said;
    platform.setPicturesLoadingView([&](bool loading) { said.push_back(loading); });
    platform.holdPictureDecoding(true);
    platform.prefetchPictures({path});
    QTimer::singleShot(20, [&] {
        SlowPicture(folder, QSize(60, 30));
        platform.holdPictureDecoding(false);
    });
    const std::optional<Picture> picture = platform.loadPicture(path);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(PixmapOf(*picture).width(), 60);
    EXPECT_EQ(said, (std::vector<bool>{true}));
    platform.prefetchPictures({});
    EXPECT_EQ(said, (std::vector<bool>{true, false}));
}

TEST(MainWindowPicturesLoading, AtStartUpTheWindowIsPaintedWhileItsTreasureListIsDecoded)
{
    TempFolder folder(true);
    // Narrower than the largest view and than any built-in treasure, so a loaded picture is
    // told by its width.
    constexpr int kSlowWidth = 271;
    const std::string slow = SlowPicture(folder, QSize(kSlowWidth, 16000));
    // A second name for the same bytes gives the list another entry without encoding the large
    // picture again.
    std::filesystem::create_hard_link(slow, folder.file("slow2.png"));
    folder.write("pictures.lst", slow + "\r\n" + folder.file("slow2.png") + "\r\n");
    folder.write("hpt.ini", "piclist: pictures.lst\r\n");

    struct Seen {
        // The defaults are the opposite of what the first paint should show, so a field left unset
        // would fail there.
        bool loadingShown = false;
        QString message;
        bool beginShown = true;
        bool listDone = true;
    };
    std::optional<Seen> atFirstPaint;
    std::optional<Seen> whenReady;
    const auto see = [&](MainWindow& window) {
        Seen seen;
        seen.loadingShown = window.picturesLoadingShown();
        seen.message = window.findChild<QLabel*>(QStringLiteral("message"))->text();
        // isVisibleTo asks whether the button would show if the window did, so the answer does not
        // hang on the window's own state at that moment.
        seen.beginShown =
            window.findChild<QPushButton*>(QStringLiteral("beginButton"))->isVisibleTo(&window);
        // Slot 2 holds the last entry of the list. A list is taken in order, so that slot having
        // the test width means that the first has been loaded too.
        seen.listDone = PixmapOf(window.game().treasures().picture(2)).width() == kSlowWidth;
        return seen;
    };
    ProgramHooks hooks;
    hooks.firstPaint = [&](MainWindow& window) { atFirstPaint = see(window); };
    hooks.ready = [&](MainWindow& window) { whenReady = see(window); };
    // The hooks must be filled in before this line, because the first paint falls within the
    // constructor. The ready hook may come later, so the test waits for that one with events
    // running.
    GameProgram program(hooks, [] {});

    ASSERT_TRUE(atFirstPaint.has_value()) << "the window was not painted during start-up";
    EXPECT_TRUE(atFirstPaint->loadingShown);
    EXPECT_EQ(atFirstPaint->message,
              QString::fromLatin1(main_window_layout::texts::kPicturesLoading));
    EXPECT_FALSE(atFirstPaint->beginShown);
    EXPECT_FALSE(atFirstPaint->listDone);
    ASSERT_TRUE(WaitUntil([&] { return whenReady.has_value(); }));
    EXPECT_FALSE(whenReady->loadingShown);
    EXPECT_TRUE(whenReady->beginShown);
    EXPECT_TRUE(whenReady->listDone);
}

// The busy pointer asked for before the window is on the screen is there once it is.
TEST(MainWindowPicturesLoading, ABusyPointerAskedForBeforeTheWindowIsShownComesWithIt)
{
    QtPlatform platform(kTestTimeScale);
    MainWindow window(platform, [] {});
    window.showPicturesLoading(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RunEventsFor(0);
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    window.showPicturesLoading(false);
    EXPECT_NE(window.cursor().shape(), Qt::WaitCursor);
}

TEST(MainWindowPicturesLoading, TheMessageLineSaysSoAndWhatTheRulesSetMeanwhileShowsAfter)
{
    QtPlatform platform(kTestTimeScale);
    MainWindow window(platform, [] {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RunEventsFor(0);
    auto* begin = window.findChild<QPushButton*>(QStringLiteral("beginButton"));
    auto* message = window.findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_TRUE(begin && message);
    ASSERT_TRUE(begin->isVisible());

    window.showPicturesLoading(true);
    EXPECT_FALSE(begin->isVisible());
    EXPECT_EQ(message->text(), QString::fromLatin1(main_window_layout::texts::kPicturesLoading));
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    // The rules go on meanwhile: what they set waits behind the loading message.
    window.showBusy(false);
    window.showMessage(Message::MakeNoteOfTheLocations{});
    window.gameBegun();
    EXPECT_EQ(message->text(), QString::fromLatin1(main_window_layout::texts::kPicturesLoading));
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);

    window.showPicturesLoading(false);
    EXPECT_FALSE(begin->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("Make note of the locations."));
    EXPECT_NE(window.cursor().shape(), Qt::WaitCursor);

    window.gameEnded(EndedBy::Menu, 0);
    window.showPicturesLoading(true);
    window.showPicturesLoading(false);
    EXPECT_TRUE(begin->isVisible());
}

} // namespace
} // namespace heartpost::testing
