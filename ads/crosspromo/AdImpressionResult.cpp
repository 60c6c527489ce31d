// The text form of a show's result, as the sources log it.
#include "ads/crosspromo/AdImpressionResult.h"

#include "core/enums/EnumNames.h"
#include "core/text/Format.h"

namespace CrossPromo {

std::string AdImpressionResult::ToString() const {
    auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    return Core::Format("Status = '{0}', Placement = {1}, Watched = {2}, Clicked = {3}",
                        std::string(Core::EnumName(Status)), Placement, flag(IsWatched), flag(IsClicked));
}

}  // namespace CrossPromo
