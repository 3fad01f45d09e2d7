/*
 * Runs the content builder as a separate program on small source folders and checks what it
 * writes, what it refuses and how it words its complaints. A test writes sources into one
 * temporary folder, packs a step into another, and loads the results through the engine's own
 * readers, whose content folder is set to that output. The builder's error output lands in a log
 * file in the source folder, from which the tests read the complaints. Later tests pack repeatedly
 * or side by side into one output, and one compares a pack of the real sources with the content of
 * the build. A test outside the fixture calls the builder's file writing directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <thread>

#include "Content/Builder/Tools/Disk.h"
#include "Engine/Base/Files.h"
#include "Engine/Formats/Image.h"
#include "Engine/Formats/SpriteSheet.h"
#include "Engine/Formats/TmxMap.h"
#include "Tests/Support/TempDir.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real builder on a source folder of the test's own.
class ContentBuilder : public testing::Test {
protected:
    // The content folder is a global setting, so it is set anew for each test; relative names such
    // as "UI/first.png" then mean files in this test's output.
    ContentBuilder() { Files::SetContentDir(m_Output.Path()); }

    // True when the program exits with status 0. The shell empties the log file before each run,
    // so it tells of the latest run alone. The step stands unquoted in the command, so an empty
    // one passes no argument at all. Runs at the same time need different log names, or they would
    // write over each other's complaints.
    bool Pack(std::string_view step, const fs::path& source, const fs::path& output,
              std::string_view log = "log") const {
        return std::system(fmt::format("'{}' --source '{}' --output '{}' {} 2>'{}'", LV_PACK_PROGRAM, source.string(),
                                       output.string(), step, (m_Source.Path() / log).string())
                               .c_str()) == 0;
    }
    bool Pack(std::string_view step, const fs::path& source) const { return Pack(step, source, m_Output.Path()); }
    bool Pack(std::string_view step) const { return Pack(step, m_Source.Path()); }
    // Reads the default log alone, so a run that was given another log name has to be read by that
    // name. Without an earlier run there is no file, and value() throws.
    std::string Complaints() const { return Files::Read((m_Source.Path() / "log").string()).value(); }

    /// A map with tilesets of its own, and the game's tilesets, which every map step needs.
    void WriteOwnMap() const {
        fs::create_directories(m_Source.Path() / "Maps");
        for (const fs::path& tileset : Builder::ListFiles(LV_SOURCE_DIR "/Content/Maps", ".tsx")) {
            fs::copy(tileset, m_Source.Path() / "Maps" / tileset.filename(), fs::copy_options::overwrite_existing);
        }
        // The line breaks count: the tileset here and the image in grass.tsx stand on the second
        // line of their files, which the complaints quote as ":2". The picture grass.png is left
        // for the test to write, so a map packed straight after this is refused.
        m_Source.Write("Maps/glade/glade.tmx", R"(<map width="2" height="1" tilewidth="32" tileheight="32">
        <tileset firstgid="1" source="grass.tsx"/><layer><data encoding="csv">1,1</data></layer></map>)");
        m_Source.Write("Maps/glade/grass.tsx", R"(<tileset name="grass" tilewidth="32" tileheight="32">
        <image source="grass.png" width="32" height="32"/></tileset>)");
    }

    void WriteSvg(std::string_view name, std::string_view attributes, std::string_view body) const {
        m_Source.Write(name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
    }

    TempDir m_Source;
    TempDir m_Output;
};

TEST_F(ContentBuilder, AFamilySharesItsSizeItsDefinitionsAndThoseOfTheFoldersAbove) {
    WriteSvg("Art/_shared.svg", "", R"(<rect id="red" width="9" height="9" fill="#f00"/>)");
    WriteSvg("Art/UI/family.svg", R"(width="4" height="2")", R"(<rect id="blue" width="9" height="9" fill="#00f"/>
        <svg id="first"><use href="#red"/></svg><svg id="second" width="6"><use href="#blue"/></svg>)");
    WriteSvg("Art/UI/photo.jpg.svg", R"(width="8" height="8")", R"(<use href="#red"/>)");
    ASSERT_TRUE(Pack("art")) << Complaints();

    // "first" has no size of its own and takes the family's 4 by 2, while "second" replaces the
    // width and keeps the height, which gives 6 by 2. The red comes from the _shared.svg one
    // folder up, the blue from the family itself. The pixels looked at are the bottom right
    // corners.
    const Image first = LoadImage("UI/first.png").value(), second = LoadImage("UI/second.png").value();
    EXPECT_EQ(Size(first.width, first.height), Size(4, 2));
    EXPECT_EQ(first.At(3, 1), (Rgba4{255, 0, 0, 255}));
    EXPECT_EQ(Size(second.width, second.height), Size(6, 2));
    EXPECT_EQ(second.At(5, 1), (Rgba4{0, 0, 255, 255}));
    // JPEG is lossy, so the red is checked by ranges instead of exact values.
    EXPECT_THAT(LoadImage("UI/photo.jpg").value().At(4, 4),
                testing::FieldsAre(testing::Gt(250), testing::Lt(5), testing::Lt(5), 255));
}

TEST_F(ContentBuilder, CommonFramesStayWholeAndRepeatTheirEdges) {
    WriteSvg("Art/common/frames.svg", R"(width="8" height="6")", R"(
        <svg id="full"><rect width="8" height="6" fill="#0f0"/></svg><svg id="speck"><rect width="1" height="1"/></svg>)");
    ASSERT_TRUE(Pack("art") && Pack("common")) << Complaints();

    const SpriteSheet sheet = LoadSpriteSheet("gui/common.plist").value();
    ASSERT_EQ(sheet.frames.size(), 2u);
    // The speck paints one pixel of its 8 by 6 picture, yet its frame must keep the full size; a
    // sheet that trims empty borders would give 1 by 1.
    EXPECT_EQ(sheet.frames[1].name, "common/speck.png");
    EXPECT_EQ(sheet.frames[1].rect.size, Size(8, 6));
    const Rect full = sheet.frames[0].rect;
    const Image texture = LoadImage(sheet.textureFile).value();
    // Both points lie one pixel outside the frame, diagonally off opposite corners. They must
    // repeat the green of the edge, so that smoothing at the border of a stretched frame blends in
    // no foreign colour.
    EXPECT_EQ(texture.At(full.MinX() - 1, full.MinY() - 1), (Rgba4{0, 255, 0, 255}));
    EXPECT_EQ(texture.At(full.MaxX(), full.MaxY()), (Rgba4{0, 255, 0, 255}));
}

TEST_F(ContentBuilder, RefusesBadSourcesAndNamesThem) {
    const struct {
        const char* step;
        const char* file;
        const char* text;
    } cases[] = {
        {"art", "Art/cut.svg", "<svg><rect"},
        {"art", "Art/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"},
        {"art", "Art/twins.svg", R"(<svg width="1" height="1"><svg id="a"/><svg id="a"/></svg>)"},
        {"copy", "Layouts/cut.json", R"({"children": [)"},
        {"copy", "Layouts/Shop/panel.json", "{}"},
    };
    m_Source.Write("Layouts/Bag/panel.json", "{} // Comments are allowed.");
    for (const auto& [step, file, text] : cases) {
        const std::string path = m_Source.Write(file, text);
        EXPECT_FALSE(Pack(step)) << file;
        EXPECT_THAT(Complaints(), HasSubstr(file));
        // Each bad file goes before the next case, or the next run could fail because of the old
        // one. After the last, the copy step has good sources again and must succeed.
        fs::remove(path);
    }
    EXPECT_TRUE(Pack("copy")) << Complaints();
    // The comment in the source does not reach the packed file.
    EXPECT_EQ(Files::Read("gui/panel.ExportJson"), "{}");
}

TEST_F(ContentBuilder, AMapWithTilesetsOfItsOwnGoesInAsItIsOnceItsFilesAreThere) {
    WriteOwnMap();
    // Public maps keep their tilesets and pictures in folders beside the map's, which the copy in the content lacks.
    const struct {
        const char* file;
        const char* path;
        const char* complaint;
    } cases[] = {
        {"Maps/glade/glade.tmx", "../tilesets/grass.tsx", "Maps/glade/glade.tmx:2 asks for ../tilesets/grass.tsx"},
        {"Maps/glade/grass.tsx", "../graphics/tiles/grass.png",
         "Maps/glade/grass.tsx:2 asks for ../graphics/tiles/grass.png"},
        {"Maps/glade/grass.tsx", "grass.png", "Maps/glade/grass.tsx:2 asks for grass.png"},
    };
    for (const auto& [file, path, complaint] : cases) {
        const std::string written = Files::Read((m_Source.Path() / file).string()).value();
        // The bare name is what WriteOwnMap wrote, and the case's path takes its place. In the
        // last case the two are equal, so the file stays as it was and the run fails merely
        // because no picture exists yet.
        const std::string bare = fs::path(path).filename().string();
        std::string asking = written;
        asking.replace(asking.find(bare), bare.size(), path);
        m_Source.Write(file, asking);
        EXPECT_FALSE(Pack("maps")) << path;
        // The complaint names the place in the output where the file was looked for, with the dots
        // resolved: "scene/glade/../tilesets/grass.tsx" becomes "scene/tilesets/grass.tsx".
        const fs::path where = (m_Output.Path() / "scene/glade" / path).lexically_normal();
        EXPECT_THAT(Complaints(),
                    HasSubstr(fmt::format("{}, which is not in the content: {}\n", complaint, where.string())));
        // Restores the good text, so that the next case has a single fault and the pack below can
        // succeed.
        m_Source.Write(file, written);
    }

    // Four bytes for each of the 32 by 32 pixels, the layout EncodePng is given throughout these
    // tests.
    m_Source.Write("Maps/glade/grass.png", EncodePng({32, 32, std::vector<uint8_t>(32 * 32 * 4, 200)}));
    ASSERT_TRUE(Pack("maps")) << Complaints();
    const auto map = LoadTmxMap("scene/glade/glade.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->tilesets.at(0).image, "scene/glade/grass.png");
    EXPECT_TRUE(LoadImage(map->tilesets[0].image));

    // The map has to bear the name of its folder; under another name the folder counts as having
    // none.
    fs::rename(m_Source.Path() / "Maps/glade/glade.tmx", m_Source.Path() / "Maps/glade/meadow.tmx");
    EXPECT_FALSE(Pack("maps"));
    EXPECT_THAT(Complaints(), HasSubstr("holds no glade.tmx"));
}

TEST_F(ContentBuilder, AMapWithoutAnOverviewGetsOneDrawnFromWhatItShows) {
    WriteOwnMap();
    // The ground puts tile 2 on the left and tile 1 on the other two places. The layers "walls",
    // which has the property "block", and "hidden" hold tile 1 everywhere, so if either were
    // drawn, the left place would turn from blue to red.
    m_Source.Write("Maps/glade/glade.tmx", R"(<map width="3" height="1" tilewidth="32" tileheight="32">
        <tileset firstgid="1" source="grass.tsx"/>
        <layer name="ground"><data encoding="csv">2,1,1</data></layer>
        <layer name="walls"><properties><property name="block" value=""/></properties>
          <data encoding="csv">1,1,1</data></layer>
        <layer name="hidden" visible="0"><data encoding="csv">1,1,1</data></layer></map>)");
    m_Source.Write("Maps/glade/grass.tsx", R"(<tileset name="grass" tilewidth="32" tileheight="32" tilecount="2">
        <image source="grass.png" width="64" height="32"/></tileset>)");
    Image tiles{64, 32, {}};
    for (int pixel = 0; pixel < 64 * 32; ++pixel) {
        // The left half of the picture, tile 1, is red and the right half, tile 2, is blue.
        const bool left = pixel % 64 < 32;
        tiles.pixels.insert(tiles.pixels.end(), {uint8_t(left ? 220 : 0), 0, uint8_t(left ? 0 : 220), 255});
    }
    m_Source.Write("Maps/glade/grass.png", EncodePng(tiles));
    ASSERT_TRUE(Pack("maps")) << Complaints();

    const Image drawn = LoadImage("scene/glade/glade.png").value();
    // The map measures 96 by 32 pixels, so the overview is nine times as large and a tile covers
    // 288 pixels. That puts x = 144 in the middle of the first tile and 432 and 720 in the middle
    // of the others, while 575 and 576 are the two columns where the red tiles meet.
    ASSERT_EQ(Size(drawn.width, drawn.height), Size(864, 288)) << "as wide as the game's overviews";
    EXPECT_EQ(drawn.At(144, 144), (Rgba4{0, 0, 220, 255})) << "the second tile, on the left";
    for (const int x : {432, 575, 576, 720}) EXPECT_EQ(drawn.At(x, 144), (Rgba4{220, 0, 0, 255})) << "no seam at " << x;

    // A picture of an unlikely size tells the map's own overview from a drawn one, and it must
    // also replace the one that the run before left in the output.
    m_Source.Write("Maps/glade/glade.png", EncodePng({4, 2, std::vector<uint8_t>(4 * 2 * 4, 90)}));
    ASSERT_TRUE(Pack("maps")) << Complaints();
    EXPECT_EQ(LoadImage("scene/glade/glade.png").value().width, 4) << "the map's own overview";
}

/// Every file under the folder, by its path within it.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    // Contents are kept along with names, so comparing two such maps compares whole folders byte
    // for byte.
    std::map<std::string, std::string> files;
    for (const fs::path& file : Builder::ListFiles(folder)) {
        files[file.lexically_relative(folder).string()] = Files::Read(file.string()).value();
    }
    return files;
}

TEST_F(ContentBuilder, PackingIntoAPackedFolderGivesWhatAFreshFolderGets) {
    m_Source.Write("Layouts/Bag/panel.json", "{}");
    WriteOwnMap();
    m_Source.Write("Maps/glade/grass.png", EncodePng({32, 32, std::vector<uint8_t>(32 * 32 * 4, 200)}));
    m_Source.Write("Maps/glade/notes.txt", "Grass all over.");
    ASSERT_TRUE(Pack("copy") && Pack("maps")) << Complaints();

    // The picture from the first run still lies in the output here. The check has to go by what
    // the sources supply now, or a map would pass on an old folder and fail on a fresh one.
    fs::remove(m_Source.Path() / "Maps/glade/grass.png");
    EXPECT_FALSE(Pack("maps")) << "the old picture is no excuse";
    EXPECT_THAT(Complaints(), HasSubstr("asks for grass.png, which is not in the content"));

    fs::remove(m_Source.Path() / "Maps/glade/notes.txt");
    // Other bytes than the first time, so this run has a changed file to replace as well as the
    // removed notes to drop.
    m_Source.Write("Maps/glade/grass.png", EncodePng({32, 32, std::vector<uint8_t>(32 * 32 * 4, 90)}));
    ASSERT_TRUE(Pack("maps")) << Complaints();
    // The folder Maps itself stays, with the game's tilesets that the step needs.
    fs::remove_all(m_Source.Path() / "Maps/glade");
    ASSERT_TRUE(Pack("maps")) << Complaints();

    const TempDir fresh;
    ASSERT_TRUE(Pack("copy", m_Source.Path(), fresh.Path()) && Pack("maps", m_Source.Path(), fresh.Path()));
    const auto packed = FilesIn(m_Output.Path());
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the contents of all the files on a
    // failure.
    EXPECT_TRUE(packed == FilesIn(fresh.Path())) << "the glade and its files are gone";
    EXPECT_TRUE(packed.contains("gui/panel.ExportJson")) << "another step's files stay";
    EXPECT_FALSE(fs::exists(m_Output.Path() / "scene/glade")) << "no empty folder is left";
}

TEST_F(ContentBuilder, StepsThatTheBuildRunsSideBySideLeaveEachOtherBe) {
    WriteSvg("Art/common/frames.svg", R"(width="4" height="4")", R"(<svg id="dot"><rect width="2" height="2"/></svg>)");
    m_Source.Write("Layouts/Bag/panel.json", "{}");
    // Packs everything once beforehand, so that the steps below find old files to clear, and
    // "common" finds what "art" made for it.
    ASSERT_TRUE(Pack("art") && Pack("copy") && Pack("common")) << Complaints();

    // As it starts, a step clears its work folder, its old files and the folders that they leave empty, while the one
    // beside it reads the lists in `.work` and writes its files.
    const auto packSideBySide = [&](std::string_view step, std::string_view besides) {
        // A clash depends on timing, so the pair runs up to 25 times and stops after the first
        // failure of the step. The result is its complaint, or an empty string when all rounds
        // went well.
        std::string logs;
        for (int round = 0; round < 25 && logs.empty(); ++round) {
            // The second run logs to a file of its own, because both shells write at the same
            // moment. It must be joined in every round, as destroying a running std::thread ends
            // the program.
            std::thread beside([&] {
                EXPECT_TRUE(Pack(besides, m_Source.Path(), m_Output.Path(), "beside"))
                    << Files::Read((m_Source.Path() / "beside").string()).value();
            });
            if (!Pack(step)) logs = fmt::format("{} failed: {}", step, Complaints());
            beside.join();
        }
        return logs;
    };
    EXPECT_EQ(packSideBySide("copy", "art"), "");
    EXPECT_EQ(packSideBySide("common", "copy"), "");
    EXPECT_EQ(LoadSpriteSheet("gui/common.plist").value().frames.size(), 1u);
    EXPECT_EQ(Files::Read("gui/panel.ExportJson"), "{}");
    // Half-written files carry the ending ".part"; one that remains would mean that a write was
    // never finished or cleaned up.
    EXPECT_THAT(Builder::ListFiles(m_Output.Path(), ".part"), testing::IsEmpty());
}

// A link that stands where a half-written file goes is not written through.
TEST(PackedFile, IsWrittenThroughNoLinkOnItsWay) {
    const TempDir scratch;
    const TempDir elsewhere;
    const TempDir output;
    const std::string notes = elsewhere.Write("notes.txt", "mine");
    // The link bears the name that the write is about to use for its half-written file, and it
    // points to a file in an unrelated folder. Writing through it would replace "mine" with the
    // layout.
    fs::create_symlink(notes, scratch.Path() / fmt::format("{}-0.part", getpid()));  // this process's first write
    Builder::SetScratchFolder(scratch.Path());
    Builder::WriteFile(output.Path() / "gui/panel.ExportJson", "{}");
    // The setting outlives this test while the folder does not, so it is cleared for whatever runs
    // next in the process.
    Builder::SetScratchFolder({});

    EXPECT_EQ(Files::Read(notes), "mine");
    // symlink_status does not follow links, so this also fails if the link itself was moved to the
    // final place.
    EXPECT_EQ(fs::symlink_status(output.Path() / "gui/panel.ExportJson").type(), fs::file_type::regular);
    EXPECT_EQ(Files::Read((output.Path() / "gui/panel.ExportJson").string()), "{}");
}

TEST_F(ContentBuilder, RefusesAnOutputFolderThatIsOrHoldsOrLiesInTheSource) {
    // Here the source lies inside m_Output, which lets the three outputs be the source itself, the
    // folder that holds it and a folder within it. The log still goes to m_Source, outside the
    // tree that the last check lists.
    const fs::path source = m_Output.Path() / "Content";
    m_Output.Write("Content/Layouts/Bag/panel.json", "{}");
    for (const fs::path& output : {source, m_Output.Path(), source / "Layouts/out"}) {
        EXPECT_FALSE(Pack("copy", source, output)) << output;
        EXPECT_THAT(Complaints(), HasSubstr(output.string())) << output;
        EXPECT_FALSE(fs::exists(output / "gui")) << output;
    }
    EXPECT_THAT(FilesIn(m_Output.Path()), testing::ElementsAre(testing::Key("Content/Layouts/Bag/panel.json")));
}

TEST_F(ContentBuilder, PacksTheSameBytesAsTheBuildDid) {
    ASSERT_TRUE(Pack("", LV_SOURCE_DIR "/Content")) << Complaints();
    for (const fs::path& file : Builder::ListFiles(m_Output.Path())) {
        // A file that the build lacks reads as an empty optional, which differs from any contents,
        // so it fails here too.
        const fs::path built = LV_CONTENT_DIR / file.lexically_relative(m_Output.Path());
        EXPECT_TRUE(Files::Read(file.string()) == Files::Read(built.string())) << built;
    }
}

}  // namespace
}  // namespace Engine
