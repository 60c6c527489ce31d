// The pictures the game ships, as the content tests go over them: every picture of the default level table, in
// the order the table first plays them. The content-pack checks and the pour tests (solution, slip, flood,
// offset, nothing) cover each; a new picture is one row here.
#pragma once

#include "gameplay/SurfacePictureType.h"

namespace GameplayTests {

// Lists the pictures as one compile-time table that the pour tests walk row by row. The array has
// no written size, so adding a row is enough to give that picture its own case in each
// parameterised test and a tile on the contact sheets. A picture may appear only once: test names
// are made from the enum name, and GoogleTest refuses duplicates. Order matters too, as the sheets
// follow it and the flood tiles use the first entry, IceCream. Being inline, the table can be
// included by several test sources without clashing definitions.
inline constexpr SurfacePictureType kShippedPictures[] = {
    SurfacePictureType::IceCream,  SurfacePictureType::Heart,      SurfacePictureType::Honeycomb,
    SurfacePictureType::Tulip,     SurfacePictureType::Rosetta,    SurfacePictureType::Smile1,
    SurfacePictureType::Bat,       SurfacePictureType::Swan,       SurfacePictureType::Cactus,
    SurfacePictureType::Chess,     SurfacePictureType::Tree,       SurfacePictureType::Cookie,
    SurfacePictureType::Smile2,    SurfacePictureType::Leaf,       SurfacePictureType::Ghost,
    SurfacePictureType::Fern,      SurfacePictureType::Rose,       SurfacePictureType::Lotus,
    SurfacePictureType::Acorn,     SurfacePictureType::Sunflower,  SurfacePictureType::Daisy,
    SurfacePictureType::Clover,    SurfacePictureType::Skull,      SurfacePictureType::Cherry,
    SurfacePictureType::Apple,     SurfacePictureType::Pear,       SurfacePictureType::Mushroom,
    SurfacePictureType::Lemon,     SurfacePictureType::Strawberry, SurfacePictureType::Pineapple,
    SurfacePictureType::Witch,     SurfacePictureType::Avocado,    SurfacePictureType::Pumpkin,
    SurfacePictureType::Snowflake, SurfacePictureType::Squirrel,   SurfacePictureType::Snowman,
    SurfacePictureType::Star,      SurfacePictureType::Sun,        SurfacePictureType::Castle,
    SurfacePictureType::Cloud,     SurfacePictureType::Rainbow,    SurfacePictureType::Lightning,
    SurfacePictureType::Stick9,    SurfacePictureType::Raindrop,   SurfacePictureType::Bear,
    SurfacePictureType::Cat,       SurfacePictureType::Moon,       SurfacePictureType::Dog,
    SurfacePictureType::Bunny,     SurfacePictureType::Fox,        SurfacePictureType::Stick1,
    SurfacePictureType::Owl,       SurfacePictureType::Penguin,    SurfacePictureType::Panda,
    SurfacePictureType::Stick2,    SurfacePictureType::Koala,      SurfacePictureType::Lion,
    SurfacePictureType::Tiger,     SurfacePictureType::Stick3,     SurfacePictureType::Wolf,
    SurfacePictureType::Hare,      SurfacePictureType::Unicorn,    SurfacePictureType::Stick4,
    SurfacePictureType::Elephant,  SurfacePictureType::Giraffe,    SurfacePictureType::Turtle,
    SurfacePictureType::Stick5,    SurfacePictureType::Fish,       SurfacePictureType::Whale,
    SurfacePictureType::Dolphin,   SurfacePictureType::Stick6,     SurfacePictureType::Octopus,
    SurfacePictureType::Crab,      SurfacePictureType::Jellyfish,  SurfacePictureType::Stick7,
    SurfacePictureType::Smile3,    SurfacePictureType::Seahorse,   SurfacePictureType::Butterfly,
    SurfacePictureType::Stick8,    SurfacePictureType::Bee,        SurfacePictureType::Ladybug,
    SurfacePictureType::Snail,     SurfacePictureType::Frog,       SurfacePictureType::Duck,
    SurfacePictureType::Chick,     SurfacePictureType::Hedgehog,   SurfacePictureType::Deer,
    SurfacePictureType::Horse,     SurfacePictureType::Pig,        SurfacePictureType::Cow,
    SurfacePictureType::Sheep,     SurfacePictureType::Mouse,      SurfacePictureType::Monkey,
    SurfacePictureType::Sloth,     SurfacePictureType::Flamingo,   SurfacePictureType::Glasses,
};

}  // namespace GameplayTests
