// Lets Shader::Find tell a shader made from the current registration of a name from one made before the name
// was registered again.
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine::Detail {

// Changes whenever the name is registered anew; 0 while it is not registered.
uint64_t ShaderRegistrationSerial(std::string_view name);

}  // namespace Engine::Detail
