#pragma once

#include <string>
#include <vector>

namespace vl {

// The words of one script line: blank-separated, "quoted text" one word that keeps its quotes, and a #
// outside quotes starting a comment. False with a reason for an unterminated quote.
bool splitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error);

// A finite number written whole (no trailing letters).
bool parseScriptNumber(const std::string& word, double& value);

// A word in double quotes, and its text without them.
bool isQuoted(const std::string& word);
std::string unquoted(const std::string& word);

}  // namespace vl
