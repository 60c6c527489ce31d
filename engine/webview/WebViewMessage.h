// A message a page sends to the game by navigating to "<scheme>://<path>?<key>=<value>&...".
#pragma once

#include <map>
#include <string>

namespace Engine {

struct WebViewMessage {
    std::string RawMessage;
    std::string Scheme;  // empty without "://"
    std::string Path;    // the whole text without "://"
    std::map<std::string, std::string> Args;

    static WebViewMessage Parse(const std::string& raw);
};

}  // namespace Engine
