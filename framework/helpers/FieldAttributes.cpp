// The list source of EnumAttribute.
#include "framework/helpers/FieldAttributes.h"

namespace Modules::General {

void EnumAttribute::Refresh() {
    std::vector<std::string> texts;
    for (const auto& constant : listSourceClass->GetConstants())
        texts.push_back(constant.Value().Is<std::string>() ? constant.Value().Unbox<std::string>() : constant.Name());
    listForEnum = std::move(texts);
}

}  // namespace Modules::General
