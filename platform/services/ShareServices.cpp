#include "platform/services/ShareServices.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/graphics/JPEGEncoder.h"
#include "platform/graphics/PNGEncoder.h"
#include "platform/services/ProcessRunner.h"

namespace fs = std::filesystem;

namespace vl {
namespace {

ShareOutcome failed(const std::string& title, const std::string& message) {
    logLine(title + ": " + message);
    return {false, title, message};
}

double jpegQuality(const ShareConfiguration& configuration) {
    auto v = configuration.valueForKey("mailJPGQuality");
    if (v && std::holds_alternative<double>(*v)) return std::get<double>(*v);
    return 1.0;
}

// A copy of the picture that outlives this call, for programs that read it after we return (the mail client).
std::string writeOutgoingCopy(const Image& image, const std::string& stem, const std::string& extension,
                              double quality) {
    const std::string dir = paths::dataHome() + "/vistelune/Outgoing";
    const std::string path = dir + "/" + stem + "." + extension;
    bool ok = extension == "png" ? PNGEncoder::writeFile(image, path) : JPEGEncoder::writeFile(image, quality, path);
    return ok ? path : std::string();
}

// Moves `temp` to the first free "<stem>-NNNN.jpg" of `dir`: link() refuses an existing name, so nothing is
// overwritten even when two saves race.
std::string claimFreeName(const std::string& temp, const std::string& dir, const std::string& stem) {
    for (int n = 1; n < 100000; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%04d.jpg", stem.c_str(), n);
        std::string target = dir + "/" + name;
        if (::link(temp.c_str(), target.c_str()) == 0) {
            ::unlink(temp.c_str());
            return target;
        }
        if (errno != EEXIST) break;
    }
    ::unlink(temp.c_str());
    return {};
}

}  // namespace

std::vector<std::unique_ptr<ShareService>> makeShareServices() {
    std::vector<std::unique_ptr<ShareService>> list;
    list.push_back(std::make_unique<PhotoAlbumService>());
    list.push_back(std::make_unique<MailService>());
    list.push_back(std::make_unique<CopyService>());
    list.push_back(std::make_unique<PrintService>());
    list.push_back(std::make_unique<QueuedNetworkService>("facebook", "Facebook"));
    list.push_back(std::make_unique<QueuedNetworkService>("twitter", "Twitter"));
    list.push_back(std::make_unique<QueuedNetworkService>("flickr", "Flickr"));
    list.push_back(std::make_unique<QueuedNetworkService>("tumblr", "Tumblr"));
    return list;
}

ShareOutcome PhotoAlbumService::share(const ShareItem& item, const ShareConfiguration&) {
    const std::string title = "Save to Photo Album";
    if (!item.image) return failed(title, "There is no picture to save.");
    const std::string dir = paths::albumDir();
    if (!paths::ensureDirectory(dir)) return failed(title, "Unable to save image to Photo Album.");
    const std::string temp = dir + "/.saving-" + std::to_string(::getpid());
    if (!JPEGEncoder::writeFile(*item.image, 1.0, temp)) return failed(title, "Unable to save image to Photo Album.");
    if (claimFreeName(temp, dir, "Vistelune").empty()) return failed(title, "Unable to save image to Photo Album.");
    return {true, "Success", "Image saved to Photo Album."};
}

ShareOutcome MailService::share(const ShareItem& item, const ShareConfiguration& configuration) {
    const std::string title = "Mail";
    if (ProcessRunner::find("xdg-email").empty()) return failed(title, "No mail client is set up on this computer.");
    std::vector<std::string> argv = {"xdg-email", "--subject", item.title.empty() ? "Image" : item.title};
    if (item.image) {
        std::string attachment = writeOutgoingCopy(*item.image, "Image", "jpg", jpegQuality(configuration));
        if (attachment.empty()) return failed(title, "The picture could not be prepared for mail.");
        argv.insert(argv.end(), {"--attach", attachment});
    }
    if (!ProcessRunner::run(argv).succeeded()) return failed(title, "The mail client could not be opened.");
    return {true, "", ""};
}

ShareOutcome CopyService::share(const ShareItem& item, const ShareConfiguration&) {
    const std::string title = "Copy";
    if (!item.image) return failed(title, "There is no picture to copy.");
    std::string png = writeOutgoingCopy(*item.image, "Clipboard", "png", 1.0);
    if (png.empty()) return failed(title, "The picture could not be prepared for the clipboard.");
    // xclip reads the file named on its command line, wl-copy reads its standard input.
    if (!ProcessRunner::find("wl-copy").empty() && std::getenv("WAYLAND_DISPLAY") &&
        ProcessRunner::run({"wl-copy", "--type", "image/png"}, png).succeeded())
        return {true, "", ""};
    if (!ProcessRunner::find("xclip").empty() &&
        ProcessRunner::run({"xclip", "-selection", "clipboard", "-t", "image/png", "-i", png}).succeeded())
        return {true, "", ""};
    return failed(title, "No clipboard tool is installed on this computer.");
}

ShareOutcome PrintService::share(const ShareItem& item, const ShareConfiguration&) {
    const std::string title = "Print";
    if (!item.image) return failed(title, "There is no picture to print.");
    if (ProcessRunner::find("lp").empty()) return failed(title, "Printing is not set up on this computer.");
    std::string file = writeOutgoingCopy(*item.image, "Print", "jpg", 1.0);
    if (file.empty()) return failed(title, "The picture could not be prepared for printing.");
    if (!ProcessRunner::run({"lp", "--", file}).succeeded()) return failed(title, "No printer accepted the picture.");
    return {true, "Print", "The picture was sent to the printer."};
}

std::string QueuedNetworkService::queueDirectory() const {
    return paths::dataHome() + "/vistelune/ShareQueue/" + id_;
}

ShareOutcome QueuedNetworkService::share(const ShareItem& item, const ShareConfiguration& configuration) {
    auto offline = configuration.valueForKey("allowOffline");
    if (offline && std::holds_alternative<bool>(*offline) && !std::get<bool>(*offline))
        return failed(title_, title_ + " cannot be reached from this computer.");
    const std::string base = queueDirectory();
    if (!paths::ensureDirectory(base)) return failed(title_, "The share could not be queued.");
    // The first free number names the share's folder; create_directory refuses an existing one.
    std::string folder;
    for (int n = 1; n < 100000 && folder.empty(); ++n) {
        std::error_code ec;
        std::string candidate = base + "/" + std::to_string(n);
        if (fs::create_directory(candidate, ec)) folder = candidate;
    }
    if (folder.empty()) return failed(title_, "The share could not be queued.");
    nlohmann::json record = {{"service", id_}, {"kind", static_cast<int>(item.kind)}, {"title", item.title},
                             {"tags", item.tags}};
    bool ok = paths::writeFileAtomically(folder + "/item.json", record.dump(2));
    if (ok && item.image) ok = JPEGEncoder::writeFile(*item.image, 1.0, folder + "/image.jpg");
    if (!ok) {
        std::error_code ec;
        fs::remove_all(folder, ec);
        return failed(title_, "The share could not be queued.");
    }
    return {true, title_, title_ + " cannot be reached from this computer. The picture is kept in the queue and has not been posted yet."};
}

}  // namespace vl
