// shadercat: turns the readable shader texts (effects/shaders/<name>.glsl) into the catalogue source, each text in
// the form its name is stored in: plain, Base64, or Base64 of AES-256-ECB under the passphrase setting. A text that
// several names share (the prologue's twins) has one file; helpers several texts share are in include/.
//
//   shadercat <output.cpp> <settings.json> <name.glsl>...

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/Base64.h"
#include "tools/shadercat/ShaderSource.h"
#include "platform/services/Aes.h"

namespace {

// The main loop looks up the name a text is stored under, first here and then in base64Names; a
// name in neither set is enciphered. A new shader that should stay readable must therefore be
// added to one of them.
const std::set<std::string> plainNames = {"intro",  "introtinta", "intropastel", "introwhite", "introb",
                                          "blend0", "blend1",     "blend2",      "blend3",     "blend4",
                                          "mgradient", "warp",    "flip",        "nothing"};
const std::set<std::string> base64Names = {"white", "sketch", "glass"};
// Every other name is stored enciphered.

// Names that are the same text as another file's: kept once, stored under each name.
const std::map<std::string, std::set<std::string>> twinNames = {
    {"intro", {"introb", "introtinta", "introwhite"}}};

// Only the opening is tested, so an empty file gives an empty string and true. Binary mode keeps
// the line endings as they are on disk.
bool readAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Builds a C++ string literal, broken into adjacent pieces that the compiler joins again. The
// column counts characters of the text, not of the escaped output, so a piece with many escapes is
// longer than 100. The break comes before a character is written, so it cannot split an escape.
std::string literal(const std::string& text) {
    std::string out = "\"";
    size_t column = 0;
    for (unsigned char c : text) {
        if (column >= 100) {
            out += "\"\n    \"";
            column = 0;
        }
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            // An octal escape takes at most three digits, so padding to three keeps a following
            // digit out of it: a tab before "1" becomes \0111, read as \011 and then 1. The loop's
            // unsigned char keeps bytes above 127 positive, so 195 gives \303.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
        ++column;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: shadercat <output.cpp> <settings.json> <name.glsl>...\n";
        return 2;
    }
    std::string settingsText;
    if (!readAll(argv[2], settingsText)) {
        std::cerr << "shadercat: cannot read " << argv[2] << "\n";
        return 1;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so ends in the error below.
    const auto settings = nlohmann::json::parse(settingsText, nullptr, false);
    const auto key = settings.is_object() ? settings.find("shaderPassphrase") : settings.end();
    // The order matters: the iterator may be dereferenced only once it is known not to be the end.
    if (!settings.is_object() || key == settings.end() || !key->is_string() || key->get<std::string>().empty()) {
        std::cerr << "shadercat: " << argv[2] << " has no shaderPassphrase\n";
        return 1;
    }
    const std::string passphrase = key->get<std::string>();

    // The map's sorted order is what the generated std::lower_bound relies on. A name that comes
    // up twice keeps the later text.
    std::map<std::string, std::pair<std::string, std::string>> entries;  // name -> (form, stored text)
    for (int i = 3; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        const std::string name = path.stem().string();
        std::string readable, glsl, missing;
        if (!readAll(path.string(), readable)) {
            std::cerr << "shadercat: cannot read " << path << "\n";
            return 1;
        }
        if (!vl::shadercat::expandIncludes(readable, path.parent_path() / "include", glsl, missing)) {
            std::cerr << "shadercat: " << path << " includes " << missing << ", which cannot be read\n";
            return 1;
        }
        // One file can fill several entries: intro.glsl is stored as intro, introb, introtinta and
        // introwhite. The form is chosen for each stored name, not for the file.
        std::set<std::string> names = {name};
        if (auto twins = twinNames.find(name); twins != twinNames.end())
            names.insert(twins->second.begin(), twins->second.end());
        for (const std::string& stored : names) {
            if (plainNames.count(stored)) {
                entries[stored] = {"Plain", glsl};
            } else if (base64Names.count(stored)) {
                entries[stored] = {"Base64", vl::Base64::encode(reinterpret_cast<const uint8_t*>(glsl.data()),
                                                                static_cast<int>(glsl.size()))};
            } else {
                // The last block is filled with spaces, which GLSL ignores.
                std::string padded = glsl;
                // ECB works on whole blocks. With 16-byte blocks, 35 bytes leave 3 over and get 13
                // spaces, making 48; the outer remainder turns a fill of 16 into 0 when the text
                // already fits.
                padded.append((vl::Aes::blockSize - padded.size() % vl::Aes::blockSize) % vl::Aes::blockSize, ' ');
                auto sealed =
                    vl::Aes::encrypt(passphrase, reinterpret_cast<const uint8_t*>(padded.data()), padded.size());
                if (!sealed) {
                    std::cerr << "shadercat: cannot encipher " << path << "\n";
                    return 1;
                }
                // Enciphered bytes may include zeros, which would end the text early when read
                // through the const char* the lookup returns; Base64 has none.
                entries[stored] = {"Enciphered", vl::Base64::encode(*sealed)};
            }
        }
    }

    std::ostringstream out;
    out << "// Generated by shadercat from effects/shaders at build time. Edit the .glsl files, not this.\n"
        << "#include \"engine/ShaderTexts.h\"\n\n#include <algorithm>\n#include <iterator>\n\nnamespace vl {\nnamespace {\n\n";
    int index = 0;
    for (const auto& [name, entry] : entries) out << "const char text" << index++ << "[] =\n    " << literal(entry.second) << ";\n\n";
    out << "const ShaderTextEntry entries[] = {\n";
    // The count restarts so that each row names its own array: both loops walk the same map in the
    // same order.
    index = 0;
    for (const auto& [name, entry] : entries)
        out << "    {\"" << name << "\", ShaderTextForm::" << entry.first << ", text" << index++ << "},\n";
    // C++ allows no empty array, so a run without shader files writes one filler row. entryCount
    // stays 0, which keeps that row out of the span.
    if (entries.empty()) out << "    {\"\", ShaderTextForm::Plain, nullptr},\n";
    out << "};\nconstexpr size_t entryCount = " << entries.size() << ";\n\n}  // namespace\n\n"
        << "std::span<const ShaderTextEntry> shaderTexts() { return {entries, entryCount}; }\n\n"
        << "const char* shaderText(std::string_view name) {\n"
        << "    const auto all = shaderTexts();\n"
        << "    auto it = std::lower_bound(all.begin(), all.end(), name,\n"
        << "                               [](const ShaderTextEntry& e, std::string_view n) { return e.name < n; });\n"
        << "    return it != all.end() && it->name == name ? it->text : nullptr;\n}\n\n}  // namespace vl\n";

    // Written beside the target and renamed at the end, so a write that fails here leaves the
    // earlier output in place.
    const std::string temporary = std::string(argv[1]) + ".tmp";
    {
        // The enclosing block closes the stream, and so flushes it, before the rename.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file) {
            std::cerr << "shadercat: cannot write " << temporary << "\n";
            return 1;
        }
    }
    std::filesystem::rename(temporary, argv[1]);
    return 0;
}
