// The compute program behind the earlier painter's coverage meter (the resource "CompleteComputingShader"):
// "CSPrecalc" counts, in 8 x 8 sectors of "sectorSize" x "sectorSize" pixels from the bottom-left corner, the
// pixels white in both "Mask" and "Pict" into "Result1" (64 ints, sector (sx, sy) at sy x 8 + sx); "Calc" adds
// the 64 counts into "Result"[0]. A pixel is white when its red byte is at least 242, the masks' inside rule.
// Each kernel does all its work in one thread group; pixels outside either texture count as not white.
#pragma once

namespace CompleteComputingProgram {

inline constexpr const char* Name = "Coffee/CompleteComputing";
inline constexpr int Sectors = 8;  // per side

}  // namespace CompleteComputingProgram

// Registers the program once; a second call changes nothing.
void RegisterCompleteComputingProgram();
