/*
 * Checks how a resource path and an asset type are turned into a loaded object. The fixture builds
 * a temporary root on disk, points the static Resources settings at it and clears them after each
 * test. The tests then write small files or register objects in memory and load them by a path
 * without extension. Together they pin down the order of lookup: a registered object first, then
 * the shipped folder, then the generated one. They also cover refused paths, files that can't be
 * decoded, and asset kinds added by the caller.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/res/PngCodec.h"
#include "engine/res/Resources.h"
#include "engine/res/RgbaImage.h"
#include "engine/res/TextAsset.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A resources folder of its own inside a temporary folder, with one file beside it that must stay out of reach.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetStderrSink(false);
        std::string pattern = (fs::temp_directory_path() / "wk_res_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        outside_ = pattern;
        root_ = outside_ / "resources";
        fs::create_directories(root_);
        // A real file that "../secret" would reach if the root were not enforced. Without it, the
        // tests for escaping paths would pass merely because nothing was there.
        Write(outside_ / "secret.txt", "do not read");
        Resources::SetRoot(root_.string());
        Resources::SetGeneratedRoot("-");  // the build's generated art must not leak into these folders
    }
    void TearDown() override {
        Resources::SetRoot("");
        Resources::SetGeneratedRoot("");
        // Registrations are static like the roots, so leftovers would be found by the next test.
        Resources::ClearRegistered();
        std::error_code error;
        fs::remove_all(outside_, error);
    }
    // Creates missing parent folders first. The temporary stream closes at the end of its
    // statement, so a Load on the next line sees the complete file.
    static void Write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void WriteAsset(const std::string& relative, const std::string& bytes) { Write(root_ / relative, bytes); }
    // The assertion returns from this helper only; the calling test goes on and then fails on its
    // own checks. The string is built from an iterator pair, so zero bytes inside the PNG are
    // kept.
    void WritePng(const std::string& relative, int width, int height) {
        auto png = EncodePng(RgbaImage(width, height));
        ASSERT_TRUE(png.has_value());
        WriteAsset(relative, std::string(png->begin(), png->end()));
    }

    fs::path outside_;
    fs::path root_;
};

TEST_F(ResourcesTest, text_asset_by_extension_less_path_keeps_bytes_and_drops_the_bom_from_text) {
    WriteAsset("Table/table/guanqia.txt", "\xEF\xBB\xBF{\"list\":[]}");
    auto asset = Resources::Load<TextAsset>("Table/table/guanqia");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->name(), "guanqia");
    EXPECT_EQ(asset->text(), "{\"list\":[]}");
    // Three bytes of byte order mark plus eleven of JSON. The raw bytes keep the mark and only
    // text() leaves it out.
    EXPECT_EQ(asset->bytes().size(), 14u);
    // Untidy spelling of the same path finds the same file.
    EXPECT_NE(Resources::Load<TextAsset>("Table//table/./guanqia"), nullptr);
}

TEST_F(ResourcesTest, missing_assets_and_other_kinds_are_null_and_silent) {
    WritePng("Images/ReUseUi/gold_icon.png", 3, 2);
    LogCapture capture;
    EXPECT_EQ(Resources::Load<TextAsset>("Images/ReUseUi/gold_icon"), nullptr);  // a picture is no text
    EXPECT_EQ(Resources::Load<TextAsset>("Table/table/nothing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>(""), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Images/ReUseUi"), nullptr);  // a folder is no asset
    EXPECT_TRUE(capture.Lines().empty());  // the caller decides what to log

    // Loading the same path as a picture works, so the null for text above came from the asset
    // type and not from a missing file.
    auto image = Resources::Load<RgbaImage>("Images/ReUseUi/gold_icon");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
}

TEST_F(ResourcesTest, paths_that_leave_the_root_are_refused) {
    WriteAsset("Table/ok.txt", "ok");
    // "Table/.." only leads back to the root and is refused all the same, as is the spelling with
    // backslashes. Loading, listing and registering must each reject these paths, so that no entry
    // point is a way round the others.
    for (const char* path : {"../secret", "Table/../../secret", "/etc/hostname", "..", "Table/..", "\\..\\secret"}) {
        LogCapture capture;
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        EXPECT_TRUE(Resources::LoadAll<TextAsset>(path).empty()) << path;
        EXPECT_FALSE(Resources::Register<TextAsset>(path, std::make_shared<TextAsset>("x", "x"))) << path;
        EXPECT_GE(capture.Count(LogType::Warning), 1u) << path;
    }
    // The explicit length keeps what follows the zero byte: 8 + 1 + 12 = 21 characters. Cut at the
    // zero byte, the path would be "Table/ok", which exists, so a null result shows that the whole
    // string was examined.
    std::string withNul("Table/ok\0../../secret", 21);
    EXPECT_EQ(Resources::Load<TextAsset>(withNul), nullptr);
    EXPECT_NE(Resources::Load<TextAsset>("Table/ok"), nullptr);
}

TEST_F(ResourcesTest, load_all_walks_the_folder_and_its_subfolders_in_path_order) {
    WriteAsset("Audios/b.txt", "b");
    WriteAsset("Audios/a.json", "a");
    WriteAsset("Audios/sub/c.txt", "c");
    WriteAsset("Audios/readme.wav", "not text");
    WriteAsset("AudiosExtra/d.txt", "d");  // a sibling whose name starts the same is not inside
    WriteAsset("e.txt", "e");
    Resources::Register<TextAsset>("Audios/registered", std::make_shared<TextAsset>("registered", "r"));
    Resources::Register<TextAsset>("AudiosMore/x", std::make_shared<TextAsset>("x", "x"));

    std::vector<std::string> names;
    for (const auto& asset : Resources::LoadAll<TextAsset>("Audios/")) names.push_back(asset->name());
    // The order follows the path and not the asset name: "c" comes last because its path is
    // "Audios/sub/c". The registered object is sorted in among the files.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "registered", "c"}));
    // Five text files and two registered objects; the .wav file is not counted, since no text
    // loader takes it.
    EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 7u);
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Nowhere").empty());
}

TEST_F(ResourcesTest, a_registered_asset_wins_over_the_file_until_unregistered) {
    WriteAsset("Default/key_user.json", "from disk");
    auto own = std::make_shared<TextAsset>("key_user", "in memory");
    ASSERT_TRUE(Resources::Register<TextAsset>("Default/key_user", own));
    // Comparing pointers shows that the registered object itself is handed out and not a copy.
    EXPECT_EQ(Resources::Load<TextAsset>("Default/key_user"), own);
    auto all = Resources::LoadAll<TextAsset>("Default");
    // File and registration share one path, so the listing holds a single entry for them.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], own);

    EXPECT_TRUE(Resources::Unregister<TextAsset>("Default/key_user"));
    EXPECT_EQ(Resources::Load<TextAsset>("Default/key_user")->text(), "from disk");
}

TEST_F(ResourcesTest, a_lazy_registration_is_built_once_on_first_load) {
    int builds = 0;
    Resources::RegisterLazy<TextAsset>("UIView/Toast", [&] {
        ++builds;
        return std::make_shared<TextAsset>("Toast", "built");
    });
    // Registering must not run the builder. The first Load runs it, and the second returns the
    // same pointer without building again.
    EXPECT_EQ(builds, 0);
    auto first = Resources::Load<TextAsset>("UIView/Toast");
    auto second = Resources::Load<TextAsset>("UIView/Toast");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(first, second);

    Resources::RegisterLazy<TextAsset>("UIView/Broken",
                                       []() -> std::shared_ptr<TextAsset> { throw std::runtime_error("bad"); });
    LogCapture capture;
    // An exception from the builder doesn't reach the caller: Load returns null and the
    // exception's text goes to the log.
    EXPECT_EQ(Resources::Load<TextAsset>("UIView/Broken"), nullptr);
    EXPECT_TRUE(capture.Contains("bad"));
}

// A kind added later the way the audio and render code will add theirs.
struct FakeClip {
    std::string name;
    std::size_t samples = 0;
};

TEST_F(ResourcesTest, new_kinds_register_their_own_loader_and_extensions) {
    // Extensions may be given with or without the dot, and letter case doesn't matter, since "ogg"
    // also finds music.OGG. A null from the loader means the file was found but couldn't be read.
    Resources::RegisterLoader<FakeClip>({".wav", "ogg"}, [](const AssetSource& source) -> std::shared_ptr<FakeClip> {
        if (source.bytes.empty()) return nullptr;  // unreadable
        return std::make_shared<FakeClip>(FakeClip{source.name, source.bytes.size()});
    });
    WriteAsset("Audios/hit.wav", "1234");
    WriteAsset("Audios/music.OGG", "123456");
    WriteAsset("Audios/broken.wav", "");
    WriteAsset("Audios/hit.txt", "text with the same name");

    auto hit = Resources::Load<FakeClip>("Audios/hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->samples, 4u);
    // The same path without extension names two files here, and the requested type picks between
    // them.
    EXPECT_EQ(Resources::Load<TextAsset>("Audios/hit")->text(), "text with the same name");

    LogCapture capture;
    EXPECT_EQ(Resources::Load<FakeClip>("Audios/broken"), nullptr);
    EXPECT_TRUE(capture.Contains("broken.wav"));  // present but unreadable is worth a line

    std::vector<std::string> names;
    for (const auto& clip : Resources::LoadAll<FakeClip>("Audios")) names.push_back(clip->name);
    // The unreadable clip is left out of the listing; no null entry stands in for it.
    EXPECT_EQ(names, (std::vector<std::string>{"hit", "music"}));
}

TEST_F(ResourcesTest, a_corrupt_png_is_null_with_a_warning) {
    // The signature is right but no chunk follows it, so the failure comes from parsing and not
    // from an unknown file type.
    WriteAsset("Images/bad.png", "\x89PNG\r\n\x1a\nthis is not a png");
    LogCapture capture;
    EXPECT_EQ(Resources::Load<RgbaImage>("Images/bad"), nullptr);
    EXPECT_EQ(capture.Count(LogType::Warning), 1u);
}

TEST_F(ResourcesTest, root_comes_from_the_setter_then_the_environment) {
    WriteAsset("Table/t.txt", "t");
    fs::path other = outside_ / "other";
    Write(other / "Table" / "t.txt", "other");
    setenv("WENDRAKE_RESOURCES", (other.string() + "/").c_str(), 1);
    EXPECT_EQ(Resources::Load<TextAsset>("Table/t")->text(), "t");  // the setter wins
    Resources::SetRoot("");
    EXPECT_EQ(Resources::Load<TextAsset>("Table/t")->text(), "other");
    // A root written with a trailing slash still yields clean paths in LoadAll.
    Resources::Register<TextAsset>("Table/t", std::make_shared<TextAsset>("t", "registered"));
    // If the trailing slash upset the path derived from the file, it would no longer equal the
    // registered "Table/t" and the list would hold two entries.
    auto all = Resources::LoadAll<TextAsset>("Table");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->text(), "registered");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(ResourcesTest, the_generated_folder_fills_in_after_the_shipped_one_and_never_shadows_it) {
    fs::path generated = outside_ / "resources-gen";
    // The icon exists only in the generated folder, while "Table/a" exists in both. The first
    // shows the fallback and the second shows which folder wins.
    Write(generated / "Images/icon.txt", "generated icon");
    Write(generated / "Table/a.txt", "generated a");
    WriteAsset("Table/a.txt", "shipped a");
    Resources::SetGeneratedRoot(generated.string());

    auto icon = Resources::Load<TextAsset>("Images/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->text(), "generated icon");
    EXPECT_EQ(Resources::Load<TextAsset>("Table/a")->text(), "shipped a");

    auto all = Resources::LoadAll<TextAsset>("Table");
    // Both folders hold this path, so listing has to merge by path and keep the shipped file.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->text(), "shipped a");

    Resources::SetGeneratedRoot("-");
    EXPECT_EQ(Resources::Load<TextAsset>("Images/icon"), nullptr);
    Resources::SetGeneratedRoot("");
}

}  // namespace
}  // namespace engine
