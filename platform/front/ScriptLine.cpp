/*
 * Splits script lines into words and reads numbers and quoted text from them.
 */
#include "platform/front/ScriptLine.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace vl {

bool splitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unterminated quote";
                return false;
            }
            // The quotes stay on, so a text "@a" can still be told from the name @a.
            words.push_back(line.substr(i, end - i + 1));
            i = end + 1;
        } else {
            size_t end = i;
            // A quote or # ends a word even without a blank before it: ab"c d"#e gives ab and "c
            // d".
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) && line[end] != '"' &&
                   line[end] != '#')
                ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

bool parseScriptNumber(const std::string& word, double& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    // The end test refuses 12px, and the finite test refuses inf, nan and numbers too large for a
    // double, such as 1e999.
    return end && *end == '\0' && std::isfinite(value);
}

bool isQuoted(const std::string& word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }

std::string unquoted(const std::string& word) { return isQuoted(word) ? word.substr(1, word.size() - 2) : word; }

}  // namespace vl
