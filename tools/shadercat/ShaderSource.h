#pragma once

// The text a readable shader file stands for: each line `#include "NAME"` replaced by the text of the file NAME
// in the include folder beside it (GLSL ES has no includes of its own, so the catalogue build puts them in).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vl::shadercat {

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
