// The pictures the game ships, as the content tests go over them: a new picture is one row here, and the
// content-pack checks and the pour tests (solution, slip, flood, offset, nothing) then cover it.
#pragma once

#include "gameplay/SurfacePictureType.h"

namespace GameplayTests {

inline constexpr SurfacePictureType kShippedPictures[] = {
    SurfacePictureType::Heart,    SurfacePictureType::Tulip,  SurfacePictureType::Rosetta,
    SurfacePictureType::IceCream, SurfacePictureType::Smile1, SurfacePictureType::Stick1,
};

}  // namespace GameplayTests
