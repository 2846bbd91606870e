// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/content/ByteSources.h"
#include "tests/fakes/TempFolder.h"
#include "tests/ui/BrowserDriving.h"
#include "ui/platform/QtPlatform.h"
#include "ui/widgets/DraggableFrame.h"
#include "ui/widgets/PictureBox.h"
#include "ui/windows/PictureLocator.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace heartpost::testing {
namespace {

namespace fs = std::filesystem;

// Drives the picture locator window over real files in a temporary folder and checks how its list,
// total box, preview and buttons follow browsing, adding, removing, loading and saving. Most tests
// build a Locator, which puts test answers and counters in place of the file dialogs, the beep and
// the messages; the last test uses the real dialogs. The folder is made before the window, whose
// browser shows the folder's pictures as soon as it opens. For the total box, some tests compare
// drawn pixels, because its text alone cannot show whether digits are cut off.
QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// A small picture file of one colour.
void WritePicture(const fs::path& path, QColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    // The format is passed by name, so the file's name has no say in it.
    ASSERT_TRUE(image.save(Q(path), "BMP"));
}

// Reads one pixel, which is enough for pictures of a single colour. The 0 for an empty preview
// cannot be mistaken for a colour, since an opaque one has 0xFF in its alpha byte.
QRgb PreviewColour(const PictureLocator& form)
{
    const QPixmap pixmap = PixmapOf(form.preview()->picture());
    return pixmap.isNull() ? 0 : pixmap.toImage().pixel(0, 0);
}

// The locator over a main window stand-in, with its dialogs answered by the test.
struct Locator {
    Locator()
    {
        owner.resize(724, 542);
        LocatorDialogs dialogs{
            [this](QWidget&) { return listToLoad; },
            [this](QWidget&) { return listToSave; },
            [this] { ++beeps; },
            [this](QWidget&, const QString& text) { told.append(text); },
        };
        window = new PictureLocator("Heartpost by Orlindel", platform, owner, dialogs);
        window->show();
        QApplication::processEvents();
    }
    // If the window has already destroyed itself, the QPointer is null and the delete does
    // nothing. Otherwise the window goes here, before the platform and owner it was built with,
    // because members are destroyed after the destructor's body.
    ~Locator() { delete window; }

    // Reads the model and not the drawn rows, so rows scrolled out of view are included.
    QStringList listed() const
    {
        QStringList texts;
        const QAbstractItemModel& model = *window->listView()->model();
        for (int row = 0; row < model.rowCount(); ++row)
            texts.append(model.index(row, 0).data().toString());
        return texts;
    }
    void selectRow(int row) { ClickRow(*window->listView(), row); }
    void load(const QString& path)
    {
        listToLoad = path;
        window->loadButton()->click();
    }
    void save(const QString& path)
    {
        listToSave = path;
        window->saveButton()->click();
    }
    void addPicture(const QString& name)
    {
        ClickFile(window->browser(), name);
        window->addButton()->click();
    }

    QtPlatform platform;
    QWidget owner;
    QPointer<PictureLocator> window;
    QString listToLoad;
    QString listToSave;
    int beeps = 0;
    // The messages the window wanted to show, oldest first.
    QStringList told;
};

TEST(Locator, OpensEmptyWithBothItemButtonsDisabled)
{
    TempFolder folder(true);
    WritePicture(folder.path() / "heart.bmp", Qt::red);
    folder.write("notes.txt", "x");
    Locator locator;
    PictureLocator& form = *locator.window;
    EXPECT_EQ(form.windowTitle(), "Heartpost by Orlindel--Picture Locator for Treasure Lists");
    EXPECT_TRUE(locator.listed().isEmpty());
    // A new window shows a single space. A number, 0 included, appears only once the list has been
    // worked on.
    EXPECT_EQ(form.totalBox()->text(), " ");
    EXPECT_TRUE(form.totalBox()->isReadOnly());
    EXPECT_EQ(form.pathBox()->text(), "");
    EXPECT_FALSE(form.addButton()->isEnabled());
    EXPECT_FALSE(form.removeButton()->isEnabled());
    EXPECT_EQ(form.exitEntry()->text(), "E&xit to Game");
    // notes.txt is left out by its name. Contents do not matter here, as a later test finds a
    // broken .bmp in the same list.
    EXPECT_EQ(Texts(*form.browser().fileList()), QStringList{"heart.bmp"});
    EXPECT_EQ(form.centralWidget()->size(), QSize(559, 344));
}

TEST(Locator, ButtonsFollowTheListThroughAddRemoveClearAndLoad)
{
    TempFolder folder(true);
    WritePicture(folder.path() / "heart.bmp", Qt::red);
    const QString empty = Q(folder.write("empty.lst", ""));
    Locator locator;
    PictureLocator& form = *locator.window;

    ClickFile(form.browser(), "heart.bmp");
    EXPECT_EQ(form.pathBox()->text(), Q(folder.path() / "heart.bmp"));
    EXPECT_EQ(PreviewColour(form), QColor(Qt::red).rgb());
    EXPECT_TRUE(form.addButton()->isEnabled());
    EXPECT_FALSE(form.removeButton()->isEnabled());

    form.addButton()->click();
    EXPECT_EQ(locator.listed(), QStringList{Q(folder.path() / "heart.bmp")});
    EXPECT_EQ(form.totalBox()->text(), "1");
    EXPECT_TRUE(form.removeButton()->isEnabled());

    locator.selectRow(0);
    form.removeButton()->click();
    EXPECT_TRUE(locator.listed().isEmpty());
    EXPECT_EQ(form.totalBox()->text(), "0");
    EXPECT_FALSE(form.removeButton()->isEnabled());
    // Add depends on the picture in the preview and not on the list, so it stays enabled when the
    // list runs empty.
    EXPECT_TRUE(form.addButton()->isEnabled());

    // A list read to its end enables Remove even when it added nothing.
    locator.load(empty);
    EXPECT_TRUE(form.removeButton()->isEnabled());
    EXPECT_EQ(form.totalBox()->text(), "0");

    // Puts an item in the list again, so that Clear has something to remove.
    form.addButton()->click();
    form.clearButton()->click();
    EXPECT_TRUE(locator.listed().isEmpty());
    EXPECT_EQ(form.totalBox()->text(), "0");
    EXPECT_FALSE(form.removeButton()->isEnabled());
}

TEST(Locator, RemoveWithNothingSelectedOnlyBeeps)
{
    TempFolder folder(true);
    // Written out of order, so the expectation below also shows that loading sorts.
    const QString list = Q(folder.write("two.lst", "b.bmp\r\na.bmp\r\n"));
    Locator locator;
    locator.load(list);
    locator.window->removeButton()->click();
    EXPECT_EQ(locator.beeps, 1);
    EXPECT_EQ(locator.listed(), (QStringList{"a.bmp", "b.bmp"}));
    EXPECT_EQ(locator.window->totalBox()->text(), "2");

    // After a removal nothing is selected, so a second press beeps again.
    locator.selectRow(0);
    locator.window->removeButton()->click();
    EXPECT_EQ(locator.listed(), QStringList{"b.bmp"});
    locator.window->removeButton()->click();
    EXPECT_EQ(locator.beeps, 2);
    EXPECT_EQ(locator.listed(), QStringList{"b.bmp"});
    EXPECT_TRUE(locator.window->removeButton()->isEnabled());
}

// A click with Ctrl or Shift held, which widens the file list's selection.
void ClickRowWith(QAbstractItemView& view, int row, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex index = view.model()->index(row, 0);
    const QPoint at = view.visualRect(index).center();
    QWidget* viewport = view.viewport();
    // Item views receive mouse events on their viewport, so both events are sent there, with the
    // position in viewport coordinates. sendEvent returns after the event is handled, so the
    // selection is up to date when this function ends.
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &press);
    // The list of held buttons is empty, because on release the left button is no longer down.
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, modifiers);
    QApplication::sendEvent(viewport, &release);
}

TEST(Locator, AddItemAddsEverySelectedPictureInTheListsOrder)
{
    TempFolder folder(true);
    for (const char* name : {"a-cat.bmp", "b-dog.bmp", "c-owl.bmp", "d-pig.bmp", "e-yak.bmp"})
        WritePicture(folder.path() / name, Qt::blue);
    // Named like a picture, but none: left out, since a list's load stops at it.
    folder.write("c-broken.bmp", "not a picture");
    Locator locator;
    PictureLocator& form = *locator.window;
    QAbstractItemView& files = *form.browser().fileList();
    // The broken file counts too, which puts the names at rows 0 to 5: a-cat, b-dog, c-broken,
    // c-owl, d-pig, e-yak.
    ASSERT_EQ(files.model()->rowCount(), 6);

    // A run picked with Shift from its last name up, then one more with Ctrl.
    ClickFile(form.browser(), "d-pig.bmp");
    // Shift extends the selection from d-pig in row 4 up to row 0, and Ctrl then adds row 5. All
    // six files are selected, yet five are added, because c-broken is no picture.
    ClickRowWith(files, 0, Qt::ShiftModifier);
    ClickRowWith(files, 5, Qt::ControlModifier);
    ASSERT_TRUE(form.addButton()->isEnabled());
    form.addButton()->click();
    EXPECT_EQ(locator.listed(),
              (QStringList{Q(folder.path() / "a-cat.bmp"), Q(folder.path() / "b-dog.bmp"),
                           Q(folder.path() / "c-owl.bmp"), Q(folder.path() / "d-pig.bmp"),
                           Q(folder.path() / "e-yak.bmp")}));
    EXPECT_EQ(form.totalBox()->text(), "5");
    EXPECT_EQ(locator.beeps, 1) << "the picture left out is signalled";

    // One picture selected adds just that one.
    form.clearButton()->click();
    ClickFile(form.browser(), "b-dog.bmp");
    form.addButton()->click();
    EXPECT_EQ(locator.listed(), QStringList{Q(folder.path() / "b-dog.bmp")});
}

TEST(Locator, KeepsItemsInAlphabeticalOrderWithLetterCaseIgnoredAndDuplicates)
{
    TempFolder folder(true);
    for (const char* name : {"Rose.bmp", "apple.bmp", "Zebra.bmp", "mouse.bmp"})
        WritePicture(folder.path() / name, Qt::blue);
    Locator locator;
    for (const char* name : {"Rose.bmp", "Zebra.bmp", "apple.bmp", "mouse.bmp", "Rose.bmp"})
        locator.addPicture(name);
    const QString at = Q(folder.path()) + "/";
    // An order by character code would put Rose and Zebra before apple, since capitals have the
    // lower codes. Rose.bmp was added twice and is listed twice.
    EXPECT_EQ(locator.listed(), (QStringList{at + "apple.bmp", at + "mouse.bmp", at + "Rose.bmp",
                                             at + "Rose.bmp", at + "Zebra.bmp"}));
    EXPECT_EQ(locator.window->totalBox()->text(), "5");
}

TEST(Locator, LoadingTheSameListTwiceListsEveryPathTwiceAndSavingWritesBoth)
{
    TempFolder folder(true);
    // Every line end there is, a blank line, no end on the last line, spaces kept.
    const QString list =
        Q(folder.write("mixed.lst", "b.bmp\r\n\r\nA.bmp\rc.bmp\n a.bmp \r\n\n\rD.bmp"));
    Locator locator;
    locator.load(list);
    locator.load(list);
    // The path with the leading space comes first, as a space sorts before letters.
    EXPECT_EQ(locator.listed(), (QStringList{" a.bmp ", " a.bmp ", "A.bmp", "A.bmp", "b.bmp",
                                             "b.bmp", "c.bmp", "c.bmp", "D.bmp", "D.bmp"}));
    EXPECT_EQ(locator.window->totalBox()->text(), "10");

    locator.save(Q(folder.path() / "saved.lst"));
    // Each path ends in \r\n in the saved file, the last one too, whatever line ends were read.
    EXPECT_EQ(folder.read("saved.lst"), " a.bmp \r\n a.bmp \r\nA.bmp\r\nA.bmp\r\nb.bmp\r\nb.bmp\r\n"
                                        "c.bmp\r\nc.bmp\r\nD.bmp\r\nD.bmp\r\n");
}

TEST(Locator, SavedListLoadsBackAsItWas)
{
    TempFolder folder(true);
    // Bytes that are not UTF-8 stay as they are on the way through.
    const std::string latin = "caf\xe9.bmp";
    const QString original = Q(folder.write("original.lst", "z.bmp\r\n" + latin + "\r\nm.bmp\r\n"));
    {
        // This window is gone before the next one opens, so the paths read later can only come
        // from the saved file.
        Locator locator;
        locator.load(original);
        locator.save(Q(folder.path() / "copy.lst"));
    }
    EXPECT_EQ(folder.read("copy.lst"), latin + "\r\nm.bmp\r\nz.bmp\r\n");
    Locator again;
    again.load(Q(folder.path() / "copy.lst"));
    // The single byte 0xE9 is shown as an accented letter, while the file still holds that byte
    // unchanged.
    EXPECT_EQ(again.listed(), (QStringList{QString::fromUtf8("caf\u00e9.bmp"), "m.bmp", "z.bmp"}));

    // An empty list saves an empty file over the old one.
    again.window->clearButton()->click();
    again.save(Q(folder.path() / "copy.lst"));
    EXPECT_EQ(folder.read("copy.lst"), "");
}

TEST(Locator, ListFileThatCannotBeOpenedOrWrittenEndsQuietly)
{
    TempFolder folder(true);
    // A folder with a list's name exists, but can be neither read nor written as a file.
    fs::create_directory(folder.path() / "a-folder.lst");
    const QString list = Q(folder.write("one.lst", "one.bmp\r\n"));
    Locator locator;
    for (const fs::path& unreadable :
         {folder.path() / "missing.lst", folder.path() / "a-folder.lst"}) {
        SCOPED_TRACE(unreadable.string());
        locator.load(Q(unreadable));
        EXPECT_TRUE(locator.listed().isEmpty());
        // A failed load leaves the space of a new window, unlike an empty file, which gives 0.
        EXPECT_EQ(locator.window->totalBox()->text(), " ");
        EXPECT_FALSE(locator.window->removeButton()->isEnabled());
    }
    locator.load(list);
    locator.save(Q(folder.path() / "no-such-folder" / "out.lst"));
    locator.save(Q(folder.path() / "a-folder.lst"));
    // Saving does not create the folders missing from its path.
    EXPECT_FALSE(fs::exists(folder.path() / "no-such-folder"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "a-folder.lst"));
    EXPECT_EQ(locator.listed(), QStringList{"one.bmp"});
    // The dialog cancelled: nothing read or written.
    locator.load(QString());
    locator.save(QString());
    EXPECT_EQ(locator.listed(), QStringList{"one.bmp"});
}

TEST(Locator, ASaveThatFailsSaysSoAndWhy)
{
    TempFolder folder(true);
    fs::create_directory(folder.path() / "a-folder.lst");
    Locator locator;
    locator.load(Q(folder.write("one.lst", "one.bmp\r\n")));
    locator.save(Q(folder.path() / "no-such-folder" / "out.lst"));
    locator.save(Q(folder.path() / "a-folder.lst"));
    ASSERT_EQ(locator.told.size(), 2);
    for (const QString& told : locator.told)
        EXPECT_TRUE(told.startsWith("The picture list could not be saved.")) << told.toStdString();
    EXPECT_TRUE(locator.told[0].contains("no-such-folder/out.lst"));
    EXPECT_TRUE(locator.told[0].endsWith("The folder does not exist."));
    EXPECT_TRUE(locator.told[1].endsWith("Something that is not a file has that name."));
    locator.told.clear();
    locator.save(Q(folder.path() / "saved.lst"));
    EXPECT_TRUE(locator.told.isEmpty());
    EXPECT_EQ(folder.read("saved.lst"), "one.bmp\r\n");
}

TEST(Locator, SaveThatFailsPartWayLeavesTheEarlierListWhole)
{
    TempFolder folder(true);
    const QString kept = Q(folder.write("kept.lst", "old.bmp\r\n"));
    // This makes a file of 4000 + 4 + 2 = 4006 bytes, far over the limit of 64 set below, so
    // saving it again must fail part way.
    const QString many = Q(folder.write("many.lst", std::string(4000, 'x') + ".bmp\r\n"));
    Locator locator;
    locator.load(many);

    // A disk that fills up: writes past a few bytes fail.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the program can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered. A process may raise that again up to its hard limit, which
    // makes the restore below possible.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    locator.save(kept);
    // The limit covers the whole process, so it is lifted before the checks, whose own output
    // could otherwise run into it.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(folder.read("kept.lst"), "old.bmp\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path()))
        ++files;
    // The two files are kept.lst and many.lst, both written by the test itself.
    EXPECT_EQ(files, 2) << "a temporary file was left behind";
}

TEST(Locator, PictureThatCannotBeLoadedLeavesThePreviewAndAddButton)
{
    TempFolder folder(true);
    folder.write("broken.bmp", "not a picture");
    WritePicture(folder.path() / "good.bmp", Qt::green);
    Locator locator;
    PictureLocator& form = *locator.window;

    ClickFile(form.browser(), "broken.bmp");
    EXPECT_EQ(form.pathBox()->text(), Q(folder.path() / "broken.bmp"));
    EXPECT_TRUE(form.preview()->picture().isNone());
    EXPECT_FALSE(form.addButton()->isEnabled());

    ClickFile(form.browser(), "good.bmp");
    // Clicked again after a good picture: the path box follows the click, while the preview and
    // the Add button keep the state of the last picture that loaded.
    ClickFile(form.browser(), "broken.bmp");
    EXPECT_EQ(form.pathBox()->text(), Q(folder.path() / "broken.bmp"));
    EXPECT_EQ(PreviewColour(form), QColor(Qt::green).rgb());
    EXPECT_TRUE(form.addButton()->isEnabled());
}

TEST(Locator, ListFileOfAMillionLinesLoadsInOneGoAndTheWindowStaysUsable)
{
    TempFolder folder(true);
    constexpr int kLines = 1000000;
    std::string bytes;
    bytes.reserve(kLines * 24);
    // Written in falling order, so every line lands at the front of the list.
    for (int i = kLines - 1; i >= 0; --i)
        bytes += "C:\\pictures\\p" + std::to_string(1000000 + i) + ".bmp\r\n";
    const QString list = Q(folder.write("huge.lst", bytes));
    Locator locator;

    QElapsedTimer timer;
    timer.start();
    locator.load(list);
    const qint64 took = timer.elapsed();
    EXPECT_LT(took, 5000) << "milliseconds to load a million lines";
    EXPECT_EQ(locator.window->totalBox()->text(), QString::number(kLines));
    const QAbstractItemModel& model = *locator.window->listView()->model();
    // Adding 1000000 gives each number seven digits, so alphabetical order is also numeric order,
    // from p1000000 to p1999999.
    EXPECT_EQ(model.index(0, 0).data().toString(), "C:\\pictures\\p1000000.bmp");
    EXPECT_EQ(model.index(kLines - 1, 0).data().toString(), "C:\\pictures\\p1999999.bmp");

    locator.selectRow(0);
    locator.window->removeButton()->click();
    EXPECT_EQ(locator.window->totalBox()->text(), QString::number(kLines - 1));
    locator.window->clearButton()->click();
    EXPECT_EQ(locator.window->totalBox()->text(), "0");
}

// How wide the dark strokes of `image` reach, inside a margin that leaves out a box's frame.
int InkWidth(const QImage& image, int margin)
{
    // The bounds start crossed, so an image without dark pixels gives 0. Both end columns count:
    // ink from column 5 to column 9 gives 9 - 5 + 1 = 5.
    int left = image.width();
    int right = -1;
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x)
            if (qGray(image.pixel(x, y)) < 96) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

// The ink of `text` drawn whole in `font`, on the total box's grey.
int InkWidthOfWhole(const QString& text, const QFont& font)
{
    // The image is far wider than the counts drawn on it, so nothing is cut off and the result can
    // serve as the measure for the box.
    QImage image(1000, 100, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(20, 60, text);
    }
    return InkWidth(image, 0);
}

// A list file of ten million short lines once took gigabytes to load, and the total box, sized
// for a few digits, showed "00000". The list stops at a million paths and says so, and the box
// shows the whole count.
TEST(Locator, ListFileOfTenMillionLinesFillsTheListToItsMillionAndSaysSo)
{
    TempFolder folder(true);
    const QString list = Q(folder.write("huge.lst", Repeated("p.bmp\n", 10'000'000)));
    WritePicture(folder.path() / "red.bmp", Qt::red);
    Locator locator;
    // ru_maxrss is the highest memory use so far and never falls, so the difference is how far
    // this load raised the peak. Linux gives it in kilobytes, which makes the bound 512 MB.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    locator.load(list);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 512L * 1024) << "kilobytes more at the peak";

    EXPECT_EQ(locator.window->list().rowCount(), 1'000'000);
    ASSERT_EQ(locator.told.size(), 1);
    // The limit is looked for as the locale writes it, with its own digit grouping.
    EXPECT_TRUE(locator.told.front().contains(QLocale().toString(1'000'000)))
        << locator.told.front().toStdString();
    EXPECT_TRUE(locator.window->removeButton()->isEnabled());
    QLineEdit& total = *locator.window->totalBox();
    EXPECT_EQ(total.text(), "1000000");
    // Lets pending layout and paint work finish before the box is grabbed.
    QApplication::processEvents();
    // A digit cut off at the edge would make the ink in the box narrower than the same text drawn
    // whole in the same font.
    EXPECT_EQ(InkWidth(total.grab().toImage(), 3), InkWidthOfWhole(total.text(), total.font()))
        << "the total box shows only part of its count";

    // A full list takes no more, by loading or by adding, and says so each time.
    locator.load(Q(folder.write("one.lst", "one.bmp\r\n")));
    EXPECT_EQ(locator.window->list().rowCount(), 1'000'000);
    EXPECT_EQ(locator.told.size(), 2);
    locator.addPicture("red.bmp");
    EXPECT_EQ(locator.window->list().rowCount(), 1'000'000);
    EXPECT_EQ(locator.told.size(), 3);
    EXPECT_EQ(total.text(), "1000000");
}

TEST(Locator, TotalBoxShowsEveryCountWholeAndAShortOneAtItsUsualSize)
{
    TempFolder folder(true);
    Locator locator;
    QLineEdit& total = *locator.window->totalBox();
    // Taken while the box holds no count yet, as the size that short counts must keep.
    const int usualPixels = total.font().pixelSize();
    for (const int count : {1, 30, 1234, 98765, 250000}) {
        SCOPED_TRACE(count);
        locator.window->clearButton()->click();
        // The same file is overwritten for each count, and the list is cleared first, so the total
        // is this count and not a running sum.
        locator.load(Q(folder.write("list.lst", Repeated("p.bmp\r\n", count))));
        ASSERT_EQ(total.text(), QString::number(count));
        QApplication::processEvents();
        EXPECT_EQ(InkWidth(total.grab().toImage(), 3), InkWidthOfWhole(total.text(), total.font()));
        // From 1000 upwards the font may be of another size, as long as the whole number shows.
        if (count < 1000) {
            EXPECT_EQ(total.font().pixelSize(), usualPixels);
        }
    }
    // The largest count, 250000, is below the million at which the list is full, so there was
    // nothing to tell.
    EXPECT_TRUE(locator.told.isEmpty());
}

TEST(Locator, FrameDroppedOnTheSurfaceMovesToTheDropPointInItsOwnWindow)
{
    TempFolder folder(true);
    Locator locator;
    DraggableFrame frame(&locator.owner);
    frame.setGeometry(10, 20, 100, 50);
    // The cast gives null if the central widget takes no frames, and the assertion then stops the
    // test before the pointer is used.
    auto* target = dynamic_cast<FrameDropTarget*>(locator.window->centralWidget());
    ASSERT_NE(target, nullptr);
    // Called directly, with the drop point in the place of a mouse drag.
    target->dropFrame(frame, QPoint(200, 130));
    EXPECT_EQ(frame.pos(), QPoint(200, 130));
    // The frame belongs to the owner window, and a drop on the locator must not move it to another
    // parent.
    EXPECT_EQ(frame.parentWidget(), &locator.owner);
    // Elements of the window take no drop: only its bare surface does.
    EXPECT_EQ(dynamic_cast<FrameDropTarget*>(locator.window->listView()), nullptr);
}

TEST(Locator, ExitToGameClosesAndDestroysTheWindow)
{
    TempFolder folder(true);
    Locator locator;
    locator.window->exitEntry()->trigger();
    // The closed window is destroyed by a deferred delete, which has to be run before the pointer
    // can be seen to turn null.
    RunDeferredDeletes();
    EXPECT_TRUE(locator.window.isNull());
}

TEST(Locator, RealDialogsOfferTheListFiltersAndSavingAddsTheDefaultSuffix)
{
    TempFolder folder(true);
    folder.write("old.lst", "old.bmp\r\n");
    QtPlatform platform;
    QWidget owner;
    // No dialogs are passed here, so the window uses its own.
    QPointer<PictureLocator> form = new PictureLocator("Heartpost by Orlindel", platform, owner);
    form->show();

    QStringList filters;
    // The answer has to be arranged before the click that opens the dialog.
    AnswerNextFileDialog(Q(folder.path()), "old.lst", &filters);
    form->loadButton()->click();
    EXPECT_EQ(filters, (QStringList{"Picture List files (*.lst)", "All files (*.*)"}));
    EXPECT_EQ(form->list().paths(), std::vector<std::string>{"old.bmp"});

    AnswerNextFileDialog(Q(folder.path()), "mine", &filters);
    form->saveButton()->click();
    EXPECT_EQ(filters, QStringList{"*.lst"});
    // The name typed without a suffix gets .LST in capitals, and on a file system that minds
    // letter case mine.lst would be a different file.
    EXPECT_EQ(folder.read("mine.LST"), "old.bmp\r\n");
    // The QPointer does not own the window, so it is deleted by hand while the platform and owner
    // still exist.
    delete form;
}

} // namespace
} // namespace heartpost::testing
