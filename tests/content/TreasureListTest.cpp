#include "content/ByteSources.h"
#include "content/PictureLoaderFake.h"
#include "content/TreasureSet.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace heartpost::testing {
namespace {

// A list of `count` lines naming prefix1.bmp, prefix2.bmp, ...
std::string ListOf(const std::string& prefix, int count)
{
    std::string bytes;
    for (int k = 1; k <= count; ++k)
        bytes += prefix + std::to_string(k) + ".bmp\r\n";
    return bytes;
}

class TreasureListTest : public ::testing::Test {
protected:
    TreasureListTest()
    {
        for (int n = 1; n <= kTreasurePictures; ++n)
            set.treasurePicture[n - 1] = MakeFakePicture("built-in " + std::to_string(n));
    }

    void load(const std::string& bytes)
    {
        LoadTreasureList(folder.write("pictures.lst", bytes), set, pictures.loader());
    }

    std::string name(int number) const { return PictureName(set.picture(number)); }

    TempFolder folder;
    PictureLoaderFake pictures;
    TreasureSet set;
};

TEST_F(TreasureListTest, ATenLineListReplacesPicturesOneToTen)
{
    load(ListOf("new", 10));
    EXPECT_EQ(name(1), "new1.bmp");
    EXPECT_EQ(name(10), "new10.bmp");
    EXPECT_EQ(name(11), "built-in 11");
    EXPECT_EQ(name(30), "built-in 30");
}

TEST_F(TreasureListTest, AFortyLineListLoadsOnlyItsFirstThirty)
{
    load(ListOf("new", 40));
    EXPECT_EQ(pictures.asked.size(), 30u);
    EXPECT_EQ(name(30), "new30.bmp");
}

TEST_F(TreasureListTest, LoadsAccumulate)
{
    load(ListOf("long", 20));
    load(ListOf("short", 5));
    EXPECT_EQ(name(5), "short5.bmp");
    EXPECT_EQ(name(6), "long6.bmp");
    EXPECT_EQ(name(20), "long20.bmp");
    EXPECT_EQ(name(21), "built-in 21");
}

TEST_F(TreasureListTest, AnEmptyLineGivesTheEmptyPicture)
{
    for (const char* bytes :
         {"a.bmp\r\nb.bmp\r\n\r\nd.bmp", "a.bmp\rb.bmp\r\rd.bmp", "a.bmp\nb.bmp\n\nd.bmp"}) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        pictures.asked.clear();
        load(bytes);
        EXPECT_EQ(pictures.asked, (std::vector<std::string>{"a.bmp", "b.bmp", "", "d.bmp"}));
        EXPECT_EQ(name(3), "empty");
        EXPECT_EQ(name(4), "d.bmp");
    }
}

TEST_F(TreasureListTest, ABadPathStopsTheListAtItsLine)
{
    pictures.bad = {"new5.bmp"};
    load(ListOf("new", 10));
    EXPECT_EQ(name(4), "new4.bmp");
    EXPECT_EQ(name(5), "built-in 5");
    EXPECT_EQ(name(6), "built-in 6");
    EXPECT_EQ(pictures.asked.size(), 5u);
}

TEST_F(TreasureListTest, PathsReachTheLoaderExactlyAsWritten)
{
    load(" spaced name.bmp \r\n/abs/olute.bmp\r\n");
    EXPECT_EQ(pictures.asked, (std::vector<std::string>{" spaced name.bmp ", "/abs/olute.bmp"}));
}

TEST_F(TreasureListTest, AMissingListChangesNothing)
{
    std::filesystem::create_directory(folder.path() / "folder.lst");
    for (const std::string& path :
         {folder.file("missing.lst"), folder.file("folder.lst"), std::string()}) {
        SCOPED_TRACE(path);
        LoadTreasureList(path, set, pictures.loader());
        EXPECT_TRUE(pictures.asked.empty());
        EXPECT_EQ(name(1), "built-in 1");
    }
}

TEST_F(TreasureListTest, APrefetchHearsTheListsNamesBeforeTheLoadsAndNothingAfter)
{
    // A loader that decodes ahead must be told every name the loads may ask for, in their
    // order, and then be told that the list is done, even when a bad picture stops it early.
    pictures.bad = {"new3.bmp"};
    std::vector<std::vector<std::string>> heard;
    std::vector<size_t> askedWhenHeard;
    const PicturePrefetch prefetch = [&](const std::vector<std::string>& paths) {
        heard.push_back(paths);
        askedWhenHeard.push_back(pictures.asked.size());
    };
    LoadTreasureList(folder.write("pictures.lst", ListOf("new", 40)), set, pictures.loader(),
                     prefetch);
    ASSERT_EQ(heard.size(), 2u);
    ASSERT_EQ(heard[0].size(), 30u);
    EXPECT_EQ(heard[0].front(), "new1.bmp");
    EXPECT_EQ(heard[0].back(), "new30.bmp");
    EXPECT_TRUE(heard[1].empty());
    EXPECT_EQ(askedWhenHeard, (std::vector<size_t>{0u, 3u}));
    EXPECT_EQ(name(2), "new2.bmp");
    EXPECT_EQ(name(3), "built-in 3");
}

TEST_F(TreasureListTest, AMissingListPrefetchesNothing)
{
    int heard = 0;
    LoadTreasureList(folder.file("missing.lst"), set, pictures.loader(),
                     [&](const std::vector<std::string>&) { ++heard; });
    EXPECT_EQ(heard, 0);
}

TEST_F(TreasureListTest, AnEndlessListStopsAfterThirtyPictures)
{
    auto served = std::make_shared<std::size_t>(0);
    TextLines file(Endless("again.bmp\r\n", served));
    LoadTreasureList(file, set, pictures.loader());
    EXPECT_EQ(pictures.asked.size(), 30u);
    EXPECT_LT(*served, 64u * 1024u);
}

} // namespace
} // namespace heartpost::testing
