// The contact sheet of every screen: the game runs in its window with its scripted player into its third level,
// and each screen and state a player meets is taken on the way; those a short run does not reach are opened through
// the screen stack. The screenshots are tiled, labelled, into one PNG. It goes to the temporary folder, so a test
// run leaves the tree clean; with BREWDOCK_WRITE_CONTACT_SHEET=1 it regenerates docs/screens-contact-sheet.png, and
// BREWDOCK_CONTACT_SHEET_FRAMES=<folder> keeps every screen there at full size too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "tests/app/ContactSheetGame.h"
#include "tests/app/ContactSheetImage.h"
#include "tests/app/ContactSheetRows.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

fs::path SheetPath() {
    const char* write = std::getenv("BREWDOCK_WRITE_CONTACT_SHEET");
    if (write && std::string(write) == "1") {
        return fs::path(BREWDOCK_ASSETS_DIR).parent_path() / "docs" / "screens-contact-sheet.png";
    }
    return fs::temp_directory_path() / "brewdock-screens-contact-sheet.png";
}

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

}  // namespace

TEST(ContactSheet, EveryScreenIsReachedInTheWindowAndTiledIntoTheSheet) {
    if (!HasDisplay()) GTEST_SKIP() << "no display; ./brewdock test runs this under xvfb-run";
    TestSupport::TemporaryFolder save{"contact-sheet"};
    ContactSheetGame game;
    std::string error;
    ASSERT_TRUE(game.Start((save.path() / "save").string(), 3, error)) << error;

    ContactSheetImage sheet;
    // A folder to keep each screen at full size in as well, for a closer look.
    const char* framesFolder = std::getenv("BREWDOCK_CONTACT_SHEET_FRAMES");
    const std::string frames = framesFolder ? framesFolder : "";
    std::vector<std::string> skipped;
    for (const SheetRow& row : ContactSheetRows()) {
        if (row.unbuilt != ScreenType::None &&
            !Engine::Resources::HasTemplate(Paths::Gui::GetScreenPathByType(row.unbuilt))) {
            skipped.push_back(row.label);
            sheet.AddMissing(row.label, "not built yet: no template is registered");
            continue;
        }
        const std::string failure = row.reach(game);
        if (failure.empty()) {
            const Engine::RenderTexture& shot = game.Capture();
            sheet.Add(row.label, shot);
            if (!frames.empty()) shot.WritePng(frames + "/" + std::to_string(sheet.TileCount()) + ".png");
        } else {
            ADD_FAILURE() << "cannot reach the screen '" << row.label << "': " << failure;
            sheet.AddMissing(row.label, failure);
        }
        if (row.leave) row.leave(game);
    }

    const fs::path path = SheetPath();
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    ASSERT_TRUE(sheet.Write(path.string(), error)) << error;
    std::cout << "contact sheet of " << sheet.TileCount() << " screens: " << path.string() << "\n";
    for (const std::string& label : skipped) {
        std::cout << "skipped '" << label << "': its screen is not built yet (no template is registered)\n";
    }
}
