// The generators' text files: one statement a line, "#" starts a comment, words separated by spaces.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ShapeText {

// Calls statement(first word, the line's other words) for every line that has a word, in file order.
template <class Statement>
void ForEachStatement(const std::string& path, Statement&& statement) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string line;
    while (std::getline(in, line)) {
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string first;
        if (words >> first) statement(first, words, line);
    }
}

}  // namespace ShapeText
