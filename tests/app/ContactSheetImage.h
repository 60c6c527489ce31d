// One PNG for a person to look over: screenshots shrunk into labelled tiles, a fixed number across, in the order
// they were added; a screen that could not be taken keeps its place as a grey tile saying why.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"

class ContactSheetImage {
public:
    static constexpr int Columns = 6;
    static constexpr int TileWidth = 270;  // a quarter of the 1080 x 1920 screen
    static constexpr int TileHeight = 480;
    static constexpr int LabelHeight = 30;  // the strip under a tile; labels of up to 22 characters fit
    static constexpr int Margin = 8;

    // The frame (row 0 at the bottom, as render textures keep it) averaged down into the next tile.
    void Add(const std::string& label, const Engine::RenderTexture& frame);
    // The next tile, grey, with the label and the reason in place of a picture.
    void AddMissing(const std::string& label, const std::string& reason);

    int TileCount() const { return static_cast<int>(tiles.size()); }
    // The sheet as PNG at path; false, with the reason in error, when it cannot be written.
    bool Write(const std::string& path, std::string& error) const;

private:
    struct Tile {
        std::string label;
        std::string note;          // shown over a missing tile
        std::vector<uint8_t> rgb;  // TileWidth x TileHeight, top row first; empty for a missing tile
    };
    std::vector<Tile> tiles;
};
