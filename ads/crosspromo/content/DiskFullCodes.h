// The platform's HRESULT codes of an I/O failure that means the disk is full.
#pragma once

#include <cstdint>

namespace CrossPromo::Content {

struct DiskFullCodes {
    static constexpr int32_t ErrorHandleDiskFull = static_cast<int32_t>(0x80070027);  // -2147024857
    static constexpr int32_t ErrorDiskFull = static_cast<int32_t>(0x80070070);        // -2147024784
    static constexpr bool IsDiskFull(int32_t code) { return code == ErrorHandleDiskFull || code == ErrorDiskFull; }
};

}  // namespace CrossPromo::Content
