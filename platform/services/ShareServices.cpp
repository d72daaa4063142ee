/*
 * Implements the destinations of the sharing sheet: the photo album, three that hand the picture
 * to an external program, and a queue on disk for the network services. Those three check for
 * their tool, write a private copy of the picture with writeOutgoingCopy() and start the program
 * through ProcessRunner. Problems found beforehand reach `done` before share() returns, a
 * program's outcome later from the main run loop. failed() builds the failure outcomes, so that
 * each is logged as well as shown.
 */
#include "platform/services/ShareServices.h"

#include <cerrno>
#include <chrono>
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
    // Only a value held as a double counts; an integer 1 or a string is passed over and gives 1.0.
    auto v = configuration.valueForKey("mailJPGQuality");
    if (v && std::holds_alternative<double>(*v)) return std::get<double>(*v);
    return 1.0;
}

// Files handed to other programs live this long: a mail client may read its attachment long after we return.
constexpr auto kOutgoingLifetime = std::chrono::hours(24);

void removeOutgoingOlderThanADay(const fs::path& outgoing) {
    std::error_code ec;
    const auto oldest = fs::file_time_type::clock::now() - kOutgoingLifetime;
    for (const auto& entry : fs::directory_iterator(outgoing, ec)) {
        std::error_code entryError;
        // Links are left alone, since last_write_time() would report the age of their target. When
        // that call fails it returns the earliest possible time, which looks older than a day; the
        // `!entryError` test after it keeps such an entry from being removed.
        if (entry.symlink_status(entryError).type() != fs::file_type::symlink &&
            fs::last_write_time(entry.path(), entryError) < oldest && !entryError)
            fs::remove_all(entry.path(), entryError);
    }
}

// A copy of the picture for a program that reads it after we return, named `name` in a folder of its own, so a
// later share never overwrites a file another program may still be reading; "" when it cannot be written.
std::string writeOutgoingCopy(const Image& image, const std::string& name, double quality) {
    const fs::path outgoing = fs::path(paths::dataHome()) / "vistelune" / "Outgoing";
    if (!paths::ensureDirectory(outgoing.string())) return {};
    // Clean-up happens with each new copy, so no timer is needed; old copies stay until the next
    // share that writes one.
    removeOutgoingOlderThanADay(outgoing);
    std::string folder = (outgoing / "XXXXXX").string();
    // mkdtemp replaces the six X's in place, so `folder` holds the real name afterwards. It needs
    // a writable buffer, which is why data() is passed and not c_str().
    if (!::mkdtemp(folder.data())) return {};
    const std::string path = folder + "/" + name;
    // The extension of `name` picks the encoder: "Clipboard.png" is written as PNG and ignores
    // `quality`, "Print.jpg" as JPEG.
    const bool ok = fs::path(name).extension() == ".png" ? PNGEncoder::writeFile(image, path)
                                                          : JPEGEncoder::writeFile(image, quality, path);
    std::error_code ec;
    // The folder was made for this one file, so it goes too when the write fails.
    if (!ok) fs::remove_all(folder, ec);
    return ok ? path : std::string();
}

// Moves `temp` to the first free "<stem>-NNNN.jpg" of `dir`: link() refuses an existing name, so nothing is
// overwritten even when two saves race.
std::string claimFreeName(const std::string& temp, const std::string& dir, const std::string& stem) {
    for (int n = 1; n < 100000; ++n) {
        char name[64];
        // Numbers are padded to four digits, not limited to them: 7 gives "Vistelune-0007.jpg",
        // 12345 keeps its five digits.
        std::snprintf(name, sizeof name, "%s-%04d.jpg", stem.c_str(), n);
        std::string target = dir + "/" + name;
        // link() gives the finished file a second name, so the picture appears under its final
        // name complete. It works only within one filesystem, which is why the temporary file is
        // written in `dir` itself.
        if (::link(temp.c_str(), target.c_str()) == 0) {
            ::unlink(temp.c_str());
            return target;
        }
        // Only a taken name is worth another number; a full disk or a missing permission would
        // fail for the next one too.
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

void PhotoAlbumService::share(const ShareItem& item, const ShareConfiguration&, ShareCompletion done) {
    const std::string title = "Save to Photo Album";
    if (!item.image) return done(failed(title, "There is no picture to save."));
    const std::string dir = paths::albumDir();
    if (!paths::ensureDirectory(dir)) return done(failed(title, "Unable to save image to Photo Album."));
    // The leading dot keeps the unfinished file out of PhotoPickerLibrary's listing, which skips
    // hidden names. The process id keeps two running copies of the program from writing to the
    // same file.
    const std::string temp = dir + "/.saving-" + std::to_string(::getpid());
    // The order matters: claimFreeName() runs only after a successful write, so no incomplete
    // picture gets a final name.
    if (!JPEGEncoder::writeFile(*item.image, 1.0, temp) || claimFreeName(temp, dir, "Vistelune").empty())
        return done(failed(title, "Unable to save image to Photo Album."));
    done({true, "Success", "Image saved to Photo Album."});
}

void MailService::share(const ShareItem& item, const ShareConfiguration& configuration, ShareCompletion done) {
    const std::string title = "Mail";
    // Looking for the tool first gives a precise message and avoids writing a copy that nothing
    // would read.
    if (ProcessRunner::find("xdg-email").empty()) return done(failed(title, "No mail client is set up on this computer."));
    // An item without an image still opens a mail, with the subject alone.
    std::vector<std::string> argv = {"xdg-email", "--subject", item.title.empty() ? "Image" : item.title};
    if (item.image) {
        std::string attachment = writeOutgoingCopy(*item.image, "Image.jpg", jpegQuality(configuration));
        if (attachment.empty()) return done(failed(title, "The picture could not be prepared for mail."));
        argv.insert(argv.end(), {"--attach", attachment});
    }
    ProcessRunner::start(argv, [title, done](const ProcessRunner::Result& r) {
        // An empty message means no alert, as the mail client's own window is answer enough.
        done(r.succeeded() ? ShareOutcome{true, "", ""} : failed(title, "The mail client could not be opened."));
    });
}

void CopyService::share(const ShareItem& item, const ShareConfiguration&, ShareCompletion done) {
    const std::string title = "Copy";
    if (!item.image) return done(failed(title, "There is no picture to copy."));
    // wl-copy needs a running Wayland session as well as being installed, so both are tested. For
    // xclip only the program is looked for.
    const bool wayland = !ProcessRunner::find("wl-copy").empty() && std::getenv("WAYLAND_DISPLAY");
    const bool x11 = !ProcessRunner::find("xclip").empty();
    if (!wayland && !x11) return done(failed(title, "No clipboard tool is installed on this computer."));
    std::string png = writeOutgoingCopy(*item.image, "Clipboard.png", 1.0);
    if (png.empty()) return done(failed(title, "The picture could not be prepared for the clipboard."));
    // xclip reads the file named on its command line, wl-copy reads its standard input.
    auto viaXclip = [title, png, done] {
        ProcessRunner::start({"xclip", "-selection", "clipboard", "-t", "image/png", "-i", png},
                             [title, done](const ProcessRunner::Result& r) {
                                 done(r.succeeded() ? ShareOutcome{true, "", ""}
                                                    : failed(title, "The clipboard did not take the picture."));
                             });
    };
    if (!wayland) return viaXclip();
    ProcessRunner::start({"wl-copy", "--type", "image/png"}, [title, x11, viaXclip, done](const ProcessRunner::Result& r) {
        if (r.succeeded()) return done({true, "", ""});
        // The second try reads the same file, which is still there because the copy is not removed
        // after use. If it fails too, viaXclip reports the failure, so `done` is called once on
        // either path.
        if (x11) return viaXclip();
        done(failed(title, "The clipboard did not take the picture."));
    }, png);
}

void PrintService::share(const ShareItem& item, const ShareConfiguration&, ShareCompletion done) {
    const std::string title = "Print";
    if (!item.image) return done(failed(title, "There is no picture to print."));
    if (ProcessRunner::find("lp").empty()) return done(failed(title, "Printing is not set up on this computer."));
    std::string file = writeOutgoingCopy(*item.image, "Print.jpg", 1.0);
    if (file.empty()) return done(failed(title, "The picture could not be prepared for printing."));
    // "--" ends the options, so the path after it can only be read as a file name.
    ProcessRunner::start({"lp", "--", file}, [title, done](const ProcessRunner::Result& r) {
        // Success means that lp accepted the job, not that the page has been printed.
        done(r.succeeded() ? ShareOutcome{true, title, "The picture was sent to the printer."}
                           : failed(title, "No printer accepted the picture."));
    });
}

std::string QueuedNetworkService::queueDirectory() const {
    return paths::dataHome() + "/vistelune/ShareQueue/" + id_;
}

void QueuedNetworkService::share(const ShareItem& item, const ShareConfiguration& configuration, ShareCompletion done) {
    // No program is involved, so `done` runs before share() returns.
    done(queue(item, configuration));
}

ShareOutcome QueuedNetworkService::queue(const ShareItem& item, const ShareConfiguration& configuration) {
    auto offline = configuration.valueForKey("allowOffline");
    // Only an explicit false refuses the share; a missing value or one of another type leaves
    // queueing on.
    if (offline && std::holds_alternative<bool>(*offline) && !std::get<bool>(*offline))
        return failed(title_, title_ + " cannot be reached from this computer.");
    const std::string base = queueDirectory();
    if (!paths::ensureDirectory(base)) return failed(title_, "The share could not be queued.");
    // The first free number names the share's folder; create_directory refuses an existing one.
    std::string folder;
    // With folders 1 and 3 present the new share gets 2, so the numbers do not tell the order in
    // which shares were queued.
    for (int n = 1; n < 100000 && folder.empty(); ++n) {
        std::error_code ec;
        std::string candidate = base + "/" + std::to_string(n);
        // Checking and creating are one step, so two processes cannot both take the same number.
        // For an existing folder the call returns false, and the loop goes on.
        if (fs::create_directory(candidate, ec)) folder = candidate;
    }
    if (folder.empty()) return failed(title_, "The share could not be queued.");
    // The kind is stored as its number, 2 for an image, so changing the values of ShareItemKind
    // would change the meaning of records already queued.
    nlohmann::json record = {{"service", id_}, {"kind", static_cast<int>(item.kind)}, {"title", item.title},
                             {"tags", item.tags}};
    bool ok = paths::writeFileAtomically(folder + "/item.json", record.dump(2));
    // The image is written only after its record, and an item without one is queued as the record
    // alone.
    if (ok && item.image) ok = JPEGEncoder::writeFile(*item.image, 1.0, folder + "/image.jpg");
    if (!ok) {
        std::error_code ec;
        // Removing the whole folder leaves no half-written share behind and frees its number
        // again.
        fs::remove_all(folder, ec);
        return failed(title_, "The share could not be queued.");
    }
    // `shared` is true although nothing has been sent: here it means that the item is stored, and
    // the message tells the person so.
    return {true, title_, title_ + " cannot be reached from this computer. The picture is kept in the queue and has not been posted yet."};
}

}  // namespace vl
