// A Play Games score: the engine's score, nothing of its own.
#pragma once

#include "engine/social/IScore.h"

namespace Modules::Gpgs {

class IScoreGpgs : public Engine::IScore {};

}  // namespace Modules::Gpgs
