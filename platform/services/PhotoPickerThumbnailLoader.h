#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/Image.h"

namespace vl {

// Decodes grid thumbnails on a few worker threads, newest request first (what scrolled into view last is what
// the person looks at), and hands each result to the main thread, where `done` gets it: the thumbnail, or null
// when the file is no readable photo. Results are kept, so a photo is decoded once per loader.
// Use from the main thread only; destroying the loader drops the results still on their way.
class PhotoPickerThumbnailLoader {
public:
    using Done = std::function<void(const std::string& path, ImagePtr thumbnail)>;

    PhotoPickerThumbnailLoader(int side, Done done);
    ~PhotoPickerThumbnailLoader();
    PhotoPickerThumbnailLoader(const PhotoPickerThumbnailLoader&) = delete;
    PhotoPickerThumbnailLoader& operator=(const PhotoPickerThumbnailLoader&) = delete;

    // The finished thumbnail, or null.
    ImagePtr thumbnail(const std::string& path) const;
    bool hasFailed(const std::string& path) const { return failed_.count(path) != 0; }
    // Queues a decode unless the photo is done, failed, queued or being decoded.
    void request(const std::string& path);
    // Drops the queued decodes of photos not in `wanted` (those already running still finish).
    void keepOnly(const std::set<std::string>& wanted);
    // Photos queued or being decoded.
    size_t outstanding() const { return requested_.size(); }

    static int workerCount();

private:
    struct Queue {
        std::mutex mutex;
        std::vector<std::string> pending;  // a stack: the back is the newest
        int running = 0;
        bool closed = false;
        int side = 0;
    };
    struct Receiver {
        Done done;
        PhotoPickerThumbnailLoader* loader = nullptr;
    };
    static void work(std::shared_ptr<Queue> queue, std::weak_ptr<Receiver> receiver);
    void finished(const std::string& path, ImagePtr thumbnail);

    std::shared_ptr<Queue> queue_;
    std::shared_ptr<Receiver> receiver_;
    std::map<std::string, ImagePtr> cache_;
    std::set<std::string> failed_;
    std::set<std::string> requested_;
};

}  // namespace vl
