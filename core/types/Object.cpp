// Object's non-template members.
#include "core/types/Object.h"

#include <string>

namespace Core {

Object Object::Box(const char* text) { return text ? Box(std::string(text)) : Object(); }

}  // namespace Core
