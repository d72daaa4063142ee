#pragma once

// What a readable shader file stands for. Its first line says how the catalogue stores it, and a second line
// may name further texts that are the same text:
//
//   // storage: plain | base64 | enciphered
//   // also stored as: NAME NAME ...
//
// Each line `#include "NAME"` is replaced by the text of the file NAME in the include folder beside it (GLSL ES
// has no includes of its own, so the catalogue build puts them in).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vl::shadercat {

struct Storage {
    std::string form;                 // "plain", "base64" or "enciphered"
    std::vector<std::string> alsoAs;  // further names of the same text
};

// Reads and removes the storage lines at the top of text; false when the first line declares no known form.
inline bool takeStorage(std::string& text, Storage& storage) {
    auto takeLine = [&text](const std::string& prefix, std::string& rest) {
        if (text.rfind(prefix, 0) != 0) return false;
        const size_t end = text.find('\n');
        rest = text.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
        text.erase(0, end == std::string::npos ? text.size() : end + 1);
        return true;
    };
    std::string rest;
    if (!takeLine("// storage: ", rest)) return false;
    if (rest != "plain" && rest != "base64" && rest != "enciphered") return false;
    storage.form = rest;
    storage.alsoAs.clear();
    if (takeLine("// also stored as: ", rest)) {
        std::istringstream names(rest);
        for (std::string name; names >> name;) storage.alsoAs.push_back(name);
    }
    return true;
}

// False with the include's name in `missing` when a named file cannot be read.
inline bool expandIncludes(const std::string& text, const std::filesystem::path& includeFolder, std::string& out,
                           std::string& missing) {
    const std::string directive = "#include \"";
    std::istringstream lines(text);
    std::string line;
    out.clear();
    while (std::getline(lines, line)) {
        if (line.rfind(directive, 0) == 0 && line.size() > directive.size() + 1 && line.back() == '"') {
            const std::string name = line.substr(directive.size(), line.size() - directive.size() - 1);
            std::ifstream in(includeFolder / name, std::ios::binary);
            std::ostringstream included;
            if (!in || !(included << in.rdbuf())) {
                missing = name;
                return false;
            }
            out += included.str();
        } else {
            out += line;
            if (!lines.eof()) out += '\n';
        }
    }
    return true;
}

}  // namespace vl::shadercat
